#pragma once
// The file open dialog frmCmnDlg: the user picks a file by drive, directory and file lists
// or by typing a name, a pattern or a path. The dialog only returns a directory and a name;
// what is done with the file is the caller's business.

#include <string>

#include "platform/dos/dos_system.h"
#include "platform/forms/button.h"
#include "platform/forms/dir_list_box.h"
#include "platform/forms/drive_list_box.h"
#include "platform/forms/file_list_box.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

struct Browser;

// The window with its controls, places in character cells inside pctFileOpen. Its handlers
// keep the three lists in step with each other and with the name box.
class CommonDialog : public forms::Form {
 public:
  CommonDialog(forms::Application& app, dos::DosSystem& dos);

  forms::PictureBox pctFileOpen{"pctFileOpen"};
  forms::Label lblOpenFile{"lblOpenFile", "File &Name:"};
  forms::TextBox txtOpenFile{"txtOpenFile"};
  forms::Button cmdOpenOK{"cmdOpenOK", "OK"};
  forms::Button cmdOpenCancel{"cmdOpenCancel", "Cancel"};
  forms::Label lblOpenPath{"lblOpenPath"};
  forms::FileListBox filOpenList;
  forms::DriveListBox drvOpenList;
  forms::DirListBox dirOpenList;

 private:
  void Accept();
  // An error of the handlers: its text in a box titled with the window's caption.
  void Report(dos::Error error);
  void OkClick();
  void DirectoryChange();
  void DriveChange();
  void FilePathChange();
  dos::DosSystem& dos_;
  // While set, a change of the drive list only shows the drive (the lists are being put in
  // step from elsewhere) instead of moving the directory list.
  bool quietDrive_ = false;
};

// Shows the dialog modally. name: preset of the name box (empty: the pattern is shown);
// directory: where to start (empty: the current directory); pattern: the file list's
// pattern (empty: "*.*"); title: the caption (empty: "Open"). Out: cancelled = -1 when the
// user cancelled or the dialog could not be loaded, else 0 with name = the text of the name
// box and directory = the file list's path.
void ShowFileOpenDialog(Browser& b, std::string& name, std::string& directory,
                        const std::string& pattern, const std::string& title, int foreColor,
                        int backColor, int& cancelled);

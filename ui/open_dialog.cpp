/*
 * Runs a modal file picker and hands back a directory and a name through the caller's references.
 * ShowFileOpenDialog builds a window for one call, presets its lists and name box, shows it and
 * reads the result before unloading it. Meanwhile the change handlers move the other lists to
 * match and rewrite the path label and name box, with quietDrive_ holding back the drive list's
 * handler. A choice ends in Accept, which hides the window and sets the tag that tells a choice
 * from a cancel.
 */
#include "ui/open_dialog.h"

#include <cctype>
#include <memory>
#include <new>

#include "core/browser.h"
#include "platform/forms/application.h"

namespace {

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, and a plain char above 127 may be negative.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool HasWildcard(const std::string& text) {
  return text.find_first_of("*?") != std::string::npos;
}

// The text ends in a directory: a separator, a bare drive, or the folder the list moved to.
bool NamesDirectory(const std::string& text, const std::string& newPath) {
  if (text.empty()) return false;
  char last = text.back();
  if (last == '\\' || last == '/' || last == ':') return true;
  std::size_t cut = text.find_last_of("\\/");
  std::string name = cut == std::string::npos ? text : text.substr(cut + 1);
  std::size_t pathCut = newPath.find_last_of('\\');
  std::string folder = pathCut == std::string::npos ? newPath : newPath.substr(pathCut + 1);
  // With "..\DOCS" typed and the list now at C:\DOCS, name and folder are both DOCS, so the result
  // is true; case does not matter.
  return name == ".." || name == "." || Upper(name) == Upper(folder);
}

}  // namespace

CommonDialog::CommonDialog(forms::Application& app, dos::DosSystem& dos)
    : Form(app, "frmCmnDlg"),
      filOpenList("filOpenList", dos),
      drvOpenList("drvOpenList", dos),
      dirOpenList("dirOpenList", dos),
      dos_(dos) {
  caption = "Common Dialog";
  pctFileOpen.Move(0, 0, 50, 17);
  pctFileOpen.visible = false;
  AddChild(pctFileOpen);
  lblOpenFile.Move(1, 2, 11, 1);
  txtOpenFile.Move(12, 1, 23, 3);
  cmdOpenOK.Move(37, 1, 12, 3);
  cmdOpenCancel.Move(37, 4, 12, 3);
  lblOpenPath.Move(2, 4, 33, 1);
  lblOpenPath.useMnemonic = false;  // it shows a path, whose "&" is a character of a name
  filOpenList.Move(1, 5, 16, 11);
  drvOpenList.Move(19, 6, 16, 1);
  dirOpenList.Move(19, 7, 16, 9);
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &lblOpenFile, &txtOpenFile, &cmdOpenOK, &cmdOpenCancel, &lblOpenPath, &filOpenList,
           &drvOpenList, &dirOpenList})
    pctFileOpen.AddChild(*control);

  cmdOpenOK.onClick = [this] { OkClick(); };
  cmdOpenCancel.onClick = [this] {
    txtOpenFile.SetFocus();
    Hide();
  };
  dirOpenList.onChange = [this] { DirectoryChange(); };
  drvOpenList.onChange = [this] { DriveChange(); };
  filOpenList.onClick = [this] { txtOpenFile.SetText(filOpenList.FileName()); };
  filOpenList.onDblClick = [this] { Accept(); };
  filOpenList.onPathChange = [this] { FilePathChange(); };
  filOpenList.onPatternChange = [this] { filOpenList.SetPattern(Upper(filOpenList.Pattern())); };
  txtOpenFile.onGotFocus = [this] {
    txtOpenFile.Select(0, static_cast<int>(txtOpenFile.Text().size()));
  };
}

// Common end of a double-click and of OK on the listed file. Cancel hides the window without
// touching the tag, so anything but "FALSE" afterwards counts as a cancel.
void CommonDialog::Accept() {
  txtOpenFile.SetFocus();
  Hide();
  cmdOpenCancel.tag = "FALSE";
}

void CommonDialog::Report(dos::Error error) {
  App().MsgBox(dos::ErrorText(error), forms::kOkOnly, caption);
}

// The directory list moves before the name box is read, and DirectoryChange writes the pattern
// into that box, so the text handled below can be the pattern instead of what was typed.
void CommonDialog::OkClick() {
  // A directory chosen with the arrow keys is opened first.
  dos::Error error = dirOpenList.SetPath(dirOpenList.SelectedPath());
  if (error != dos::Error::None) {
    Report(error);
    txtOpenFile.SetFocus();
    return;
  }
  // A host path ("/home/u/a.html") is taken as the command line takes it.
  std::string typed = dos_.TypedPath(txtOpenFile.Text());
  if (!filOpenList.FileName().empty() && filOpenList.FileName() == typed) {
    Accept();
    return;
  }
  std::string rememberedPattern = filOpenList.Pattern();
  std::string pathBefore = filOpenList.Path();
  error = filOpenList.SetFileName(typed);
  if (error != dos::Error::None) {
    Report(error);
    txtOpenFile.SetFocus();
    return;
  }
  // Accept hides the window, so a hidden window here means SetFileName led to it. For
  // C:\DOCS\A.HTM, the part after the last separator, A.HTM, goes back into the box.
  if (!visible) {
    // An existing file typed with its path was accepted; moving the lists to its directory
    // put the pattern into the box, and the name returned is the file's own.
    std::size_t separator = typed.find_last_of("\\/:");
    if (separator != std::string::npos) txtOpenFile.SetText(typed.substr(separator + 1));
    return;
  }
  // A pattern or a directory is no final choice, so the window stays open with the pattern
  // selected for overtyping. A moved path alone is not enough: C:\DOCS\NONE.HTM ends in neither,
  // and falls through to the message.
  if (HasWildcard(typed) ||
      (filOpenList.Path() != pathBefore && NamesDirectory(typed, filOpenList.Path()))) {
    txtOpenFile.SetText(filOpenList.Pattern());
    txtOpenFile.Select(0, static_cast<int>(txtOpenFile.Text().size()));
    return;
  }
  App().MsgBox("File not found", forms::kOkOnly, caption);
  filOpenList.SetPattern(rememberedPattern);
}

void CommonDialog::DirectoryChange() {
  dos::Error error = filOpenList.SetPath(dirOpenList.Path());
  if (error != dos::Error::None) {
    Report(error);
    txtOpenFile.SetFocus();
    return;
  }
  lblOpenPath.caption = filOpenList.Path();
  txtOpenFile.SetText(filOpenList.Pattern());
}

// When the directory list cannot follow to the new drive, the drive list is put back to the
// directory list's path, quietly, so that this does not start another move.
void CommonDialog::DriveChange() {
  if (quietDrive_) return;
  dos::Error error = dirOpenList.SetPath(drvOpenList.Drive());
  if (error == dos::Error::None) return;
  Report(error);
  quietDrive_ = true;
  drvOpenList.SetDrive(dirOpenList.Path());
  quietDrive_ = false;
}

// The drive list is set quietly first, since DriveChange would otherwise send the directory list
// to the bare drive value instead of the full path. If the directory list then fails, the drive
// and file lists return to its path.
void CommonDialog::FilePathChange() {
  quietDrive_ = true;
  drvOpenList.SetDrive(filOpenList.Path());
  quietDrive_ = false;
  dos::Error error = dirOpenList.SetPath(filOpenList.Path());
  if (error == dos::Error::None) return;
  Report(error);
  quietDrive_ = true;
  drvOpenList.SetDrive(dirOpenList.Path());
  quietDrive_ = false;
  filOpenList.SetPath(dirOpenList.Path());
}

void ShowFileOpenDialog(Browser& b, std::string& name, std::string& directory,
                        const std::string& pattern, const std::string& title, int foreColor,
                        int backColor, int& cancelled) {
  forms::Application& app = *b.forms;
  std::unique_ptr<CommonDialog> frmCmnDlg;
  try {
    frmCmnDlg = std::make_unique<CommonDialog>(app, b.dos);
  } catch (const std::bad_alloc&) {
    app.MsgBox("Out of memory.  Can't load dialog.", forms::kOkOnly, "FileOpen");
    cancelled = -1;
    return;
  }
  CommonDialog& dialog = *frmCmnDlg;
  dialog.caption = title.empty() ? "Open" : title;
  dialog.filOpenList.SetPattern(pattern.empty() ? "*.*" : pattern);
  if (!directory.empty()) {
    dos::Error error = dialog.dirOpenList.SetPath(directory);
    // A start directory that cannot be read: say so, and start in the current one.
    if (error != dos::Error::None)
      app.MsgBox(dos::ErrorText(error), forms::kOkOnly, dialog.caption);
  }
  dialog.lblOpenPath.caption = dialog.filOpenList.Path();
  // The name goes in after the start directory is set, because DirectoryChange replaces the box's
  // text with the pattern and would wipe out the preset.
  dialog.txtOpenFile.SetText(name.empty() ? dialog.filOpenList.Pattern() : Upper(name));
  dialog.defaultButton = &dialog.cmdOpenOK;
  dialog.cancelButton = &dialog.cmdOpenCancel;
  dialog.pctFileOpen.border = false;
  dialog.pctFileOpen.visible = true;
  dialog.width = dialog.pctFileOpen.width + 2;
  dialog.height = dialog.pctFileOpen.height + 2;
  dialog.left = (forms::Screen::kWidth - dialog.width) / 2;
  // Centred, then raised two rows; the 50 by 17 picture box gives a window of 52 by 19 cells.
  dialog.top = (forms::Screen::kHeight - dialog.height) / 2 - 2;
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &dialog, &dialog.pctFileOpen, &dialog.lblOpenFile, &dialog.txtOpenFile,
           &dialog.lblOpenPath, &dialog.filOpenList, &dialog.drvOpenList, &dialog.dirOpenList}) {
    control->foreColor = foreColor;
    control->backColor = backColor;
  }
  dialog.pctFileOpen.SetBackColor(backColor);
  dialog.pctFileOpen.Cls();
  dialog.cmdOpenOK.backColor = backColor;
  dialog.cmdOpenCancel.backColor = backColor;
  dialog.ShowModal();
  // On a cancel, name and directory keep the values the caller passed in.
  if (dialog.cmdOpenCancel.tag != "FALSE") {
    cancelled = -1;
  } else {
    cancelled = 0;
    name = dialog.txtOpenFile.Text();
    directory = dialog.filOpenList.Path();
    dialog.cmdOpenCancel.tag.clear();
  }
  dialog.Unload();
}

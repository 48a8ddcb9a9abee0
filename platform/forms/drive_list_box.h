#pragma once
// A drive list box: one row showing the chosen drive ("c: [/]", the host directory it stands
// for in brackets). Up and Down choose the neighbouring drive, a typed letter the drive of
// that letter; Alt+Down, F4 or a click drops down the list of drives, where Enter or a click
// chooses and Esc closes. Change is raised when the drive changes, also from code.

#include <string>
#include <vector>

#include "platform/dos/dos_system.h"
#include "platform/forms/control.h"

namespace forms {

class DriveListBox : public Control {
 public:
  DriveListBox(std::string name, dos::DosSystem& dos, int index = 0);

  // "c:", lower case.
  std::string Drive() const;
  // Takes the first letter of `drive` ("D:\DOCS" gives d:); any letter is accepted, whether
  // mapped or not, as the dialogs that use it report the errors of a drive they cannot read.
  void SetDrive(const std::string& drive);
  std::vector<char> Letters() const { return dos_.Drives().Letters(); }
  bool Dropped() const { return dropped_; }

  void Paint(Canvas& canvas) override;
  bool Focusable() const override { return true; }
  bool HandleKey(const KeyInput& key) override;
  void HandleMouse(const MouseInput& mouse, int x, int y) override;
  int PopupHeight() const override;
  void PaintPopup(Canvas& canvas) override;
  void ClosePopup() override { dropped_ = false; }

 private:
  std::string Describe(char letter) const;
  void Choose(char letter);
  void Drop(bool open);

  dos::DosSystem& dos_;
  char drive_;
  bool dropped_ = false;
  int highlighted_ = 0;  // position in Letters() while dropped
};

}  // namespace forms

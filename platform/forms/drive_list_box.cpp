/*
 * Shows one chosen drive and, while dropped_ is set, a list of all mapped drives below it. Keys
 * and mouse work on two separate states: drive_, the choice itself, and highlighted_, a position
 * in the open list that changes nothing until it is confirmed. Confirming goes through Choose,
 * which closes the list and calls SetDrive, where Change is raised. Letters() asks the DOS layer
 * afresh on each call, so positions refer to the drives mapped at that moment.
 */
#include "platform/forms/drive_list_box.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"
#include "platform/forms/application.h"

namespace forms {

namespace {
char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
}  // namespace

DriveListBox::DriveListBox(std::string listName, dos::DosSystem& dos, int listIndex)
    : Control(std::move(listName), listIndex), dos_(dos), drive_(dos.CurrentDrive()) {
  width = 16;
  height = 1;
  backColor = 15;
}

std::string DriveListBox::Drive() const {
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(drive_)))) + ":";
}

void DriveListBox::SetDrive(const std::string& drive) {
  // Empty text or a first character that is not a letter is ignored without an event.
  if (drive.empty() || !std::isalpha(static_cast<unsigned char>(drive[0]))) return;
  char letter = Upper(drive[0]);
  // Choosing the drive already shown raises no Change, so a handler that sets the same drive again
  // does not loop.
  if (letter == drive_) return;
  drive_ = letter;
  RaiseChange();
}

std::string DriveListBox::Describe(char letter) const {
  std::string text(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
  text += ":";
  // The root is converted from UTF-8 to CP437, in which one byte is one screen cell, so the size
  // checks in Paint and PaintPopup count cells. An unmapped drive shows its letter alone.
  if (auto root = dos_.Drives().Root(letter)) text += " [" + cp437::FromUtf8(*root) + "]";
  return text;
}

// The list is closed first, so a Change handler already finds it closed.
void DriveListBox::Choose(char letter) {
  Drop(false);
  SetDrive(std::string(1, letter));
}

void DriveListBox::Drop(bool open) {
  dropped_ = open;
  if (open) {
    std::vector<char> letters = Letters();
    auto at = std::find(letters.begin(), letters.end(), drive_);
    // The highlight starts on the chosen drive, or on the first row when that drive is not mapped.
    highlighted_ = at == letters.end() ? 0 : static_cast<int>(at - letters.begin());
  }
}

int DriveListBox::PopupHeight() const {
  return dropped_ ? static_cast<int>(Letters().size()) : 0;
}

bool DriveListBox::HandleKey(const KeyInput& key) {
  std::vector<char> letters = Letters();
  // Besides leaving the key unused, this keeps count - 1 from going below 0, which std::clamp
  // needs as its upper bound.
  if (letters.empty()) return false;
  int count = static_cast<int>(letters.size());
  // Up and Down only move the highlight here. Keys this block does not take fall through, so a
  // typed letter still chooses a drive and closes the list.
  if (dropped_) {
    if (key.keyAscii == kAsciiEnter) {
      Choose(letters[highlighted_]);
      return true;
    }
    if (key.keyAscii == kAsciiEscape || key.keyCode == kKeyF4) {
      Drop(false);
      return true;
    }
    if (key.keyCode == kKeyUp || key.keyCode == kKeyDown) {
      highlighted_ = std::clamp(highlighted_ + (key.keyCode == kKeyDown ? 1 : -1), 0, count - 1);
      return true;
    }
  }
  // Tested before the plain arrows, or Alt+Down would step to the next drive instead of opening
  // the list.
  if ((key.keyCode == kKeyDown && (key.shift & kAltMask)) || key.keyCode == kKeyF4) {
    Drop(true);
    return true;
  }
  if (key.keyCode == kKeyUp || key.keyCode == kKeyDown) {
    auto at = std::find(letters.begin(), letters.end(), drive_);
    int current = at == letters.end() ? 0 : static_cast<int>(at - letters.begin());
    // The ends do not wrap: with C, D and E mapped, Down on D gives E, and a further Down stays on
    // E without raising Change.
    int next = std::clamp(current + (key.keyCode == kKeyDown ? 1 : -1), 0, count - 1);
    SetDrive(std::string(1, letters[next]));
    return true;
  }
  if (key.keyAscii > 0 && key.keyAscii < 128 && std::isalpha(key.keyAscii)) {
    char letter = Upper(static_cast<char>(key.keyAscii));
    // The letter of an unmapped drive changes nothing, but the key still counts as used.
    if (std::find(letters.begin(), letters.end(), letter) != letters.end()) Choose(letter);
    return true;
  }
  return false;
}

void DriveListBox::HandleMouse(const MouseInput& mouse, int x, int y) {
  if (mouse.button != kLeftButton) return;
  if (mouse.action == MouseAction::kPress && y == 0 && x >= 0 && x < width) {
    Drop(!dropped_);
    return;
  }
  std::vector<char> letters = Letters();
  // The list begins right below the control: with height 1, y = 1 is position 0. Releasing the
  // button on the control's own row gives -1, so the click that opens the list does not also
  // choose from it.
  int position = y - height;
  if (dropped_ && position >= 0 && position < static_cast<int>(letters.size())) {
    highlighted_ = position;
    if (mouse.action == MouseAction::kRelease) Choose(letters[position]);
  }
}

void DriveListBox::Paint(Canvas& canvas) {
  int fg = EffectivelyEnabled() ? foreColor : 8;
  Application* app = App();
  int highlight = app ? app->GetTheme().highlight : 5;
  bool focused = HasFocus();
  int rowFg = focused ? 15 : fg, rowBg = focused ? highlight : backColor;
  canvas.Fill(
      Cell{' ', static_cast<std::uint8_t>(rowFg & 15), static_cast<std::uint8_t>(rowBg & 15)});
  std::string text = Describe(drive_);
  // The last column is kept for the arrow, so a width of 16 leaves 15 cells of text.
  if (static_cast<int>(text.size()) > width - 1) text.resize(std::max(0, width - 1));
  canvas.Text(0, 0, text, rowFg, rowBg);
  canvas.Put(0, width - 1, 25, rowFg, rowBg);  // ↓ marks the list that drops down
}

void DriveListBox::PaintPopup(Canvas& canvas) {
  Application* app = App();
  int highlight = app ? app->GetTheme().highlight : 5;
  std::vector<char> letters = Letters();
  for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
    bool lit = i == highlighted_;
    int fg = lit ? 15 : foreColor, bg = lit ? highlight : backColor;
    canvas.Fill(i, 0, 1, width,
                Cell{' ', static_cast<std::uint8_t>(fg & 15), static_cast<std::uint8_t>(bg & 15)});
    std::string text = Describe(letters[i]);
    if (static_cast<int>(text.size()) > width) text.resize(width);
    canvas.Text(i, 0, text, fg, bg);
  }
}

}  // namespace forms

// The message box: a modal frame with the wrapped text and a row of buttons.

#include <algorithm>
#include <cctype>

#include "platform/forms/access_key.h"
#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/label.h"

namespace forms {

namespace {
constexpr int kWidestText = 64;

// One button of the box: its caption, with "&" before the access letter, and the value MsgBox
// returns for it.
struct Choice {
  const char* caption;
  int answer;
};

// An unknown `buttons` value falls back to a single OK button, so the list is never empty and
// front() and back() are valid in MsgBox.
std::vector<Choice> ChoicesFor(int buttons) {
  switch (buttons) {
    case kYesNo:
      return {{"&Yes", kAnswerYes}, {"&No", kAnswerNo}};
    case kYesNoCancel:
      return {{"&Yes", kAnswerYes}, {"&No", kAnswerNo}, {"Cancel", kAnswerCancel}};
    default:
      return {{"OK", kAnswerOk}};
  }
}
}  // namespace

int Application::MsgBox(std::string_view text, int buttons, std::string_view title,
                        int defaultAnswer) {
  std::vector<Choice> choices = ChoicesFor(buttons);
  Form box(*this, "MsgBox");
  box.caption = title.empty() ? std::string(kDefaultTitle) : std::string(title);
  box.backColor = theme_.dialogBack;
  box.foreColor = theme_.dialogText;

  // Starts at -2 because each button adds a gap of 2 after itself and the last one needs none:
  // "&Yes" and "&No" give -2 + 10 + 9 = 17.
  int buttonsWidth = -2;
  for (const Choice& choice : choices)
    buttonsWidth += static_cast<int>(std::string_view(choice.caption).size()) + 4 + 2;
  std::vector<std::string> lines = WrapText(std::string(text), kWidestText);
  int inner = std::max({buttonsWidth, static_cast<int>(box.caption.size()) + 4, 20});
  for (const std::string& line : lines) inner = std::max(inner, static_cast<int>(line.size()));
  // At most 25 - 6 = 19 text rows, which keeps the box, 5 rows taller than its text, within the
  // screen.
  int rows = std::min(static_cast<int>(lines.size()), Screen::kHeight - 6);
  box.width = inner + 4;
  box.height = rows + 5;
  box.Centre();

  Label& message = box.AddOwned<Label>("lblMessage", std::string(text));
  message.useMnemonic = false;
  message.Move(1, 1, inner, rows);
  message.foreColor = box.foreColor;
  message.backColor = box.backColor;

  // 0 means that no button has been pressed; the return at the end relies on it.
  int answer = 0;
  std::vector<Button*> row;
  Button* preferred = nullptr;
  // Centres the row of buttons: with inner 20 and buttons 17 wide the first one starts at column
  // 2.
  int col = 1 + (inner - buttonsWidth) / 2;
  for (const Choice& choice : choices) {
    Button& button =
        box.AddOwned<Button>("cmdAnswer", choice.caption, static_cast<int>(row.size()));
    int width = static_cast<int>(std::string_view(choice.caption).size()) + 4;
    button.Move(col, rows + 2, width, 1);
    button.foreColor = box.foreColor;
    button.backColor = box.backColor;
    int value = choice.answer;
    // `answer` and `box` are captured by reference and outlive the modal loop; `value` is copied
    // because it ends with this pass of the loop.
    button.onClick = [&answer, &box, value] {
      answer = value;
      box.Hide();
    };
    col += width + 2;
    row.push_back(&button);
    if (value == defaultAnswer) preferred = &button;
  }
  // A defaultAnswer that matches none of the buttons makes the first one the default.
  box.defaultButton = preferred ? preferred : row.front();
  if (buttons == kYesNoCancel) box.cancelButton = row.back();
  // The size test also covers unknown `buttons` values that fell back to OK. A Yes/No box gets no
  // cancel button.
  if (buttons == kOkOnly || ChoicesFor(buttons).size() == 1) box.cancelButton = row.front();
  // The buttons' letters answer at once, with or without Alt; arrows move between them.
  box.onKeyPreview = [&](const KeyInput& key) {
    int letter = key.keyAscii ? key.keyAscii : AltLetter(key);
    if (letter > 0 && letter < 128 && std::isalpha(letter)) {
      char wanted = static_cast<char>(std::toupper(letter));
      for (Button* button : row) {
        char access = AccessLetter(button->caption);
        // A caption without "&" answers to its first letter, so "Cancel" reacts to C.
        if (access == 0)
          access = static_cast<char>(std::toupper(static_cast<unsigned char>(button->caption[0])));
        if (access == wanted) {
          button->Press();
          return true;
        }
      }
      // A letter that fits no button is used up here too, so it goes no further.
      return true;
    }
    if (key.keyCode == kKeyLeft || key.keyCode == kKeyRight) {
      box.MoveFocus(key.keyCode == kKeyRight);
      return true;
    }
    return false;
  };
  box.Show();
  box.defaultButton->SetFocus();
  box.ShowModal();
  box.Unload();
  // If the box closed without a button, the result is Cancel where that is offered, otherwise the
  // last choice: No for Yes/No, OK for a lone OK.
  return answer != 0 ? answer : (buttons == kYesNoCancel ? kAnswerCancel : choices.back().answer);
}

}  // namespace forms

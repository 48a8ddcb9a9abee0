#pragma once
// The forms engine's application object: the terminal, the screen, the forms in their
// stacking order, the open menu, the theme and the event loop. One event is delivered at a
// time; after each one the forms are drawn onto the screen and the screen to the terminal
// (which sends only the cells that changed).

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/forms/theme.h"
#include "platform/terminal/terminal.h"

namespace forms {

class MenuController;

// Thrown when the terminal's input ends while a modal window waits for an answer (a test
// script that ran dry, or a terminal that went away).
class InputEnded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Application {
 public:
  explicit Application(Terminal& terminal);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static constexpr const char* kDefaultTitle = "Quorvane";

  Terminal& GetTerminal() { return terminal_; }
  Screen& GetScreen() { return screen_; }
  const Theme& GetTheme() const { return theme_; }
  // One of the three screen-wide colours (slots 16, 5 and 0, see theme.h).
  void SetThemeColour(int slot, int colour);

  // Delivers events until Quit() is called or the input ends.
  void Run();
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  // Delivers one event; false when the input has ended.
  bool ProcessNextEvent();
  void Dispatch(const Event& event);

  // A message box: CP437 text (CR LF breaks a line, long lines wrap), buttons kOkOnly,
  // kYesNo or kYesNoCancel, an empty title gives the default title. Returns kAnswerOk,
  // kAnswerYes, kAnswerNo or kAnswerCancel. `defaultAnswer` names the button that has the
  // focus and answers Enter (kAnswerNo for a question whose safe answer is No); 0, or an
  // answer the box does not offer, leaves it on the first button.
  int MsgBox(std::string_view text, int buttons = kOkOnly, std::string_view title = {},
             int defaultAnswer = 0);
  // An input box with a prompt, a title (empty: the default title) and a preset answer;
  // returns the text typed, empty when cancelled.
  std::string InputBox(std::string_view prompt, std::string_view title = {},
                       std::string_view preset = {});

  void Bell() { terminal_.Bell(); }
  // Gives the screen to the plain terminal (every shown form hidden) and takes it back.
  void HideAll();
  void ShowAll();
  bool AllHidden() const { return allHidden_; }
  // Ctrl+Z: the program stops with the terminal given back to the shell; once the shell
  // continues it, the screen is drawn afresh.
  void StopProgram();

  // Draws the forms onto the screen and the screen to the terminal.
  void Refresh();
  // Refresh for a long task that updates the screen as it goes (a conversion): it draws at
  // most every kBusyFrameInterval, so that the terminal gets what a person can see rather
  // than thousands of frames a second. The next Refresh shows the last state.
  void RefreshWhileBusy();
  static constexpr std::chrono::milliseconds kBusyFrameInterval{40};

  // --- used by forms ---
  void Register(Form& form);
  void Unregister(Form& form);
  void BringToFront(Form& form);
  // Runs a nested loop until the form is hidden; throws InputEnded when the input ends. A
  // modal window takes the screen back from the plain terminal (ShowAll) first.
  void RunModal(Form& form);
  // The form that receives keys: the topmost modal form, else the topmost shown form.
  Form* ActiveForm() const;
  MenuController& Menus() { return *menus_; }

 private:
  void DispatchKey(const KeyInput& key);
  void DispatchMouse(const MouseInput& mouse);
  void HandleFormKey(Form& form, const KeyInput& key);
  bool PressAccessKey(Form& form, char letter);
  bool CaptureStillThere() const;
  // The focused control of the active form while it has a list dropped down.
  Control* OpenPopup() const;
  void PaintAll();

  Terminal& terminal_;
  Screen screen_;
  Theme theme_;
  std::vector<Form*> forms_;  // bottom first
  std::vector<Form*> modalStack_;
  std::unique_ptr<MenuController> menus_;
  // The control that took a mouse press receives the drags and the release.
  Control* mouseCapture_ = nullptr;
  Form* mouseCaptureForm_ = nullptr;
  bool quit_ = false;
  bool allHidden_ = false;
  std::chrono::steady_clock::time_point lastFrame_{};  // when the screen was last drawn
};

}  // namespace forms

#pragma once
// A window: caption, frame, an optional menu bar on its top inner row, and child controls.
// Show() shows it beside the others; ShowModal() runs the event loop until it is hidden.
// Unload() hides it and forgets that it was loaded, so the next show raises Load again.
// Load() raises Load without showing, so that code can set controls after the Load handler
// and before the show (a caption the handler would otherwise overwrite).

#include <functional>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/menu_item.h"

namespace forms {

class Button;

enum class BorderStyle { kNone, kSingle, kDouble };

class Form : public Control {
 public:
  Form(Application& app, std::string name);
  ~Form() override;

  std::string caption;  // CP437
  BorderStyle border = BorderStyle::kSingle;
  // A frameless window that shows its caption on its bottom row (the main window).
  bool captionRow = false;
  // The menu bar: its children are the bar's items. Shown when it has a visible item.
  MenuItem menuBar{"menuBar"};
  // Enter presses the default button, Esc the cancel button (when shown and enabled).
  Button* defaultButton = nullptr;
  Button* cancelButton = nullptr;

  std::function<void()> onLoad;
  std::function<void()> onUnload;
  // Sees every key before the focused control; returns true when it used the key.
  std::function<bool(const KeyInput& key)> onKeyPreview;

  void Load();
  void Show();
  void ShowModal();
  void Hide();
  void Unload();
  bool Loaded() const { return loaded_; }
  bool IsModal() const { return modal_; }
  // Places the form in the middle of the screen (rows lifted by `rowLift`).
  void Centre(int rowLift = 0);

  Control* Focused() const { return focused_; }
  // The next (or previous) control that can take the focus, in the order they were added.
  void MoveFocus(bool forward);
  void FocusFirst();

  Form* OwnerForm() override { return this; }
  Application& App() { return *app_; }
  bool HasMenuBar() const;

  void Paint(Canvas& canvas) override;
  int InnerTop() const override;
  int InnerLeft() const override;
  int InnerHeight() const override;
  int InnerWidth() const override;

  // The engine's record of the focus; SetFocus on a control calls it.
  void NoteFocus(Control* control);
  // Called by the application when it goes away first.
  void Detach() { app_ = nullptr; }

 private:
  Application* app_;
  Control* focused_ = nullptr;
  bool loaded_ = false;
  bool modal_ = false;
};

}  // namespace forms

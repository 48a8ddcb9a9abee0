#pragma once
// The base of every control: name, control-array index, Tag, visibility, place and size in
// character cells (relative to the container's inner area), colours, the event handlers and
// the child controls of a container. Controls are retained: they keep their state and are
// drawn from it whenever the screen is refreshed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/canvas.h"
#include "platform/terminal/event.h"

namespace forms {

class Application;
class Form;

class Control {
 public:
  explicit Control(std::string name, int index = 0);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string name;
  int index = 0;  // position in a control array, 0 for a single control
  std::string tag;
  bool visible = true;
  bool enabled = true;
  bool tabStop = true;
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 1;
  int foreColor = 0;
  int backColor = 7;

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onChange;
  std::function<void()> onGotFocus;
  // Set keyAscii to 0 to discard the key.
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int keyCode, int shift)> onKeyUp;
  // button 1 left, 2 right; x and y are the cell inside the control.
  std::function<void(int button, int shift, int x, int y)> onMouseUp;
  // Wheel steps over the control: positive down, negative up. A control without a handler
  // passes the wheel to its container.
  std::function<void(int steps)> onMouseWheel;

  void Move(int newLeft, int newTop, int newWidth, int newHeight);
  // Gives the keyboard focus to this control (raising GotFocus when it did not have it).
  void SetFocus();
  bool HasFocus() const;

  // Child controls of a container, drawn in the order they were added.
  void AddChild(Control& child);
  template <typename T, typename... Args>
  T& AddOwned(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& child = *owned;
    owned_.push_back(std::move(owned));
    AddChild(child);
    return child;
  }
  void RemoveChild(Control& child);
  const std::vector<Control*>& Children() const { return children_; }
  Control* Parent() const { return parent_; }
  // The form this control belongs to (itself for a form), null while it is in none.
  virtual Form* OwnerForm();
  Application* App();

  // Shown and enabled, and so are all its containers.
  bool EffectivelyVisible() const;
  bool EffectivelyEnabled() const;

  // --- used by the engine ---
  virtual void Paint(Canvas& canvas);
  // Where the children's area begins inside the control and how big it is.
  virtual int InnerTop() const { return 0; }
  virtual int InnerLeft() const { return 0; }
  virtual int InnerHeight() const { return height; }
  virtual int InnerWidth() const { return width; }
  virtual bool Focusable() const { return false; }
  // True when Tab and Shift+Tab go to the control as keys instead of moving the focus.
  virtual bool KeepsTab() const { return false; }
  // The control's own reaction to a key; true when it used the key.
  virtual bool HandleKey(const KeyInput& key);
  // A mouse action at cell (x, y) inside the control (may lie outside while dragging).
  virtual void HandleMouse(const MouseInput& mouse, int x, int y);
  // The control's own reaction to the wheel; true when it used it.
  virtual bool HandleWheel(int steps);
  // A list dropped down below the control (a drive list): its rows, 0 while none is open.
  // It is drawn over everything else, and it closes when the focus leaves the control or the
  // mouse is pressed elsewhere.
  virtual int PopupHeight() const { return 0; }
  virtual void PaintPopup(Canvas&) {}
  virtual void ClosePopup() {}
  // Raises the events through the handlers, guarding against a missing handler.
  void RaiseClick();
  void RaiseDblClick();
  void RaiseChange();
  void RaiseGotFocus();

 private:
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  std::vector<std::unique_ptr<Control>> owned_;
};

}  // namespace forms

/*
 * Takes one terminal event at a time, hands it to the control it is meant for, then redraws the
 * screen. Keys go to the active form: an open menu and the form's preview come first, then access
 * keys, Tab and the default or cancel button, and last the focused control. Mouse events go by
 * position, except that a press captures its control for the drags and the release that follow. A
 * modal window runs the same step in a nested loop, so an outer event may still be in delivery
 * meanwhile. Forms are held by bare pointer and must be unregistered before they go.
 */
#include "platform/forms/application.h"

#include <algorithm>

#include "platform/forms/access_key.h"
#include "platform/forms/button.h"
#include "platform/forms/label.h"
#include "platform/forms/menu_controller.h"

namespace forms {

namespace {

bool Contains(const Control& root, const Control* wanted) {
  if (&root == wanted) return true;
  for (const Control* child : root.Children())
    if (Contains(*child, wanted)) return true;
  return false;
}

// Screen cell of a control's top left corner.
void ScreenOrigin(Control& control, int& row, int& col) {
  row = 0;
  col = 0;
  Control* c = &control;
  // A child's top and left count from its parent's inner area; the root's own count from the
  // screen and are added after the loop. A control at top 3 in a form at top 2 whose inner area
  // starts at 1 gives row 3 + 1 + 2 = 6.
  for (; c->Parent(); c = c->Parent()) {
    row += c->top + c->Parent()->InnerTop();
    col += c->left + c->Parent()->InnerLeft();
  }
  row += c->top;
  col += c->left;
}

// The innermost shown control at (row, col) relative to `control`'s corner.
Control* HitTest(Control& control, int row, int col) {
  int r = row - control.InnerTop();
  int c = col - control.InnerLeft();
  if (r >= 0 && c >= 0 && r < control.InnerHeight() && c < control.InnerWidth()) {
    const auto& children = control.Children();
    // Last child first: PaintTree draws children in list order, so the last one lies on top where
    // two overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      Control& child = **it;
      if (!child.visible) continue;
      if (r >= child.top && r < child.top + child.height && c >= child.left &&
          c < child.left + child.width)
        return HitTest(child, r - child.top, c - child.left);
    }
  }
  return &control;
}

void PaintTree(Control& control, Canvas& canvas) {
  control.Paint(canvas);
  Canvas inner = canvas.Sub(control.InnerTop(), control.InnerLeft(), control.InnerHeight(),
                            control.InnerWidth());
  for (Control* child : control.Children()) {
    if (!child->visible) continue;
    Canvas area = inner.Sub(child->top, child->left, child->height, child->width);
    PaintTree(*child, area);
  }
}

}  // namespace

Application::Application(Terminal& terminal)
    : terminal_(terminal), menus_(std::make_unique<MenuController>(*this)) {}

Application::~Application() {
  for (Form* form : forms_) form->Detach();
}

void Application::SetThemeColour(int slot, int colour) {
  theme_.Set(slot, colour);
}

void Application::Register(Form& form) {
  forms_.push_back(&form);
}

// Removes each pointer to the form that is kept here; one left behind would be followed by a later
// paint, key or mouse event.
void Application::Unregister(Form& form) {
  std::erase(forms_, &form);
  std::erase(modalStack_, &form);
  menus_->CloseFor(form);
  if (mouseCaptureForm_ == &form) mouseCapture_ = mouseCaptureForm_ = nullptr;
}

void Application::BringToFront(Form& form) {
  std::erase(forms_, &form);
  forms_.push_back(&form);
}

Form* Application::ActiveForm() const {
  // The top modal form is returned without a test of `visible`; RunModal takes it off the stack
  // once it is hidden.
  if (!modalStack_.empty()) return modalStack_.back();
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if ((*it)->visible) return *it;
  return nullptr;
}

void Application::Run() {
  Refresh();
  while (!quit_) {
    if (!ProcessNextEvent()) break;
  }
}

bool Application::ProcessNextEvent() {
  Event event = terminal_.NextEvent();
  if (event.kind == EventKind::kEnd) return false;
  Dispatch(event);
  Refresh();
  return true;
}

void Application::Dispatch(const Event& event) {
  switch (event.kind) {
    case EventKind::kKey:
      DispatchKey(event.key);
      break;
    case EventKind::kMouse:
      DispatchMouse(event.mouse);
      break;
    case EventKind::kResize:  // the terminal repaints every cell on its next draw
    case EventKind::kEnd:
      break;
  }
}

// `form` has to outlive the call, as it is read again after each event. Hiding or unloading it
// ends the loop; Quit() alone does not.
void Application::RunModal(Form& form) {
  // A window that waits for an answer must be seen, also when it comes while the screen is
  // given to the plain terminal (a shell that could not be started reports it so).
  if (allHidden_) ShowAll();
  modalStack_.push_back(&form);
  Refresh();
  while (form.visible && form.Loaded()) {
    if (!ProcessNextEvent()) {
      std::erase(modalStack_, &form);
      throw InputEnded("the input ended while the window \"" + form.name + "\" waited");
    }
  }
  // Erased by value, not popped: the event may have unregistered the form already.
  std::erase(modalStack_, &form);
  Refresh();
}

void Application::DispatchKey(const KeyInput& key) {
  if (key.keyAscii == kAsciiCtrlZ) {
    StopProgram();
    return;
  }
  Form* form = ActiveForm();
  if (!form) return;
  // While a menu is open no key gets past this block. A menu of a form that is no longer active is
  // closed, and the key is spent on that.
  if (menus_->Active()) {
    if (menus_->ActiveForm() == form) {
      menus_->HandleKey(key);
    } else {
      menus_->Close();
    }
    return;
  }
  if (form->onKeyPreview && form->onKeyPreview(key)) return;
  if (menus_->HandleFormKey(*form, key)) return;
  HandleFormKey(*form, key);
}

void Application::HandleFormKey(Form& form, const KeyInput& key) {
  Control* focused = form.Focused();
  // The focus may rest on a control that was hidden or disabled since. It is moved on once; if the
  // new place is no better, the key goes on without a focused control, and only access keys, Tab
  // and the two button roles still work.
  if (focused && (!focused->EffectivelyVisible() || !focused->EffectivelyEnabled())) {
    form.MoveFocus(true);
    focused = form.Focused();
    if (focused && (!focused->EffectivelyVisible() || !focused->EffectivelyEnabled()))
      focused = nullptr;
  }
  // A dropped-down list gets the key first, so that Enter or Escape can act on the list rather
  // than press the default or cancel button.
  if (focused && focused->PopupHeight() > 0 && focused->HandleKey(key)) return;
  if (char letter = AltLetter(key); letter && PressAccessKey(form, letter)) return;
  if (key.keyCode == kKeyTab && (key.shift & (kCtrlMask | kAltMask)) == 0 &&
      !(focused && focused->KeepsTab())) {
    form.MoveFocus((key.shift & kShiftMask) == 0);
    return;
  }
  auto usable = [](Button* button) {
    return button && button->EffectivelyVisible() && button->EffectivelyEnabled();
  };
  if (key.keyAscii == kAsciiEnter && !dynamic_cast<Button*>(focused) &&
      usable(form.defaultButton)) {
    form.defaultButton->Press();
    return;
  }
  if (key.keyAscii == kAsciiEscape && usable(form.cancelButton)) {
    form.cancelButton->Press();
    return;
  }
  if (!focused) return;
  if (key.keyAscii != 0) {
    int keyAscii = key.keyAscii;
    if (focused->onKeyPress) focused->onKeyPress(keyAscii);
    // A zero left in `keyAscii` by the handler keeps the key from the control.
    if (keyAscii != 0) focused->HandleKey(KeyInput{keyAscii, 0, key.shift});
  } else {
    focused->HandleKey(key);
    if (focused->onKeyUp) focused->onKeyUp(key.keyCode, key.shift);
  }
}

namespace {
// Depth first, each container ahead of its own children; this is the order in which a label finds
// the control after it.
void CollectInOrder(Control& control, std::vector<Control*>& out) {
  for (Control* child : control.Children()) {
    out.push_back(child);
    CollectInOrder(*child, out);
  }
}
}  // namespace

// `letter` must be in upper case, as AccessLetter gives it. The first usable match wins when two
// controls share a letter.
bool Application::PressAccessKey(Form& form, char letter) {
  std::vector<Control*> order;
  CollectInOrder(form, order);
  auto usable = [](Control* c) { return c->EffectivelyVisible() && c->EffectivelyEnabled(); };
  for (std::size_t i = 0; i < order.size(); ++i) {
    Control* control = order[i];
    if (!usable(control)) continue;
    if (auto* button = dynamic_cast<Button*>(control);
        button && AccessLetter(button->caption) == letter) {
      button->SetFocus();
      button->Press();
      return true;
    }
    auto* label = dynamic_cast<Label*>(control);
    if (label && label->useMnemonic && AccessLetter(label->caption) == letter) {
      // A label's letter leads to the control that follows it.
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        if (usable(order[j]) && order[j]->Focusable()) {
          order[j]->SetFocus();
          return true;
        }
      }
      return true;
    }
  }
  return false;
}

bool Application::CaptureStillThere() const {
  if (!mouseCapture_ || !mouseCaptureForm_) return false;
  // The captured pointers may be stale. The form is looked up in the list before its tree is
  // walked, and Contains only compares the control's address without reading through it.
  if (std::find(forms_.begin(), forms_.end(), mouseCaptureForm_) == forms_.end()) return false;
  return Contains(*mouseCaptureForm_, mouseCapture_);
}

Control* Application::OpenPopup() const {
  Form* form = ActiveForm();
  Control* focused = form ? form->Focused() : nullptr;
  return focused && focused->EffectivelyVisible() && focused->PopupHeight() > 0 ? focused : nullptr;
}

void Application::DispatchMouse(const MouseInput& mouse) {
  if (menus_->Active() && menus_->HandleMouse(*menus_->ActiveForm(), mouse)) return;
  if (Control* popup = OpenPopup()) {
    int row, col;
    ScreenOrigin(*popup, row, col);
    int x = mouse.x - col, y = mouse.y - row;
    // The list hangs below the control, and both count as one area: with height 1 and a popup of 5
    // rows, y runs from 0 to 5.
    bool inside = x >= 0 && x < popup->width && y >= 0 && y < popup->height + popup->PopupHeight();
    if (inside) {
      if (mouse.action == MouseAction::kPress) {
        mouseCapture_ = popup;
        mouseCaptureForm_ = popup->OwnerForm();
      }
      popup->HandleMouse(mouse, x, y);
      if (mouse.action == MouseAction::kRelease) mouseCapture_ = mouseCaptureForm_ = nullptr;
      return;
    }
    // A press elsewhere closes the list and then still acts on whatever lies under it.
    if (mouse.action == MouseAction::kPress) popup->ClosePopup();
  }
  Form* form = nullptr;
  if (!modalStack_.empty()) {
    form = modalStack_.back();
  } else {
    for (auto it = forms_.rbegin(); it != forms_.rend() && !form; ++it) {
      Form& f = **it;
      if (f.visible && mouse.y >= f.top && mouse.y < f.top + f.height && mouse.x >= f.left &&
          mouse.x < f.left + f.width)
        form = &f;
    }
  }
  bool captured = (mouse.action == MouseAction::kDrag || mouse.action == MouseAction::kRelease) &&
                  CaptureStillThere();
  // A release whose press went elsewhere (to a window since closed, or a menu) is no click.
  if (mouse.action == MouseAction::kRelease && !captured) return;
  if (!captured) {
    if (!form || mouse.y < form->top || mouse.y >= form->top + form->height ||
        mouse.x < form->left || mouse.x >= form->left + form->width)
      return;
    if (menus_->HandleMouse(*form, mouse)) return;
  }
  // A captured control keeps its drags even outside its own area, so x and y can be negative or
  // past its size.
  Control* target =
      captured ? mouseCapture_ : HitTest(*form, mouse.y - form->top, mouse.x - form->left);
  int row, col;
  ScreenOrigin(*target, row, col);
  int x = mouse.x - col, y = mouse.y - row;
  if (!target->EffectivelyEnabled()) return;
  switch (mouse.action) {
    case MouseAction::kPress:
      if (modalStack_.empty() && form) BringToFront(*form);
      mouseCapture_ = target;
      mouseCaptureForm_ = target->OwnerForm();
      if (target->Focusable()) target->SetFocus();
      target->HandleMouse(mouse, x, y);
      break;
    case MouseAction::kDrag:
      target->HandleMouse(mouse, x, y);
      break;
    case MouseAction::kRelease:
      // Cleared before the handlers run, because one may open a modal window whose nested loop
      // handles mouse events of its own.
      mouseCapture_ = mouseCaptureForm_ = nullptr;
      if (target->onMouseUp) target->onMouseUp(mouse.button, mouse.shift, x, y);
      target->HandleMouse(mouse, x, y);
      break;
    case MouseAction::kDoubleClick:
      target->HandleMouse(mouse, x, y);
      break;
    case MouseAction::kWheelUp:
    case MouseAction::kWheelDown: {
      int steps = mouse.action == MouseAction::kWheelDown ? 1 : -1;
      // The wheel climbs from the innermost control until one has a handler or its HandleWheel
      // reports the turn as used.
      for (Control* c = target; c; c = c->Parent()) {
        if (c->onMouseWheel) {
          c->onMouseWheel(steps);
          break;
        }
        if (c->HandleWheel(steps)) break;
      }
      break;
    }
  }
}

void Application::HideAll() {
  if (allHidden_) return;
  menus_->Close();
  allHidden_ = true;
  terminal_.Suspend();
}

void Application::ShowAll() {
  if (!allHidden_) return;
  // Must be cleared before Refresh, which does nothing while it is set.
  allHidden_ = false;
  terminal_.Resume();
  Refresh();
}

void Application::StopProgram() {
  if (allHidden_) return;
  terminal_.StopProgram();
  Refresh();
}

void Application::PaintAll() {
  screen_.Clear();
  for (Form* form : forms_) {
    if (!form->visible) continue;
    Canvas canvas(screen_, form->top, form->left, form->height, form->width);
    PaintTree(*form, canvas);
  }
  // Drawn after all the forms and straight onto the screen, so a list may reach past its form's
  // edge; menus come last and lie on top.
  if (Control* popup = OpenPopup()) {
    int row, col;
    ScreenOrigin(*popup, row, col);
    Canvas canvas(screen_, row + popup->height, col, popup->PopupHeight(), popup->width);
    popup->PaintPopup(canvas);
  }
  menus_->PaintMenus(screen_);
}

void Application::Refresh() {
  if (allHidden_) return;
  PaintAll();
  terminal_.Draw(screen_);
  lastFrame_ = std::chrono::steady_clock::now();
}

void Application::RefreshWhileBusy() {
  if (std::chrono::steady_clock::now() - lastFrame_ < kBusyFrameInterval) return;
  Refresh();
}

}  // namespace forms

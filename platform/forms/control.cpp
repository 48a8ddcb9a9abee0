/*
 * Keeps the tree of controls that painting, focus and input rely on. Each control points to its
 * parent and lists its children; AddChild and RemoveChild change both sides together and take no
 * ownership. The owning form, the application and the effective shown and enabled states are found
 * by climbing the parents at each call, so they are right again as soon as a control has moved.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace forms {

Control::Control(std::string controlName, int controlIndex)
    : name(std::move(controlName)), index(controlIndex) {}

Control::~Control() {
  if (parent_) parent_->RemoveChild(*this);
  // Children that are not owned outlive their container: let them go free.
  for (Control* child : children_) child->parent_ = nullptr;
  children_.clear();
}

void Control::Move(int newLeft, int newTop, int newWidth, int newHeight) {
  left = newLeft;
  top = newTop;
  width = newWidth;
  height = newHeight;
}

// Shown and enabled are not tested here; HandleFormKey moves the focus on when it finds it on an
// unusable control.
void Control::SetFocus() {
  Form* form = OwnerForm();
  if (form && Focusable()) form->NoteFocus(this);
}

bool Control::HasFocus() const {
  Form* form = const_cast<Control*>(this)->OwnerForm();
  return form && form->Focused() == this;
}

void Control::AddChild(Control& child) {
  if (child.parent_ == this) return;
  // Leaving the old container first also clears that form's focus if it lay in `child`.
  if (child.parent_) child.parent_->RemoveChild(child);
  child.parent_ = this;
  children_.push_back(&child);
}

void Control::RemoveChild(Control& child) {
  auto found = std::find(children_.begin(), children_.end(), &child);
  if (found == children_.end()) return;
  // A control that leaves the form takes the focus record with it.
  if (Form* form = OwnerForm()) {
    // Climbs from the focused control, so removing a container also clears the focus of a control
    // deep inside it.
    for (Control* c = form->Focused(); c; c = c->parent_) {
      if (c == &child) {
        form->NoteFocus(nullptr);
        break;
      }
    }
  }
  children_.erase(found);
  child.parent_ = nullptr;
}

Form* Control::OwnerForm() {
  return parent_ ? parent_->OwnerForm() : nullptr;
}

Application* Control::App() {
  Form* form = OwnerForm();
  return form ? &form->App() : nullptr;
}

bool Control::EffectivelyVisible() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible) return false;
  return true;
}

bool Control::EffectivelyEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled) return false;
  return true;
}

void Control::Paint(Canvas& canvas) {
  canvas.Fill(Cell{' ', static_cast<std::uint8_t>(foreColor & 15),
                   static_cast<std::uint8_t>(backColor & 15)});
}

bool Control::HandleKey(const KeyInput&) {
  return false;
}

void Control::HandleMouse(const MouseInput& mouse, int x, int y) {
  // A captured release can arrive with x or y outside the control, so dragging off before letting
  // go raises no click.
  bool inside = x >= 0 && y >= 0 && x < width && y < height;
  if (mouse.action == MouseAction::kRelease && mouse.button == kLeftButton && inside)
    RaiseClick();
  else if (mouse.action == MouseAction::kDoubleClick && inside)
    RaiseDblClick();
}

bool Control::HandleWheel(int) {
  return false;
}

void Control::RaiseClick() {
  if (onClick) onClick();
}
void Control::RaiseDblClick() {
  if (onDblClick) onDblClick();
}
void Control::RaiseChange() {
  if (onChange) onChange();
}
void Control::RaiseGotFocus() {
  if (onGotFocus) onGotFocus();
}

}  // namespace forms

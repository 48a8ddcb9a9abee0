/*
 * Manages a window's life from Load to Unload, its inner area, its painting and its focus. Show
 * loads the form when needed, brings it to the front and makes sure a visible control has the
 * focus; ShowModal adds a nested event loop on top of that. Each change of focus ends in
 * NoteFocus, except that Unload simply clears the record. The form registers with its application
 * when it is built and unregisters when destroyed, unless Detach came first.
 */
#include "platform/forms/form.h"

#include "platform/forms/application.h"
#include "platform/forms/menu_controller.h"

namespace forms {

Form::Form(Application& app, std::string formName) : Control(std::move(formName)), app_(&app) {
  width = Screen::kWidth;
  height = Screen::kHeight;
  visible = false;
  app_->Register(*this);
}

Form::~Form() {
  // A form that outlives its application has nothing left to leave.
  if (app_) app_->Unregister(*this);
}

bool Form::HasMenuBar() const {
  for (const auto& item : menuBar.Children())
    if (item->visible) return true;
  return false;
}

int Form::InnerTop() const {
  return (border != BorderStyle::kNone ? 1 : 0) + (HasMenuBar() ? 1 : 0);
}
int Form::InnerLeft() const {
  return border != BorderStyle::kNone ? 1 : 0;
}
int Form::InnerHeight() const {
  int bottom = (border != BorderStyle::kNone ? 1 : 0) + (captionRow ? 1 : 0);
  // A framed form of height 10 with a menu bar has InnerTop 2 and one bottom row, which leaves 7
  // rows for children.
  return height - InnerTop() - bottom;
}
int Form::InnerWidth() const {
  return width - 2 * InnerLeft();
}

void Form::Paint(Canvas& canvas) {
  const Theme& theme = app_->GetTheme();
  canvas.Fill(Cell{' ', static_cast<std::uint8_t>(foreColor & 15),
                   static_cast<std::uint8_t>(backColor & 15)});
  int frame = border != BorderStyle::kNone ? 1 : 0;
  if (frame) {
    Canvas edge = canvas.Sub(0, 0, height, width);
    edge.Box(theme.accent, theme.menu, caption);
  }
  if (HasMenuBar()) {
    Canvas bar = canvas.Sub(frame, frame, 1, width - 2 * frame);
    app_->Menus().PaintBar(*this, bar);
  }
  if (captionRow && height > 0) {
    Canvas row = canvas.Sub(height - 1 - frame, frame, 1, width - 2 * frame);
    row.Fill(Cell{' ', static_cast<std::uint8_t>(theme.menuText),
                  static_cast<std::uint8_t>(theme.menu)});
    std::string text =
        caption.substr(0, static_cast<std::size_t>(row.Width() > 2 ? row.Width() - 2 : 0));
    row.Text(0, (row.Width() - static_cast<int>(text.size())) / 2, text, theme.menuText,
             theme.menu);
  }
}

void Form::Load() {
  if (loaded_) return;
  // Set before the handler runs, so a Load handler that calls Show or Load does not raise Load
  // again.
  loaded_ = true;
  if (onLoad) onLoad();
}

void Form::Show() {
  Load();
  visible = true;
  app_->BringToFront(*this);
  // A control that had the focus before the form was hidden keeps it, provided it can still be
  // seen.
  if (!focused_ || !focused_->EffectivelyVisible()) FocusFirst();
}

void Form::ShowModal() {
  // A form already in its modal loop does not start a second one.
  if (modal_) return;
  Show();
  modal_ = true;
  // The flag must be cleared on an exception too, or later calls would return at once without
  // showing the form.
  try {
    app_->RunModal(*this);
  } catch (...) {
    modal_ = false;
    throw;
  }
  modal_ = false;
}

void Form::Hide() {
  visible = false;
  app_->Menus().CloseFor(*this);
}

void Form::Unload() {
  Hide();
  if (!loaded_) return;
  // The state is reset before the handler runs, so calling Unload from within it does not raise
  // Unload a second time.
  loaded_ = false;
  focused_ = nullptr;
  if (onUnload) onUnload();
}

void Form::Centre(int rowLift) {
  left = (Screen::kWidth - width) / 2;
  top = (Screen::kHeight - height) / 2 - rowLift;
}

namespace {
void CollectFocusable(Control& control, std::vector<Control*>& out) {
  for (Control* child : control.Children()) {
    // Skipping a hidden or disabled container skips everything inside it. A container without a
    // tab stop, such as a frame, is still searched.
    if (!child->visible || !child->enabled) continue;
    if (child->Focusable() && child->tabStop) out.push_back(child);
    CollectFocusable(*child, out);
  }
}
}  // namespace

void Form::MoveFocus(bool forward) {
  std::vector<Control*> order;
  CollectFocusable(*this, order);
  if (order.empty()) return;
  int count = static_cast<int>(order.size());
  int current = -1;
  for (int i = 0; i < count; ++i)
    if (order[i] == focused_) current = i;
  // Adding count - 1 steps back without a negative remainder: with 4 controls, going back from 0
  // gives 3. When the focus is on none of them, the first or last is taken.
  int next =
      current < 0 ? (forward ? 0 : count - 1) : (current + (forward ? 1 : count - 1)) % count;
  NoteFocus(order[next]);
}

void Form::FocusFirst() {
  std::vector<Control*> order;
  CollectFocusable(*this, order);
  if (!order.empty()) NoteFocus(order.front());
}

void Form::NoteFocus(Control* control) {
  if (focused_ == control) return;
  if (focused_) focused_->ClosePopup();
  // Recorded before GotFocus is raised, so the handler already sees the new focus and may move it
  // on.
  focused_ = control;
  if (control) control->RaiseGotFocus();
}

}  // namespace forms

/*
 * Runs a form's menu bar and its dropped menus from keys and mouse, and paints them. The open
 * state is form_ plus path_: the bar item comes first, then the highlighted item of each open
 * menu, so a path of one item means that only the bar is lit. Boxes derives the layout of the open
 * menus from that path each time, and hit testing, scrolling and painting share it, so they agree
 * on positions. Choosing an item closes the menus before its handler runs.
 */
#include "platform/forms/menu_controller.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace forms {

namespace {
constexpr unsigned char kCheckMark = 251;    // √
constexpr unsigned char kSubmenuArrow = 16;  // ►
constexpr unsigned char kMoreAbove = 30;     // ▲
constexpr unsigned char kMoreBelow = 31;     // ▼
// Menus keep to the rows every terminal shows: one of 24 rows leaves out the caption row.
constexpr int kMenuRows = Screen::kHeight - 1;

// Keeps the low four bits, the range 0 to 15 of a cell's colour.
std::uint8_t C(int colour) {
  return static_cast<std::uint8_t>(colour & 15);
}

// The items of a menu (or of the bar) that the highlight may move to.
std::vector<MenuItem*> AvailableChildren(const MenuItem& menu) {
  std::vector<MenuItem*> items;
  for (const auto& child : menu.Children())
    if (child->Available()) items.push_back(child.get());
  return items;
}
}  // namespace

MenuItem* FirstAvailable(const MenuItem& menu) {
  for (const auto& child : menu.Children())
    if (child->Available()) return child.get();
  return nullptr;
}

// Searches depth first and gives the first match. Menus that are unavailable themselves are still
// searched, so only the matching item's own state decides.
MenuItem* FindShortcut(const MenuItem& root, const KeyInput& key) {
  for (const auto& child : root.Children()) {
    if (child->MatchesShortcut(key) && child->Available()) return child.get();
    if (MenuItem* found = FindShortcut(*child, key)) return found;
  }
  return nullptr;
}

int MenuController::BarRow(const Form& form) const {
  // A border takes the form's top row, which moves the bar one row down.
  return form.top + (form.border != BorderStyle::kNone ? 1 : 0);
}

std::vector<MenuController::BarSlot> MenuController::BarSlots(Form& form) const {
  std::vector<BarSlot> slots;
  // One blank stands before the first caption and one between neighbours. On a borderless form at
  // column 0, "File" starts at 1 and "Edit" at 1 + 4 + 1 = 6. Disabled items keep their place;
  // hidden ones take none.
  int col = form.left + (form.border != BorderStyle::kNone ? 1 : 0) + 1;
  for (const auto& item : form.menuBar.Children()) {
    if (!item->visible) continue;
    slots.push_back({item.get(), col});
    col += static_cast<int>(item->Text().size()) + 1;
  }
  return slots;
}

// Lays out one box per open menu, outermost first: box `level` shows the children of path_[level],
// and path_[level + 1] is its highlighted item. A path of n items therefore gives n - 1 boxes. The
// call also updates scroll_, so that the highlight is in view.
std::vector<MenuController::Box> MenuController::Boxes() const {
  std::vector<Box> boxes;
  if (!form_ || path_.empty()) return boxes;
  auto slots = const_cast<MenuController*>(this)->BarSlots(*form_);
  int anchorRow = BarRow(*form_) + 1;
  int anchorCol = 0;
  for (const auto& slot : slots)
    if (slot.item == path_[0]) anchorCol = slot.col - 1;
  for (std::size_t level = 0; level + 1 < path_.size(); ++level) {
    MenuItem* menu = path_[level];
    Box box{menu, anchorRow, anchorCol, 2, 0, {}};
    int textWidth = 0, shortcutWidth = 0;
    for (const auto& child : menu->Children()) {
      if (!child->visible) continue;
      box.rows.push_back(child.get());
      textWidth = std::max(textWidth, static_cast<int>(child->Text().size()));
      shortcutWidth = std::max(shortcutWidth, static_cast<int>(child->ShortcutText().size()));
    }
    int total = static_cast<int>(box.rows.size());
    // A menu dropped from the bar stays below it; a submenu may use every row.
    int rowsFree = level == 0 ? kMenuRows - anchorRow : kMenuRows;
    // The frame takes two rows. Where little room is left the box still keeps three, enough for
    // one item, and the rest is reached by scrolling.
    box.height = std::min(total + 2, std::max(rowsFree, 3));
    // The 4 covers both frame columns, the check mark column and the submenu arrow column;
    // shortcuts add a gap of two. Text of 10 and shortcuts of 6 give 4 + 10 + 8 = 22.
    box.width = 4 + textWidth + (shortcutWidth ? shortcutWidth + 2 : 0);
    if (box.col + box.width > Screen::kWidth) {
      // A box too wide for the space on the right is moved to the screen's right edge if it hangs
      // from the bar; a submenu opens to the left of its parent instead, sharing the parent's left
      // frame column.
      box.col = level == 0 ? Screen::kWidth - box.width : boxes.back().col - box.width + 1;
    }
    box.col = std::max(box.col, 0);
    if (box.row + box.height > kMenuRows) box.row = std::max(kMenuRows - box.height, 0);
    MenuItem* next = path_[level + 1];
    auto found = std::find(box.rows.begin(), box.rows.end(), next);
    // A highlighted item that has been hidden in the meantime is not among the rows; the first row
    // then stands in for it.
    int at = found == box.rows.end() ? 0 : static_cast<int>(found - box.rows.begin());
    if (scroll_.size() <= level) scroll_.resize(level + 1, Scroll{nullptr, 0});
    Scroll& scroll = scroll_[level];
    // A remembered scroll position counts only for the menu it was made for; another menu at this
    // level starts at its top.
    if (scroll.menu != menu) scroll = Scroll{menu, 0};
    // The number of visible items may have shrunk since the last call, so the old position is
    // limited before the highlight is brought into view. With 10 rows shown from 0 and the
    // highlight at 14, the first row becomes 5.
    scroll.first = std::clamp(scroll.first, 0, std::max(0, total - box.Shown()));
    if (at < scroll.first) scroll.first = at;
    if (at >= scroll.first + box.Shown()) scroll.first = at - box.Shown() + 1;
    box.first = scroll.first;
    // The next level opens beside the highlighted row of this one.
    anchorRow = box.row + at - box.first;
    // The submenu's left frame lies on this box's right frame. Its top frame lies one row above
    // the highlighted item, which puts its first item level with that item.
    anchorCol = box.col + box.width - 1;
    boxes.push_back(std::move(box));
  }
  return boxes;
}

// Replaces whatever was open. If no child is available the path keeps just the bar item, so the
// item is lit but no box appears.
void MenuController::Open(Form& form, MenuItem& barItem, bool dropDown) {
  form_ = &form;
  path_ = {&barItem};
  scroll_.clear();
  if (dropDown && barItem.HasChildren()) {
    if (MenuItem* first = FirstAvailable(barItem)) path_.push_back(first);
  }
}

void MenuController::Close() {
  form_ = nullptr;
  path_.clear();
}

// Drops the state only if it belongs to this form, so a menu open on another form stays open.
void MenuController::CloseFor(const Form& form) {
  if (form_ == &form) Close();
}

MenuItem* MenuController::BarItemWithLetter(Form& form, char letter) const {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const auto& item : form.menuBar.Children())
    if (item->Available() && item->AccessLetter() == letter) return item.get();
  return nullptr;
}

// Handles the keys that start a menu action from the form, and returns whether the key was used.
// An Alt letter that matches no bar item is reported as unused without a shortcut search.
bool MenuController::HandleFormKey(Form& form, const KeyInput& key) {
  if (!form.HasMenuBar()) return false;
  if (key.keyCode == kKeyF10 && key.shift == 0) {
    if (MenuItem* first = FirstAvailable(form.menuBar)) Open(form, *first, false);
    return true;
  }
  if (char letter = AltLetter(key)) {
    MenuItem* item = BarItemWithLetter(form, letter);
    if (!item) return false;
    OpenOrChoose(form, *item);
    return true;
  }
  if (MenuItem* item = FindShortcut(form.menuBar, key)) {
    item->Choose();
    return true;
  }
  return false;
}

void MenuController::ChooseItem(MenuItem& item) {
  // Closing first means the handler starts with no menu open and no path pointing at items it
  // might remove.
  Close();
  item.Choose();
}

void MenuController::OpenOrChoose(Form& form, MenuItem& barItem) {
  if (barItem.HasChildren())
    Open(form, barItem, true);
  else
    ChooseItem(barItem);
}

// Expects `item` to be the last one on the path, because a submenu's first item is appended behind
// it. An item whose children are all unavailable does nothing.
void MenuController::Enter(MenuItem& item) {
  if (!item.Available()) return;
  if (item.HasChildren()) {
    if (MenuItem* first = FirstAvailable(item)) path_.push_back(first);
  } else {
    ChooseItem(item);
  }
}

void MenuController::MoveOnBar(int direction) {
  std::vector<MenuItem*> items = AvailableChildren(form_->menuBar);
  if (items.empty()) return;
  auto at = std::find(items.begin(), items.end(), path_[0]);
  int count = static_cast<int>(items.size());
  int current = at == items.end() ? 0 : static_cast<int>(at - items.begin());
  // Adding the count keeps the remainder from going negative: from item 0 of 4, a step of -1 gives
  // (0 - 1 + 4) % 4 = 3.
  int next = (current + direction + count) % count;
  // A dropped menu stays dropped while moving along the bar. Passing an item without children
  // shortens the path to one, so the menus after it are only lit.
  bool dropped = path_.size() > 1;
  Open(*form_, *items[next], dropped);
}

void MenuController::MoveInMenu(int direction) {
  // The last item but one on the path is the menu being moved in, so the path must hold at least
  // two items.
  std::vector<MenuItem*> items = AvailableChildren(*path_[path_.size() - 2]);
  if (items.empty()) return;
  auto at = std::find(items.begin(), items.end(), path_.back());
  int count = static_cast<int>(items.size());
  // If the highlight is no longer available, the start is chosen so that Down lands on the first
  // item (-1 + 1) and Up on the last (0 - 1, wrapped).
  int current = at == items.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(at - items.begin());
  path_.back() = items[(current + direction + count) % count];
}

// Unlike MoveInMenu, this stops at the ends instead of wrapping. Steps count available items, so
// separators and disabled items are not included.
void MenuController::JumpInMenu(int steps) {
  std::vector<MenuItem*> items = AvailableChildren(*path_[path_.size() - 2]);
  if (items.empty()) return;
  auto at = std::find(items.begin(), items.end(), path_.back());
  int current = at == items.end() ? 0 : static_cast<int>(at - items.begin());
  path_.back() = items[std::clamp(current + steps, 0, static_cast<int>(items.size()) - 1)];
}

void MenuController::ScrollMenu(std::size_t level, int rows) {
  auto boxes = Boxes();
  if (level >= boxes.size()) return;
  const Box& box = boxes[level];
  int total = static_cast<int>(box.rows.size());
  int first = std::clamp(box.first + rows, 0, std::max(0, total - box.Shown()));
  if (first == box.first) return;
  // Boxes has just made sure that scroll_ has an entry for this level, and the next call starts
  // from the value stored here.
  scroll_[level].first = first;
  auto found = std::find(box.rows.begin(), box.rows.end(), path_[level + 1]);
  int at = static_cast<int>(found - box.rows.begin());
  // A highlight left outside the view would make the next Boxes call scroll straight back to it.
  if (at >= first && at < first + box.Shown()) return;
  // The highlight moves to the nearest available item in view, closing its submenus.
  int last = first + box.Shown() - 1;
  for (int i = 0; i < box.Shown(); ++i) {
    // The search starts at the edge the highlight went past. With 8 rows shown and the view moved
    // from 0 to 3, a highlight on row 1 has gone off the top, so rows 3, 4 and on are tried; off
    // the bottom, it runs upwards from the last row.
    MenuItem* item = box.rows[at < first ? first + i : last - i];
    if (!item->Available()) continue;
    path_.resize(level + 1);
    path_.push_back(item);
    return;
  }
}

void MenuController::HandleKey(const KeyInput& key) {
  if (!form_ || path_.empty()) return;
  if (key.keyAscii == kAsciiEscape) {
    // Above two items there is a submenu to step back from; with two or fewer, Escape ends the
    // whole menu.
    if (path_.size() > 2) {
      path_.pop_back();
    } else {
      Close();
    }
    return;
  }
  if (key.keyCode == kKeyF10) {
    Close();
    return;
  }
  if (key.keyAscii == kAsciiEnter) {
    Enter(*path_.back());
    return;
  }
  switch (key.keyCode) {
    case kKeyLeft:
      if (path_.size() > 2) {
        path_.pop_back();
      } else {
        MoveOnBar(-1);
      }
      return;
    case kKeyRight:
      // Right opens a submenu if it has something to highlight, and otherwise goes on to the next
      // bar item.
      if (path_.size() >= 2 && path_.back()->HasChildren() && FirstAvailable(*path_.back())) {
        path_.push_back(FirstAvailable(*path_.back()));
      } else {
        MoveOnBar(+1);
      }
      return;
    case kKeyUp:
    case kKeyDown:
      if (path_.size() == 1) {
        // With just the bar lit, Up and Down both drop the menu at its first available item.
        if (path_[0]->HasChildren()) Enter(*path_[0]);
      } else {
        MoveInMenu(key.keyCode == kKeyDown ? 1 : -1);
      }
      return;
    case kKeyPageUp:
    case kKeyPageDown:
    case kKeyHome:
    case kKeyEnd:
      if (path_.size() >= 2) {
        auto boxes = Boxes();
        int page = std::max(1, boxes.back().Shown() - 1);
        // The number of rows is at least the number of available items, so a jump this far reaches
        // the first or last one from anywhere.
        int far = static_cast<int>(boxes.back().rows.size());
        int steps = key.keyCode == kKeyPageUp     ? -page
                    : key.keyCode == kKeyPageDown ? page
                    : key.keyCode == kKeyHome     ? -far
                                                  : far;
        JumpInMenu(steps);
      }
      return;
    default:
      break;
  }
  if (char letter = AltLetter(key)) {
    if (MenuItem* item = BarItemWithLetter(*form_, letter)) OpenOrChoose(*form_, *item);
    return;
  }
  if (key.keyAscii > 32 && key.keyAscii < 128) {
    char letter = static_cast<char>(std::toupper(key.keyAscii));
    if (path_.size() == 1) {
      if (MenuItem* item = BarItemWithLetter(*form_, letter)) OpenOrChoose(*form_, *item);
      return;
    }
    MenuItem* menu = path_[path_.size() - 2];
    for (const auto& child : menu->Children()) {
      if (child->Available() && child->AccessLetter() == letter) {
        // The path must end in this item before Enter, which appends a submenu's first item to it.
        // Returning right after matters too: a chosen item's handler may change the children this
        // loop walks over.
        path_.back() = child.get();
        Enter(*child);
        return;
      }
    }
  }
}

// Returns whether the menus used the event. Open boxes are tested first, then the bar, and what
// remains is swallowed while a menu is open.
bool MenuController::HandleMouse(Form& form, const MouseInput& mouse) {
  bool press = mouse.action == MouseAction::kPress;
  bool release = mouse.action == MouseAction::kRelease;
  if (Active()) {
    auto boxes = Boxes();
    // Submenus are painted over their parents, so the innermost box gets the event first.
    for (std::size_t level = boxes.size(); level-- > 0;) {
      const Box& box = boxes[level];
      int r = mouse.y - box.row - 1;
      if (mouse.x < box.col || mouse.x >= box.col + box.width || mouse.y < box.row ||
          mouse.y >= box.row + box.height)
        continue;
      if (mouse.action == MouseAction::kWheelUp || mouse.action == MouseAction::kWheelDown) {
        ScrollMenu(level, mouse.action == MouseAction::kWheelDown ? 3 : -3);
        return true;
      }
      if (r < 0 || r >= box.Shown()) {
        // The frame above or below the shown items scrolls a long menu.
        if (press && mouse.button == kLeftButton) ScrollMenu(level, r < 0 ? -1 : 1);
        return true;
      }
      MenuItem* item = box.rows[box.first + r];
      if (!item->Available() || mouse.button != kLeftButton) return true;
      if (press || release) {
        path_.resize(level + 1);
        path_.push_back(item);
        // A press only moves the highlight; the release chooses the item or opens its submenu.
        // This also lets the user press on the bar, drag and release on an item.
        if (release) Enter(*item);
      }
      return true;
    }
  }
  if (form.HasMenuBar() && mouse.y == BarRow(form) && mouse.x >= form.left &&
      mouse.x < form.left + form.width) {
    if (!press && !release) return true;
    for (const auto& slot : BarSlots(form)) {
      int textWidth = static_cast<int>(slot.item->Text().size());
      // An item owns the blank before its caption but not the one after it: "File" at column 1
      // takes columns 0 to 4, and "Edit" at 6 takes 5 to 9.
      if (mouse.x < slot.col - 1 || mouse.x > slot.col + textWidth - 1) continue;
      MenuItem& item = *slot.item;
      if (!item.Available() || mouse.button != kLeftButton) return true;
      if (item.HasChildren()) {
        if (press) {
          // A press on the bar item whose menu is already dropped closes it again.
          if (form_ == &form && !path_.empty() && path_[0] == &item && path_.size() > 1) {
            Close();
          } else {
            Open(form, item, true);
          }
        }
      } else if (press) {
        Open(form, item, false);
      } else if (form_ == &form && path_.size() == 1 && path_[0] == &item) {
        // A bar item without children is lit by the press and chosen by the release, provided it
        // is still the one lit.
        ChooseItem(item);
      }
      return true;
    }
    if (press) Close();
    return true;
  }
  if (Active()) {
    // A press outside closes the menus and goes no further, so the control under the mouse does
    // not receive it.
    if (press) Close();
    return true;
  }
  return false;
}

void MenuController::PaintBar(Form& form, Canvas& bar) {
  const Theme& theme = app_.GetTheme();
  bar.Fill(Cell{' ', C(theme.menuText), C(theme.menu)});
  int origin = bar.ScreenCol();
  for (const auto& slot : BarSlots(form)) {
    MenuItem& item = *slot.item;
    bool lit = form_ == &form && !path_.empty() && path_[0] == &item;
    int bg = lit ? theme.highlight : theme.menu;
    int fg = item.enabled ? theme.menuText : theme.disabledText;
    std::string text = item.Text();
    // Slots are in screen columns, while the canvas counts from its own left edge.
    int col = slot.col - origin;
    if (lit) bar.Put(0, col - 1, ' ', fg, bg);
    bar.Text(0, col, text, fg, bg);
    if (lit) bar.Put(0, col + static_cast<int>(text.size()), ' ', fg, bg);
    int access = item.AccessPosition();
    if (access >= 0 && item.enabled)
      bar.Put(0, col + access, static_cast<unsigned char>(text[access]), theme.accent, bg);
  }
}

void MenuController::PaintMenus(Screen& screen) {
  const Theme& theme = app_.GetTheme();
  auto boxes = Boxes();
  // Painting from the outermost box inwards leaves each submenu on top of its parent.
  for (std::size_t level = 0; level < boxes.size(); ++level) {
    const Box& box = boxes[level];
    Canvas canvas(screen, box.row, box.col, box.height, box.width);
    canvas.Fill(Cell{' ', C(theme.menuText), C(theme.menu)});
    canvas.Box(theme.menuText, theme.menu);
    MenuItem* lit = path_[level + 1];
    if (box.first > 0) canvas.Put(0, box.width - 2, kMoreAbove, theme.menuText, theme.menu);
    if (box.first + box.Shown() < static_cast<int>(box.rows.size()))
      canvas.Put(box.height - 1, box.width - 2, kMoreBelow, theme.menuText, theme.menu);
    for (int i = 0; i < box.Shown(); ++i) {
      MenuItem& item = *box.rows[box.first + i];
      int row = i + 1;
      if (item.IsSeparator()) {
        // The line runs through both frame columns, replacing the frame's side characters with
        // joining ones.
        canvas.Put(row, 0, 195, theme.menuText, theme.menu);
        for (int c = 1; c < box.width - 1; ++c) canvas.Put(row, c, 196, theme.menuText, theme.menu);
        canvas.Put(row, box.width - 1, 180, theme.menuText, theme.menu);
        continue;
      }
      int bg = &item == lit ? theme.highlight : theme.menu;
      int fg = item.Available() ? theme.menuText : theme.disabledText;
      canvas.Fill(row, 1, 1, box.width - 2, Cell{' ', C(fg), C(bg)});
      if (item.checked) canvas.Put(row, 1, kCheckMark, fg, bg);
      std::string text = item.Text();
      canvas.Text(row, 2, text, fg, bg);
      int access = item.AccessPosition();
      if (access >= 0 && item.Available())
        canvas.Put(row, 2 + access, static_cast<unsigned char>(text[access]), theme.accent, bg);
      std::string shortcut = item.ShortcutText();
      // Shortcuts are aligned right, ending just before the arrow column: width 22 and length 6
      // start at 14 and end at 19, leaving 20 for the arrow and 21 for the frame.
      canvas.Text(row, box.width - 2 - static_cast<int>(shortcut.size()), shortcut, fg, bg);
      if (item.HasChildren()) canvas.Put(row, box.width - 2, kSubmenuArrow, fg, bg);
    }
  }
}

}  // namespace forms

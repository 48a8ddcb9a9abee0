/*
 * Keeps a scrolling list with one selection and turns keys, mouse and wheel into changes of it.
 * Keys and clicks go through SetListIndex, which stores the position, scrolls it into view and
 * raises Click; the wheel and the scroll bar go through SetTopIndex and leave the selection alone.
 * Rows are painted and searched through Display, so a derived list that shows its items
 * differently is also searched by what it shows.
 */
#include "platform/forms/list_box.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/forms/application.h"

namespace forms {

ListBox::ListBox(std::string listName, int listIndex) : Control(std::move(listName), listIndex) {
  width = 20;
  height = 5;
  backColor = 15;
}

void ListBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
}

void ListBox::RemoveItem(int position) {
  if (position < 0 || position >= ListCount()) throw std::out_of_range("list position");
  items_.erase(items_.begin() + position);
  if (listIndex_ >= ListCount()) listIndex_ = ListCount() - 1;
  if (position < listIndex_) --listIndex_;
  // A shorter list may no longer reach down to the old first row, so it is limited again.
  SetTopIndex(topIndex_);
}

void ListBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  topIndex_ = 0;
}

const std::string& ListBox::List(int position) const {
  if (position < 0 || position >= ListCount()) throw std::out_of_range("list position");
  return items_[position];
}

// Swaps the whole list without raising Click. A `selected` outside the new items means no
// selection; otherwise the list scrolls from the top just far enough to show it.
void ListBox::ReplaceItems(std::vector<std::string> items, int selected) {
  items_ = std::move(items);
  listIndex_ = selected >= 0 && selected < ListCount() ? selected : -1;
  topIndex_ = 0;
  EnsureVisible();
}

void ListBox::SetListIndex(int position) {
  // With an empty list both limits are -1, so the selection stays at none.
  position = std::clamp(position, -1, ListCount() - 1);
  if (position == listIndex_) return;
  listIndex_ = position;
  // Scrolling comes before Click, so a handler finds the new selection already stored and in view.
  EnsureVisible();
  RaiseClick();
}

void ListBox::SetTopIndex(int position) {
  // The last page stays full: 12 items in 5 rows allow first rows 0 to 7. A list that fits stays
  // at 0.
  topIndex_ = std::clamp(position, 0, std::max(0, ListCount() - height));
}

void ListBox::EnsureVisible() {
  if (listIndex_ >= 0) {
    if (listIndex_ < topIndex_) topIndex_ = listIndex_;
    // Scrolls just enough to make the selection the last row: item 9 in 5 rows gives 9 - 5 + 1 =
    // 5, showing items 5 to 9.
    if (listIndex_ >= topIndex_ + height) topIndex_ = listIndex_ - height + 1;
  }
  SetTopIndex(topIndex_);
}

std::string ListBox::Text() const {
  return listIndex_ >= 0 ? items_[listIndex_] : std::string();
}

bool ListBox::HandleKey(const KeyInput& key) {
  if (ListCount() == 0) return false;
  // A page is one row less than the height, so one row of the old view remains as a guide.
  int page = std::max(1, height - 1);
  int current = listIndex_;
  switch (key.keyCode) {
    case kKeyUp:
      SetListIndex(std::max(0, current - 1));
      return true;
    case kKeyDown:
      SetListIndex(std::min(ListCount() - 1, current + 1));
      return true;
    case kKeyPageUp:
      SetListIndex(std::max(0, current - page));
      return true;
    case kKeyPageDown:
      SetListIndex(std::min(ListCount() - 1, std::max(current, 0) + page));
      return true;
    case kKeyHome:
      SetListIndex(0);
      return true;
    case kKeyEnd:
      SetListIndex(ListCount() - 1);
      return true;
    default:
      break;
  }
  // A typed letter selects the next item that starts with it.
  if (key.keyAscii > 32 && key.keyAscii < 256) {
    auto upper = [](unsigned char c) { return c < 128 ? std::toupper(c) : c; };
    int wanted = upper(static_cast<unsigned char>(key.keyAscii));
    // The search starts after the selection, wraps round and ends on the selected item itself:
    // with 4 items and item 2 selected it tries 3, 0, 1, 2. Adding the count keeps the sum from
    // going negative when nothing is selected.
    for (int step = 1; step <= ListCount(); ++step) {
      int position = (current + step + ListCount()) % ListCount();
      const std::string shown = Display(position);
      // Leading blanks are skipped, so indented entries are found by their first visible letter.
      std::size_t first = shown.find_first_not_of(' ');
      if (first != std::string::npos && upper(static_cast<unsigned char>(shown[first])) == wanted) {
        SetListIndex(position);
        return true;
      }
    }
  }
  return false;
}

void ListBox::HandleMouse(const MouseInput& mouse, int x, int y) {
  if (mouse.button != kLeftButton) return;
  if (HasScrollBar() && x == width - 1) {
    if (mouse.action != MouseAction::kPress) return;
    if (y == 0) {
      SetTopIndex(topIndex_ - 1);
    } else if (y == height - 1) {
      SetTopIndex(topIndex_ + 1);
    } else {
      SetTopIndex(y < height / 2 ? topIndex_ - height : topIndex_ + height);
    }
    return;
  }
  int position = topIndex_ + y;
  bool onItem = y >= 0 && y < height && x >= 0 && x < width && position < ListCount();
  if (mouse.action == MouseAction::kPress && onItem) {
    // SetListIndex returns early for an unchanged position, so Click is raised here for a press on
    // the selected item.
    if (position == listIndex_) {
      RaiseClick();
    } else {
      SetListIndex(position);
    }
  }
  if (mouse.action == MouseAction::kDoubleClick && onItem && position == listIndex_)
    RaiseDblClick();
}

bool ListBox::HandleWheel(int steps) {
  SetTopIndex(topIndex_ + 3 * steps);
  return true;
}

void ListBox::Paint(Canvas& canvas) {
  int fg = EffectivelyEnabled() ? foreColor : 8;
  canvas.Fill(
      Cell{' ', static_cast<std::uint8_t>(fg & 15), static_cast<std::uint8_t>(backColor & 15)});
  Application* app = App();
  int highlight = app ? app->GetTheme().highlight : 5;
  bool focused = HasFocus();
  bool bar = HasScrollBar();
  int textWidth = bar ? width - 1 : width;
  for (int row = 0; row < height; ++row) {
    int position = topIndex_ + row;
    if (position >= ListCount()) break;
    std::string shown = Display(position);
    // Cut here so that long items do not run into the scroll bar's column.
    if (static_cast<int>(shown.size()) > textWidth) shown.resize(textWidth);
    bool selected = position == listIndex_;
    // The selection is drawn in the highlight colour with the focus, and with text and background
    // colours swapped without it.
    int rowFg = selected ? (focused ? 15 : backColor) : fg;
    int rowBg = selected ? (focused ? highlight : fg) : backColor;
    if (selected)
      canvas.Fill(
          row, 0, 1, textWidth,
          Cell{' ', static_cast<std::uint8_t>(rowFg & 15), static_cast<std::uint8_t>(rowBg & 15)});
    canvas.Text(row, 0, shown, rowFg, rowBg);
  }
  if (bar) {
    for (int row = 1; row < height - 1; ++row) canvas.Put(row, width - 1, 176, fg, backColor);
    canvas.Put(0, width - 1, 30, fg, backColor);
    canvas.Put(height - 1, width - 1, 31, fg, backColor);
    int track = height - 2;
    if (track > 0) {
      int range = std::max(1, ListCount() - height);
      // Scales the first row to the track, so the thumb reaches the bottom only at the end: 12
      // items in 5 rows give a track of 3 and a range of 7, so row 7 gives 7 * 2 / 7 = 2 and row 3
      // gives 0.
      int thumb = track == 1 ? 0 : topIndex_ * (track - 1) / range;
      canvas.Put(1 + thumb, width - 1, 219, fg, backColor);
    }
  }
}

}  // namespace forms

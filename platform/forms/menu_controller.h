#pragma once
// The menu bar in use: which form's bar is active, the chain of highlighted items (the bar
// item, then one item in each open menu), keyboard and mouse inside the menus, and drawing
// of the bar and the open menus. Hidden items are not shown; disabled items are shown dimmed;
// both are skipped and cannot be chosen. A menu with more items than the screen has rows
// (a long table of contents) shows a part of them that follows the highlight; marks on its
// frame say that more lie above or below, and a click on the frame or the wheel scrolls.

#include <vector>

#include "platform/forms/canvas.h"
#include "platform/forms/menu_item.h"
#include "platform/terminal/event.h"

namespace forms {

class Application;
class Form;

class MenuController {
 public:
  explicit MenuController(Application& app) : app_(app) {}

  bool Active() const { return form_ != nullptr; }
  Form* ActiveForm() const { return form_; }
  // The highlighted items, the bar item first.
  const std::vector<MenuItem*>& Path() const { return path_; }

  // Highlights a bar item; with `dropDown` its menu opens with its first available item.
  void Open(Form& form, MenuItem& barItem, bool dropDown);
  void Close();
  void CloseFor(const Form& form);

  // F10, Alt+letter and shortcut keys of a form that has no open menu; true when used.
  bool HandleFormKey(Form& form, const KeyInput& key);
  // A key while the menus are active (always used).
  void HandleKey(const KeyInput& key);
  // A mouse action; true when it belonged to a menu (or closed the open ones).
  bool HandleMouse(Form& form, const MouseInput& mouse);

  void PaintBar(Form& form, Canvas& bar);
  void PaintMenus(Screen& screen);

 private:
  struct BarSlot {
    MenuItem* item;
    int col;  // screen column of the caption's first character
  };
  struct Box {
    MenuItem* menu;
    int row, col, height, width;  // screen cells, frame included
    std::vector<MenuItem*> rows;  // visible items, one a row
    int first = 0;                // the item in the box's first row
    int Shown() const { return height - 2; }
  };
  // The first shown item of an open menu, kept from one drawing to the next.
  struct Scroll {
    const MenuItem* menu;
    int first;
  };

  std::vector<BarSlot> BarSlots(Form& form) const;
  int BarRow(const Form& form) const;
  std::vector<Box> Boxes() const;
  void ChooseItem(MenuItem& item);
  // A bar item reached by its letter: its menu drops down, a bar command is chosen.
  void OpenOrChoose(Form& form, MenuItem& barItem);
  void Enter(MenuItem& item);  // opens a submenu or chooses the item
  void MoveOnBar(int direction);
  void MoveInMenu(int direction);
  // Moves the highlight by `steps` available items without wrapping (PgUp, PgDn, Home, End).
  void JumpInMenu(int steps);
  // Scrolls the menu of path_[level] by `rows`; a highlight that leaves the view follows it.
  void ScrollMenu(std::size_t level, int rows);
  MenuItem* BarItemWithLetter(Form& form, char letter) const;

  Application& app_;
  Form* form_ = nullptr;
  std::vector<MenuItem*> path_;
  // One a level of open menus; Boxes() keeps the highlighted item inside the view.
  mutable std::vector<Scroll> scroll_;
};

// The first available item of a menu (skipping separators, hidden and disabled ones).
MenuItem* FirstAvailable(const MenuItem& menu);
// The available item whose shortcut is `key`, searched through the whole tree.
MenuItem* FindShortcut(const MenuItem& root, const KeyInput& key);

}  // namespace forms

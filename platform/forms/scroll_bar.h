#pragma once
// Vertical and horizontal scroll bars. The value stays between Min and Max (either may be
// the larger: the arrow at the start moves towards Min). Change is raised whenever the value
// changes, also when code sets it. Arrows move by SmallChange, the track by LargeChange, and
// the thumb can be dragged or the track pressed and held.

#include "platform/forms/control.h"

namespace forms {

enum class Orientation { kVertical, kHorizontal };

class ScrollBar : public Control {
 public:
  ScrollBar(std::string name, Orientation orientation, int index = 0);

  Orientation Direction() const { return orientation_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  // Setting Min or Max may move the value into the new range (raising Change).
  void SetMin(int value);
  void SetMax(int value);
  void SetValue(int value);
  void SetSmallChange(int value) { smallChange_ = value < 1 ? 1 : value; }
  void SetLargeChange(int value) { largeChange_ = value < 1 ? 1 : value; }

  // Cell of the thumb along the bar (between the arrows); -1 when the bar is too short.
  int ThumbPosition() const;

  void Paint(Canvas& canvas) override;
  bool Focusable() const override { return true; }
  bool HandleKey(const KeyInput& key) override;
  void HandleMouse(const MouseInput& mouse, int x, int y) override;
  bool HandleWheel(int steps) override;

 private:
  int Length() const;  // cells along the bar
  int Track() const { return Length() - 2; }
  // Moves the value by `steps` towards Max (negative: towards Min).
  void Step(int steps);
  int ValueAt(int trackCell) const;

  Orientation orientation_;
  int min_ = 0;
  int max_ = 32767;
  int value_ = 0;
  int smallChange_ = 1;
  int largeChange_ = 1;
  bool dragging_ = false;
};

}  // namespace forms

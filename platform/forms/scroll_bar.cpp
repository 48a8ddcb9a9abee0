/*
 * Maps a value between Min and Max to a thumb cell on a track and back, and turns keys, mouse and
 * wheel into value changes. These changes end in SetValue, which clamps the value and raises
 * Change, so handlers see one kind of event whatever the source. Positions along the bar count the
 * first arrow as cell 0, while track cells start just after it, hence the +1 and -1 between the
 * two.
 */
#include "platform/forms/scroll_bar.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {
constexpr unsigned char kUpArrow = 30, kDownArrow = 31, kLeftArrow = 17, kRightArrow = 16;
constexpr unsigned char kTrack = 176, kThumb = 219;
}  // namespace

ScrollBar::ScrollBar(std::string barName, Orientation orientation, int barIndex)
    : Control(std::move(barName), barIndex), orientation_(orientation) {
  foreColor = 1;
  backColor = 7;
  if (orientation_ == Orientation::kVertical) {
    width = 1;
    height = 10;
  } else {
    width = 10;
    height = 1;
  }
}

void ScrollBar::SetMin(int value) {
  min_ = value;
  // Setting the value again clamps it into the new range; Change is raised only if that moves it.
  SetValue(value_);
}

void ScrollBar::SetMax(int value) {
  max_ = value;
  SetValue(value_);
}

void ScrollBar::SetValue(int value) {
  int low = std::min(min_, max_), high = std::max(min_, max_);
  value = std::clamp(value, low, high);
  // An unchanged value raises nothing, so a handler that sets the same value again does not start
  // a loop.
  if (value == value_) return;
  // Stored before the event, so a handler reading Value() gets the new one.
  value_ = value;
  RaiseChange();
}

int ScrollBar::Length() const {
  return orientation_ == Orientation::kVertical ? height : width;
}

int ScrollBar::ThumbPosition() const {
  int track = Track();
  if (track < 1) return -1;
  // Avoids dividing by zero for an empty range; a single track cell leaves the thumb nowhere else
  // to go.
  if (max_ == min_ || track == 1) return 0;
  // With Min above Max both differences are negative, so the share still runs from 0 at Min to 1
  // at Max. For 0 to 100, value 25 and 8 track cells, 0.25 * 7 = 1.75 rounds to cell 2.
  double share = static_cast<double>(value_ - min_) / (max_ - min_);
  return std::clamp(static_cast<int>(std::lround(share * (track - 1))), 0, track - 1);
}

// The reverse of ThumbPosition: cell 3 of 8 in a range of 0 to 70 gives 30. Cells beyond the track
// count as its ends, so a drag may leave the bar.
int ScrollBar::ValueAt(int trackCell) const {
  int track = Track();
  if (track <= 1) return min_;
  trackCell = std::clamp(trackCell, 0, track - 1);
  return min_ + static_cast<int>(
                    std::lround(static_cast<double>(trackCell) * (max_ - min_) / (track - 1)));
}

void ScrollBar::Step(int steps) {
  int direction = max_ >= min_ ? 1 : -1;
  // Added in long long and clamped before narrowing, so a step near the limits of int cannot wrap
  // round.
  long long target = static_cast<long long>(value_) + static_cast<long long>(steps) * direction;
  int low = std::min(min_, max_), high = std::max(min_, max_);
  SetValue(static_cast<int>(std::clamp<long long>(target, low, high)));
}

void ScrollBar::Paint(Canvas& canvas) {
  int fg = enabled ? foreColor : 8;
  bool vertical = orientation_ == Orientation::kVertical;
  int length = Length();
  auto put = [&](int along, unsigned char ch) {
    for (int across = 0; across < (vertical ? width : height); ++across) {
      if (vertical) {
        canvas.Put(along, across, ch, fg, backColor);
      } else {
        canvas.Put(across, along, ch, fg, backColor);
      }
    }
  };
  for (int i = 1; i < length - 1; ++i) put(i, kTrack);
  // On a bar of length 1 only the start arrow is drawn; the track loop above does not run for
  // lengths below 3.
  if (length >= 1) put(0, vertical ? kUpArrow : kLeftArrow);
  if (length >= 2) put(length - 1, vertical ? kDownArrow : kRightArrow);
  int thumb = ThumbPosition();
  if (thumb >= 0) put(thumb + 1, kThumb);
}

bool ScrollBar::HandleKey(const KeyInput& key) {
  switch (key.keyCode) {
    case kKeyUp:
    case kKeyLeft:
      Step(-smallChange_);
      return true;
    case kKeyDown:
    case kKeyRight:
      Step(smallChange_);
      return true;
    case kKeyPageUp:
      Step(-largeChange_);
      return true;
    case kKeyPageDown:
      Step(largeChange_);
      return true;
    case kKeyHome:
      // Home goes to Min even when Min is the larger number, just as Step(-1) moves towards it.
      SetValue(min_);
      return true;
    case kKeyEnd:
      SetValue(max_);
      return true;
    default:
      return false;
  }
}

void ScrollBar::HandleMouse(const MouseInput& mouse, int x, int y) {
  if (mouse.button != kLeftButton) return;
  int along = orientation_ == Orientation::kVertical ? y : x;
  int length = Length();
  switch (mouse.action) {
    case MouseAction::kPress: {
      if (along <= 0) {
        Step(-smallChange_);
      } else if (along >= length - 1) {
        Step(smallChange_);
      } else {
        int cell = along - 1;
        int thumb = ThumbPosition();
        if (cell < thumb) {
          // A press beside the thumb moves one large change towards the press, not straight to it.
          Step(-largeChange_);
        } else if (cell > thumb) {
          Step(largeChange_);
        } else {
          // Only a press on the thumb itself starts a drag; drags begun elsewhere change nothing.
          dragging_ = true;
        }
      }
      break;
    }
    case MouseAction::kDrag:
      if (dragging_) SetValue(ValueAt(along - 1));
      break;
    case MouseAction::kRelease:
      if (dragging_) SetValue(ValueAt(along - 1));
      dragging_ = false;
      break;
    default:
      break;
  }
}

bool ScrollBar::HandleWheel(int steps) {
  // One wheel step counts as three small changes.
  Step(steps * 3 * smallChange_);
  return true;
}

}  // namespace forms

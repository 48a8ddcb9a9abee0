#pragma once
// A terminal for tests: events are queued by the test in advance, the last drawn screen is
// kept for reading back as text and colours, and bells are counted. When the script has run
// dry the terminal reports the end of input; a modal loop that meets it throws, so a test
// with too few keys fails instead of hanging.

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/terminal/terminal.h"

namespace forms {

class HeadlessTerminal : public Terminal {
 public:
  void Draw(const Screen& screen) override;
  Event NextEvent() override;
  void Bell() override { ++bellCount_; }
  void Suspend() override;
  void Resume() override;
  // Counts the stops; a test program goes on at once.
  void StopProgram() override { ++stopCount_; }

  // Script: each UTF-8 character becomes the key press of its CP437 code ("\n" is Enter).
  void Type(std::string_view utf8Text);
  // A single key press with a CP437 code (13 Enter, 27 Esc, 15 Ctrl+O, 127 Backspace, ...).
  void Char(int keyAscii);
  // A navigation or function key with its shift state.
  void Key(int keyCode, int shift = 0);
  void Alt(char letter);
  void Click(int x, int y, int button = kLeftButton, int shift = 0);
  // Two clicks and the double click the second one makes.
  void DoubleClick(int x, int y);
  // Mouse wheel at a cell: positive steps scroll down, negative up.
  void Wheel(int x, int y, int steps);
  void Push(const Event& event) { script_.push_back(Step{event, {}}); }
  // Runs `action` when the script reaches this point (after everything queued before it has
  // been delivered and drawn), so a test can read the screen of an open dialog and queue more.
  void Then(std::function<void()> action) {
    script_.push_back(Step{Event::End(), std::move(action)});
  }
  // Finds the first cell where UTF-8 text is shown; false when it is nowhere on the screen.
  bool Find(std::string_view utf8Text, int& x, int& y) const;
  // Clicks the middle of the first place that shows the text; throws when it is not shown.
  void ClickText(std::string_view utf8Text);

  int PendingEvents() const { return static_cast<int>(script_.size()); }
  // What the terminal shows now.
  const Screen& Shown() const { return shown_; }
  std::string RowText(int row) const { return shown_.RowText(row); }
  std::string RowText(int row, int col, int count) const { return shown_.RowText(row, col, count); }
  std::string AllText() const { return shown_.AllText(); }
  int BellCount() const { return bellCount_; }
  int DrawCount() const { return drawCount_; }
  bool Suspended() const { return suspended_; }
  int StopCount() const { return stopCount_; }

 private:
  struct Step {
    Event event;
    std::function<void()> action;
  };
  std::deque<Step> script_;
  Screen shown_;
  int bellCount_ = 0;
  int drawCount_ = 0;
  bool suspended_ = false;
  int stopCount_ = 0;
};

}  // namespace forms

#pragma once
// A headless terminal that keeps every screen it was shown, so a test can tell which
// messages appeared.

#include <string>
#include <vector>

#include "platform/terminal/headless_terminal.h"

class RecordingTerminal : public forms::HeadlessTerminal {
 public:
  void Draw(const forms::Screen& screen) override {
    HeadlessTerminal::Draw(screen);
    std::string joined;
    for (int row = 0; row < forms::Screen::kHeight; ++row) {
      std::string text = screen.RowText(row);
      // A message box's border and padding go, and so do the main window's scroll bars
      // beside it, so a wrapped text reads as one line.
      for (const char* border :
           {"│", "║", "┌", "┐", "└", "┘", "─", "═", "╔", "╗", "╚", "╝", "░", "▲", "▼", "█"}) {
        for (std::size_t at; (at = text.find(border)) != std::string::npos;)
          text.replace(at, std::string(border).size(), " ");
      }
      const std::size_t first = text.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      joined += text.substr(first, text.find_last_not_of(' ') - first + 1) + " ";
    }
    screens_.push_back(joined);
  }
  // The screens shown so far, each as one line of text.
  const std::vector<std::string>& Screens() const { return screens_; }
  // Whether any screen shown so far held the text.
  bool Saw(const std::string& text) const {
    for (const std::string& screen : screens_) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> screens_;
};

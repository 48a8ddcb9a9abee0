#pragma once
// The conversion context of the page itself: the browser's converter state, page tables
// and file table, with the effects shown as the Parts of the browser show them: the title
// in the page state (the main window's caption and the current history entry show it) and
// the progress window's caption, messages in a message box (or on the message sink of the
// dump commands), the progress in the progress window.

#include <string>

#include "convert/conversion.h"

struct Browser;

class PageConversion final : public ConversionEffects {
 public:
  explicit PageConversion(Browser& b);

  ConversionContext& Context() { return context_; }

  void Title(const std::string& title) override;
  void Message(const std::string& text) override;
  std::string FrameTitle(const std::string& source) override;
  void ShowProgress(const std::string& caption) override;
  void UpdateProgress(std::int64_t readPosition, std::int64_t sourceLength,
                      std::int64_t outputBytes) override;
  void ShowTableProgress(bool visible) override;
  void SetTableProgress(int permille) override;
  void SetTableOutputBytes(std::int64_t bytes, bool redraw) override;

 private:
  Browser& b_;
  ConversionContext context_;
};

#pragma once
// The progress window frmProgress (module PROGRESS): a small window shown without blocking
// while a document is converted, with the share of the source read, the bytes written, and
// the progress of a table while one is laid out.

#include <cstdint>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/scroll_bar.h"

struct Browser;

class ProgressWindow : public forms::Form {
 public:
  explicit ProgressWindow(forms::Application& app);

  forms::Label Label1{"Label1", "Parsing HTML File"};
  forms::ScrollBar hscParse{"hscParse", forms::Orientation::kHorizontal};
  forms::Label lblParse{"lblParse"};
  forms::Label lblTable{"lblTable", "Parsing Table in File"};
  forms::ScrollBar hscTable{"hscTable", forms::Orientation::kHorizontal};
  forms::Label lblRead{"lblRead"};
};

// Shows the progress window (made on first use) with a caption; hscTable and lblTable start
// hidden. Nothing happens when the converter runs without windows.
void ShowProgress(Browser& b, const std::string& caption);
// Sets the window's caption (the page title once it is known).
void SetProgressCaption(Browser& b, const std::string& caption);
// The share of the source read, the bytes read of the source's length and the bytes
// written to the page file; the window is drawn at once.
void UpdateProgress(Browser& b, std::int64_t readPosition, std::int64_t sourceLength,
                    std::int64_t outputBytes);
// Hides the window: called when the converted page is first drawn.
void HideProgress(Browser& b);

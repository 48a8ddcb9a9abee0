/*
 * Hands each effect of a conversion to the browser function that shows it, always with the one
 * browser given at construction. The context built there refers to that browser's state and names
 * this object as the receiver of effects, so converter code holding only the context ends up in
 * these methods.
 */
#include "convert/page_conversion.h"

#include "convert/htmparse.h"
#include "convert/progress.h"
#include "convert/table_layout.h"
#include "core/browser.h"
#include "core/page_title.h"

PageConversion::PageConversion(Browser& b)
    : b_(b), context_{b.convert, b.page, b.dos.Files(), *this} {}

void PageConversion::Title(const std::string& title) {
  SetPageTitle(b_, title);
  SetProgressCaption(b_, title);
}

void PageConversion::Message(const std::string& text) {
  ConversionMessage(b_, text);
}

std::string PageConversion::FrameTitle(const std::string& source) {
  return ReadFrameTitle(context_, b_.dos, source);
}

// The leading :: is needed here and below: inside the class the plain name finds the member, which
// hides the free function.
void PageConversion::ShowProgress(const std::string& caption) {
  ::ShowProgress(b_, caption);
}

void PageConversion::UpdateProgress(std::int64_t readPosition, std::int64_t sourceLength,
                                    std::int64_t outputBytes) {
  ::UpdateProgress(b_, readPosition, sourceLength, outputBytes);
}

void PageConversion::ShowTableProgress(bool visible) {
  ::ShowTableProgress(b_, visible);
}

void PageConversion::SetTableProgress(int permille) {
  ::SetTableProgress(b_, permille);
}

void PageConversion::SetTableOutputBytes(std::int64_t bytes, bool redraw) {
  ::SetTableOutputBytes(b_, bytes, redraw);
}

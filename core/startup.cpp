/*
 * Writes fixed colour numbers into three theme slots of b.forms, which must be set by then.
 */
#include "core/startup.h"

#include "core/browser.h"
#include "platform/forms/application.h"
#include "platform/forms/theme.h"

void SetScreenColours(Browser& b) {
  b.forms->SetThemeColour(forms::kThemeHighlightSlot, 5);
  b.forms->SetThemeColour(forms::kThemeMenuSlot, 1);
  b.forms->SetThemeColour(forms::kThemeAccentSlot, 14);
}

#include "core/startup.h"

#include "core/browser.h"
#include "core/page_store.h"
#include "core/renderer.h"
#include "platform/forms/application.h"
#include "platform/forms/theme.h"
#include "ui/main_window.h"

void SetScreenColours(Browser& b) {
  b.forms->SetThemeColour(forms::kThemeHighlightSlot, 5);
  b.forms->SetThemeColour(forms::kThemeMenuSlot, 1);
  b.forms->SetThemeColour(forms::kThemeAccentSlot, 14);
}

bool ShowPageFile(Browser& b, const std::string& dosPageFile) {
  PageState& page = b.page;
  page.navMode = -99;
  std::string previous = page.pageFile;
  page.pageFile = dosPageFile;
  if (!LoadPageFile(b)) {
    page.pageFile = previous;
    page.navMode = 0;
    return false;
  }
  page.topLine = 1;
  page.leftColumn = 1;
  RenderPage(b, page.leftColumn, page.topLine);
  b.frmDUZMain->vscHTML.SetValue(page.topLine);
  page.navMode = 0;
  return true;
}

// The Search menu: Find Word(s) and Find Next.

#include "core/browser.h"
#include "core/search.h"
#include "platform/dos/dos_names.h"
#include "platform/forms/application.h"
#include "settings/page_on_screen.h"
#include "ui/qv.h"

void FindCommand(Browser& b) {
  if (!RequirePage(b)) return;
  std::string& text = b.search.searchText;
  const std::string answer = b.forms->InputBox("Enter the word you seek:", "Search for Text", text);
  // An empty answer is stored too, so it forgets the last text and the next Find Next asks again.
  text = dos::FoldCase(answer);
  if (!text.empty()) SearchText(b, b.page.topLine);
}

void FindNextCommand(Browser& b) {
  // FindCommand makes its own RequirePage check, so each path here checks once.
  if (b.search.searchText.empty()) {
    FindCommand(b);
  } else if (RequirePage(b)) {
    SearchText(b, b.page.topLine);
  }
}

#include "settings/contents_scan.h"

#include "page/line_codes.h"
#include "settings/menu_text.h"

namespace {

// A link's end code «h0» at or after `from`; nothing when the line holds none.
std::optional<LineCode> LinkEnd(std::string_view line, std::size_t from) {
  for (auto code = NextCode(line, from); code; code = NextCode(line, code->end))
    if (code->Is('h') && code->number == 0) return code;
  return std::nullopt;
}

}  // namespace

void ContentsScan::AddLine(std::string_view line) {
  std::size_t at = 0;
  for (auto code = NextCode(line); code; code = NextCode(line, at)) {
    at = code->end;
    // Colour codes, end codes without a start and damaged codes name no link.
    if (!code->Is('h') || code->number == 0) continue;
    const std::optional<LineCode> end = LinkEnd(line, at);
    const std::size_t textEnd = end ? end->start : line.size();
    if (code->number <= hrefCount_)
      AddText(code->number, VisibleText(line.substr(at, textEnd - at)));
    at = end ? end->end : line.size();
  }
}

void ContentsScan::AddText(int link, std::string_view text) {
  auto [entry, isNew] = texts_.try_emplace(link);
  std::string& caption = entry->second;
  if (caption.size() > kCaptionLimit) return;
  if (!isNew) caption += ' ';
  caption += BlankControls(text);
  if (caption.size() > kCaptionLimit + 1) caption.resize(kCaptionLimit + 1);
}

std::map<int, std::string> ContentsScan::Captions() const {
  std::map<int, std::string> captions;
  for (const auto& [link, text] : texts_)
    captions.emplace_hint(captions.end(), link, Shortened(text, kCaptionLimit));
  return captions;
}

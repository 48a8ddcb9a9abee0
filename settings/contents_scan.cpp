#include "settings/contents_scan.h"

#include "convert/convert_util.h"
#include "convert/dump.h"
#include "settings/menu_text.h"

namespace {

constexpr std::string_view kLinkStart = "\xAEh";
constexpr std::string_view kLinkEnd = "\xAEh0\xAF";

}  // namespace

void ContentsScan::AddLine(std::string_view line) {
  std::size_t at = 0;
  while ((at = line.find(kLinkStart, at)) != std::string_view::npos) {
    std::size_t digits = at + kLinkStart.size();
    const int link = CodeNumber(line, digits);
    const std::size_t close = line.find(kCodeEnd, at);
    if (close == std::string_view::npos) return;
    if (link == 0) {  // an end code without a start
      at = close + 1;
      continue;
    }
    const std::size_t end = line.find(kLinkEnd, close + 1);
    const std::size_t textEnd = end == std::string_view::npos ? line.size() : end;
    if (link <= hrefCount_) AddText(link, line.substr(close + 1, textEnd - close - 1));
    if (end == std::string_view::npos) return;
    at = end + kLinkEnd.size();
  }
}

void ContentsScan::AddText(int link, std::string_view text) {
  auto [entry, isNew] = texts_.try_emplace(link);
  std::string& caption = entry->second;
  if (caption.size() > kCaptionLimit) return;
  if (!isNew) caption += ' ';
  caption += BlankControls(WithoutCodes(std::string(text)));
  if (caption.size() > kCaptionLimit + 1) caption.resize(kCaptionLimit + 1);
}

std::map<int, std::string> ContentsScan::Captions() const {
  std::map<int, std::string> captions;
  for (const auto& [link, text] : texts_)
    captions.emplace_hint(captions.end(), link, Shortened(text, kCaptionLimit));
  return captions;
}

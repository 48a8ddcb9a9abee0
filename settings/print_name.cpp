// The output file that Print to File proposes: beside the source, with the extension ".DOC",
// and never the source itself.

#include "core/navigate.h"
#include "files/browse.h"
#include "settings/config_text.h"
#include "settings/first_page_dialog.h"
#include "settings/page_on_screen.h"
#include "settings/qvxtra.h"

namespace {

constexpr char kPrintExtension[] = ".DOC";

// Where the last component of a path begins (after its last "\", "/" or drive colon).
std::size_t LastComponent(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

std::string ProposedPrintName(Browser& b, const std::string& target) {
  if (IsListingRequest(target)) return Joined(target.substr(1), "LISTING.DOC");
  const std::string source = StripAnchor(b, target);
  const std::size_t name = LastComponent(source);
  const std::size_t dot = source.rfind('.');
  // A dot that begins the name (".profile") starts no extension.
  const bool hasExtension = dot != std::string::npos && dot > name;
  std::string proposed = (hasExtension ? source.substr(0, dot) : source) + kPrintExtension;
  if (UpperAscii(proposed) == UpperAscii(source)) proposed += kPrintExtension;
  return proposed;
}

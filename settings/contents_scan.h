#pragma once
// The links of a page as the Contents menu lists them, gathered from its page lines: the
// caption of each link number (its text, later lines of the same link added after a blank),
// whatever order the numbers come in.

#include <map>
#include <string>
#include <string_view>

class ContentsScan {
 public:
  // Captions longer than this are shortened to it and "...".
  static constexpr std::size_t kCaptionLimit = 35;

  // Only link numbers 1 to `hrefCount` are taken: page text can hold a code of its own.
  explicit ContentsScan(int hrefCount) : hrefCount_(hrefCount) {}

  // Takes the link codes of one page line: a code «hN» starts the text of link N, which runs
  // to the next «h0» (to the end of the line when none follows); codes inside it are left
  // out and control characters become blanks.
  void AddLine(std::string_view line);

  // The link numbers seen, in ascending order, with their captions.
  std::map<int, std::string> Captions() const;

 private:
  void AddText(int link, std::string_view text);

  int hrefCount_;
  // Each link's text, kept up to one character beyond the limit, so that a link whose text
  // runs over many lines costs no more.
  std::map<int, std::string> texts_;
};

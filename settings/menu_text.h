#pragma once
// Texts from pages made into menu captions: a title or a link text may hold anything.

#include <string>
#include <string_view>

// Control characters (CR, LF, tab, ...) as blanks: in a caption a tab would start a shortcut
// text, and in the configuration file a line break would start a line of its own.
std::string BlankControls(std::string_view text);

// The first `limit` characters and "..." when the text is longer than `limit`.
std::string Shortened(const std::string& text, std::size_t limit);

// Every "&" doubled, so that a caption shows it instead of taking it for the access letter.
std::string LiteralAmpersands(const std::string& text);

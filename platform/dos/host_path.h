#pragma once
// Host paths as plain strings: the lexical clean-up the drive table and the DOS path mapping
// share.

#include <string>
#include <string_view>

namespace dos {

// An absolute host path with repeated "/" collapsed, "." dropped, ".." taken back (never
// above "/") and no trailing "/" (except for "/" itself). Empty when `path` is not absolute.
std::string NormalHostPath(std::string_view path);

// `directory` + "/" + `name`, without doubling the "/" of the root.
std::string JoinHostPath(const std::string& directory, std::string_view name);

}  // namespace dos

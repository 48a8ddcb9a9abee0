#include <vector>

#include "platform/dos/dos_names.h"
#include "platform/dos/find.h"

namespace dos {
namespace {

// "*" takes any run of characters, "?" any one character or, as in DOS, nothing where the
// name ends or reaches a "." ("A?.TXT" finds A.TXT). Both strings are folded already.
bool Glob(std::string_view pattern, std::string_view name) {
  const std::size_t m = pattern.size(), n = name.size();
  // matches[j]: pattern[i..] matches name[j..], computed from the end of the pattern back.
  std::vector<char> next(n + 1, 0), matches(n + 1, 0);
  next[n] = 1;
  for (std::size_t i = m; i-- > 0;) {
    const char p = pattern[i];
    for (std::size_t j = n + 1; j-- > 0;) {
      bool ok = false;
      if (p == '*')
        ok = next[j] || (j < n && matches[j + 1]);
      else if (p == '?')
        ok = (j < n && next[j + 1]) || ((j == n || name[j] == '.') && next[j]);
      else
        ok = j < n && name[j] == p && next[j + 1];
      matches[j] = ok;
    }
    std::swap(next, matches);
  }
  return next[0] != 0;
}

}  // namespace

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  const std::string p = FoldCase(pattern), n = FoldCase(name);
  if (Glob(p, n)) return true;
  const std::size_t nameDot = n.rfind('.');
  // "X.*" and "X." also find names without an extension ("*.*" finds every name).
  if (nameDot == std::string::npos) {
    if (p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0 &&
        Glob(p.substr(0, p.size() - 2), n))
      return true;
    if (p.back() == '.' && Glob(p.substr(0, p.size() - 1), n)) return true;
    return false;
  }
  // A three-character extension also finds longer ones that begin with it, as a short
  // alias would ("*.HTM" finds index.html); a plain name finds only itself.
  if (p.find_first_of("*?") == std::string::npos) return false;
  const std::size_t patternDot = p.rfind('.');
  if (patternDot != std::string::npos && p.size() - patternDot - 1 == 3 &&
      n.size() - nameDot - 1 > 3)
    return Glob(p, n.substr(0, nameDot + 4));
  return false;
}

}  // namespace dos

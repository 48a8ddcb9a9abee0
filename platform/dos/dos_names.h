#pragma once
// DOS file names: comparison ignoring case, the CP437 form of a host name and back, 8.3
// validity and the FAT-style short aliases of long names.

#include <string>
#include <string_view>
#include <vector>

namespace dos {

// Upper case of a CP437 byte: ASCII letters and the accented letters CP437 has in both cases.
unsigned char FoldByte(unsigned char byte);
std::string FoldCase(std::string_view name);
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// A host (UTF-8) name in CP437. Characters CP437 cannot spell become stand-ins or "?"; a "\"
// becomes "?" so that the name can never be read as two components, and so do the control
// characters that would break a line or end a file.
std::string DosNameOf(std::string_view hostName);
// A DOS (CP437) name as the host spells it.
std::string HostNameOf(std::string_view dosName);

// Whether a DOS name is a valid 8.3 name (case does not matter).
bool IsShortName(std::string_view dosName);

// The short aliases of a directory's names, given in byte order of their host names: for a
// name that is not a valid 8.3 name, the first six characters of its base without blanks or
// dots, "~", its number among the names sharing those six, "." and the first three
// characters of its extension (INDEX~1.HTM for index.html); empty for valid 8.3 names.
std::vector<std::string> ShortAliases(const std::vector<std::string>& dosNames);

}  // namespace dos

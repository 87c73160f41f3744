#pragma once

// Text that comes from outside (an archive, a plan, a server) before it goes into a message or
// onto the disk: messages get a short, printable form; archive names must be printable already.

#include <cstddef>
#include <string>
#include <string_view>

namespace halvmark::bundle {

// Invalid UTF-8 and control characters (C0, DEL, C1, line and paragraph separators, direction
// marks and overrides) become U+FFFD; more than maxCharacters characters are cut and end in "…".
std::string shownText(std::string_view text, size_t maxCharacters = 80);

// Valid UTF-8 without any of the characters shownText replaces.
bool isPrintableText(std::string_view text);

} // namespace halvmark::bundle

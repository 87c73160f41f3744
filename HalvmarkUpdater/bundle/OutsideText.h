#pragma once

// Text that comes from outside (an archive, a plan, a server) before it goes into a message or
// onto the disk: messages get a short, printable form; archive names must be printable already.

#include <cstddef>
#include <string>
#include <string_view>

namespace halvmark::bundle {

// How much of a text from outside a message shows: a name or path from an archive or a bundle,
// a version or build, anything else (an identifier, a key id, a server's or library's error).
inline constexpr size_t shownNameCharacters = 60;
inline constexpr size_t shownVersionCharacters = 40;
inline constexpr size_t shownOtherCharacters = 80;

// Invalid UTF-8 and control characters (C0, DEL, C1, line and paragraph separators, direction
// marks and overrides) become U+FFFD; more than maxCharacters characters are cut and end in "…".
std::string shownText(std::string_view text, size_t maxCharacters = shownOtherCharacters);

// The same for a text shown as a block (release notes): no length limit, and line breaks and
// tabs stay (a "\r\n" becomes "\n").
std::string shownBlockText(std::string_view text);

// Valid UTF-8 without any of the characters shownText replaces.
bool isPrintableText(std::string_view text);

} // namespace halvmark::bundle

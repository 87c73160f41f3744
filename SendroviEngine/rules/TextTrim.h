#pragma once

#include <string_view>

namespace sendrovi {

// Removes leading and trailing white space and line breaks: ASCII ones and the Unicode spaces
// (UTF-8) that pasted text brings along, such as no-break and ideographic spaces.
std::string_view trimWhitespace(std::string_view text);

} // namespace sendrovi

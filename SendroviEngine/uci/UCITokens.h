#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

// Splits a protocol line at every whitespace character (ASCII and the Unicode spaces in
// UTF-8), dropping empty pieces. A carriage return left by a CR LF line end is whitespace too.
std::vector<std::string> splitUCITokens(std::string_view line);

// The tokens joined with single blanks.
std::string joinUCITokens(const std::vector<std::string>& tokens, std::size_t first, std::size_t last);

// An optional sign followed by decimal digits, within the signed 64-bit range; nothing else.
std::optional<std::int64_t> parseUCIInteger(std::string_view text);

// A whole floating-point number in the C locale's text form (fractions, exponents, "inf",
// "nan" and a leading sign accepted); values too large for a double read as infinity.
std::optional<double> parseUCINumber(std::string_view text);

} // namespace sendrovi

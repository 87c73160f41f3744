#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers shared by the UCI client's parsers.
namespace sendrovi::ucitext {

// Words separated by spaces (or tabs); runs of separators count as one.
std::vector<std::string_view> splitWords(std::string_view text);

// A decimal integer with an optional leading "+" or "-"; nothing for anything else,
// including values outside the 64-bit range.
std::optional<std::int64_t> parseInteger(std::string_view word);

// `parseInteger` narrowed to int; out-of-range values are not integers either.
std::optional<int> parseInt(std::string_view word);

// Removes spaces and tabs from both ends.
std::string_view trimSpacesAndTabs(std::string_view text);

// Seconds as whole milliseconds in decimal: negative values and NaN count as 0, the fraction is
// dropped, absurdly large values are capped so the text stays a valid integer.
std::string wholeMilliseconds(double seconds);

std::string join(const std::vector<std::string_view>& words, std::string_view separator);

} // namespace sendrovi::ucitext

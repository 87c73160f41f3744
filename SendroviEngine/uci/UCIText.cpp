/*
 * Small text helpers for the UCI layer: splitting a line into words on spaces and tabs, parsing
 * whole-word integers with range checks, trimming, joining words and writing seconds as whole
 * milliseconds. splitWords and trimSpacesAndTabs return views into their input rather than copies.
 */
#include "uci/UCIText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sendrovi::ucitext {

// The words are views into text, so they stay valid only while its characters do; "a \tb " gives
// "a" and "b".
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::optional<std::int64_t> parseInteger(std::string_view word) {
    // A leading '+' is dropped before from_chars, which does not accept one; "+-5" is refused
    // rather than read as -5.
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (!word.empty() && word.front() == '-') return std::nullopt; // "+-5"
    }
    if (word.empty()) return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A partial parse such as "12x", or a value outside int64, gives no value.
    if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<int> parseInt(std::string_view word) {
    auto value = parseInteger(word);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::string_view trimSpacesAndTabs(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string wholeMilliseconds(double seconds) {
    constexpr double cap = 1e15; // about 31 700 years: far beyond any clock
    double ms = seconds * 1000.0;
    // Negative and NaN times become "0", since the negated comparison is true for NaN; 1.2345 s
    // gives "1234".
    if (!(ms > 0.0)) ms = 0.0;
    if (ms > cap) ms = cap;
    return std::to_string(static_cast<std::int64_t>(std::trunc(ms)));
}

std::string join(const std::vector<std::string_view>& words, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += separator;
        out += words[i];
    }
    return out;
}

} // namespace sendrovi::ucitext

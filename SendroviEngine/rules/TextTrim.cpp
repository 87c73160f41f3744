/*
 * Trims white space from both ends of a UTF-8 view. It matches single ASCII white-space bytes or
 * whole multi-byte sequences from a table, first from the front and then from the back.
 */
#include "rules/TextTrim.h"

#include <array>

namespace sendrovi {

namespace {

// Length of the white-space character that starts at text[i], 0 if there is none.
std::size_t whitespaceAt(std::string_view text, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Space, plus the ASCII control range from tab to carriage return.
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    std::string_view rest = text.substr(i);
    static constexpr std::array<std::string_view, 19> unicodeSpaces{
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
        "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
        "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
        "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    for (std::string_view space : unicodeSpaces)
        if (rest.starts_with(space)) return space.size();
    return 0;
}

std::size_t whitespaceEndingAt(std::string_view text, std::size_t end) {
    // Characters are at most 3 bytes here; try the longest match first.
    for (std::size_t len = 3; len >= 1; --len) {
        if (end < len) continue;
        // The prefix ends at end, so a match of length len must finish exactly there and
        // whitespaceAt cannot read past it.
        if (whitespaceAt(text.substr(0, end), end - len) == len) return len;
    }
    return 0;
}

} // namespace

std::string_view trimWhitespace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t n = whitespaceAt(text, begin);
        if (n == 0) break;
        begin += n;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t n = whitespaceEndingAt(text.substr(0, end), end);
        // Stopping at begin keeps the trailing scan out of characters the leading scan already
        // removed; all-blank text gives an empty view.
        if (n == 0 || end - n < begin) break;
        end -= n;
    }
    // The result points into the input and is valid only while the input is.
    return text.substr(begin, end - begin);
}

} // namespace sendrovi

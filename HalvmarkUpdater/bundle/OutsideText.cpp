/*
 * Turns untrusted UTF-8 into text that is safe to show, or checks that it already is. decode reads
 * one code point at a time and yields `invalid` for bad input. cleaned walks the text with it,
 * replacing invalid and control characters with U+FFFD and cutting after a count of code points.
 * The public functions choose the limit and whether line breaks survive.
 */
#include "OutsideText.h"

namespace halvmark::bundle {

namespace {

// Above every code point, so it never collides with a decoded value.
constexpr char32_t invalid = 0xFFFFFFFF;

// The code point at `pos` and its length; `invalid` for a malformed or overlong sequence.
char32_t decode(std::string_view text, size_t pos, size_t& length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(pos);
    length = 1;
    if (first < 0x80) return first;
    size_t count = 0;
    char32_t value = 0, minimum = 0;
    if ((first & 0xE0) == 0xC0) {
        count = 2, value = first & 0x1F, minimum = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        count = 3, value = first & 0x0F, minimum = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        count = 4, value = first & 0x07, minimum = 0x10000;
    } else {
        return invalid;
    }
    // A truncated or invalid sequence keeps length 1, so the caller moves on by a single byte and
    // replaces each bad byte separately.
    if (pos + count > text.size()) return invalid;
    for (size_t i = 1; i < count; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return invalid;
        value = (value << 6) | (byte(pos + i) & 0x3F);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates: C0 80 decodes to 0, which is
    // below 0x80, so it is invalid.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return invalid;
    length = count;
    return value;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x200E ||
           c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string cleaned(std::string_view text, size_t maxCharacters, bool keepLineBreaks) {
    std::string shown;
    size_t characters = 0;
    for (size_t pos = 0; pos < text.size();) {
        // The ellipsis is added only when text remains after the limit: with limit 3, "abcd" gives
        // "abc…" and "abc" stays as it is.
        if (characters == maxCharacters) {
            shown += "…";
            break;
        }
        size_t length = 0;
        const char32_t c = decode(text, pos, length);
        // Only a "\r" directly before "\n" is dropped; a lone "\r" falls through and becomes
        // U+FFFD.
        if (keepLineBreaks && c == '\r' && text.substr(pos).starts_with("\r\n")) {
            pos += 1; // the "\n" follows
            continue;
        }
        if (keepLineBreaks && (c == '\n' || c == '\t'))
            shown += static_cast<char>(c);
        else if (c == invalid || isControl(c))
            shown += "\xEF\xBF\xBD";
        else
            shown.append(text.substr(pos, length));
        pos += length;
        ++characters;
    }
    return shown;
}

} // namespace

std::string shownText(std::string_view text, size_t maxCharacters) {
    return cleaned(text, maxCharacters, false);
}

std::string shownBlockText(std::string_view text) {
    // npos as the limit can never be reached by the character count.
    return cleaned(text, std::string_view::npos, true);
}

bool isPrintableText(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        size_t length = 0;
        const char32_t c = decode(text, pos, length);
        if (c == invalid || isControl(c)) return false;
        pos += length;
    }
    return true;
}

} // namespace halvmark::bundle

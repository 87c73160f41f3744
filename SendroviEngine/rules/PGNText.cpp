/*
 * Text helpers for the PGN code that understand UTF-8: decoding a code point, classifying Unicode
 * spaces and line breaks, trimming, cutting text into lines and rejoining them with line feeds.
 * Most functions take an ASCII fast path and decode only bytes of 0x80 and above. LineCursor hands
 * out one line per call and keeps the line number that the reader's errors carry.
 */
#include "rules/PGNText.h"

namespace sendrovi::pgntext {

namespace {

// Decodes the UTF-8 sequence at `at`; returns the code point and its length (1 for a stray or
// malformed byte, which is then taken as that byte's value and never matches a space).
char32_t decode(std::string_view text, std::size_t at, std::size_t& length) {
    // Example: "ä" is C3 A4. The lead byte keeps 0x03 and the continuation adds 0x24, so (0x03 <<
    // 6) | 0x24 gives U+00E4 with length 2. An unknown lead, a sequence cut off by the end of
    // text, or a bad continuation gives U+FFFD with length 1.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t count = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 3;
        value = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (std::size_t i = 1; i <= count; ++i) {
        if (at + i >= text.size() || (byte(at + i) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    length = count + 1;
    return value;
}

// These are the Unicode space separators plus tab. trimSpaces uses only this test, so it leaves
// line breaks in place.
bool isSpaceSeparatorOrTab(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isLineBreak(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

// At the end, the loop steps back over continuation bytes to the start of the last character. If
// those bytes do not decode to one character ending exactly there, trimming stops. A text made
// only of trimmed characters gives an empty view.
template <typename Predicate>
std::string_view trimWith(std::string_view text, Predicate isTrimmed) {
    // Most lines start and end with a visible ASCII character: nothing to trim.
    if (!text.empty()) {
        const unsigned char first = static_cast<unsigned char>(text.front());
        const unsigned char last = static_cast<unsigned char>(text.back());
        if (first > ' ' && first < 0x80 && last > ' ' && last < 0x80) return text;
    }
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t length = 0;
        if (!isTrimmed(decode(text, begin, length))) break;
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last character.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        std::size_t length = 0;
        if (!isTrimmed(decode(text, start, length)) || start + length != end) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

} // namespace

// CR LF counts as one break of length 2, and a lone CR, LF, VT or FF as one of length 1. Any other
// ASCII byte is no break.
std::size_t lineBreakLength(std::string_view text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c == '\r') return (at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
    if (c >= 0x0A && c <= 0x0C) return 1;
    if (c < 0x80) return 0;
    std::size_t length = 0;
    return isLineBreak(decode(text, at, length)) ? length : 0;
}

std::size_t whiteSpaceLength(std::string_view text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return (c == ' ' || (c >= 0x09 && c <= 0x0D)) ? 1 : 0;
    std::size_t length = 0;
    const char32_t cp = decode(text, at, length);
    return (isSpaceSeparatorOrTab(cp) || isLineBreak(cp)) ? length : 0;
}

std::string_view trimSpaces(std::string_view text) {
    return trimWith(text, isSpaceSeparatorOrTab);
}

std::string_view trimWhiteSpace(std::string_view text) {
    return trimWith(text, [](char32_t c) { return isSpaceSeparatorOrTab(c) || isLineBreak(c); });
}

// Example: "a\r\nb" becomes "a\nb". A trailing break leaves an empty last line, so "a\r\n" becomes
// "a\n".
std::string joinedLines(std::string_view text) {
    // Most files break lines with a bare line feed: then the text is already in shape.
    bool onlyLineFeeds = true;
    for (std::size_t i = 0; i < text.size() && onlyLineFeeds; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The multibyte breaks that isLineBreak accepts can only start with lead byte 0xC2 or
        // 0xE2, and lineBreakLength confirms the full sequence.
        if (c == '\r' || c == '\v' || c == '\f' ||
            ((c == 0xC2 || c == 0xE2) && lineBreakLength(text, i) > 0))
            onlyLineFeeds = false;
    }
    if (onlyLineFeeds) return std::string(text);
    std::string out;
    out.reserve(text.size());
    LineCursor cursor(text);
    std::string_view line;
    bool first = true;
    while (cursor.next(line)) {
        if (!first) out += '\n';
        out.append(line);
        first = false;
    }
    return out;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    return startsWith(text, "\xEF\xBB\xBF") ? text.substr(3) : text;
}

// Counts code points but skips combining marks, the zero-width joiner and variation selectors, so
// "e" followed by U+0301 counts as 1. Each malformed byte counts once.
std::size_t visibleLength(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t c = decode(text, i, length);
        const bool combining = (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
                               (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
                               (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D ||
                               (c >= 0xFE00 && c <= 0xFE0F);
        if (!combining) ++count;
        i += length;
    }
    return count;
}

// The name is letters, digits or "_", followed by at least one space or tab, an opening quote
// before the last two characters, and a quote right before "]". [Event"X"] fails because it has no
// space.
bool isWellFormedTagPair(std::string_view trimmed) {
    if (trimmed.size() < 5 || trimmed.front() != '[' || trimmed.back() != ']') return false;
    const auto isNameChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    std::size_t i = 1;
    while (i < trimmed.size() && isNameChar(trimmed[i]))
        ++i;
    if (i == 1) return false;
    const std::size_t nameEnd = i;
    while (i < trimmed.size() && (trimmed[i] == ' ' || trimmed[i] == '\t'))
        ++i;
    return i > nameEnd && i < trimmed.size() - 2 && trimmed[i] == '"' &&
           trimmed[trimmed.size() - 2] == '"';
}

// Returns each line without its break and counts it from 1. The text after the last break, even
// when empty, comes back as a final line, so an empty text yields one empty line and then false.
bool LineCursor::next(std::string_view& line) {
    if (done_) return false;
    const std::size_t start = position_;
    std::size_t at = start;
    while (at < text_.size()) {
        const unsigned char c = static_cast<unsigned char>(text_[at]);
        // Fast path: printable ASCII never breaks a line.
        if (c >= 0x20 && c < 0x80) {
            ++at;
            continue;
        }
        const std::size_t breakLength = lineBreakLength(text_, at);
        if (breakLength > 0) {
            line = text_.substr(start, at - start);
            lineStart_ = start;
            position_ = at + breakLength;
            ++number_;
            return true;
        }
        ++at;
    }
    line = text_.substr(start);
    lineStart_ = start;
    ++number_;
    done_ = true;
    return true;
}

} // namespace sendrovi::pgntext

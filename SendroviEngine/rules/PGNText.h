#pragma once

// Text helpers shared by the PGN reader and writer: Unicode-aware line cutting, trimming and
// white-space tests on UTF-8 text. Only the PGN files include this header.

#include <cstddef>
#include <string>
#include <string_view>

namespace sendrovi::pgntext {

// Length in bytes of the line break starting at `at` (CR LF counts as one break), 0 if none.
// Line breaks are U+000A…U+000D, U+0085, U+2028 and U+2029.
std::size_t lineBreakLength(std::string_view text, std::size_t at);

// Length in bytes of the white-space character starting at `at` (line breaks included), 0 if
// the character there is not white space.
std::size_t whiteSpaceLength(std::string_view text, std::size_t at);

// Leading and trailing spaces (Unicode space separators) and tabs removed; line breaks kept.
std::string_view trimSpaces(std::string_view text);
// Leading and trailing white space and line breaks removed.
std::string_view trimWhiteSpace(std::string_view text);

// The lines of the text joined with single line feeds (every other line break replaced).
std::string joinedLines(std::string_view text);

// A leading UTF-8 byte-order mark removed.
std::string_view withoutByteOrderMark(std::string_view text);

// Number of user-visible characters: code points, not counting combining marks.
std::size_t visibleLength(std::string_view text);

// Walks the lines of a text: every line break ends a line, CR LF is one break.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    // Next line without its break; false after the last line. A text ending in a break has an
    // empty last line, as has the empty text.
    bool next(std::string_view& line);
    int lineNumber() const { return number_; }        // of the line last returned, from 1
    std::size_t offset() const { return lineStart_; } // byte offset of that line

private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t lineStart_ = 0;
    int number_ = 0;
    bool done_ = false;
};

// A complete tag pair such as [Event "Open"]: what no comment line looks like in practice
// (clock and evaluation commands inside comments start with "%").
bool isWellFormedTagPair(std::string_view trimmedLine);

inline bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace sendrovi::pgntext

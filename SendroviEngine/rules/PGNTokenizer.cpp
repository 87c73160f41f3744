/*
 * Splits PGN movetext, fed one line at a time, into word, comment and variation tokens, and keeps
 * the open-comment and open-variation state from one line to the next. feedLine works in one of
 * three states: inside a braced comment, inside a parenthesised variation, or at top level. Text
 * of an open comment or variation builds up in collected_ until its closing mark and is then
 * pushed as one trimmed token. Words build up in word_ and are flushed at structural characters,
 * at white space and at the end of a line. Without collecting, only the depths are followed and no
 * tokens are made. finish reports an unclosed comment or variation unless an error was already
 * recorded.
 */
#include "rules/PGNTokenizer.h"

#include "rules/PGNText.h"

namespace sendrovi::pgntext {

// Called before every structural character, at white space and at the end of a line outside
// comments, so a word never spans any of these; when not collecting, the pending word is only
// dropped.
void MovetextTokenizer::flushWord() {
    if (word_.empty()) return;
    if (!collect_) {
        word_.clear();
        return;
    }
    tokens_.push_back({MovetextToken::Kind::word, std::move(word_)});
    word_.clear();
}

// Only the first error is kept: a later stray bracket, or the unclosed checks in finish, never
// replace it.
void MovetextTokenizer::fail(TokenizerError error) {
    if (!error_) error_ = error;
}

namespace {

bool isStructural(char c) {
    return c == '{' || c == '}' || c == '(' || c == ')' || c == ';';
}

// Printable ASCII that is part of a word.
bool isPlainWordChar(char c) {
    // Bytes 0x80 and above are not plain, so they go to the white-space test: Unicode spaces then
    // split words, and other UTF-8 bytes are added to the word one at a time.
    return c > ' ' && c < 0x7F && !isStructural(c);
}

// Position of the first character at or after `from` for which `stop` holds, or npos.
// (string_view::find_first_of calls memchr once per character.)
template <typename Stop> std::size_t findFirst(std::string_view text, std::size_t from, Stop stop) {
    for (std::size_t i = from; i < text.size(); ++i)
        if (stop(text[i])) return i;
    return std::string_view::npos;
}

bool isBrace(char c) {
    return c == '{' || c == '}';
}
bool isVariationMark(char c) {
    return c == '{' || c == '}' || c == '(' || c == ')';
}

} // namespace

void MovetextTokenizer::feedLine(std::string_view line) {
    std::size_t i = 0;
    const std::size_t size = line.size();
    while (i < size) {
        // Nested braces are counted: "{a {b} c}" gives the single comment "a {b} c", with the
        // inner braces kept as text.
        if (commentDepth_ > 0) {
            // Inside a braced comment: copy up to the next brace in one go.
            const std::size_t brace = findFirst(line, i, isBrace);
            const std::size_t end = brace == std::string_view::npos ? size : brace;
            if (collect_) collected_.append(line.substr(i, end - i));
            if (brace == std::string_view::npos) break;
            i = brace + 1;
            if (line[brace] == '{') {
                ++commentDepth_;
                if (collect_) collected_ += '{';
            } else if (--commentDepth_ > 0) {
                if (collect_) collected_ += '}';
            } else {
                if (collect_) {
                    tokens_.push_back(
                        {MovetextToken::Kind::comment, std::string(trimWhiteSpace(collected_))});
                }
                collected_.clear();
            }
            continue;
        }
        if (variationDepth_ > 0) {
            // Inside a variation: only parentheses and the braces of its comments matter.
            const std::size_t next =
                inVariationComment_ ? line.find('}', i) : findFirst(line, i, isVariationMark);
            const std::size_t end = next == std::string_view::npos ? size : next;
            if (collect_) collected_.append(line.substr(i, end - i));
            if (next == std::string_view::npos) break;
            const char c = line[next];
            i = next + 1;
            // Every mark that does not close the variation is added to its text, so the variation
            // keeps its own structure: "(1... e5 {good} (1... c5))" gives the token "1... e5
            // {good} (1... c5)".
            if (inVariationComment_) {
                inVariationComment_ = false;
            } else if (c == '{') {
                inVariationComment_ = true;
            } else if (c == '(') {
                ++variationDepth_;
            } else if (c == ')' && --variationDepth_ == 0) {
                if (collect_) {
                    tokens_.push_back(
                        {MovetextToken::Kind::variation, std::string(trimWhiteSpace(collected_))});
                }
                collected_.clear();
                continue;
            }
            // A "}" outside a comment of the variation is kept as text, like any character.
            if (collect_) collected_ += c;
            continue;
        }
        // When not collecting, this jumps straight to the next structural character, since words
        // and white space need no scan.
        if (!collect_) {
            // Only the comment state is followed: words and spaces do not matter.
            i = findFirst(line, i, isStructural);
            if (i == std::string_view::npos) break;
        }
        const char c = line[i];
        if (isPlainWordChar(c)) {
            std::size_t end = i + 1;
            while (end < size && isPlainWordChar(line[end]))
                ++end;
            if (collect_) word_.append(line.substr(i, end - i));
            i = end;
            continue;
        }
        switch (c) {
        case '{':
            flushWord();
            // The opening brace is not collected; the comment text starts after it.
            commentDepth_ = 1;
            ++i;
            continue;
        case '(':
            flushWord();
            variationDepth_ = 1;
            ++i;
            continue;
        case '}':
            flushWord();
            // A stray closing mark at top level is recorded, but reading goes on.
            fail(TokenizerError::unexpectedClosingBracket);
            ++i;
            continue;
        case ')':
            flushWord();
            fail(TokenizerError::unexpectedClosingParen);
            ++i;
            continue;
        // A ";" comment runs to the end of the line: the rest of the line becomes one comment
        // token with spaces and tabs trimmed, and the loop ends.
        case ';':
            flushWord();
            if (collect_) {
                tokens_.push_back(
                    {MovetextToken::Kind::comment, std::string(trimSpaces(line.substr(i + 1)))});
            }
            i = size;
            continue;
        default:
            break;
        }
        // White space is measured as a whole UTF-8 sequence and ends the word; any other byte,
        // such as a control byte or part of a multibyte letter, joins the word.
        const std::size_t space = whiteSpaceLength(line, i);
        if (space > 0) {
            flushWord();
            i += space;
        } else {
            if (collect_) word_ += c;
            ++i;
        }
    }
    // The line feed that joins movetext lines.
    if (commentDepth_ > 0 || variationDepth_ > 0) {
        if (collect_) collected_ += '\n';
    } else {
        flushWord();
    }
}

// Depths still open here mean the movetext ended inside a comment or variation; a stray bracket
// recorded earlier takes precedence. No state is reset.
std::optional<TokenizerError> MovetextTokenizer::finish() {
    if (commentDepth_ > 0) fail(TokenizerError::unclosedComment);
    if (variationDepth_ > 0) fail(TokenizerError::unclosedVariation);
    return error_;
}

} // namespace sendrovi::pgntext

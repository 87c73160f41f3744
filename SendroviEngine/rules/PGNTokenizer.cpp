#include "rules/PGNTokenizer.h"

#include "rules/PGNText.h"

namespace sendrovi::pgntext {

void MovetextTokenizer::flushWord() {
    if (word_.empty()) return;
    if (!collect_) {
        word_.clear();
        return;
    }
    tokens_.push_back({MovetextToken::Kind::word, std::move(word_)});
    word_.clear();
}

void MovetextTokenizer::fail(TokenizerError error) {
    if (!error_) error_ = error;
}

void MovetextTokenizer::feedLine(std::string_view line) {
    std::size_t i = 0;
    const std::size_t size = line.size();
    while (i < size) {
        if (commentDepth_ > 0) {
            // Inside a braced comment: copy up to the next brace in one go.
            const std::size_t brace = line.find_first_of("{}", i);
            if (brace == std::string_view::npos) {
                collected_.append(line.substr(i));
                break;
            }
            collected_.append(line.substr(i, brace - i));
            i = brace + 1;
            if (line[brace] == '{') {
                ++commentDepth_;
                collected_ += '{';
            } else if (--commentDepth_ > 0) {
                collected_ += '}';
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
            const char c = line[i++];
            if (inVariationComment_) {
                if (c == '}') inVariationComment_ = false;
                collected_ += c;
            } else if (c == '{') {
                inVariationComment_ = true;
                collected_ += c;
            } else if (c == '(') {
                ++variationDepth_;
                collected_ += c;
            } else if (c == ')') {
                if (--variationDepth_ > 0) {
                    collected_ += c;
                } else {
                    if (collect_) {
                        tokens_.push_back({MovetextToken::Kind::variation,
                                           std::string(trimWhiteSpace(collected_))});
                    }
                    collected_.clear();
                }
            } else {
                collected_ += c;
            }
            continue;
        }
        const char c = line[i];
        switch (c) {
        case '{':
            flushWord();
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
            fail(TokenizerError::unexpectedClosingBracket);
            ++i;
            continue;
        case ')':
            flushWord();
            fail(TokenizerError::unexpectedClosingParen);
            ++i;
            continue;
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
        const std::size_t space = whiteSpaceLength(line, i);
        if (space > 0) {
            flushWord();
            i += space;
        } else {
            word_ += c;
            ++i;
        }
    }
    // The line feed that joins movetext lines.
    if (commentDepth_ > 0 || variationDepth_ > 0) {
        collected_ += '\n';
    } else {
        flushWord();
    }
}

std::optional<TokenizerError> MovetextTokenizer::finish() {
    if (commentDepth_ > 0) fail(TokenizerError::unclosedComment);
    if (variationDepth_ > 0) fail(TokenizerError::unclosedVariation);
    return error_;
}

} // namespace sendrovi::pgntext

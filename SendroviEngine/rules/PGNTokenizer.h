#pragma once

// Movetext tokenizer of the PGN reader, fed one movetext line at a time so that the reader can
// tell whether a line starts inside a braced comment (such a line belongs to the comment even
// when it begins with "[" or "%").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi::pgntext {

struct MovetextToken {
    enum class Kind : unsigned char { word, comment, variation };
    Kind kind;
    std::string text;
};

enum class TokenizerError : unsigned char {
    unclosedComment,
    unclosedVariation,
    unexpectedClosingBracket,
    unexpectedClosingParen,
};

class MovetextTokenizer {
public:
    // Without collecting, only the comment state is followed (for cutting collections).
    explicit MovetextTokenizer(bool collectTokens = true) : collect_(collectTokens) {}

    // True while the text fed so far ends inside a "{…}" comment (also one inside a variation).
    bool insideComment() const {
        return commentDepth_ > 0 || (variationDepth_ > 0 && inVariationComment_);
    }

    // One movetext line without its line break; the tokenizer adds the line feed itself.
    void feedLine(std::string_view line);

    // Ends the movetext: the first error in reading order, if any.
    std::optional<TokenizerError> finish();

    std::vector<MovetextToken>& tokens() { return tokens_; }

private:
    void flushWord();
    void fail(TokenizerError error);

    std::vector<MovetextToken> tokens_;
    std::string word_;
    std::string collected_; // text of the open comment or variation
    int commentDepth_ = 0;
    int variationDepth_ = 0;
    bool inVariationComment_ = false;
    bool collect_;
    std::optional<TokenizerError> error_;
};

} // namespace sendrovi::pgntext

/*
 * Reads PGN text into games, cuts a collection into games and summarizes each game. Every path
 * runs lines through GameLineScanner, which sorts lines into tags, skipped escape lines and
 * movetext, feeds movetext to a tokenizer and flags the tag line that opens the next game.
 * parseResult reads the first game's tags, takes the start position from a FEN tag, lets the
 * tokenizer report unbalanced brackets, and only then replays moves in walkTokens. splitGames
 * reuses the scanner without tokens and cuts by byte offsets, and summarize parses each piece.
 */
#include "rules/FEN.h"
#include "rules/MoveGenerator.h"
#include "rules/PGN.h"
#include "rules/PGNText.h"
#include "rules/PGNTokenizer.h"
#include "rules/SANMatcher.h"

#include <array>
#include <utility>

namespace sendrovi {

namespace {

using pgntext::LineCursor;
using pgntext::MovetextToken;
using pgntext::MovetextTokenizer;
using pgntext::startsWith;
using pgntext::TokenizerError;
using pgntext::trimSpaces;
using pgntext::trimWhiteSpace;

// Annotation glyphs and the NAGs they stand for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> suffixNAGs{{
    {"!", "$1"},
    {"?", "$2"},
    {"!!", "$3"},
    {"??", "$4"},
    {"!?", "$5"},
    {"?!", "$6"},
}};

// Matching is exact over the six glyphs: "!?" gives "$5", while "!!!" gives nothing.
std::optional<std::string_view> nagForGlyph(std::string_view glyph) {
    for (const auto& [text, nag] : suffixNAGs)
        if (text == glyph) return nag;
    return std::nullopt;
}

// These are the four game-end words. walkTokens stops at the first one and ignores everything
// after it.
bool isResultWord(std::string_view word) {
    return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

// Cuts a collection into lines and classifies them, following braced comments across lines: a
// line inside a comment belongs to the comment even when it starts with "[" or "%" (only a
// complete tag pair there ends the game, so that one unclosed brace cannot swallow every game
// that follows it).
class GameLineScanner {
public:
    // skipped is a "%" escape line outside a comment. movetext is every other line, including
    // blank lines and lines inside a comment.
    enum class Kind { tag, skipped, movetext };

    // collect_ keeps the flag, so each later game's fresh tokenizer collects tokens, or not, like
    // the first. splitGames passes false because it needs only the game boundaries.
    GameLineScanner(std::string_view text, bool collectTokens)
        : cursor_(text), tokenizer_(collectTokens), collect_(collectTokens) {}

    // The next line; `startsNewGame` is set for the tag line that opens the next game, which
    // resets the comment state.
    // The tokenizer of the finished game stays readable until the following call, so a reader
    // that stops at `startsNewGame` still finds the whole first game in tokenizer().
    bool next(std::string_view& line, std::string_view& trimmed, Kind& kind, bool& startsNewGame) {
        if (!cursor_.next(line)) return false;
        // The tag line that opened the new game was never fed to the tokenizer, so a tokenizer
        // created on the following line misses nothing of that game.
        if (resetPending_) {
            tokenizer_ = MovetextTokenizer(collect_);
            resetPending_ = false;
        }
        trimmed = trimSpaces(line);
        const bool inComment = tokenizer_.insideComment();
        const bool tagLike = startsWith(trimmed, "[");
        startsNewGame = false;
        // Inside an unclosed "{", a well-formed line such as [Event "B"] still counts as a tag,
        // while a line like "[see above" stays part of the comment.
        if (tagLike && (!inComment || pgntext::isWellFormedTagPair(trimmed))) {
            kind = Kind::tag;
            // Only a tag that follows non-blank movetext opens a game, so the tag lines of one
            // header never split it.
            if (movetextSeen_) {
                startsNewGame = true;
                movetextSeen_ = false;
                resetPending_ = true;
            }
            return true;
        }
        if (!inComment && startsWith(trimmed, "%")) {
            kind = Kind::skipped;
            return true;
        }
        kind = Kind::movetext;
        // Blank lines are fed to the tokenizer but do not count as movetext, so a blank line
        // between two header blocks does not start a new game.
        if (!trimmed.empty()) movetextSeen_ = true;
        tokenizer_.feedLine(line);
        return true;
    }

    int lineNumber() const { return cursor_.lineNumber(); }
    MovetextTokenizer& tokenizer() { return tokenizer_; }

private:
    LineCursor cursor_;
    MovetextTokenizer tokenizer_;
    bool collect_;
    bool movetextSeen_ = false;
    bool resetPending_ = false;
};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// The value lies between the first and the last quote of the line. In [Event "Open \"A\""] the
// name is Event and the raw value is Open \"A\", which the unescaping turns into Open "A".
std::optional<PGNParseError> readTagLine(std::string_view trimmed, int lineNumber, PGNGame& game) {
    if (trimmed.back() != ']') return PGNParseError::unclosedTag(lineNumber);
    const std::string_view inner = trimmed.substr(1, trimmed.size() - 2);
    const std::size_t firstQuote = inner.find('"');
    const std::size_t lastQuote = inner.rfind('"');
    // Equal positions mean the line has a single quote, and "[]" gives an empty inner text. Both
    // cases are reported as malformed, with the trimmed line.
    if (inner.empty() || firstQuote == std::string_view::npos || firstQuote == lastQuote)
        return PGNParseError::malformedTag(lineNumber, std::string(trimmed));
    std::string name(trimSpaces(inner.substr(0, firstQuote)));
    std::string value(inner.substr(firstQuote + 1, lastQuote - firstQuote - 1));
    if (value.find('\\') != std::string::npos)
        value = replaceAll(replaceAll(std::move(value), "\\\"", "\""), "\\\\", "\\");
    // A repeated name keeps its first place in tagOrder but takes the later value.
    auto [it, inserted] = game.tags.try_emplace(name, std::move(value));
    if (inserted) {
        game.tagOrder.push_back(std::move(name));
    } else {
        it->second = std::move(value);
    }
    return std::nullopt;
}

PGNParseError tokenizerError(TokenizerError error) {
    switch (error) {
    case TokenizerError::unclosedComment:
        return PGNParseError::unclosedComment();
    case TokenizerError::unclosedVariation:
        return PGNParseError::unclosedVariation();
    case TokenizerError::unexpectedClosingBracket:
        return PGNParseError::unexpectedClosingBracket();
    case TokenizerError::unexpectedClosingParen:
        return PGNParseError::unexpectedClosingParen();
    }
    return PGNParseError::syntaxError("");
}

// "e8q", "e8=q", "exd8n" become "e8=Q", "e8=Q", "exd8=N"; anything else stays as it is.
void normalizePromotion(std::string& s) {
    const std::size_t size = s.size();
    if (size < 3) return;
    const char last = s[size - 1];
    const char first = s[0];
    if (std::string_view("QRBNqrbn").find(last) == std::string_view::npos) return;
    if (first < 'a' || first > 'z' || first == 'x') return;
    std::size_t restLength = size - 1;
    if (s[restLength - 1] == '=') --restLength;
    if (restLength == 0 || (s[restLength - 1] != '1' && s[restLength - 1] != '8')) return;
    const char upper = (last >= 'a' && last <= 'z') ? static_cast<char>(last - 'a' + 'A') : last;
    s.resize(restLength + 2);
    s[restLength] = '=';
    s[restLength + 1] = upper;
}

// Check and mate marks are removed wherever they stand. "0-0-0" is replaced before "0-0" so the
// long form does not become "O-O-0".
std::string normalizedMoveWord(std::string_view word) {
    std::string s;
    s.reserve(word.size() + 2);
    for (char c : word)
        if (c != '+' && c != '#') s += c;
    if (s.find("0-0") != std::string::npos)
        s = replaceAll(replaceAll(std::move(s), "0-0-0", "O-O-O"), "0-0", "O-O");
    normalizePromotion(s);
    return s;
}

// Strips an "e.p." written straight after a capture ("exd6e.p.", also before glyphs), so the
// capture itself is read rather than the whole word being dropped at its last ".".
std::string_view withoutEnPassantSuffix(std::string_view word, std::string& scratch) {
    std::size_t end = word.size();
    while (end > 0 && (word[end - 1] == '!' || word[end - 1] == '?'))
        --end;
    const std::string_view core = word.substr(0, end);
    constexpr std::string_view suffix = "e.p.";
    if (core.size() <= suffix.size() || core.substr(core.size() - suffix.size()) != suffix)
        return word;
    scratch.assign(core.substr(0, core.size() - suffix.size()));
    scratch.append(word.substr(end));
    return scratch;
}

// Replays the word tokens on a copy of the initial position and files comments, variations and
// NAGs under the ply reached so far. Each word is cut after its last dot, so "12." is dropped and
// "12...Nf3!?" plays Nf3 with "$5" after it.
std::optional<PGNParseError> walkTokens(std::vector<MovetextToken>& tokens, PGNGame& game) {
    Position position = game.initialPosition;
    // At most one move per word token: reserve once instead of growing move by move.
    position.history.reserve(tokens.size());
    game.moves.reserve(tokens.size());
    game.sanMoves.reserve(tokens.size());
    const SANMatcher matcher;
    // This check test runs only once. After that, each move's SAN mark supplies the value.
    bool inCheck = MoveGenerator().isInCheck(position.sideToMove, position);
    PGNAnnotations& notes = game.annotations;
    std::string scratch;
    std::optional<std::string> movetextResult;
    for (MovetextToken& token : tokens) {
        // A standalone glyph or "$" token and a glyph glued to the previous move both land under
        // this same key.
        const int ply = static_cast<int>(game.moves.size());
        if (token.kind == MovetextToken::Kind::comment) {
            notes.comments[ply].push_back(std::move(token.text));
            continue;
        }
        if (token.kind == MovetextToken::Kind::variation) {
            notes.variations[ply].push_back(std::move(token.text));
            continue;
        }
        const std::string& word = token.text;
        // A result word ends the movetext, so no later token is read, moves included.
        if (isResultWord(word)) {
            movetextResult = word;
            break;
        }
        if (word.front() == '$') {
            notes.nags[ply].push_back(word);
            continue;
        }
        if (const auto nag = nagForGlyph(word)) {
            notes.nags[ply].emplace_back(*nag);
            continue;
        }
        std::string_view rest = withoutEnPassantSuffix(word, scratch);
        if (const std::size_t dot = rest.rfind('.'); dot != std::string_view::npos)
            rest.remove_prefix(dot + 1);
        std::size_t end = rest.size();
        while (end > 0 && (rest[end - 1] == '!' || rest[end - 1] == '?'))
            --end;
        const std::string_view suffix = rest.substr(end);
        rest = rest.substr(0, end);
        if (rest.empty()) continue;

        Move move;
        std::string san;
        // The error carries the word as written, with its glyphs and move number, plus the move
        // number, side and FEN of the position before the failed move.
        if (!matcher.play(normalizedMoveWord(rest), position, inCheck, move, san)) {
            return PGNParseError::illegalMove(word, position.fullmoveNumber, position.sideToMove,
                                              position.fen());
        }
        // The mark of the SAN tells whether the side now to move is in check.
        inCheck = san.back() == '+' || san.back() == '#';
        game.sanMoves.push_back(std::move(san));
        game.moves.push_back(move);
        // A glued glyph goes under the ply after its move. An unknown glyph such as "!!!" is
        // dropped.
        if (const auto nag = nagForGlyph(suffix))
            notes.nags[static_cast<int>(game.moves.size())].emplace_back(*nag);
    }
    // A result word in the movetext wins over a differing "Result" tag.
    if (movetextResult) {
        game.result = *movetextResult;
    } else if (const auto tag = game.tags.find("Result"); tag != game.tags.end()) {
        game.result = tag->second;
    } else {
        game.result = "*";
    }
    return std::nullopt;
}

// The tag scan of summaries: lenient, values as written (no unescaping).
std::map<std::string, std::string> scanTags(std::string_view text) {
    std::map<std::string, std::string> tags;
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) {
        const std::string_view t = trimSpaces(line);
        if (!startsWith(t, "[") || t.back() != ']') continue;
        const std::size_t first = t.find('"');
        const std::size_t last = t.rfind('"');
        if (first == std::string_view::npos || first >= last) continue;
        tags[std::string(trimSpaces(t.substr(1, first - 1)))] =
            std::string(t.substr(first + 1, last - first - 1));
    }
    return tags;
}

std::string tagOr(const std::map<std::string, std::string>& tags, const std::string& name,
                  std::string fallback) {
    const auto it = tags.find(name);
    return it == tags.end() ? std::move(fallback) : it->second;
}

} // namespace

// The first bad tag line stops reading before the FEN tag or any move is looked at.
Result<PGNGame, PGNParseError> PGN::parseResult(std::string_view text) {
    text = pgntext::withoutByteOrderMark(text);
    if (trimWhiteSpace(text).empty()) return Failure{PGNParseError::emptyInput()};

    PGNGame game;
    GameLineScanner scanner(text, true);
    std::string_view line;
    std::string_view trimmed;
    GameLineScanner::Kind kind;
    bool startsNewGame = false;
    while (scanner.next(line, trimmed, kind, startsNewGame)) {
        if (startsNewGame) break; // everything after the first game is ignored
        if (kind == GameLineScanner::Kind::tag) {
            if (auto error = readTagLine(trimmed, scanner.lineNumber(), game))
                return Failure{std::move(*error)};
        }
    }

    // The FEN tag is read whether or not a "SetUp" tag is present.
    if (const auto fen = game.tags.find("FEN"); fen != game.tags.end()) {
        auto position = FENValidator::validate(fen->second);
        if (!position) return Failure{PGNParseError::invalidFEN(position.error().userText())};
        game.initialPosition = std::move(position.value());
    }

    MovetextTokenizer& tokenizer = scanner.tokenizer();
    // Only after the last line can the tokenizer tell that a brace or parenthesis stayed open.
    if (const auto error = tokenizer.finish()) return Failure{tokenizerError(*error)};
    if (auto error = walkTokens(tokenizer.tokens(), game)) return Failure{std::move(*error)};
    return game;
}

std::optional<PGNGame> PGN::parse(std::string_view text) {
    auto result = parseResult(text);
    if (!result) return std::nullopt;
    return std::move(result).value();
}

// Each game runs from its opening tag line to the end of its last line, with its line breaks
// rejoined as line feeds. Text before the first new-game tag, such as leading blank lines, belongs
// to the first game.
std::vector<std::string> PGN::splitGames(std::string_view text) {
    text = pgntext::withoutByteOrderMark(text);
    std::vector<std::string> games;
    GameLineScanner scanner(text, false);
    std::string_view line;
    std::string_view trimmed;
    GameLineScanner::Kind kind;
    bool startsNewGame = false;
    // A game is the run of lines from `gameStart` to `gameEnd`, rejoined with line feeds.
    std::size_t gameStart = 0;
    std::size_t gameEnd = 0;
    const auto closeGame = [&]() {
        games.push_back(pgntext::joinedLines(text.substr(gameStart, gameEnd - gameStart)));
    };
    while (scanner.next(line, trimmed, kind, startsNewGame)) {
        // Lines are views into text, so the pointer difference is the line's byte offset.
        const std::size_t lineStart = static_cast<std::size_t>(line.data() - text.data());
        if (startsNewGame) {
            closeGame();
            gameStart = lineStart;
        }
        gameEnd = lineStart + line.size();
    }
    closeGame();
    // closeGame has run at least once, so back() exists. An empty or blank text therefore yields
    // no games rather than one empty game.
    if (trimWhiteSpace(games.back()).empty()) games.pop_back();
    return games;
}

// Each game is fully parsed, moves included. If parsing fails, the summary shows the raw tags from
// scanTags, the "Result" tag or "*", and the error, with moveCount left at 0.
std::vector<PGNGameSummary> PGN::summarize(std::string_view text) {
    std::vector<PGNGameSummary> summaries;
    const std::vector<std::string> games = splitGames(text);
    summaries.reserve(games.size());
    for (std::size_t i = 0; i < games.size(); ++i) {
        PGNGameSummary summary;
        summary.index = static_cast<int>(i);
        const auto game = parseResult(games[i]);
        const auto& tags = game ? game->tags : scanTags(games[i]);
        summary.white = tagOr(tags, "White", "?");
        summary.black = tagOr(tags, "Black", "?");
        summary.event = tagOr(tags, "Event", "");
        summary.date = tagOr(tags, "Date", "");
        if (game) {
            summary.result = game->result;
            summary.moveCount = static_cast<int>(game->moves.size());
        } else {
            summary.result = tagOr(tags, "Result", "*");
            summary.error = game.error().userText();
        }
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

} // namespace sendrovi

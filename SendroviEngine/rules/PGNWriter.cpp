/*
 * Writes games as PGN text. exportGame builds the tag section: Result is limited to the four
 * results, SetUp and FEN are added for a non-standard start, and the seven standard tags come
 * first. It then turns the moves into SAN tokens with move numbers and the game's annotations, and
 * wraps the tokens into lines of at most 80 visible characters. exportLine writes one line of
 * moves with a fixed tag set and an optional evaluation comment. Tag values and comments are
 * escaped or rewritten so that the reader's tag and comment rules give the same text back.
 */
#include "rules/Notation.h"
#include "rules/PGN.h"
#include "rules/PGNText.h"

#include <array>
#include <ctime>

namespace sendrovi {

namespace {

// Compared with the FEN of the start position: any other start gets SetUp and FEN tags.
constexpr std::string_view standardStartFEN =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr std::size_t lineWidth = 80;

// A tag value as the reader reads it back: backslashes doubled, then quotes escaped. PGN has no
// form for a line break inside a tag line, so each becomes a space.
std::string escapedTagValue(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 4);
    // Example: the value a"b\c, then a line break, then d, becomes a\"b\\c d. A CR LF counts as
    // one break, so it gives one space.
    for (std::size_t i = 0; i < value.size();) {
        const std::size_t lineBreak = pgntext::lineBreakLength(value, i);
        if (lineBreak > 0) {
            out += ' ';
            i += lineBreak;
            continue;
        }
        const char c = value[i++];
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '"') {
            out += "\\\"";
        } else {
            out += c;
        }
    }
    return out;
}

void appendTagLine(std::string& out, std::string_view name, std::string_view value) {
    out += '[';
    out += name;
    out += " \"";
    out += escapedTagValue(value);
    out += "\"]\n";
}

// Whether "{" + text + "}" reads back as the same text: every "}" closes a "{" of the text
// itself, and no later line of it is a complete tag pair (which would start a new game).
bool fitsInBraces(std::string_view text) {
    // Example: "a}b{" fails at its first "}" (depth -1), even though its braces balance in number;
    // "x {y}" passes.
    int depth = 0;
    for (char c : text) {
        if (c == '{') ++depth;
        if (c == '}' && --depth < 0) return false;
    }
    if (depth != 0) return false;
    pgntext::LineCursor cursor(text);
    std::string_view line;
    // The first line is skipped because it follows "{" on the same line, so it cannot start a tag
    // line.
    cursor.next(line);
    while (cursor.next(line))
        if (pgntext::isWellFormedTagPair(pgntext::trimSpaces(line))) return false;
    return true;
}

struct Token {
    std::string text;
    bool endsLine = false; // a ";" comment runs to the end of its line
};

// A comment token. Text that braces cannot hold is written as a ";" comment on one line (its
// line breaks become spaces), which the reader takes back word for word.
Token commentToken(std::string_view text, bool spacedBraces) {
    // Example: the comment "a}" with spacedBraces false becomes ";a}" with endsLine set, so the
    // wrapping in exportGame starts the next token on a new line.
    if (fitsInBraces(text)) {
        std::string braced = spacedBraces ? "{ " : "{";
        braced += text;
        braced += spacedBraces ? " }" : "}";
        return {std::move(braced), false};
    }
    std::string flat = ";";
    if (spacedBraces) flat += ' ';
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t lineBreak = pgntext::lineBreakLength(text, i);
        if (lineBreak > 0) {
            flat += ' ';
            i += lineBreak;
        } else {
            flat += text[i++];
        }
    }
    return {std::move(flat), true};
}

// Order at one ply: NAGs, then comments, then variations, each in stored order. Ply 0 holds
// annotations before the first move. Variations are put in parentheses exactly as stored.
void appendAnnotations(std::vector<Token>& tokens, const PGNAnnotations& notes, int ply) {
    if (const auto it = notes.nags.find(ply); it != notes.nags.end())
        for (const std::string& nag : it->second)
            tokens.push_back({nag});
    if (const auto it = notes.comments.find(ply); it != notes.comments.end())
        for (const std::string& comment : it->second)
            tokens.push_back(commentToken(comment, false));
    if (const auto it = notes.variations.find(ply); it != notes.variations.end())
        for (const std::string& variation : it->second)
            tokens.push_back({"(" + variation + ")"});
}

// Local date in PGN's YYYY.MM.DD form; localtime_r is the POSIX thread-safe form.
std::string todayDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y.%m.%d", &local);
    return buffer;
}

} // namespace

std::string PGN::exportGame(const PGNGame& game, const std::optional<std::string>& result) {
    // Works on a copy, so the game's own tags stay unchanged.
    std::map<std::string, std::string> tags = game.tags;
    // A Result tag read from outside may hold anything ("1-0 (time)"); only the four results may
    // end the movetext, or the text would not read back.
    const std::string given = result.value_or(game.result);
    const bool decided = given == "1-0" || given == "0-1" || given == "1/2-1/2";
    // Example: a given "1-0 (time)" is written as "*" both in the Result tag and at the end of the
    // movetext.
    const std::string resultText = decided ? given : std::string(1, '*');
    tags["Result"] = resultText;
    const std::string startFEN = game.initialPosition.fen();
    // For the standard start, nothing is added; SetUp or FEN tags already in the game's tags are
    // written as they stand.
    if (startFEN != standardStartFEN) {
        tags.insert_or_assign("SetUp", std::string(1, '1'));
        tags.insert_or_assign("FEN", startFEN);
    }

    std::vector<std::string_view> order;
    // Adds a name to the output order once, and only if that tag exists. The three loops below
    // therefore give the standard tags first, then the game's remembered order, then any remaining
    // tags in the map's key order.
    const auto list = [&](std::string_view name) {
        if (tags.count(std::string(name)) == 0) return;
        for (std::string_view listed : order)
            if (listed == name) return;
        order.push_back(name);
    };
    for (std::string_view name : {"Event", "Site", "Date", "Round", "White", "Black", "Result"})
        list(name);
    for (const std::string& name : game.tagOrder)
        list(name);
    for (const auto& [name, value] : tags)
        list(name);

    std::string out;
    for (std::string_view name : order)
        appendTagLine(out, name, tags.at(std::string(name)));
    out += '\n';

    std::vector<Token> tokens;
    Position position = game.initialPosition;
    Notation notation;
    const PGNAnnotations& notes = game.annotations;
    // Starts true so that a first move by Black gets its number with "...", e.g. "12... Nf6".
    bool interrupted = true;
    appendAnnotations(tokens, notes, 0);
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const Move& move = game.moves[i];
        const int ply = static_cast<int>(i) + 1;
        std::string san = notation.moveToSAN(move, position);
        if (position.sideToMove == Color::white) {
            tokens.push_back({std::to_string(position.fullmoveNumber) + ". " + san});
        } else if (interrupted) {
            tokens.push_back({std::to_string(position.fullmoveNumber) + "... " + san});
        } else {
            tokens.push_back({std::move(san)});
        }
        position.makeMove(move);
        // A comment or variation after a move makes the next Black move repeat its number ("1. e4
        // {x} 1... e5"); NAGs alone do not.
        interrupted = notes.comments.count(ply) > 0 || notes.variations.count(ply) > 0;
        appendAnnotations(tokens, notes, ply);
    }
    tokens.push_back({resultText});

    std::string line;
    std::size_t lineLength = 0;
    bool breakAfter = false;
    for (const Token& token : tokens) {
        const std::size_t length = pgntext::visibleLength(token.text);
        // A token joins the current line only if the line has text, the previous token was not a
        // ";" comment, and the total stays within 80 visible characters. At length 75, a
        // 4-character token fits (75 + 1 + 4 = 80) and a 5-character one starts a new line. A
        // token longer than 80 gets a line of its own.
        if (!line.empty() && !breakAfter && lineLength + 1 + length <= lineWidth) {
            line += ' ';
            line += token.text;
            lineLength += 1 + length;
        } else {
            if (!line.empty()) {
                out += line;
                out += '\n';
            }
            line = token.text;
            lineLength = length;
        }
        // Set after the token is placed, so a ";" comment forces the break before the next token.
        breakAfter = token.endsLine;
    }
    // The last line always holds at least the result token.
    out += line;
    out += '\n';
    return out;
}

// Writes the seven tags in fixed order with defaults: today's date, and the side to move at the
// start named "Spieler / Löser" with the other "Gegner". Then all moves, the comment and the
// result go on one line with no wrapping. The result is written as given.
std::string PGN::exportLine(const Position& initialPosition, const std::vector<Move>& moves,
                            const std::string& event, const std::string& site,
                            const std::optional<std::string>& date, const std::string& round,
                            const std::optional<std::string>& white,
                            const std::optional<std::string>& black, const std::string& result,
                            const std::optional<std::string>& evalComment) {
    // The side to move at the start is the player or solver.
    const bool whiteStarts = initialPosition.sideToMove == Color::white;
    const std::string player = "Spieler / Löser";
    const std::string opponent = "Gegner";

    std::string out;
    appendTagLine(out, "Event", event);
    appendTagLine(out, "Site", site);
    appendTagLine(out, "Date", date ? *date : todayDate());
    appendTagLine(out, "Round", round);
    appendTagLine(out, "White", white ? *white : (whiteStarts ? player : opponent));
    appendTagLine(out, "Black", black ? *black : (whiteStarts ? opponent : player));
    appendTagLine(out, "Result", result);
    const std::string fen = initialPosition.fen();
    if (fen != standardStartFEN) {
        appendTagLine(out, "SetUp", "1");
        appendTagLine(out, "FEN", fen);
    }
    out += '\n';

    std::string movetext;
    Position position = initialPosition;
    Notation notation;
    // The number goes up after each Black move; a line that starts with Black gets "N..." once,
    // e.g. "5... Qh4 6. g3".
    int number = position.fullmoveNumber;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::string san = notation.moveToSAN(moves[i], position);
        if (i > 0) movetext += ' ';
        if (position.sideToMove == Color::white) {
            movetext += std::to_string(number) + ". " + san;
        } else {
            if (i == 0) movetext += std::to_string(number) + "... ";
            movetext += san;
            ++number;
        }
        position.makeMove(moves[i]);
    }
    bool breakBeforeResult = false;
    // A missing or empty comment writes nothing; otherwise it is braced with inner spaces, e.g. "{
    // +0.35 }".
    if (evalComment && !evalComment->empty()) {
        const Token comment = commentToken(*evalComment, true);
        movetext += ' ';
        movetext += comment.text;
        breakBeforeResult = comment.endsLine;
    }
    // With no moves and no comment, the movetext is the result alone.
    if (movetext.empty()) {
        movetext = result;
    } else {
        // A ";" comment runs to the end of its line, so the result must go on the next line or it
        // would be read as part of the comment.
        movetext += breakBeforeResult ? '\n' : ' ';
        movetext += result;
    }
    out += movetext;
    out += '\n';
    return out;
}

} // namespace sendrovi

/*
 * Tests the PGN reader. PGN::parseResult turns a game's text into tags, a start position, moves
 * with their SAN, a result and annotations keyed by ply, or else into a PGNParseError whose German
 * description names the problem together with its line or move. PGN::splitGames cuts a collection
 * into the texts of separate games, and PGN::summarize scans each game into an overview entry that
 * also records failures. The tests cover error texts, lenient move spellings, comments, NAGs and
 * variations, tag rules, line ends and Unicode spaces, collection splitting, and truncation of
 * annotations.
 */
#include "rules/PGN.h"

#include "rules/FEN.h"

#include <gtest/gtest.h>

namespace sendrovi {
namespace {

using Notes = std::map<int, std::vector<std::string>>;

// Expects success and prints the error description and the input otherwise; it returns an empty
// game so the calling test can go on.
PGNGame read(const std::string& text) {
    auto result = PGN::parseResult(text);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().errorDescription()) << "\n"
                             << text;
    return result.ok() ? result.value() : PGNGame{};
}

// Expects failure. An unexpected success returns an empty string, so the caller's comparison with
// the expected message fails as well.
std::string readError(const std::string& text) {
    const auto result = PGN::parseResult(text);
    EXPECT_FALSE(result.ok()) << text;
    return result.ok() ? "" : result.error().errorDescription();
}

struct ErrorCase {
    const char* name;
    std::string text;
    std::string message;
};

TEST(PGNReaderTest, ReportsEveryErrorWithItsGermanText) {
    // Tag errors win over movetext errors, a FEN tag is checked even without SetUp, and faults
    // found while splitting the text into tokens, such as a stray brace, are reported before
    // illegal moves like e9. Line numbers count CR LF as one line end and a lone CR as a line end
    // too.
    const ErrorCase cases[] = {
        {"empty", " \n\t\r\n ", "Die PGN-Eingabe ist leer."},
        {"unclosed tag", "[Event \"x\"]\n[White \"A\"\n\n1. e4 *",
         "Nicht geschlossenes Tag '[' in Zeile 2."},
        {"malformed tag", "[Event x]\n\n1. e4 *",
         "Fehlerhaftes Tag-Format in Zeile 1: '[Event x]'"},
        {"one quote", "  [Event \"x]  \n\n1. e4 *",
         "Fehlerhaftes Tag-Format in Zeile 1: '[Event \"x]'"},
        {"clock line outside a comment is a tag line", "[Event \"x\"]\n[%clk 0:01:00]\n\n1. e4 *",
         "Fehlerhaftes Tag-Format in Zeile 2: '[%clk 0:01:00]'"},
        {"bad tag wins over bad movetext", "[Event \"x\"]\n\n% escape\n[Bad]\n1. e5 }\n",
         "Fehlerhaftes Tag-Format in Zeile 4: '[Bad]'"},
        {"invalid FEN without SetUp", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n\n*",
         "Ungültige FEN im SetUp-Tag: Weißer König fehlt."},
        {"illegal move", "1. e4 e5 2. Ke3 *",
         "Ungültiger oder illegaler Zug 'Ke3' in Zug 2 (Weiß)."},
        {"illegal black move keeps prefix and glyphs", "1. e4 e5 2. Nf3 2...Nf5!? *",
         "Ungültiger oder illegaler Zug '2...Nf5!?' in Zug 2 (Schwarz)."},
        {"unclosed comment", "1. e4 {a", "Kommentar '{' wurde nicht mit '}' geschlossen."},
        {"unclosed variation", "1. e4 (1. d4", "Variante '(' wurde nicht mit ')' geschlossen."},
        {"stray brace", "1. e4 a} e5",
         "Unerwartete schließende geschweifte Klammer '}' ohne Öffnung."},
        {"stray paren", "1. e4 ) e5", "Unerwartete schließende Klammer ')' ohne Öffnung."},
        {"tokenizer before moves", "1. e9 e5 }",
         "Unerwartete schließende geschweifte Klammer '}' ohne Öffnung."},
        // Line numbers are the real ones with CR LF line ends.
        {"CR LF line numbers", "[Event \"x\"]\r\n[Site \"y\"]\r\n[Bad]\r\n\r\n1. e4 *",
         "Fehlerhaftes Tag-Format in Zeile 3: '[Bad]'"},
        {"old Mac line ends", "[Event \"x\"]\r[Bad]\r\r1. e4 *",
         "Fehlerhaftes Tag-Format in Zeile 2: '[Bad]'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readError(c.text), c.message);
    }
}

// Besides its text, the illegal-move error records the word as written, the move number, the side
// and the FEN before the move: after 2. Nf3 it is black to move, with half-move clock 1 and
// full-move number 2.
TEST(PGNReaderTest, IllegalMoveCarriesPositionBeforeIt) {
    const auto result = PGN::parseResult("1. e4 e5 2. Nf3 Ke6 *");
    ASSERT_FALSE(result.ok());
    const PGNParseError& e = result.error();
    EXPECT_EQ(e.kind, PGNParseError::Kind::illegalMove);
    EXPECT_EQ(e.text, "Ke6");
    EXPECT_EQ(e.moveNumber, 2);
    EXPECT_EQ(e.color, Color::black);
    EXPECT_EQ(e.fen, "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
}

struct MoveWordCase {
    const char* fen; // empty: start position
    const char* movetext;
    std::vector<std::string> san; // expected; empty with `error` set means rejected
    // For rejected rows only the failure kind is checked, and san stays empty.
    bool rejected = false;
};

TEST(PGNReaderTest, ReadsMoveWordsLeniently) {
    const char* castleFEN = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";
    const char* promoFEN = "3r4/4P2k/8/8/8/8/8/4K3 w - - 0 1";
    const char* epFEN = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";
    const char* twoKnights = "4k3/8/8/4p3/8/3N1N2/8/4K3 w - - 0 1";
    const char* oneKnight = "4k3/8/8/4p3/8/3N4/8/4K3 w - - 0 1";
    const MoveWordCase cases[] = {
        {"", "12.e4 e5", {"e4", "e5"}},
        {"", "1. e4 12...e5", {"e4", "e5"}},
        {"", "1. e4 12. ... e5 ... 3.", {"e4", "e5"}},
        {"", "1. e4+ e5# 2. Nf3#", {"e4", "e5", "Nf3"}},
        {castleFEN, "0-0+ 0-0-0", {"O-O", "O-O-O"}},
        {castleFEN, "O-O O-O-O", {"O-O", "O-O-O"}},
        {promoFEN, "e8q", {"e8=Q"}},
        {promoFEN, "e8Q", {"e8=Q"}},
        {promoFEN, "e8=q", {"e8=Q"}},
        {promoFEN, "e8=Q#", {"e8=Q"}},
        {promoFEN, "exd8n", {"exd8=N"}},
        {promoFEN, "exd8=Q+", {"exd8=Q"}},
        {promoFEN, "exd8", {}, true},
        {epFEN, "exd6", {"exd6"}},
        // An "e.p." suffix, glued or separate, reads the en-passant capture itself.
        {epFEN, "exd6e.p. Kf7", {"exd6", "Kf7"}},
        {epFEN, "exd6 e.p. Kf7", {"exd6", "Kf7"}},
        {epFEN, "1.exd6e.p.! Kf7", {"exd6", "Kf7"}},
        {twoKnights, "Nxe5", {}, true},
        {twoKnights, "Ndxe5", {"Ndxe5"}},
        {oneKnight, "N3xe5", {}, true},
        {oneKnight, "Nxe5", {"Nxe5"}},
        {oneKnight, "Ne5", {}, true},
        {"", "e2e4", {}, true},
        {"", "e2-e4", {}, true},
        {"", "nf3", {}, true},
        {"", "--", {}, true},
        {"", "1. e4 e5 ½-½", {}, true},
        {"", "1. e4!+", {}, true},
        {"", "1. e4!!! e5", {"e4", "e5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " | " + c.movetext);
        // Only a FEN tag is written, without SetUp; an empty fen leaves out the tag and the game
        // starts from the initial position.
        std::string text =
            std::string(*c.fen ? "[FEN \"" + std::string(c.fen) + "\"]\n\n" : "") + c.movetext;
        const auto result = PGN::parseResult(text);
        if (c.rejected) {
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.error().kind, PGNParseError::Kind::illegalMove);
        } else {
            ASSERT_TRUE(result.ok()) << result.error().errorDescription();
            EXPECT_EQ(result->sanMoves, c.san);
            EXPECT_EQ(result->moves.size(), c.san.size());
        }
    }
}

TEST(PGNReaderTest, EnPassantSuffixPlaysTheCapture) {
    // The suffix glued to the fifth move must still produce an en-passant capture, and black's
    // recapture is read as an ordinary pawn capture.
    const PGNGame game = read("1. e4 Nf6 2. e5 d5 3. exd6e.p. exd6 *");
    ASSERT_EQ(game.moves.size(), 6u);
    EXPECT_TRUE(game.moves[4].isEnPassant);
    EXPECT_EQ(game.sanMoves[5], "exd6");
}

// Ply 0 holds what comes before the first move, and ply n holds what follows the nth move.
TEST(PGNReaderTest, StoresCommentsNagsAndVariationsByPly) {
    const PGNGame game = read("{opening} 1. e4 {a} {b} e5! $14 2. Nf3 (2. f4 exf4 (2... d5) 3. "
                              "Nf3) (2. Bc4 {the (bishop}) "
                              "Nc6!? 3. Bb5 ?! ; rest of line {not a comment\n"
                              "a6 {a {b} c} *");
    // Braces nest inside a comment, a ";" comment runs to the end of the line and takes any "{" in
    // it as plain text, and several comments after one move are kept in order.
    EXPECT_EQ(game.annotations.comments, (Notes{{0, {"opening"}},
                                                {1, {"a", "b"}},
                                                {5, {"rest of line {not a comment"}},
                                                {6, {"a {b} c"}}}));
    // Move glyphs become NAGs placed before explicit ones: "!" is $1, "!?" is $5, "?!" is $6.
    EXPECT_EQ(game.annotations.nags, (Notes{{2, {"$1", "$14"}}, {4, {"$5"}}, {5, {"$6"}}}));
    // Variations are kept as raw text under the ply they follow, with nested variations and braced
    // comments inside, so the "(" inside the comment opens no variation.
    EXPECT_EQ(game.annotations.variations,
              (Notes{{3, {"2. f4 exf4 (2... d5) 3. Nf3", "2. Bc4 {the (bishop}"}}}));
    EXPECT_EQ(game.sanMoves, (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}));
}

// A result word ends the game: moves and comments after it are dropped, and it overrides the
// Result tag.
TEST(PGNReaderTest, ResultWordEndsTheGameAndBeatsTheTag) {
    PGNGame game = read("[Result \"0-1\"]\n\n1. e4 e5 2. Nf3 1-0 {after} Nc6");
    EXPECT_EQ(game.moves.size(), 3u);
    EXPECT_EQ(game.result, "1-0");
    EXPECT_TRUE(game.annotations.comments.empty());

    // With no result word the tag's value is used, and with neither the result is "*"; text made
    // of tags only gives a game without moves.
    EXPECT_EQ(read("[Result \"0-1\"]\n\n1. e4 e5").result, "0-1");
    EXPECT_EQ(read("1. e4 e5").result, "*");
    game = read("[Event \"Only tags\"]\n[Result \"1/2-1/2\"]\n");
    EXPECT_TRUE(game.moves.empty());
    EXPECT_EQ(game.result, "1/2-1/2");
}

TEST(PGNReaderTest, TagsKeepFirstOrderLastValueAndUnescape) {
    const PGNGame game =
        read("[Event \"First\"]\n[White \"Anna \\\"Die Dame\\\" K\\\\N\"]\n[Event \"Second\"]\n"
             "[ Empty  \"\"]\n\n1. d4 *");
    EXPECT_EQ(game.tagOrder, (std::vector<std::string>{"Event", "White", "Empty"}));
    EXPECT_EQ(game.tags.at("Event"), "Second");
    EXPECT_EQ(game.tags.at("White"), "Anna \"Die Dame\" K\\N");
    EXPECT_EQ(game.tags.at("Empty"), "");
}

TEST(PGNReaderTest, FENTagGivesStartPositionEvenWithoutSetUp) {
    const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 3 40";
    // The FEN tag sets the start position even when SetUp is "0", and a "40..." move number fits a
    // game where black moves first.
    const PGNGame game = read("[SetUp \"0\"]\n[FEN \"" + fen + "\"]\n\n40... Kd7 41. e4 *");
    EXPECT_EQ(game.initialPosition.fen(), fen);
    EXPECT_EQ(game.sanMoves, (std::vector<std::string>{"Kd7", "e4"}));
}

TEST(PGNReaderTest, LinesInsideCommentsStayInTheComment) {
    // Inside a comment, tag-like and "%" lines are comment text; the inner line breaks stay while
    // the surrounding whitespace is trimmed. Outside comments a "%" line is skipped, and the clock
    // line adds no tag.
    const PGNGame game = read(
        "[Event \"Clock\"]\n\n1. e4 {\n[%clk 0:01:00]\n% kept\n} e5 {[%eval 0.3] [%clk 0:00:59]}\n"
        "% a real escape line, skipped\n2. Nf3 *");
    EXPECT_EQ(game.annotations.comments,
              (Notes{{1, {"[%clk 0:01:00]\n% kept"}}, {2, {"[%eval 0.3] [%clk 0:00:59]"}}}));
    EXPECT_EQ(game.moves.size(), 3u);
    EXPECT_EQ(game.tagOrder, std::vector<std::string>{"Event"});
}

TEST(PGNReaderTest, ReadsByteOrderMarkCRLFAndEmptyLines) {
    // The leading byte-order mark is skipped, and a CR LF inside a comment is stored as a single
    // "\n".
    const PGNGame game = read("\xEF\xBB\xBF[Event \"BOM\"]\r\n[White \"W\"]\r\n\r\n1. e4 "
                              "e5\r\n\r\n2. Nf3 {c\r\nd} Nc6 1-0\r\n");
    EXPECT_EQ(game.tags.at("Event"), "BOM");
    EXPECT_EQ(game.moves.size(), 4u);
    EXPECT_EQ(game.annotations.comments, (Notes{{3, {"c\nd"}}}));
    EXPECT_EQ(game.result, "1-0");
}

TEST(PGNReaderTest, UnicodeSpacesAndLineSeparatorsDivideWords) {
    // No-break space, ideographic space, line separator (U+2028) and next line (U+0085).
    const PGNGame game = read("[Event\u00A0\"U\"]\u2028\u2028"
                              "1.\u00A0e4\u3000e5\u2028"
                              "2.\u0085Nf3 {\u00A0x\u00A0} *");
    EXPECT_EQ(game.tags.at("Event"), "U");
    EXPECT_EQ(game.sanMoves, (std::vector<std::string>{"e4", "e5", "Nf3"}));
    EXPECT_EQ(game.annotations.comments, (Notes{{3, {"x"}}}));
    EXPECT_EQ(readError("[Event \"x\"]\u2028[Bad]\u2028\u2028"
                        "1. e4"),
              "Fehlerhaftes Tag-Format in Zeile 2: '[Bad]'");
}

TEST(PGNReaderTest, SplitsCollectionsAtTagsAfterMovetext) {
    // A tag line after movetext starts a new game. In the result the first piece loses its
    // trailing newline while the last keeps its own.
    const std::string two = "[Event \"A\"]\n\n1. e4 *\n[Event \"B\"]\n1. d4 *\n";
    EXPECT_EQ(PGN::splitGames(two),
              (std::vector<std::string>{"[Event \"A\"]\n\n1. e4 *", "[Event \"B\"]\n1. d4 *\n"}));
    // Without tags in the second game, the text is one game and only the first is read.
    const std::string noTags = "1. e4 e5 *\n\n1. d4 d5 *\n";
    EXPECT_EQ(PGN::splitGames(noTags).size(), 1u);
    EXPECT_EQ(read(noTags).moves.size(), 2u);
    EXPECT_EQ(read(two).tags.at("Event"), "A");
    // A text of whitespace only gives no games at all.
    EXPECT_TRUE(PGN::splitGames(" \n\n").empty());
    // A clock line inside a comment does not start a game; a complete tag pair always does,
    // so an unclosed brace cannot swallow the games after it.
    const std::string clock =
        "[Event \"A\"]\n\n1. e4 {\n[%clk 0:01:00]\n} *\n[Event \"B\"]\n1. d4 *";
    EXPECT_EQ(PGN::splitGames(clock).size(), 2u);
    const std::string broken = "[Event \"A\"]\n\n1. e4 {oops\n\n[Event \"B\"]\n\n1. d4 *";
    const auto games = PGN::splitGames(broken);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(read(games[1]).tags.at("Event"), "B");
}

TEST(PGNReaderTest, ReadsTheWholeFirstGameOfACollection) {
    // parseResult reads the whole first game of a collection, including its comment and result
    // word, and ignores the rest.
    const std::string two = "[Event \"A\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3 {a note} 1-0\n"
                            "[Event \"B\"]\n\n1. d4 0-1\n";
    const PGNGame first = read(two);
    EXPECT_EQ(first.tags.at("Event"), "A");
    EXPECT_EQ(first.sanMoves, (std::vector<std::string>{"e4", "e5", "Nf3"}));
    EXPECT_EQ(first.result, "1-0");
    EXPECT_EQ(first.annotations.comments.at(3), std::vector<std::string>{"a note"});
    // An unclosed comment in the first game is its own error, not hidden by the next game.
    EXPECT_EQ(readError("[Event \"A\"]\n\n1. e4 {oops\n[Event \"B\"]\n\n1. d4 *"),
              readError("[Event \"A\"]\n\n1. e4 {oops"));
}

TEST(PGNReaderTest, SummariesListGoodAndBadGames) {
    // Each summary holds index, White, Black, Event, Date, result, the number of moves and an
    // optional error.
    const std::string text =
        "[Event \"Open\"]\n[White \"A\"]\n[Black \"B\"]\n[Date \"2024.01.02\"]\n\n1. e4 e5 1-0\n"
        "[Event \"Blitz\"]\n[White \"C \\\"x\\\"\"]\n[Result \"0-1\"]\n\n1. e4 e5 2. Ke3 0-1\n";
    const auto list = PGN::summarize(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (PGNGameSummary{0, "A", "B", "Open", "2024.01.02", "1-0", 2, std::nullopt}));
    EXPECT_EQ(list[1].index, 1);
    EXPECT_EQ(list[1].white, "C \\\"x\\\""); // the lenient scan does not unescape
    // A missing tag shows as "?". A game that fails to parse still gets an entry with its tag
    // result, a move count of 0, and the error in German.
    EXPECT_EQ(list[1].black, "?");
    EXPECT_EQ(list[1].result, "0-1");
    EXPECT_EQ(list[1].moveCount, 0);
    ASSERT_TRUE(list[1].error);
    EXPECT_EQ(list[1].error->german(), "Ungültiger oder illegaler Zug 'Ke3' in Zug 2 (Weiß).");
}

TEST(PGNReaderTest, TruncatedAnnotationsKeepKeysUpToLimit) {
    // truncated(n) keeps the entries for plies 0 through n. With 0 only the opening comment is
    // left and the NAG at ply 1 goes. The variation follows ply 2, so it appears only from
    // truncated(2) on, and a negative limit leaves nothing at all.
    const PGNGame game = read("{start} 1. e4 {one} $1 e5 (1... c5) {two} 2. Nf3 {three} *");
    const PGNAnnotations zero = game.annotations.truncated(0);
    EXPECT_EQ(zero.comments, (Notes{{0, {"start"}}}));
    EXPECT_TRUE(zero.nags.empty());
    EXPECT_EQ(game.annotations.truncated(2).comments,
              (Notes{{0, {"start"}}, {1, {"one"}}, {2, {"two"}}}));
    EXPECT_TRUE(game.annotations.truncated(1).variations.empty());
    EXPECT_EQ(game.annotations.truncated(2).variations, (Notes{{2, {"1... c5"}}}));
    EXPECT_TRUE(game.annotations.truncated(-1).isEmpty());
    EXPECT_FALSE(game.annotations.isEmpty());
}

} // namespace
} // namespace sendrovi

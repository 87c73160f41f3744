/*
 * Tests the PGN reader and writer together. Fixture games are read from NOTATION_TEST_DATA, split,
 * parsed, exported and parsed again, and the two parses are compared field by field. Helpers build
 * move lists by resolving UCI text against a copied position, so move flags come from
 * Move::fromUCI. Other tests pin the exact writer output: tag order, escaping, result handling,
 * move numbers after interruptions, and wrapping at 80 columns counted in characters. exportLine
 * has its own cases for its fixed tags, empty move lists and evaluation comments.
 */
#include "rules/PGN.h"

#include "rules/Notation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace sendrovi {
namespace {

using Notes = std::map<int, std::vector<std::string>>;

// Reads in binary mode so CR bytes reach the reader unchanged. A missing file records a failure
// but still returns an empty string, so the test goes on instead of aborting.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(NOTATION_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// On a parse error the failure shows the parser's description and the input text. A default
// PGNGame is returned so callers can keep comparing instead of dereferencing an error.
PGNGame readBack(const std::string& text) {
    auto result = PGN::parseResult(text);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().errorDescription()) << "\n"
                             << text;
    return result.ok() ? result.value() : PGNGame{};
}

// Takes the position by value, so playing the moves leaves the caller's position untouched. Each
// UCI text is resolved against the position reached so far. The loop stops at the first text that
// does not resolve and returns only the moves before it.
std::vector<Move> uciLine(Position position, std::initializer_list<const char*> moves) {
    std::vector<Move> line;
    for (const char* uci : moves) {
        const auto move = Move::fromUCI(uci, position);
        EXPECT_TRUE(move.has_value()) << uci;
        if (!move) break;
        line.push_back(*move);
        position.makeMove(*move);
    }
    return line;
}

// Only tags present in a are looked up in b, so extra tags in b pass. A tag absent from b compares
// as "<missing>" rather than throwing from at().
void expectSameGame(const PGNGame& a, const PGNGame& b) {
    EXPECT_EQ(a.initialPosition, b.initialPosition);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.sanMoves, b.sanMoves);
    EXPECT_EQ(a.result, b.result);
    EXPECT_EQ(a.annotations, b.annotations);
    for (const auto& [name, value] : a.tags)
        EXPECT_EQ(b.tags.count(name) ? b.tags.at(name) : "<missing>", value) << name;
}

// Pins what the reader takes from the four fixture games: a tagless game, one with escaped tag
// text, multi-line comments, nested variations and NAGs, a study from a FEN, and an unfinished
// game.
TEST(PGNWriterTest, CorpusReadsAsExpected) {
    const auto games = PGN::splitGames(readFixture("corpus.pgn"));
    ASSERT_EQ(games.size(), 4u);

    const PGNGame noTags = readBack(games[0]);
    EXPECT_TRUE(noTags.tags.empty());
    EXPECT_EQ(noTags.moves.size(), 23u);
    EXPECT_TRUE(noTags.moves[4].isEnPassant);
    EXPECT_TRUE(noTags.moves[10].isCastling);
    // Annotation keys count half-moves played, so key 12 is the comment after the twelfth ply
    // (compare the comment after "1. e4" stored at key 1 further down).
    EXPECT_EQ(noTags.annotations.comments, (Notes{{12, {"quiet development"}}}));

    const PGNGame opera = readBack(games[1]);
    EXPECT_EQ(opera.moves.size(), 33u);
    EXPECT_EQ(opera.sanMoves.back(), "Rd8#");
    EXPECT_EQ(opera.sanMoves[22], "O-O-O");
    EXPECT_EQ(opera.result, "1-0");
    EXPECT_EQ(opera.tags.at("Annotator"), "Halvmark \"Test\" C:\\Partien");
    EXPECT_EQ(opera.annotations.comments.at(6).front(),
              "This is a weak move already.\n[%clk 0:09:30]\n% kept inside the comment");
    // Key 6 holds both a comment and a variation. The variation is kept as one string with its own
    // move numbers, its nested variation and the nested comment.
    EXPECT_EQ(opera.annotations.variations.at(6).front(),
              "3... exd4 4. Nxd4 (4. Qxd4 Nc6 {the queen (again) moves}) 4... Nf6");
    EXPECT_EQ(opera.annotations.nags.at(31), (std::vector<std::string>{"$3", "$18"}));

    const PGNGame study = readBack(games[2]);
    // The study starts with black to move at move 50 and includes a promotion with check and an
    // underpromotion to a knight.
    EXPECT_EQ(study.initialPosition.fen(), "8/P5k1/8/8/8/8/5p2/7K b - - 0 50");
    EXPECT_EQ(study.sanMoves[0], "f1=Q+");
    EXPECT_EQ(study.sanMoves[3], "a8=N");
    EXPECT_EQ(study.result, "0-1");

    const PGNGame unfinished = readBack(games[3]);
    EXPECT_EQ(unfinished.moves.size(), 81u);
    EXPECT_EQ(unfinished.result, "*");
}

// The round trip must reproduce the parsed game, and writing the re-read game must give
// byte-identical text, so the writer's output is stable after one pass.
TEST(PGNWriterTest, CorpusRoundTripsThroughTheWriter) {
    for (const std::string& text : PGN::splitGames(readFixture("corpus.pgn"))) {
        const PGNGame first = readBack(text);
        const std::string written = PGN::exportGame(first);
        SCOPED_TRACE(written);
        const PGNGame second = readBack(written);
        expectSameGame(first, second);
        EXPECT_EQ(second.tags.at("Result"), first.result);
        EXPECT_EQ(PGN::exportGame(second), written);
        std::istringstream lines(written);
        for (std::string line; std::getline(lines, line);) {
            // Lines containing a brace are exempt because a long comment is written unsplit and
            // may pass 80 columns.
            if (line.find('{') == std::string::npos) {
                EXPECT_LE(line.size(), 80u) << line;
            }
        }
    }
}

// Damaged input never crashes the reader, and whatever still reads survives the writer.
TEST(PGNWriterTest, DamagedCorpusReadsOrFailsCleanly) {
    const std::string corpus = readFixture("corpus.pgn");
    // The noise mixes PGN syntax characters, line endings, spaces and a few raw byte sequences.
    const std::string noise[] = {"{",    "}",  "(", ")",  ";",    "[",        "]",
                                 "\"",   "\\", "%", "\r", "\n",   "\xC2\x85", "\xE2\x80\xA8",
                                 "\xFF", " ",  "$", "!",  "e.p.", "="};
    // The fixed seed makes the 300 damaged corpora the same on every run, so a failure reproduces.
    std::mt19937 random(11);
    int read = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text = corpus;
        // One to four edits per round. One time in three an edit deletes one to three bytes at a
        // random offset; otherwise it inserts a noise token there.
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % text.size();
            if (random() % 3 == 0) {
                text.erase(at, 1 + random() % 3);
            } else {
                text.insert(at, noise[random() % std::size(noise)]);
            }
        }
        for (const std::string& game : PGN::splitGames(text)) {
            const auto first = PGN::parseResult(game);
            // A failed parse must still carry a non-empty description.
            if (!first) {
                EXPECT_FALSE(first.error().errorDescription().empty());
                continue;
            }
            ++read;
            // Tags are not compared here, only moves, NAGs, result, variations and comments.
            const auto second = PGN::parseResult(PGN::exportGame(*first));
            ASSERT_TRUE(second.ok()) << second.error().errorDescription() << "\n" << game;
            EXPECT_EQ(second->moves, first->moves) << game;
            EXPECT_EQ(second->annotations.nags, first->annotations.nags) << game;
            EXPECT_EQ(second->result, first->result) << game;
            EXPECT_EQ(second->annotations.variations, first->annotations.variations) << game;
            EXPECT_EQ(second->annotations.comments, first->annotations.comments) << game;
        }
        (void)PGN::summarize(text);
    }
    // Requiring over 100 successful reads across all rounds ensures the round-trip checks above
    // actually run.
    EXPECT_GT(read, 100);
}

TEST(PGNWriterTest, CRLFAndByteOrderMarkReadLikePlainText) {
    const std::string plain = readFixture("corpus.pgn");
    // Prepends a byte order mark and turns every LF into CRLF. Splitting, parsing and summarising
    // must treat the result exactly like the plain fixture.
    std::string windows = "\xEF\xBB\xBF";
    for (char c : plain) {
        if (c == '\n') windows += '\r';
        windows += c;
    }
    const auto plainGames = PGN::splitGames(plain);
    const auto windowsGames = PGN::splitGames(windows);
    ASSERT_EQ(windowsGames.size(), plainGames.size());
    for (std::size_t i = 0; i < plainGames.size(); ++i) {
        EXPECT_EQ(readBack(windowsGames[i]), readBack(plainGames[i]));
    }
    const auto summaries = PGN::summarize(windows);
    ASSERT_EQ(summaries.size(), 4u);
    EXPECT_EQ(summaries[1].white, "Paul Morphy");
    EXPECT_EQ(summaries[3].moveCount, 81);
    // The streamed summary.error-> is evaluated only when the expectation fails, that is, only
    // when error holds a value.
    for (const auto& summary : summaries)
        EXPECT_FALSE(summary.error.has_value()) << summary.error->german();
}

TEST(PGNWriterTest, OrdersTagsRosterFirstThenTextOrderThenSorted) {
    // Event and White move ahead in roster order. Result is written although the text has none,
    // taking "*" from the movetext. ECO and Zeta keep their text order.
    PGNGame game = readBack("[ECO \"A00\"]\n[White \"W\"]\n[Event \"E\"]\n[Zeta \"z\"]\n\n1. e4 *");
    EXPECT_EQ(
        PGN::exportGame(game),
        "[Event \"E\"]\n[White \"W\"]\n[Result \"*\"]\n[ECO \"A00\"]\n[Zeta \"z\"]\n\n1. e4 *\n");

    // A game built in code from another position gets SetUp and FEN, sorted at the end.
    PGNGame built;
    built.initialPosition = *Position::fromFEN("4k3/8/8/8/8/8/4P3/4K3 b - - 0 30");
    built.tags = {{"White", "A"}, {"Annotator", "x"}};
    built.tagOrder = {"White"};
    built.moves = uciLine(built.initialPosition, {"e8d7", "e2e4"});
    built.result = "1/2-1/2";
    // The second argument replaces the game's own "1/2-1/2" in both the Result tag and the
    // movetext. Annotator, FEN and SetUp are not in tagOrder, so they follow sorted. Black to move
    // at move 30 opens with "30...".
    EXPECT_EQ(
        PGN::exportGame(built, std::string("1-0")),
        "[White \"A\"]\n[Result \"1-0\"]\n[Annotator \"x\"]\n"
        "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 30\"]\n[SetUp \"1\"]\n\n30... Kd7 31. e4 1-0\n");

    // Read from text with both, the text's order stays.
    game = readBack("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n1. e3 *");
    // SetUp stays before FEN as in the text, although sorting would put FEN first.
    EXPECT_EQ(
        PGN::exportGame(game),
        "[Result \"*\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n\n1. e3 *\n");
}

// Quotes and backslashes in tag values are escaped. A line break in a tag value, CRLF included,
// becomes one space. Comments containing braces read back to the same text, and a line break
// inside a comment reads back as a space.
TEST(PGNWriterTest, EscapesTagValuesAndCommentsTheReaderWouldMisread) {
    PGNGame game = readBack("1. e4 e5 *");
    game.tags["Event"] = "Open \"A\" C:\\x";
    game.tags["Site"] = "Zeile 1\nZeile 2\r\nZeile 3";
    game.annotations.comments[1] = {"a } b", "c {d} e", "f {g"};
    game.annotations.comments[2] = {"zwei\nZeilen }"};
    const std::string written = PGN::exportGame(game);
    EXPECT_NE(written.find("[Event \"Open \\\"A\\\" C:\\\\x\"]\n"), std::string::npos) << written;
    EXPECT_NE(written.find("[Site \"Zeile 1 Zeile 2 Zeile 3\"]\n"), std::string::npos) << written;
    const PGNGame back = readBack(written);
    EXPECT_EQ(back.tags.at("Event"), "Open \"A\" C:\\x");
    EXPECT_EQ(back.annotations.comments,
              (Notes{{1, {"a } b", "c {d} e", "f {g"}}, {2, {"zwei Zeilen }"}}}));
    EXPECT_EQ(back.moves, game.moves);
}

TEST(PGNWriterTest, ResultTagOutsideTheFourResultsIsWrittenAsUnfinished) {
    // Without a result word in the movetext, the game takes its result from the tag as written.
    for (const char* tag : {"1-0 (Zeit)", "", "2-0", "1/2"}) {
        // The tag values "1-0 (Zeit)", empty, "2-0" and "1/2" are not among the four results, so
        // each is written as "*" in both tag and movetext.
        const PGNGame game = readBack(std::string("[Result \"") + tag + "\"]\n\n1. e4 e5");
        const std::string written = PGN::exportGame(game);
        EXPECT_EQ(written, "[Result \"*\"]\n\n1. e4 e5 *\n") << tag;
        EXPECT_EQ(readBack(written).moves, game.moves) << tag;
    }
    const PGNGame decided = readBack("[Result \"0-1\"]\n\n1. e4 e5");
    // A valid tag result with no result word in the movetext also becomes the movetext terminator.
    EXPECT_EQ(PGN::exportGame(decided), "[Result \"0-1\"]\n\n1. e4 e5 0-1\n");
}

TEST(PGNWriterTest, NumbersBlackMovesAfterInterruptions) {
    // The NAG before the first comment is written ahead of it. A NAG does not interrupt numbering
    // ("1. e4 $1 e5"), but a comment or variation does, so the next black move gets "2..." or
    // "3...".
    PGNGame game = readBack("{vorher} $10 (1. d4) 1. e4 $1 e5 2. Nf3 {k} Nc6 3. Bb5 (3. Bc4) a6 *");
    EXPECT_EQ(
        PGN::exportGame(game),
        "[Result \"*\"]\n\n$10 {vorher} (1. d4) 1. e4 $1 e5 2. Nf3 {k} 2... Nc6 3. Bb5 (3. Bc4) "
        "3... a6 *\n");
}

TEST(PGNWriterTest, WrapsAtEightyColumnsWithoutSplittingTokens) {
    std::string movetext;
    for (int i = 0; i < 8; ++i)
        movetext += "Nf3 Nc6 Ng1 Nb8 ";
    // 32 knight plies give enough tokens to force several wraps; the 100-character comment at ply
    // 3 cannot fit any line.
    PGNGame game = readBack(movetext + "*");
    game.annotations.comments[3] = {std::string(100, 'x')};
    const std::string written = PGN::exportGame(game);
    std::istringstream lines(written);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);)
        all.push_back(line);
    bool sawLongComment = false;
    for (const std::string& line : all) {
        if (line == "{" + std::string(100, 'x') + "}") {
            sawLongComment = true;
            continue;
        }
        EXPECT_LE(line.size(), 80u) << line;
        // A trailing '.' would mean a number like "5." ended a line while its move went on the
        // next line.
        EXPECT_NE(line.back(), '.') << "move number split from its move: " << line;
    }
    EXPECT_TRUE(sawLongComment) << written;
    EXPECT_EQ(readBack(written).moves, game.moves);
}

TEST(PGNWriterTest, WrapCountsCharactersNotBytes) {
    PGNGame game = readBack("1. e4 e5 2. Nf3 Nc6 *");
    // 39 umlauts are 78 bytes but 39 characters: a comment fits on the line of its move.
    const std::string umlauts = [] {
        std::string s;
        for (int i = 0; i < 39; ++i)
            s += "ä";
        return s;
    }();
    for (int ply = 1; ply <= 4; ++ply)
        game.annotations.comments[ply] = {umlauts};
    const std::string written = PGN::exportGame(game);
    // "1. e4 {" is 7 characters, the umlauts 39, and "} 1... e5" 9, for 55 in all. Adding the next
    // 41-character comment would pass 80, so the line breaks after e5. Counting bytes would give
    // 94, and the comment would not fit beside its move.
    EXPECT_NE(written.find("\n1. e4 {" + umlauts + "} 1... e5\n"), std::string::npos) << written;
    EXPECT_EQ(readBack(written).annotations, game.annotations);
}

TEST(PGNWriterTest, ExportLineWritesFixedTagsAndOneMovetextLine) {
    const Position start;
    const auto moves = uciLine(start, {"e2e4", "e7e5", "g1f3"});
    // Arguments are position, moves, event, site, date, round, white, black, result and comment.
    // Unnamed players get fixed names, and a null comment writes no braces.
    EXPECT_EQ(PGN::exportLine(start, moves, "Partie", "Halvmark", std::string("2024.03.04"), "1",
                              std::nullopt, std::nullopt, "*", std::nullopt),
              "[Event \"Partie\"]\n[Site \"Halvmark\"]\n[Date \"2024.03.04\"]\n[Round \"1\"]\n"
              "[White \"Spieler / Löser\"]\n[Black \"Gegner\"]\n[Result \"*\"]\n\n"
              "1. e4 e5 2. Nf3 *\n");

    const Position black = *Position::fromFEN("6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 20");
    const auto blackMoves = uciLine(black, {"h7h6", "d1d8"});
    // With black to move the default White name is the one given to Black above, so the defaults
    // follow the side to move. A non-standard start adds SetUp and FEN after Result. The comment
    // is written after the last move inside "{ }" with spaces.
    const std::string line =
        PGN::exportLine(black, blackMoves, "Lösung", "?", std::string("?"), "-", std::nullopt,
                        std::string("Ich \"x\""), "1-0", std::string("+M1"));
    EXPECT_EQ(
        line,
        "[Event \"Lösung\"]\n[Site \"?\"]\n[Date \"?\"]\n[Round \"-\"]\n[White \"Gegner\"]\n"
        "[Black \"Ich \\\"x\\\"\"]\n[Result \"1-0\"]\n[SetUp \"1\"]\n"
        "[FEN \"6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 20\"]\n\n20... h6 21. Rd8+ { +M1 } 1-0\n");
    EXPECT_EQ(readBack(line).tags.at("Black"), "Ich \"x\"");

    const std::string empty =
        PGN::exportLine(start, {}, "E", "S", std::string("D"), "R", std::string("W"),
                        std::string("B"), "*", std::string("0.00"));
    // With no moves, the comment follows the blank line directly, still with its leading space.
    EXPECT_EQ(empty.substr(empty.find("\n\n") + 2), " { 0.00 } *\n");
    const std::string noComment =
        PGN::exportLine(start, {}, "E", "S", std::string("D"), "R", std::string("W"),
                        std::string("B"), "*", std::string());
    // An empty comment string writes no braces, the same as a null comment.
    EXPECT_EQ(noComment.substr(noComment.find("\n\n") + 2), "*\n");
    // A date is filled in when none is given.
    const std::string dated = PGN::exportLine(start, {}, "E", "S", std::nullopt, "R", std::nullopt,
                                              std::nullopt, "*", std::nullopt);
    const auto game = readBack(dated);
    // Only the shape is checked: ten characters with a dot at index 4.
    EXPECT_EQ(game.tags.at("Date").size(), 10u);
    EXPECT_EQ(game.tags.at("Date")[4], '.');
}

// An evaluation comment containing '}' must still read back as one comment at ply 1 and must not
// cut off the movetext or the result.
TEST(PGNWriterTest, ExportLineKeepsAnEvaluationCommentWithBraces) {
    const Position start;
    const std::string text =
        PGN::exportLine(start, uciLine(start, {"d2d4"}), "E", "S", std::string("D"), "R",
                        std::nullopt, std::nullopt, "*", std::string("Bewertung } 0.3"));
    const PGNGame game = readBack(text);
    EXPECT_EQ(game.annotations.comments, (Notes{{1, {"Bewertung } 0.3"}}}));
    EXPECT_EQ(game.result, "*");
    EXPECT_EQ(game.moves.size(), 1u);
}

} // namespace
} // namespace sendrovi

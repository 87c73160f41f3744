/*
 * Checks the parsers and formatters for engine text. UCILine reads "info" lines that carry a
 * principal variation, and UCIOption reads option announcements and gives a summary text.
 * UCIOptionAssignment reads "name = value" lists and builds setoption commands, UCIClock builds go
 * arguments, and UCIError gives German messages.
 */
#include "uci/UCIClock.h"
#include "uci/UCIError.h"
#include "uci/UCILine.h"
#include "uci/UCIOption.h"

#include <gtest/gtest.h>

namespace sendrovi {
namespace {

// One row of expected results; the fields after parses are checked only when the line parses.
struct InfoCase {
    const char* text;
    bool parses;
    int multipv, depth;
    std::optional<int> centipawns, mateIn, searchScore;
    std::size_t pvLength;
    UCILine::Bound bound = UCILine::Bound::exact;
};

TEST(UCILineParse, Table) {
    // searchScore maps mates near plus or minus 30000 by plies: mate 3 gives 30000 − 5 = 29995,
    // mate −2 gives −(30000 − 4) = −29996, and mate 0 gives −30000.
    const InfoCase cases[] = {
        {"info depth 12 seldepth 18 multipv 2 score cp -35 nodes 1000 pv e2e4 e7e5", true, 2, 12,
         -35, {}, -35, 2},
        {"info depth 5 score mate 3 pv f7f8q", true, 1, 5, {}, 3, 29995, 1},
        {"info depth 5 score mate -2 pv f7f8q", true, 1, 5, {}, -2, -29996, 1},
        {"info score mate 0 pv a1a2", true, 1, 0, {}, 0, -30000, 1},
        {"info score mate 1 score cp 20 pv a1a2", true, 1, 0, 20, 1, 29999, 1}, // mate wins
        {"info   depth  7   score cp +15 lowerbound  pv  d2d4  ", true, 1, 7, 15, {}, 15, 1,
         UCILine::Bound::lower},
        {"info depth 7 score mate -4 upperbound nodes 9 pv d2d4", true, 1, 7, {}, -4, -29992, 1,
         UCILine::Bound::upper},
        {"info multipv x depth 3 score cp 1 pv e2e4", true, 1, 3, 1, {}, 1, 1},
        {"info depth pv e2e4", true, 1, 0, {}, {}, {}, 1},
        {"info score cp 10 score cp pv e2e4", true, 1, 0, {}, {}, {}, 1}, // later key overrides
        {"info score wdl 1 2 3 pv e2e4", true, 1, 0, {}, {}, {}, 1},
        {"info depth 99999999999 pv e2e4", true, 1, 0, {}, {}, {}, 1},
        {"info depth 3 score cp 5 nodes 10", false, 0, 0, {}, {}, {}, 0},
        {"info depth 3 score cp 5 pv", false, 0, 0, {}, {}, {}, 0},
        {"info string hello world", false, 0, 0, {}, {}, {}, 0},
        {"bestmove e2e4 ponder e7e5", false, 0, 0, {}, {}, {}, 0},
        {"", false, 0, 0, {}, {}, {}, 0},
        {"information depth 3 pv e2e4", false, 0, 0, {}, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto line = UCILine::parse(c.text);
        // A line parses only if its first word is info and at least one move follows pv. Unusable
        // values fall back: multipv x gives 1, a depth beyond int gives 0, and a wdl score leaves
        // no score.
        ASSERT_EQ(line.has_value(), c.parses);
        if (!line) continue;
        EXPECT_EQ(line->multipv, c.multipv);
        EXPECT_EQ(line->depth, c.depth);
        EXPECT_EQ(line->centipawns, c.centipawns);
        EXPECT_EQ(line->mateIn, c.mateIn);
        EXPECT_EQ(line->searchScore(), c.searchScore);
        EXPECT_EQ(line->pv.size(), c.pvLength);
        EXPECT_EQ(line->bound, c.bound);
    }
}

TEST(UCILineParse, KeepsMoveTexts) {
    auto line = UCILine::parse("info depth 2 pv e2e4 e7e5 g1f3");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->pv, (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));
}

TEST(UCIOptionParse, Table) {
    struct Case {
        const char* text;
        std::optional<UCIOption> expected;
        const char* summary;
    };
    // "<empty>" gives an empty default, while a missing default gives none. The name runs up to
    // "type" and may hold blanks, and a default may hold blanks and slashes.
    const Case cases[] = {
        {"option name Aggression Level type spin default 20 min 0 max 100",
         UCIOption{"Aggression Level", "spin", "20", 0, 100},
         "Aggression Level (spin, 0\u2013100, Standard 20)"},
        {"option name Hash type spin default 16 min 1 max 1024",
         UCIOption{"Hash", "spin", "16", 1, 1024}, "Hash (spin, 1\u20131024, Standard 16)"},
        {"option name SyzygyPath type string default <empty>",
         UCIOption{"SyzygyPath", "string", "", {}, {}}, "SyzygyPath (string)"},
        {"option name SyzygyPath type string", UCIOption{"SyzygyPath", "string", {}, {}, {}},
         "SyzygyPath (string)"},
        {"option name Style type combo default Normal var Solid var Normal var Risky",
         UCIOption{"Style", "combo", "Normal", {}, {}}, "Style (combo, Standard Normal)"},
        {"option name Clear Hash type button", UCIOption{"Clear Hash", "button", {}, {}, {}},
         "Clear Hash (button)"},
        {"option name Book File type string default /a b/c.bin",
         UCIOption{"Book File", "string", "/a b/c.bin", {}, {}},
         "Book File (string, Standard /a b/c.bin)"},
        {"option name X type spin default min 5 max abc", UCIOption{"X", "spin", "", 5, {}},
         "X (spin)"},
        {"option name Nodes type spin default 0 min -4294967296 max 9223372036854775807",
         UCIOption{"Nodes", "spin", "0", -4294967296LL, 9223372036854775807LL},
         "Nodes (spin, -4294967296\u20139223372036854775807, Standard 0)"},
        {"option name Ponder type", std::nullopt, ""},
        {"option type spin name Hash", std::nullopt, ""},
        {"option name type spin", std::nullopt, ""},
        {"option name Hash", std::nullopt, ""},
        {"id name Hash type spin", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // An option with no name or no type, with type before name, or whose first word is not
        // "option" gives no value.
        auto option = UCIOption::parse(c.text);
        EXPECT_EQ(option, c.expected);
        if (option) {
            // For X, min follows default directly, so the default is empty and max abc is dropped;
            // its summary then shows only the type.
            EXPECT_EQ(option->summary(), c.summary);
        }
    }
}

TEST(UCIOptionAssignmentParse, SkipsCommentsEmptyAndNamelessLines) {
    // Lines starting with #, empty lines, lines without '=' and lines with an empty name are
    // skipped. Only the first '=' splits, so the value keeps "/a=b", and blanks around name and
    // value are trimmed.
    auto list = UCIOptionAssignment::parseList(
        "Threads = 4\n\n# Kommentar = 1\nWeights=/a=b\n= 5\nkein Gleichheitszeichen\n");
    EXPECT_EQ(list, (std::vector<UCIOptionAssignment>{{"Threads", "4"}, {"Weights", "/a=b"}}));
}

TEST(UCIOptionAssignmentParse, EveryLineEndCuts) {
    // CR LF, a lone CR, vertical tab, form feed and the multi-byte line ends each cut an entry,
    // eight in all. Inner blanks of a value stay, so h gets "8 9".
    auto list = UCIOptionAssignment::parseList(
        "a=1\r\nb=2\rc=3\vd=4\fe=5\xC2\x85"
        "f=6\xE2\x80\xA8g=7\xE2\x80\xA9h = \t8 9\t");
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0], UCIOptionAssignment("a", "1"));
    EXPECT_EQ(list[7], UCIOptionAssignment("h", "8 9"));
    EXPECT_EQ(list[5], UCIOptionAssignment("f", "6"));
}

TEST(UCIOptionAssignment, Command) {
    // An empty value leaves out the value keyword altogether.
    EXPECT_EQ(UCIOptionAssignment("Clear Hash", "").command(), "setoption name Clear Hash");
    EXPECT_EQ(UCIOptionAssignment("Syzygy Path", "/a b").command(),
              "setoption name Syzygy Path value /a b");
}

TEST(UCIClock, GoArguments) {
    // Seconds become whole milliseconds, cut down rather than rounded, so 59.9996 s gives 59999. A
    // negative time gives 0, and the third argument serves as both increments.
    EXPECT_EQ(UCIClock(59.9996, -1, 2).goArguments(),
              "wtime 59999 btime 0 winc 2000 binc 2000");
    // 0.0015 s gives 1 ms, 1e300 is clamped to 10^15 ms, and a negative increment becomes 0.
    EXPECT_EQ(UCIClock(0.0015, 1e300, -0.5).goArguments(),
              "wtime 1 btime 1000000000000000 winc 0 binc 0");
}

TEST(UCIError, GermanTexts) {
    const std::pair<UCIError, const char*> cases[] = {
        {UCIError::notExecutable("/x/y"), "\u201E/x/y\u201C ist keine ausführbare Datei."},
        {UCIError::launchFailed("Zugriff verweigert"),
         "Die Engine konnte nicht gestartet werden: Zugriff verweigert"},
        {UCIError::illegalMove("e2e5"),
         "Die Engine hat einen ungültigen Zug gesendet (\u201Ee2e5\u201C)."},
        {UCIError::noHandshake(),
         "Das Programm antwortet nicht als UCI-Engine (kein \u201Euciok\u201C)."},
        {UCIError::timeout(), "Die Engine hat nicht rechtzeitig geantwortet."},
        {UCIError::noEvaluation(), "Die Engine hat keine Bewertung geliefert."},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(error.errorDescription(), text);
    // Errors are equal only when both the kind and the argument match.
    EXPECT_EQ(UCIError::illegalMove("a"), UCIError::illegalMove("a"));
    EXPECT_NE(UCIError::illegalMove("a"), UCIError::illegalMove("b"));
    EXPECT_NE(UCIError::timeout(), UCIError::noHandshake());
}

} // namespace
} // namespace sendrovi

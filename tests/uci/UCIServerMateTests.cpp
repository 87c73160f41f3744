// "go mate M": a proven mate of at most M moves is played when there is one; otherwise an
// "info string" says that none was found and the ordinary search answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LineCollector.h"
#include "PositionFromFEN.h"
#include "TableWaiting.h"
#include "UCILineFormat.h"
#include "evaluation/EndgameTablebase.h"
#include "evaluation/EvalWeights.h"
#include "rules/MoveGenerator.h"
#include "search/SearchEngine.h"
#include "uci/UCIServer.h"
#include "uci/UCITokens.h"

namespace sendrovi {
namespace {

using testing::LineCollector;
using testing::positionFromFEN;

// Whether the move forces mate within n moves, by the prover alone.
bool matesWithin(const std::string& fen, const std::string& uci, int n) {
    const Position position = positionFromFEN(fen);
    const auto move = Move::fromUCI(uci, position);
    if (!move) return false;
    SearchEngine engine(true, 1, EvalWeights::standard(), nullptr, nullptr, TimeTuning::standard);
    return engine.proveMateMove(position, *move, n, std::nullopt).status.isProven();
}

struct GoResult {
    std::vector<std::string> strings; // the "info string" lines
    std::string lastInfo;
    std::string bestmove;
};

GoResult runGo(const std::string& fen, const std::string& go, const std::string& stopAfter = {}) {
    LineCollector collector;
    UCIServer server(collector.output(), 1);
    server.handle("position fen " + fen);
    server.handle(go);
    if (!stopAfter.empty()) server.handle(stopAfter);
    EXPECT_TRUE(collector.waitFor("bestmove"));
    server.waitForSearch();
    GoResult result;
    for (const std::string& line : collector.take()) {
        if (line.rfind("info string ", 0) == 0)
            result.strings.push_back(line);
        else if (line.rfind("info ", 0) == 0)
            result.lastInfo = line;
        else if (line.rfind("bestmove ", 0) == 0)
            result.bestmove = line.substr(9);
        EXPECT_TRUE(testing::isWellFormedSearchLine(line) || line.rfind("info string ", 0) == 0) << line;
    }
    return result;
}

int reportedMate(const std::string& info) {
    const auto tokens = splitUCITokens(info);
    const auto score = std::find(tokens.begin(), tokens.end(), "score");
    if (score == tokens.end() || score + 2 >= tokens.end() || *(score + 1) != "mate") return 0;
    return std::stoi(*(score + 2));
}

std::uint64_t reportedNodes(const std::string& info) {
    const auto tokens = splitUCITokens(info);
    const auto nodes = std::find(tokens.begin(), tokens.end(), "nodes");
    return nodes == tokens.end() || nodes + 1 == tokens.end() ? 0 : std::stoull(*(nodes + 1));
}

// The ordinary search at depth 2M - 1 missed these mates (a1d1, f6e8, h1h7).
TEST(UCIServerGoMate, AnswersAProvenMateWithinTheMoves) {
    struct Case {
        std::string fen;
        int moves;
    };
    const std::vector<Case> cases = {
        {"r1b2k1r/ppp1bppp/8/1B1Q4/5q2/2P5/PPP2PPP/R3R1K1 w - - 1 1", 2},
        {"2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1", 2},
        {"8/8/4k3/8/8/8/8/K5QR w - - 0 1", 4},
        // A shorter mate than asked for is a mate within the moves too.
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        const GoResult result = runGo(c.fen, "go mate " + std::to_string(c.moves));
        EXPECT_TRUE(result.strings.empty()) << result.strings.front();
        const int mate = reportedMate(result.lastInfo);
        EXPECT_GE(mate, 1) << result.lastInfo;
        EXPECT_LE(mate, c.moves) << result.lastInfo;
        EXPECT_TRUE(matesWithin(c.fen, result.bestmove, c.moves)) << result.bestmove;
        const auto pv = result.lastInfo.find(" pv " + result.bestmove);
        EXPECT_NE(pv, std::string::npos) << result.lastInfo;
    }
}

TEST(UCIServerGoMate, SaysSoWhenNoMateWasFound) {
    const std::string kqr = "8/8/4k3/8/8/8/8/K5QR w - - 0 1";
    const std::string bishopSacrifice = "r1b2k1r/ppp1bppp/8/1B1Q4/5q2/2P5/PPP2PPP/R3R1K1 w - - 1 1";
    const std::string notFound =
        " gefunden, bevor Zeit, Knoten oder stop die Prüfung beendeten";
    struct Case {
        std::string fen;
        int moves;
        std::string go;
        std::string stop;
        std::string reply;
        std::vector<std::string> allowed; // empty: any legal move
    };
    const std::vector<Case> cases = {
        // The mate takes four moves: in three there is none, proven.
        {kqr, 3, "go mate 3", "", "info string Kein Matt in 3 Zügen möglich", {}},
        {kqr, 1, "go mate 1", "", "info string Kein Matt in 1 Zug möglich", {}},
        // The mate in two starts with Qd8+, which the root may not play.
        {bishopSacrifice, 2, "go mate 2 searchmoves a1d1 e1e2", "",
         "info string Kein Matt in 2 Zügen möglich", {"a1d1", "e1e2"}},
        // The node budget ends the proof before the mate in four is reached.
        {kqr, 9, "go mate 9 nodes 1000", "", "info string Kein Matt in 9 Zügen" + notFound, {}},
        // No proof of all defences for eleven plies from the start ends before "stop".
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6, "go mate 6", "stop",
         "info string Kein Matt in 6 Zügen" + notFound, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.go);
        const GoResult result = runGo(c.fen, c.go, c.stop);
        EXPECT_EQ(result.strings, std::vector<std::string>{c.reply});
        // The search that answers then may see a longer mate, never one within the moves.
        const int mate = reportedMate(result.lastInfo);
        EXPECT_FALSE(mate >= 1 && mate <= c.moves) << result.lastInfo;
        const Position position = positionFromFEN(c.fen);
        const auto move = Move::fromUCI(result.bestmove, position);
        ASSERT_TRUE(move) << result.bestmove;
        const auto legal = MoveGenerator().generateLegalMoves(position);
        EXPECT_NE(std::find(legal.begin(), legal.end(), *move), legal.end()) << result.bestmove;
        if (!c.allowed.empty()) {
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), result.bestmove), c.allowed.end());
        }
    }

    // The proof spent the whole budget of "nodes": the search after it gets what is left (as
    // little as a first iteration), not the budget again.
    const GoResult budget = runGo(kqr, "go mate 9 nodes 1000");
    EXPECT_GT(reportedNodes(budget.lastInfo), 0u) << budget.lastInfo;
    EXPECT_LT(reportedNodes(budget.lastInfo), 500u) << budget.lastInfo;
}

// The built-in tables know the shortest mate: their verdict answers at once, within the moves
// or not, and only where the fifty-move counter leaves room for it.
TEST(UCIServerGoMate, TheBuiltInTablesAnswerTheirEndings) {
    testing::waitForTable(TablebaseMaterial::kqk);

    // Mate in seven, with no capture or pawn move on the way.
    const std::string fen = "8/8/8/4k3/8/8/8/4K2Q w - - 0 80";
    const GoResult within = runGo(fen, "go mate 10");
    EXPECT_TRUE(within.strings.empty());
    EXPECT_EQ(reportedMate(within.lastInfo), 7) << within.lastInfo;
    EXPECT_TRUE(matesWithin(fen, within.bestmove, 7)) << within.bestmove;

    const GoResult beyond = runGo(fen, "go mate 6 depth 3");
    EXPECT_EQ(beyond.strings, std::vector<std::string>{"info string Kein Matt in 6 Zügen möglich"});

    // Ten half-moves before the draw: the tables' mate does not fit, and the prover finds none
    // in three moves either.
    const GoResult late = runGo("8/8/8/4k3/8/8/8/4K2Q w - - 90 80", "go mate 3");
    EXPECT_EQ(late.strings, std::vector<std::string>{"info string Kein Matt in 3 Zügen möglich"});
    EXPECT_EQ(reportedMate(late.lastInfo), 0) << late.lastInfo;
}

} // namespace
} // namespace sendrovi

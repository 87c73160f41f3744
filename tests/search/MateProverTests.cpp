#include "evaluation/EndgameTablebase.h"
#include "search/MateProver.h"
#include "search/SearchEngine.h"

#include "ProblemTestSupport.h"
#include "TableWaiting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

namespace sendrovi {
namespace {

using namespace sendrovi::testing;

SearchEngine makeProverEngine() {
    return SearchEngine(true, 1, EvalWeights::standard(), nullptr, nullptr, TimeTuning::standard);
}

std::set<std::string> keysOf(const MateVerificationStatus& status) {
    std::set<std::string> keys;
    if (const auto* proven = std::get_if<MateProven>(&status.value)) {
        keys.insert(proven->keyMove.uci());
        for (const Move& dual : proven->duals)
            keys.insert(dual.uci());
    }
    return keys;
}

// Walks the tree and checks its shape: depths, colours, one answer per defence, every legal
// defence present at attacker nodes, longest resistance first, and mate at the leaves.
void checkTree(const SolutionTreeNode& node, Position& position, int depth) {
    SCOPED_TRACE(node.san());
    EXPECT_EQ(node.depth(), depth);
    EXPECT_EQ(node.color(), position.sideToMove);
    position.makeMove(node.move());
    if (node.children().empty()) {
        EXPECT_TRUE(node.isCheckmate());
        EXPECT_TRUE(isMated(position));
        EXPECT_EQ(node.lineLength(), 1);
    } else if (node.color() == node.children().front()->color()) {
        ADD_FAILURE() << "child of the same colour";
    } else if (depth % 2 == 1) {
        // Attacker node: every legal defence, ordered by line length.
        EXPECT_FALSE(node.isCheckmate());
        EXPECT_EQ(node.children().size(), legalMoves(position).size());
        for (std::size_t i = 1; i < node.children().size(); ++i)
            EXPECT_GE(node.children()[i - 1]->lineLength(), node.children()[i]->lineLength());
    } else {
        EXPECT_EQ(node.children().size(), 1u);
    }
    int longest = 0;
    for (const auto& child : node.children()) {
        checkTree(*child, position, depth + 1);
        longest = std::max(longest, child->lineLength());
    }
    if (!node.children().empty()) {
        EXPECT_EQ(node.lineLength(), longest + 1);
    }
    position.unmakeMove(node.move());
}

struct MateCase {
    const char* name;
    const char* fen;
    int n;
    int expectedMoves;
    std::set<std::string> expectedKeys; // also checked against the brute-force reference
};

// A case is shown by its name, not by its bytes.
void PrintTo(const MateCase& row, std::ostream* out) {
    *out << row.name;
}

class ProvenMates : public ::testing::TestWithParam<MateCase> {};

TEST_P(ProvenMates, FindsEveryKeyOfTheShortestLengthWithAValidTree) {
    const MateCase& c = GetParam();
    const Position position = positionFromFEN(c.fen);
    EXPECT_EQ(mateKeys(position, c.expectedMoves), c.expectedKeys) << "reference disagrees";

    SearchEngine engine = makeProverEngine();
    const MateSolveResult result = engine.solveMateIn(position, c.n, std::nullopt);

    ASSERT_TRUE(result.status.isProven()) << result.status.summary();
    const auto& proven = std::get<MateProven>(result.status.value);
    EXPECT_EQ(proven.mateInMoves, c.expectedMoves);
    EXPECT_EQ(keysOf(result.status), c.expectedKeys);
    EXPECT_EQ(proven.isUnique, c.expectedKeys.size() == 1);
    EXPECT_EQ(proven.duals.size(), c.expectedKeys.size() - 1);

    const int plies = 2 * c.expectedMoves - 1;
    ASSERT_NE(result.tree, nullptr);
    EXPECT_EQ(result.tree->move(), proven.keyMove);
    EXPECT_EQ(result.tree->lineLength(), plies);
    Position walk = position;
    checkTree(*result.tree, walk, 1);

    const std::vector<Move> pv = result.tree->principalVariation();
    EXPECT_EQ(static_cast<int>(pv.size()), plies);
    EXPECT_EQ(result.search.principalVariation, pv);
    EXPECT_EQ(result.search.bestMove, proven.keyMove);
    EXPECT_EQ(result.search.score, 30000 - plies);
    EXPECT_TRUE(result.search.isMate);
    EXPECT_EQ(result.search.mateInMoves, c.expectedMoves);
    EXPECT_EQ(result.search.depthReached, plies);
    ASSERT_EQ(result.search.lines.size(), 1u);
    EXPECT_EQ(result.search.lines[0].principalVariation, pv);
    EXPECT_EQ(result.search.pvSAN.back().back(), '#');
}

INSTANTIATE_TEST_SUITE_P(
    Problems, ProvenMates,
    ::testing::Values(
        // Back rank: Rd8# and Re8#, the d-rook first in generator order.
        MateCase{"MateInOneTwoKeys", "7k/6pp/8/8/8/8/8/3RR1K1 w - - 0 1", 1, 1, {"d1d8", "e1e8"}},
        // Rb7 stalemates the king in the corner and must not count as a key beside Ra1#.
        MateCase{"StalematingMoveIsNoKey", "k7/2K5/8/8/8/8/8/1R6 w - - 0 1", 1, 1, {"b1a1"}},
        // The quiet king move Kf7 is the only key; asked for 3 moves, mate in 2 is reported.
        MateCase{"MateInTwoQuietKey", "7k/8/5K2/8/8/8/8/6R1 w - - 0 1", 3, 2, {"f6f7"}},
        MateCase{"MateInThreeUniqueKey", "7k/8/8/5K2/8/8/8/6R1 w - - 0 1", 3, 3, {"f5g6"}},
        // Black to move: 1... Bc5+ 2. Kxc5 Qb6+ 3. Kd5 Qd6#.
        MateCase{"MateInThreeForBlack",
                 "r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq - 0 1",
                 3,
                 3,
                 {"f8c5"}},
        // Two keys (a cook) in a mate in 2.
        MateCase{"MateInTwoCook", "k7/8/2K5/8/8/8/8/7R w - - 0 1", 2, 2, {"c6b6", "c6c7"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The built-in endgame tables know the exact distance to mate: a second, independent method
// for mates longer than the brute-force reference can afford.
TEST(MateProver, MateLengthsAgreeWithTheEndgameTables) {
    auto& tables = EndgameTablebase::shared();
    testing::waitForTable(TablebaseMaterial::krk);
    testing::waitForTable(TablebaseMaterial::kqk);

    const char* fens[] = {
        "8/8/8/8/8/5K2/2R5/6k1 w - - 0 1", // mate in 3 with many keys
        "8/8/8/8/1R2K3/8/8/k7 w - - 0 1",  // mate in 4
        "8/8/Q7/8/8/8/8/K2k4 w - - 0 1",   // mate in 5
        "8/8/8/7k/6R1/5K2/8/8 w - - 0 1",  // mate in 5
    };
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        const Position position = positionFromFEN(fen);
        const auto truth = tables.probe(position);
        ASSERT_TRUE(truth && truth->pliesToMate);
        const int moves = (*truth->pliesToMate + 1) / 2;

        SearchEngine engine = makeProverEngine();
        const auto proven = engine.solveMateIn(position, moves, std::nullopt);
        ASSERT_TRUE(proven.status.isProven());
        EXPECT_EQ(std::get<MateProven>(proven.status.value).mateInMoves, moves);
        // Every key really keeps the table's distance.
        for (const std::string& key : keysOf(proven.status)) {
            Position after = position;
            after.makeMove(*Move::fromUCI(key, after));
            const auto reply = tables.probe(after);
            ASSERT_TRUE(reply && reply->pliesToMate) << key;
            EXPECT_EQ(*reply->pliesToMate, *truth->pliesToMate - 1) << key;
        }

        const auto shorter = engine.solveMateIn(position, moves - 1, std::nullopt);
        EXPECT_TRUE(std::holds_alternative<MateRefuted>(shorter.status.value))
            << shorter.status.summary();
    }
}

TEST(MateProver, TwoKeySummaryNamesTheCook) {
    SearchEngine engine = makeProverEngine();
    const auto result =
        engine.solveMateIn(positionFromFEN("7k/6pp/8/8/8/8/8/3RR1K1 w - - 0 1"), 1, std::nullopt);
    const auto& proven = std::get<MateProven>(result.status.value);
    EXPECT_EQ(proven.keyMove.uci(), "d1d8");
    ASSERT_EQ(proven.duals.size(), 1u);
    EXPECT_EQ(proven.duals[0].uci(), "e1e8");
    EXPECT_EQ(result.status.summary(), "Matt in 1 bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)");
    EXPECT_EQ(result.tree->san(), "Rd8#");
}

TEST(MateProver, UniqueSummary) {
    SearchEngine engine = makeProverEngine();
    const auto result =
        engine.solveMateIn(positionFromFEN("7k/8/8/5K2/8/8/8/6R1 w - - 0 1"), 3, std::nullopt);
    EXPECT_EQ(result.status.summary(), "Matt in 3 bewiesen (eindeutiger Schlüsselzug)");
    EXPECT_EQ(result.search.formattedPV, "1. Kg6 Kg8 2. Rf1 Kh8 3. Rf8#");
}

// Philidor's smothered mate, which the main search finds only at depth 9: the prover proves
// it, and the single-move test judges moves played in the puzzle.
TEST(MateProver, SmotheredMateInFourAndTheTestOfOneMove) {
    const Position position = positionFromFEN("r6k/6pp/8/6N1/2Q5/8/5PPP/6K1 w - - 0 1");
    SearchEngine engine = makeProverEngine();
    const auto solved = engine.solveMateIn(position, 4, std::nullopt);
    EXPECT_EQ(keysOf(solved.status), std::set<std::string>{"g5f7"}) << solved.status.summary();
    EXPECT_EQ(solved.search.formattedPV, "1. Nf7+ Kg8 2. Nh6+ Kh8 3. Qg8+ Rxg8 4. Nf7#");

    const Move key = *Move::fromUCI("g5f7", position);
    const auto kept = engine.proveMateMove(position, key, 4, std::nullopt);
    ASSERT_TRUE(kept.status.isProven()) << kept.status.summary();
    EXPECT_EQ(std::get<MateProven>(kept.status.value).mateInMoves, 4);
    ASSERT_NE(kept.tree, nullptr);
    EXPECT_EQ(kept.tree->move(), key);
    EXPECT_EQ(kept.tree->lineLength(), 7);
    EXPECT_EQ(kept.tree->children().front()->san(), "Kg8") << "the longest resistance first";
    EXPECT_EQ(kept.search.score, 30000 - 7);
    Position walk = position;
    checkTree(*kept.tree, walk, 1);

    // Asked for more moves, the shortest mate is reported.
    EXPECT_EQ(
        std::get<MateProven>(engine.proveMateMove(position, key, 6, std::nullopt).status.value)
            .mateInMoves,
        4);
    struct Refusal {
        const char* move;
        int n;
        std::string reason;
    };
    for (const Refusal& r : {Refusal{"g5f7", 3, "Kein forciertes Matt in 3 Zügen mit diesem Zug"},
                             Refusal{"g2g3", 4, "Kein forciertes Matt in 4 Zügen mit diesem Zug"},
                             Refusal{"c4c8", 4, "Kein forciertes Matt in 4 Zügen mit diesem Zug"},
                             Refusal{"g1g3", 4, "Kein legaler Zug in dieser Stellung."}}) {
        SCOPED_TRACE(r.move);
        const Move move(Square::fromName(std::string(r.move).substr(0, 2)).value(),
                        Square::fromName(std::string(r.move).substr(2, 2)).value());
        const auto result = engine.proveMateMove(position, move, r.n, std::nullopt);
        ASSERT_TRUE(std::holds_alternative<MateRefuted>(result.status.value));
        EXPECT_EQ(std::get<MateRefuted>(result.status.value).reason.german(), r.reason);
        EXPECT_EQ(result.tree, nullptr);
        EXPECT_FALSE(result.search.bestMove.has_value());
    }
    const auto cut = engine.proveMateMove(position, key, 4, 1e-9);
    EXPECT_EQ(cut.status, (MateVerificationStatus{MateUndecided{
                              "Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht"}}));
}

// A node limit ends a proof as the clock does, at the same node on every machine: too few
// nodes leave it undecided, enough prove the mate, and the count is the same on every run.
TEST(MateProver, ANodeLimitEndsTheProofAtTheSameNodeEveryTime) {
    const Position position = positionFromFEN("r6k/6pp/8/6N1/2Q5/8/5PPP/6K1 w - - 0 1");
    SearchEngine engine = makeProverEngine();
    const auto free = engine.findMate(position, 4, std::nullopt, std::nullopt, {});
    ASSERT_TRUE(free.status.isProven());
    const std::uint64_t needed = free.proofNodes;

    const auto cut = engine.findMate(position, 4, std::nullopt, needed / 2, {});
    EXPECT_TRUE(std::holds_alternative<MateUndecided>(cut.status.value)) << cut.status.summary();
    EXPECT_EQ(cut.tree, nullptr);
    EXPECT_EQ(engine.findMate(position, 4, std::nullopt, needed / 2, {}).proofNodes,
              cut.proofNodes);

    const auto enough = engine.findMate(position, 4, std::nullopt, needed, {});
    EXPECT_TRUE(enough.status.isProven()) << enough.status.summary();
    EXPECT_EQ(enough.search.formattedPV, free.search.formattedPV);
}

// Every move of the mating side in the tree of a mate by checks gives check.
void expectChecksOnly(const SolutionTreeNode& node, Position& position) {
    SCOPED_TRACE(node.san());
    const bool attacker = node.depth() % 2 == 1;
    position.makeMove(node.move());
    if (attacker) {
        EXPECT_TRUE(MoveGenerator().isInCheck(position.sideToMove, position));
    }
    for (const auto& child : node.children())
        expectChecksOnly(*child, position);
    position.unmakeMove(node.move());
}

// With checks only the prover finds a mate whose every move of the mating side gives check, as
// long as the full width's when there is one, and no mate that needs a quiet move.
TEST(MateProver, AMateByChecksOnlyGivesCheckWithEveryMove) {
    struct Case {
        const char* fen;
        const char* first; // the first move, none: any
        int moves;
        int fullWidth;                 // the shortest mate
        std::optional<int> checksOnly; // the shortest mate by checks, none within `moves`
    };
    const Case cases[] = {
        // The smothered mate: Nf7+ Kg8 Nh6+ Kh8 Qg8+ Rxg8 Nf7#.
        {"r6k/6pp/8/6N1/2Q5/8/5PPP/6K1 w - - 0 1", nullptr, 4, 4, 4},
        // Kf7 first: the rook alone gives no mate in two.
        {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", nullptr, 2, 2, std::nullopt},
        // Rh1+ Kg8 and then Kg6, a quiet move, before Rh8#.
        {"7k/8/5K2/8/8/8/8/6R1 w - - 0 1", "g1h1", 3, 3, std::nullopt},
        // A back-rank mate in one among quiet moves.
        {"6k1/5ppp/8/8/8/8/8/3R2K1 w - - 0 1", nullptr, 2, 1, 1},
    };
    SearchEngine engine = makeProverEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        const Position position = positionFromFEN(c.fen);
        std::vector<Move> allowed;
        if (c.first) allowed.push_back(*Move::fromUCI(c.first, position));
        const auto full = engine.findMate(position, c.moves, std::nullopt, std::nullopt, allowed);
        ASSERT_TRUE(full.status.isProven()) << full.status.summary();
        EXPECT_EQ(full.search.mateInMoves, c.fullWidth);

        const auto checks = engine.findMate(position, c.moves, std::nullopt, std::nullopt, allowed,
                                            {}, SearchEngine::MatingMoves::checksOnly);
        EXPECT_EQ(checks.search.mateInMoves, c.checksOnly);
        if (!c.checksOnly) {
            EXPECT_TRUE(std::holds_alternative<MateRefuted>(checks.status.value))
                << checks.status.summary();
            EXPECT_EQ(checks.tree, nullptr);
            EXPECT_FALSE(checks.search.bestMove) << "no fallback search";
            continue;
        }
        ASSERT_TRUE(checks.tree);
        Position walk = position;
        checkTree(*checks.tree, walk, 1);
        expectChecksOnly(*checks.tree, walk);
        // The line is the tree's longest defence at every step, down to mate.
        EXPECT_EQ(checks.search.principalVariation, checks.tree->principalVariation());
        EXPECT_EQ(static_cast<int>(checks.search.principalVariation.size()),
                  2 * *c.checksOnly - 1);
    }
}

TEST(MateProver, NoMateIsRefutedAndTheFallbackSearchSuppliesAMove) {
    const Position start = positionFromFEN(std::string(Position::startFEN));
    Position reference = start;
    EXPECT_FALSE(forcesMate(reference, 2));

    SearchEngine engine = makeProverEngine();
    const auto result = engine.solveMateIn(start, 2, std::nullopt);
    EXPECT_EQ(result.status,
              (MateVerificationStatus{MateRefuted{UserText(
                  "Kein forciertes Matt in %lld Zügen gefunden", {UserText::number(2)})}}));
    EXPECT_EQ(result.status.summary(), "Widerlegt: Kein forciertes Matt in 2 Zügen gefunden");
    EXPECT_EQ(result.tree, nullptr);
    EXPECT_TRUE(result.search.bestMove.has_value());
    EXPECT_GE(result.search.depthReached, 1);
}

TEST(MateProver, NonPositiveNTriesMateInOneAndReportsTheRequestedNumber) {
    SearchEngine engine = makeProverEngine();
    // A mate in 3 for Black, so the single pass (mate in one) fails.
    const auto result = engine.solveMateIn(
        positionFromFEN("r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq - 0 1"), 0,
        std::nullopt);
    EXPECT_EQ(result.status.summary(), "Widerlegt: Kein forciertes Matt in 0 Zügen gefunden");
    EXPECT_LE(result.search.depthReached, 1);

    const auto oneMove =
        engine.solveMateIn(positionFromFEN("k7/2K5/8/8/8/8/8/1R6 w - - 0 1"), -3, std::nullopt);
    EXPECT_TRUE(oneMove.status.isProven());
}

// A proven mate in one reported 0 nodes: the positions after the root moves went uncounted.
TEST(MateProver, AMateInOneCountsThePositionsItExamined) {
    SearchEngine engine = makeProverEngine();
    const Position position = positionFromFEN("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
    MoveList legal;
    MoveGenerator().generateLegalMoves(position, legal);
    const auto result = engine.solveMateIn(position, 1, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<MateVerificationStatus::Proven>(result.status.value));
    EXPECT_EQ(result.proofNodes, static_cast<std::uint64_t>(legal.size()));
    EXPECT_EQ(result.search.nodesSearched, result.proofNodes);
}

TEST(MateProver, PositionsWithoutLegalMoves) {
    struct Case {
        const char* fen;
        const char* reason;
        int score;
        bool isMate;
    };
    const Case cases[] = {
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", "Die Partei am Zug steht bereits im Schachmatt.",
         -30000, true},
        {"k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", "Pattstellung: keine legalen Züge.", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        SearchEngine engine = makeProverEngine();
        const auto result = engine.solveMateIn(positionFromFEN(c.fen), 2, std::nullopt);
        EXPECT_EQ(result.status, (MateVerificationStatus{MateRefuted{c.reason}}));
        EXPECT_EQ(result.tree, nullptr);
        EXPECT_FALSE(result.search.bestMove.has_value());
        EXPECT_EQ(result.search.score, c.score);
        EXPECT_EQ(result.search.isMate, c.isMate);
        EXPECT_EQ(result.search.nodesSearched, 1u);
        EXPECT_DOUBLE_EQ(result.search.duration, 0.001);
        EXPECT_TRUE(result.search.lines.empty());
    }
}

TEST(MateProver, ACancelBeforeTheStartIsHonouredAndNoFallbackSearchRuns) {
    SearchEngine engine = makeProverEngine();
    engine.cancel();
    const auto result =
        engine.solveMateIn(positionFromFEN(std::string(Position::startFEN)), 3, std::nullopt);
    EXPECT_EQ(result.status, (MateVerificationStatus{MateUndecided{
                                 "Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht"}}));
    EXPECT_EQ(result.tree, nullptr);
    // No search ran after the cancel: no move and no score are known, so none is reported.
    EXPECT_FALSE(result.search.bestMove.has_value());
    EXPECT_TRUE(result.search.lines.empty());
    EXPECT_TRUE(result.search.principalVariation.empty());
    EXPECT_EQ(result.search.depthReached, 0);
    EXPECT_FALSE(engine.isCancelled()) << "the next job must start afresh";

    // A won position cancelled so does not pretend to be a draw with some first move.
    engine.cancel();
    const Position won = positionFromFEN("7k/8/5K2/8/8/8/8/6R1 w - - 0 1");
    const auto cancelled = engine.solveMateIn(won, 2, std::nullopt);
    EXPECT_TRUE(std::holds_alternative<MateUndecided>(cancelled.status.value));
    EXPECT_FALSE(cancelled.search.bestMove.has_value());
    EXPECT_TRUE(cancelled.search.lines.empty());

    // The engine still works for the next job.
    const auto next =
        engine.solveMateIn(positionFromFEN("7k/8/5K2/8/8/8/8/6R1 w - - 0 1"), 2, std::nullopt);
    EXPECT_TRUE(next.status.isProven());
}

TEST(MateProver, ACancelFromAnotherThreadEndsALongProofAtOnce) {
    SearchEngine engine = makeProverEngine();
    // A deep request that cannot finish quickly: no mate for White here.
    const Position position =
        positionFromFEN("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    std::jthread canceller([&engine] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        engine.cancel();
    });
    const auto started = std::chrono::steady_clock::now();
    const auto result = engine.solveMateIn(position, 6, std::nullopt);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_FALSE(result.status.isProven());
    EXPECT_TRUE(std::holds_alternative<MateUndecided>(result.status.value));
    EXPECT_EQ(result.search.depthReached, 0) << "no fallback search after a cancel";
    EXPECT_FALSE(result.search.bestMove.has_value());
    EXPECT_LT(seconds, 30.0);
}

TEST(MateProver, ADeadlineBeforeAnyKeyFallsBackToAShortSearch) {
    SearchEngine engine = makeProverEngine();
    const Position position =
        positionFromFEN("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    const auto result = engine.solveMateIn(position, 6, 0.05);
    EXPECT_EQ(result.status, (MateVerificationStatus{MateUndecided{
                                 "Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht"}}));
    EXPECT_EQ(result.status.summary(),
              "Nicht entschieden: Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht");
    EXPECT_TRUE(result.search.bestMove.has_value());
    EXPECT_GE(result.search.depthReached, 1) << "the fallback search ran";
}

TEST(MateProver, AProofCutShortLeavesTheNextProofOnTheSameProverUnchanged) {
    // Whatever a proof cut short by its deadline leaves behind, a later full proof on the same
    // prover finds the same mate with the same work; deadlines from a microsecond upwards cut
    // the first proof at ever later points.
    SearchEngine engine = makeProverEngine();
    MateProver prover(engine);
    const Position position = positionFromFEN("7k/8/8/5K2/8/8/8/6R1 w - - 0 1");
    const auto full = prover.solveMateIn(position, 3, std::nullopt);
    ASSERT_EQ(keysOf(full.status), std::set<std::string>{"f5g6"});
    int cut = 0;
    for (double seconds = 1e-6; seconds < 0.2; seconds *= 2) {
        const auto partial = prover.solveMateIn(position, 3, seconds);
        if (!partial.status.isProven()) ++cut;
        const auto result = prover.solveMateIn(position, 3, std::nullopt);
        EXPECT_EQ(keysOf(result.status), std::set<std::string>{"f5g6"}) << seconds;
        EXPECT_EQ(result.proofNodes, full.proofNodes) << seconds;
    }
    EXPECT_GT(cut, 0) << "no deadline cut the proof short";
}

TEST(SolutionTreeNode, IdsAreFreshUuidsAndLineLengthFollowsTheChildren) {
    std::mt19937_64 generator(7);
    const Move e2e4(Square(12), Square(28));
    const Move e7e5(Square(52), Square(36));
    auto leaf = std::make_shared<const SolutionTreeNode>(SolutionTreeNode::Id::random(generator),
                                                         e7e5, "e5", Color::black, false, 2,
                                                         std::vector<SolutionTreeNode::Ptr>{});
    const SolutionTreeNode root(SolutionTreeNode::Id::random(generator), e2e4, "e4", Color::white,
                                false, 1, {leaf});
    EXPECT_EQ(leaf->lineLength(), 1);
    EXPECT_EQ(root.lineLength(), 2);
    EXPECT_EQ(root.principalVariation(), (std::vector<Move>{e2e4, e7e5}));
    EXPECT_NE(root.id(), leaf->id());
    const std::string text = root.id().text();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[8], '-');
    EXPECT_EQ(text[14], '4');
    EXPECT_EQ(text.find_first_of("abcdef"), std::string::npos) << "upper case: " << text;
}

TEST(MateVerificationStatus, Summaries) {
    const Move key(Square(3), Square(59));
    EXPECT_EQ((MateVerificationStatus{MateProven{2, key, true, {}}}).summary(),
              "Matt in 2 bewiesen (eindeutiger Schlüsselzug)");
    EXPECT_EQ((MateVerificationStatus{MateProven{1, key, false, {key, key}}}).summary(),
              "Matt in 1 bewiesen (Nebenlösung: 2 weitere Schlüsselzüge)");
    EXPECT_EQ((MateVerificationStatus{MateRefuted{"Grund"}}).summary(), "Widerlegt: Grund");
    EXPECT_EQ((MateVerificationStatus{MateUndecided{"Grund"}}).summary(),
              "Nicht entschieden: Grund");
    EXPECT_FALSE((MateVerificationStatus{MateRefuted{"Grund"}}).isProven());
}

} // namespace
} // namespace sendrovi

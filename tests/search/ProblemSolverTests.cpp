/*
 * Checks ProblemSolver on helpmate, selfmate and stalemate problems, both against the brute-force
 * reference solvers from ProblemTestSupport and against hand-picked positions. Each solve gets the
 * problem type, the position, the number of moves, an optional time limit and sometimes a stop
 * token, and returns a ProblemSolution whose status, lines, key moves, reported length, node count
 * and German summary text are compared. Found lines become sets of UCI strings so that their order
 * does not matter, and they are replayed with playsLegally. Further tests cover the solution cap,
 * cancelling before and during a solve, the move-length limit, and the summary and raw-name
 * conversions.
 */
#include "search/ProblemSolver.h"

#include "ProblemTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stop_token>
#include <thread>

namespace sendrovi {
namespace {

using namespace sendrovi::testing;

// A set makes the comparison independent of the order in which the solver found its lines.
std::set<std::string> lineTexts(const ProblemSolution& solution) {
    std::set<std::string> texts;
    for (const auto& line : solution.lines)
        texts.insert(uciText(line));
    return texts;
}

std::set<std::string> keyTexts(const ProblemSolution& solution) {
    std::set<std::string> texts;
    for (const Move& key : solution.keyMoves)
        texts.insert(key.uci());
    return texts;
}

// Plays a line and reports whether it is legal from the position.
bool playsLegally(Position position, const std::vector<Move>& line) {
    // Each move is checked against the generated legal moves before it is played, so an illegal
    // move ends the check with false instead of being made.
    for (const Move& move : line) {
        const auto legal = legalMoves(position);
        if (std::find(legal.begin(), legal.end(), move) == legal.end()) return false;
        position.makeMove(move);
    }
    return true;
}

TEST(ProblemSolver, HelpmateInOneWithItsOnlyLine) {
    // Black's only move Kg8 walks into Ra8#.
    const Position position = positionFromFEN("7k/8/6K1/8/8/8/8/R7 b - - 0 1");
    ProblemSolver solver;
    // The fourth argument is the optional time limit; none means the search runs to completion.
    const auto solution = solver.solve(ProblemType::helpmate, position, 1, std::nullopt);
    EXPECT_EQ(solution.status, ProblemSolution::Status::solved);
    EXPECT_EQ(lineTexts(solution), std::set<std::string>{"h8g8 a1a8"});
    // Helpmate solutions report whole lines and no key moves.
    EXPECT_TRUE(solution.keyMoves.empty());
    // One helpmate move means one move for each side, which is two plies.
    EXPECT_EQ(solution.moves, 1);
    EXPECT_EQ(solution.summary(), "Hilfsmatt in 1: 1 Lösung");
    EXPECT_GT(solution.nodes, 0u);
}

TEST(ProblemSolver, HelpmateLinesMatchTheBruteForceReference) {
    // From the start position White helps Black to mate it in two: the Fool's mate family.
    const Position position = positionFromFEN(std::string(Position::startFEN));
    Position reference = position;
    std::vector<Move> line;
    std::set<std::string> expected;
    // Four plies are two moves for each side; the reference lists every line that ends in mate on
    // exactly the last ply.
    helpmateLines(reference, 4, line, expected);
    ASSERT_EQ(expected.size(), 8u);
    EXPECT_TRUE(expected.contains("f2f3 e7e5 g2g4 d8h4"));

    ProblemSolver solver;
    const auto solution = solver.solve(ProblemType::helpmate, position, 2, std::nullopt);
    EXPECT_EQ(solution.status, ProblemSolution::Status::solved);
    EXPECT_EQ(lineTexts(solution), expected);
    // The set would hide a duplicate, so the raw line count is compared as well.
    EXPECT_EQ(solution.lines.size(), expected.size()) << "no line twice";
    EXPECT_EQ(solution.summary(), "Hilfsmatt in 2: 8 Lösungen");
}

TEST(ProblemSolver, HelpmateStopsCollectingAtTheCap) {
    // The black rook has many spare moves before Rb8#, far more than fifty lines in all.
    const Position position = positionFromFEN("7k/8/6K1/8/8/8/r7/1R6 b - - 0 1");
    ProblemSolver solver;
    const auto solution = solver.solve(ProblemType::helpmate, position, 2, std::nullopt);
    EXPECT_EQ(solution.status, ProblemSolution::Status::solved);
    // Reaching at least maxSolutions shows that the solver stopped collecting by the cap and not
    // by running out of lines.
    EXPECT_GE(solution.lines.size(), ProblemSolver::maxSolutions);
    // The cap is tested on entry only, so one last-ply position may add a few more.
    EXPECT_LT(solution.lines.size(), ProblemSolver::maxSolutions + 20);
    for (const auto& found : solution.lines) {
        // Every capped line still has the full four plies and ends in mate.
        ASSERT_EQ(found.size(), 4u);
        EXPECT_TRUE(playsLegally(position, found)) << uciText(found);
        Position end = position;
        for (const Move& move : found)
            end.makeMove(move);
        EXPECT_TRUE(isMated(end)) << uciText(found);
    }
}

TEST(ProblemSolver, HelpmateLineThatMatesEarlyIsNoSolution) {
    // White to move, helpmate in 1: White must be mated after exactly two plies. White's Ra8+
    // mates Black at once, which ends the line early: no solution.
    const Position position = positionFromFEN("7k/8/6K1/8/8/8/8/R7 w - - 0 1");
    ProblemSolver solver;
    const auto solution = solver.solve(ProblemType::helpmate, position, 1, std::nullopt);
    // With White to move, the first ply already mates Black, so the line cannot reach the two
    // required plies.
    EXPECT_EQ(solution.status, ProblemSolution::Status::noSolution);
    EXPECT_TRUE(solution.lines.empty());
    EXPECT_EQ(solution.summary(), "Hilfsmatt in 1: keine Lösung");
}

TEST(ProblemSolver, SelfmateInOne) {
    // After Ra4 Black's only move g2 mates White.
    const Position position = positionFromFEN("8/8/8/8/8/6pk/8/R5BK w - - 0 1");
    Position reference = position;
    std::set<std::string> expectedKeys;
    for (const Move& move : legalMoves(reference)) {
        reference.makeMove(move);
        // The key has been played, so the reference starts with the defender to move and a budget
        // of one solver move.
        if (mustSelfmate(reference, 1)) expectedKeys.insert(move.uci());
        reference.unmakeMove(move);
    }
    ASSERT_EQ(expectedKeys, std::set<std::string>{"a1a4"});

    ProblemSolver solver;
    // Two moves are allowed, but a key already works in one, so the solver reports 1 as the
    // length.
    const auto solution = solver.solve(ProblemType::selfmate, position, 2, std::nullopt);
    EXPECT_EQ(solution.status, ProblemSolution::Status::solved);
    EXPECT_EQ(solution.moves, 1) << "the shortest length is reported";
    EXPECT_EQ(keyTexts(solution), expectedKeys);
    EXPECT_EQ(lineTexts(solution), std::set<std::string>{"a1a4 g3g2"});
    EXPECT_EQ(solution.summary(), "Selbstmatt in 1 bewiesen (eindeutiger Schlüsselzug)");
}

TEST(ProblemSolver, SelfmateKeysMatchTheReferenceAtTwoMoves) {
    // Without the bishop on g1 the king escapes to g1; the solver must agree with the
    // brute-force reference on every key of the shortest length.
    const Position position = positionFromFEN("8/8/8/8/8/6pk/8/R6K w - - 0 1");
    std::set<std::string> expectedKeys;
    int length = 0;
    // Lengths are tried from 1 upward until one gives keys; if neither 1 nor 2 does, length ends
    // at 2 and no solution is expected.
    for (int moves = 1; moves <= 2 && expectedKeys.empty(); ++moves) {
        Position reference = position;
        for (const Move& move : legalMoves(reference)) {
            reference.makeMove(move);
            if (mustSelfmate(reference, moves)) expectedKeys.insert(move.uci());
            reference.unmakeMove(move);
        }
        length = moves;
    }
    ProblemSolver solver;
    const auto solution = solver.solve(ProblemType::selfmate, position, 2, std::nullopt);
    EXPECT_EQ(keyTexts(solution), expectedKeys);
    EXPECT_EQ(solution.status, expectedKeys.empty() ? ProblemSolution::Status::noSolution
                                                    : ProblemSolution::Status::solved);
    EXPECT_EQ(solution.moves, length);
    for (const auto& found : solution.lines)
        EXPECT_TRUE(playsLegally(position, found));
}

TEST(ProblemSolver, StalemateProblems) {
    struct Case {
        const char* fen;
        int moves;
    };
    const Case cases[] = {
        {"k7/8/1K6/8/8/8/8/2Q5 w - - 0 1", 1}, // Qc7 and friends stalemate at once
        {"k7/8/8/1K6/8/8/8/2Q5 w - - 0 1", 2},
        {"7k/8/8/8/8/8/8/K5R1 w - - 0 1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        const Position position = positionFromFEN(c.fen);
        std::set<std::string> expectedKeys;
        int length = 0;
        // The same search for the shortest length; with one move, mustBeStalemated only accepts
        // keys that stalemate at once, because a budget below 2 allows no further pair of moves.
        for (int moves = 1; moves <= c.moves && expectedKeys.empty(); ++moves) {
            Position reference = position;
            for (const Move& move : legalMoves(reference)) {
                reference.makeMove(move);
                if (mustBeStalemated(reference, moves)) expectedKeys.insert(move.uci());
                reference.unmakeMove(move);
            }
            length = moves;
        }
        ProblemSolver solver;
        const auto solution = solver.solve(ProblemType::stalemate, position, c.moves, std::nullopt);
        EXPECT_EQ(keyTexts(solution), expectedKeys);
        EXPECT_EQ(solution.moves, length);
        // Stalemate problems store one line per key, and the line starts with that key.
        ASSERT_EQ(solution.lines.size(), solution.keyMoves.size());
        for (std::size_t i = 0; i < solution.lines.size(); ++i) {
            const auto& found = solution.lines[i];
            EXPECT_EQ(found.front(), solution.keyMoves[i]);
            EXPECT_TRUE(playsLegally(position, found)) << uciText(found);
            // A line is the key plus pairs of defender and solver moves, so its length is odd.
            EXPECT_EQ(found.size() % 2, 1u) << "ends on a solver move";
            Position end = position;
            for (const Move& move : found)
                end.makeMove(move);
            EXPECT_TRUE(isStalemated(end)) << uciText(found);
        }
    }
}

TEST(ProblemSolver, StalemateKeyThatStalematesAtOnceStoresOnlyTheKey) {
    const Position position = positionFromFEN("k7/8/1K6/8/8/8/8/2Q5 w - - 0 1");
    ProblemSolver solver;
    const auto solution = solver.solve(ProblemType::stalemate, position, 1, std::nullopt);
    ASSERT_FALSE(solution.lines.empty());
    for (const auto& found : solution.lines)
        EXPECT_EQ(found.size(), 1u);
    EXPECT_TRUE(keyTexts(solution).contains("c1c7"));
}

TEST(ProblemSolver, RootWithoutLegalMovesHasNoSolutionForEveryType) {
    // Black is checkmated on the back rank, so the root has no legal move for any problem type.
    const Position mated = positionFromFEN("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1");
    for (ProblemType type : allProblemTypes) {
        ProblemSolver solver;
        const auto solution = solver.solve(type, mated, 2, std::nullopt);
        EXPECT_EQ(solution.status, ProblemSolution::Status::noSolution) << rawValue(type);
        EXPECT_TRUE(solution.lines.empty());
        EXPECT_TRUE(solution.keyMoves.empty());
    }
}

TEST(ProblemSolver, CancelStopsTheSolveAndIsNotLostWhenItComesFirst) {
    ProblemSolver solver;
    // The cancel comes before solve starts and must still stop the next job instead of being lost.
    solver.cancel();
    const auto solution =
        solver.solve(ProblemType::helpmate, positionFromFEN(std::string(Position::startFEN)), 4, 60.0);
    EXPECT_EQ(solution.status, ProblemSolution::Status::undecided);
    EXPECT_TRUE(solution.lines.empty());
    EXPECT_EQ(solution.summary(), "Hilfsmatt in 4: Zeitlimit erreicht");
}

TEST(ProblemSolver, ACancelEndsOneJobOnlyAndTheSolverServesTheNext) {
    const Position position = positionFromFEN("7k/8/6K1/8/8/8/8/R7 b - - 0 1");
    ProblemSolver solver;
    // This cancel is used up by the first solve only; the second solve on the same solver runs
    // normally.
    solver.cancel();
    EXPECT_EQ(solver.solve(ProblemType::helpmate, position, 1, std::nullopt).status,
              ProblemSolution::Status::undecided);
    const auto next = solver.solve(ProblemType::helpmate, position, 1, std::nullopt);
    EXPECT_EQ(next.status, ProblemSolution::Status::solved);
    EXPECT_EQ(lineTexts(next), std::set<std::string>{"h8g8 a1a8"});

    // A cancel from another thread during a long job is consumed by that job as well.
    std::jthread canceller([&solver] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        solver.cancel();
    });
    const Position endless = positionFromFEN("4k3/8/8/8/8/8/3N4/4K3 b - - 0 1");
    EXPECT_EQ(solver.solve(ProblemType::helpmate, endless, 8, std::nullopt).status,
              ProblemSolution::Status::undecided);
    // Joining first makes sure the cancel has already happened and was used up by the long job
    // before the last solve checks that the solver works again.
    canceller.join();
    EXPECT_EQ(solver.solve(ProblemType::helpmate, position, 1, std::nullopt).status,
              ProblemSolution::Status::solved);
}

TEST(ProblemSolver, LengthsBeyondTheCapAreRefusedAndTheCapItselfIsSafe) {
    const Position position = positionFromFEN("4k3/8/8/8/8/8/3N4/4K3 b - - 0 1");
    for (ProblemType type : allProblemTypes) {
        ProblemSolver solver;
        // 1000 is above maxMoves, which the summary text gives as 100, so the request is refused
        // with an error before any search: no nodes are counted.
        const auto refused = solver.solve(type, position, 1000, std::nullopt);
        EXPECT_EQ(refused.status, ProblemSolution::Status::undecided);
        EXPECT_EQ(refused.moves, 1000);
        EXPECT_EQ(refused.nodes, 0u);
        ASSERT_TRUE(refused.error);
        EXPECT_EQ(refused.summary(), std::string(localizedName(type)) +
                                         " in 1000: zu lang, gelöst werden höchstens 100 Züge");
        // One move past the cap is refused as well, even with a time limit.
        EXPECT_EQ(solver.solve(type, position, ProblemSolver::maxMoves + 1, 1.0).status,
                  ProblemSolution::Status::undecided);
    }
    // At the cap the depth-first helpmate search runs straight down to its deepest ply at once:
    // the recursion must fit a thread's stack.
    ProblemSolver solver;
    // At exactly the cap the request is accepted; the 0.5 time limit ends it as undecided with no
    // error.
    const auto deepest =
        solver.solve(ProblemType::helpmate, position, ProblemSolver::maxMoves, 0.5);
    EXPECT_EQ(deepest.status, ProblemSolution::Status::undecided);
    EXPECT_FALSE(deepest.error);
    EXPECT_EQ(deepest.summary(), "Hilfsmatt in 100: Zeitlimit erreicht");
}

TEST(ProblemSolver, StopTokenAndDeadlineStopTheSolveAndKeepWhatWasFound) {
    std::stop_source source;
    // The stop is requested before the solve, so it ends at once.
    source.request_stop();
    ProblemSolver solver;
    const auto stopped =
        solver.solve(ProblemType::selfmate, positionFromFEN(std::string(Position::startFEN)), 3,
                     std::nullopt, source.get_token());
    EXPECT_EQ(stopped.status, ProblemSolution::Status::undecided);
    // With nothing found, moves keeps the requested length and not a shortest one.
    EXPECT_EQ(stopped.moves, 3) << "the requested number when nothing was found";

    // A deadline that runs out during a large search (king and knight cannot mate, so the
    // whole tree would have to be enumerated): undecided.
    ProblemSolver timed;
    const Position start = positionFromFEN("4k3/8/8/8/8/8/3N4/4K3 b - - 0 1");
    const auto partial = timed.solve(ProblemType::helpmate, start, 8, 0.05);
    EXPECT_EQ(partial.status, ProblemSolution::Status::undecided);
    // Lines found before the deadline are kept, and each of them must be legal.
    for (const auto& found : partial.lines)
        EXPECT_TRUE(playsLegally(start, found));
}

TEST(ProblemSolver, NonPositiveMoveCountsAsOne) {
    ProblemSolver solver;
    const auto solution = solver.solve(
        ProblemType::helpmate, positionFromFEN("7k/8/6K1/8/8/8/8/R7 b - - 0 1"), -2, std::nullopt);
    // A length of -2 is raised to 1, and the helpmate in 1 still finds its one line.
    EXPECT_EQ(solution.moves, 1);
    EXPECT_EQ(solution.lines.size(), 1u);
}

TEST(ProblemSolution, SummaryTexts) {
    const Move move(Square(12), Square(28));
    struct Case {
        ProblemType type;
        ProblemSolution::Status status;
        int moves;
        std::size_t lines;
        std::size_t keys;
        const char* text;
    };
    using S = ProblemSolution::Status;
    const Case cases[] = {
        {ProblemType::helpmate, S::noSolution, 1, 0, 0, "Hilfsmatt in 1: keine Lösung"},
        {ProblemType::selfmate, S::undecided, 3, 2, 2,
         "Selbstmatt in 3: Zeitlimit erreicht, bisher 2 gefunden"},
        {ProblemType::stalemate, S::undecided, 2, 0, 0, "Patt in 2: Zeitlimit erreicht"},
        {ProblemType::stalemate, S::solved, 2, 1, 1,
         "Patt in 2 bewiesen (eindeutiger Schlüsselzug)"},
        {ProblemType::selfmate, S::solved, 2, 2, 2,
         "Selbstmatt in 2 bewiesen (Nebenlösung: 1 weiterer Schlüsselzug)"},
        {ProblemType::selfmate, S::solved, 2, 3, 3,
         "Selbstmatt in 2 bewiesen (Nebenlösung: 2 weitere Schlüsselzüge)"},
        {ProblemType::helpmate, S::solved, 2, 1, 0, "Hilfsmatt in 2: 1 Lösung"},
        {ProblemType::helpmate, S::solved, 3, 5, 0, "Hilfsmatt in 3: 5 Lösungen"},
    };
    for (const Case& c : cases) {
        ProblemSolution solution;
        solution.type = c.type;
        solution.status = c.status;
        solution.moves = c.moves;
        // Each line is one move; only the counts matter to summary.
        solution.lines.assign(c.lines, {move});
        solution.keyMoves.assign(c.keys, move);
        // Helpmate texts count lines, which is why the helpmate cases have no keys; for solved
        // selfmate and stalemate, one key gives the unique-key text, and each key beyond the first
        // is counted as a further key.
        EXPECT_EQ(solution.summary(), c.text);
    }
}

TEST(ProblemType, RawValues) {
    EXPECT_EQ(problemTypeFromRawValue("Patt"), ProblemType::stalemate);
    EXPECT_EQ(problemTypeFromRawValue("Hilfsmatt"), ProblemType::helpmate);
    EXPECT_EQ(problemTypeFromRawValue("Selbstmatt"), ProblemType::selfmate);
    // The raw names must match exactly, so a lowercase spelling is rejected.
    EXPECT_EQ(problemTypeFromRawValue("patt"), std::nullopt);
    EXPECT_EQ(problemTypeFromRawValue(""), std::nullopt);
    EXPECT_EQ(localizedName(ProblemType::selfmate), "Selbstmatt");
}

} // namespace
} // namespace sendrovi

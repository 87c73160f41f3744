#include "search/GameAnalysisReport.h"
#include "search/GameAnalyzer.h"
#include "search/GameEvaluation.h"

#include "ProblemTestSupport.h"

#include <gtest/gtest.h>

#include "rules/PGN.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <stop_token>

namespace sendrovi {
namespace {

using namespace sendrovi::testing;

// Plays UCI texts from the position and returns the generator's moves.
std::vector<Move> movesFrom(const Position& start, const std::vector<std::string>& texts) {
    Position position = start;
    std::vector<Move> moves;
    for (const std::string& text : texts) {
        auto move = Move::fromUCI(text, position);
        if (!move) {
            ADD_FAILURE() << "illegal test move " << text;
            break;
        }
        moves.push_back(*move);
        position.makeMove(*move);
    }
    return moves;
}

// The first move 1.e4 analysed with scripted scores: White's position searched to `best`
// (best move a3), the position after it to `after`, and 1.e4 on its own to `played`.
MoveAssessment firstMoveJudged(const std::vector<int>& best, const std::vector<int>& played,
                               int after) {
    const Position start;
    GameAnalyzer analyzer;
    const auto report = analyzer.analyze(
        start, movesFrom(start, {"e2e4"}), "Test",
        [&](const Position& position) {
            GameAnalyzer::Verdict verdict;
            const bool white = position.sideToMove == Color::white;
            verdict.scoresByDepth = white ? best : std::vector<int>(3, -after);
            if (white) verdict.bestMove = Move::fromUCI("a2a3", position);
            verdict.score = verdict.scoresByDepth.back();
            return verdict;
        },
        nullptr, {}, [&](const Position&, const Move&, int) { return played; });
    if (!report) throw std::runtime_error("the analysis gave no report");
    return report->assessments.at(0);
}

// The first game of a PGN file under tests/data/pgn.
PGNGame gameFromFile(const std::string& name) {
    std::ifstream file(std::string(HALVMARK_TEST_DATA_DIR) + "/pgn/" + name);
    std::stringstream text;
    text << file.rdbuf();
    auto game = PGN::parseResult(text.str());
    if (!game) ADD_FAILURE() << name << ": " << game.error().errorDescription();
    return game ? std::move(game).value() : PGNGame{};
}

// The moves `from` to `to` (half-moves from the start) of a stored game, with the position
// before the first of them.
std::pair<Position, std::vector<Move>> stretchOf(const std::string& file, std::size_t moveCount,
                                                 std::size_t from, std::size_t to) {
    const PGNGame game = gameFromFile(file);
    if (game.moves.size() != moveCount) throw std::runtime_error(file + ": not the stored game");
    Position position = game.initialPosition;
    for (std::size_t i = 0; i < from; ++i)
        position.makeMove(game.moves[i]);
    return {position, std::vector<Move>(game.moves.begin() + from, game.moves.begin() + to)};
}

// The judgements of the plies whose SAN is listed, by SAN.
std::map<std::string, std::optional<MoveJudgement>>
judgementsOf(const GameAnalysisReport& report, const std::vector<std::string>& sans) {
    std::map<std::string, std::optional<MoveJudgement>> found;
    for (const MoveAssessment& a : report.assessments) {
        if (std::find(sans.begin(), sans.end(), a.moveNumberText + a.san) != sans.end())
            found[a.moveNumberText + a.san] = a.judgement;
    }
    return found;
}

TEST(GameEvaluation, TextClampAndWinningChances) {
    struct Case {
        int score;
        const char* text;
        int clamped;
    };
    const Case cases[] = {
        {0, "+0.00", 0},          {-5, "\u22120.05", -5},
        {35, "+0.35", 35},        {-120, "\u22121.20", -120},
        {27999, "+279.99", 1000}, {28000, "#1000", 1000},
        {29999, "#1", 1000},      {-29998, "#\u22121", -1000},
        {30000, "Matt", 1000},    {-30000, "Matt", -1000},
        {1500, "+15.00", 1000},   {-27999, "\u2212279.99", -1000},
        {999, "+9.99", 999},      {-28000, "#\u22121000", -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        const GameEvaluation evaluation{c.score};
        EXPECT_EQ(evaluation.text(), c.text);
        EXPECT_EQ(evaluation.clampedCentipawns(), c.clamped);
    }
    EXPECT_EQ(GameEvaluation{29998}.mateInMoves(), 1);
    EXPECT_EQ(GameEvaluation{29997}.mateInMoves(), 2);
    EXPECT_EQ(GameEvaluation{27999}.mateInMoves(), std::nullopt);
    EXPECT_EQ(GameEvaluation{0}.winningChances(), 0.0);
    EXPECT_EQ(GameEvaluation{27999}.winningChances(), 1.0);
    EXPECT_EQ(GameEvaluation{-28000}.winningChances(), -1.0);
    EXPECT_NEAR(GameEvaluation{100}.winningChances(), 0.182, 0.001);
    EXPECT_NEAR(GameEvaluation{300}.winningChances(), 0.502, 0.001);
    EXPECT_NEAR(GameEvaluation{1000}.winningChances(), 0.951, 0.001);
}

TEST(MoveJudgement, ThresholdsNamesAndGlyphs) {
    EXPECT_EQ(moveJudgementForDrop(0.1), MoveJudgement::inaccuracy);
    EXPECT_EQ(moveJudgementForDrop(0.0999), std::nullopt);
    EXPECT_EQ(moveJudgementForDrop(0.2), MoveJudgement::mistake);
    EXPECT_EQ(moveJudgementForDrop(0.3), MoveJudgement::blunder);
    EXPECT_EQ(moveJudgementForDrop(-0.5), std::nullopt);
    EXPECT_EQ(moveJudgementForDrop(std::nan("")), std::nullopt);
    EXPECT_EQ(moveJudgementFromRawValue("??"), MoveJudgement::blunder);
    EXPECT_EQ(moveJudgementFromRawValue("!!"), std::nullopt);
    EXPECT_EQ(germanName(MoveJudgement::mistake), "Fehler");
    EXPECT_EQ(nag(MoveJudgement::inaccuracy), "$6");
    EXPECT_EQ(rawValue(MoveJudgement::inaccuracy), "?!");
}

MoveAssessment assessment(int ply, Color mover, int loss, std::optional<MoveJudgement> judgement,
                          int after = 0, std::optional<std::string> bestSAN = std::nullopt) {
    MoveAssessment a;
    a.ply = ply;
    a.mover = mover;
    a.centipawnLoss = loss;
    a.judgement = judgement;
    a.after = GameEvaluation{after};
    a.bestSAN = std::move(bestSAN);
    return a;
}

TEST(GameAnalysisReport, SideSummariesCountAndTruncateTheAverage) {
    GameAnalysisReport report;
    report.assessments = {
        assessment(0, Color::white, 10, MoveJudgement::mistake),
        assessment(1, Color::black, 1, std::nullopt),
        assessment(2, Color::white, 0, std::nullopt),
        assessment(3, Color::black, 0, MoveJudgement::blunder),
        assessment(4, Color::white, 5, MoveJudgement::inaccuracy),
    };
    EXPECT_EQ(report.summary(Color::white), (GameAnalysisSideSummary{1, 1, 0, 5}));
    EXPECT_EQ(report.summary(Color::black), (GameAnalysisSideSummary{0, 0, 1, 0}));
    EXPECT_EQ(GameAnalysisReport{}.summary(Color::white), (GameAnalysisSideSummary{}));
}

TEST(GameAnalysisReport, AnnotationsAddEvaluationsAndOneQualityGlyph) {
    GameAnalysisReport report;
    report.assessments = {
        assessment(0, Color::white, 150, MoveJudgement::mistake, -120, "exd5"),
        assessment(1, Color::black, 0, std::nullopt, 35),
        assessment(2, Color::white, 300, MoveJudgement::blunder, -29998),
        assessment(3, Color::black, 0, std::nullopt, -30000),
    };
    PGNAnnotations kept;
    kept.nags[1] = {"$1", "$14"};
    kept.nags[2] = {"$1"};
    kept.comments[2] = {"alter Kommentar"};
    kept.variations[1] = {"1. d4"};
    kept.comments[0] = {"Vorwort"};

    const PGNAnnotations result = report.annotations(kept);
    EXPECT_EQ(result.nags.at(1), (std::vector<std::string>{"$14", "$2"}));
    EXPECT_EQ(result.comments.at(1),
              (std::vector<std::string>{"[%eval -1.20] Fehler. Besser war exd5."}));
    EXPECT_EQ(result.nags.at(2), (std::vector<std::string>{"$1"})) << "unjudged keeps its NAGs";
    EXPECT_EQ(result.comments.at(2), (std::vector<std::string>{"alter Kommentar", "[%eval 0.35]"}));
    EXPECT_EQ(result.nags.at(3), (std::vector<std::string>{"$4"}));
    EXPECT_EQ(result.comments.at(3), (std::vector<std::string>{"[%eval #-1]"}))
        << "judged without a better move: the evaluation alone";
    EXPECT_EQ(result.comments.at(4), (std::vector<std::string>{"[%eval #0]"}));
    EXPECT_EQ(result.comments.at(0), (std::vector<std::string>{"Vorwort"}));
    EXPECT_EQ(result.variations, kept.variations);

    EXPECT_EQ(GameAnalysisReport{}.annotations(kept), kept);
}

// An evaluator that answers from a table of White-view scores, one per position in game
// order, and records what it was asked.
struct ScriptedEvaluator {
    std::vector<int> whiteScores;
    std::vector<std::optional<std::string>> bestMoves; // UCI text or none, per position
    int calls = 0;

    GameAnalyzer::Evaluator function() {
        return [this](const Position& position) {
            const std::size_t k = static_cast<std::size_t>(calls++);
            const int white = whiteScores.at(k);
            GameAnalyzer::Verdict verdict;
            verdict.score = position.sideToMove == Color::white ? white : -white;
            if (k < bestMoves.size() && bestMoves[k])
                verdict.bestMove = Move::fromUCI(*bestMoves[k], position);
            return verdict;
        };
    }
};

TEST(GameAnalyzer, JudgesByWinningChancesAndLosesByClampedCentipawns) {
    // Each row: a White move and a Black move, with White-view evaluations before and after.
    struct Case {
        int before;
        int after;
        Color mover;
        int loss;
        std::optional<MoveJudgement> judgement;
    };
    const Case cases[] = {
        {50, -150, Color::white, 200, MoveJudgement::blunder},
        {500, 250, Color::white, 250, MoveJudgement::mistake},
        {0, -60, Color::white, 60, MoveJudgement::inaccuracy},
        {30, 0, Color::white, 30, std::nullopt},
        {-50, 150, Color::black, 200, MoveJudgement::blunder},
        {-100, -300, Color::black, 0, std::nullopt}, // improves Black's position
    };
    const Position start;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        // Black's case starts after 1. e4 so that Black moves first in the analysed list.
        Position initial = start;
        std::vector<std::string> texts{"e2e4"};
        if (c.mover == Color::black) {
            initial.makeMove(*Move::fromUCI("e2e4", initial));
            texts = {"e7e5"};
        }
        ScriptedEvaluator evaluator{{c.before, c.after}, {"a2a3"}};
        if (c.mover == Color::black) evaluator.bestMoves = {"a7a6"};
        GameAnalyzer analyzer;
        const auto report = analyzer.analyze(initial, movesFrom(initial, texts), "Test",
                                             evaluator.function(), nullptr);
        ASSERT_TRUE(report.has_value());
        ASSERT_EQ(report->assessments.size(), 1u);
        const MoveAssessment& a = report->assessments[0];
        EXPECT_EQ(a.mover, c.mover);
        EXPECT_EQ(a.centipawnLoss, c.loss);
        EXPECT_EQ(a.judgement, c.judgement);
        EXPECT_EQ(a.bestSAN, c.mover == Color::white ? "a3" : "a6");
        EXPECT_EQ(a.moveNumberText, c.mover == Color::white ? "1." : "1\u2026");
        EXPECT_EQ(a.before, GameEvaluation{c.before});
        EXPECT_EQ(a.after, GameEvaluation{c.after});
        EXPECT_EQ(report->engineName, "Test");
    }
}

// A move the engine did not choose is weighed in the position before it: the played move's own
// search there against the best score of the same depth. What the search of the position after
// the move found (shown as the evaluation after it) does not decide: two searches of two
// positions, compared as they ended, judged how far each got.
TEST(GameAnalyzer, APlayedMoveIsWeighedInThePositionBeforeIt) {
    struct Case {
        const char* name;
        std::vector<int> best;   // White to move, White's view, depth 1 first
        std::vector<int> played; // e4 searched in the same position, White's view
        int loss;
        std::optional<MoveJudgement> judgement;
    };
    const std::vector<int> even(10, 30);
    std::vector<int> lateFind(11, 30);
    lateFind.push_back(300); // depth 12 finds more for the best move than depth 8 could
    const Case cases[] = {
        {"the played move holds", even, std::vector<int>(10, 25), 5, std::nullopt},
        {"a real loss", even, std::vector<int>(10, -300), 330, MoveJudgement::blunder},
        {"better than the engine's choice", even, std::vector<int>(10, 60), 0, std::nullopt},
        // Compared at the deepest depth both searches completed.
        {"the played move's search got less deep", lateFind, std::vector<int>(8, 20), 10,
         std::nullopt},
        // A mate either search has seen through counts whatever the other's depth.
        {"a mate the best move forces", {50, 50, 29997}, {40, 40, 40}, 960, MoveJudgement::blunder},
        {"the played move is mated", even, {30, 30, -29996}, 1030, MoveJudgement::blunder},
    };
    const Position start;
    const auto moves = movesFrom(start, {"e2e4"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, int>> asked;
        GameAnalyzer analyzer;
        const auto report = analyzer.analyze(
            start, moves, "Test",
            [&](const Position& position) {
                GameAnalyzer::Verdict verdict;
                if (position.sideToMove == Color::white) {
                    verdict.scoresByDepth = c.best;
                    verdict.bestMove = Move::fromUCI("a2a3", position);
                } else {
                    verdict.scoresByDepth.assign(14, 900); // Black's view: e4 lost, it says
                }
                verdict.score = verdict.scoresByDepth.back();
                return verdict;
            },
            nullptr, {},
            [&](const Position& position, const Move& move, int depth) {
                asked.emplace_back(move.uci() + " " + position.fen(), depth);
                return c.played;
            });
        ASSERT_TRUE(report.has_value());
        const MoveAssessment& a = report->assessments[0];
        EXPECT_EQ(a.centipawnLoss, c.loss);
        EXPECT_EQ(a.judgement, c.judgement);
        EXPECT_EQ(a.bestSAN, "a3");
        // What is shown stays the full evaluation of each position.
        EXPECT_EQ(a.before, GameEvaluation{c.best.back()});
        EXPECT_EQ(a.after, GameEvaluation{-900});
        const std::vector<std::pair<std::string, int>> expected{
            {"e2e4 " + start.fen(), static_cast<int>(c.best.size())}};
        EXPECT_EQ(asked, expected) << "the played move, to the depth the position's search got";
    }
}

// Two searches of one position differ by a few centipawns, and the last iteration may find a
// new best move whose refutation lies beyond it: a loss counts only as far as it holds at both
// of the last two depths the two searches completed.
TEST(GameAnalyzer, ALossMustHoldAtTheLastTwoDepths) {
    struct Case {
        const char* name;
        std::vector<int> best;   // White to move, White's view
        std::vector<int> played; // the played move on its own, White's view
        int loss;
        std::optional<MoveJudgement> judgement;
    };
    const Case cases[] = {
        // The scores of 11… Nbd7 in the Opera game, from the mover's view: the engine
        // preferred the played move up to depth 12, and Kd8 only at depth 13.
        {"a best move found by the last depth alone",
         {-193, -169, -171, -158, -347},
         {-168, -174, -167, -174, -820},
         16,
         std::nullopt},
        {"a loss at both depths: the smaller decides",
         {30, 30, 30, 30},
         {30, 30, -200, -300},
         230,
         MoveJudgement::blunder},
        {"a mistake at one depth and a blunder at the other",
         {30, 30, 30},
         {30, -300, -120},
         150,
         MoveJudgement::mistake},
        {"one depth alone", {50}, {-250}, 300, MoveJudgement::blunder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MoveAssessment a = firstMoveJudged(c.best, c.played, 0);
        EXPECT_EQ(a.centipawnLoss, c.loss);
        EXPECT_EQ(a.judgement, c.judgement);
    }
}

// A mate counts as ±1 whatever its length: a move after which the mover has a forced mate loses
// nothing, also when the played move's own search (to the depth that proved the shorter mate)
// misses the longer one that the search of the position after it has seen.
TEST(GameAnalyzer, AMoveThatKeepsAForcedMateLosesNothing) {
    struct Case {
        const char* name;
        std::vector<int> best;   // White to move, White's view
        std::vector<int> played; // the played move on its own, White's view
        int after;               // the position after the move, White's view
        int loss;
        std::optional<MoveJudgement> judgement;
    };
    const Case cases[] = {
        {"mate in 4 kept as mate in 5", {300, 29993}, {-263, -263}, 29991, 0, std::nullopt},
        {"the played search sees the longer mate",
         {300, 29993},
         {-150, 29991},
         900,
         0,
         std::nullopt},
        {"the mate given up", {300, 29993}, {-263, -263}, 900, 1263, MoveJudgement::blunder},
        {"a mate only the search after the move saw",
         {300, 300},
         {-263, -263},
         29991,
         0,
         std::nullopt},
        {"a mate for the other side after it",
         {300, 29993},
         {-263, -263},
         -29990,
         1263,
         MoveJudgement::blunder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MoveAssessment a = firstMoveJudged(c.best, c.played, c.after);
        EXPECT_EQ(a.centipawnLoss, c.loss);
        EXPECT_EQ(a.judgement, c.judgement);
        EXPECT_EQ(a.after, GameEvaluation{c.after});
    }
}

// Lasker vs Thomas, London 1912, from 14. h4+ (mate in 5; 14. f4+ mates in 4) to the end:
// 16. Be2+ mates in 3 where 16. O-O-O+ mates in 2. White keeps the mate with every move.
TEST(GameAnalyzer, BuiltInAnalysisKeepsTheMatesOfLaskerThomas) {
    const auto [position, finish] = stretchOf("lasker-thomas-1912.pgn", 35, 26, 35);
    GameAnalyzer analyzer;
    analyzer.secondsPerPosition = 0.05;
    analyzer.maxDepth = 20;
    const auto report = analyzer.analyze(position, finish, nullptr);
    ASSERT_TRUE(report.has_value());
    ASSERT_EQ(report->assessments.front().san, "h4+");
    EXPECT_TRUE(report->assessments.front().before.isMate());
    for (const MoveAssessment& a : report->assessments) {
        SCOPED_TRACE(a.moveNumberText + a.san);
        EXPECT_EQ(a.judgement, std::nullopt);
        if (a.mover == Color::white) {
            EXPECT_EQ(a.centipawnLoss, 0);
        }
    }
}

// The Opera game (Morphy, Paris 1858) from 8. Nc3 to 11… Nbd7 at the application's budget
// (0.5 s, depth 20). Every position is searched by a fresh engine, so these plies get the
// verdicts of the whole game. Stronger engines see 8. Nc3 (+2.05 against Qxb7 +2.27) as next
// to no loss and play 11… Nbd7 themselves.
TEST(GameAnalyzer, OperaGameNc3IsNoBlunderAndNbd7IsNotJudged) {
    const auto [position, middle] = stretchOf("opera-1858.pgn", 33, 14, 22);
    GameAnalyzer analyzer;
    analyzer.secondsPerPosition = 0.5;
    analyzer.maxDepth = 20;
    const auto report = analyzer.analyze(position, middle, nullptr);
    ASSERT_TRUE(report.has_value());
    const auto found = judgementsOf(*report, {"8.Nc3", "11\u2026Nbd7"});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found.at("8.Nc3"), MoveJudgement::blunder);
    EXPECT_EQ(found.at("11\u2026Nbd7"), std::nullopt);
}

// The played move is searched only where the engine chose another move and told its depths;
// without depths (an outside engine) the evaluations before and after the move decide.
TEST(GameAnalyzer, APlayedMoveIsSearchedOnlyWhereTheEngineChoseAnother) {
    const Position start;
    const auto moves = movesFrom(start, {"e2e4", "e7e5", "g1f3"});
    struct Case {
        bool depths;
        int scorerCalls;
        std::optional<MoveJudgement> firstJudgement;
    };
    for (const Case& c : {Case{true, 2, std::nullopt}, Case{false, 0, MoveJudgement::blunder}}) {
        SCOPED_TRACE(c.depths);
        int scorerCalls = 0;
        GameAnalyzer analyzer;
        const auto report = analyzer.analyze(
            start, moves, "Test",
            [&](const Position& position) {
                // Agrees with 1… e5 only; after 1. e4 it says White is three pawns down.
                const bool white = position.sideToMove == Color::white;
                GameAnalyzer::Verdict verdict;
                verdict.score = white ? (position.fullmoveNumber == 1 ? 0 : -300) : 300;
                verdict.bestMove = Move::fromUCI(white ? "a2a3" : "e7e5", position);
                if (c.depths) verdict.scoresByDepth.assign(6, verdict.score);
                return verdict;
            },
            nullptr, {},
            [&](const Position&, const Move&, int) {
                ++scorerCalls;
                return std::vector<int>(6, -5);
            });
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(scorerCalls, c.scorerCalls) << "1. e4 and 2. Nf3, not 1… e5";
        EXPECT_EQ(report->assessments[0].judgement, c.firstJudgement);
        EXPECT_EQ(report->assessments[1].judgement, std::nullopt);
    }
}

TEST(GameAnalyzer, MateAtTheEndIsScoredWithoutAskingTheEvaluator) {
    // Fool's mate: Black mates, so the final position is -30000 and never evaluated.
    const Position start;
    const auto moves = movesFrom(start, {"f2f3", "e7e5", "g2g4", "d8h4"});
    ScriptedEvaluator evaluator{{0, 0, 0, 0}, {}};
    std::vector<std::pair<int, int>> progress;
    GameAnalyzer analyzer;
    const auto report =
        analyzer.analyze(start, moves, "Test", evaluator.function(),
                         [&](int done, int total) { progress.emplace_back(done, total); });
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(evaluator.calls, 4);
    ASSERT_EQ(report->evaluations.size(), 5u);
    EXPECT_EQ(report->evaluations.back(), GameEvaluation{-30000});
    EXPECT_EQ(report->assessments.back().san, "Qh4#");
    EXPECT_EQ(report->assessments.back().after.text(), "Matt");
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    for (std::size_t i = 0; i < report->assessments.size(); ++i) {
        EXPECT_EQ(report->assessments[i].ply, static_cast<int>(i));
        EXPECT_EQ(report->assessments[i].before, report->evaluations[i]);
        EXPECT_EQ(report->assessments[i].after, report->evaluations[i + 1]);
    }
}

TEST(GameAnalyzer, TerminalStartPositionsAndEmptyGames) {
    struct Case {
        const char* fen;
        int score;
        int calls;
    };
    const Case cases[] = {
        {"R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", 30000, 0}, // Black is mated
        {"k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", 0, 0},        // stalemate
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 17, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        ScriptedEvaluator evaluator{{17}, {}};
        int progressCalls = 0;
        GameAnalyzer analyzer;
        const auto report = analyzer.analyze(positionFromFEN(c.fen), {}, "Test",
                                             evaluator.function(), [&](int done, int total) {
                                                 ++progressCalls;
                                                 EXPECT_EQ(done, 1);
                                                 EXPECT_EQ(total, 1);
                                             });
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->evaluations, (std::vector<GameEvaluation>{{c.score}}));
        EXPECT_TRUE(report->assessments.empty());
        EXPECT_EQ(evaluator.calls, c.calls);
        EXPECT_EQ(progressCalls, 1);
    }
}

TEST(GameAnalyzer, AgreementAndMissingBestMoves) {
    const Position start;
    const auto moves = movesFrom(start, {"e2e4", "e7e5"});
    // The engine names the played move each time: no judgement, no loss, no better move,
    // even though the scores drop sharply.
    ScriptedEvaluator agreeing{{300, -300, -300}, {"e2e4", "e7e5"}};
    GameAnalyzer analyzer;
    auto report = analyzer.analyze(start, moves, "Test", agreeing.function(), nullptr);
    ASSERT_TRUE(report.has_value());
    for (const auto& a : report->assessments) {
        EXPECT_EQ(a.judgement, std::nullopt);
        EXPECT_EQ(a.centipawnLoss, 0);
        EXPECT_EQ(a.bestSAN, std::nullopt);
        EXPECT_TRUE(a.bestMove.has_value());
    }

    // No best move at all: judged and charged, but no better move named.
    ScriptedEvaluator silent{{300, -300, -300}, {}};
    report = analyzer.analyze(start, moves, "Test", silent.function(), nullptr);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->assessments[0].judgement, MoveJudgement::blunder);
    EXPECT_EQ(report->assessments[0].centipawnLoss, 600);
    EXPECT_EQ(report->assessments[0].bestSAN, std::nullopt);
    EXPECT_EQ(report->assessments[0].bestMove, std::nullopt);
}

TEST(GameAnalyzer, IllegalBestMoveFromAnOutsideEngineCountsAsNone) {
    const Position start;
    const auto moves = movesFrom(start, {"e2e4"});
    GameAnalyzer analyzer;
    const auto report = analyzer.analyze(
        start, moves, "Test",
        [](const Position& position) {
            // e2e5 is no legal move anywhere in this game; a8a1 starts on a black rook.
            const Move bogus = position.sideToMove == Color::white ? Move(Square(12), Square(36))
                                                                   : Move(Square(56), Square(0));
            return GameAnalyzer::Verdict{position.sideToMove == Color::white ? 0 : 500, bogus, {}};
        },
        nullptr);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->assessments[0].bestMove, std::nullopt);
    EXPECT_EQ(report->assessments[0].bestSAN, std::nullopt);
    EXPECT_EQ(report->assessments[0].judgement, MoveJudgement::blunder);
}

TEST(GameAnalyzer, EvaluatorErrorEndsTheAnalysis) {
    const Position start;
    const auto moves = movesFrom(start, {"e2e4", "e7e5", "g1f3"});
    int calls = 0;
    std::vector<int> progress;
    GameAnalyzer analyzer;
    EXPECT_THROW(analyzer.analyze(
                     start, moves, "Test",
                     [&](const Position&) -> GameAnalyzer::Verdict {
                         if (++calls == 3) throw std::runtime_error("Engine abgestürzt");
                         return {};
                     },
                     [&](int done, int) { progress.push_back(done); }),
                 std::runtime_error);
    EXPECT_EQ(progress, (std::vector<int>{1, 2}));
}

TEST(GameAnalyzer, CancelledAnalysisAnswersNothing) {
    const Position start;
    const auto moves = movesFrom(start, {"e2e4", "e7e5"});
    std::stop_source source;
    int calls = 0;
    GameAnalyzer analyzer;
    const auto report = analyzer.analyze(
        start, moves, "Test",
        [&](const Position&) {
            if (++calls == 2) source.request_stop(); // cancelled while this verdict is made
            return GameAnalyzer::Verdict{};
        },
        nullptr, source.get_token());
    EXPECT_FALSE(report.has_value());
    EXPECT_EQ(calls, 2);
}

// The built-in analysis searches a number of nodes on one thread, not a time: the same game
// gives the same report on every run, whatever the thread setting and the machine's load.
TEST(GameAnalyzer, BuiltInAnalysisIsTheSameOnEveryRun) {
    const Position start;
    const auto moves = movesFrom(start, {"e2e4", "e7e5", "g1f3", "g8f6", "f3e5", "f6e4", "d1e2"});
    GameAnalyzer analyzer;
    analyzer.secondsPerPosition = 0.03;
    analyzer.maxDepth = 20;
    EXPECT_EQ(analyzer.nodesPerPosition(), 60'000u);
    std::optional<GameAnalysisReport> first;
    for (const int threads : {1, 4, 1}) {
        SCOPED_TRACE(threads);
        analyzer.threads = threads;
        const auto report = analyzer.analyze(start, moves, nullptr);
        ASSERT_TRUE(report.has_value());
        if (!first)
            first = report;
        else
            EXPECT_EQ(*report, *first);
    }
    analyzer.secondsPerPosition = 0;
    EXPECT_EQ(analyzer.nodesPerPosition(), std::nullopt) << "the depth limit alone";
}

TEST(GameAnalyzer, BuiltInEngineAnalysesAShortGame) {
    const Position start;
    // 1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6?? 4. Qxf7#: the built-in engine must call Nf6 a blunder.
    const auto moves = movesFrom(start, {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"});
    GameAnalyzer analyzer;
    analyzer.secondsPerPosition = 2.0;
    analyzer.maxDepth = 3;
    int progressCalls = 0;
    const auto report = analyzer.analyze(start, moves, [&](int, int) { ++progressCalls; });
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->engineName, "Halvmark");
    EXPECT_EQ(progressCalls, 8);
    EXPECT_EQ(report->evaluations.back(), GameEvaluation{30000});
    const MoveAssessment& blunder = report->assessments[5];
    EXPECT_EQ(blunder.san, "Nf6");
    EXPECT_EQ(blunder.judgement, MoveJudgement::blunder);
    EXPECT_TRUE(blunder.bestSAN.has_value());
    EXPECT_EQ(report->summary(Color::black).blunders, 1);
}

} // namespace
} // namespace sendrovi

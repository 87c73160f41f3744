/*
 * Tests the shared built-in endgame tablebase through its public calls. The tables become ready
 * one after another in a fixed order while the tests run, so most tests first wait for the table
 * they need. The tests cover the values of mate, stalemate and mate in one, the probe's best move
 * and German summary, and scores near the mate bound. Uncovered, castling and kingless positions
 * must give nothing. On random three-piece positions, mirrors agree and best moves keep the
 * verdict. Stopping or exiting during the build is run in a child process.
 */
#include "EndgameTestSupport.h"

#include "evaluation/EndgameTablebase.h"
#include "rules/FEN.h"
#include "rules/MoveGenerator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace sendrovi {
namespace {

using testing::colourMirrored;
using testing::positionFromFEN;
using testing::waitForTable;
using Outcome = TablebaseResult::Outcome;

// Black is checkmated in the corner, black is stalemated, and white mates in one ply with the
// queen; these three positions drive the KQK tests below.
constexpr const char* kqkCheckmate = "k7/1Q6/1K6/8/8/8/8/8 b - - 0 1";
constexpr const char* kqkStalemate = "k7/8/1QK5/8/8/8/8/8 b - - 0 1";
constexpr const char* kqkMateInOne = "k7/8/1K6/8/8/7Q/8/8 w - - 0 1";

const std::vector<std::string> allNames{"KQK", "KRK", "KPK", "KBNK", "KRKB"};

// A snapshot taken during the build must be the leading part of the fixed order; an empty list
// also passes.
bool isPrefixOfAllNames(const std::vector<std::string>& names) {
    return names.size() <= allNames.size() &&
           std::equal(names.begin(), names.end(), allNames.begin());
}

// The tables become usable one by one, in their fixed order, and a second prepare() changes
// nothing.
TEST(EndgameTablebase, BuildsTheFiveTablesOneByOneInOrder) {
    auto& tablebase = EndgameTablebase::shared();
    // The shared tablebase may already have been built by an earlier test in the same process, so
    // the check that nothing is answered before the build runs only when nothing is ready yet.
    if (tablebase.readyNames().empty()) {
        EXPECT_FALSE(tablebase.probe(positionFromFEN(kqkCheckmate)));
        EXPECT_FALSE(tablebase.value(positionFromFEN(kqkCheckmate)));
    }
    // The second prepare must not start a second build; the prefix check below would catch a
    // duplicated or reordered name.
    tablebase.prepare();
    tablebase.prepare();
    std::vector<std::string> names;
    // Polls every 2 ms until all five names are ready, checking each intermediate snapshot.
    while (names.size() < allNames.size()) {
        names = tablebase.readyNames();
        ASSERT_TRUE(isPrefixOfAllNames(names)) << ::testing::PrintToString(names);
        const auto materials = tablebase.readyMaterials();
        // readyMaterials grows with the names but stops at three: once KBNK is ready there are
        // four names but still three materials.
        ASSERT_EQ(materials.size(), std::min<std::size_t>(names.size(), 3));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(names, allNames);
    EXPECT_TRUE(tablebase.isReady(FourPieceMaterial::krkb));
    EXPECT_TRUE(tablebase.isReady(TablebaseMaterial::kpk));

    // With every table built, four-piece materials other than KBNK and KRKB stay uncovered.
    for (const char* fen :
         {"4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", "4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1",
          "1n2k3/8/8/8/8/8/8/4K2R w - - 0 1", "3qk3/8/8/8/8/8/8/3QK3 w - - 0 1"}) {
        EXPECT_FALSE(tablebase.value(positionFromFEN(fen))) << fen;
        EXPECT_FALSE(tablebase.probe(positionFromFEN(fen))) << fen;
    }
    // KBNK with white strong, then KRKB with black strong and to move; both must be covered.
    EXPECT_TRUE(tablebase.value(positionFromFEN("8/8/8/3k4/8/8/1N6/1K1B4 w - - 0 1")));
    EXPECT_TRUE(tablebase.value(positionFromFEN("8/8/3k4/8/8/3r4/1B6/1K6 b - - 0 1")));
}

TEST(EndgameTablebase, CheckmateStalemateAndCaptureOfTheUndefendedPiece) {
    waitForTable(TablebaseMaterial::kqk);
    auto& tablebase = EndgameTablebase::shared();

    const Position mate = positionFromFEN(kqkCheckmate);
    // Checkmate reads as -1, a loss with 0 plies to mate, and has no best move.
    EXPECT_EQ(tablebase.value(mate), -1);
    const auto mated = tablebase.probe(mate);
    ASSERT_TRUE(mated);
    EXPECT_EQ(mated->outcome, Outcome::loss);
    EXPECT_EQ(mated->pliesToMate, 0);
    EXPECT_FALSE(mated->bestMove);
    EXPECT_EQ(mated->summary(Color::black), "Schwarz ist schachmatt");

    const Position stalemate = positionFromFEN(kqkStalemate);
    // Stalemate reads as 0, a draw with no plies to mate.
    EXPECT_EQ(tablebase.value(stalemate), 0);
    const auto drawn = tablebase.probe(stalemate);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->outcome, Outcome::draw);
    EXPECT_FALSE(drawn->pliesToMate);
    EXPECT_FALSE(drawn->bestMove);
    EXPECT_EQ(drawn->summary(Color::black), "Remis");

    // In check from the queen, the black king's only move takes it: a draw, not a loss.
    const auto takes = tablebase.probe(positionFromFEN("8/8/8/8/8/2K5/8/kQ6 b - - 0 1"));
    ASSERT_TRUE(takes);
    EXPECT_EQ(takes->outcome, Outcome::draw);
    ASSERT_TRUE(takes->bestMove);
    EXPECT_EQ(takes->bestMove->uci(), "a1b1");
}

TEST(EndgameTablebase, ProbePrefersTheFirstOfEquallyFastMates) {
    waitForTable(TablebaseMaterial::kqk);
    const auto result = EndgameTablebase::shared().probe(positionFromFEN(kqkMateInOne));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, Outcome::win);
    // One ply to mate; the summary counts it as one full move.
    EXPECT_EQ(result->pliesToMate, 1);
    // Qc8# and Qh8# both mate; c8 comes first in move order.
    ASSERT_TRUE(result->bestMove);
    EXPECT_EQ(result->bestMove->uci(), "h3c8");
    EXPECT_EQ(result->summary(Color::white), "Weiß gewinnt – Matt in 1 Zug");
}

TEST(EndgameTablebase, ScoresFollowTheMateConvention) {
    waitForTable(TablebaseMaterial::kqk);
    auto& tablebase = EndgameTablebase::shared();
    // The score is the mate bound less the distance from the root: at ply 4, a mate in 1 ply gives
    // 30000 - (4 + 1) = 29995, and being mated now gives -(30000 - 4). A stalemate scores 0 and
    // bare kings give no score.
    EXPECT_EQ(tablebase.score(positionFromFEN(kqkMateInOne), 4), 30000 - 5);
    EXPECT_EQ(tablebase.score(positionFromFEN(kqkCheckmate), 4), -(30000 - 4));
    EXPECT_EQ(tablebase.score(positionFromFEN(kqkStalemate), 4), 0);
    EXPECT_FALSE(tablebase.score(positionFromFEN("4k3/8/8/8/8/8/8/4K3 w - - 0 1"), 4));
}

TEST(EndgameTablebase, UncoveredPositionsGiveNothing) {
    waitForTable(TablebaseMaterial::kpk);
    auto& tablebase = EndgameTablebase::shared();
    const char* uncovered[] = {
        "4k3/8/8/8/8/8/8/4K2R w K - 0 1",   // KRK, but with a castling right
        "4k3/8/8/8/8/8/PP6/4K2R w - - 0 1", // five pieces
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1",    // bare kings
        "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1",  // bishop
        "4k3/8/8/8/8/8/8/1N2K3 b - - 0 1",  // knight
    };
    for (const char* fen : uncovered) {
        const Position position = positionFromFEN(fen);
        EXPECT_FALSE(tablebase.value(position)) << fen;
        EXPECT_FALSE(tablebase.probe(position)) << fen;
        // With nothing covered, score gives nothing even at ply 0.
        EXPECT_FALSE(tablebase.score(position, 0)) << fen;
    }
}

TEST(EndgameTablebase, BoardsWithoutAKingGiveNothing) {
    testing::waitForAllTables();
    auto& tablebase = EndgameTablebase::shared();
    for (const Position& board : testing::kinglessBoards()) {
        // Each kingless board is also tried with colours swapped, so neither side's missing king
        // slips through.
        for (const Position& position : {board, colourMirrored(board)}) {
            EXPECT_FALSE(tablebase.value(position)) << position.fen();
            EXPECT_FALSE(tablebase.probe(position)) << position.fen();
            EXPECT_FALSE(tablebase.score(position, 0)) << position.fen();
            // Four-piece material recognition must fail as well, not only the probes.
            EXPECT_FALSE(fourPieceMaterialOf(position)) << position.fen();
        }
    }
}

// Black as the strong side reads the table of the colour-mirrored position, and every probe's
// best move keeps the verdict: a win moves to a child lost one ply sooner, a loss to the child
// that resists longest. (The four-piece tables get the same checks, position by position, in
// the proof tests.)
TEST(EndgameTablebase, MirrorsAgreeAndBestMovesKeepTheVerdict) {
    waitForTable(TablebaseMaterial::kpk);
    auto& tablebase = EndgameTablebase::shared();
    const MoveGenerator generator;
    // A fixed seed keeps the 1200 random trials the same on every run.
    std::mt19937 random(2024);
    const std::vector<std::vector<Piece>> materials{
        {Piece(Color::white, PieceType::queen)},
        {Piece(Color::white, PieceType::rook)},
        {Piece(Color::white, PieceType::pawn)},
    };
    int checked = 0;
    for (const auto& extra : materials) {
        for (int trial = 0; trial < 400; ++trial) {
            Position position;
            position.clearBoard();
            std::vector<int> used;
            // Picks squares in [low, high] at random until one is free, so no two pieces share a
            // square.
            auto place = [&](Piece piece, int low, int high) {
                std::uniform_int_distribution<int> pick(low, high);
                int square;
                do
                    square = pick(random);
                while (std::find(used.begin(), used.end(), square) != used.end());
                used.push_back(square);
                position.setPiece(piece, Square(square));
            };
            place(Piece(Color::white, PieceType::king), 0, 63);
            place(Piece(Color::black, PieceType::king), 0, 63);
            for (Piece piece : extra)
                place(piece, piece.type == PieceType::pawn ? 8 : 0,
                      piece.type == PieceType::pawn ? 55 : 63);
            // Even trials have white to move, odd trials black.
            position.setSideToMove(trial % 2 ? Color::black : Color::white);
            // Placements that validatePosition rejects are skipped, so fewer than 400 per material
            // are checked.
            if (!Position::validatePosition(position)) continue;

            const auto value = tablebase.value(position);
            // Every valid position with this material must be covered, whichever side moves.
            ASSERT_TRUE(value) << position.fen();
            EXPECT_EQ(tablebase.value(colourMirrored(position)), value) << position.fen();

            const auto result = tablebase.probe(position);
            ASSERT_TRUE(result);
            // Draws and positions where the probe names no move are not traced further.
            if (!result->bestMove || *value == 0) continue;
            Position child = position;
            child.makeMove(*result->bestMove);
            const int childValue = tablebase.value(child).value_or(0);
            // A win of 7 must step to a child reading -7; a loss of -8 must step to a child
            // reading 6.
            if (*value > 0) {
                EXPECT_EQ(childValue, -*value) << position.fen();
            } else {
                EXPECT_EQ(childValue, -*value - 2) << position.fen();
            }
            ++checked;
        }
    }
    // Trials that were skipped or were drawn don't count, so this bounds how many best moves were
    // really checked.
    EXPECT_GT(checked, 300);
}

TEST(EndgameTablebase, StopEndsTheBuildAndKeepsFinishedTables) {
    // The threadsafe style re-runs the test binary for the child, so the build started inside the
    // child does not run alongside the parent's tablebase threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only if stop left a valid prefix of ready tables and a later prepare
    // did not add to it.
    EXPECT_EXIT(
        {
            auto& tablebase = EndgameTablebase::shared();
            tablebase.prepare();
            tablebase.stop();
            const auto names = tablebase.readyNames();
            tablebase.prepare(); // started once: does not start again
            std::exit(isPrefixOfAllNames(names) && tablebase.readyNames() == names ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The engine may be told to quit while the tables are still being built.
TEST(EndgameTablebase, ExitDuringTheBuildIsSafe) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child starts the build, lets it run 30 ms and exits mid-build; the test passes only if
    // the process still ends with code 0.
    EXPECT_EXIT(
        {
            EndgameTablebase::shared().prepare();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TablebaseResult, SummaryTexts) {
    struct Case {
        Outcome outcome;
        std::optional<int> plies;
        Color sideToMove;
        const char* text;
    };
    // Plies become full moves rounded up: 1 and 2 plies give 1 move, 5 and 6 give 3. A win with no
    // ply count reads as mate in 1. A loss with 0 or no plies says the side to move is mated; a
    // loss with plies names the other colour as winner.
    const Case cases[] = {
        {Outcome::draw, std::nullopt, Color::white, "Remis"},
        {Outcome::win, 1, Color::white, "Weiß gewinnt – Matt in 1 Zug"},
        {Outcome::win, 2, Color::black, "Schwarz gewinnt – Matt in 1 Zug"},
        {Outcome::win, 5, Color::white, "Weiß gewinnt – Matt in 3 Zügen"},
        {Outcome::win, std::nullopt, Color::white, "Weiß gewinnt – Matt in 1 Zug"},
        {Outcome::loss, 0, Color::black, "Schwarz ist schachmatt"},
        {Outcome::loss, std::nullopt, Color::white, "Weiß ist schachmatt"},
        {Outcome::loss, 2, Color::black, "Weiß gewinnt – Matt in 1 Zug"},
        {Outcome::loss, 6, Color::white, "Schwarz gewinnt – Matt in 3 Zügen"},
    };
    for (const Case& c : cases) {
        TablebaseResult result;
        result.outcome = c.outcome;
        result.pliesToMate = c.plies;
        EXPECT_EQ(result.summary(c.sideToMove), c.text);
    }
}

TEST(TablebaseMaterial, NamesAndRecognition) {
    // The German names of both kinds of material, and the raw-name lookup, which gives nothing for
    // KBK.
    EXPECT_EQ(germanName(TablebaseMaterial::kpk), "König und Bauer gegen König");
    EXPECT_EQ(germanName(FourPieceMaterial::kbnk), "König, Läufer und Springer gegen König");
    EXPECT_EQ(tablebaseMaterialFromRaw("KRK"), TablebaseMaterial::krk);
    EXPECT_FALSE(tablebaseMaterialFromRaw("KBK"));

    // Black has the rook and white the bishop, so recognition reports KRKB with black as the
    // strong side.
    const auto blackStrong =
        fourPieceMaterialOf(positionFromFEN("8/8/3k4/8/8/3r4/1B6/1K6 b - - 0 1"));
    ASSERT_TRUE(blackStrong);
    EXPECT_EQ(blackStrong->material, FourPieceMaterial::krkb);
    EXPECT_EQ(blackStrong->strong, Color::black);
    // Two bishops, two knights, rook against knight, and a lone bishop are not among the
    // four-piece materials.
    EXPECT_FALSE(fourPieceMaterialOf(positionFromFEN("4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1")));
    EXPECT_FALSE(fourPieceMaterialOf(positionFromFEN("4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1")));
    EXPECT_FALSE(fourPieceMaterialOf(positionFromFEN("1n2k3/8/8/8/8/8/8/4K2R w - - 0 1")));
    EXPECT_FALSE(fourPieceMaterialOf(positionFromFEN("4k3/8/8/8/8/8/8/2B1K3 w - - 0 1")));

    // Black strong: the index of the colour-mirrored position.
    const Position position = positionFromFEN("8/8/3k4/8/8/3r4/1B6/1K6 b - - 0 1");
    const Position mirror = colourMirrored(position);
    // With black strong, the index is the one the white-strong table uses for the colour-mirrored
    // board.
    EXPECT_EQ(fourPieceIndex(position, FourPieceMaterial::krkb, Color::black),
              fourPieceIndex(mirror, FourPieceMaterial::krkb, Color::white));
}

} // namespace
} // namespace sendrovi

#include "evaluation/Evaluation.h"
#include "evaluation/EvaluationTables.h"
#include "evaluation/PawnHashTable.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"

#include "TestPositions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace sendrovi;
using sendrovi::evaltest::colourMirror;
using sendrovi::testing::positionFromFEN;

namespace {

TEST(ScoreConvention, MateInMoves) {
    const std::vector<std::pair<int, std::optional<int>>> cases = {
        {30000 - 1, 1},         {30000 - 3, 2},   {30000 - 5, 3}, {-(30000 - 2), -1},
        {-(30000 - 4), -2},     {-30000, 0},      {28000, 1000},  {27999, std::nullopt},
        {-27999, std::nullopt}, {0, std::nullopt}};
    for (const auto& [score, moves] : cases)
        EXPECT_EQ(Evaluation::mateInMoves(score), moves) << score;
    EXPECT_TRUE(Evaluation::isCheckmateScore(28000));
    EXPECT_TRUE(Evaluation::isCheckmateScore(-28000));
    EXPECT_FALSE(Evaluation::isCheckmateScore(27999));
    EXPECT_FALSE(Evaluation::isCheckmateScore(-27999));
    EXPECT_FALSE(Evaluation::isCheckmateScore(20000 - 5)); // tablebase wins stay ordinary
}

TEST(EvaluationTables, CheckValues) {
    const EvaluationTables& t = EvaluationTables::shared();
    struct Case {
        int type, square, mg, eg;
    };
    // a2 = 8, e4 = 28, d7 = 51, g1 = 6, f3 = 21, a1 = 0, d1 = 3, e1 = 4.
    const Case cases[] = {{0, 8, 47, 107},   {0, 28, 99, 87},   {0, 51, 177, 228},
                          {1, 6, 318, 231},  {1, 21, 354, 278}, {3, 0, 458, 503},
                          {4, 3, 1035, 893}, {5, 4, 8, -28},    {5, 6, 24, -24}};
    for (const Case& c : cases) {
        EXPECT_EQ(t.mg[c.type][c.square], c.mg) << c.type << " " << c.square;
        EXPECT_EQ(t.eg[c.type][c.square], c.eg) << c.type << " " << c.square;
        EXPECT_EQ(t.mgFlat[c.type * 64 + c.square], c.mg);
        EXPECT_EQ(t.egFlat[c.type * 64 + c.square], c.eg);
    }
}

TEST(EvaluationTables, Masks) {
    const EvaluationTables& t = EvaluationTables::shared();
    EXPECT_EQ(t.fileMask[0], 0x0101010101010101ULL);
    EXPECT_EQ(t.fileMask[7], 0x8080808080808080ULL);
    // e4 (28): files d-f, ranks 5-8 ahead; ranks 1-3 behind.
    EXPECT_EQ(t.passedPawnMask[0][28], 0x3838383800000000ULL);
    EXPECT_EQ(t.passedPawnMask[1][28], 0x0000000000383838ULL);
    // a2 (8): files a-b only.
    EXPECT_EQ(t.passedPawnMask[0][8], 0x0303030303030000ULL);
    EXPECT_EQ(t.passedPawnMask[1][63], 0x00C0C0C0C0C0C0C0ULL);
    EXPECT_EQ(t.passedPawnMaskFlat[28], t.passedPawnMask[0][28]);
    EXPECT_EQ(t.passedPawnMaskFlat[64 + 28], t.passedPawnMask[1][28]);
}

struct WorkedCase {
    const char* fen;
    int expected;
};

const WorkedCase workedCases[] = {
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", -35},
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1", 35},
    {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", -5},
    {"r1b2rk1/ppq2ppp/2n1pn2/3p4/3P4/2PBPN2/P1Q2PPP/R1B2RK1 w - - 0 1", 40},
    {"6k1/5ppp/8/3N4/4P3/8/5PPP/6K1 w - - 0 1", 421},
    {"8/8/4k3/8/8/2B5/4K3/8 w - - 0 1", 39},         // pawnless minor-piece lead: divided by 8
    {"8/8/4k3/8/8/2R5/4K3/8 w - - 0 1", 521},        // a rook ahead is not scaled
    {"8/5pk1/6p1/2b5/8/1B4P1/5PKP/8 w - - 0 1", 35}, // opposite-coloured bishops: x 37/64
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", 0},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
};

TEST(ClassicEvaluation, WorkedValuesWithAndWithoutPawnTable) {
    const Evaluation evaluation;
    PawnHashTable table;
    for (const WorkedCase& c : workedCases) {
        const Position position = positionFromFEN(c.fen);
        EXPECT_EQ(evaluation.evaluate(position), c.expected) << c.fen;
        EXPECT_EQ(evaluation.evaluate(position, &table), c.expected) << c.fen << " (pawn table)";
        EXPECT_EQ(evaluation.evaluate(position, &table), c.expected) << c.fen << " (cached)";
    }
}

TEST(ClassicEvaluation, ColourMirrorGivesTheSameScore) {
    const Evaluation evaluation;
    for (const WorkedCase& c : workedCases) {
        const std::string mirrored = colourMirror(c.fen);
        EXPECT_EQ(evaluation.evaluate(positionFromFEN(mirrored)), c.expected) << mirrored;
    }
    const char* more[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "8/8/8/3k4/8/2NK4/8/8 b - - 0 1",
        "6k1/8/8/8/8/8/1P6/1R4K1 w - - 0 1",
    };
    for (const char* fen : more)
        EXPECT_EQ(evaluation.evaluate(positionFromFEN(fen)),
                  evaluation.evaluate(positionFromFEN(colourMirror(fen))))
            << fen;
}

// Pieces bearing on the zone around the black king (g8 and its neighbours): two or more of
// them cost Black min(weight^2 / 2, 500) in the middle game, where a knight or bishop weighs 2,
// a rook 3 and a queen 5 per zone square. A lone attacker costs nothing.
TEST(ClassicEvaluation, PressureOnTheKingZone) {
    const Evaluation evaluation;
    const WorkedCase cases[] = {
        {"6k1/5ppp/4N3/8/8/8/1B6/6K1 w - - 0 1", 250}, // knight e6, bishop b2 (through g7)
        {"6k1/6pp/8/8/8/8/8/K4R1R w - - 0 1", 779},    // rooks on the f- and h-files
        {"6k1/5ppp/8/7Q/8/3B4/8/4K3 w - - 0 1", 1009}, // queen h5, bishop d3
        {"6k1/5ppp/8/7Q/8/8/8/4K3 w - - 0 1", 655},    // the queen alone
        {"6k1/5ppp/4N3/7Q/8/8/8/4K3 b - - 0 1", -960}, // knight and queen, Black to move
    };
    for (const WorkedCase& c : cases) {
        EXPECT_EQ(evaluation.evaluate(positionFromFEN(c.fen)), c.expected) << c.fen;
        EXPECT_EQ(evaluation.evaluate(positionFromFEN(colourMirror(c.fen))), c.expected)
            << colourMirror(c.fen);
    }
}

TEST(ClassicEvaluation, DrawishMaterialRule) {
    const Evaluation evaluation;
    // Bishop (lead 330) and knight (320) alone are divided by 8, a rook (500) is not; with a
    // pawn for the strong side nothing is divided. Compare against the same material with a
    // pawn, which only adds the pawn's own terms: the pawnless score must be far smaller.
    const int knight = evaluation.evaluate(positionFromFEN("8/8/4k3/8/8/2N5/4K3/8 w - - 0 1"));
    const int rook = evaluation.evaluate(positionFromFEN("8/8/4k3/8/8/2R5/4K3/8 w - - 0 1"));
    const int knightAndPawn = evaluation.evaluate(positionFromFEN("8/8/4k3/8/8/2N5/P3K3/8 w - - 0 1"));
    EXPECT_GT(knight, 0);
    EXPECT_LT(knight, 60);
    EXPECT_GT(rook, 400);
    EXPECT_GT(knightAndPawn, 300);
    // Rook against bishop: lead 170, scaled; the stronger side without pawns.
    const int rookVsBishop = evaluation.evaluate(positionFromFEN("8/8/4k3/5b2/8/2R5/4K3/8 w - - 0 1"));
    EXPECT_GT(rookVsBishop, 0);
    EXPECT_LT(rookVsBishop, 60);
}

TEST(ClassicEvaluation, OppositeBishopsRuleNeedsOppositeColoursAndNoOtherPieces) {
    const Evaluation evaluation;
    const int opposite = evaluation.evaluate(positionFromFEN("8/5pk1/6p1/2b5/8/1B4P1/5PKP/8 w - - 0 1"));
    // Bishop c5 moved to d6 (same colour as b3): no scaling, so a clearly larger score.
    const int sameColour = evaluation.evaluate(positionFromFEN("8/5pk1/3b2p1/8/8/1B4P1/5PKP/8 w - - 0 1"));
    EXPECT_EQ(opposite, 35);
    EXPECT_GT(sameColour, opposite);
}

TEST(ClassicEvaluation, NonZeroResultsKeepTheirSignUnderScaling) {
    // Scaling only shrinks; it never flips a score. Lone-king endings with little material.
    const Evaluation evaluation;
    const char* fens[] = {"8/8/4k3/8/8/2B5/4K3/8 w - - 0 1", "8/8/4k3/8/8/2B5/4K3/8 b - - 0 1",
                          "8/8/4k3/3n4/8/8/4K3/8 w - - 0 1", "8/8/4k3/5b2/8/2R5/4K3/8 b - - 0 1"};
    for (const char* fen : fens) {
        const Position position = positionFromFEN(fen);
        const Position flipped = positionFromFEN(colourMirror(fen));
        EXPECT_EQ(evaluation.evaluate(position), evaluation.evaluate(flipped)) << fen;
    }
    EXPECT_LT(evaluation.evaluate(positionFromFEN("8/8/4k3/3n4/8/8/4K3/8 w - - 0 1")), 0);
}

TEST(ClassicEvaluation, WeightsChangeTheScore) {
    EvalWeights heavierPair = EvalWeights::standard();
    heavierPair[EvalWeights::Parameter::bishopPairMg] += 24;
    heavierPair[EvalWeights::Parameter::bishopPairEg] += 24;
    const Position position = positionFromFEN("4k3/pppppppp/8/8/8/8/PPPPPPPP/2B1KB2 w - - 0 1");
    // Both phases gain 24, so the blended score gains exactly 24.
    EXPECT_EQ(Evaluation(heavierPair).evaluate(position), Evaluation().evaluate(position) + 24);
}

TEST(ClassicEvaluation, ExtremeWeightsStayBelowTheMateThreshold) {
    // The weights text allows up to 10000 per weight; with many pieces that exceeds any score.
    EvalWeights::Values extreme{};
    extreme.fill(10000);
    const Evaluation evaluation{EvalWeights(extreme)};
    const Position position = positionFromFEN("4k3/8/8/8/8/8/8/QQQQKQQQ w - - 0 1");
    EXPECT_EQ(evaluation.evaluate(position), Evaluation::maxStaticScore);
    EXPECT_EQ(evaluation.evaluate(positionFromFEN(colourMirror("4k3/8/8/8/8/8/8/QQQQKQQQ w - - 0 1"))),
              Evaluation::maxStaticScore);
    const Position blackToMove = positionFromFEN("4k3/8/8/8/8/8/8/QQQQKQQQ b - - 0 1");
    EXPECT_EQ(evaluation.evaluate(blackToMove), -Evaluation::maxStaticScore);
}

// How much one endgame weight moves the score: all weights zero except `parameter` = 24, minus
// all weights zero. An endgame term counted c times (White minus Black) moves a White-to-move
// score by exactly c x (24 - phase).
int endgameTermDelta(const char* fen, EvalWeights::Parameter parameter) {
    const EvalWeights zero(EvalWeights::Values{});
    EvalWeights one = zero;
    one[parameter] = 24;
    const Position position = positionFromFEN(fen);
    return Evaluation(one).evaluate(position) - Evaluation(zero).evaluate(position);
}

TEST(ClassicEvaluation, SingleTermsCountWhereTheyShould) {
    using P = EvalWeights::Parameter;
    struct Case {
        const char* fen;
        P parameter;
        int expected;
    };
    const Case cases[] = {
        // Knight d5 guarded by e4, no black pawn on c or e ahead: an outpost (phase 1).
        {"4k3/pp6/8/3N4/4P3/8/PP6/4K3 w - - 0 1", P::knightOutpostEg, 23},
        // A black pawn in front on the same file can never attack it.
        {"4k3/pp1p4/8/3N4/4P3/8/PP6/4K3 w - - 0 1", P::knightOutpostEg, 23},
        // A black e-pawn could chase it: no outpost.
        {"4k3/pp2p3/8/3N4/4P3/8/PP6/4K3 w - - 0 1", P::knightOutpostEg, 0},
        // Guarded on the third rank: too far back.
        {"4k3/pp6/8/8/8/3N4/4P3/4K3 w - - 0 1", P::knightOutpostEg, 0},
        // Black bishop outpost on e5 guarded by d6 (no white pawn on d or f): against White.
        {"4k3/8/3p4/4b3/8/8/PP4PP/3QK3 w - - 0 1", P::bishopOutpostEg, -19},
        {"4k3/8/3p4/4b3/8/8/PP3PPP/3QK3 w - - 0 1", P::bishopOutpostEg, 0},
        // Passed d-pawn on the 5th rank (advancement 2) with a free stop square; then blocked.
        {"4k3/8/8/3P4/8/8/8/3QK3 w - - 0 1", P::passedFreeEg, 2 * 20},
        {"4k3/8/3n4/3P4/8/8/8/3QK3 w - - 0 1", P::passedFreeEg, 0},
        // Knight d3 attacks the rook on e5; a bishop there is no minor-piece threat.
        {"4k3/8/8/4r3/8/3N4/PP6/3QK3 w - - 0 1", P::threatByMinorEg, 17},
        {"4k3/8/8/4b3/8/3N4/PP6/3QK3 w - - 0 1", P::threatByMinorEg, 0},
        // Pawn b2 attacks the knight on c3 and the bishop on a3.
        {"4k3/8/8/8/8/b1n5/1P6/3QK3 w - - 0 1", P::threatByPawnEg, 2 * 18},
        // Rooks on the open d-file and on the e-file with a black pawn only; behind an own
        // pawn a rook gets neither.
        {"4k3/4p3/8/8/8/8/4R3/3RK3 w - - 0 1", P::rookOpenFileEg, 1 * 20},
        {"4k3/4p3/8/8/8/8/4R3/3RK3 w - - 0 1", P::rookSemiOpenFileEg, 1 * 20},
        {"4k3/4p3/8/8/8/8/P3R3/R3K3 w - - 0 1", P::rookOpenFileEg, 0},
        {"4k3/4p3/8/8/8/8/P3R3/R3K3 w - - 0 1", P::rookSemiOpenFileEg, 1 * 20},
        {"4k3/4p3/8/8/8/8/PP6/3QR1K1 w - - 0 1", P::rookSemiOpenFileEg, 1 * 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(endgameTermDelta(c.fen, c.parameter), c.expected)
            << c.fen << " " << EvalWeights::name(c.parameter);
}

TEST(PawnHashTable, CreatesZeroedSlotsOfTheRequestedCount) {
    PawnHashTable table(4);
    EXPECT_EQ(table.mask(), 15u);
    for (std::uint64_t pawns = 0; pawns < 64; ++pawns)
        EXPECT_FALSE(table.slot(pawns, 0).used);
    EXPECT_EQ(PawnHashTable().mask(), 16383u);
}

TEST(PawnHashTable, StoresPawnStructureOfBothSides) {
    // White a2 a3 a4: three doubled (each -5 / -10), isolated (-12 / -15) and passed
    // (ranks 2-4: 5+10+15 / 10+20+35). Black h7: isolated (+12 / +15 for White), passed (-5 / -10).
    const Position position = positionFromFEN("4k3/7p/8/8/P7/P7/P7/4K3 w - - 0 1");
    PawnHashTable table;
    Evaluation().evaluate(position, &table);
    const auto& entry = table.slot(position.pieceBoards[0], position.pieceBoards[6]);
    EXPECT_TRUE(entry.used);
    EXPECT_EQ(entry.white, position.pieceBoards[0]);
    EXPECT_EQ(entry.black, position.pieceBoards[6]);
    EXPECT_EQ(entry.mg, -15 - 36 + 30 + 12 - 5);
    EXPECT_EQ(entry.eg, -30 - 45 + 65 + 15 - 10);
}

TEST(PawnHashTable, SlotIsTrustedOnlyWhenUsedAndMatching) {
    const Evaluation evaluation;
    const Position position =
        positionFromFEN("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4");
    const std::uint64_t white = position.pieceBoards[0], black = position.pieceBoards[6];
    PawnHashTable table;
    auto& slot = table.slot(white, black);

    slot = {white, black, 5000, 5000, false}; // matching pawns but not marked used
    EXPECT_EQ(evaluation.evaluate(position, &table), -5);
    EXPECT_TRUE(slot.used);

    slot = {white ^ 0x100, black, 5000, 5000, true}; // used, but for other pawns
    EXPECT_EQ(evaluation.evaluate(position, &table), -5);
    EXPECT_EQ(slot.white, white);

    slot.mg = 5000; // a matching used slot is taken as it stands
    EXPECT_NE(evaluation.evaluate(position, &table), -5);
}

TEST(PawnHashTable, CachedScoresEqualDirectOnesAlongRandomGames) {
    const Evaluation evaluation;
    PawnHashTable table(6); // small, so slots are overwritten often
    MoveGenerator generator;
    std::mt19937 random(7);
    for (int game = 0; game < 20; ++game) {
        Position position;
        for (int ply = 0; ply < 80; ++ply) {
            const std::vector<Move> moves = generator.generateLegalMoves(position);
            if (moves.empty()) break;
            position.makeMove(moves[random() % moves.size()]);
            ASSERT_EQ(evaluation.evaluate(position, &table), evaluation.evaluate(position))
                << position.fen();
        }
    }
}

} // namespace

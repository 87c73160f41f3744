/*
 * Gives a position's static score from the side to move's view, in one of two ways. With a
 * network, the network's score is scaled for drawish endings. Otherwise the hand-written
 * evaluation runs. classicWhiteView builds a Board view and both sides' pawn attacks. sideScore
 * then adds piece-square, mobility, outpost, threat and passed-pawn terms, and fills a
 * KingPressure on the enemy king that kingDanger reads afterwards, so each side's sideScore must
 * run before the other side's kingDanger. Pawn structure comes from pawnStructure, either directly
 * or through a PawnHashTable. Middle-game and endgame totals are blended by phase, scaled and
 * clamped to maxStaticScore.
 */
#include "evaluation/Evaluation.h"

#include "evaluation/EvaluationTables.h"
#include "evaluation/NNUEAccumulatorStack.h"
#include "evaluation/PawnHashTable.h"
#include "rules/Position.h"
#include "rules/PrecomputedAttacks.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>

namespace sendrovi {

namespace {

using Bitboard = std::uint64_t;
using Parameter = EvalWeights::Parameter;

// Piece types as they index pieceBoards through Board::of: color * 6 + type, with color 0 for
// White and 1 for Black.
constexpr int pawn = 0, knight = 1, bishop = 2, rook = 3, queen = 4, king = 5;
// Applied after a pawn shift to remove bits that wrapped around from the opposite board edge.
constexpr Bitboard notFileA = 0xFEFEFEFEFEFEFEFEULL;
constexpr Bitboard notFileH = 0x7F7F7F7F7F7F7F7FULL;
constexpr Bitboard lightSquares = 0x55AA55AA55AA55AAULL;

struct SideScore {
    std::int64_t mg = 0;
    std::int64_t eg = 0;
    // Sum of EvaluationTables::phaseWeight over the side's pieces; the two sides' sums, capped at
    // 24, set the middle-game share.
    int phase = 0;
};

struct PawnScore {
    std::int64_t mg = 0;
    std::int64_t eg = 0;
};

// Everything one side's terms read, gathered once per evaluation.
struct Board {
    // These are references into the Position, so a Board must not outlive the position it was
    // built from.
    const std::array<Bitboard, 12>& pieces;
    const std::array<Bitboard, 2>& colors;
    Bitboard occupied;

    Bitboard of(int color, int type) const { return pieces[color * 6 + type]; }
};

// The pressure of one side's knights, bishops, rooks and queens on the enemy king's zone
// (the king's square and its neighbours): how many pieces reach it and with what weight.
// Gathered while the side's mobility is scored, so every attack set is computed once.
struct KingPressure {
    Bitboard zone = 0; // empty when the enemy has no king
    int attackers = 0;
    std::int64_t weight = 0;

    // Each piece whose attacks touch the zone counts as one attacker, and adds its unit per zone
    // square it attacks: a rook reaching 2 zone squares adds 1 attacker and 6 weight.
    void add(Bitboard set, int unit) {
        if ((set & zone) == 0) return;
        ++attackers;
        weight += std::popcount(set & zone) * unit;
    }
};

int popcount(Bitboard b) {
    return std::popcount(b);
}
int squareOf(Bitboard b) {
    return std::countr_zero(b);
}

// Rank 0 to 7 counted from the given side's back rank; square / 8 is White's rank, with a1 as
// square 0.
int relativeRank(int color, int square) {
    return color == 0 ? square / 8 : 7 - square / 8;
}

// The number of king moves between two squares: the larger of the file and rank differences.
int distance(int a, int b) {
    return std::max(std::abs(a % 8 - b % 8), std::abs(a / 8 - b / 8));
}

Bitboard whitePawnAttacks(Bitboard pawns) {
    // For White, a shift of 7 moves one file left and a shift of 9 one file right; the masks
    // remove the wrapped bits.
    return ((pawns << 7) & notFileH) | ((pawns << 9) & notFileA);
}

Bitboard blackPawnAttacks(Bitboard pawns) {
    return ((pawns >> 9) & notFileH) | ((pawns >> 7) & notFileA);
}

// The king-safety penalty of `color` (middle game only): pawn shield and open files in front
// of a king still at home, plus the pressure of enemy pieces on the king's zone.
std::int64_t kingDanger(int color, const Board& board, const KingPressure& pressure,
                        const EvaluationTables& tables, const EvalWeights& weights) {
    const Bitboard kings = board.of(color, king);
    if (kings == 0) return 0;
    const int kingSquare = squareOf(kings);
    const int kingFile = kingSquare % 8;
    const int kingRank = kingSquare / 8;
    const Bitboard ownPawns = board.of(color, pawn);
    const Bitboard allPawns = ownPawns | board.of(1 - color, pawn);
    std::int64_t penalty = 0;

    // The shield and open files count only for a king on its first two ranks, so both squares
    // ahead stay on the board.
    if (relativeRank(color, kingSquare) <= 1) {
        const int forward = color == 0 ? 1 : -1;
        for (int file = std::max(kingFile - 1, 0); file <= std::min(kingFile + 1, 7); ++file) {
            const Bitboard oneAhead = Bitboard{1} << ((kingRank + forward) * 8 + file);
            const Bitboard twoAhead = Bitboard{1} << ((kingRank + 2 * forward) * 8 + file);
            if (ownPawns & oneAhead) {
                // A pawn right in front shields fully.
            } else if (ownPawns & twoAhead) {
                penalty += weights[Parameter::shieldPawnAdvanced];
            } else {
                penalty += weights[Parameter::shieldPawnMissing];
            }
            const Bitboard fileMask = tables.fileMask[file];
            // A file with no pawns at all costs the open-file weight, and one with only enemy
            // pawns costs the semi-open weight, for each of up to three files.
            if ((fileMask & allPawns) == 0)
                penalty += weights[Parameter::openFileNearKing];
            else if ((fileMask & ownPawns) == 0)
                penalty += weights[Parameter::semiOpenFileNearKing];
        }
    }

    // A single attacker adds nothing. The penalty grows with the square of the pressure weight: a
    // weight of 10 gives 50, while 32 would give 512 and is capped at 500.
    if (pressure.attackers >= 2)
        penalty += std::min<std::int64_t>(pressure.weight * pressure.weight / 2, 500);
    return penalty;
}

// All piece terms of one side but its king safety; pawn structure is scored separately (and
// cached). Adds the side's pressure on the enemy king to `pressure`.
SideScore sideScore(int color, Bitboard ownPawnAttacks, Bitboard theirPawnAttacks,
                    const Board& board, const PrecomputedAttacks& attacks,
                    const EvaluationTables& tables, const EvalWeights& w,
                    KingPressure& pressure) {
    SideScore score;
    const int enemy = 1 - color;
    const Bitboard ownPawns = board.of(color, pawn);
    const Bitboard theirPawns = board.of(enemy, pawn);
    // XOR with 56 flips the rank for Black, so the piece-square tables are read from each side's
    // own view.
    const int mirror = color == 0 ? 0 : 56;

    for (int type = pawn; type <= king; ++type) {
        const Bitboard pieces = board.of(color, type);
        for (Bitboard b = pieces; b; b &= b - 1) {
            const int index = type * 64 + (squareOf(b) ^ mirror);
            score.mg += tables.mgFlat[index];
            score.eg += tables.egFlat[index];
        }
        score.phase += popcount(pieces) * EvaluationTables::phaseWeight[type];
    }

    const auto add = [&](std::int64_t count, Parameter mg, Parameter eg) {
        score.mg += count * w[mg];
        score.eg += count * w[eg];
    };

    if (popcount(board.of(color, bishop)) >= 2)
        add(1, Parameter::bishopPairMg, Parameter::bishopPairEg);

    for (Bitboard b = board.of(color, rook); b; b &= b - 1) {
        const Bitboard file = tables.fileMask[squareOf(b) % 8];
        // A rook on a file holding its own pawns gets neither bonus.
        if (file & ownPawns) continue;
        if (file & theirPawns)
            add(1, Parameter::rookSemiOpenFileMg, Parameter::rookSemiOpenFileEg);
        else
            add(1, Parameter::rookOpenFileMg, Parameter::rookOpenFileEg);
    }

    // Mobility counts only squares not held by the side's own pieces and not attacked by enemy
    // pawns.
    const Bitboard mobilityArea = ~theirPawnAttacks & ~board.colors[color];
    // A knight or bishop on the 4th-6th rank, guarded by a pawn, that no enemy pawn can ever
    // chase away.
    const auto isOutpost = [&](int square) {
        const int rank = relativeRank(color, square);
        if (rank < 3 || rank > 5) return false;
        if ((ownPawnAttacks & (Bitboard{1} << square)) == 0) return false;
        // The passed-pawn mask without its own file leaves the adjacent files ahead; an enemy pawn
        // there could later attack the square.
        const Bitboard chasers =
            tables.passedPawnMaskFlat[color * 64 + square] & ~tables.fileMask[square % 8];
        return (chasers & theirPawns) == 0;
    };

    Bitboard minorAttacks = 0;
    for (Bitboard b = board.of(color, knight); b; b &= b - 1) {
        const int s = squareOf(b);
        const Bitboard set = attacks.knightAttacks[s];
        // The constant is subtracted so that low mobility scores negatively: a knight with 2 such
        // squares adds -2 times each weight.
        add(popcount(set & mobilityArea) - 4, Parameter::knightMobilityMg,
            Parameter::knightMobilityEg);
        if (isOutpost(s)) add(1, Parameter::knightOutpostMg, Parameter::knightOutpostEg);
        minorAttacks |= set;
        pressure.add(set, 2);
    }
    for (Bitboard b = board.of(color, bishop); b; b &= b - 1) {
        const int s = squareOf(b);
        // Slider attacks stop at the first occupied square, using the whole board's occupancy.
        const Bitboard set = attacks.bishopAttacks(Square(s), board.occupied);
        add(popcount(set & mobilityArea) - 6, Parameter::bishopMobilityMg,
            Parameter::bishopMobilityEg);
        if (isOutpost(s)) add(1, Parameter::bishopOutpostMg, Parameter::bishopOutpostEg);
        minorAttacks |= set;
        pressure.add(set, 2);
    }
    for (Bitboard b = board.of(color, rook); b; b &= b - 1) {
        const Bitboard set = attacks.rookAttacks(Square(squareOf(b)), board.occupied);
        add(popcount(set & mobilityArea) - 7, Parameter::rookMobilityMg, Parameter::rookMobilityEg);
        pressure.add(set, 3);
    }
    for (Bitboard b = board.of(color, queen); b; b &= b - 1) {
        const int s = squareOf(b);
        const Bitboard set = attacks.queenAttacks(Square(s), board.occupied);
        add(popcount(set & mobilityArea) - 13, Parameter::queenMobilityMg,
            Parameter::queenMobilityEg);
        pressure.add(set, 5);
    }

    const Bitboard enemyMajors = board.of(enemy, rook) | board.of(enemy, queen);
    const Bitboard enemyPieces = board.of(enemy, knight) | board.of(enemy, bishop) | enemyMajors;
    // Counts attacked enemy knights, bishops, rooks and queens, one per piece; attacked pawns and
    // kings do not count.
    add(popcount(ownPawnAttacks & enemyPieces), Parameter::threatByPawnMg,
        Parameter::threatByPawnEg);
    add(popcount(minorAttacks & enemyMajors), Parameter::threatByMinorMg,
        Parameter::threatByMinorEg);

    const Bitboard ownKing = board.of(color, king);
    const Bitboard enemyKing = board.of(enemy, king);
    // The passed-pawn terms need both kings for their distances, and at least one own pawn.
    if (ownKing && enemyKing && ownPawns) {
        const int forward = color == 0 ? 8 : -8;
        for (Bitboard b = ownPawns; b; b &= b - 1) {
            const int s = squareOf(b);
            const int rank = relativeRank(color, s);
            // Only pawns on the fourth relative rank or beyond count, and only with no enemy pawn
            // in their passed-pawn mask.
            if (rank < 3 || (tables.passedPawnMaskFlat[color * 64 + s] & theirPawns)) continue;
            const int stop = s + forward;
            // A pawn on its last rank (only in hand-edited positions) has no stop square.
            if (stop < 0 || stop > 63) continue;
            // The fourth rank (index 3) gives 1 and the seventh (index 6) gives 4.
            const std::int64_t advancement = rank - 2;
            if ((board.occupied & (Bitboard{1} << stop)) == 0)
                add(advancement, Parameter::passedFreeMg, Parameter::passedFreeEg);
            // Added even when the stop square is occupied. For a pawn with advancement 2, the
            // enemy king 4 squares from the stop and the own king 1 square away, this adds 2 × (4
            // × enemy weight − 1 × own weight).
            score.eg +=
                advancement *
                (w[Parameter::passedEnemyKingDistanceEg] * distance(squareOf(enemyKing), stop) -
                 w[Parameter::passedOwnKingDistanceEg] * distance(squareOf(ownKing), stop));
        }
    }

    return score;
}

// Doubled, isolated and passed pawns of both sides, White's view.
PawnScore pawnStructure(Bitboard whitePawns, Bitboard blackPawns, const EvaluationTables& tables,
                        const EvalWeights& w) {
    PawnScore score;
    for (int color = 0; color < 2; ++color) {
        // White's terms are added and Black's subtracted, so the result is from White's view.
        const std::int64_t sign = color == 0 ? 1 : -1;
        const Bitboard own = color == 0 ? whitePawns : blackPawns;
        const Bitboard their = color == 0 ? blackPawns : whitePawns;
        for (Bitboard b = own; b; b &= b - 1) {
            const int s = squareOf(b);
            const int file = s % 8;
            // With weight 11, each of two doubled pawns pays 11 / 2 = 5, truncated toward zero,
            // and the same for either colour; a file with three pawns pays three halves.
            if (popcount(own & tables.fileMask[file]) >= 2) {
                // Every pawn of a doubled file pays half the penalty.
                score.mg -= sign * w[Parameter::doubledPawnMg] / 2;
                score.eg -= sign * w[Parameter::doubledPawnEg] / 2;
            }
            if ((own & tables.adjacentFilesMask[file]) == 0) {
                score.mg -= sign * w[Parameter::isolatedPawnMg];
                score.eg -= sign * w[Parameter::isolatedPawnEg];
            }
            // Passed-pawn bonuses here come from fixed tables and depend on pawns only, which lets
            // the whole result be cached by pawn bitboards. The king-distance terms stay in
            // sideScore.
            if ((their & tables.passedPawnMaskFlat[color * 64 + s]) == 0) {
                const int rank = relativeRank(color, s);
                score.mg += sign * EvaluationTables::passedPawnMg[rank];
                score.eg += sign * EvaluationTables::passedPawnEg[rank];
            }
        }
    }
    return score;
}

PawnScore cachedPawnStructure(Bitboard whitePawns, Bitboard blackPawns, PawnHashTable& table,
                              const EvaluationTables& tables, const EvalWeights& w) {
    // Both bitboards are compared so that two pawn structures sharing a slot never share a score.
    // Entries do not record weights, so a table filled under one weight set returns that set's
    // scores.
    PawnHashTable::Entry& entry = table.slot(whitePawns, blackPawns);
    if (entry.used && entry.white == whitePawns && entry.black == blackPawns)
        return {entry.mg, entry.eg};
    const PawnScore score = pawnStructure(whitePawns, blackPawns, tables, w);
    // Weights are range-limited, so a pawn-structure score always fits in 32 bits.
    entry = {whitePawns, blackPawns, static_cast<std::int32_t>(score.mg),
             static_cast<std::int32_t>(score.eg), true};
    return score;
}

// Fixed piece values used only for the drawish-material test, not for the score.
std::int64_t pieceMaterial(const Board& board, int color) {
    return 320 * popcount(board.of(color, knight)) + 330 * popcount(board.of(color, bishop)) +
           500 * popcount(board.of(color, rook)) + 900 * popcount(board.of(color, queen));
}

// A pawnless side at most a minor piece ahead rarely wins: divide its score by 8.
std::int64_t scaledForDrawishMaterial(std::int64_t v, const Board& board) {
    // The caller never passes 0, so the sign picks the favoured side.
    const int strong = v > 0 ? 0 : 1;
    if (board.of(strong, pawn) != 0) return v;
    // Rook against bishop differs by 170, so the score is divided; a lone rook's 500 is not.
    if (pieceMaterial(board, strong) - pieceMaterial(board, 1 - strong) > 330) return v;
    // Division truncates toward zero, so a small score can become 0 but never changes sign.
    return v / 8;
}

// Endgame scaling of a White-view score: drawish material, then opposite-coloured bishops
// without other pieces (shrunk by the favoured side's piece count). Never flips the sign.
std::int64_t endgameScaled(std::int64_t v, const Board& board) {
    if (v == 0) return 0;
    v = scaledForDrawishMaterial(v, board);
    if (v == 0) return 0;
    const Bitboard whiteBishops = board.of(0, bishop);
    const Bitboard blackBishops = board.of(1, bishop);
    const Bitboard others = board.of(0, knight) | board.of(0, rook) | board.of(0, queen) |
                            board.of(1, knight) | board.of(1, rook) | board.of(1, queen);
    // Exactly one of the two bishops stands on a light square, so the bishops run on opposite
    // colours.
    if (popcount(whiteBishops) == 1 && popcount(blackBishops) == 1 && others == 0 &&
        popcount((whiteBishops | blackBishops) & lightSquares) == 1) {
        // All of the favoured side's pieces count, king and pawns included: 5 pieces give a factor
        // of (15 + 22) / 64 = 37/64.
        const std::int64_t pieces = popcount(board.colors[v > 0 ? 0 : 1]);
        v = v * (3 * pieces + 22) / 64;
    }
    return v;
}

int clampedToOrdinary(std::int64_t score) {
    // Keeps every static score within ±maxStaticScore, whichever path produced it.
    return static_cast<int>(std::clamp<std::int64_t>(score, -Evaluation::maxStaticScore,
                                                     Evaluation::maxStaticScore));
}

} // namespace

Evaluation::Evaluation(const EvalWeights& weights, std::shared_ptr<const NNUENetwork> network)
    : weights_(weights), network_(std::move(network)) {}

int Evaluation::evaluate(const Position& position, PawnHashTable* pawnTable,
                         NNUEAccumulatorStack* accumulators) const {
    const Board board{position.pieceBoards, position.colorBitboards, position.occupied};
    const bool blackToMove = position.sideToMove == Color::black;

    if (network_) {
        // An accumulator stack must have been built for this same network.
        assert(!accumulators || &accumulators->network() == network_.get());
        const int sideView =
            accumulators ? accumulators->evaluate(position) : network_->evaluate(position);
        // The network scores from the side to move. endgameScaled picks the favoured side from a
        // White-view sign, so the score is flipped in and back out again.
        const std::int64_t scaled = endgameScaled(blackToMove ? -sideView : sideView, board);
        return clampedToOrdinary(blackToMove ? -scaled : scaled);
    }
    const int whiteView = classicWhiteView(position, pawnTable);
    return blackToMove ? -whiteView : whiteView;
}

int Evaluation::classicWhiteView(const Position& position, PawnHashTable* pawnTable) const {
    const EvaluationTables& tables = EvaluationTables::shared();
    const PrecomputedAttacks& attacks = PrecomputedAttacks::shared();
    const Board board{position.pieceBoards, position.colorBitboards, position.occupied};

    const Bitboard whitePawns = board.of(0, pawn);
    const Bitboard blackPawns = board.of(1, pawn);
    const Bitboard whiteAttacks = whitePawnAttacks(whitePawns);
    const Bitboard blackAttacks = blackPawnAttacks(blackPawns);

    const auto kingZone = [&](int color) {
        const Bitboard kings = board.of(color, king);
        // The king's square and its neighbours; with no king the zone is empty, and
        // KingPressure::add then counts nothing.
        return kings ? attacks.kingAttacks[squareOf(kings)] | kings : Bitboard{0};
    };
    // White's pieces fill the pressure on Black's king and Black's pieces the pressure on White's;
    // each is read by kingDanger only after both sideScore calls.
    KingPressure onBlackKing{kingZone(1)};
    KingPressure onWhiteKing{kingZone(0)};
    SideScore white =
        sideScore(0, whiteAttacks, blackAttacks, board, attacks, tables, weights_, onBlackKing);
    SideScore black =
        sideScore(1, blackAttacks, whiteAttacks, board, attacks, tables, weights_, onWhiteKing);
    white.mg -= kingDanger(0, board, onWhiteKing, tables, weights_);
    black.mg -= kingDanger(1, board, onBlackKing, tables, weights_);
    const PawnScore pawns =
        pawnTable ? cachedPawnStructure(whitePawns, blackPawns, *pawnTable, tables, weights_)
                  : pawnStructure(whitePawns, blackPawns, tables, weights_);

    // Phase 24 or more uses the middle-game score alone, and 0 the endgame score alone; at 12 each
    // counts half.
    const std::int64_t phase = std::min(white.phase + black.phase, 24);
    const std::int64_t mg = white.mg - black.mg + pawns.mg;
    const std::int64_t eg = white.eg - black.eg + pawns.eg;
    const std::int64_t blended = mg * phase + eg * (24 - phase);
    // Such totals would truncate to 0 when divided by 24; returning early skips the scaling.
    if (blended > -24 && blended < 24) return 0;
    return clampedToOrdinary(endgameScaled(blended / 24, board));
}

} // namespace sendrovi

/*
 * Solves one four-piece ending by backward induction from mate. positionPass visits each canonical
 * legal index once: it marks mates and stalemates, stores how many notifications from successors
 * must arrive before the position counts as lost, and queues captures into a known three-piece
 * value as seeds at their distance. levelPass then grows the result level by level: a loss at
 * level L makes each unknown predecessor a win at L + 1, and a win at L decrements each
 * predecessor's counter, which becomes a loss at zero. build runs both passes and writes
 * unresolved entries as 0.
 */
#include "evaluation/FourManRetrograde.h"

#include "evaluation/BoardSymmetry.h"
#include "rules/PrecomputedAttacks.h"

#include <algorithm>
#include <bit>

namespace sendrovi {

namespace {

// Entries still holding this marker are written out as 0: draws, illegal or non-canonical indexes
// and anything unresolved. A win resolved at level L holds L (plies to mate) and a loss at level L
// holds -(L + 1), so a checkmate is -1.
constexpr std::int8_t unknown = -128;
// One queue per distance 0 to 128; levelPass only expands levels up to 127.
constexpr int levels = 129;

// The a1-h8 and a8-h1 diagonals: a position with all four pieces on one of them is its own
// mirror image, so move counts and predecessor notifications can differ there.
constexpr Bitboard diagonalA1H8 = 0x8040201008040201ULL;
constexpr Bitboard diagonalA8H1 = 0x0102040810204080ULL;

bool allOnLongDiagonal(const std::array<int, 4>& squares) {
    const Bitboard set = squareBit(squares[0]) | squareBit(squares[1]) | squareBit(squares[2]) |
                         squareBit(squares[3]);
    return (set & ~diagonalA1H8) == 0 || (set & ~diagonalA8H1) == 0;
}

// Reverses the index layout except for the side-to-move bit: the strong king's square comes back
// from its triangle slot and the others as stored, so these are the squares after the canonical
// transform.
std::array<int, 4> decode(int index) {
    return {BoardSymmetry::tables.triangleSquares[index >> 19], (index >> 13) & 63,
            (index >> 7) & 63, (index >> 1) & 63};
}

// Index of a three-piece table: strong king, weak king, piece, weak side to move.
int threePieceIndex(int strongKing, int weakKing, int piece, int weakToMove) {
    return (strongKing << 13) | (weakKing << 7) | (piece << 1) | weakToMove;
}

} // namespace

FourManRetrograde::FourManRetrograde(FourPieceMaterial material_, ThreePieceTables threePiece_)
    : material(material_), attacks(PrecomputedAttacks::shared()),
      threePiece(std::move(threePiece_)), values(new std::int8_t[fourPieceTableSize]),
      counters(new std::uint8_t[fourPieceTableSize]) {
    const auto extra = pieces(material);
    // Pieces 0 and 1 are the kings of colour 0 (strong) and 1 (weak), so squares[c] is always the
    // king of colour c, and an index's low bit (1 = weak to move) serves directly as the colour to
    // move.
    colors = {0, 1, rawValue(extra[0].color), rawValue(extra[1].color)};
    types = {PieceType::king, PieceType::king, extra[0].type, extra[1].type};
    for (int square = 0; square < 64; ++square) {
        knight[square] = attacks.knightAttacks[square];
        king[square] = attacks.kingAttacks[square];
    }
    // Every index starts unknown with a zero counter; positionPass fills in only the canonical
    // legal ones.
    std::fill_n(values.get(), fourPieceTableSize, unknown);
    std::fill_n(counters.get(), fourPieceTableSize, std::uint8_t{0});
}

Bitboard FourManRetrograde::moves(int piece, int square, Bitboard occupied) const {
    switch (types[piece]) {
    case PieceType::king:
        return king[square];
    case PieceType::knight:
        return knight[square];
    case PieceType::bishop:
        return attacks.bishopAttacks(Square(square), occupied);
    case PieceType::rook:
        return attacks.rookAttacks(Square(square), occupied);
    case PieceType::queen:
        return attacks.bishopAttacks(Square(square), occupied) |
               attacks.rookAttacks(Square(square), occupied);
    // No pawn occurs in these materials; the empty set keeps the switch total.
    case PieceType::pawn:
        return 0;
    }
    return 0;
}

bool FourManRetrograde::isAttacked(int square, int color, const Squares& squares,
                                  int skipping) const {
    // The skipped piece is the one just captured, so it neither counts as an attacker nor blocks a
    // line.
    Bitboard occupied = 0;
    for (int piece = 0; piece < 4; ++piece) {
        if (piece != skipping) occupied |= squareBit(squares[piece]);
    }
    for (int piece = 0; piece < 4; ++piece) {
        if (piece == skipping || colors[piece] != color) continue;
        if (moves(piece, squares[piece], occupied) & squareBit(square)) return true;
    }
    return false;
}

template <typename Body>
void FourManRetrograde::forEachPredecessor(const Squares& squares, int sideToMove,
                                          Body&& body) const {
    // The last move was made by the side not to move now. These pieces move alike in both
    // directions, so empty squares reachable from the current square are exactly the possible
    // origins.
    const int mover = 1 - sideToMove;
    const Bitboard occupied = squareBit(squares[0]) | squareBit(squares[1]) |
                              squareBit(squares[2]) | squareBit(squares[3]);
    for (int piece = 0; piece < 4; ++piece) {
        if (colors[piece] != mover) continue;
        Bitboard origins = moves(piece, squares[piece], occupied) & ~occupied;
        while (origins) {
            Squares before = squares;
            before[piece] = std::countr_zero(origins);
            origins &= origins - 1;
            // The side to move in the given position must not have been left in check.
            if (isAttacked(before[sideToMove], mover, before, -1)) continue;
            // The predecessor has the mover to move, and because colour 1 is the weak side the
            // mover is also the weak-to-move bit.
            body(canonicalFourPieceIndex(before, mover));
        }
    }
}

std::optional<int> FourManRetrograde::captureValue(const Squares& after, int captured,
                                                  int sideToMoveAfter) const {
    // The surviving non-king piece picks the three-piece table; its owner becomes that table's
    // strong side, mirrored top to bottom when it is the weak side here. Example: in KRKB, when
    // the bishop is taken, remaining = 2 (the rook), owner 0, no flip, and the last bit is 1 when
    // the weak king moves next.
    const int remaining = captured == 2 ? 3 : 2;
    const auto table = threePiece.find(types[remaining]);
    if (table == threePiece.end() || !table->second) return std::nullopt;
    const int owner = colors[remaining];
    const int flip = owner == 1 ? 56 : 0;
    const int index = threePieceIndex(after[owner] ^ flip, after[1 - owner] ^ flip,
                                      after[remaining] ^ flip, sideToMoveAfter != owner ? 1 : 0);
    return (*table->second)[index];
}

// Counts how many decrements this index will get once every move is resolved against it: one per
// legal capture, plus, for each distinct quiet successor, how often enumerating that successor's
// predecessors reports this index, which is how levelPass decrements. On self-symmetric placements
// this differs from the move count, because two moves can reach one canonical successor or several
// reverse moves can map to this same index.
int FourManRetrograde::exactEdgeCount(int index, const Squares& squares, int sideToMove) const {
    const Bitboard occupied = squareBit(squares[0]) | squareBit(squares[1]) |
                              squareBit(squares[2]) | squareBit(squares[3]);
    Bitboard own = 0;
    for (int piece = 0; piece < 4; ++piece) {
        if (colors[piece] == sideToMove) own |= squareBit(squares[piece]);
    }
    int count = 0;
    std::vector<int> successors;
    for (int piece = 0; piece < 4; ++piece) {
        if (colors[piece] != sideToMove) continue;
        Bitboard targets = moves(piece, squares[piece], occupied) & ~own;
        while (targets) {
            const int target = std::countr_zero(targets);
            targets &= targets - 1;
            int captured = -1;
            for (int other = 2; other < 4; ++other) {
                if (squares[other] == target && colors[other] != sideToMove) captured = other;
            }
            Squares after = squares;
            after[piece] = target;
            // The move is illegal when it leaves the mover's own king attacked; the captured piece
            // is skipped so it gives no check.
            if (isAttacked(after[sideToMove], 1 - sideToMove, after, captured)) continue;
            if (captured >= 0) {
                ++count;
                continue;
            }
            const int successor = canonicalFourPieceIndex(after, 1 - sideToMove);
            // Duplicates are dropped because levelPass expands each resolved successor only once.
            if (std::find(successors.begin(), successors.end(), successor) == successors.end())
                successors.push_back(successor);
        }
    }
    for (int successor : successors) {
        forEachPredecessor(decode(successor), 1 - sideToMove, [&](int predecessor) {
            if (predecessor == index) ++count;
        });
    }
    return count;
}

void FourManRetrograde::positionPass(std::stop_token& stop) {
    for (int index = 0; index < fourPieceTableSize; ++index) {
        // Stop is polled only every 65536 indexes to keep the check cheap.
        if ((index & 0xFFFF) == 0 && stop.stop_requested()) return;
        const Squares squares = decode(index);
        const int sideToMove = index & 1;
        // Overlapping pieces, touching kings, non-canonical indexes and positions whose side not
        // to move is in check stay unknown.
        if (squares[0] == squares[1] || squares[0] == squares[2] || squares[0] == squares[3] ||
            squares[1] == squares[2] || squares[1] == squares[3] || squares[2] == squares[3])
            continue;
        if (king[squares[0]] & squareBit(squares[1])) continue;
        if (canonicalFourPieceIndex(squares, sideToMove) != index) continue;
        if (isAttacked(squares[1 - sideToMove], sideToMove, squares, -1)) continue;

        const Bitboard occupied = squareBit(squares[0]) | squareBit(squares[1]) |
                                  squareBit(squares[2]) | squareBit(squares[3]);
        Bitboard own = 0;
        for (int piece = 0; piece < 4; ++piece) {
            if (colors[piece] == sideToMove) own |= squareBit(squares[piece]);
        }
        int moveCount = 0;
        // The plain move count is used only when neither this position nor any quiet successor has
        // all four pieces on a long diagonal; otherwise the counter comes from exactEdgeCount.
        bool needsExactCount = allOnLongDiagonal(squares);
        for (int piece = 0; piece < 4; ++piece) {
            if (colors[piece] != sideToMove) continue;
            Bitboard targets = moves(piece, squares[piece], occupied) & ~own;
            while (targets) {
                const int target = std::countr_zero(targets);
                targets &= targets - 1;
                int captured = -1;
                // Own pieces are already removed from the targets and the opposing king is never
                // attacked here, so a hit is always an opposing non-king piece.
                for (int other = 2; other < 4; ++other) {
                    if (squares[other] == target) captured = other;
                }
                Squares after = squares;
                after[piece] = target;
                if (isAttacked(after[sideToMove], 1 - sideToMove, after, captured)) continue;
                // Every legal move counts, including captures whose value is missing or 0; such a
                // move never decrements the counter, so the position can then never become a loss.
                ++moveCount;
                if (captured < 0) {
                    if (allOnLongDiagonal(after)) needsExactCount = true;
                    continue;
                }
                const auto u = captureValue(after, captured, 1 - sideToMove);
                // Example: u = -3 (opponent mated 2 plies after the capture) seeds a win at level
                // 3; u = 4 seeds one decrement at level 5, where a final decrement stores -6.
                if (!u || *u == 0) continue;
                // The opponent is lost after the capture: a win in -u plies. The opponent
                // wins: one more move of this position that loses, known at level u + 1.
                if (*u < 0 && -*u < levels) winSeeds[-*u].push_back(index);
                if (*u > 0 && *u + 1 < levels) lossSeeds[*u + 1].push_back(index);
            }
        }
        if (moveCount == 0) {
            // With no legal move, checkmate becomes a loss at level 0 and starts the expansion;
            // stalemate is a draw and keeps counter 0.
            if (isAttacked(squares[sideToMove], 1 - sideToMove, squares, -1)) {
                values[index] = -1;
                frontier[0].push_back(index);
            } else {
                values[index] = 0;
            }
            continue;
        }
        const int count = needsExactCount ? exactEdgeCount(index, squares, sideToMove) : moveCount;
        counters[index] = static_cast<std::uint8_t>(std::clamp(count, 0, 255));
    }
}

void FourManRetrograde::levelPass(std::stop_token& stop) {
    // Levels run in increasing distance, so the first value an index gets is final: a win gets its
    // shortest distance, and a loss, fixed only by its last resolved move, its longest.
    for (int level = 0; level < 128; ++level) {
        if (stop.stop_requested()) return;
        // Seeds of this level join the frontier before it is expanded, so results reached through
        // captures propagate like any other position at this distance.
        for (int index : winSeeds[level]) {
            if (values[index] != unknown) continue;
            values[index] = static_cast<std::int8_t>(level);
            frontier[level].push_back(index);
        }
        for (int index : lossSeeds[level]) {
            // A counter already at zero is skipped so the byte never wraps.
            if (values[index] != unknown || counters[index] == 0) continue;
            if (--counters[index] == 0) {
                values[index] = static_cast<std::int8_t>(-(level + 1));
                frontier[level].push_back(index);
            }
        }
        // Level 127 has no further bucket to fill, so expansion stops here.
        if (level == 127) break;
        auto& next = frontier[level + 1];
        std::size_t expanded = 0;
        for (int index : frontier[level]) {
            if ((++expanded & 0xFFFF) == 0 && stop.stop_requested()) return;
            const bool lost = values[index] < 0;
            // index & 1 is the side to move of the frontier position; its predecessors have the
            // other side to move.
            forEachPredecessor(decode(index), index & 1, [&](int predecessor) {
                if (values[predecessor] != unknown) return;
                if (lost) {
                    values[predecessor] = static_cast<std::int8_t>(level + 1);
                    next.push_back(predecessor);
                } else if (counters[predecessor] > 0 && --counters[predecessor] == 0) {
                    // A loss at level 127 would read as the working marker: it ends as 0.
                    values[predecessor] = static_cast<std::int8_t>(std::max(-(level + 2), -128));
                    next.push_back(predecessor);
                }
            });
        }
        // Swapping with an empty vector releases the finished level's memory, which is never read
        // again.
        std::vector<std::int32_t>().swap(frontier[level]);
    }
}

FourPieceTable FourManRetrograde::build(std::stop_token stop) {
    // One bucket per distance for the frontier and for both seed lists.
    frontier.assign(levels, {});
    winSeeds.assign(levels, {});
    lossSeeds.assign(levels, {});
    positionPass(stop);
    if (stop.stop_requested()) return {};
    levelPass(stop);
    if (stop.stop_requested()) return {};
    // Unknown entries, including every non-canonical index, come out as 0.
    FourPieceTable table(fourPieceTableSize, 0);
    for (int index = 0; index < fourPieceTableSize; ++index) {
        if (values[index] != unknown) table[index] = values[index];
    }
    // Only the queues are freed here; values and counters live until the builder is destroyed.
    frontier.clear();
    winSeeds.clear();
    lossSeeds.clear();
    return table;
}

} // namespace sendrovi

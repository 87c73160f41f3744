/*
 * Solves one three-piece ending by retrograde analysis. Each index first gets its successor
 * positions, kept in one flat array sliced by an offsets array, and positions with no legal move
 * are settled at once as stalemate or checkmate. Alternating passes then store wins at odd plies
 * and losses at even plies, each pass reading only values settled before it. KPK promotions are
 * not searched further but read as fixed values from the finished KQK and KRK tables. Whatever
 * stays undecided becomes 0.
 */
#include "evaluation/ThreeManRetrograde.h"

#include "rules/PrecomputedAttacks.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace sendrovi {

namespace {

// A hard cap on passes; run stops earlier once its idle-pass condition holds.
constexpr int maxPasses = 400;

// Successor entries: a value >= 0 is an index into the table being built; a value known in
// advance (a promotion read from KQK or KRK, or a draw by capture) is stored as -2000 - value.
constexpr std::int32_t fixedEntry(int value) {
    return -2000 - value;
}
constexpr int fixedValue(std::int32_t entry) {
    return -2000 - entry;
}

class ThreePieceBuild {
    // Lies below any value a pass stores, so an undecided successor never counts as a win and
    // never matches a pass's target loss.
    static constexpr std::int16_t unknown = -32768;

public:
    ThreePieceBuild(TablebaseMaterial material_, const ThreePieceTable* kqk_,
                    const ThreePieceTable* krk_)
        : material(material_), kqk(kqk_), krk(krk_), attacks(PrecomputedAttacks::shared()),
          values(threePieceTableSize, unknown), offsets(threePieceTableSize + 1, 0) {
        successors.reserve(6'291'456);
    }

    ThreePieceTable run(std::stop_token& stop) {
        const int largestPromotion = generateSuccessors(stop);
        if (stop.stop_requested()) return {};
        // A fixed promotion value can settle a position only at the pass that matches it, so
        // passes may be idle before then. With a largest value of 9, the loop runs at least
        // through pass 11.
        const int passLimit = largestPromotion + 2;
        std::vector<std::int32_t> pending;
        for (int index = 0; index < threePieceTableSize; ++index) {
            // Settled positions (stalemates, checkmates) and illegal indices, which have no
            // successors, are left out of every scan.
            if (values[index] == unknown && offsets[index + 1] > offsets[index])
                pending.push_back(index);
        }
        int idlePasses = 0;
        for (int pass = 1; pass < maxPasses; ++pass) {
            // Two idle passes in a row are one win pass and one loss pass, so neither kind can
            // still find anything in the table's own values.
            if (idlePasses >= 2 && pass > passLimit) break;
            if (stop.stop_requested()) return {};
            const bool stored = pass % 2 == 1 ? winPass(pass, pending) : lossPass(pass, pending);
            idlePasses = stored ? 0 : idlePasses + 1;
        }
        for (auto& value : values) {
            if (value == unknown) value = 0;
        }
        return std::move(values);
    }

private:
    Bitboard pieceAttacks(int square, Bitboard occupied) const {
        switch (material) {
        case TablebaseMaterial::kqk:
            return attacks.rookAttacks(Square(square), occupied) |
                   attacks.bishopAttacks(Square(square), occupied);
        case TablebaseMaterial::krk:
            return attacks.rookAttacks(Square(square), occupied);
        case TablebaseMaterial::kpk:
            return attacks.whitePawnAttacks[square];
        }
        return 0;
    }

    // Fills the successor lists; decides stalemates and checkmates at once. Returns the largest
    // absolute promotion value met (0 without promotions).
    int generateSuccessors(std::stop_token& stop) {
        int largest = 0;
        const bool pawn = material == TablebaseMaterial::kpk;
        for (int index = 0; index < threePieceTableSize; ++index) {
            // Checks for a stop once every 65536 indices; run then discards the partial work.
            if ((index & 0xFFFF) == 0 && stop.stop_requested()) return 0;
            // Setting the offset before any skip gives each illegal index an empty successor
            // range.
            offsets[index] = static_cast<std::int32_t>(successors.size());
            const int strongKing = index >> 13;
            const int weakKing = (index >> 7) & 63;
            const int piece = (index >> 1) & 63;
            const bool weakToMove = index & 1;
            if (strongKing == weakKing || strongKing == piece || weakKing == piece) continue;
            if (attacks.kingAttacks[strongKing] & squareBit(weakKing)) continue;
            if (pawn && (piece < 8 || piece >= 56)) continue;
            const Bitboard occupied =
                squareBit(strongKing) | squareBit(weakKing) | squareBit(piece);
            const Bitboard attacked = pieceAttacks(piece, occupied);
            if (!weakToMove) {
                if (attacked & squareBit(weakKing)) continue; // the weak king stands in check
                Bitboard steps =
                    attacks.kingAttacks[strongKing] &
                    ~(squareBit(weakKing) | squareBit(piece) | attacks.kingAttacks[weakKing]);
                while (steps) {
                    add(threePieceIndex(std::countr_zero(steps), weakKing, piece, true));
                    steps &= steps - 1;
                }
                if (!pawn) {
                    // The piece can neither land on its own king nor take the weak king; sliding
                    // stops at either king because both are in occupied.
                    Bitboard targets = attacked & ~(squareBit(strongKing) | squareBit(weakKing));
                    while (targets) {
                        add(threePieceIndex(strongKing, weakKing, std::countr_zero(targets), true));
                        targets &= targets - 1;
                    }
                } else if (!(occupied & squareBit(piece + 8))) {
                    // From the seventh rank the push promotes: queen and rook take the KQK and KRK
                    // values of the same squares with the weak side to move, and a bishop or
                    // knight counts as a draw.
                    if (piece >= 48) {
                        const int promoted = threePieceIndex(strongKing, weakKing, piece + 8, true);
                        const int queen = (*kqk)[promoted];
                        const int rook = (*krk)[promoted];
                        successors.push_back(fixedEntry(queen));
                        successors.push_back(fixedEntry(rook));
                        successors.push_back(fixedEntry(0)); // bishop and knight only draw
                        largest = std::max({largest, std::abs(queen), std::abs(rook)});
                    } else {
                        add(threePieceIndex(strongKing, weakKing, piece + 8, true));
                        // The double step needs both squares ahead empty; the first was checked
                        // above.
                        if (piece < 16 && !(occupied & squareBit(piece + 16)))
                            add(threePieceIndex(strongKing, weakKing, piece + 16, true));
                    }
                }
                // The weak side has only its king, so the strong side is never in check, and
                // having no move here means stalemate.
                if (static_cast<std::int32_t>(successors.size()) == offsets[index])
                    values[index] = 0; // stalemate
            } else {
                const bool inCheck = attacked & squareBit(weakKing);
                // Lift the weak king so that it cannot step back along the checking line.
                const Bitboard covered =
                    pieceAttacks(piece, squareBit(strongKing) | squareBit(piece));
                Bitboard targets =
                    attacks.kingAttacks[weakKing] &
                    ~(attacks.kingAttacks[strongKing] | squareBit(strongKing) | covered);
                while (targets) {
                    const int target = std::countr_zero(targets);
                    targets &= targets - 1;
                    // The piece is reachable only when the strong king does not guard it, since
                    // those squares were removed above; taking it leaves two bare kings, a draw.
                    if (target == piece)
                        successors.push_back(fixedEntry(0)); // the undefended piece is taken
                    else
                        add(threePieceIndex(strongKing, target, piece, false));
                }
                if (static_cast<std::int32_t>(successors.size()) == offsets[index])
                    values[index] = inCheck ? -1 : 0;
            }
        }
        offsets[threePieceTableSize] = static_cast<std::int32_t>(successors.size());
        return largest;
    }

    void add(int index) { successors.push_back(index); }

    int successorValue(std::int32_t entry) const {
        return entry >= 0 ? values[entry] : fixedValue(entry);
    }

    // Odd pass k: a position with a successor lost in exactly k - 1 plies wins in k.
    bool winPass(int pass, std::vector<std::int32_t>& pending) {
        std::vector<std::int32_t> decided;
        for (std::int32_t index : pending) {
            for (std::int32_t e = offsets[index]; e < offsets[index + 1]; ++e) {
                if (successorValue(successors[e]) == -pass) {
                    decided.push_back(index);
                    break;
                }
            }
        }
        return store(decided, static_cast<std::int16_t>(pass), pending);
    }

    // Even pass k: a position whose successors all win, the slowest in k - 1, loses.
    bool lossPass(int pass, std::vector<std::int32_t>& pending) {
        std::vector<std::int32_t> decided;
        for (std::int32_t index : pending) {
            int largest = 0;
            bool allWin = true;
            for (std::int32_t e = offsets[index]; e < offsets[index + 1]; ++e) {
                const int value = successorValue(successors[e]);
                // A successor that is not yet a win for the opponent, including a draw, a fixed
                // draw or an undecided one, gives a way out of a forced loss.
                if (value < 1) {
                    allWin = false;
                    break;
                }
                largest = std::max(largest, value);
            }
            // The slowest win must end exactly now, so the stored value counts the longest
            // defence: at pass 4, with the slowest successor winning in 3, the position gets -5,
            // mated after 4 plies.
            if (allWin && largest == pass - 1) decided.push_back(index);
        }
        // Even pass k stores -(k + 1) because -1 already means checkmate: pass 2 gives -3, mated
        // after 2 plies.
        return store(decided, static_cast<std::int16_t>(-(pass + 1)), pending);
    }

    // Values are written after the scan, so a pass never sees its own results; the pending
    // list then drops the decided positions.
    bool store(const std::vector<std::int32_t>& decided, std::int16_t value,
               std::vector<std::int32_t>& pending) {
        // A false result is what run counts as an idle pass.
        if (decided.empty()) return false;
        for (std::int32_t index : decided)
            values[index] = value;
        std::erase_if(pending, [&](std::int32_t index) { return values[index] != unknown; });
        return true;
    }

    TablebaseMaterial material;
    const ThreePieceTable* kqk;
    const ThreePieceTable* krk;
    const PrecomputedAttacks& attacks;
    ThreePieceTable values;
    std::vector<std::int32_t> offsets;
    std::vector<std::int32_t> successors;
};

} // namespace

ThreePieceTable buildThreePieceTable(TablebaseMaterial material, const ThreePieceTable* kqk,
                                     const ThreePieceTable* krk, std::stop_token stop) {
    // Without both promotion tables KPK returns an empty table, the same result a stopped build
    // gives.
    if (material == TablebaseMaterial::kpk && (!kqk || !krk)) return {};
    ThreePieceBuild build(material, kqk, krk);
    return build.run(stop);
}

} // namespace sendrovi

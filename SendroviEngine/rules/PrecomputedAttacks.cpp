/*
 * Builds the process-wide attack tables in a fixed order: leapers, ray masks, magic tables, then
 * lines. Ray masks must exist first because rayAttack, and through it slowAttacks, reads them.
 * buildMagics takes slowAttacks as the reference for every occupancy subset and packs all 128
 * slots (rook on s at slot s, bishop on s at slot 64 + s) into one shared array, each slot at its
 * own offset. The magic factors come from a fixed-seed xorshift, so every build draws the same
 * numbers and finds the same factors.
 */
#include "rules/PrecomputedAttacks.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace sendrovi {

namespace {

// File and rank deltas indexed by the raw RayDirection value, so this order must match the enum's
// numbering.
constexpr std::array<std::pair<int, int>, 8> directionSteps{{
    {0, 1},   // north
    {0, -1},  // south
    {1, 0},   // east
    {-1, 0},  // west
    {1, 1},   // north-east
    {1, -1},  // south-east
    {-1, -1}, // south-west
    {-1, 1},  // north-west
}};

// Along these rays the square index grows (+8, +1, +9, +7), so the nearest blocker is the lowest
// set bit; on the other four rays it is the highest.
constexpr bool isIncreasing(PrecomputedAttacks::RayDirection d) {
    using D = PrecomputedAttacks::RayDirection;
    return d == D::north || d == D::east || d == D::northEast || d == D::northWest;
}

bool onBoard(int file, int rank) {
    return file >= 0 && file < 8 && rank >= 0 && rank < 8;
}

// Offsets that leave the board are dropped, so edge squares get fewer targets; a knight on a1
// (square 0) gets only b3 and c2.
template <std::size_t N>
std::array<Bitboard, 64> leaperAttacks(const std::array<std::pair<int, int>, N>& offsets) {
    std::array<Bitboard, 64> table{};
    for (int s = 0; s < 64; ++s) {
        Bitboard b = 0;
        for (auto [df, dr] : offsets) {
            int f = s % 8 + df, r = s / 8 + dr;
            if (onBoard(f, r)) b |= Bitboard{1} << (r * 8 + f);
        }
        table[static_cast<std::size_t>(s)] = b;
    }
    return table;
}

// 64-bit xorshift; the seed and the draw order fix every magic factor.
class XorShift64 {
public:
    std::uint64_t next() {
        x_ ^= x_ << 13;
        x_ ^= x_ >> 7;
        x_ ^= x_ << 17;
        return x_;
    }

private:
    std::uint64_t x_ = 0x5A17E0F51234ABCDULL;
};

} // namespace

const PrecomputedAttacks& PrecomputedAttacks::shared() {
    // A function-local static is initialised once, thread-safely, on the first call.
    static const PrecomputedAttacks instance;
    return instance;
}

PrecomputedAttacks::PrecomputedAttacks() {
    buildLeapers();
    buildRayMasks();
    // Allocated before buildMagics, which writes each slot's attacks through magicAttacks_.get() +
    // offset.
    magicAttacks_ = std::make_unique<Bitboard[]>(magicTableSize);
    buildMagics();
    buildLines();
}

void PrecomputedAttacks::buildLeapers() {
    knightAttacks = leaperAttacks(std::array<std::pair<int, int>, 8>{
        {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}}});
    kingAttacks = leaperAttacks(std::array<std::pair<int, int>, 8>{
        {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}});
    whitePawnAttacks = leaperAttacks(std::array<std::pair<int, int>, 2>{{{-1, 1}, {1, 1}}});
    blackPawnAttacks = leaperAttacks(std::array<std::pair<int, int>, 2>{{{-1, -1}, {1, -1}}});
}

void PrecomputedAttacks::buildRayMasks() {
    for (int s = 0; s < 64; ++s) {
        for (int d = 0; d < 8; ++d) {
            auto [df, dr] = directionSteps[static_cast<std::size_t>(d)];
            Bitboard b = 0;
            for (int f = s % 8 + df, r = s / 8 + dr; onBoard(f, r); f += df, r += dr)
                b |= Bitboard{1} << (r * 8 + f);
            // Entry s * 8 + d holds every square from s in direction d up to the edge, with s
            // itself left out.
            rayMasks_[static_cast<std::size_t>(s * 8 + d)] = b;
        }
    }
}

// The ray minus the ray beyond the nearest blocker keeps the blocker. Rook on a1 going north with
// a4 occupied: a2..a8 XOR a5..a8 leaves a2, a3, a4.
Bitboard PrecomputedAttacks::rayAttack(Square from, RayDirection dir, Bitboard occupied) const {
    if (!from.isValid()) return 0;
    const int d = static_cast<int>(dir);
    Bitboard ray = rayMasks_[static_cast<std::size_t>(from.index() * 8 + d)];
    Bitboard blockers = ray & occupied;
    if (!blockers) return ray;
    Square nearest = isIncreasing(dir) ? lsbUnchecked(blockers) : msbUnchecked(blockers);
    return ray ^ rayMasks_[static_cast<std::size_t>(nearest.index() * 8 + d)];
}

// The loop stops before the edge square, so a rook on a1 gets a2..a7 and b1..g1: 12 bits and 4096
// subsets, the largest case, which sizes the scratch vectors.
Bitboard PrecomputedAttacks::relevantMask(int square, bool bishop) const {
    static constexpr std::array<std::pair<int, int>, 4> rookSteps{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    static constexpr std::array<std::pair<int, int>, 4> bishopSteps{
        {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    Bitboard mask = 0;
    for (auto [df, dr] : bishop ? bishopSteps : rookSteps) {
        // Every square of the ray but the last: a piece on the edge cannot block anything.
        for (int f = square % 8 + df, r = square / 8 + dr; onBoard(f + df, r + dr);
             f += df, r += dr)
            mask |= Bitboard{1} << (r * 8 + f);
    }
    return mask;
}

Bitboard PrecomputedAttacks::slowAttacks(int square, bool bishop, Bitboard occupied) const {
    using D = RayDirection;
    const std::array<D, 4> dirs =
        bishop ? std::array<D, 4>{D::northEast, D::southEast, D::southWest, D::northWest}
               : std::array<D, 4>{D::north, D::south, D::east, D::west};
    Bitboard b = 0;
    for (D d : dirs)
        b |= rayAttack(Square(square), d, occupied);
    return b;
}

void PrecomputedAttacks::buildMagics() {
    XorShift64 rng;
    std::vector<Bitboard> occupancies(4096), references(4096);
    // Scratch table by index: the trial that last wrote the entry and the subset it holds.
    struct Entry {
        std::uint32_t trial = 0;
        std::uint32_t subset = 0;
    };
    std::vector<Entry> table(4096);
    std::uint32_t trial = 0;
    std::int32_t offset = 0;

    for (int slot = 0; slot < 128; ++slot) {
        const bool bishop = slot >= 64;
        const int square = slot % 64;
        const Bitboard mask = relevantMask(square, bishop);
        const int bits = std::popcount(mask);
        const int count = 1 << bits;
        const unsigned shift = static_cast<unsigned>(64 - bits);

        // Carry-rippler enumeration of all subsets of the mask, empty set first.
        Bitboard occ = 0;
        int n = 0;
        do {
            occupancies[static_cast<std::size_t>(n)] = occ;
            references[static_cast<std::size_t>(n)] = slowAttacks(square, bishop, occ);
            ++n;
            // Carry-rippler step to the next subset of the mask; after the full mask it wraps to
            // zero and ends the loop.
            occ = (occ - mask) & mask;
        } while (occ != 0);

        // Whether a candidate fits does not depend on the order the subsets are tried in, so
        // the last 64 pairs that refuted a candidate are tried first: many candidates fail on one
        // of them, which halves the work without changing the result.
        std::array<std::pair<std::uint32_t, std::uint32_t>, 64> refuting{};
        std::size_t refutingCount = 0, refutingNext = 0;
        auto indexOf = [&](std::uint32_t subset, std::uint64_t factor) {
            return (occupancies[subset] * factor) >> shift;
        };

        std::uint64_t factor = 0;
        for (;;) {
            // ANDing three draws yields a factor with few set bits.
            factor = rng.next() & rng.next() & rng.next();
            // A cheap filter: a factor that puts fewer than six bits of mask * factor into the top
            // byte is skipped without a full trial.
            if (std::popcount((mask * factor) >> 56) < 6) continue;
            bool refuted = false;
            for (std::size_t r = 0; r < refutingCount && !refuted; ++r)
                refuted = indexOf(refuting[r].first, factor) == indexOf(refuting[r].second, factor);
            if (refuted) continue;

            // A fresh trial number marks every table entry stale at once, so the 4096-entry
            // scratch table is never cleared between candidates.
            ++trial;
            bool fits = true;
            for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
                Entry& e = table[indexOf(i, factor)];
                if (e.trial != trial) {
                    e.trial = trial;
                    e.subset = i;
                } else if (references[e.subset] != references[i]) {
                    // A ring buffer of the last 64 refuting pairs; once full, the oldest pair is
                    // overwritten.
                    refuting[refutingNext] = {e.subset, i};
                    refutingNext = (refutingNext + 1) % refuting.size();
                    refutingCount = std::min(refutingCount + 1, refuting.size());
                    fits = false;
                    break;
                }
            }
            if (fits) break;
        }

        MagicSlot& m = slots_[static_cast<std::size_t>(slot)];
        m.mask = mask;
        m.factor = factor;
        m.shift = shift;
        m.offset = offset;
        m.attacks = magicAttacks_.get() + offset;
        // With shift = 64 - bits every index is below count, so each slot uses exactly count
        // entries and the next slot starts count entries later.
        for (int i = 0; i < count; ++i) {
            auto index = static_cast<std::size_t>(
                (occupancies[static_cast<std::size_t>(i)] * factor) >> shift);
            magicAttacks_[static_cast<std::size_t>(offset) + index] =
                references[static_cast<std::size_t>(i)];
        }
        offset += count;
    }
}

void PrecomputedAttacks::buildLines() {
    // Both arrays start value-initialised to zero, which stays the answer for pairs with no common
    // line and for a == b.
    between_ = std::make_unique<Bitboard[]>(64 * 64);
    line_ = std::make_unique<Bitboard[]>(64 * 64);
    for (int a = 0; a < 64; ++a) {
        for (int b = 0; b < 64; ++b) {
            if (a == b) continue;
            const Bitboard bBit = Bitboard{1} << b;
            const std::size_t i = static_cast<std::size_t>(a * 64 + b);
            for (bool bishop : {false, true}) {
                // A piece type that cannot reach b from a on an empty board is skipped; a square
                // pair can share a rank, file or diagonal, not two of these.
                if (!(slowAttacks(a, bishop, 0) & bBit)) continue;
                Bitboard aBit = Bitboard{1} << a;
                // Attacks from a stopped at b, intersected with attacks from b stopped at a. For
                // a1 and a4 this leaves a2 and a3.
                between_[i] = slowAttacks(a, bishop, bBit) & slowAttacks(b, bishop, aBit);
                // Empty-board attacks of both squares intersected, plus both endpoints. For a1 and
                // a4 the intersection is a2, a3 and a5..a8, and adding a1 and a4 gives the whole
                // a-file.
                line_[i] = (slowAttacks(a, bishop, 0) & slowAttacks(b, bishop, 0)) | aBit | bBit;
            }
        }
    }
}

} // namespace sendrovi

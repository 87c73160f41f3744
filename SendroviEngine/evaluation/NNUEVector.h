#pragma once

// Sixteen 16-bit lanes, the unit of the network's hidden layer. Accumulators are kept in
// unsigned lanes so additions wrap around exactly as the int16 arithmetic of the weights
// file intends, without signed overflow; the output stage reads them back as signed.
// All helpers take pointers and are inline, so no vector crosses a call boundary.

#include <cstdint>
#include <cstring>

namespace sendrovi::nnue {

using Lanes = std::uint16_t __attribute__((vector_size(32)));
using SignedLanes = std::int16_t __attribute__((vector_size(32)));
using WideLanes = std::int32_t __attribute__((vector_size(64)));

inline constexpr int laneCount = 16;
static_assert(sizeof(Lanes) == laneCount * sizeof(std::uint16_t));

// destination = source (chunks vectors).
template <int Chunks> inline void copy(Lanes* destination, const Lanes* source) {
    if (destination != source) std::memcpy(destination, source, Chunks * sizeof(Lanes));
}

template <int Chunks> inline void add(Lanes* accumulator, const Lanes* row) {
    for (int i = 0; i < Chunks; ++i)
        accumulator[i] += row[i];
}

template <int Chunks> inline void subtract(Lanes* accumulator, const Lanes* row) {
    for (int i = 0; i < Chunks; ++i)
        accumulator[i] -= row[i];
}

// destination = source + the added rows - the removed rows, in one pass over the lanes.
template <int Chunks>
inline void update(Lanes* destination, const Lanes* source, const Lanes* const* added,
                   int addedCount, const Lanes* const* removed, int removedCount) {
    for (int i = 0; i < Chunks; ++i) {
        Lanes v = source[i];
        for (int a = 0; a < addedCount; ++a)
            v += added[a][i];
        for (int r = 0; r < removedCount; ++r)
            v -= removed[r][i];
        destination[i] = v;
    }
}

// Sum over the lanes of clamp(us, 0, 255) * weights[0..H) + clamp(them, 0, 255) * weights[H..2H).
// Each lane product fits in 32 bits and a lane collects at most 64 of them (H = 512), so the
// per-lane sums stay in 32 bits; the final sum is 64-bit.
template <int Chunks>
inline std::int64_t outputSum(const Lanes* us, const Lanes* them, const Lanes* weights) {
    WideLanes total = {};
    const SignedLanes zero = {};
    const SignedLanes ceiling = zero + 255;
    for (int side = 0; side < 2; ++side) {
        const Lanes* accumulator = side == 0 ? us : them;
        const Lanes* sideWeights = weights + side * Chunks;
        for (int i = 0; i < Chunks; ++i) {
            SignedLanes v = (SignedLanes)accumulator[i];
            v = v < zero ? zero : v;
            v = v > ceiling ? ceiling : v;
            const SignedLanes w = (SignedLanes)sideWeights[i];
            total += __builtin_convertvector(v, WideLanes) * __builtin_convertvector(w, WideLanes);
        }
    }
    std::int64_t sum = 0;
    for (int lane = 0; lane < laneCount; ++lane)
        sum += total[lane];
    return sum;
}

// Centipawns from the output sum: (sum + bias) * 400 / (255 * 64), truncated toward zero.
// Computed in 64 bits, so no weights file can overflow it.
inline int outputValue(std::int64_t sum, std::int32_t bias) {
    return static_cast<int>((sum + bias) * 400 / 16320);
}

// Run f.template operator()<Chunks>() with the chunk count as a compile-time constant: the
// two supported hidden sizes get their own unrolled code.
template <typename F> inline decltype(auto) withChunks(int chunks, F&& f) {
    if (chunks == 32) return f.template operator()<32>();
    return f.template operator()<16>();
}

} // namespace sendrovi::nnue

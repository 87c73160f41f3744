#pragma once

#include "rules/Move.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace sendrovi {

// Bound kind of a stored score.
enum class TTFlag : std::uint8_t {
    exact = 0,      // the score is exact
    lowerbound = 1, // the node failed high: the true score is at least this
    upperbound = 2, // the node failed low: the true score is at most this
};

// Accepts 0, 1 and 2; any other byte is no flag.
constexpr std::optional<TTFlag> ttFlagFromRaw(std::uint8_t raw) {
    if (raw <= 2) return static_cast<TTFlag>(raw);
    return std::nullopt;
}

// Unpacked form of an entry. The table neither takes nor returns it; it documents the fields
// an entry holds (the table keeps only 8 bits of depth).
struct TTEntry {
    std::uint64_t key = 0;
    std::int16_t depth = 0;
    std::int16_t score = 0;
    TTFlag flag = TTFlag::exact;
    std::optional<Move> bestMove;
};

// Answer of a probe; a miss is {false, 0, 0, exact, none}.
struct TTProbe {
    bool hit = false;
    int depth = 0;
    int score = 0;
    TTFlag flag = TTFlag::exact;
    std::optional<Move> bestMove;
};

// The search's position cache, shared without locks by the main search and its helpers.
//
// Each entry is two 64-bit words: word 0 = key XOR data, word 1 = data. A reader accepts an entry
// only when word 0 XOR word 1 equals its key, so a pair torn by two concurrent writers reads as a
// miss. The words are relaxed atomics: concurrent access is data-race-free, and the XOR check is
// the only consistency guarantee needed (no 16-byte atomics, no locks).
//
// Data word layout (bit 0 least significant):
//   0-5   best move from-square          6-11  best move to-square
//   12-14 promotion piece type + 1 (0 = none)
//   15    en passant                     16    castling
//   17    a best move is present         18-19 TTFlag
//   20-27 depth clamped to 0...255       28-31 zero
//   32-47 score, 16-bit two's complement, clamped to -32767...32767 after mate adjustment
//   48-63 search generation (never 0)
//
// clear() starts a new generation instead of zeroing the words: an entry written under an
// earlier generation reads as empty and is replaced as an empty one, so a search never sees
// what the one before it stored, and clearing costs nothing. Only when the 16-bit counter
// wraps are the words zeroed, once in 65535 clears.
class TranspositionTable {
public:
    // 2^sizePowerOfTwo entries of 16 bytes each, all empty. Precondition: 0 <= n <= 40.
    explicit TranspositionTable(int sizePowerOfTwo);

    // Size given in mebibytes (the UCI "Hash" option): the largest power of two of 16-byte
    // entries that fits in max(megabytes, 1) MiB.
    struct Megabytes {
        long long value;
    };
    explicit TranspositionTable(Megabytes megabytes);
    static int sizePowerForMegabytes(long long megabytes);

    TranspositionTable(const TranspositionTable&) = delete;
    TranspositionTable& operator=(const TranspositionTable&) = delete;

    std::int64_t capacity() const { return capacity_; }
    std::int64_t megabytes() const { return capacity_ / 65536; }

    // Empties every entry (in constant time, see above). Not synchronised with concurrent
    // stores (those become ordinary entries or torn ones that read as misses).
    void clear();

    // ply is the storing node's distance from the root; mate scores are stored relative to it.
    void store(std::uint64_t key, int depth, int score, int ply, TTFlag flag,
               std::optional<Move> bestMove);

    TTProbe probe(std::uint64_t key, int ply) const;

    static constexpr int mateThreshold = 28000;

private:
    void zeroAllWords();

    // Frees storage from an aligned operator new.
    struct AlignedDelete {
        std::size_t alignment;
        void operator()(std::atomic<std::uint64_t>* words) const;
    };

    std::unique_ptr<std::atomic<std::uint64_t>[], AlignedDelete> words_;
    std::uint64_t mask_;
    std::int64_t capacity_;
    // The current generation, already shifted into bits 48-63. Relaxed: a helper of an earlier
    // search that stores after a clear writes an ordinary entry of either generation.
    std::atomic<std::uint64_t> generation_;
};

static_assert(sizeof(std::atomic<std::uint64_t>) == 8, "two words per entry, 16 bytes");
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the table must not lock");

} // namespace sendrovi

#include "search/TranspositionTable.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <memory>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace sendrovi {

namespace {

constexpr std::uint64_t movePresentBit = 1ULL << 17;
constexpr int flagShift = 18;
constexpr int depthShift = 20;
constexpr int scoreShift = 32;
constexpr int generationShift = 48;
constexpr std::uint64_t generationMask = 0xFFFFULL << generationShift;
constexpr std::uint64_t firstGeneration = 1ULL << generationShift;
constexpr int largestSizePower = 40;
constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

static_assert(std::is_trivially_destructible_v<std::atomic<std::uint64_t>>,
              "the words are freed without destroying each");

std::uint64_t packMove(const Move& move) {
    std::uint64_t bits = static_cast<std::uint64_t>(move.from.rawValue & 63);
    bits |= static_cast<std::uint64_t>(move.to.rawValue & 63) << 6;
    if (move.promotion)
        bits |= static_cast<std::uint64_t>(static_cast<int>(*move.promotion) + 1) << 12;
    if (move.isEnPassant) bits |= 1ULL << 15;
    if (move.isCastling) bits |= 1ULL << 16;
    return bits | movePresentBit;
}

std::optional<Move> unpackMove(std::uint64_t data) {
    if ((data & movePresentBit) == 0) return std::nullopt;
    Move move;
    move.from = Square(static_cast<int>(data & 63));
    move.to = Square(static_cast<int>((data >> 6) & 63));
    const int promotion = static_cast<int>((data >> 12) & 7);
    if (promotion != 0) move.promotion = static_cast<PieceType>(promotion - 1);
    move.isEnPassant = ((data >> 15) & 1) != 0;
    move.isCastling = ((data >> 16) & 1) != 0;
    return move;
}

} // namespace

TranspositionTable::TranspositionTable(int sizePowerOfTwo) : words_(nullptr, AlignedDelete{64}) {
    assert(sizePowerOfTwo >= 0 && sizePowerOfTwo <= largestSizePower);
    capacity_ = std::int64_t{1} << sizePowerOfTwo;
    mask_ = static_cast<std::uint64_t>(capacity_ - 1);
    const std::size_t count = static_cast<std::size_t>(capacity_) * 2;
    const std::size_t bytes = count * sizeof(std::atomic<std::uint64_t>);
    // Large tables sit on huge pages where the system offers them: a fraction of the page faults
    // while the table is made, and of the TLB misses while it is probed.
    const std::size_t alignment = bytes >= hugePageBytes ? hugePageBytes : 64;
    auto* raw = ::operator new (bytes, std::align_val_t{alignment});
#ifdef MADV_HUGEPAGE
    if (alignment == hugePageBytes) ::madvise(raw, bytes, MADV_HUGEPAGE);
#endif
    // Value-initialised: every word is written with zero here, so every entry is empty and every
    // page is mapped before the first search runs.
    auto* words = static_cast<std::atomic<std::uint64_t>*>(raw);
    std::uninitialized_value_construct_n(words, count);
    words_ = std::unique_ptr<std::atomic<std::uint64_t>[], AlignedDelete>(words,
                                                                          AlignedDelete{alignment});
    generation_.store(firstGeneration, std::memory_order_relaxed);
}

void TranspositionTable::AlignedDelete::operator()(std::atomic<std::uint64_t>* words) const {
    ::operator delete (static_cast<void*>(words), std::align_val_t{alignment});
}

TranspositionTable::TranspositionTable(Megabytes megabytes)
    : TranspositionTable(sizePowerForMegabytes(megabytes.value)) {}

int TranspositionTable::sizePowerForMegabytes(long long megabytes) {
    const auto mb = static_cast<unsigned long long>(std::max(megabytes, 1LL));
    const int power = 16 + (std::bit_width(mb) - 1);
    return std::min(power, largestSizePower);
}

void TranspositionTable::zeroAllWords() {
    const std::size_t count = static_cast<std::size_t>(capacity_) * 2;
    for (std::size_t i = 0; i < count; ++i)
        words_[i].store(0, std::memory_order_relaxed);
}

void TranspositionTable::clear() {
    const std::uint64_t next =
        (generation_.load(std::memory_order_relaxed) + firstGeneration) & generationMask;
    if (next == 0) {
        // The counter wrapped: entries of generation 1 from 65535 clears ago would read as
        // current, so this once the table is emptied word by word.
        zeroAllWords();
        generation_.store(firstGeneration, std::memory_order_relaxed);
        return;
    }
    generation_.store(next, std::memory_order_relaxed);
}

void TranspositionTable::store(std::uint64_t key, int depth, int score, int ply, TTFlag flag,
                               std::optional<Move> bestMove) {
    auto* slot = &words_[(key & mask_) * 2];
    const std::uint64_t generation = generation_.load(std::memory_order_relaxed);
    const std::uint64_t oldCheck = slot[0].load(std::memory_order_relaxed);
    const std::uint64_t oldData = slot[1].load(std::memory_order_relaxed);
    // An entry of an earlier search counts as empty: no key, depth 0, no move.
    const bool current = (oldData & generationMask) == generation;
    const bool sameKey = current && (oldCheck ^ oldData) == key;
    const int oldDepth = current ? static_cast<int>((oldData >> depthShift) & 0xFF) : 0;

    // One slot per key: a different key is displaced only by an equal or deeper search.
    if (!sameKey && depth < oldDepth) return;

    // Mate distances are stored from this node, so the entry holds when reached at another ply.
    if (score >= mateThreshold || score <= -mateThreshold) score += score > 0 ? ply : -ply;

    std::uint64_t data = 0;
    if (bestMove) {
        data = packMove(*bestMove);
    } else if (sameKey && (oldData & movePresentBit) != 0) {
        // Keep the known best move when a later search of the position stores none.
        data = oldData & ((movePresentBit << 1) - 1);
    }
    data |= static_cast<std::uint64_t>(flag) << flagShift;
    data |= static_cast<std::uint64_t>(std::clamp(depth, 0, 255)) << depthShift;
    const auto packedScore =
        static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp(score, -32767, 32767)));
    data |= static_cast<std::uint64_t>(packedScore) << scoreShift;
    data |= generation;

    slot[0].store(key ^ data, std::memory_order_relaxed);
    slot[1].store(data, std::memory_order_relaxed);
}

TTProbe TranspositionTable::probe(std::uint64_t key, int ply) const {
    const auto* slot = &words_[(key & mask_) * 2];
    const std::uint64_t check = slot[0].load(std::memory_order_relaxed);
    const std::uint64_t data = slot[1].load(std::memory_order_relaxed);
    // An all-zero pair has generation 0, which is never current.
    if ((check ^ data) != key ||
        (data & generationMask) != generation_.load(std::memory_order_relaxed))
        return {};

    TTProbe result;
    result.hit = true;
    int score = static_cast<std::int16_t>(static_cast<std::uint16_t>(data >> scoreShift));
    if (score >= mateThreshold)
        score -= ply;
    else if (score <= -mateThreshold)
        score += ply;
    result.score = score;
    result.depth = static_cast<int>((data >> depthShift) & 0xFF);
    const auto rawFlag = static_cast<std::uint8_t>((data >> flagShift) & 3);
    result.flag = ttFlagFromRaw(rawFlag).value_or(TTFlag::exact);
    result.bestMove = unpackMove(data);
    return result;
}

} // namespace sendrovi

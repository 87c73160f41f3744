#include "search/TranspositionTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace sendrovi {
namespace {

// Two keys that share slot 5 of a 16-entry table.
constexpr std::uint64_t keyA = 5 | (1ULL << 20);
constexpr std::uint64_t keyB = 5 | (2ULL << 20);

Move e4Move() { return Move(Square(12), Square(28)); }

TEST(TranspositionTableTest, FreshTableMissesEveryKeyIncludingZero) {
    TranspositionTable table(4);
    for (std::uint64_t key : {std::uint64_t{0}, keyA, ~std::uint64_t{0}}) {
        const TTProbe probe = table.probe(key, 0);
        EXPECT_FALSE(probe.hit);
        EXPECT_EQ(probe.depth, 0);
        EXPECT_EQ(probe.score, 0);
        EXPECT_EQ(probe.flag, TTFlag::exact);
        EXPECT_FALSE(probe.bestMove);
    }
}

TEST(TranspositionTableTest, MateScoresAreStoredRelativeToTheStoringNode) {
    struct Case {
        int score, storePly, probePly, expected;
    };
    const Case cases[] = {
        {30000 - 10, 4, 0, 30000 - 6},     // the entry holds the distance from the storing node
        {30000 - 10, 4, 2, 30000 - 8},
        {-(30000 - 10), 4, 0, -(30000 - 6)},
        {-(30000 - 10), 4, 2, -(30000 - 8)},
        {27999, 4, 2, 27999},              // ordinary scores are never adjusted
        {-27999, 7, 1, -27999},
        {40000, 0, 0, 32767},              // clamped to 16 bits
        {-40000, 0, 0, -32767},
    };
    for (const Case& c : cases) {
        TranspositionTable table(4);
        table.store(keyA, 3, c.score, c.storePly, TTFlag::exact, std::nullopt);
        const TTProbe probe = table.probe(keyA, c.probePly);
        ASSERT_TRUE(probe.hit);
        EXPECT_EQ(probe.score, c.expected) << "score " << c.score << " ply " << c.storePly;
    }
}

TEST(TranspositionTableTest, DepthIsClampedAndNegativeDepthNeverDisplacesAnotherKey) {
    TranspositionTable table(4);
    table.store(keyA, 300, 1, 0, TTFlag::lowerbound, std::nullopt);
    EXPECT_EQ(table.probe(keyA, 0).depth, 255);
    EXPECT_EQ(table.probe(keyA, 0).flag, TTFlag::lowerbound);

    TranspositionTable empty(4);
    empty.store(keyB, -3, 1, 0, TTFlag::exact, std::nullopt);
    EXPECT_FALSE(empty.probe(keyB, 0).hit);

    empty.store(keyB, 2, 1, 0, TTFlag::exact, std::nullopt);
    empty.store(keyB, -3, 9, 0, TTFlag::upperbound, std::nullopt);
    const TTProbe probe = empty.probe(keyB, 0);
    ASSERT_TRUE(probe.hit);
    EXPECT_EQ(probe.depth, 0);
    EXPECT_EQ(probe.score, 9);
    EXPECT_EQ(probe.flag, TTFlag::upperbound);
}

TEST(TranspositionTableTest, AnotherKeyReplacesOnlyWithEqualOrGreaterDepth) {
    TranspositionTable table(4);
    table.store(keyA, 6, 11, 0, TTFlag::exact, std::nullopt);
    table.store(keyB, 5, 22, 0, TTFlag::exact, std::nullopt);
    EXPECT_TRUE(table.probe(keyA, 0).hit);
    EXPECT_FALSE(table.probe(keyB, 0).hit);

    table.store(keyB, 6, 22, 0, TTFlag::exact, std::nullopt);
    EXPECT_FALSE(table.probe(keyA, 0).hit);
    EXPECT_EQ(table.probe(keyB, 0).score, 22);

    // The same key is always overwritten, also by a shallower search.
    table.store(keyB, 1, 33, 0, TTFlag::exact, std::nullopt);
    EXPECT_EQ(table.probe(keyB, 0).score, 33);
    EXPECT_EQ(table.probe(keyB, 0).depth, 1);
}

TEST(TranspositionTableTest, StoreWithoutMoveKeepsTheMoveOfTheSameKeyOnly) {
    TranspositionTable table(4);
    table.store(keyA, 2, 0, 0, TTFlag::exact, e4Move());
    table.store(keyA, 3, 5, 0, TTFlag::lowerbound, std::nullopt);
    EXPECT_EQ(table.probe(keyA, 0).bestMove, e4Move());

    table.store(keyB, 9, 5, 0, TTFlag::exact, std::nullopt);
    EXPECT_FALSE(table.probe(keyB, 0).bestMove);
}

TEST(TranspositionTableTest, MovesRoundTripWithEveryField) {
    const Move moves[] = {
        Move(Square(52), Square(60), PieceType::queen),
        Move(Square(49), Square(56), PieceType::knight),
        Move(Square(36), Square(43), std::nullopt, true, false),
        Move(Square(4), Square(6), std::nullopt, false, true),
        Move(Square(63), Square(0)),
    };
    TranspositionTable table(8);
    std::uint64_t key = 1;
    for (const Move& move : moves) {
        table.store(key, 1, -5, 0, TTFlag::upperbound, move);
        EXPECT_EQ(table.probe(key, 0).bestMove, move) << move.uci();
        key += 1;
    }
}

TEST(TranspositionTableTest, SizesFromMegabytes) {
    struct Case {
        long long megabytes;
        int power;
    };
    const Case cases[] = {{0, 16}, {-5, 16}, {1, 16}, {3, 17}, {256, 24}, {1000, 25}, {16384, 30}};
    for (const Case& c : cases) {
        EXPECT_EQ(TranspositionTable::sizePowerForMegabytes(c.megabytes), c.power) << c.megabytes;
    }
    TranspositionTable table(TranspositionTable::Megabytes{0});
    EXPECT_EQ(table.capacity(), 1 << 16);
    EXPECT_EQ(table.megabytes(), 1);
    EXPECT_EQ(TranspositionTable(20).megabytes(), 16);
}

TEST(TranspositionTableTest, ClearEmptiesEveryEntry) {
    TranspositionTable table(4);
    table.store(keyA, 4, 1, 0, TTFlag::exact, e4Move());
    table.clear();
    EXPECT_FALSE(table.probe(keyA, 0).hit);
}

// After a clear, what the last search stored must behave exactly like an empty slot: it may not
// keep a shallower key out, lend its move, or let a negative depth in.
TEST(TranspositionTableTest, EntriesFromBeforeAClearActAsEmptySlots) {
    TranspositionTable table(4);
    table.store(keyA, 200, 1, 0, TTFlag::exact, e4Move());
    table.clear();

    table.store(keyB, 1, 7, 0, TTFlag::lowerbound, std::nullopt);
    const TTProbe probe = table.probe(keyB, 0);
    ASSERT_TRUE(probe.hit) << "an old deep entry kept a new key out";
    EXPECT_EQ(probe.score, 7);
    EXPECT_FALSE(probe.bestMove);

    table.store(keyA, 9, 1, 0, TTFlag::exact, e4Move());
    table.clear();
    table.store(keyA, 2, 3, 0, TTFlag::exact, std::nullopt);
    EXPECT_FALSE(table.probe(keyA, 0).bestMove) << "the move of the last search was kept";

    table.clear();
    table.store(keyA, -3, 3, 0, TTFlag::exact, std::nullopt);
    EXPECT_FALSE(table.probe(keyA, 0).hit) << "a negative depth filled an empty slot";
}

// However many searches a table serves, an entry never comes back once cleared, also where the
// generation counter runs over.
TEST(TranspositionTableTest, ClearedEntriesStayGoneOverManyClears) {
    TranspositionTable table(4);
    table.store(keyA, 4, 1, 0, TTFlag::exact, e4Move());
    for (int i = 1; i <= 70000; ++i) {
        table.clear();
        ASSERT_FALSE(table.probe(keyA, 0).hit) << "after " << i << " clears";
    }
    table.store(keyB, 1, 5, 0, TTFlag::exact, std::nullopt);
    EXPECT_EQ(table.probe(keyB, 0).score, 5);
}

// Every thread stores into the same slot, under a few keys, each with a score and move that
// follow from the key, and probes all of them between its stores. A reader that accepted a pair
// made of two writes would see one key with another key's data.
TEST(TranspositionTableTest, ConcurrentWritersNeverYieldTornEntries) {
    TranspositionTable table(0); // one slot: every store and probe meets every other
    constexpr int threads = 4;
    constexpr int rounds = 300000;
    constexpr std::uint64_t keys[] = {0x1111, 0x2222, 0x4444, 0x8888, 0x10001, 0x20002, 0x40004, 0x80008};
    const auto scoreFor = [](std::uint64_t key) { return static_cast<int>(key % 20011) - 10000; };
    const auto moveFor = [](std::uint64_t key) {
        return Move(Square(static_cast<int>(key % 64)), Square(static_cast<int>((key / 64) % 64)));
    };
    std::atomic<int> torn{0};
    std::atomic<int> hits{0};
    std::vector<std::jthread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < rounds; ++i) {
                const std::uint64_t key = keys[(i * 5 + t * 3) % std::size(keys)];
                table.store(key, 10, scoreFor(key), 0, TTFlag::exact, moveFor(key));
                for (const std::uint64_t probed : keys) {
                    const TTProbe probe = table.probe(probed, 0);
                    if (!probe.hit)
                        continue;
                    hits.fetch_add(1, std::memory_order_relaxed);
                    if (probe.score != scoreFor(probed) || probe.bestMove != moveFor(probed) || probe.depth != 10)
                        torn.fetch_add(1, std::memory_order_relaxed);
                }
            }
        });
    }
    workers.clear();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(hits.load(), 0);
}

} // namespace
} // namespace sendrovi

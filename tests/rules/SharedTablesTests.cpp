#include "rules/MoveGenerator.h"
#include "rules/Position.h"
#include "rules/PrecomputedAttacks.h"
#include "rules/Zobrist.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace sendrovi;

// Several search threads may be the first to touch the shared tables; each must see them
// completely built. Every test runs in its own process, so this really is the first access.
TEST(SharedTables, FirstUseFromManyThreads) {
    std::atomic<int> wrong{0};
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back([&wrong] {
                const auto& attacks = PrecomputedAttacks::shared();
                const auto& keys = Zobrist::shared();
                Position p;
                if (attacks.rookAttacks(Square(0), 0) != 0x01010101010101FEULL)
                    wrong.fetch_add(1, std::memory_order_relaxed);
                if (keys.hash(p) != p.zobristKey) wrong.fetch_add(1, std::memory_order_relaxed);
                if (MoveGenerator().countLegalMoves(p) != 20)
                    wrong.fetch_add(1, std::memory_order_relaxed);
            });
        }
    }
    EXPECT_EQ(wrong.load(std::memory_order_relaxed), 0);
}

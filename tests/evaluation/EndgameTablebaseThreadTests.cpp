#include "EndgameTestSupport.h"

#include "evaluation/EndgameTablebase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace sendrovi {
namespace {

using testing::positionFromFEN;

// Search threads probe while the background build stores table after table: every answer is
// nothing (not built yet) or the final value, never a half-built table. The process then ends
// with the four-piece tables still being built.
TEST(EndgameTablebaseThreads, ProbesDuringTheBuildSeeNothingOrTheFinalValue) {
    const std::vector<std::pair<Position, int>> probes{
        {positionFromFEN("k7/8/1K6/8/8/7Q/8/8 w - - 0 1"), 1},   // KQK, mate in one
        {positionFromFEN("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1"), -1}, // KQK, checkmated
        {positionFromFEN("k7/8/1K6/8/8/8/8/7R w - - 0 1"), 1},   // KRK, mate in one
        {positionFromFEN("8/8/8/8/8/2K5/8/kR6 b - - 0 1"), 0},   // KRK, the rook falls
    };
    auto& tablebase = EndgameTablebase::shared();
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::vector<std::jthread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&] {
            while (!done.load(std::memory_order_acquire)) {
                for (const auto& [position, expected] : probes) {
                    const auto value = tablebase.value(position);
                    if (value && *value != expected) wrong.fetch_add(1);
                }
                // Leave the (low-priority) build some room on a busy machine.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }
    tablebase.prepare();
    testing::waitForTable(TablebaseMaterial::kqk);
    done.store(true, std::memory_order_release);
    threads.clear();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(tablebase.value(probes[0].first), 1);
    EXPECT_EQ(tablebase.value(probes[1].first), -1);
}

} // namespace
} // namespace sendrovi

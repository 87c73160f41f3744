#include "evaluation/OpeningBook.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace sendrovi {
namespace {

// The shared book is built on first use; threads that ask for it at the same moment must all
// get the one complete book (run under ThreadSanitizer too).
TEST(OpeningBookSharedTest, FirstUseFromSeveralThreadsSeesOneCompleteBook) {
    constexpr int threadCount = 4;
    std::vector<const OpeningBook*> seen(threadCount, nullptr);
    std::vector<std::size_t> startMoves(threadCount, 0);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&, i] {
                const OpeningBook& book = OpeningBook::shared();
                seen[static_cast<std::size_t>(i)] = &book;
                startMoves[static_cast<std::size_t>(i)] = book.moves(Position()).size();
                double unit = 0.1 * i;
                EXPECT_TRUE(book.pick(Position(), false, [&unit] { return unit; }).has_value());
            });
        }
    }
    for (int i = 0; i < threadCount; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], &OpeningBook::shared());
        EXPECT_EQ(startMoves[static_cast<std::size_t>(i)], 4u);
    }
}

} // namespace
} // namespace sendrovi

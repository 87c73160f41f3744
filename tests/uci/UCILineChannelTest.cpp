/*
 * Tests the channel that turns raw engine output chunks into lines and hands them to readers.
 * receive appends chunks, and finish or an empty chunk marks the end of output. nextLine and
 * readUntil take lines in the order they arrived, and blocked reads are served oldest first. Lines
 * no one has read stay held, and a read that times out, is cancelled or ends with the output
 * leaves no claim on later lines.
 */
#include "uci/UCILineChannel.h"

#include "HangLimit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace sendrovi {
namespace {

using namespace std::chrono_literals;

// Polls the count of blocked reads every millisecond until it reaches count, so a test knows its
// threads are really waiting before output arrives; the deadline only ends a hang.
void waitForReads(const UCILineChannel& channel, std::size_t count) {
    const auto until = std::chrono::steady_clock::now() + testing::hangLimit(5s);
    while (channel.waitingReads() < count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(channel.waitingReads(), count);
}

TEST(UCILineChannel, OldestWaitingReadGetsFirstLineAndRestIsHeld) {
    UCILineChannel channel;
    std::optional<std::string> first, second;
    std::thread a([&] { first = channel.nextLine(); });
    waitForReads(channel, 1);
    std::thread b([&] { second = channel.nextLine(); });
    waitForReads(channel, 2);
    // One chunk carries four lines: the two waiting reads take the first two, and the rest stay in
    // the channel for later nextLine calls.
    channel.receive("one\ntwo\nthree\nfour\n");
    a.join();
    b.join();
    EXPECT_EQ(first, "one");
    EXPECT_EQ(second, "two");
    EXPECT_EQ(channel.nextLine(), "three");
    EXPECT_EQ(channel.nextLine(), "four");
}

TEST(UCILineChannel, CutsTrimsAndDecodesAcrossChunks) {
    struct Case {
        std::vector<std::string> chunks;
        std::vector<std::string> lines;
    };
    // Each case feeds its chunks one by one, so a word, a CR LF pair or a multi-byte character can
    // be split between receive calls. Blanks and tabs around a line are trimmed, bad bytes become
    // U+FFFD, and text after the last line feed is dropped at finish.
    const Case cases[] = {
        {{"best", "move e2e4\n"}, {"bestmove e2e4"}},
        {{"  uciok\t\n", "\n"}, {"uciok", ""}},
        {{"readyok\r\n", "id name X\r", "\n"}, {"readyok", "id name X"}},
        {{"id name K\xC3", "\xA4se\n"}, {"id name K\u00E4se"}},                // ä split
        {{"\xF0\x9F", "\x98", "\x80!\n"}, {"\U0001F600!"}},                     // 4-byte split
        {{"a\xFF" "b\xC3(\n"}, {"a\uFFFDb\uFFFD("}},                            // invalid bytes
        {{"x\xE2\x82\n"}, {"x\uFFFD"}},                                         // cut sequence
        {{"\xC2\xA0uciok\xE2\x80\x83\n"}, {"uciok"}},                           // NBSP, em space
        {{"no line feed"}, {}},
    };
    for (const auto& c : cases) {
        UCILineChannel channel;
        for (const auto& chunk : c.chunks) channel.receive(chunk);
        channel.finish();
        std::vector<std::string> lines;
        while (auto line = channel.nextLine()) lines.push_back(*line);
        EXPECT_EQ(lines, c.lines) << c.chunks.front();
    }
}

TEST(UCILineChannel, HeldLinesOutliveTheEndOfOutput) {
    UCILineChannel channel;
    channel.receive("a\nb\n");
    channel.receive({}); // end of output
    EXPECT_EQ(channel.nextLine(), "a");
    EXPECT_EQ(channel.nextLine(), "b");
    EXPECT_EQ(channel.nextLine(), std::nullopt);
    EXPECT_EQ(channel.nextLine(), std::nullopt);
}

TEST(UCILineChannel, EndOfOutputWakesWaitingRead) {
    UCILineChannel channel;
    std::optional<std::string> line = "unset";
    std::thread reader([&] { line = channel.nextLine(); });
    waitForReads(channel, 1);
    channel.finish();
    reader.join();
    EXPECT_EQ(line, std::nullopt);
    // After the end of output, readUntil fails at once with noHandshake instead of waiting out its
    // 5 s.
    auto read = channel.readUntil("uciok", 5);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), UCIError::noHandshake());
}

TEST(UCILineChannel, ReadUntilCollectsLinesBeforeTheMatch) {
    UCILineChannel channel;
    channel.receive("info depth 1 pv e2e4\nbestmove e2e4 ponder e7e5\nafter\n");
    // readUntil gathers the lines before the first line matching the key and returns them along
    // with that line; the lines after it stay for later reads.
    auto read = channel.readUntil("bestmove", 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lines, std::vector<std::string>{"info depth 1 pv e2e4"});
    EXPECT_EQ(read->match, "bestmove e2e4 ponder e7e5");
    EXPECT_EQ(channel.nextLine(), "after");
}

TEST(UCILineChannel, TimedOutReadLeavesNextLineForLaterRead) {
    UCILineChannel channel;
    const auto started = std::chrono::steady_clock::now();
    // The limit is in seconds, so 0.05 means 50 ms.
    auto read = channel.readUntil("uciok", 0.05);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), UCIError::timeout());
    EXPECT_GE(std::chrono::steady_clock::now() - started, 50ms);
    // The timed-out read withdraws itself, so the next line is not swallowed by a read no one
    // waits on.
    EXPECT_EQ(channel.waitingReads(), 0u);
    channel.receive("uciok\n");
    EXPECT_EQ(channel.nextLine(), "uciok");
}

TEST(UCILineChannel, FloodOfOtherLinesCannotOutlastTheDeadline) {
    UCILineChannel channel;
    std::atomic<bool> done{false};
    std::thread flood([&] {
        while (!done.load(std::memory_order_relaxed)) channel.receive("info string flood\n");
    });
    const auto started = std::chrono::steady_clock::now();
    // Lines that never match keep arriving, yet the read must still end near its 0.2 s deadline;
    // the 3 s bound only leaves room for a slow machine.
    auto read = channel.readUntil("uciok", 0.2);
    const auto took = std::chrono::steady_clock::now() - started;
    done = true;
    flood.join();
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), UCIError::timeout());
    EXPECT_LT(took, 3s);
}

TEST(UCILineChannel, CancellationEndsTheWait) {
    UCILineChannel channel;
    std::stop_source source;
    std::optional<UCIResult<UCILineChannel::Match>> read;
    std::thread reader([&] { read.emplace(channel.readUntil("bestmove", 60, source.get_token())); });
    waitForReads(channel, 1);
    // The stop request ends the 60 s wait at once with cancelled.
    source.request_stop();
    reader.join();
    ASSERT_FALSE(*read);
    EXPECT_EQ(read->error(), UCIError::cancelled());
    channel.receive("bestmove a2a3\n"); // held for the next read, not lost to the withdrawn one
    EXPECT_EQ(channel.nextLine(), "bestmove a2a3");
}

TEST(UCILineChannel, StoppedChannelDropsOutput) {
    UCILineChannel channel;
    channel.receive("kept\n");
    // After stopReceiving, new chunks are discarded, while lines already held still come out.
    channel.stopReceiving();
    channel.receive("dropped\n");
    channel.finish();
    EXPECT_EQ(channel.nextLine(), "kept");
    EXPECT_EQ(channel.nextLine(), std::nullopt);
}

} // namespace
} // namespace sendrovi

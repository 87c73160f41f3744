// The server against the machine it runs on: tables made beside a search and judged against the
// memory left, the helper threads kept and counted, and the clock of a move that finds its table
// still being made. A fake machine stands in for memory and the making of tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "LineCollector.h"
#include "UCILineFormat.h"
#include "search/TranspositionTable.h"
#include "uci/UCIServer.h"
#include "uci/UCITokens.h"

namespace sendrovi {
namespace {

using testing::LineCollector;

// A machine of a chosen size: the tables it is asked for are noted and made small; sizes above
// `largestTable` cannot be had. While the gate is closed every table waits for it (at most
// ten seconds, so that a server that waits for its table fails a test instead of hanging it).
class FakeMachine {
public:
    std::optional<std::uint64_t> available;
    int largestTable = 1 << 20;

    UCIServer::Environment environment() {
        return {[this] { return available; },
                [this](int megabytes) -> std::shared_ptr<TranspositionTable> {
                    {
                        std::unique_lock guard(lock_);
                        made_.push_back(megabytes);
                        opened_.wait_for(guard, std::chrono::seconds(10), [&] { return open_; });
                    }
                    finished_.fetch_add(1, std::memory_order_acq_rel);
                    if (megabytes > largestTable) return nullptr;
                    return std::make_shared<TranspositionTable>(TranspositionTable::Megabytes{1});
                },
                {}};
    }
    void closeGate() {
        const std::lock_guard guard(lock_);
        open_ = false;
    }
    void openGate() {
        {
            const std::lock_guard guard(lock_);
            open_ = true;
        }
        opened_.notify_all();
    }
    std::vector<int> made() const {
        const std::lock_guard guard(lock_);
        return made_;
    }

    int finished() const { return finished_.load(std::memory_order_acquire); }

private:
    mutable std::mutex lock_;
    std::condition_variable opened_;
    bool open_ = true;
    std::vector<int> made_;
    std::atomic<int> finished_{0};
};

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;

TEST(UCIServerMemory, TableFitsLeavesAMargin) {
    struct Case {
        int megabytes;
        std::optional<std::uint64_t> available;
        bool fits;
    };
    const std::vector<Case> cases = {
        {256, 1024 * MiB, true},   {512, 1024 * MiB, true},     {1024, 1024 * MiB, false},
        {4096, 1024 * MiB, false}, {512, 560 * MiB, false},     {1, 0, false},
        {1, 64 * MiB, false},      {1, 66 * MiB, true},         {8192, 16384 * MiB, true},
        {16384, 16384 * MiB, false}, {16384, std::nullopt, true},
        // The table is the largest power of two that fits the megabytes: 1000 takes 512.
        {1000, 700 * MiB, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UCIServer::tableFits(c.megabytes, c.available), c.fits)
            << c.megabytes << " MB in " << (c.available ? *c.available / MiB : 0) << " MB";
}

// In a control group of 1 GB the kernel grants 4 GB and kills the engine (or another program)
// once the pages are touched: the size is refused before anything is allocated.
TEST(UCIServerMemory, HashBeyondTheMemoryLeftIsRefusedBeforeAllocating) {
    FakeMachine machine;
    machine.available = 1024 * MiB;
    LineCollector collector;
    UCIServer server(collector.output(), 16, machine.environment());
    for (const std::string value : {"4096", "16384", "99999"}) {
        server.handle("setoption name Hash value " + value);
        server.handle("isready");
        ASSERT_TRUE(collector.waitFor("readyok"));
        const std::string size = value == "4096" ? "4096" : "16384";
        EXPECT_EQ(collector.take(),
                  (std::vector<std::string>{"info string Hash: " + size +
                                                " MB können nicht reserviert werden, es bleiben 16 MB",
                                            "readyok"}));
        EXPECT_EQ(server.settings().hashMegabytes, 16);
    }
    server.handle("setoption name Hash value 512");
    server.handle("isready");
    ASSERT_TRUE(collector.waitFor("readyok"));
    EXPECT_EQ(collector.take(), std::vector<std::string>{"readyok"});
    EXPECT_EQ(server.settings().hashMegabytes, 512);
    EXPECT_EQ(machine.made(), (std::vector<int>{16, 512}));

    // A size judged to fit whose allocation fails all the same keeps the old table too.
    machine.largestTable = 600;
    server.handle("setoption name Hash value 700");
    server.handle("isready");
    ASSERT_TRUE(collector.waitFor("readyok"));
    EXPECT_EQ(collector.take(),
              (std::vector<std::string>{"info string Hash: 700 MB können nicht reserviert werden, es bleiben 512 MB",
                                        "readyok"}));
    EXPECT_EQ(server.settings().hashMegabytes, 512);
    EXPECT_TRUE(server.hasTable());
}

// The first info line's "time" counts from the moment "go" was read.
long long firstReportedMilliseconds(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.rfind("info depth", 0) != 0) continue;
        const auto tokens = splitUCITokens(line);
        const auto time = std::find(tokens.begin(), tokens.end(), "time");
        if (time != tokens.end() && time + 1 != tokens.end()) return std::stoll(*(time + 1));
    }
    return -1;
}

// A client that sends "go" without waiting for "readyok", while a table is still being made:
// the wait counts against the move, a timed move waits at most half its time and then searches
// without the new table, which the next search takes over. Depth 1 always finishes.
TEST(UCIServerClock, AMoveWaitsForATableBeingMadeOnItsOwnClock) {
    FakeMachine machine;
    machine.closeGate();
    LineCollector collector;
    UCIServer server(collector.output(), 1, machine.environment());
    for (const std::string first : {"", "setoption name Hash value 2"}) {
        SCOPED_TRACE(first.empty() ? "the table made at start" : first);
        if (!first.empty()) {
            machine.closeGate();
            server.handle(first);
        }
        const int tablesBefore = machine.finished(); // the earlier ones are in place
        server.handle("go movetime 100");
        ASSERT_TRUE(collector.waitFor("bestmove"));
        EXPECT_EQ(machine.finished(), tablesBefore) << "the move waited for the whole table";
        server.waitForSearch();
        const auto lines = collector.take();
        // Half of the move's 70 ms (100 less the overhead) went to waiting, on its clock.
        EXPECT_GE(firstReportedMilliseconds(lines), 35) << ::testing::PrintToString(lines);
        EXPECT_TRUE(testing::isWellFormedSearchLine(lines.back())) << lines.back();
        // "readyok" waits for the table, the input does not.
        EXPECT_TRUE(server.handle("isready"));
        EXPECT_EQ(collector.count("readyok"), 0u);
        machine.openGate();
        ASSERT_TRUE(collector.waitFor("readyok"));
        EXPECT_EQ(collector.take(), std::vector<std::string>{"readyok"});
        EXPECT_EQ(machine.finished(), tablesBefore + 1);
    }
    EXPECT_EQ(server.settings().hashMegabytes, 2);
    EXPECT_TRUE(server.hasTable());
}

// The input is never held up by a table being made: "stop" ends a search at once, "quit" ends
// the program, and a Hash change returns, all while the table is still unfinished.
TEST(UCIServerClock, StopQuitAndOptionsNeverWaitForATable) {
    struct Case {
        std::string name;
        std::vector<std::string> before; // after the gate is closed
        std::string go;
    };
    const std::vector<Case> cases = {
        {"go infinite at start", {}, "go infinite"},
        {"go depth 30 at start", {}, "go depth 30"},
        {"go nodes after a Hash change", {"setoption name Hash value 4"}, "go nodes 100000000"},
        {"go ponder after a Hash change", {"setoption name Hash value 4"}, "go ponder wtime 1000 btime 1000"},
    };
    for (const Case& c : cases) {
        for (const std::string ending : {"stop", "quit"}) {
            SCOPED_TRACE(c.name + ", " + ending);
            FakeMachine machine;
            if (c.before.empty()) machine.closeGate();
            LineCollector collector;
            UCIServer server(collector.output(), 1, machine.environment());
            if (!c.before.empty()) {
                ASSERT_TRUE(server.hasTable());
                machine.closeGate();
            }
            for (const std::string& line : c.before) EXPECT_TRUE(server.handle(line));
            const int tables = machine.finished();
            EXPECT_TRUE(server.handle(c.go));
            EXPECT_TRUE(server.handle("isready"));
            EXPECT_EQ(server.handle(ending), ending != "quit");
            ASSERT_TRUE(collector.waitFor("bestmove"));
            // Answered with a searched move while the table was still being made.
            EXPECT_EQ(machine.finished(), tables);
            EXPECT_EQ(collector.count("info depth 1 "), 1u);
            machine.openGate();
            ASSERT_TRUE(collector.waitFor("readyok"));
        }
    }
}

// A Hash value is rounded down to a power of two; a refusal names the table really kept, or
// says that there is none.
TEST(UCIServerMemory, ARefusalNamesTheTableReallyKept) {
    struct Case {
        int start;
        std::string reply;
    };
    const std::vector<Case> cases = {
        {1000, "info string Hash: 4096 MB können nicht reserviert werden, es bleiben 512 MB"},
        {700, "info string Hash: 4096 MB können nicht reserviert werden, es bleiben 512 MB"},
        // The table of the start did not fit either: the search makes do with a small one.
        {2048, "info string Hash: 4096 MB können nicht reserviert werden, die Suche nutzt eine kleine Tabelle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        FakeMachine machine;
        machine.available = 1024 * MiB;
        LineCollector collector;
        UCIServer server(collector.output(), c.start, machine.environment());
        server.handle("setoption name Hash value 4096");
        server.handle("isready");
        ASSERT_TRUE(collector.waitFor("readyok"));
        EXPECT_EQ(collector.take(), (std::vector<std::string>{c.reply, "readyok"}));
        EXPECT_EQ(server.settings().hashMegabytes, c.start);
    }
}

// The helper threads are started when Threads changes and serve every "go" after it.
TEST(UCIServerThreads, HelperThreadsAreKeptBetweenSearches) {
    std::atomic<int> started{0};
    UCIServer::Environment environment;
    environment.startHelperThread = [&](std::function<void()> body) {
        ++started;
        return std::jthread(std::move(body));
    };
    LineCollector collector;
    UCIServer server(collector.output(), 1, environment);
    server.handle("setoption name Threads value 4");
    EXPECT_EQ(started.load(), 3);
    EXPECT_EQ(server.helperThreads(), 3u);
    for (const std::string go : {"go depth 6", "go movetime 20", "go nodes 20000", "go depth 5"}) {
        server.handle(go);
        ASSERT_TRUE(collector.waitFor("bestmove"));
        server.waitForSearch();
        collector.take();
    }
    EXPECT_EQ(started.load(), 3);
    server.handle("setoption name Threads value 2");
    EXPECT_EQ(server.helperThreads(), 1u);
    EXPECT_EQ(server.settings().threads, 2);
}

// Threads take memory as a table does, judged in the same way: what does not fit is refused
// and the old count stays.
TEST(UCIServerMemory, ThreadsBeyondTheMemoryLeftAreRefused) {
    FakeMachine machine;
    machine.available = 256 * MiB;
    LineCollector collector;
    UCIServer server(collector.output(), 1, machine.environment());
    server.handle("setoption name Threads value 64");
    EXPECT_EQ(collector.take(),
              std::vector<std::string>{
                  "info string Threads: 64 können nicht gestartet werden (zu wenig Speicher), es bleiben 1"});
    EXPECT_EQ(server.settings().threads, 1);
    EXPECT_EQ(server.helperThreads(), 0u);
    server.handle("setoption name Threads value 4");
    EXPECT_TRUE(collector.take().empty());
    EXPECT_EQ(server.settings().threads, 4);
    EXPECT_EQ(server.helperThreads(), 3u);
    // Less room: no more, but fewer are always given.
    machine.available = 64 * MiB;
    server.handle("setoption name Threads value 5");
    EXPECT_EQ(collector.take(),
              std::vector<std::string>{
                  "info string Threads: 5 können nicht gestartet werden (zu wenig Speicher), es bleiben 4"});
    server.handle("setoption name Threads value 2");
    EXPECT_TRUE(collector.take().empty());
    EXPECT_EQ(server.settings().threads, 2);
    EXPECT_EQ(server.helperThreads(), 1u);
}

// A table still to come that does not fit the memory left is refused before anything is
// allocated, so it takes no room from the threads. The closed gate holds the table of the start,
// so the one asked for next is still waiting when Threads is set.
TEST(UCIServerMemory, ATableThatWillNotBeKeptLeavesTheRoomToThreads) {
    FakeMachine machine;
    machine.available = 256 * MiB;
    machine.closeGate();
    LineCollector collector;
    UCIServer server(collector.output(), 1, machine.environment());
    server.handle("setoption name Hash value 256");
    server.handle("setoption name Threads value 4");
    EXPECT_TRUE(collector.take().empty());
    EXPECT_EQ(server.helperThreads(), 3u);
    machine.openGate();
    server.handle("isready");
    ASSERT_TRUE(collector.waitFor("readyok"));
    EXPECT_EQ(collector.take(),
              (std::vector<std::string>{
                  "info string Hash: 256 MB können nicht reserviert werden, es bleiben 1 MB",
                  "readyok"}));
    EXPECT_EQ(server.settings().threads, 4);
    EXPECT_EQ(machine.made(), std::vector<int>{1});
}

} // namespace
} // namespace sendrovi

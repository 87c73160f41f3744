#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "evaluation/EvalWeights.h"
#include "evaluation/NNUENetwork.h"
#include "rules/Position.h"
#include "search/SearchTypes.h"
#include "uci/UCIGoLimits.h"

namespace sendrovi {

class SearchEngine;
class SearchHelperPool;
class TranspositionTable;

// The engine side of the UCI protocol. It is handed one command line at a time by its owner's
// input thread, keeps the position and the settings that the options change, runs each "go" as
// a search on its own thread and writes every reply through the output operation it was given.
// It reads and writes nothing itself.
//
// Locking: `lock_` guards the position, the settings and the running search. It may be held
// while a line is written (server lock before output lock, never the reverse); it is never held
// while a search is waited for, and the search side never takes it. `tableLock_` guards the
// table, the Hash value and the tables still to be made; it is never held together with
// `lock_`, a line may be written under it, and the input thread holds it only briefly: it never
// waits for a table.
class UCIServer {
public:
    using GoLimits = UCIGoLimits;
    // Writes one reply line (without its line end). Called from the input thread and from the
    // search thread, possibly at once: it must write each line whole.
    using Output = std::function<void(const std::string&)>;

    static constexpr const char* engineName = "Halvmark 1.1.6";
    static constexpr int defaultHashMegabytes = 256;
    // The ranges announced for Hash and Threads; larger values are clamped to them.
    static constexpr int maxHashMegabytes = 16384;
    static constexpr int maxThreads = 64;

    // What the server asks of the machine. Tests replace the parts to play a machine of another
    // size or a slow one.
    struct Environment {
        // The bytes the process may still take (availableMemoryBytes()), or none when unknown:
        // then no size is refused beforehand.
        std::function<std::optional<std::uint64_t>()> availableMemory;
        // Makes a table of so many megabytes, or null when it cannot be had.
        std::function<std::shared_ptr<TranspositionTable>(int megabytes)> makeTable;
        // Starts a helper search thread (SearchHelperPool::ThreadStarter); none: a plain thread.
        std::function<std::jthread(std::function<void()>)> startHelperThread;
    };
    static Environment machineEnvironment();

    // Starts making the hash table (of the default size unless told otherwise) on a thread of
    // its own, so that "uci" is answered at once; a Hash change does the same with its new
    // table. The input is never held up by a table: "readyok" is written once the table is
    // there, and a search waits for it on its own thread (a timed move at most half its time,
    // every search only until "stop"), then searches with what there is.
    explicit UCIServer(Output output, int hashMegabytes = defaultHashMegabytes,
                       Environment environment = machineEnvironment());
    // Stops a running search without its "bestmove" line and waits for its thread, and for a
    // table still being made.
    ~UCIServer();
    UCIServer(const UCIServer&) = delete;
    UCIServer& operator=(const UCIServer&) = delete;

    // Carries out one command line. False only after "quit". Never throws; blocks only where a
    // command stops a running search and waits for it.
    bool handle(std::string_view line);

    // The position a whole "position" line describes (tokens[0] is the command word), or none
    // when the line is not acceptable. Touches no server state.
    static std::optional<Position> parsePosition(const std::vector<std::string>& tokens);

    // The "info" lines for one finished iteration.
    static std::vector<std::string> infoLines(const SearchProgress& progress, double elapsed, int multiPV);

    // Waits until the last search started has finished; cancels nothing.
    void waitForSearch();
    // Waits until the last search started has ended and its "bestmove" is written or held for
    // "stop" or "ponderhit"; cancels nothing.
    void waitUntilSearched();

    // The end of input: a running search is stopped and dropped without its "bestmove" line,
    // and its thread is joined, so nothing it uses is torn down under it.
    void abandonSearch();

    // The settings as the next "go" would copy them.
    struct Settings {
        bool ownBook = false;
        double moveOverhead = 0.03;
        int threads = 1;
        EvalWeights weights = EvalWeights::standard();
        std::shared_ptr<const NNUENetwork> network;
        int multiPV = 1;
        int hashMegabytes = defaultHashMegabytes;
        bool useNetwork = true;
        bool softTime = true;
        TimeTuning timeTuning;
    };
    // Waits for a table still being made (it may change the Hash setting back).
    Settings settings() const;
    // Whether a hash table is currently held (made at start and on every Hash change; only a
    // failed allocation at start leaves none, and then "go" tries again). Waits for a table
    // still being made.
    bool hasTable() const;
    // The helper threads kept for the searches (Threads - 1 of them).
    std::size_t helperThreads() const;

    // Whether so many bytes more leave the machine a margin: the memory the process may still
    // take less an eighth, and at least 64 MB. Tables and threads are judged alike.
    static bool memoryFits(std::uint64_t bytes, std::optional<std::uint64_t> availableBytes);
    // memoryFits for a table of so many megabytes (the largest power of two that fits them),
    // made beside what the process holds now.
    static bool tableFits(int megabytes, std::optional<std::uint64_t> availableBytes);

    // An echoed text with every control character (line ends, escapes, NUL, the C1 controls
    // with NEL), the line and paragraph separators U+2028 and U+2029, and every byte that is not
    // part of valid UTF-8 as '?', so that no input can begin a line of its own in the reply.
    static std::string printable(std::string_view text);

private:
    struct SearchTask;
    struct SearchJob;
    using Clock = std::chrono::steady_clock;

    // Why a table is made: at start and on a Hash change, or again by "go" when none is held.
    enum class TableRequest { start, change, retry };

    void announce();
    void setOption(const std::vector<std::string>& tokens);
    void applyOptionLocked(const std::string& lowerName, const std::string& displayName,
                           const std::string& value);
    void setHash(std::int64_t requested);
    void setThreads(int requested);
    void setNetworkFile(const std::string& path);
    void setWeightsFile(const std::string& path);

    // --- The table (UCIServerTable.cpp); all under tableLock_.
    static std::shared_ptr<TranspositionTable> makeTable(int megabytes);
    // Hands a table to the maker thread (or, without one, makes it here).
    void requestTableLocked(std::unique_lock<std::mutex>& lock, int megabytes, TableRequest kind);
    void runTableMaker(std::stop_token stop);
    // Makes the table, if the machine can hold it, with the lock let go meanwhile, then
    // settles it.
    void makeTableLocked(std::unique_lock<std::mutex>& lock, int megabytes, TableRequest kind);
    // Takes the made table (or its failure) over and answers owed "readyok"s once nothing is
    // left to make.
    void settleTableLocked(int megabytes, TableRequest kind, std::shared_ptr<TranspositionTable> table);
    bool tableBusyLocked() const { return tableMaking_ || !tableQueue_.empty(); }
    // Waits until no table is being made.
    void waitForTableMaker() const;
    // The table a search uses: waits while one is made, until `deadline` (none: no limit) or
    // until the task is stopped or released by "ponderhit"; then what is held (maybe none).
    std::shared_ptr<TranspositionTable> tableForSearch(const SearchTask& task,
                                                       std::optional<Clock::time_point> deadline);
    void isReady();
    // Wakes a search that waits for a table, after its task was stopped or released.
    void wakeTableWaiters();
    // The largest table still to come that will be kept: being made, or waiting and fitting
    // the memory left.
    std::uint64_t tableBytesBeingMade(std::optional<std::uint64_t> availableBytes) const;

    void go(const GoLimits& limits, Clock::time_point received);
    void holdBookMove(const Move& move, const GoLimits& limits);
    void ponderHit();
    void stop();
    void stopAndWait();
    void runSearch(const std::shared_ptr<SearchTask>& task, const SearchJob& job);
    void write(const std::string& line) const;
    void writeFromSearch(SearchTask& task, const std::string& line) const;

    Output output_;
    mutable std::mutex lock_;
    Position position_;
    std::shared_ptr<SearchTask> searchTask_;
    bool ownBook_ = false;
    double moveOverhead_ = 0.03;
    int threads_ = 1;
    EvalWeights weights_ = EvalWeights::standard();
    std::shared_ptr<const NNUENetwork> network_;
    int multiPV_ = 1;
    bool useNetwork_ = true;
    bool softTime_ = true;
    TimeTuning timeTuning_;
    Environment environment_;
    // Helper threads kept between searches; grown and trimmed by the Threads option.
    std::shared_ptr<SearchHelperPool> helpers_;

    // The table and its maker. tableLock_ is never held together with lock_; lines may be
    // written under it.
    mutable std::mutex tableLock_;
    mutable std::condition_variable tableChanged_;
    int hashMegabytes_ = defaultHashMegabytes;   // the option as set
    std::shared_ptr<TranspositionTable> table_;   // the table held, or none
    int tableMegabytes_ = defaultHashMegabytes;  // the option value table_ stands for
    std::deque<std::pair<int, TableRequest>> tableQueue_; // to be made, in order
    std::optional<int> tableMaking_; // the megabytes being made now
    bool tableAccepted_ = false;     // ... judged to fit and being allocated
    int owedReadyoks_ = 0;
    std::jthread tableMaker_; // last: stopped and joined before the rest goes
};

} // namespace sendrovi

#pragma once

#include "uci/EngineProcess.h"
#include "uci/UCIClock.h"
#include "uci/UCIError.h"
#include "uci/UCILine.h"
#include "uci/UCILineChannel.h"
#include "uci/UCIOption.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

// The client of one outside UCI engine process, for its whole life. Requests are blocking calls
// meant for a worker thread; a `std::stop_token` stands for the caller's cancellation.
//
// New-game, move and evaluation requests run one after another through the request queue; a
// caller cancelled while its queued request waits or runs makes the client write "stop" once,
// and still receives the request's own result. The handshake, options, analysis and strength
// limit run at once on the caller's thread; callers must not run them beside other requests
// on the same engine.
class UCIEngine {
public:
    // Time-outs of the replies, in seconds.
    struct Timing {
        double reply = 10.0;    // "uciok", "readyok", and the grace after a move's own time
        double longWait = 70.0; // an analysis by depth or without a time
    };

    static constexpr std::array<std::string_view, 3> knownLocations = {
        "/opt/homebrew/bin/stockfish", "/usr/local/bin/stockfish", "/usr/games/stockfish"};

    // Starts the engine; nothing is written to it yet. Fails with `notExecutable` or
    // `launchFailed`.
    static UCIResult<std::unique_ptr<UCIEngine>> launch(const std::string& path);

    UCIEngine(const UCIEngine&) = delete;
    UCIEngine& operator=(const UCIEngine&) = delete;
    ~UCIEngine(); // stops the engine, and reaps it

    const std::string& path() const { return path_; }
    std::vector<UCIOption> options() const;
    void setTiming(Timing timing);

    // Writes one line; line breaks inside the text are sent as spaces, so one call is always
    // one command. A failed write is ignored.
    void send(std::string_view line);

    // Ends the engine ("quit", then SIGTERM when it still runs) and the transport: every later
    // request fails with `noHandshake` at once.
    void stop();

    // Handshake: "uci" … "uciok", "isready" … "readyok". Gives the engine's name ("id name")
    // or, without one, the executable's file name; stores the announced options.
    UCIResult<std::string> start(std::stop_token cancel = {});

    // Writes every assignment, then waits for "readyok". Gives the names that the engine did
    // not announce (empty when it announced no option at all).
    UCIResult<std::vector<std::string>> apply(const std::vector<UCIOptionAssignment>& assignments,
                                              std::stop_token cancel = {});

    UCIStatus newGame(std::stop_token cancel = {});

    // A move for the position `fen` plus `moves`: with a clock the clock is sent, otherwise the
    // move time. After a time-out the engine is brought back in step ("stop", "isready") or,
    // failing that, stopped, so a late "bestmove" never answers a later request.
    UCIResult<UCIMoveAnswer> think(const std::string& fen, const std::vector<std::string>& moves,
                                   double movetime, const std::optional<UCIClock>& clock,
                                   std::stop_token cancel = {});
    UCIResult<std::optional<std::string>> bestMove(const std::string& fen,
                                                   const std::vector<std::string>& moves,
                                                   double movetime,
                                                   const std::optional<UCIClock>& clock,
                                                   std::stop_token cancel = {});
    UCIResult<UCIEvaluation> evaluate(const std::string& fen, double movetime,
                                      std::stop_token cancel = {});

    // What one analysis searches: the position `fen` plus `moves`, of its moves only
    // `searchMoves` when there are any; by time, else by depth, else for one second.
    struct AnalysisRequest {
        std::string fen;
        std::vector<std::string> moves;
        std::vector<std::string> searchMoves;
        std::optional<double> seconds;
        std::optional<int> depth;
        int multiPV = 1;
    };

    // Analyses in a new game ("ucinewgame"), so no earlier search shapes the result: the
    // deepest exactly scored line of every multipv number.
    UCIResult<UCIAnalysis> analyze(const AnalysisRequest& request, const std::string& engineName,
                                   std::stop_token cancel = {});
    UCIResult<UCIAnalysis> analyze(const std::string& fen, std::optional<double> seconds,
                                   std::optional<int> depth, int multiPV,
                                   const std::string& engineName, std::stop_token cancel = {});

    // Sets "UCI_LimitStrength"/"UCI_Elo" (clamped into the announced range), or switches the
    // limit off without an Elo. False when the engine cannot limit its strength but one was
    // asked for.
    UCIResult<bool> limitStrength(std::optional<int> elo, std::stop_token cancel = {});

    // The first announced option of that name, case ignored.
    std::optional<UCIOption> option(std::string_view name) const;

    // Requests held back until an earlier one has completed (for tests and diagnostics).
    std::size_t waitingRequests() const;

    static std::vector<std::string> installedSuggestions();
    // The executable files among `candidates`, in order.
    static std::vector<std::string>
    installedSuggestions(const std::vector<std::string>& candidates);

private:
    explicit UCIEngine(std::string path) : path_(std::move(path)) {}

    UCIResult<UCILineChannel::Match> readUntil(std::string_view prefix, double timeoutSeconds,
                                               std::stop_token cancel = {});

    // Runs `operation` in its turn, after every request queued before it has completed.
    template <typename Operation>
    auto serialized(Operation operation, const std::stop_token& cancel) -> decltype(operation());

    // After a time-out: stop the search and drain its late lines, or retire the engine.
    void resynchronize();

    UCIResult<UCIMoveAnswer> thinkNow(const std::string& fen, const std::vector<std::string>& moves,
                                      double movetime, const std::optional<UCIClock>& clock);

    Timing timing() const;

    const std::string path_;
    UCILineChannel channel_;
    std::unique_ptr<EngineProcess> process_; // destroyed before the channel it feeds

    mutable std::mutex lock_; // guards options_ and timing_
    std::vector<UCIOption> options_;
    Timing timing_;

    mutable std::mutex queueLock_;
    std::condition_variable queueTurn_;
    std::uint64_t nextTicket_ = 0; // guarded by queueLock_
    std::uint64_t serving_ = 0;    // guarded by queueLock_
    std::size_t waiting_ = 0;      // guarded by queueLock_
};

template <typename Operation>
auto UCIEngine::serialized(Operation operation, const std::stop_token& cancel)
    -> decltype(operation()) {
    // A cancelled caller tells the engine to stop whatever it is searching; the request itself
    // still runs in its turn and its result is returned.
    auto writeStop = [this] { send("stop"); };
    std::optional<std::stop_callback<decltype(writeStop)>> onCancel;
    if (cancel.stop_possible()) onCancel.emplace(cancel, writeStop);

    std::unique_lock queue(queueLock_);
    const std::uint64_t ticket = nextTicket_++;
    ++waiting_;
    queueTurn_.wait(queue, [&] { return serving_ == ticket; });
    --waiting_;
    queue.unlock();

    struct NextTurn {
        UCIEngine& engine;
        ~NextTurn() {
            {
                std::lock_guard guard(engine.queueLock_);
                ++engine.serving_;
            }
            engine.queueTurn_.notify_all();
        }
    } nextTurn{*this};
    return operation();
}

} // namespace sendrovi

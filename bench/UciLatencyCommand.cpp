// halvmark-bench uci-latency: how long the UCI program takes to answer "go movetime", first
// move and later ones, at several hash sizes. The wall time runs from writing "go" to reading
// "bestmove", as a chess program sees it.
//
//   halvmark-bench uci-latency [--engine PATH] [--hash 16,256,2048] [--movetime 100] [--moves 6]
//
// One line per hash size:
//   hash_mb=H ready_ms=R first_ms=F later_mean_ms=M later_max_ms=X movetime_ms=T
// ready_ms is the time from "setoption name Hash" to "readyok" (the table is made there).

#include "BenchArguments.h"
#include "BenchCommand.h"

#include "uci/EngineProcess.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace halvmark::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The engine's output as timestamped lines.
class LineReader {
public:
    // Every line finished in one chunk gets that chunk's arrival time; an unfinished tail waits in
    // partial_, so a line split over two chunks carries the later time. An empty chunk marks the
    // end of output, and waiters are woken in every case.
    void take(std::string_view chunk) {
        const auto now = Clock::now();
        const std::lock_guard guard(lock_);
        if (chunk.empty()) {
            ended_ = true;
        } else {
            partial_.append(chunk);
            std::size_t end;
            while ((end = partial_.find('\n')) != std::string::npos) {
                lines_.push_back({partial_.substr(0, end), now});
                partial_.erase(0, end + 1);
            }
        }
        arrived_.notify_all();
    }

    // The first line starting with `prefix` (earlier lines are dropped) and when it arrived.
    std::optional<Clock::time_point>
    waitFor(const std::string& prefix, std::string* text = nullptr,
            std::chrono::seconds timeout = std::chrono::seconds(300)) {
        // Returns the stored arrival time, not the wake-up time, so a slow waiter adds nothing to
        // the measurement; the prefix test rfind(prefix, 0) == 0 means "starts with".
        const auto deadline = Clock::now() + timeout;
        std::unique_lock guard(lock_);
        for (;;) {
            while (!lines_.empty()) {
                auto [line, at] = std::move(lines_.front());
                lines_.pop_front();
                if (line.rfind(prefix, 0) == 0) {
                    if (text) *text = line;
                    return at;
                }
            }
            // Queued lines are checked before the end flag, so a match that arrived just before
            // the end is still found; after the end or past the deadline the result is empty.
            if (ended_ || arrived_.wait_until(guard, deadline) == std::cv_status::timeout)
                return std::nullopt;
        }
    }

private:
    struct Line {
        std::string text;
        Clock::time_point at;
    };
    std::mutex lock_;
    std::condition_variable arrived_;
    std::deque<Line> lines_;
    std::string partial_;
    // Set by an empty chunk; once set and the queue is drained, every wait returns at once.
    bool ended_ = false;
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Resolves to halvmark-uci/halvmark-uci two directories above this executable; if the link can't
// be read, the bare name is used.
std::string defaultEnginePath() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "halvmark-uci";
    return (self.parent_path().parent_path() / "halvmark-uci" / "halvmark-uci").string();
}

struct Measurement {
    double readyMs = 0;
    double firstMs = 0;
    std::vector<double> laterMs;
};

std::optional<Measurement> measure(const std::string& path, int hash, int movetime, int moves) {
    // Declared before the process handle, so it is destroyed after it.
    LineReader reader;
    auto launched = sendrovi::EngineProcess::launch(
        path, [&reader](std::string_view chunk) { reader.take(chunk); });
    if (!launched) {
        std::fprintf(stderr, "%s kann nicht gestartet werden: %s\n", path.c_str(),
                     launched.error().errorDescription().c_str());
        return std::nullopt;
    }
    auto& engine = **launched;
    const auto send = [&engine](const std::string& line) { return engine.write(line + "\n"); };

    send("uci");
    if (!reader.waitFor("uciok")) return std::nullopt;
    Measurement result;
    // ready_ms starts before the Hash option is sent, so it includes setting up the table until
    // readyok.
    const auto optionSent = Clock::now();
    send("setoption name Hash value " + std::to_string(hash));
    send("isready");
    const auto ready = reader.waitFor("readyok");
    if (!ready) return std::nullopt;
    result.readyMs = millisecondsBetween(optionSent, *ready);

    // After 1.e4 e5 the engine plays both sides; each move is one measured "go".
    std::string playedMoves = " e2e4 e7e5";
    send("ucinewgame");
    for (int i = 0; i < moves; ++i) {
        send("position startpos moves" + playedMoves);
        // Waiting for readyok before "go" keeps the handling of the position command out of the
        // measured time.
        send("isready");
        if (!reader.waitFor("readyok")) return std::nullopt;
        const auto goSent = Clock::now();
        send("go movetime " + std::to_string(movetime));
        std::string line;
        const auto answered = reader.waitFor("bestmove", &line);
        if (!answered) return std::nullopt;
        const double ms = millisecondsBetween(goSent, *answered);
        if (i == 0)
            result.firstMs = ms;
        else
            result.laterMs.push_back(ms);
        // Reads the second word of "bestmove MOVE ..."; no move or 0000 stops early, so laterMs
        // can hold fewer than moves - 1 entries, even none.
        std::istringstream words(line);
        std::string keyword, move;
        words >> keyword >> move;
        if (move.empty() || move == "0000") break;
        playedMoves += " " + move;
    }
    send("quit");
    // Input is closed after "quit", so the engine also sees end of input.
    engine.closeInput();
    return result;
}

// Parses comma-separated positive integers; one bad item empties the whole list, e.g. "16,abc"
// gives {}, which the caller rejects.
std::vector<int> parseList(const std::string& text) {
    std::vector<int> values;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (const auto value = parseInteger(item); value && *value > 0)
            values.push_back(*value);
        else
            return {};
    }
    return values;
}

// Arguments come as key/value pairs; the loop stops before a lone last key, which the check after
// it catches as an odd count.
int runUciLatency(const std::vector<std::string>& args) {
    std::string path = defaultEnginePath();
    std::vector<int> hashes = {16, 256, 2048};
    int movetime = 100;
    int moves = 6;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const std::string& key = args[i];
        const std::string& value = args[i + 1];
        if (key == "--engine") {
            path = value;
        } else if (key == "--hash") {
            hashes = parseList(value);
        } else if (key == "--movetime") {
            movetime = parseInteger(value).value_or(0);
        } else if (key == "--moves") {
            moves = parseInteger(value).value_or(0);
        } else {
            std::fprintf(stderr, "unbekanntes Argument: %s\n", key.c_str());
            return 2;
        }
    }
    // A movetime that fails to parse becomes 0 and is rejected; moves below 2 are rejected, so at
    // least one later move is requested.
    if (args.size() % 2 != 0 || hashes.empty() || movetime <= 0 || moves < 2) {
        std::fprintf(stderr, "ungültige Argumente\n");
        return 2;
    }
    // Checks that the engine is executable before any process is started.
    if (::access(path.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "%s ist nicht ausführbar\n", path.c_str());
        return 1;
    }

    // Each hash size gets a fresh engine process; the first failure ends the run with 1, and the
    // lines already printed for earlier sizes stay.
    for (const int hash : hashes) {
        const auto result = measure(path, hash, movetime, moves);
        if (!result) {
            std::fprintf(stderr, "hash %d: keine Antwort von %s\n", hash, path.c_str());
            return 1;
        }
        double sum = 0, worst = 0;
        for (const double ms : result->laterMs) {
            sum += ms;
            worst = std::max(worst, ms);
        }
        // The mean is 0 when no later move was measured.
        const double mean =
            result->laterMs.empty() ? 0 : sum / static_cast<double>(result->laterMs.size());
        std::printf("hash_mb=%d ready_ms=%.1f first_ms=%.1f later_mean_ms=%.1f later_max_ms=%.1f "
                    "movetime_ms=%d\n",
                    hash, result->readyMs, result->firstMs, mean, worst, movetime);
        std::fflush(stdout);
    }
    return 0;
}

const BenchRegistration uciLatencyRegistration{
    {"uci-latency", "[--engine PATH] [--hash 16,256,2048] [--movetime 100] [--moves 6]",
     runUciLatency}};

} // namespace
} // namespace halvmark::bench

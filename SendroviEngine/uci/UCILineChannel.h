#pragma once

#include "uci/UCIError.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

// The engine's output as lines. The reader thread feeds raw bytes in with `receive`; callers
// take lines one at a time. A line goes to the oldest waiting read, or is held in order for the
// next read when nobody waits. Once the output has ended, held lines are still served and every
// read after them gets nothing at once.
class UCILineChannel {
public:
    struct Match {
        std::vector<std::string> lines; // lines read before the match
        std::string match;              // the matching line, whole
    };

    UCILineChannel() = default;
    UCILineChannel(const UCILineChannel&) = delete;
    UCILineChannel& operator=(const UCILineChannel&) = delete;

    // A chunk of output bytes. Decoded as UTF-8 (invalid sequences become U+FFFD, a sequence
    // split across chunks is decoded whole), cut at line feeds; each line loses surrounding
    // white space and a carriage return. An empty chunk ends the output.
    void receive(std::string_view bytes);

    // The output has ended (end of file, process exit or stop); wakes every waiting read.
    // Any number of calls.
    void finish();

    // After this, received bytes are dropped: the client no longer reads the engine's output.
    void stopReceiving();

    bool isFinished() const;

    // Reads currently waiting for a line (for tests and diagnostics).
    std::size_t waitingReads() const;

    // One line, waiting as long as it takes; nothing once the output has ended.
    std::optional<std::string> nextLine();

    // Reads lines until one begins with `prefix`. Fails with `timeout` once `timeoutSeconds`
    // have passed (checked after every line, so a flood of other lines cannot prolong it), with
    // `cancelled` when `stop` is requested, and with `noHandshake` when the output has ended.
    // A withdrawn read leaves later lines held for the next read.
    UCIResult<Match> readUntil(std::string_view prefix, double timeoutSeconds,
                               std::stop_token stop = {});

private:
    using Clock = std::chrono::steady_clock;

    struct Waiter {
        std::optional<std::string> line;
        bool resumed = false;
    };

    enum class Outcome { line, ended, timedOut, cancelled };

    // Waits for one line until `until`; a held line is taken without waiting.
    Outcome waitLine(Clock::time_point until, const std::stop_token& stop, std::string& line);

    void deliverLocked(std::string line);

    mutable std::mutex lock_;
    std::condition_variable_any wake_;
    std::string carry_;  // bytes of a UTF-8 sequence not yet complete
    std::string buffer_; // decoded text not yet ended by a line feed
    std::deque<std::string> pendingLines_;
    std::list<Waiter*> waiters_; // oldest first
    bool finished_ = false;
    bool receiving_ = true;
};

// Decodes `bytes` (after the carried-over bytes of an incomplete sequence) as UTF-8 onto `out`,
// each maximal invalid subsequence becoming U+FFFD. A sequence incomplete at the end is kept in
// `carry` for the next call.
void decodeUTF8(std::string& carry, std::string_view bytes, std::string& out);

// Removes white space (spaces, tabs, Unicode space separators) and carriage returns from both
// ends of a decoded line.
std::string_view trimLine(std::string_view line);

} // namespace sendrovi

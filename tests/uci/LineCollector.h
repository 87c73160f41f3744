/*
 * Gathers the server's output lines in memory for tests. Another thread can push lines through the
 * callback from output() while the test reads, counts or waits on them. One mutex guards the list,
 * and a condition variable wakes waiters on each new line.
 */
#pragma once

#include "HangLimit.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace sendrovi::testing {

// The server's output in memory: thread-safe, with waiting for a condition on the lines.
class LineCollector {
public:
    std::function<void(const std::string&)> output() {
        // The callback holds this, so the collector must outlive any code still calling it.
        return [this](const std::string& line) {
            const std::lock_guard guard(mutex_);
            lines_.push_back(line);
            changed_.notify_all();
        };
    }

    std::vector<std::string> lines() const {
        const std::lock_guard guard(mutex_);
        return lines_;
    }

    std::vector<std::string> take() {
        const std::lock_guard guard(mutex_);
        // Leaves the list empty, so later counts and waits see only newer lines.
        return std::exchange(lines_, {});
    }

    std::size_t count(const std::string& prefix) const {
        const std::lock_guard guard(mutex_);
        std::size_t n = 0;
        for (const auto& line : lines_)
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    // True when `prefix` has appeared at least `n` times within the timeout.
    bool waitFor(const std::string& prefix, std::size_t n = 1,
                 std::chrono::milliseconds timeout = hangLimit(std::chrono::seconds(20))) {
        std::unique_lock lock(mutex_);
        // The predicate recounts every matching line on each wake, so spurious wakeups and lines
        // that arrived before the call are both handled.
        return changed_.wait_for(lock, timeout, [&] {
            std::size_t found = 0;
            for (const auto& line : lines_)
                found += line.rfind(prefix, 0) == 0 ? 1 : 0;
            return found >= n;
        });
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
};

} // namespace sendrovi::testing

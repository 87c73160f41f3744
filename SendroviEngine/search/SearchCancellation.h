#pragma once

#include <atomic>

namespace sendrovi {

// The stop flag of one engine. cancel() may come from any thread at any time and never waits.
// A request that arrives before a search starts is kept (latched) until that search has seen it
// and ends, so a "stop" right after "go" cannot be lost.
class SearchCancellation {
public:
    void cancel() { value_.store(true, std::memory_order_release); }
    bool isCancelled() const { return value_.load(std::memory_order_acquire); }
    // Called by the engine when a search ends, so the next search starts afresh.
    void reset() { value_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> value_{false};
};

} // namespace sendrovi

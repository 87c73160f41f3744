/*
 * A process-wide counter of stop requests, read and bumped with relaxed atomics. Being lock-free
 * makes incrementing it from a signal handler permissible. Callers can compare counts to tell a
 * fresh request from an earlier one.
 */
#include "Interruption.h"

#include "BundleError.h"

#include <atomic>

namespace halvmark::bundle {

namespace {

std::atomic<unsigned> requests{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);

} // namespace

void requestInterruption() noexcept {
    requests.fetch_add(1, std::memory_order_relaxed);
}

bool interruptionRequested() noexcept {
    return interruptionCount() != 0;
}

unsigned interruptionCount() noexcept {
    return requests.load(std::memory_order_relaxed);
}

void throwIfInterrupted() {
    if (interruptionRequested())
        throw BundleError(BundleError::Kind::io, "Die Installation wurde unterbrochen.");
}

} // namespace halvmark::bundle

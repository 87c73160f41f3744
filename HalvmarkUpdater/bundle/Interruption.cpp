#include "Interruption.h"

#include "BundleError.h"

#include <atomic>

namespace halvmark::bundle {

namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

void requestInterruption() noexcept {
    requested.store(true, std::memory_order_relaxed);
}

bool interruptionRequested() noexcept {
    return requested.load(std::memory_order_relaxed);
}

void throwIfInterrupted() {
    if (interruptionRequested())
        throw BundleError(BundleError::Kind::io, "Die Installation wurde unterbrochen.");
}

} // namespace halvmark::bundle

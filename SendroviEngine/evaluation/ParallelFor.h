#pragma once

#include <cstddef>
#include <functional>

namespace sendrovi {

// Number of processors this process may run on (at least 1).
unsigned activeProcessorCount();

// Runs body(0) ... body(count - 1) on up to `threads` threads and returns when all are done.
// Items are handed out in index order; each item should write only its own result slot, so a
// caller that combines the slots in index order gets the same answer on any thread count.
// With threads <= 1 (or a single item) everything runs on the calling thread.
void parallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& body);

} // namespace sendrovi

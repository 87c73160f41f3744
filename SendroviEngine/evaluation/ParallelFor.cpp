/*
 * Counts the processors this process may use, and runs a loop whose indices are handed to worker
 * threads through one shared atomic counter; once all threads have joined, the first exception
 * caught is rethrown.
 */
#include "evaluation/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

namespace sendrovi {

unsigned activeProcessorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // When the affinity query fails or reports no CPUs, falls back to hardware_concurrency,
    // floored at 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void parallelFor(std::size_t count, unsigned threads,
                 const std::function<void(std::size_t)>& body) {
    if (count == 0) return;
    // Gives one to count workers: for example, threads 8 and count 3 gives 3 workers, and threads
    // 0 gives 1.
    const std::size_t workers = std::min<std::size_t>(std::max(threads, 1u), count);
    if (workers == 1) {
        for (std::size_t i = 0; i < count; ++i)
            body(i);
        return;
    }

    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count) return;
            try {
                body(i);
            } catch (...) {
                std::lock_guard lock(failureLock);
                // Later items still run after a failure; only the first exception caught is kept.
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> pool;
        pool.reserve(workers - 1);
        for (std::size_t t = 1; t < workers; ++t)
            pool.emplace_back(work);
        // The calling thread is one of the workers, so only workers - 1 threads are started.
        work();
    } // the jthreads join here, which also publishes their slot writes to this thread
    if (failure) std::rethrow_exception(failure);
}

} // namespace sendrovi

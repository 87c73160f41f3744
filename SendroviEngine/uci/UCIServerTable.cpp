// The hash table of the server: made on a thread of its own at start and on every Hash change,
// judged against the memory left first, waited for by "readyok" and by searches but never by
// the input.
#include <algorithm>
#include <new>
#include <stdexcept>

#include "search/TranspositionTable.h"
#include "uci/UCIServer.h"

namespace sendrovi {

namespace {

constexpr std::uint64_t megabyte = std::uint64_t{1} << 20;

std::uint64_t tableBytes(int megabytes) {
    return std::uint64_t{16} << TranspositionTable::sizePowerForMegabytes(megabytes);
}

} // namespace

bool UCIServer::memoryFits(std::uint64_t bytes, std::optional<std::uint64_t> availableBytes) {
    if (!availableBytes) return true;
    constexpr std::uint64_t smallestMargin = 64 * megabyte;
    const std::uint64_t margin = std::max(smallestMargin, *availableBytes / 8);
    return *availableBytes > margin && bytes <= *availableBytes - margin;
}

bool UCIServer::tableFits(int megabytes, std::optional<std::uint64_t> availableBytes) {
    return memoryFits(tableBytes(megabytes), availableBytes);
}

std::shared_ptr<TranspositionTable> UCIServer::makeTable(int megabytes) {
    try {
        return std::make_shared<TranspositionTable>(TranspositionTable::Megabytes{std::max(megabytes, 1)});
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const std::length_error&) {
        return nullptr;
    }
}

void UCIServer::setHash(std::int64_t requested) {
    const int megabytes = static_cast<int>(std::clamp<std::int64_t>(requested, 1, maxHashMegabytes));
    std::unique_lock lock(tableLock_);
    if (megabytes == hashMegabytes_) return;
    hashMegabytes_ = megabytes;
    if (table_ && megabytes == tableMegabytes_) {
        // Back to the table held: whatever was asked for in between is not made.
        tableQueue_.clear();
        return;
    }
    requestTableLocked(lock, megabytes, TableRequest::change);
}

void UCIServer::requestTableLocked(std::unique_lock<std::mutex>& lock, int megabytes,
                                   TableRequest kind) {
    if (tableMaker_.joinable()) {
        // In order: should the last one be refused, the one before it is there to stay.
        tableQueue_.emplace_back(megabytes, kind);
        tableChanged_.notify_all();
        return;
    }
    makeTableLocked(lock, megabytes, kind);
}

void UCIServer::runTableMaker(std::stop_token stop) {
    std::unique_lock lock(tableLock_);
    for (;;) {
        tableChanged_.wait(lock, [&] { return stop.stop_requested() || !tableQueue_.empty(); });
        if (stop.stop_requested()) return;
        const auto [megabytes, kind] = tableQueue_.front();
        tableQueue_.pop_front();
        makeTableLocked(lock, megabytes, kind);
    }
}

void UCIServer::makeTableLocked(std::unique_lock<std::mutex>& lock, int megabytes, TableRequest kind) {
    // Linux grants far more than it can back and kills the process (or, on a desktop, perhaps
    // the GUI) once the pages are touched, so the size is judged against the memory the process
    // may really take before anything is allocated. The old table stays until the new one is
    // there, so it counts as taken.
    tableMaking_ = megabytes;
    tableAccepted_ = false;
    lock.unlock();
    std::shared_ptr<TranspositionTable> table;
    if (tableFits(megabytes, environment_.availableMemory())) {
        lock.lock();
        tableAccepted_ = true;
        lock.unlock();
        table = environment_.makeTable(megabytes);
    }
    lock.lock();
    tableMaking_.reset();
    tableAccepted_ = false;
    settleTableLocked(megabytes, kind, std::move(table));
}

void UCIServer::settleTableLocked(int megabytes, TableRequest kind,
                                  std::shared_ptr<TranspositionTable> table) {
    // Later wishes follow: this one stands in until they are made. None follow and the option
    // went back to the table held: it is not wanted any more.
    const bool followed = !tableQueue_.empty();
    const bool latest = !followed && hashMegabytes_ == megabytes;
    if (table && (latest || followed)) {
        table_ = std::move(table);
        tableMegabytes_ = megabytes;
    } else if (!table && (latest || followed)) {
        const std::string refused =
            "info string Hash: " + std::to_string(megabytes) + " MB können nicht reserviert werden";
        if (kind == TableRequest::change && table_) {
            // The size of the table really kept: Hash is rounded down to a power of two.
            write(refused + ", es bleiben " + std::to_string(tableBytes(tableMegabytes_) / megabyte) +
                  " MB");
        } else if (kind != TableRequest::start) {
            // At start nothing is said: the first "go" tries again and tells then.
            write(refused + ", die Suche nutzt eine kleine Tabelle");
        }
        if (kind == TableRequest::change && latest) hashMegabytes_ = tableMegabytes_;
    }
    if (!tableBusyLocked()) {
        for (; owedReadyoks_ > 0; --owedReadyoks_) write("readyok");
    }
    tableChanged_.notify_all();
}

void UCIServer::isReady() {
    const std::lock_guard guard(tableLock_);
    // Ready means the table asked for is there: the answer waits for it, the input does not.
    if (tableBusyLocked())
        ++owedReadyoks_;
    else
        write("readyok");
}

void UCIServer::waitForTableMaker() const {
    std::unique_lock lock(tableLock_);
    tableChanged_.wait(lock, [&] { return !tableBusyLocked(); });
}

std::uint64_t UCIServer::tableBytesBeingMade(std::optional<std::uint64_t> availableBytes) const {
    const std::lock_guard guard(tableLock_);
    // Only a table that will be kept takes room: one that does not fit is refused before
    // anything is allocated. One accepted and being made may already be partly in use;
    // counting it whole errs on the safe side.
    const auto kept = [&](int megabytes) { return tableFits(megabytes, availableBytes); };
    std::uint64_t bytes = 0;
    if (tableMaking_ && (tableAccepted_ || kept(*tableMaking_))) bytes = tableBytes(*tableMaking_);
    for (const auto& [megabytes, kind] : tableQueue_) {
        if (kept(megabytes)) bytes = std::max(bytes, tableBytes(megabytes));
    }
    return bytes;
}

void UCIServer::wakeTableWaiters() {
    { const std::lock_guard guard(tableLock_); }
    tableChanged_.notify_all();
}

} // namespace sendrovi

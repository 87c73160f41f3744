#pragma once

// The record of one installation in the update status folder ("install-journal.json"). The
// installer tool names each step here before it takes it; whoever finds the journal later (the
// next run of the tool, the next launch of the application) can finish or reverse that step.
// The installed bundle and the update are told apart by their Info.plist version and build,
// which never agree because only a newer bundle is installed.

#include "ReplacementHooks.h"

#include <optional>
#include <string>

namespace halvmark::bundle {

struct BundleVersion {
    std::string version;
    std::string build;
    bool operator==(const BundleVersion&) const = default;
};

struct InstallJournal {
    std::string step;    // the step about to be taken (for the log and for tests)
    std::string target;  // the installed bundle's path
    std::string staging; // ".<stem>-staging-<UUID>.app" beside the target: the new copy
    std::string backup;  // "<stem>-backup-<UUID>.app" beside the target: the old bundle
    std::string
        discard;        // ".<stem>-discard-<UUID>.app" beside the target: a new copy on its way out
    std::string unpack; // ".unpack-<UUID>" in the release folder
    std::optional<BundleVersion> installed; // nothing when the target was empty
    BundleVersion update;
    bool committed = false; // the checked update is in place; from here on it is kept
    bool reported = false;  // the final outcome (kept or reversed) is in the status file
    // A failure to reverse it was reported; a repeated failure is not reported again.
    bool failureReported = false;

    // A journal for installing `update` at `target`, unpacking into `releaseFolder`; the names
    // beside the target share one new UUID.
    static InstallJournal start(const std::string& target, const std::string& releaseFolder,
                                std::optional<BundleVersion> installed, BundleVersion update);
};

inline constexpr const char* journalFileName = "install-journal.json";

// Written atomically and synced (step "replaceJournal" before the rename).
void writeJournal(const std::string& folder, const InstallJournal& journal,
                  const ReplacementHooks& hooks = {});

// Nothing when there is none. A journal whose paths do not have the shapes `start` gives them
// is not ours to act on: it is removed and nothing is returned.
std::optional<InstallJournal> readJournal(const std::string& folder);

void removeJournal(const std::string& folder) noexcept;

// An exclusive lock on a file in a folder; the system drops it when the holder dies.
// "install.lock" in the status folder is held by the installer tool until its report is
// written and taken briefly by the application's recovery; "prepare.lock" in the update cache
// folder is held while the application downloads and verifies an update.
class InstallLock {
public:
    // Nothing when another process holds it (`busy` set) or the file system cannot lock.
    static std::optional<InstallLock> tryTake(const std::string& folder, bool* busy = nullptr,
                                              const char* name = "install.lock");
    InstallLock(InstallLock&& other) noexcept;
    InstallLock& operator=(InstallLock&& other) noexcept;
    InstallLock(const InstallLock&) = delete;
    ~InstallLock();

private:
    explicit InstallLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace halvmark::bundle

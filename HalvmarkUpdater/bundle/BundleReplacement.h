#pragma once

// Replaces an installed bundle so that at every instant a complete bundle is at the target
// path or the install journal names a state that recovery finishes or reverses: copy into a
// hidden staging folder beside the target, sync, check, swap (atomically with RENAME_EXCHANGE;
// where the file system cannot, by two renames that the journal names), check again in place,
// and record the commit. A folder that may hold the only copy of a bundle is never removed; a
// copy nobody needs is first renamed to a trash name, so that a removal cut short leaves
// nothing that looks like a bundle.

#include "InstallJournal.h"
#include "ReplacementHooks.h"

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace halvmark::bundle {

// Throws (any std::exception) when the bundle at the given path must not be installed; the
// exception's text becomes the detail of the failure.
using BundleCheck = std::function<void(const std::string& bundlePath)>;

// Records `step` in the journal in `journalFolder`, then calls the hook.
void recordStep(InstallJournal& journal, const std::string& journalFolder, const std::string& step,
                const ReplacementHooks& hooks);

// Installs a checked copy of `source` at journal.target and records the commit; the old bundle
// is then at journal.backup, and settleInstallation sets it aside with the rest. On failure
// BundleError (installationFailed) carries the reason, and the journal names what
// settleInstallation reverses.
void replaceBundle(const std::string& source, InstallJournal& journal,
                   const std::string& journalFolder, const BundleCheck& check,
                   const ReplacementHooks& hooks = {});

// A folder by device and inode, which stay the same when it is renamed.
struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderIdentity&) const = default;
};
std::optional<FolderIdentity> folderIdentity(const std::string& path);

struct RecoveryOutcome {
    bool committed = false; // the update is in place
    BundleVersion update;
    // What nobody needs any more, for removeLeftovers: copies renamed to a trash name beside
    // the target (".<stem>-trash-<UUID>.app", so that nothing takes them for a bundle), and the
    // unpack folder.
    std::vector<std::string> leftovers;
    // The caller's folder in use is among the leftovers: it runs from a bundle that is no
    // longer installed.
    bool inUseSetAside = false;
};

// Told the outcome once it is final (a whole bundle at the target) and not yet reported; the
// journal records the report before anything is set aside or the journal goes.
using ReportOutcome = std::function<void(const RecoveryOutcome&)>;

// Keeps a committed update, otherwise puts the installed bundle back; reports; sets the
// staging, backup and discard copies and the unpack folder aside as leftovers and removes the
// journal. Throws BundleError (installationFailed) when the installed bundle cannot be put back;
// the journal stays then.
RecoveryOutcome settleInstallation(InstallJournal journal, const std::string& journalFolder,
                                   const ReplacementHooks& hooks = {},
                                   const ReportOutcome& report = {},
                                   std::optional<FolderIdentity> inUse = std::nullopt);

// settleInstallation for the journal in `journalFolder`; nothing when there is none.
std::optional<RecoveryOutcome> recoverInstallation(const std::string& journalFolder,
                                                   const ReplacementHooks& hooks = {},
                                                   const ReportOutcome& report = {},
                                                   std::optional<FolderIdentity> inUse = {});

// Removes the leftovers, never the folder `inUse`; what cannot be removed stays for a later
// run (a removal gives up when a folder does not empty, and, when `stopOnInterruption`, on a
// stop request made after it began). True when all are gone.
bool removeLeftovers(const std::vector<std::string>& leftovers, const ReplacementHooks& hooks,
                     std::optional<FolderIdentity> inUse = {}, bool stopOnInterruption = false);

// Leftovers known by their names alone: trash copies beside the target, and temporary files of
// the journal and the status file in `statusFolder` (a run killed between writing one and its
// rename). Only under the install lock, after recovery.
std::vector<std::string> namedLeftovers(const std::string& target, const std::string& statusFolder);

// What an update preparation killed midway leaves in a release folder: "download.tmp", unpack
// folders (".unpack-…") and temporary plans. Only while "prepare.lock" is held.
std::vector<std::string> releaseFolderLeftovers(const std::string& releaseFolder);

// Copies that installers before the journal left beside the target ("<stem>-backup-UUID.app",
// ".<stem>-staging-UUID.app", ".<stem>-discard-UUID.app"), set aside as leftovers. Only after a
// successful installation, when the target holds the update, under the install lock.
std::vector<std::string> setAsideStrayCopies(const std::string& target);

// A new random UUID in upper-case text form.
std::string randomUUID();

} // namespace halvmark::bundle

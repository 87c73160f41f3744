#pragma once

// Replaces an installed bundle so that at every instant a complete bundle is at the target
// path or the install journal names a state that recovery finishes or reverses: copy into a
// hidden staging folder beside the target, sync, check, swap (atomically with RENAME_EXCHANGE;
// where the file system cannot, by two renames that the journal names), check again in place,
// and record the commit. A folder that may hold the only copy of a bundle is never removed.

#include "InstallJournal.h"
#include "ReplacementHooks.h"

#include <functional>
#include <optional>
#include <string>

namespace halvmark::bundle {

// Throws (any std::exception) when the bundle at the given path must not be installed; the
// exception's text becomes the detail of the failure.
using BundleCheck = std::function<void(const std::string& bundlePath)>;

// Records `step` in the journal in `journalFolder`, then calls the hook.
void recordStep(InstallJournal& journal, const std::string& journalFolder, const std::string& step,
                const ReplacementHooks& hooks);

// Installs a checked copy of `source` at journal.target and records the commit; the old bundle
// is then at journal.backup, and settleInstallation removes it with the rest. On failure the
// installation is reversed as recovery would, the journal removed, and BundleError
// (installationFailed) carries the reason; when reversing fails too, the journal stays.
void replaceBundle(const std::string& source, InstallJournal& journal,
                   const std::string& journalFolder, const BundleCheck& check,
                   const ReplacementHooks& hooks = {});

struct RecoveryOutcome {
    bool committed = false; // the update is in place
    bool reported = false;  // its outcome was already written to the status file
    BundleVersion update;
};

// Keeps a committed update, otherwise puts the installed bundle back; then removes the staging,
// backup and discard copies, the unpack folder and the journal. Throws BundleError
// (installationFailed) when the installed bundle cannot be put back; the journal stays then.
RecoveryOutcome settleInstallation(const InstallJournal& journal, const std::string& journalFolder,
                                   const ReplacementHooks& hooks = {});

// settleInstallation for the journal in `journalFolder`; nothing when there is none.
std::optional<RecoveryOutcome> recoverInstallation(const std::string& journalFolder,
                                                   const ReplacementHooks& hooks = {});

// Copies that installers before the journal left beside the target ("<stem>-backup-UUID.app",
// ".<stem>-staging-UUID.app", ".<stem>-discard-UUID.app") and unpack folders (".unpack-…") in
// the release folder. Only after a successful installation, when the target holds the update.
void removeStrayCopies(const std::string& target, const std::string& releaseFolder) noexcept;

// A new random UUID in upper-case text form.
std::string randomUUID();

} // namespace halvmark::bundle

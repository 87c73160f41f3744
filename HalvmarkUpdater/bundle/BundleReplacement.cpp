/*
 * Replaces the installed bundle under a journal and recovers a replacement that was stopped
 * midway. `replaceBundle` copies the update to a staging path and swaps it into the target, using
 * renameat2's atomic exchange where available and two plain renames otherwise. It writes the
 * journal's step before each move, then checks the result. `settleInstallation` later decides by
 * what the paths hold, through `classify`: it keeps the update only if the journal is committed
 * and the target holds the update's version, otherwise `restoreInstalled` brings the old bundle
 * back. It then reports once, renames copies that are no longer needed to trash names and removes
 * the journal. The remaining functions find leftovers by name pattern for `removeLeftovers`.
 */
#include "BundleReplacement.h"

#include "BundleError.h"
#include "FileTree.h"
#include "InfoPlist.h"
#include "Interruption.h"
#include "SystemText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <vector>

namespace halvmark::bundle {

namespace {

// Every failure in this file is installationFailed, carrying a German detail.
[[noreturn]] void fail(const std::string& detail) {
    throw BundleError(BundleError::Kind::installationFailed, detail);
}

// Appends the system's text for the errno to the action that failed.
[[noreturn]] void failSystem(const std::string& what, int error) {
    fail(what + ": " + systemErrorText(error));
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// These errors mean that renameat2 or its flag is not supported, so the caller falls back to a
// plain rename.
bool noExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// Sync failures are ignored here, because settling must go on after the moves are done.
void syncQuietly(const std::string& folder) noexcept {
    try {
        syncDirectory(folder);
    } catch (const BundleError&) {
    }
}

void renameOrFail(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) failSystem("Umbenennen nach " + to, errno);
}

// Renames into a place that must be empty. Where RENAME_NOREPLACE is missing, the place is
// looked at first.
void renameIntoEmpty(const std::string& from, const std::string& to, bool exchangeSupported) {
    // With RENAME_NOREPLACE, the check that the place is empty and the move are one call.
    if (exchangeSupported &&
        ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    // Any other renameat2 error, such as EEXIST, fails. The fallback instead checks with lstat and
    // fails with EEXIST's text when an entry is present.
    if (exchangeSupported && !noExchange(errno)) failSystem("Umbenennen nach " + to, errno);
    if (exists(to)) failSystem("Umbenennen nach " + to, EEXIST);
    renameOrFail(from, to);
}

enum class Holds { nothing, installed, update, other };

// Tells what a path holds by its bundle version, not by its name. A missing path holds nothing. A
// match on the journal's installed or update version and build gives installed or update.
// Non-directories, unreadable bundles, other lstat errors and other versions all give other.
Holds classify(const std::string& path, const InstallJournal& journal) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Holds::nothing : Holds::other;
    if (!S_ISDIR(info.st_mode)) return Holds::other;
    ApplicationMetadata metadata;
    try {
        metadata = applicationMetadata(path);
    } catch (const BundleError&) {
        return Holds::other;
    }
    const BundleVersion version{metadata.version, metadata.build};
    if (journal.installed && version == *journal.installed) return Holds::installed;
    if (version == journal.update) return Holds::update;
    return Holds::other;
}

// Runs the test hook for a named step, if one is set.
void step(const ReplacementHooks& hooks, const std::string& name) {
    if (hooks.beforeStep) hooks.beforeStep(name);
}

// Renames a copy nobody needs to a trash name beside the target and records it as a leftover;
// where the rename fails, the copy is recorded under its own name.
void setAside(const std::string& path, const std::string& target,
              std::vector<std::string>& leftovers) {
    if (!exists(path)) return;
    // The trash name is a dot, the target's stem, "-trash-", a random UUID and ".app", which is
    // the pattern `namedLeftovers` later matches.
    const std::string trash =
        parentPath(target) + "/." + bundleStem(target) + "-trash-" + randomUUID() + ".app";
    // If the rename fails, the copy is listed under its own path, so it is still removed.
    leftovers.push_back(::rename(path.c_str(), trash.c_str()) == 0 ? trash : path);
}

// Brings the installed bundle back to the target path (or, when the target was empty, takes
// an uncommitted update away from it).
void restoreInstalled(const InstallJournal& journal, const ReplacementHooks& hooks,
                      std::vector<std::string>& leftovers) {
    const std::string& target = journal.target;
    const Holds atTarget = classify(target, journal);
    // On a first install, only an update at the target is moved away. Anything else found there
    // stays.
    if (!journal.installed) {
        if (atTarget == Holds::update) {
            step(hooks, "removeUpdate");
            setAside(target, target, leftovers);
        }
        return;
    }
    // If the old bundle is already at the target, nothing moves.
    if (atTarget == Holds::installed) return;
    std::string aside;
    // Looks for the old bundle at the backup path first, then at staging, where an exchange leaves
    // it before it is renamed to backup.
    for (const std::string* candidate : {&journal.backup, &journal.staging})
        if (classify(*candidate, journal) == Holds::installed) {
            aside = *candidate;
            break;
        }
    if (aside.empty()) fail("Die bisherige Version von Halvmark wurde nicht gefunden.");
    if (atTarget == Holds::nothing) {
        step(hooks, "restoreInstalled");
        renameOrFail(aside, target);
        return;
    }
    // The exchange puts the old bundle back in one step. The update is left at the aside path,
    // which `settleInstallation` then sets aside.
    if (hooks.exchangeSupported) {
        step(hooks, "exchangeBack");
        if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
            return;
        if (!noExchange(errno)) failSystem("Tausch mit " + target, errno);
    }
    // Without an exchange, the discard path is cleared first, the target's content moves there,
    // and then the old bundle moves into the empty target.
    setAside(journal.discard, target, leftovers);
    step(hooks, "discardUpdate");
    renameIntoEmpty(target, journal.discard, hooks.exchangeSupported);
    step(hooks, "restoreInstalled");
    renameOrFail(aside, target);
}

// Matches 36 characters of uppercase hex with dashes at positions 8, 13, 18 and 23, the form
// `randomUUID` writes. Lowercase hex does not match.
bool isUUIDAt(const std::string& text, size_t start) {
    if (text.size() < start + 36) return false;
    for (size_t i = 0; i < 36; ++i) {
        const char c = text[start + i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

// `name` is prefix + UUID + suffix.
bool isNamedWithUUID(const std::string& name, const std::string& prefix,
                     const std::string& suffix) {
    // The exact length check rules out any extra characters between the prefix, the UUID and the
    // suffix.
    return name.size() == prefix.size() + 36 + suffix.size() && name.starts_with(prefix) &&
           name.ends_with(suffix) && isUUIDAt(name, prefix.size());
}

// `name` is prefix + 12 letters or digits (writeFileAtomically's temporary files).
bool isTemporaryOf(const std::string& name, const std::string& file) {
    // For example, "last-install.json.tmp-a1b2c3d4e5f6" matches, but uppercase letters do not.
    const std::string prefix = file + ".tmp-";
    if (name.size() != prefix.size() + 12 || !name.starts_with(prefix)) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'z')))
            return false;
    return true;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    // An unreadable folder gives an empty list. The "." and ".." entries are included but never
    // match the patterns used.
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

} // namespace

// Fills 16 bytes from `std::random_device` and formats them as 36 uppercase hex characters with
// dashes.
std::string randomUUID() {
    std::random_device device;
    unsigned char bytes[16];
    for (auto& byte : bytes)
        byte = static_cast<unsigned char>(device());
    // Sets the version-4 nibble and the RFC 4122 variant bits.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

void recordStep(InstallJournal& journal, const std::string& journalFolder, const std::string& name,
                const ReplacementHooks& hooks) {
    // The journal on disk names the step before the hook runs and before the step is performed, so
    // a stop at any point finds the step that was under way.
    journal.step = name;
    writeJournal(journalFolder, journal, hooks);
    step(hooks, name);
}

void replaceBundle(const std::string& source, InstallJournal& journal,
                   const std::string& journalFolder, const BundleCheck& check,
                   const ReplacementHooks& hooks) {
    const std::string folder = parentPath(journal.target);
    try {
        // 1. A complete, synced and checked copy beside the target.
        recordStep(journal, journalFolder, "stage", hooks);
        // A partial copy can only ever be at the staging path.
        copyTree(source, journal.staging);
        syncDirectory(folder);
        // A failed check throws; the catch below turns it into installationFailed before the
        // target is touched.
        check(journal.staging);

        // 2. The swap: afterwards the update is the target and the old bundle the backup.
        if (journal.installed) {
            bool exchanged = false;
            if (hooks.exchangeSupported) {
                recordStep(journal, journalFolder, "exchange", hooks);
                // After the exchange, staging holds the old bundle until the rename to backup
                // below.
                if (::renameat2(AT_FDCWD, journal.staging.c_str(), AT_FDCWD, journal.target.c_str(),
                                RENAME_EXCHANGE) == 0)
                    exchanged = true;
                else if (!noExchange(errno))
                    failSystem("Tausch mit " + journal.target, errno);
            }
            if (exchanged) {
                recordStep(journal, journalFolder, "backup", hooks);
                renameOrFail(journal.staging, journal.backup);
            } else {
                // No atomic swap here: for a moment no bundle is at the target, and the journal
                // says where both are.
                recordStep(journal, journalFolder, "asideOld", hooks);
                // The old bundle leaves first. The journal's step tells recovery that both copies
                // are aside.
                renameIntoEmpty(journal.target, journal.backup, hooks.exchangeSupported);
                recordStep(journal, journalFolder, "placeNew", hooks);
                renameOrFail(journal.staging, journal.target);
            }
        } else {
            recordStep(journal, journalFolder, "placeNew", hooks);
            // On a first install the target must be empty, so nothing is overwritten.
            renameIntoEmpty(journal.staging, journal.target, hooks.exchangeSupported);
        }
        // The folder is synced so the renames are on disk before the final check and the commit.
        syncDirectory(folder);

        // 3. The installed copy is checked once more where it will run.
        recordStep(journal, journalFolder, "check", hooks);
        check(journal.target);
        // The commit goes to disk before the caller's journal changes. If the write throws, the
        // in-memory journal still reads as uncommitted.
        InstallJournal committed = journal;
        committed.step = "committed";
        committed.committed = true;
        writeJournal(journalFolder, committed, hooks);
        journal = committed;
    } catch (const std::exception& error) {
        // Rethrows every failure as installationFailed with its text, including failures of the
        // check callback.
        fail(error.what());
    }
    // The hook runs only after the commit is on disk.
    step(hooks, "committed");
}

// Identifies a directory by its device and inode. A non-directory or a failed lstat gives nothing.
std::optional<FolderIdentity> folderIdentity(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FolderIdentity{info.st_dev, info.st_ino};
}

RecoveryOutcome settleInstallation(InstallJournal journal, const std::string& journalFolder,
                                   const ReplacementHooks& hooks, const ReportOutcome& report,
                                   std::optional<FolderIdentity> inUse) {
    const std::string folder = parentPath(journal.target);
    RecoveryOutcome outcome;
    outcome.update = journal.update;
    // A committed flag alone is not enough; the target must also hold the update's version.
    outcome.committed = journal.committed && classify(journal.target, journal) == Holds::update;
    if (!outcome.committed) restoreInstalled(journal, hooks, outcome.leftovers);
    syncQuietly(folder);

    // The outcome is final: it is reported before anything that names it goes.
    if (!journal.reported) {
        if (report) report(outcome);
        journal.reported = true;
        recordStep(journal, journalFolder, "reported", hooks);
    }

    step(hooks, "removeCopies");
    // A partial copy is only ever at the staging path. The old bundle goes only with a kept
    // update; while it may be the only copy of Halvmark, it stays.
    for (const std::string* path : {&journal.staging, &journal.backup, &journal.discard})
        if (outcome.committed || classify(*path, journal) != Holds::installed)
            setAside(*path, journal.target, outcome.leftovers);
    // The unpack folder is listed without classifying it, because it only ever holds the unpacked
    // image.
    if (exists(journal.unpack)) outcome.leftovers.push_back(journal.unpack);
    syncQuietly(folder);
    // The journal is removed last, after every copy has been renamed aside.
    removeJournal(journalFolder);
    // Marks whether any leftover is the folder the running program uses, compared by device and
    // inode.
    if (inUse)
        for (const auto& leftover : outcome.leftovers)
            outcome.inUseSetAside = outcome.inUseSetAside || folderIdentity(leftover) == inUse;
    return outcome;
}

std::optional<RecoveryOutcome> recoverInstallation(const std::string& journalFolder,
                                                   const ReplacementHooks& hooks,
                                                   const ReportOutcome& report,
                                                   std::optional<FolderIdentity> inUse) {
    // Without a journal there is no earlier run to settle.
    auto journal = readJournal(journalFolder);
    if (!journal) return std::nullopt;
    return settleInstallation(std::move(*journal), journalFolder, hooks, report, inUse);
}

// Returns true only if every path was removed. With `stopOnInterruption`, removal stops once the
// interruption count differs from its value at the start.
bool removeLeftovers(const std::vector<std::string>& leftovers, const ReplacementHooks& hooks,
                     std::optional<FolderIdentity> inUse, bool stopOnInterruption) {
    TreeRemoval removal{{}, hooks.unlinked};
    if (stopOnInterruption)
        removal.stop = [before = interruptionCount()] { return interruptionCount() != before; };
    bool removed = true;
    for (const auto& path : leftovers) {
        // The program that asks runs from there: removing it could never end on FUSE.
        if (inUse && folderIdentity(path) == inUse) {
            removed = false;
            continue;
        }
        // `removeTree` runs before the && test, so every path is tried even after an earlier
        // failure.
        removed = removeTree(path, removal) && removed;
    }
    return removed;
}

std::vector<std::string> namedLeftovers(const std::string& target,
                                        const std::string& statusFolder) {
    std::vector<std::string> leftovers;
    const std::string folder = parentPath(target);
    const std::string trash = "." + bundleStem(target) + "-trash-";
    // Only trash names with a valid UUID beside the target are matched, so the bundle itself is
    // never listed.
    for (const auto& name : entriesOf(folder))
        if (isNamedWithUUID(name, trash, ".app")) leftovers.push_back(folder + "/" + name);
    for (const auto& name : entriesOf(statusFolder))
        if (isTemporaryOf(name, journalFileName) || isTemporaryOf(name, "last-install.json"))
            leftovers.push_back(statusFolder + "/" + name);
    return leftovers;
}

std::vector<std::string> releaseFolderLeftovers(const std::string& releaseFolder) {
    std::vector<std::string> leftovers;
    for (const auto& name : entriesOf(releaseFolder))
        if (name == "download.tmp" || (name.starts_with(".unpack-") && name.size() > 8) ||
            isTemporaryOf(name, "install-plan.json"))
            leftovers.push_back(releaseFolder + "/" + name);
    return leftovers;
}

std::vector<std::string> setAsideStrayCopies(const std::string& target) {
    std::vector<std::string> leftovers;
    const std::string folder = parentPath(target);
    const std::string stem = bundleStem(target);
    // Backup copies have visible names, while staging and discard copies start with a dot. Each
    // match is renamed to a trash name and returned as a leftover.
    for (const auto& name : entriesOf(folder))
        for (const auto& prefix :
             {stem + "-backup-", "." + stem + "-staging-", "." + stem + "-discard-"})
            if (isNamedWithUUID(name, prefix, ".app"))
                setAside(folder + "/" + name, target, leftovers);
    syncQuietly(folder);
    return leftovers;
}

} // namespace halvmark::bundle

#include "BundleReplacement.h"

#include "BundleError.h"
#include "FileTree.h"
#include "InfoPlist.h"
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

[[noreturn]] void fail(const std::string& detail) {
    throw BundleError(BundleError::Kind::installationFailed, detail);
}

[[noreturn]] void failSystem(const std::string& what, int error) {
    fail(what + ": " + systemErrorText(error));
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool noExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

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
    if (exchangeSupported &&
        ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (exchangeSupported && !noExchange(errno)) failSystem("Umbenennen nach " + to, errno);
    if (exists(to)) failSystem("Umbenennen nach " + to, EEXIST);
    renameOrFail(from, to);
}

enum class Holds { nothing, installed, update, other };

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

void step(const ReplacementHooks& hooks, const std::string& name) {
    if (hooks.beforeStep) hooks.beforeStep(name);
}

// Brings the installed bundle back to the target path (or, when the target was empty, takes
// an uncommitted update away from it).
void restoreInstalled(const InstallJournal& journal, const ReplacementHooks& hooks) {
    const std::string& target = journal.target;
    const Holds atTarget = classify(target, journal);
    if (!journal.installed) {
        if (atTarget == Holds::update) {
            step(hooks, "removeUpdate");
            removeTree(target, {{}, hooks.unlinked});
        }
        return;
    }
    if (atTarget == Holds::installed) return;
    std::string aside;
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
    if (hooks.exchangeSupported) {
        step(hooks, "exchangeBack");
        if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
            return;
        if (!noExchange(errno)) failSystem("Tausch mit " + target, errno);
    }
    if (classify(journal.discard, journal) == Holds::update)
        removeTree(journal.discard, {{}, hooks.unlinked});
    step(hooks, "discardUpdate");
    renameIntoEmpty(target, journal.discard, hooks.exchangeSupported);
    step(hooks, "restoreInstalled");
    renameOrFail(aside, target);
}

bool isUUIDAt(const std::string& text, size_t start) {
    if (text.size() < start + 36) return false;
    for (size_t i = 0; i < 36; ++i) {
        const char c = text[start + i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

} // namespace

std::string randomUUID() {
    std::random_device device;
    unsigned char bytes[16];
    for (auto& byte : bytes)
        byte = static_cast<unsigned char>(device());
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
        copyTree(source, journal.staging);
        syncDirectory(folder);
        check(journal.staging);

        // 2. The swap: afterwards the update is the target and the old bundle the backup.
        if (journal.installed) {
            bool exchanged = false;
            if (hooks.exchangeSupported) {
                recordStep(journal, journalFolder, "exchange", hooks);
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
                renameIntoEmpty(journal.target, journal.backup, hooks.exchangeSupported);
                recordStep(journal, journalFolder, "placeNew", hooks);
                renameOrFail(journal.staging, journal.target);
            }
        } else {
            recordStep(journal, journalFolder, "placeNew", hooks);
            renameIntoEmpty(journal.staging, journal.target, hooks.exchangeSupported);
        }
        syncDirectory(folder);

        // 3. The installed copy is checked once more where it will run.
        recordStep(journal, journalFolder, "check", hooks);
        check(journal.target);
        InstallJournal committed = journal;
        committed.step = "committed";
        committed.committed = true;
        writeJournal(journalFolder, committed);
        journal = committed;
    } catch (const std::exception& error) {
        std::string detail = error.what();
        try {
            settleInstallation(journal, journalFolder, hooks);
        } catch (const std::exception& restoring) {
            detail += " (" + std::string(restoring.what()) + ")";
        }
        fail(detail);
    }
    step(hooks, "committed");
}

RecoveryOutcome settleInstallation(const InstallJournal& journal, const std::string& journalFolder,
                                   const ReplacementHooks& hooks) {
    const std::string folder = parentPath(journal.target);
    const bool keepUpdate = journal.committed && classify(journal.target, journal) == Holds::update;
    if (!keepUpdate) restoreInstalled(journal, hooks);
    syncQuietly(folder);

    step(hooks, "removeCopies");
    // A partial copy is only ever at the staging path; anything else goes only when it is
    // known to be a copy nobody needs.
    if (classify(journal.staging, journal) != Holds::installed || keepUpdate)
        removeTree(journal.staging, {{}, hooks.unlinked});
    for (const std::string* path : {&journal.backup, &journal.discard}) {
        const Holds holds = classify(*path, journal);
        if (holds == Holds::update || (keepUpdate && holds == Holds::installed))
            removeTree(*path, {{}, hooks.unlinked});
    }
    removeTree(journal.unpack);
    syncQuietly(folder);
    removeJournal(journalFolder);
    return {keepUpdate, keepUpdate && journal.reported, journal.update};
}

std::optional<RecoveryOutcome> recoverInstallation(const std::string& journalFolder,
                                                   const ReplacementHooks& hooks) {
    const auto journal = readJournal(journalFolder);
    if (!journal) return std::nullopt;
    return settleInstallation(*journal, journalFolder, hooks);
}

void removeStrayCopies(const std::string& target, const std::string& releaseFolder) noexcept {
    const std::string folder = parentPath(target);
    const std::string stem = bundleStem(target);
    const std::string patterns[] = {stem + "-backup-", "." + stem + "-staging-",
                                    "." + stem + "-discard-"};
    for (const auto& name : entriesOf(folder))
        for (const auto& prefix : patterns)
            if (name.starts_with(prefix) && name.size() == prefix.size() + 36 + 4 &&
                isUUIDAt(name, prefix.size()) && name.ends_with(".app"))
                removeTree(folder + "/" + name);
    for (const auto& name : entriesOf(releaseFolder))
        if (name.starts_with(".unpack-")) removeTree(releaseFolder + "/" + name);
    syncQuietly(folder);
}

} // namespace halvmark::bundle

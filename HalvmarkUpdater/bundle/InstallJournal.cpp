/*
 * Keeps the install journal as a JSON file in a status folder and reads it back strictly. start
 * derives every side path from the target's folder and stem plus one fresh UUID. writeJournal
 * stores all fields in a fixed key order. readJournal checks each field's type and the version
 * objects, then uses isOurs to check that the paths have the shapes start gives them; it deletes
 * any file that fails. InstallLock holds an flock on an open descriptor for as long as the object
 * lives.
 */
#include "InstallJournal.h"

#include "BundleError.h"
#include "BundleReplacement.h"
#include "FileTree.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace halvmark::bundle {

namespace {

// Accepts only the 8-4-4-4-12 layout of uppercase hex digits; lowercase digits are rejected.
bool isUUID(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

bool isCleanAbsolute(const std::string& path) {
    // Requires at least one character after the leading '/', so "/" alone fails.
    return path.size() >= 2 && path.front() == '/' && isCleanRelativePath(path.substr(1));
}

// `path` is `folder` + "/" + prefix + UUID + suffix.
bool hasShape(const std::string& path, const std::string& folder, const std::string& prefix,
              const std::string& suffix) {
    const std::string head = folder + "/" + prefix;
    // The exact length check leaves room for nothing but the 36 UUID characters. With folder "/A",
    // prefix ".X-staging-" and suffix ".app", only "/A/.X-staging-" + UUID + ".app" passes.
    if (!path.starts_with(head) || !path.ends_with(suffix) ||
        path.size() != head.size() + 36 + suffix.size())
        return false;
    return isUUID(path.substr(head.size(), 36));
}

bool isOurs(const InstallJournal& journal) {
    const std::string& target = journal.target;
    if (!isCleanAbsolute(target) || !target.ends_with(".app") || bundleStem(target).empty())
        return false;
    // Folder and stem are derived the same way start derives them, so each side path must sit
    // beside the target and carry its stem. Each UUID is checked on its own; the four need not
    // agree.
    const std::string folder = parentPath(target), stem = bundleStem(target);
    return hasShape(journal.staging, folder, "." + stem + "-staging-", ".app") &&
           hasShape(journal.backup, folder, stem + "-backup-", ".app") &&
           hasShape(journal.discard, folder, "." + stem + "-discard-", ".app") &&
           isCleanAbsolute(journal.unpack) &&
           hasShape(journal.unpack, parentPath(journal.unpack), ".unpack-", "");
}

nlohmann::json versionJSON(const BundleVersion& version) {
    return {{"version", version.version}, {"build", version.build}};
}

// Both fields must be strings; any other shape gives nothing.
std::optional<BundleVersion> versionFrom(const nlohmann::json& value) {
    if (!value.is_object() || !value.contains("version") || !value["version"].is_string() ||
        !value.contains("build") || !value["build"].is_string())
        return std::nullopt;
    return BundleVersion{value["version"].get<std::string>(), value["build"].get<std::string>()};
}

} // namespace

InstallJournal InstallJournal::start(const std::string& target, const std::string& releaseFolder,
                                     std::optional<BundleVersion> installed, BundleVersion update) {
    const std::string folder = parentPath(target), stem = bundleStem(target), uuid = randomUUID();
    InstallJournal journal;
    // The flags keep their false defaults.
    journal.step = "begin";
    journal.target = target;
    journal.staging = folder + "/." + stem + "-staging-" + uuid + ".app";
    journal.backup = folder + "/" + stem + "-backup-" + uuid + ".app";
    journal.discard = folder + "/." + stem + "-discard-" + uuid + ".app";
    journal.unpack = releaseFolder + "/.unpack-" + uuid;
    journal.installed = std::move(installed);
    journal.update = std::move(update);
    return journal;
}

void writeJournal(const std::string& folder, const InstallJournal& journal,
                  const ReplacementHooks& hooks) {
    nlohmann::ordered_json json;
    json["step"] = journal.step;
    json["target"] = journal.target;
    json["staging"] = journal.staging;
    json["backup"] = journal.backup;
    json["discard"] = journal.discard;
    json["unpack"] = journal.unpack;
    // A missing installed version is stored as null; readJournal reads null back as nothing.
    json["installed"] = journal.installed ? nlohmann::json(versionJSON(*journal.installed))
                                          : nlohmann::json(nullptr);
    json["update"] = versionJSON(journal.update);
    json["committed"] = journal.committed;
    json["reported"] = journal.reported;
    json["failureReported"] = journal.failureReported;
    // Mode 0600. The hook runs before the rename, at the step named "replaceJournal".
    writeFileAtomically(folder + "/" + journalFileName, json.dump(), 0600, [&] {
        if (hooks.beforeStep) hooks.beforeStep("replaceJournal");
    });
}

std::optional<InstallJournal> readJournal(const std::string& folder) {
    const std::string path = folder + "/" + journalFileName;
    std::string bytes;
    try {
        // A missing or unreadable file gives nothing and is left in place.
        bytes = readSmallFile(path, 64 * 1024);
    } catch (const BundleError&) {
        return std::nullopt;
    }
    // With exceptions off, bad JSON yields a discarded value that is not an object, so valid
    // starts false.
    const auto json = nlohmann::json::parse(bytes, nullptr, false);
    InstallJournal journal;
    bool valid = json.is_object();
    // Once valid is false, later fields are not read, so the first bad field decides.
    auto text = [&](const char* key, std::string& field) {
        if (valid && json.contains(key) && json[key].is_string())
            field = json[key].get<std::string>();
        else
            valid = false;
    };
    auto flag = [&](const char* key, bool& field) {
        if (valid && json.contains(key) && json[key].is_boolean())
            field = json[key].get<bool>();
        else
            valid = false;
    };
    text("step", journal.step);
    text("target", journal.target);
    text("staging", journal.staging);
    text("backup", journal.backup);
    text("discard", journal.discard);
    text("unpack", journal.unpack);
    flag("committed", journal.committed);
    flag("reported", journal.reported);
    // Absent means false, but a present non-boolean invalidates the journal.
    if (valid && json.contains("failureReported")) flag("failureReported", journal.failureReported);
    if (valid) {
        const auto update = json.contains("update") ? versionFrom(json["update"]) : std::nullopt;
        const bool hasInstalled = json.contains("installed") && !json["installed"].is_null();
        journal.installed = hasInstalled ? versionFrom(json["installed"]) : std::nullopt;
        // An update object is required. Installed may be absent or null, but when it is present it
        // must parse.
        valid = update && (!hasInstalled || journal.installed);
        if (update) journal.update = *update;
    }
    // A malformed journal, or one whose paths are not ours, is deleted so it is not acted on
    // again.
    if (!valid || !isOurs(journal)) {
        removeJournal(folder);
        return std::nullopt;
    }
    return journal;
}

void removeJournal(const std::string& folder) noexcept {
    ::unlink((folder + "/" + journalFileName).c_str());
    try {
        syncDirectory(folder);
    } catch (const BundleError&) {
    }
}

std::optional<InstallLock> InstallLock::tryTake(const std::string& folder, bool* busy,
                                                const char* name) {
    // Reset first, so only a lock held by another process reports busy.
    if (busy) *busy = false;
    const std::string path = folder + "/" + name;
    // O_NOFOLLOW refuses a symlink at the lock path. O_CLOEXEC keeps spawned programs from
    // inheriting the descriptor and, with it, the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::nullopt;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another holder. Other flock failures leave busy false.
        if (busy) *busy = errno == EWOULDBLOCK;
        ::close(fd);
        return std::nullopt;
    }
    return InstallLock(fd);
}

InstallLock::InstallLock(InstallLock&& other) noexcept : fd_(other.fd_) {
    // -1 marks the moved-from object as empty, so its destructor closes nothing.
    other.fd_ = -1;
}

InstallLock& InstallLock::operator=(InstallLock&& other) noexcept {
    if (this != &other) {
        // Closing the old descriptor releases the lock it held.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

InstallLock::~InstallLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace halvmark::bundle

#include "BundleReplacement.h"

#include "BundleError.h"
#include "FileTree.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>

namespace halvmark::bundle {

namespace {

[[noreturn]] void fail(const std::string& detail) {
    throw BundleError(BundleError::Kind::installationFailed, detail);
}

std::string systemText(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Swaps two paths atomically. Where the file system cannot, renames a out of the way first.
bool exchange(const std::string& a, const std::string& b) {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    const std::string aside = a + ".swap";
    if (::rename(a.c_str(), aside.c_str()) != 0) return false;
    if (::rename(b.c_str(), a.c_str()) != 0) {
        const int error = errno;
        ::rename(aside.c_str(), a.c_str());
        errno = error;
        return false;
    }
    if (::rename(aside.c_str(), b.c_str()) != 0) return false;
    return true;
}

std::string lastComponent(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

std::string replaceBundle(const std::string& source, const std::string& target,
                          const BundleCheck& check) {
    const std::string folder = parentPath(target);
    std::string stem = lastComponent(target);
    if (stem.size() > 4 && stem.ends_with(".app")) stem.resize(stem.size() - 4);
    const std::string uuid = randomUUID();
    const std::string staging = folder + "/." + stem + "-staging-" + uuid + ".app";
    const std::string backup = folder + "/" + stem + "-backup-" + uuid + ".app";

    // 1. A complete, synced and checked copy beside the target.
    try {
        copyTree(source, staging);
        syncDirectory(folder);
        check(staging);
    } catch (const std::exception& error) {
        removeTree(staging);
        fail(error.what());
    }

    // 2. The swap: afterwards the new bundle is the target and the old one the backup.
    const bool hadTarget = exists(target);
    if (hadTarget) {
        if (!exchange(staging, target)) {
            const int error = errno;
            removeTree(staging);
            fail(systemText("Tausch mit " + target, error));
        }
        if (::rename(staging.c_str(), backup.c_str()) != 0) {
            const int error = errno;
            exchange(staging, target); // the old bundle back; the new one is at staging
            removeTree(staging);
            fail(systemText("Sicherung " + backup, error));
        }
    } else if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) !=
               0) {
        const int error = errno;
        removeTree(staging);
        fail(systemText("Umbenennen nach " + target, error));
    }
    try {
        syncDirectory(folder);
    } catch (const BundleError&) {
    }

    // 3. The installed copy is checked once more where it will run.
    try {
        check(target);
    } catch (const std::exception& error) {
        if (hadTarget) {
            // The unverified bundle leaves through the backup's place; the old one returns.
            if (exchange(backup, target)) removeTree(backup);
        } else {
            removeTree(target);
        }
        try {
            syncDirectory(folder);
        } catch (const BundleError&) {
        }
        fail(error.what());
    }
    return backup;
}

} // namespace halvmark::bundle

#pragma once

// The update's "disk image": a tar archive (plain, gzip or xz) that is unpacked into a fresh
// private folder ("attach") and removed again ("detach"). Everything in it is unsigned until
// the bundle's signature is checked, so the work done here is bounded before anything is
// written: entry count, unpacked size (absolute and relative to the archive), depth and names.

#include <cstdint>
#include <string>

namespace halvmark::bundle {

// The largest update archive that is downloaded or unpacked at all.
inline constexpr uint64_t maxUpdateArchiveBytes = 512ull * 1024 * 1024;

struct ArchiveLimits {
    uint64_t maxEntries = 100'000;
    uint64_t maxTotalBytes = 1024ull * 1024 * 1024;
    // Unpacked bytes may be at most this many times the archive's size, plus expansionSlack.
    uint64_t maxExpansion = 32;
    uint64_t expansionSlack = 1024 * 1024;
    size_t maxDepth = 32;       // path components of one entry
    size_t maxNameBytes = 1024; // bytes of one entry's path
};

struct MountedImage {
    std::string mountPath; // the unpack folder
};

// Unpacks the archive into a new 0700 folder ".unpack-…" inside `parentFolder`. Only regular
// files and folders with clean, printable relative names are accepted, each once; files get
// mode 0755 or 0644, folders 0755. Throws BundleError (invalidDiskImage) with a German detail;
// the unpack folder is gone then.
MountedImage attachDiskImage(const std::string& archivePath, const std::string& parentFolder,
                             const ArchiveLimits& limits = {});

// The same into the folder `unpackPath`, which must not exist yet.
MountedImage attachDiskImageAt(const std::string& archivePath, const std::string& unpackPath,
                               const ArchiveLimits& limits = {});

// Removes the unpack folder.
void detachDiskImage(const MountedImage& image) noexcept;

// Detaches when it goes out of scope, so the unpack folder goes on every path.
class AttachedImage {
public:
    explicit AttachedImage(MountedImage image) : image_(std::move(image)) {}
    ~AttachedImage() { detachDiskImage(image_); }
    AttachedImage(const AttachedImage&) = delete;
    AttachedImage& operator=(const AttachedImage&) = delete;
    const std::string& path() const { return image_.mountPath; }

private:
    MountedImage image_;
};

} // namespace halvmark::bundle

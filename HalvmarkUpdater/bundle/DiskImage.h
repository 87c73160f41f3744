#pragma once

// The update's "disk image": a tar archive (plain, gzip or xz) that is unpacked into a fresh
// private folder ("attach") and removed again ("detach").

#include <cstdint>
#include <string>

namespace halvmark::bundle {

struct ArchiveLimits {
    uint64_t maxEntries = 100'000;
    uint64_t maxTotalBytes = 2ull * 1024 * 1024 * 1024;
};

struct MountedImage {
    std::string mountPath; // the unpack folder
};

// Unpacks the archive into a new 0700 folder inside `parentFolder`. Only regular files and
// folders with clean relative names are accepted, each once; files get mode 0755 or 0644.
// Throws BundleError (invalidDiskImage) with a German detail; the unpack folder is gone then.
MountedImage attachDiskImage(const std::string& archivePath, const std::string& parentFolder,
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

#pragma once

// Where tests reach into the file work of an installation: the file system's abilities, each
// named step, and each file a tree removal unlinks.

#include <functional>
#include <string>

namespace halvmark::bundle {

struct ReplacementHooks {
    // false: behave as on a file system without RENAME_EXCHANGE (NFS, CIFS, most FUSE).
    bool exchangeSupported = true;
    // Called once a step is recorded and before it is taken, also for recovery's steps, and
    // between a temporary file and its rename ("replaceJournal", "replaceStatus"). Tests throw
    // here to make the step fail, or end the process to stop at it.
    std::function<void(const std::string& step)> beforeStep;
    // Called after a tree removal unlinked a file. Tests put a ".fuse_hidden…" file in its place,
    // as FUSE does while the file is still open, or end the process inside the removal.
    std::function<void(const std::string& path)> unlinked;
};

} // namespace halvmark::bundle

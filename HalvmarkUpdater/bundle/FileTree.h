#pragma once

// Small file helpers of the update path. Nothing here follows a symbolic link that it did not
// expect; failures throw BundleError (io) with the system's reason.

#include <functional>
#include <string>
#include <sys/types.h>

namespace halvmark::bundle {

// The whole file, refused when it is larger than maxBytes or not a regular file.
std::string readSmallFile(const std::string& path, size_t maxBytes);

// Writes a temporary file beside `path` ("<name>.tmp-" and 12 letters or digits), syncs it and
// renames it over `path`; `beforeRename` runs in between (a test seam).
void writeFileAtomically(const std::string& path, const std::string& bytes, mode_t mode = 0600,
                         const std::function<void()>& beforeRename = {});

// Creates the folder and its missing parents; folders created here get mode 0700, and the
// last one is set to 0700 even when it existed.
void makePrivateDirectories(const std::string& path);

// What a tree removal is told: when to stop, and (a test seam) each file it unlinked.
struct TreeRemoval {
    std::function<bool()> stop;
    std::function<void(const std::string& path)> unlinked;
};

// Removes a file or a whole tree without following links, one pass over each folder. Gives up,
// leaving the rest, when a folder is not empty after its pass (FUSE keeps a removed file that is
// still open as ".fuse_hidden…" beside it, so such a folder would never empty) or when `stop`
// says so. True when nothing is left.
bool removeTree(const std::string& path, const TreeRemoval& removal = {}) noexcept;

// Copies a tree of folders and regular files (nothing else) to `destination`, which must not
// exist, keeping the permission bits, and syncs every file and folder written.
void copyTree(const std::string& source, const std::string& destination);

// fsync of a folder (so that renames inside it are durable).
void syncDirectory(const std::string& path);

// The folder part of a path ("/a/b" -> "/a"; "b" -> ".").
std::string parentPath(const std::string& path);
// The last part of a path ("/a/b" -> "b").
std::string lastComponent(const std::string& path);
// A bundle's name without its ".app" ("/Applications/Halvmark.app" -> "Halvmark").
std::string bundleStem(const std::string& bundlePath);

// True when the file system holding `path` is mounted read-only.
bool isOnReadOnlyFileSystem(const std::string& path);

// Relative, with no empty, "." or ".." component.
bool isCleanRelativePath(const std::string& path);

} // namespace halvmark::bundle

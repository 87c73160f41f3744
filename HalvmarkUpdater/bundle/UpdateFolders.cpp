/*
 * Derives the update cache and status folders from the XDG base variables, falling back to folders
 * under the home directory, and turns a release identifier into one safe path component.
 */
#include "UpdateFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace halvmark::bundle {

namespace {

std::string homeFolder() {
    // HOME counts only when absolute; otherwise the password database is asked, and /tmp is used
    // when both fail.
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/tmp";
}

std::string baseFolder(const char* variable, const char* fallback) {
    // XDG base folders must be absolute; a relative value counts as unset.
    if (const char* value = std::getenv(variable); value && *value == '/') return value;
    return homeFolder() + fallback;
}

} // namespace

std::string updatesCacheFolder() {
    return baseFolder("XDG_CACHE_HOME", "/.cache") + "/local.ruvo.Sendrovi/Updates";
}

std::string updatesStatusFolder() {
    return baseFolder("XDG_DATA_HOME", "/.local/share") + "/local.ruvo.Sendrovi/Updates";
}

std::string safePathComponent(const std::string& text) {
    std::string safe = text.empty() ? std::string("_") : text;
    for (char& c : safe)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-'))
            c = '_';
    // Only the first character is checked: "../x" becomes ".._x" and then "_._x". The text is
    // never empty here, so front() is valid.
    if (safe.front() == '.') safe.front() = '_';
    return safe;
}

} // namespace halvmark::bundle

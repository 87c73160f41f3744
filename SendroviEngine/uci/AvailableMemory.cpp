#include "uci/AvailableMemory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

namespace {

namespace fs = std::filesystem;

// Limits at or above this mean "no limit" (v1 writes 2^63 rounded down to a page).
constexpr std::uint64_t unlimited = std::uint64_t{1} << 62;

// Small kernel files only; a missing file reads as empty.
std::string readSmallFile(const fs::path& path) {
    std::ifstream in(path);
    std::string text;
    if (!in) return text;
    std::getline(in, text, '\0');
    return text;
}

std::optional<std::uint64_t> parseNumber(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.emplace_back(text.substr(begin, end - begin));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return parts;
}

std::optional<std::uint64_t> memAvailable(const fs::path& root) {
    std::istringstream lines(readSmallFile(root / "proc/meminfo"));
    std::string line;
    while (std::getline(lines, line)) {
        constexpr std::string_view key = "MemAvailable:";
        if (line.rfind(key, 0) != 0) continue;
        std::istringstream fields(line.substr(key.size()));
        std::uint64_t kilobytes = 0;
        if (fields >> kilobytes) return kilobytes * 1024;
    }
    return std::nullopt;
}

struct Hierarchy {
    bool isV2 = false;
    fs::path mountPoint; // as the process sees it, without `root`
    std::string mountRoot;
};

// The memory hierarchies mounted: v1 "cgroup" mounts with the "memory" option, v2 "cgroup2".
std::vector<Hierarchy> memoryMounts(const fs::path& root) {
    std::vector<Hierarchy> mounts;
    std::istringstream lines(readSmallFile(root / "proc/self/mountinfo"));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t dash = line.find(" - ");
        if (dash == std::string::npos) continue;
        const auto before = split(line.substr(0, dash), ' ');
        const auto after = split(line.substr(dash + 3), ' ');
        if (before.size() < 5 || after.size() < 3) continue;
        if (after[0] == "cgroup2") {
            mounts.push_back({true, before[4], before[3]});
        } else if (after[0] == "cgroup") {
            const auto options = split(after[2], ',');
            if (std::find(options.begin(), options.end(), "memory") != options.end())
                mounts.push_back({false, before[4], before[3]});
        }
    }
    if (mounts.empty()) {
        // No mount table to read: the usual places.
        mounts.push_back({false, "/sys/fs/cgroup/memory", "/"});
        mounts.push_back({true, "/sys/fs/cgroup", "/"});
    }
    return mounts;
}

// The room left in one group: none when it sets no limit or cannot be read.
std::optional<std::uint64_t> groupRoom(const fs::path& directory, bool isV2) {
    const auto limit = parseNumber(readSmallFile(directory / (isV2 ? "memory.max" : "memory.limit_in_bytes")));
    if (!limit || *limit >= unlimited) return std::nullopt;
    const auto usage = parseNumber(readSmallFile(directory / (isV2 ? "memory.current" : "memory.usage_in_bytes")));
    const std::uint64_t used = usage.value_or(0);
    return *limit > used ? *limit - used : 0;
}

std::optional<std::uint64_t> controlGroupRoom(const fs::path& root) {
    // "ID:controllers:path"; v2 is the line with ID 0 and no controllers.
    std::optional<std::string> v1Path;
    std::optional<std::string> v2Path;
    std::istringstream lines(readSmallFile(root / "proc/self/cgroup"));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (line.substr(0, first) == "0" && controllers.empty()) {
            v2Path = path;
        } else {
            const auto names = split(controllers, ',');
            if (std::find(names.begin(), names.end(), "memory") != names.end()) v1Path = path;
        }
    }

    std::optional<std::uint64_t> room;
    for (const Hierarchy& mount : memoryMounts(root)) {
        const std::optional<std::string>& groupPath = mount.isV2 ? v2Path : v1Path;
        if (!groupPath) continue;
        // The group's path is given from the hierarchy's root; the mount may show a part of it.
        std::string relative = *groupPath;
        if (mount.mountRoot != "/" && relative.rfind(mount.mountRoot, 0) == 0)
            relative = relative.substr(mount.mountRoot.size());
        // Every level from the mount down to the group counts: a parent's limit binds its
        // children too. Levels this view does not show (a container's own namespace) read as
        // no limit.
        fs::path directory = root / mount.mountPoint.relative_path();
        std::vector<fs::path> levels{directory};
        for (const fs::path& part : fs::path(relative).relative_path()) {
            if (part.empty()) continue;
            directory /= part;
            levels.push_back(directory);
        }
        for (const fs::path& level : levels) {
            if (const auto levelRoom = groupRoom(level, mount.isV2))
                room = std::min(room.value_or(*levelRoom), *levelRoom);
        }
    }
    return room;
}

} // namespace

std::optional<std::uint64_t> availableMemoryBytes(const fs::path& root) {
    const auto system = memAvailable(root);
    const auto group = controlGroupRoom(root);
    if (system && group) return std::min(*system, *group);
    return system ? system : group;
}

} // namespace sendrovi

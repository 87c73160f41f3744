#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace sendrovi {

// The bytes this process may still take before the kernel refuses or kills it: the smaller of
// the system's "MemAvailable" (/proc/meminfo) and the room left under every memory control group
// limit the process runs in (cgroup v1 memory.limit_in_bytes − memory.usage_in_bytes, cgroup v2
// memory.max − memory.current, on its own group and each ancestor). Allocations on Linux succeed
// beyond that and are killed only when their pages are touched, so a large table must be judged
// against this figure before it is made. None when nothing of it can be read.
//
// `root` stands for "/" so that a test can lay out its own /proc and /sys.
std::optional<std::uint64_t> availableMemoryBytes(const std::filesystem::path& root = "/");

} // namespace sendrovi

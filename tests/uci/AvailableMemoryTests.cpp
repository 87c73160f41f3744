// The memory the process may take, read from a /proc and /sys laid out in a scratch folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "uci/AvailableMemory.h"

namespace sendrovi {
namespace {

namespace fs = std::filesystem;

// Byte units used both to write the fake files and to state the expected results.
constexpr std::uint64_t MB = std::uint64_t{1} << 20;
constexpr std::uint64_t GB = std::uint64_t{1} << 30;

// Lays out a fake filesystem root in the temp folder, named by process id and a running counter so
// no two folders collide, and removes it, ignoring errors, when destroyed.
class MachineFolder {
public:
    explicit MachineFolder(const std::map<std::string, std::string>& files) {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("halvmark-memory-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Each key is a path relative to the root; its parent directories are created before the
        // file is written.
        for (const auto& [path, text] : files) {
            const fs::path file = root_ / path;
            fs::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        // The root is created even for an empty map, so the "nothing readable" case gets an
        // existing folder with no files in it.
        fs::create_directories(root_);
    }
    ~MachineFolder() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// MemAvailable of 8388608 kB is 8388608 × 1024 = 8 GB, the system figure in the expectations;
// MemTotal and MemFree differ from it, so reading either would fail a case.
const std::string meminfo8G = "MemTotal:       16000000 kB\nMemFree:         1000000 kB\n"
                              "MemAvailable:    8388608 kB\n";
// v1 mounts the memory controller at /sys/fs/cgroup/memory; v2 mounts one unified hierarchy at
// /sys/fs/cgroup.
const std::string v1Mounts =
    "35 31 0:32 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n"
    "36 31 0:33 / /sys/fs/cgroup/cpu rw,relatime - cgroup cgroup rw,cpu\n";
const std::string v2Mounts = "41 22 0:38 / /sys/fs/cgroup rw,relatime - cgroup2 cgroup2 rw\n";

TEST(AvailableMemory, TheSmallestRoomOfTheSystemAndEveryControlGroupLevel) {
    struct Case {
        std::string name;
        std::map<std::string, std::string> files;
        std::optional<std::uint64_t> expected;
    };
    // Each level's room is its limit minus its usage, and the result is the smallest room among
    // the system and all levels: in the first case group x leaves 1024 - 300 = 724 MB, less than
    // the 8 GB free; in the second, a leaves 2 GB - 0.5 GB = 1.5 GB while b's "max" adds no limit;
    // usage above the limit gives 0.
    const std::vector<Case> cases = {
        {"v1 group limited to 1 GB, 300 MB used (the machine has 8 GB free)",
         {{"proc/meminfo", meminfo8G},
          {"proc/self/mountinfo", v1Mounts},
          {"proc/self/cgroup", "4:memory:/x\n1:cpu:/\n0::/\n"},
          {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
          {"sys/fs/cgroup/memory/memory.usage_in_bytes", std::to_string(5 * GB) + "\n"},
          {"sys/fs/cgroup/memory/x/memory.limit_in_bytes", std::to_string(GB) + "\n"},
          {"sys/fs/cgroup/memory/x/memory.usage_in_bytes", std::to_string(300 * MB) + "\n"}},
         GB - 300 * MB},
        {"v2: a parent's limit binds, the group's own is \"max\"",
         {{"proc/meminfo", meminfo8G},
          {"proc/self/mountinfo", v2Mounts},
          {"proc/self/cgroup", "0::/a/b\n"},
          {"sys/fs/cgroup/a/memory.max", std::to_string(2 * GB) + "\n"},
          {"sys/fs/cgroup/a/memory.current", std::to_string(GB / 2) + "\n"},
          {"sys/fs/cgroup/a/b/memory.max", "max\n"},
          {"sys/fs/cgroup/a/b/memory.current", std::to_string(GB / 4) + "\n"}},
         2 * GB - GB / 2},
        {"a group above its limit leaves nothing",
         {{"proc/meminfo", meminfo8G},
          {"proc/self/mountinfo", v2Mounts},
          {"proc/self/cgroup", "0::/a\n"},
          {"sys/fs/cgroup/a/memory.max", std::to_string(GB) + "\n"},
          {"sys/fs/cgroup/a/memory.current", std::to_string(GB + MB) + "\n"}},
         0},
        {"a generous group: the system's free memory counts",
         {{"proc/meminfo", meminfo8G},
          {"proc/self/mountinfo", v2Mounts},
          {"proc/self/cgroup", "0::/a\n"},
          {"sys/fs/cgroup/a/memory.max", std::to_string(64 * GB) + "\n"},
          {"sys/fs/cgroup/a/memory.current", "0\n"}},
         8 * GB},
        {"a group this view does not show (a container) sets no limit",
         {{"proc/meminfo", meminfo8G},
          {"proc/self/mountinfo", v1Mounts},
          {"proc/self/cgroup", "4:memory:/elsewhere/inner\n"},
          {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"}},
         8 * GB},
        {"a mount of a part of the hierarchy",
         {{"proc/meminfo", meminfo8G},
          {"proc/self/mountinfo",
           "35 31 0:32 /outer /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n"},
          {"proc/self/cgroup", "4:memory:/outer/x\n"},
          {"sys/fs/cgroup/memory/x/memory.limit_in_bytes", std::to_string(GB) + "\n"},
          {"sys/fs/cgroup/memory/x/memory.usage_in_bytes", "0\n"}},
         GB},
        {"nothing readable", {}, std::nullopt},
    };
    // SCOPED_TRACE names the failing case, and each iteration builds and removes its own folder,
    // so no case sees another's files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MachineFolder machine(c.files);
        // Passing the folder as root makes availableMemoryBytes read proc/ and sys/ beneath it
        // instead of the real ones.
        EXPECT_EQ(availableMemoryBytes(machine.root()), c.expected);
    }
}

// Runs against the real machine with the default root and only checks that some positive amount is
// reported.
TEST(AvailableMemory, ThisMachineReportsSomething) {
    const auto available = availableMemoryBytes();
    ASSERT_TRUE(available.has_value()) << "/proc/meminfo gives MemAvailable on Linux";
    EXPECT_GT(*available, 0u);
}

} // namespace
} // namespace sendrovi

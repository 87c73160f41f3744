#pragma once

// Runs halvmark-bench as a child process, for tests of its subcommands.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace halvmark::testing {

namespace fs = std::filesystem;

inline const std::string benchPath = std::string(HALVMARK_BINARY_DIR) + "/bench/halvmark-bench";

struct BenchRun {
    int exitCode = -1;
    std::string output; // standard output and error together
};

// Runs the tool under a time limit, so a read that blocks fails the test instead of hanging it.
inline BenchRun runBench(const std::string& arguments) {
    const std::string command = "timeout 60 '" + benchPath + "' " + arguments + " 2>&1";
    BenchRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "halvmark-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { fs::remove_all(path); }
};

} // namespace halvmark::testing

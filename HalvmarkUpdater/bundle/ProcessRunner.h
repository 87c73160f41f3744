#pragma once

// Child processes of the update path: posix_spawn, never a shell, descriptors above 2 closed.

#include <string>
#include <sys/types.h>
#include <vector>

namespace halvmark::bundle {

struct RunResult {
    int status = 0; // exit status, or 128 + signal number
    std::string stdoutBytes;
    std::string stderrBytes;
};

// Runs the program to its end; standard error is drained on a thread of its own (PipeDrain)
// while the caller reads standard output. Throws BundleError (io) when it cannot start.
RunResult run(const std::string& program, const std::vector<std::string>& arguments);

// Starts the program in a new session without waiting for it; standard input, output and
// error are inherited. A thread of its own reaps the child, so none is left as a zombie.
// Throws BundleError (io) when it cannot start.
pid_t startDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace halvmark::bundle

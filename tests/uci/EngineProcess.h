#pragma once

#include "HangLimit.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace sendrovi::testing {

// How long a reply may take before the test counts as hung. The program makes its hash table
// (256 MB) when it starts, which a sanitizer build on a busy machine needs many seconds for.
inline constexpr std::chrono::milliseconds replyWait = hangLimit(std::chrono::seconds(20));

// A UCI engine started as a child process with pipes on its standard streams.
class EngineProcess {
public:
    struct Options {
        // Address-space limit of the child in bytes (0: none).
        rlim_t addressSpaceLimit = 0;
    };

    explicit EngineProcess(const std::string& path) : EngineProcess(path, Options()) {}
    EngineProcess(const std::string& path, Options options);
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void send(const std::string& line);
    void closeInput();
    // The next output line, or none on timeout or end of output.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = replyWait);
    // Lines up to and including the first that starts with `prefix`; none on timeout.
    std::optional<std::vector<std::string>> readUntil(const std::string& prefix,
                                                      std::chrono::milliseconds timeout = replyWait);
    // Every remaining line until the end of output.
    std::vector<std::string> readToEnd(std::chrono::milliseconds timeout = replyWait);
    // The exit status after the process has ended (waits up to the timeout), or none.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = replyWait);
    // Whatever the process wrote to standard error so far.
    std::string errorOutput();

private:
    bool fill(std::chrono::steady_clock::time_point deadline);

    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int error_ = -1;
    std::string buffer_;
    bool outputEnded_ = false;
    std::optional<int> exitStatus_;
};

} // namespace sendrovi::testing

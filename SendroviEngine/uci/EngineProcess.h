#pragma once

#include "uci/UCIError.h"

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace sendrovi {

// A child process with pipes on its standard input and output, started without a shell.
// Standard error goes to /dev/null. One reader thread per process hands output chunks to the
// handler (an empty chunk once the output has ended or the process has exited) and reaps the
// process, so it never lingers as a zombie. Every descriptor is opened close-on-exec.
class EngineProcess {
public:
    // Called on the reader thread; never again after `stopReading()` has returned.
    using OutputHandler = std::function<void(std::string_view chunk)>;

    // Starts the executable at `path` with no arguments, in the caller's environment and
    // working directory.
    static UCIResult<std::unique_ptr<EngineProcess>> launch(const std::string& path,
                                                            OutputHandler onOutput);

    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    // Stops reading, terminates the process if it still runs (SIGTERM, SIGKILL after a grace
    // period) and reaps it before returning.
    ~EngineProcess();

    // Writes all bytes, looping over interrupted and partial writes. Never raises SIGPIPE;
    // false when the engine no longer reads its input.
    bool write(std::string_view bytes);

    // No further output reaches the handler.
    void stopReading();

    // Asks the process to end (SIGTERM) when it has not been reaped yet; does not wait.
    void terminate();

    // Closes the engine's standard input, so it sees the end of its input.
    void closeInput();

    bool hasExited() const;
    pid_t pid() const { return pid_; }

private:
    EngineProcess() = default;

    void readerLoop();
    bool deliver(int fd);           // one read; false at end of output
    void reap(bool wait);           // waitpid under the signal lock
    void signal(int signalNumber);  // only while the pid is still ours

    pid_t pid_ = -1;
    int inputFd_ = -1;  // write end of the engine's standard input
    int outputFd_ = -1; // read end of the engine's standard output
    int wakeRead_ = -1, wakeWrite_ = -1;
    int pidFd_ = -1; // -1 where the kernel offers no process descriptors
    OutputHandler onOutput_;

    std::mutex writeLock_;          // one line at a time, and guards inputFd_
    mutable std::mutex signalLock_; // guards reaped_ against pid reuse
    bool reaped_ = false;
    std::mutex handlerLock_;        // held while the handler runs
    bool reading_ = true;           // guarded by handlerLock_
    std::atomic<bool> stopping_{false};
    std::thread reader_;
};

} // namespace sendrovi

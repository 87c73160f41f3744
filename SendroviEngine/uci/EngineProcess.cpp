/*
 * Runs a chess engine as a child process connected through pipes. launch() spawns it with stdin
 * and stdout redirected and starts a reader thread that polls the engine's output, a wake pipe
 * and, where the system has one, a process descriptor. Output chunks go to onOutput_ under
 * handlerLock_, with an empty view marking the end of output, and stopReading() silences the
 * handler. write() feeds a non-blocking input pipe and gives up when the engine stalls. The
 * destructor sets stopping_, sends SIGTERM and wakes the reader, which waits a grace period, sends
 * SIGKILL if needed and reaps the child before it is joined.
 */
#include "uci/EngineProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Passed unchanged to the engine as its environment.
extern char** environ;

namespace sendrovi {

namespace {

// The per-wait limit in write(): if the pipe stays full this long, the write gives up.
constexpr int writeStallMilliseconds = 5000; // an engine that stops reading its input
constexpr int exitGraceMilliseconds = 1000;  // between SIGTERM and SIGKILL

// Retries on EINTR and sets the descriptor to -1, so a second call does nothing.
void closeFd(int& fd) {
    if (fd >= 0) {
        while (::close(fd) == -1 && errno == EINTR) {
        }
        fd = -1;
    }
}

std::string systemError(int error) {
    char text[256] = {};
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char* message = strerror_r(error, text, sizeof text);
    // Falls back to a fixed text when no message comes back.
    return message ? message : "unbekannter Fehler";
}

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Gives -1 when no process descriptor is available; the reader then polls waitpid every 20 ms.
int openPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    return fd >= 0 ? static_cast<int>(fd) : -1;
#else
    (void)pid;
    return -1;
#endif
}

// Blocks SIGPIPE on the calling thread while it exists; a SIGPIPE raised meanwhile by a write
// to a closed pipe is consumed instead of reaching the process.
class SigpipeGuard {
public:
    SigpipeGuard() {
        sigemptyset(&pipeSet_);
        sigaddset(&pipeSet_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // Records a SIGPIPE already pending before blocking, so the destructor consumes only one
        // raised while the guard lives.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeSet_, &previous_);
    }
    ~SigpipeGuard() {
        if (raised_ && !wasPending_) {
            timespec zero{};
            // A zero timeout takes the pending SIGPIPE off without waiting.
            while (sigtimedwait(&pipeSet_, nullptr, &zero) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    void noteBrokenPipe() { raised_ = true; }

private:
    sigset_t pipeSet_{}, previous_{};
    bool wasPending_ = false;
    bool raised_ = false;
};

enum class ReadResult { data, endOfFile, wouldBlock };

} // namespace

UCIResult<std::unique_ptr<EngineProcess>> EngineProcess::launch(const std::string& path,
                                                                OutputHandler onOutput) {
    if (!isExecutableFile(path)) return UCIError::notExecutable(path);

    std::unique_ptr<EngineProcess> process(new EngineProcess());
    // One pipe each for the engine's stdin and stdout, and one the destructor writes to wake the
    // reader.
    int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1}, wakePipe[2] = {-1, -1};
    auto closeAll = [&] {
        for (int* fd : {&inPipe[0], &inPipe[1], &outPipe[0], &outPipe[1], &wakePipe[0], &wakePipe[1]})
            closeFd(*fd);
    };
    // Close-on-exec keeps these out of the engine except for the copies dup2'd onto its stdin and
    // stdout.
    if (::pipe2(inPipe, O_CLOEXEC) != 0 || ::pipe2(outPipe, O_CLOEXEC) != 0 ||
        ::pipe2(wakePipe, O_CLOEXEC) != 0) {
        const int error = errno;
        closeAll();
        return UCIError::launchFailed(systemError(error));
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    // The engine's stderr is discarded.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Descriptors that other threads opened without close-on-exec stay ours too.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif

    // The engine starts with default signal handling and no blocked signals, whatever this
    // process ignores (SIGPIPE) or this thread blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals, defaults;
    sigemptyset(&noSignals);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = path;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    // The engine gets only its own path as argv. posix_spawn returns its error number instead of
    // setting errno.
    const int spawnError = ::posix_spawn(&pid, path.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // With the parent's copies of the child's ends closed, the read end sees end of file once the
    // engine closes its stdout, and writes fail with EPIPE once it closes its stdin.
    closeFd(inPipe[0]);
    closeFd(outPipe[1]);
    if (spawnError != 0) {
        closeAll();
        return UCIError::launchFailed(systemError(spawnError));
    }

    process->pid_ = pid;
    process->inputFd_ = inPipe[1];
    process->outputFd_ = outPipe[0];
    process->wakeRead_ = wakePipe[0];
    process->wakeWrite_ = wakePipe[1];
    process->pidFd_ = openPidFd(pid);
    process->onOutput_ = std::move(onOutput);
    // Our write end only: a stalled engine must not block a writer forever.
    ::fcntl(process->inputFd_, F_SETFL, ::fcntl(process->inputFd_, F_GETFL) | O_NONBLOCK);
    // The thread holds a raw pointer; the destructor joins it before any member goes away.
    process->reader_ = std::thread([p = process.get()] { p->readerLoop(); });
    return process;
}

EngineProcess::~EngineProcess() {
    // Order matters: the flag and the silenced handler come before the wake byte, so the reader
    // delivers nothing more and leaves its loop.
    stopping_.store(true, std::memory_order_release);
    stopReading();
    terminate();
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        while (::write(wakeWrite_, &byte, 1) == -1 && errno == EINTR) {
        }
    }
    if (reader_.joinable()) reader_.join();
    {
        // Taken under writeLock_, so a concurrent write() never uses a closed descriptor.
        std::lock_guard guard(writeLock_);
        closeFd(inputFd_);
    }
    closeFd(outputFd_);
    closeFd(wakeRead_);
    closeFd(wakeWrite_);
    closeFd(pidFd_);
}

// Returns false when input is closed, when the engine has closed its end or stalled, or on any
// other write error.
bool EngineProcess::write(std::string_view bytes) {
    std::lock_guard guard(writeLock_);
    if (inputFd_ < 0) return false;
    SigpipeGuard sigpipe;
    while (!bytes.empty()) {
        const ssize_t n = ::write(inputFd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n == -1 && errno == EINTR) continue;
        // The pipe is full: wait up to writeStallMilliseconds for room, and end on a timeout or
        // poll error.
        if (n == -1 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd writable{inputFd_, POLLOUT, 0};
            const int ready = ::poll(&writable, 1, writeStallMilliseconds);
            if (ready > 0 || (ready == -1 && errno == EINTR)) continue;
            return false; // the engine has stopped reading
        }
        // Marks the write's SIGPIPE, so the guard consumes it instead of leaving it pending.
        if (n == -1 && errno == EPIPE) sigpipe.noteBrokenPipe();
        return false;
    }
    return true;
}

void EngineProcess::closeInput() {
    std::lock_guard guard(writeLock_);
    closeFd(inputFd_);
}

void EngineProcess::stopReading() {
    std::lock_guard guard(handlerLock_);
    reading_ = false;
}

// Only signals; the reader thread reaps the process.
void EngineProcess::terminate() { signal(SIGTERM); }

bool EngineProcess::hasExited() const {
    std::lock_guard guard(signalLock_);
    return reaped_;
}

void EngineProcess::signal(int signalNumber) {
    std::lock_guard guard(signalLock_);
    // The lock and reaped_ keep a kill from reaching a pid after it has been reaped and possibly
    // reused.
    if (!reaped_ && pid_ > 0) ::kill(pid_, signalNumber);
}

void EngineProcess::reap(bool wait) {
    std::lock_guard guard(signalLock_);
    if (reaped_) return;
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(pid_, &status, wait ? 0 : WNOHANG);
    } while (result == -1 && errno == EINTR);
    // ECHILD means there is no such child to wait for, so the process counts as reaped.
    if (result == pid_ || (result == -1 && errno == ECHILD)) reaped_ = true;
}

// Returns true while more output may come, including a would-block read. At end of file or on a
// read error it hands the handler an empty view and returns false.
bool EngineProcess::deliver(int fd) {
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == -1 && errno == EINTR) continue;
        // Occurs only after the reader has made the output non-blocking to drain it at exit.
        if (n == -1 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        const bool end = n <= 0;
        std::lock_guard guard(handlerLock_);
        if (reading_ && onOutput_)
            onOutput_(end ? std::string_view() : std::string_view(chunk, static_cast<std::size_t>(n)));
        return !end;
    }
}

void EngineProcess::readerLoop() {
    bool outputOpen = true;
    auto endOutput = [&] {
        if (!outputOpen) return;
        outputOpen = false;
        std::lock_guard guard(handlerLock_);
        if (reading_ && onOutput_) onOutput_({});
    };

    while (!stopping_.load(std::memory_order_acquire)) {
        pollfd fds[3];
        nfds_t count = 0;
        fds[count++] = {wakeRead_, POLLIN, 0};
        // Once output has ended its descriptor leaves the poll set, so it cannot wake poll again.
        const int outputAt = outputOpen ? static_cast<int>(count) : -1;
        if (outputOpen) fds[count++] = {outputFd_, POLLIN, 0};
        const int pidAt = pidFd_ >= 0 ? static_cast<int>(count) : -1;
        if (pidFd_ >= 0) fds[count++] = {pidFd_, POLLIN, 0};
        // Without process descriptors the exit is noticed by polling waitpid.
        const int timeout = pidFd_ >= 0 ? -1 : 20;
        const int ready = ::poll(fds, count, timeout);
        if (ready == -1 && errno != EINTR) break;
        // Any event on the wake pipe ends the loop and leads to the shutdown below.
        if (fds[0].revents != 0) break;

        if (outputAt >= 0 && fds[outputAt].revents != 0) {
            if (!deliver(outputFd_)) endOutput();
        }
        // Without a process descriptor, each pass tries a non-blocking waitpid to notice the exit.
        if (pidAt >= 0 ? fds[pidAt].revents != 0 : (reap(false), hasExited())) {
            reap(false);
            if (outputOpen) {
                // What the engine wrote before it ended is still delivered.
                ::fcntl(outputFd_, F_SETFL, ::fcntl(outputFd_, F_GETFL) | O_NONBLOCK);
                while (deliver(outputFd_)) {
                    pollfd more{outputFd_, POLLIN, 0};
                    if (::poll(&more, 1, 0) <= 0) break;
                }
            }
            endOutput();
            return;
        }
    }

    // Stopping: give the process a moment to end, then make sure it does, and reap it.
    if (!hasExited()) {
        // Waits up to exitGraceMilliseconds for the exit after the destructor's SIGTERM.
        if (pidFd_ >= 0) {
            pollfd exited{pidFd_, POLLIN, 0};
            int ready;
            do {
                ready = ::poll(&exited, 1, exitGraceMilliseconds);
            } while (ready == -1 && errno == EINTR);
        } else {
            // Without a process descriptor, checks for the exit in 10 ms steps.
            for (int waited = 0; waited < exitGraceMilliseconds && !hasExited(); waited += 10) {
                reap(false);
                if (!hasExited()) ::usleep(10000);
            }
        }
        reap(false);
        if (!hasExited()) {
            // Still running after the grace period: SIGKILL, then a blocking waitpid.
            signal(SIGKILL);
            reap(true);
        }
    }
}

} // namespace sendrovi

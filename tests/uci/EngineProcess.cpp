/*
 * Runs an engine executable as a child process for tests, with all three standard streams on
 * pipes. The constructor spawns the child and keeps the parent's ends of the pipes. send writes
 * lines to it, and readLine, readUntil and readToEnd cut its output into lines through a shared
 * buffer that fill tops up with deadline-bounded polls. The destructor closes the input first,
 * then waits for the exit, then kills the child if needed.
 */
#include "EngineProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace sendrovi::testing {

EngineProcess::EngineProcess(const std::string& path, Options options) {
    // With SIGPIPE ignored, writing to a child that has exited makes write fail instead of ending
    // the test process.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    // Close-on-exec keeps the child from inheriting the parent's pipe ends. The descriptors copied
    // onto 0, 1 and 2 do not carry that flag.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    // On failure pid_ stays -1, so started() reports false and the destructor neither waits nor
    // kills.
    if (::posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid_ > 0 && options.addressSpaceLimit > 0) {
        // Limits survive exec, so this also holds if the child has not reached its exec yet.
        const rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
        ::prlimit(pid_, RLIMIT_AS, &limit, nullptr);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    input_ = in[1];
    output_ = out[0];
    // Standard error is non-blocking so errorOutput returns what is there instead of waiting for
    // the child to close it.
    error_ = err[0];
    ::fcntl(error_, F_SETFL, O_NONBLOCK);
}

EngineProcess::~EngineProcess() {
    // Closing the input gives the child end-of-file, the cue to exit. Only if it is still running
    // after 5 s is it killed and reaped.
    closeInput();
    if (pid_ > 0 && !exitStatus_) {
        if (!waitForExit(std::chrono::seconds(5))) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    if (output_ >= 0)
        ::close(output_);
    if (error_ >= 0)
        ::close(error_);
}

void EngineProcess::send(const std::string& line) {
    if (input_ < 0)
        return;
    const std::string bytes = line + "\n";
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(input_, bytes.data() + written, bytes.size() - written);
        // Partial writes are continued and EINTR retried. Any other error, such as a closed pipe,
        // drops the rest of the line.
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

void EngineProcess::closeInput() {
    if (input_ >= 0) {
        ::close(input_);
        input_ = -1;
    }
}

bool EngineProcess::fill(std::chrono::steady_clock::time_point deadline) {
    if (outputEnded_)
        return false;
    // The remaining time is cut to whole milliseconds, so less than 1 ms left already counts as
    // timed out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    pollfd descriptor{output_, POLLIN, 0};
    const int ready = ::poll(&descriptor, 1, static_cast<int>(left.count()));
    if (ready <= 0)
        return ready < 0 && errno == EINTR;
    char chunk[4096];
    const ssize_t n = ::read(output_, chunk, sizeof chunk);
    if (n <= 0) {
        if (n < 0 && errno == EINTR)
            return true;
        // A read of zero bytes means the child closed its output, so every later fill returns
        // false at once.
        outputEnded_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> EngineProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (const auto end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        // Loops until a whole line is buffered, output ends or the deadline passes. A partial line
        // stays in the buffer.
        if (!fill(deadline) && (outputEnded_ || std::chrono::steady_clock::now() >= deadline))
            return std::nullopt;
    }
}

std::optional<std::vector<std::string>> EngineProcess::readUntil(const std::string& prefix,
                                                                 std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<std::string> lines;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // All lines share one deadline; on timeout the lines already read are thrown away.
        auto line = readLine(std::max(left, std::chrono::milliseconds(0)));
        if (!line)
            return std::nullopt;
        lines.push_back(*line);
        // rfind at position 0 is a prefix test.
        if (line->rfind(prefix, 0) == 0)
            return lines;
    }
}

std::vector<std::string> EngineProcess::readToEnd(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::vector<std::string> lines;
    while (auto line = readLine(std::chrono::duration_cast<std::chrono::milliseconds>(
               std::max(deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero()))))
        lines.push_back(*line);
    if (!buffer_.empty())
        lines.push_back(std::exchange(buffer_, {})); // an unterminated last line
    return lines;
}

std::optional<int> EngineProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (exitStatus_ || pid_ <= 0)
        return exitStatus_;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // A normal exit gives its exit code, and death by signal gives 128 plus the signal
            // number. For example, SIGKILL (9) gives 137.
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitStatus_;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string EngineProcess::errorOutput() {
    std::string text;
    char chunk[4096];
    ssize_t n;
    // Reads until the non-blocking descriptor has nothing more or has ended.
    while ((n = ::read(error_, chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<std::size_t>(n));
    return text;
}

} // namespace sendrovi::testing

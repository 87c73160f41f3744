/*
 * Starts external programs with posix_spawn, passing the caller's environment and closing every
 * descriptor above 2 in the child. run pipes the child's stdout and stderr, reads stdout on the
 * calling thread while a PipeDrain thread reads stderr, then waits for the exit status.
 * startDetached starts the program in a new session and leaves a detached thread to reap it.
 */
#include "ProcessRunner.h"

#include "BundleError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <semaphore>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace halvmark::bundle {

namespace {

std::string readToEnd(int fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // End of file, or any error other than EINTR, ends the read quietly.
        if (got <= 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

// Reads one pipe to its end on a thread of its own; `data` is handed over through `done`.
class PipeDrain {
public:
    explicit PipeDrain(int fd)
        : thread_([this, fd] {
              data_ = readToEnd(fd);
              ::close(fd);
              done_.release();
          }) {}
    // Joins even when take() was never called, so the destructor blocks until the pipe reaches its
    // end.
    ~PipeDrain() { thread_.join(); }
    std::string take() {
        done_.acquire();
        return std::move(data_);
    }

private:
    std::binary_semaphore done_{0};
    std::string data_;
    std::thread thread_;
};

struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
};

pid_t spawn(const std::string& program, const std::vector<std::string>& arguments,
            SpawnSetup& setup) {
    posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno.
    const int error =
        posix_spawn(&pid, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (error != 0) throwSystemError("Programmstart", program, error);
    return pid;
}

int waitForExit(pid_t pid) {
    int status = 0;
    // Retries after signal interruptions; any other waitpid failure gives -1.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Shell convention: death by signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

RunResult run(const std::string& program, const std::vector<std::string>& arguments) {
    int out[2], err[2];
    // O_CLOEXEC drops the original pipe ends at exec; the dup2 copies on 1 and 2 do not keep that
    // flag.
    if (::pipe2(out, O_CLOEXEC) != 0) throwSystemError("Pipe", program, errno);
    if (::pipe2(err, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(out[0]);
        ::close(out[1]);
        throwSystemError("Pipe", program, error);
    }
    pid_t pid = 0;
    {
        SpawnSetup setup;
        posix_spawn_file_actions_adddup2(&setup.actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&setup.actions, err[1], 2);
        try {
            pid = spawn(program, arguments, setup);
        } catch (...) {
            // Spawn failed, so all four pipe ends are closed before the error is passed on.
            for (int fd : {out[0], out[1], err[0], err[1]})
                ::close(fd);
            throw;
        }
    }
    ::close(out[1]);
    ::close(err[1]);
    RunResult result;
    // Both pipes are drained at once so the child cannot block on a full stderr pipe while stdout
    // is being read.
    PipeDrain drain(err[0]);
    result.stdoutBytes = readToEnd(out[0]);
    ::close(out[0]);
    result.status = waitForExit(pid);
    result.stderrBytes = drain.take();
    return result;
}

pid_t startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    SpawnSetup setup;
    // A new session detaches the child from the caller's session and process group; it still
    // inherits descriptors 0 to 2.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID);
    const pid_t pid = spawn(program, arguments, setup);
    // Reaps the child when it exits so it does not linger as a zombie.
    std::thread([pid] { waitForExit(pid); }).detach();
    return pid;
}

} // namespace halvmark::bundle

// halvmark-uci: the UCI engine program. Reads commands from standard input, one per line,
// hands them to the server and writes its replies to standard output.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <string>
#include <unistd.h>

#include "evaluation/EndgameTablebase.h"
#include "evaluation/SyzygyTablebase.h"
#include "uci/UCIServer.h"

namespace {

// Writes one line in a single write under the output lock; retries interrupted and partial
// writes. A closed pipe (EPIPE, SIGPIPE being ignored) ends the write silently.
class LineWriter {
public:
    explicit LineWriter(int fd) : fd_(fd) {}

    void operator()(const std::string& line) {
        std::string bytes = line;
        bytes.push_back('\n');
        const std::lock_guard guard(outputLock_);
        const char* data = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd_, data, left);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
    }

private:
    int fd_;
    std::mutex outputLock_;
};

// The protocol gets its own descriptor; standard output and standard error then point to
// /dev/null, so that nothing a library prints (the Syzygy loader reports damaged files with
// printf and to stderr) can reach the UCI stream or standard error.
int takeOverStandardStreams() {
    const int protocol = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (protocol < 0)
        return STDOUT_FILENO; // keep writing where we can; nothing is redirected then
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull >= 0) {
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        ::close(devNull);
    }
    return protocol;
}

} // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    const int protocolFd = takeOverStandardStreams();

    sendrovi::EndgameTablebase::shared().prepare();

    // Lives until the process ends: the endgame build and a search thread may still run when
    // the loop ends, so nothing here is torn down by static destruction.
    auto* writer = new LineWriter(protocolFd);
    auto* server = new sendrovi::UCIServer([writer](const std::string& line) { (*writer)(line); });

    std::ios::sync_with_stdio(false);
    std::string line;
    bool endOfInput = true;
    while (std::getline(std::cin, line)) {
        if (!server->handle(line)) {
            endOfInput = false;
            break;
        }
    }
    // At the end of input a running search is dropped without its "bestmove"; after "quit"
    // the server has already waited for it.
    if (endOfInput)
        server->abandonSearch();
    std::fflush(nullptr);
    sendrovi::SyzygyTablebase::removeLinksAtExit(); // _Exit runs no atexit handler
    // Skip static destructors: the endgame tables may still be under construction.
    std::_Exit(0);
}

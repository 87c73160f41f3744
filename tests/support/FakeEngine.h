#pragma once

#include "HangLimit.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace sendrovi::testing {

// A scratch folder with small shell scripts that play outside engines. Running a script as the
// engine executable is exactly what the client does with any engine the user picks.
class FakeEngines {
public:
    FakeEngines() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "halvmark-fake-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        dir_ = pattern;
    }
    ~FakeEngines() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Writes an executable "#!/bin/sh" script; gives its path.
    std::string script(const std::string& name, const std::string& body) const {
        const auto path = dir_ / name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        ::chmod(path.c_str(), 0755);
        return path.string();
    }

    // A file the scripts append the commands they receive to.
    std::string logPath() const { return (dir_ / "received.log").string(); }

    std::vector<std::string> received() const {
        std::ifstream in(logPath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Waits until the log holds `line` (scripts write it asynchronously).
    bool waitForReceived(const std::string& line,
                         std::chrono::milliseconds limit = hangLimit(std::chrono::seconds(5))) const {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            for (const auto& l : received())
                if (l == line) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    const std::filesystem::path& dir() const { return dir_; }

    // A well-behaved engine that logs every command. `onGo` is the shell code run for "go".
    std::string uciEngine(const std::string& name, const std::string& onGo,
                          const std::string& extraOptions = "") const {
        return script(name, "log='" + logPath() + "'\n"
                            "while IFS= read -r line; do\n"
                            "  echo \"$line\" >> \"$log\"\n"
                            "  case \"$line\" in\n"
                            "    uci) echo 'id name Fake Engine 2'\n"
                            "         echo 'option name Threads type spin default 1 min 1 max 8'\n"
                            "         echo 'option name MultiPV type spin default 1 min 1 max 5'\n" +
                                extraOptions +
                                "         echo uciok ;;\n"
                                "    isready) echo readyok ;;\n"
                                "    go*) " +
                                onGo +
                                " ;;\n"
                                "    quit) exit 0 ;;\n"
                                "  esac\n"
                                "done\n");
    }

    // Writes its process id to pidPath(), answers the handshake, logs every command and then
    // thinks forever: only stopping or ending it lets its caller go.
    std::string stuckEngine() const {
        return script("stuck", pidLine() +
                                   "while IFS= read -r line; do\n"
                                   "  echo \"$line\" >> '" +
                                   logPath() +
                                   "'\n"
                                   "  case \"$line\" in\n"
                                   "    uci) echo 'id name Stuck'; echo uciok ;;\n"
                                   "    isready) echo readyok ;;\n"
                                   "  esac\n"
                                   "done\n");
    }

    // Where the scripts that start with pidLine() write their process id.
    std::filesystem::path pidPath() const { return dir_ / "pid"; }
    std::string pidLine() const { return "echo $$ > '" + pidPath().string() + "'\n"; }
    // The id a script wrote; 0 while it has written none.
    pid_t enginePid() const {
        std::ifstream in(pidPath());
        pid_t pid = 0;
        return (in >> pid) ? pid : 0;
    }
    // Whether the script that wrote its id is gone: neither running nor a zombie.
    bool engineGone() const {
        const pid_t pid = enginePid();
        return pid > 0 && ::kill(pid, 0) == -1 && errno == ESRCH;
    }

private:
    std::filesystem::path dir_;
};

} // namespace sendrovi::testing

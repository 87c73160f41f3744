/*
 * Runs one bench subcommand by name: the list lives in a function-local static, built on first
 * call, and main sorts it by name, runs the match with the remaining arguments, or prints usage
 * with each command's text and returns 2.
 */
#include "BenchCommand.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace halvmark::bench {

std::vector<BenchCommand>& benchCommands() {
    static std::vector<BenchCommand> commands;
    return commands;
}

} // namespace halvmark::bench

int main(int argc, char** argv) {
    using namespace halvmark::bench;
    // Ignored so that writing to a closed pipe fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    auto& commands = benchCommands();
    std::sort(commands.begin(), commands.end(),
              [](const BenchCommand& a, const BenchCommand& b) { return a.name < b.name; });
    if (argc >= 2) {
        std::string name = argv[1];
        for (const auto& command : commands) {
            if (command.name == name) return command.run({argv + 2, argv + argc});
        }
        std::fprintf(stderr, "unknown subcommand: %s\n", argv[1]);
    }
    std::fprintf(stderr, "usage: halvmark-bench <subcommand> [arguments]\n");
    for (const auto& command : commands)
        std::fprintf(stderr, "  %s %s\n", command.name.c_str(), command.usage.c_str());
    return 2;
}

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace halvmark::bench {

// One subcommand of halvmark-bench. Output lines are key=value and must stay stable:
// results are compared across versions.
struct BenchCommand {
    std::string name;
    std::string usage; // arguments after the name, for the help text
    std::function<int(const std::vector<std::string>& args)> run;
};

std::vector<BenchCommand>& benchCommands();

// A file-scope instance registers a subcommand, so each command lives in its own file.
struct BenchRegistration {
    explicit BenchRegistration(BenchCommand command) { benchCommands().push_back(std::move(command)); }
};

} // namespace halvmark::bench

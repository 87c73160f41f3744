// halvmark-bench mate N "FEN" [--time SECONDS]
// Proves a mate in N moves and prints one line:
//   status=proven|refuted|undecided keys=<every key move in UCI text> nodes=N seconds=T

#include "BenchArguments.h"
#include "BenchCommand.h"

#include "evaluation/EvalWeights.h"
#include "search/SearchEngine.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace halvmark::bench {
namespace {

constexpr const char* usage = "N \"FEN\" [--time SECONDS]";

int runMate(const std::vector<std::string>& args) {
    std::optional<int> n = args.size() >= 2 ? parseInteger(args[0]) : std::nullopt;
    std::optional<double> timeLimit;
    if (args.size() == 4 && args[2] == "--time") timeLimit = parseSeconds(args[3]);
    if (!n || (args.size() != 2 && !timeLimit)) {
        std::fprintf(stderr, "usage: halvmark-bench mate %s\n", usage);
        return 2;
    }
    const auto position = readFEN(args[1]);
    if (!position) return 2;

    // The prover uses neither the table nor the evaluation; the small fallback search does.
    sendrovi::SearchEngine engine(true, 1, sendrovi::EvalWeights::standard(), nullptr, nullptr,
                                  sendrovi::TimeTuning::standard);
    const auto start = std::chrono::steady_clock::now();
    const auto result = engine.solveMateIn(*position, *n, timeLimit);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::string status = "undecided";
    std::string keys;
    if (const auto* proven = std::get_if<sendrovi::MateProven>(&result.status.value)) {
        status = "proven";
        keys = proven->keyMove.uci();
        for (const auto& dual : proven->duals) {
            keys += ' ';
            keys += dual.uci();
        }
    } else if (std::holds_alternative<sendrovi::MateRefuted>(result.status.value)) {
        status = "refuted";
    }
    std::printf("status=%s keys=%s nodes=%llu seconds=%.3f\n", status.c_str(), keys.c_str(),
                static_cast<unsigned long long>(result.proofNodes), seconds);
    return 0;
}

const BenchRegistration registration{{"mate", usage, runMate}};

} // namespace
} // namespace halvmark::bench

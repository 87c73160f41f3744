// halvmark-bench problem help|self|stale N "FEN" [--time SECONDS]
// Solves a helpmate, selfmate or stalemate problem and prints one line:
//   status=proven|refuted|undecided keys=<first moves, UCI> nodes=N seconds=T
// and for helpmates also solutions=<every line, moves blank-separated, lines ';'-separated>;
// an undecided solve ends with reason="<German summary>". N is at least 1.

#include "BenchArguments.h"
#include "BenchCommand.h"

#include "search/ProblemSolver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace halvmark::bench {
namespace {

constexpr const char* problemUsage = "help|self|stale N \"FEN\" [--time SECONDS]";

std::optional<sendrovi::ProblemType> parseType(const std::string& text) {
    if (text == "help") return sendrovi::ProblemType::helpmate;
    if (text == "self") return sendrovi::ProblemType::selfmate;
    if (text == "stale") return sendrovi::ProblemType::stalemate;
    return std::nullopt;
}

std::string uciLine(const std::vector<sendrovi::Move>& moves) {
    std::string text;
    for (const auto& move : moves) {
        if (!text.empty()) text += ' ';
        text += move.uci();
    }
    return text;
}

int runProblem(const std::vector<std::string>& args) {
    const auto type = args.size() >= 3 ? parseType(args[0]) : std::nullopt;
    const auto n = args.size() >= 3 ? parseInteger(args[1]) : std::nullopt;
    std::optional<double> timeLimit;
    if (args.size() == 5 && args[3] == "--time") timeLimit = parseSeconds(args[4]);
    if (!type || !n || (args.size() != 3 && !timeLimit)) {
        std::fprintf(stderr, "usage: halvmark-bench problem %s\n", problemUsage);
        return 2;
    }
    if (*n < 1) {
        std::fprintf(stderr, "problem: Die Zuganzahl muss mindestens 1 sein.\n");
        return 2;
    }
    const auto position = readFEN(args[2]);
    if (!position) return 2;

    sendrovi::ProblemSolver solver;
    const auto start = std::chrono::steady_clock::now();
    const auto solution = solver.solve(*type, *position, *n, timeLimit);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    using Status = sendrovi::ProblemSolution::Status;
    const char* status = solution.status == Status::solved       ? "proven"
                         : solution.status == Status::noSolution ? "refuted"
                                                                 : "undecided";
    // Helpmates have no key moves of their own: their first moves stand in, each once.
    std::vector<sendrovi::Move> keys = solution.keyMoves;
    if (*type == sendrovi::ProblemType::helpmate) {
        for (const auto& line : solution.lines) {
            if (std::find(keys.begin(), keys.end(), line.front()) == keys.end())
                keys.push_back(line.front());
        }
    }
    std::printf("status=%s keys=%s nodes=%llu seconds=%.3f", status, uciLine(keys).c_str(),
                static_cast<unsigned long long>(solution.nodes), seconds);
    if (*type == sendrovi::ProblemType::helpmate) {
        std::string lines;
        for (const auto& line : solution.lines) {
            if (!lines.empty()) lines += ';';
            lines += uciLine(line);
        }
        std::printf(" solutions=%s", lines.c_str());
    }
    // An undecided solve says why: the clock, or a length beyond what the solver takes.
    if (solution.status == Status::undecided)
        std::printf(" reason=\"%s\"", solution.summary().c_str());
    std::printf("\n");
    return 0;
}

const BenchRegistration problemRegistration{{"problem", problemUsage, runProblem}};

} // namespace
} // namespace halvmark::bench

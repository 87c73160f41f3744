// halvmark-bench perft DEPTH [FEN]   -> nodes=N seconds=T nps=R
// halvmark-bench divide DEPTH [FEN]  -> one "move: nodes" line per legal move, then nodes=N

#include "BenchCommand.h"

#include "rules/FEN.h"
#include "rules/Perft.h"
#include "rules/Position.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

namespace halvmark::bench {

namespace {

// Holds the parsed arguments shared by perft and divide. When no FEN is given, the
// default-constructed Position is searched.
struct PerftArguments {
    int depth = 0;
    sendrovi::Position position;
};

// Accepts one or two arguments. The depth must be the whole first argument as a decimal integer
// from 1 to 20, so "0", "21" and "5x" are rejected. Each error prints a message and returns
// nullopt, and the callers then return 2.
std::optional<PerftArguments> parseArguments(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        std::fprintf(stderr, "usage: DEPTH [\"FEN\"]\n");
        return std::nullopt;
    }
    PerftArguments parsed;
    const std::string& d = args[0];
    auto [end, ec] = std::from_chars(d.data(), d.data() + d.size(), parsed.depth);
    if (ec != std::errc() || end != d.data() + d.size() || parsed.depth < 1 || parsed.depth > 20) {
        std::fprintf(stderr, "Ungültige Tiefe '%s' (erwartet: 1 bis 20).\n", d.c_str());
        return std::nullopt;
    }
    if (args.size() == 2) {
        auto result = sendrovi::FENValidator::validate(args[1]);
        if (!result) {
            std::fprintf(stderr, "%s\n", result.error().errorDescription().c_str());
            return std::nullopt;
        }
        parsed.position = std::move(result).value();
    }
    return parsed;
}

int runPerft(const std::vector<std::string>& args) {
    auto parsed = parseArguments(args);
    if (!parsed) return 2;
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t nodes = sendrovi::perft(parsed->position, parsed->depth);
    // Sets a one-microsecond floor on the elapsed time so the nodes-per-second division never
    // divides by zero on very fast runs.
    const double seconds = std::max(
        1e-6, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::printf("nodes=%llu seconds=%.3f nps=%.0f\n", static_cast<unsigned long long>(nodes),
                seconds, static_cast<double>(nodes) / seconds);
    return 0;
}

int runDivide(const std::vector<std::string>& args) {
    auto parsed = parseArguments(args);
    if (!parsed) return 2;
    std::uint64_t total = 0;
    // The total printed after the per-move lines is the sum of those lines.
    for (const auto& entry : sendrovi::perftDivide(parsed->position, parsed->depth)) {
        std::printf("%s: %llu\n", entry.move.uci().c_str(),
                    static_cast<unsigned long long>(entry.nodes));
        total += entry.nodes;
    }
    std::printf("nodes=%llu\n", static_cast<unsigned long long>(total));
    return 0;
}

// Both commands share parseArguments and therefore the same usage text.
const BenchRegistration perftRegistration{{"perft", "DEPTH [\"FEN\"]", runPerft}};
const BenchRegistration divideRegistration{{"divide", "DEPTH [\"FEN\"]", runDivide}};

} // namespace

} // namespace halvmark::bench

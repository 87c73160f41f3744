// halvmark-bench mate N "FEN" [--time SECONDS]
// Proves a mate in N moves (N at least 1) and prints one line:
//   status=proven|refuted|undecided keys=<every key move in UCI text> nodes=N seconds=T
// and, when undecided, reason="<German summary>" at the end.
//
// halvmark-bench mate presets [--time SECONDS]
// Proves the application's built-in mate puzzles, which its trainer judges with the prover,
// one line each:
//   preset="<title>" n=N status=… keys=… nodes=N seconds=T
// and a last line total_seconds=T.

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

constexpr const char* mateUsage = "N \"FEN\" [--time SECONDS] | presets [--time SECONDS]";

// A copy of the application's mate presets (its solver view model), kept here so that the
// tool needs no Qt: title, length in moves, position.
struct MatePreset {
    const char* title;
    int moves;
    const char* fen;
};
constexpr MatePreset matePresets[] = {
    {"Schäfermatt", 1, "r1bqkb1r/pppp1ppp/2n5/4p3/2B1n3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 0 4"},
    {"Morphys Opernpartie", 2, "4kb1r/p2n1ppp/4q3/4p1B1/4P3/1Q6/PPP2PPP/2KR4 w k - 1 17"},
    {"Anastasia-Matt", 3, "r4rk1/pp3ppp/8/3N4/8/3QR3/PP3PPP/6K1 w - - 0 1"},
    {"Légal-Matt", 2, "r2qkb1r/pp2nppp/3p4/2pNN3/2BnP3/3P4/PPP2PPP/R1BbK2R w KQkq - 0 1"},
    {"Grundreihenmatt", 1, "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"},
    {"Abzugsschach Matt", 3, "r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1"},
    {"Doppelschach Matt", 3, "rnb1kb1r/pp3ppp/2p5/4q3/4n3/3Q4/PPPB1PPP/2KR1BNR w kq - 0 9"},
    {"Ersticktes Matt", 4, "r6k/6pp/8/6N1/2Q5/8/5PPP/6K1 w - - 0 1"},
};

struct Proof {
    std::string status;
    std::string keys;
    unsigned long long nodes = 0;
    double seconds = 0;
    std::string reason; // the German summary of an undecided proof
};

Proof prove(const sendrovi::Position& position, int n, std::optional<double> timeLimit) {
    // The prover uses neither the table nor the evaluation; the small fallback search does.
    sendrovi::SearchEngine engine(true, 1, sendrovi::EvalWeights::standard(), nullptr, nullptr,
                                  sendrovi::TimeTuning::standard);
    const auto start = std::chrono::steady_clock::now();
    const auto result = engine.solveMateIn(position, n, timeLimit);
    Proof proof;
    proof.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    proof.status = "undecided";
    if (const auto* proven = std::get_if<sendrovi::MateProven>(&result.status.value)) {
        proof.status = "proven";
        proof.keys = proven->keyMove.uci();
        for (const auto& dual : proven->duals) {
            proof.keys += ' ';
            proof.keys += dual.uci();
        }
    } else if (std::holds_alternative<sendrovi::MateRefuted>(result.status.value)) {
        proof.status = "refuted";
    } else {
        proof.reason = result.status.summary();
    }
    proof.nodes = static_cast<unsigned long long>(result.proofNodes);
    return proof;
}

// An undecided proof says why, as the problem command does: ` reason="…"` at the end.
std::string reasonField(const Proof& proof) {
    return proof.reason.empty() ? std::string() : " reason=\"" + proof.reason + "\"";
}

int runPresets(std::optional<double> timeLimit) {
    double total = 0;
    for (const MatePreset& preset : matePresets) {
        const auto position = readFEN(preset.fen);
        if (!position) return 1;
        const Proof proof = prove(*position, preset.moves, timeLimit);
        total += proof.seconds;
        std::printf("preset=\"%s\" n=%d status=%s keys=%s nodes=%llu seconds=%.3f%s\n",
                    preset.title, preset.moves, proof.status.c_str(), proof.keys.c_str(),
                    proof.nodes, proof.seconds, reasonField(proof).c_str());
        std::fflush(stdout);
    }
    std::printf("total_seconds=%.3f\n", total);
    return 0;
}

int runMate(const std::vector<std::string>& args) {
    const bool presets = !args.empty() && args[0] == "presets";
    const std::size_t timeAt = presets ? 1 : 2;
    std::optional<double> timeLimit;
    if (args.size() == timeAt + 2 && args[timeAt] == "--time") timeLimit = parseSeconds(args[timeAt + 1]);
    if (args.size() != timeAt && !timeLimit) {
        std::fprintf(stderr, "usage: halvmark-bench mate %s\n", mateUsage);
        return 2;
    }
    if (presets) return runPresets(timeLimit);

    const std::optional<int> n = parseInteger(args[0]);
    if (!n) {
        std::fprintf(stderr, "usage: halvmark-bench mate %s\n", mateUsage);
        return 2;
    }
    if (*n < 1) {
        std::fprintf(stderr, "mate: Die Zuganzahl muss mindestens 1 sein.\n");
        return 2;
    }
    const auto position = readFEN(args[1]);
    if (!position) return 2;
    const Proof proof = prove(*position, *n, timeLimit);
    std::printf("status=%s keys=%s nodes=%llu seconds=%.3f%s\n", proof.status.c_str(),
                proof.keys.c_str(), proof.nodes, proof.seconds, reasonField(proof).c_str());
    return 0;
}

const BenchRegistration mateRegistration{{"mate", mateUsage, runMate}};

} // namespace
} // namespace halvmark::bench

// halvmark-bench eval [evals]: evaluation speed. Each evaluator scores the children of a fixed
// set of positions (make, evaluate, unmake, as a search's leaves do) until it has done `evals`
// evaluations, and prints one line:
//   evaluator=<name> network=<none|embedded|synthetic> evals=N seconds=T nps=R
// Evaluators: classic (no pawn table), classic-pawnhash, nnue-full (NNUENetwork::evaluate),
// nnue-incremental (accumulator stack). Without a built-in network the network evaluators use
// a fixed pseudo-random network of the standard size.

#include "BenchCommand.h"

#include "evaluation/Evaluation.h"
#include "evaluation/NNUEAccumulatorStack.h"
#include "evaluation/PawnHashTable.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace halvmark::bench {
namespace {

using namespace sendrovi;

// Fixed positions shared by every evaluator run, so all four output lines measure the same work;
// their legal children are generated once per run, before the clock starts.
const char* const evalPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "r1b2rk1/ppq2ppp/2n1pn2/3p4/3P4/2PBPN2/P1Q2PPP/R1B2RK1 w - - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "6k1/5ppp/8/3N4/4P3/8/5PPP/6K1 w - - 0 1",
    "8/5pk1/6p1/2b5/8/1B4P1/5PKP/8 w - - 0 1",
};

// Sets origin to "embedded" or "synthetic" and returns that network; the synthetic one comes from
// NNUENetwork::fromData, and a null result makes evalCommand exit with 1.
std::shared_ptr<const NNUENetwork> benchNetwork(const char*& origin) {
    if (NNUENetwork::embedded()) {
        origin = "embedded";
        return NNUENetwork::embedded();
    }
    origin = "synthetic";
    // A fixed seed makes the synthetic network, and so its checksum, the same on every run.
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> small(-64, 64);
    const int hidden = NNUENetwork::defaultHidden;
    std::vector<std::uint8_t> bytes = {'T',
                                       'B',
                                       'N',
                                       'N',
                                       1,
                                       0,
                                       0,
                                       0,
                                       static_cast<std::uint8_t>(hidden & 0xFF),
                                       static_cast<std::uint8_t>(hidden >> 8),
                                       0,
                                       0};
    // Every value is drawn from -64..64 and stored low byte first as its 16-bit two's complement,
    // so -1 becomes the bytes 0xFF 0xFF and 5 becomes 0x05 0x00.
    const std::size_t values = 768 * hidden + hidden + 2 * hidden;
    for (std::size_t i = 0; i < values; ++i) {
        const auto value = static_cast<std::uint16_t>(small(random));
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    return NNUENetwork::fromData(bytes).network;
}

// Evaluates each position and then each of its children, cycling through the set until `target` is
// reached; the target is only checked before a position, so the count can pass it by up to that
// position's number of legal moves.
template <typename Evaluate>
void run(const char* name, const char* networkOrigin, long long target, Evaluate&& evaluate) {
    MoveGenerator generator;
    std::vector<Position> positions;
    std::vector<std::vector<Move>> children;
    for (const char* fen : evalPositions) {
        positions.push_back(*Position::fromFEN(fen));
        children.push_back(generator.generateLegalMoves(positions.back()));
    }
    long long evals = 0;
    long long checksum = 0; // keeps the work observable
    const auto start = std::chrono::steady_clock::now();
    while (evals < target) {
        for (std::size_t i = 0; i < positions.size() && evals < target; ++i) {
            Position& position = positions[i];
            checksum += evaluate(position);
            ++evals;
            for (const Move& move : children[i]) {
                // Unmaking right after the evaluation returns the stored position to its parent,
                // so the next child and the next cycle start from the same board.
                position.makeMove(move);
                checksum += evaluate(position);
                position.unmakeMove(move);
                ++evals;
            }
        }
    }
    // The floor of 1e-9 seconds keeps nps finite when the clock shows no elapsed time.
    const double seconds = std::max(
        1e-9, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    std::printf("evaluator=%s network=%s evals=%lld seconds=%.3f nps=%.0f checksum=%lld\n", name,
                networkOrigin, evals, seconds, static_cast<double>(evals) / seconds, checksum);
    // Flushing puts each evaluator's line out as soon as it finishes, even when stdout is a pipe.
    std::fflush(stdout);
}

// Without an argument one million evaluations are run; text that stoll rejects, or a count of zero
// or below, prints the usage and exits with 2.
int evalCommand(const std::vector<std::string>& args) {
    long long target = 1'000'000;
    if (!args.empty()) {
        try {
            target = std::stoll(args[0]);
        } catch (...) {
            target = 0;
        }
        if (target <= 0) {
            std::fprintf(stderr, "usage: halvmark-bench eval [evals]\n");
            return 2;
        }
    }

    const Evaluation classic;
    run("classic", "none", target, [&](const Position& p) { return classic.evaluate(p); });
    // One pawn table is kept for the whole run, so its entries carry over between calls.
    PawnHashTable pawns;
    run("classic-pawnhash", "none", target,
        [&](const Position& p) { return classic.evaluate(p, &pawns); });

    const char* origin = "none";
    const std::shared_ptr<const NNUENetwork> network = benchNetwork(origin);
    if (!network) return 1;
    run("nnue-full", origin, target, [&](const Position& p) { return network->evaluate(p); });
    // The incremental evaluator uses one stack over the same network for its whole run.
    NNUEAccumulatorStack stack(network);
    run("nnue-incremental", origin, target, [&](const Position& p) { return stack.evaluate(p); });
    return 0;
}

// The file-scope object registers the command when the program starts.
const BenchRegistration evalRegistration({"eval", "[evals]", evalCommand});

} // namespace
} // namespace halvmark::bench

#pragma once

#include "evaluation/EvalWeights.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"

#include <functional>
#include <string_view>
#include <vector>

namespace sendrovi {

// Fits the classic evaluation weights to game results: quiet positions from PGN games, the
// mean squared difference between each game's result and the win expectation
// 1 / (10^(-k * eval / 400) + 1), a golden-section fit of k, and coordinate descent over the
// chosen weights.
//
// Error sums are spread over a fixed number of chunks (from the machine's processor count,
// not from `threads`) with one result slot each, added in chunk order: the same samples give
// bit-identical errors on 1 thread and on many.
class EvalTuner {
public:
    struct Sample {
        Position position;
        double result = 0.5; // from White's point of view: 1, 0.5 or 0
    };
    using Report = std::function<void(int pass, double error, const EvalWeights& weights)>;

    explicit EvalTuner(std::vector<Sample> samples);

    std::vector<Sample> samples;
    // Threads that work through the chunks; below 1 counts as 1.
    unsigned threads;

    // Quiet positions after non-capturing moves, from ply skipPlies on, of every game whose
    // result is decisive or drawn; unreadable games are skipped.
    static std::vector<Sample> samplesFromPGN(std::string_view text, int skipPlies);
    // Not in check, some legal move, and no legal capture that promotes or wins material.
    static bool isQuiet(const Position& position, const MoveGenerator& generator);

    // Mean squared error over the samples (0 without samples).
    double error(const EvalWeights& weights, double k) const;
    // Golden-section search for k on [0.1, 3.0].
    double fittedK(const EvalWeights& weights) const;
    // Coordinate descent with steps 4, 2, 1; report is called after every pass.
    EvalWeights tune(const EvalWeights& start, double k,
                     const std::vector<EvalWeights::Parameter>& parameters, int passes,
                     const Report& report) const;

    // Chunks of one error evaluation: 4 per active processor, 1 to 64.
    static int chunkCount();
};

} // namespace sendrovi

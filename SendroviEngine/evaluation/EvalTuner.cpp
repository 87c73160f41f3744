/*
 * Turns PGN games into quiet labelled positions, scores the classic evaluation against their
 * results, fits the scale k and then adjusts chosen weights one at a time. samplesFromPGN replays
 * each game and keeps the positions isQuiet accepts. error splits the samples into chunkCount()
 * contiguous ranges run through parallelFor, each writing only its own PartialSums slot, then adds
 * the slots in chunk order. fittedK and tune only call error, so every candidate costs one full
 * pass over all samples.
 */
#include "evaluation/EvalTuner.h"

#include "evaluation/Evaluation.h"
#include "evaluation/ParallelFor.h"
#include "rules/MoveList.h"
#include "rules/PGN.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace sendrovi {

namespace {

// One slot per chunk, zeroed at creation; each work item writes only its own slot.
class PartialSums {
public:
    // make_unique for arrays value-initialises its elements, which is what starts every slot at
    // zero.
    explicit PartialSums(std::size_t count) : values_(std::make_unique<double[]>(count)) {}
    double& operator[](std::size_t i) { return values_[i]; }

private:
    std::unique_ptr<double[]> values_;
};

// Any other result text, such as an unfinished game, gives nullopt, and samplesFromPGN then drops
// the whole game.
std::optional<double> resultValue(std::string_view result) {
    if (result == "1-0") return 1.0;
    if (result == "0-1") return 0.0;
    if (result == "1/2-1/2") return 0.5;
    return std::nullopt;
}

} // namespace

EvalTuner::EvalTuner(std::vector<Sample> samples_)
    : samples(std::move(samples_)), threads(activeProcessorCount()) {}

int EvalTuner::chunkCount() {
    // With 8 processors this gives 32 chunks, and with 20 it gives 80 clamped to 64. The count
    // never depends on `threads`, so the summation order stays fixed.
    return std::clamp(4 * static_cast<int>(activeProcessorCount()), 1, 64);
}

std::vector<EvalTuner::Sample> EvalTuner::samplesFromPGN(std::string_view text, int skipPlies) {
    std::vector<Sample> samples;
    const MoveGenerator generator;
    for (const std::string& gameText : PGN::splitGames(text)) {
        auto parsed = PGN::parseResult(gameText);
        if (!parsed) continue;
        const PGNGame& game = parsed.value();
        const auto result = resultValue(game.result);
        if (!result) continue;
        Position position = game.initialPosition;
        int ply = 0;
        for (const Move& move : game.moves) {
            ++ply;
            // This is tested before makeMove, while the destination still holds the captured
            // piece; an en-passant target square is empty, so it needs its own flag.
            const bool capture = move.isEnPassant || position.piece(move.to).has_value();
            position.makeMove(move);
            // ply counts from 1 after the first move, so skipPlies 10 keeps positions from the one
            // after the tenth move onward, and any value up to 1 keeps every ply.
            if (ply >= skipPlies && !capture && isQuiet(position, generator)) {
                Sample sample{position, *result};
                sample.position.history.clear(); // the evaluation needs the board only
                samples.push_back(std::move(sample));
            }
        }
    }
    return samples;
}

bool EvalTuner::isQuiet(const Position& position, const MoveGenerator& generator) {
    // Positions in check, as well as mates and stalemates, are rejected before any capture is
    // examined.
    if (generator.isInCheck(position.sideToMove, position)) return false;
    if (!generator.hasLegalMove(position)) return false;
    MoveList captures;
    generator.generateCaptures(position, captures);
    for (const Move& capture : captures) {
        if (capture.promotion) return false;
        // An exchange scoring 0, an even trade, still leaves the position quiet; only a gain of at
        // least 1 rejects it.
        if (generator.staticExchange(capture, position) >= 1) return false;
    }
    return true;
}

double EvalTuner::error(const EvalWeights& weights, double k) const {
    const std::size_t n = samples.size();
    // This guard also keeps the division at the end from dividing by zero.
    if (n == 0) return 0.0;
    const std::size_t chunks = static_cast<std::size_t>(chunkCount());
    // Ceiling division: with n = 100 and 32 chunks the size is 4, so chunks 25 to 31 get empty
    // ranges and write 0.
    const std::size_t size = (n + chunks - 1) / chunks;
    // Without a network, evaluate takes the classic path.
    const Evaluation evaluation(weights, nullptr);
    PartialSums sums(chunks);
    parallelFor(chunks, std::max(threads, 1u), [&](std::size_t chunk) {
        const std::size_t begin = std::min(chunk * size, n);
        const std::size_t end = std::min(begin + size, n);
        double sum = 0.0;
        for (std::size_t i = begin; i < end; ++i) {
            const Sample& sample = samples[i];
            int score = evaluation.evaluate(sample.position);
            // evaluate scores from the side to move, and sample.result is from White's view, so
            // Black's scores are negated.
            if (sample.position.sideToMove == Color::black) score = -score;
            // With k = 1, a score of 0 gives 0.5 and a score of 400 gives 1 / (0.1 + 1) ≈ 0.909.
            const double expected = 1.0 / (std::pow(10.0, -k * score / 400.0) + 1.0);
            const double diff = sample.result - expected;
            sum += diff * diff;
        }
        sums[chunk] = sum;
    });
    double total = 0.0;
    for (std::size_t i = 0; i < chunks; ++i)
        total += sums[i];
    return total / static_cast<double>(n);
}

double EvalTuner::fittedK(const EvalWeights& weights) const {
    constexpr double goldenRatio = 0.6180339887498949;
    double lo = 0.1;
    double hi = 3.0;
    // Each step keeps 0.618 of the interval: after 30 steps the width is 2.9 × 0.618^30 ≈ 1.6e-6.
    // Both probes are recomputed every step, so the search costs 60 error passes.
    for (int step = 0; step < 30; ++step) {
        const double d = (hi - lo) * goldenRatio;
        const double a = hi - d;
        const double b = lo + d;
        // Keeps the part that holds the lower probe; this converges to the minimum only if the
        // error has a single minimum on the interval.
        if (error(weights, a) < error(weights, b))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) / 2.0;
}

EvalWeights EvalTuner::tune(const EvalWeights& start, double k,
                            const std::vector<EvalWeights::Parameter>& parameters, int passes,
                            const Report& report) const {
    EvalWeights weights = start;
    double best = error(weights, k);
    // Each parameter keeps its own step, and it halves only when neither direction improves;
    // acceptance never restores a larger step.
    std::vector<int> steps(parameters.size(), 4);
    const int passCount = std::max(passes, 1);

    // A candidate whose weight would leave the evaluation's safe range is not tried.
    auto tryValue = [&](EvalWeights::Parameter parameter, long long value) {
        // value is long long, so current ± step is computed without int overflow before this range
        // check.
        if (value < EvalWeights::minValue || value > EvalWeights::maxValue) return false;
        EvalWeights candidate = weights;
        candidate[parameter] = static_cast<int>(value);
        const double candidateError = error(candidate, k);
        if (candidateError < best) {
            weights = candidate;
            best = candidateError;
            return true;
        }
        return false;
    };

    for (int pass = 1; pass <= passCount; ++pass) {
        bool accepted = false;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const EvalWeights::Parameter parameter = parameters[i];
            const long long current = weights[parameter];
            // Through short-circuiting, the downward step is tried only when the upward one fails.
            // An accepted value changes `weights` at once, so the next parameter is tried from the
            // improved set.
            if (tryValue(parameter, current + steps[i]) ||
                tryValue(parameter, current - steps[i])) {
                accepted = true;
            } else if (steps[i] > 1) {
                steps[i] /= 2;
            }
        }
        if (report) report(pass, best, weights);
        const bool finestSteps =
            std::all_of(steps.begin(), steps.end(), [](int s) { return s <= 1; });
        // The loop stops early only after a pass with no improvement once every step is 1; passes
        // below 1 still give one pass.
        if (!accepted && finestSteps) break;
    }
    return weights;
}

} // namespace sendrovi

/*
 * Formats one finished search iteration as UCI "info" lines, and a score as "mate" or "cp" text.
 * uciInfoLines derives the time and speed once, then has infoLine build either one line per ranked
 * line or a single line for the best line.
 */
#include "uci/UCIReport.h"

#include <algorithm>
#include <cmath>

#include "evaluation/Evaluation.h"

namespace sendrovi {

namespace {

std::string infoLine(int depth, const int* rank, int score, std::uint64_t nodes, std::uint64_t nps,
                     std::int64_t milliseconds, const std::vector<Move>& pv) {
    std::string line = "info depth " + std::to_string(depth);
    // rank is null for the single-line form, which then carries no multipv field.
    if (rank)
        line += " multipv " + std::to_string(*rank);
    line += " score " + uciScoreText(score);
    line += " nodes " + std::to_string(nodes);
    line += " nps " + std::to_string(nps);
    line += " time " + std::to_string(milliseconds);
    line += " pv";
    for (std::size_t i = 0; i < pv.size(); ++i) {
        line += ' ';
        line += pv[i].uci();
    }
    if (pv.empty())
        line += ' ';
    return line;
}

} // namespace

std::string uciScoreText(int score) {
    if (const auto moves = Evaluation::mateInMoves(score))
        return "mate " + std::to_string(*moves);
    return "cp " + std::to_string(score);
}

std::vector<std::string> uciInfoLines(const SearchProgress& progress, double elapsed, int multiPV) {
    // NaN, infinite or negative times count as zero. time is at least 1 ms and nps divides by at
    // least 1 ms: 1000000 nodes in 0.5 s give time 500 and nps 2000000, and in 0 s give time 1 and
    // nps 1000000000.
    const double safeElapsed = std::isfinite(elapsed) ? std::max(elapsed, 0.0) : 0.0;
    const auto milliseconds = std::max<std::int64_t>(static_cast<std::int64_t>(safeElapsed * 1000.0), 1);
    const auto nps = static_cast<std::uint64_t>(static_cast<double>(progress.nodes) /
                                                std::max(safeElapsed, 0.001));
    std::vector<std::string> lines;
    // With MultiPV 1, or no ranked lines, the best line is built from progress.score and
    // progress.pv.
    if (multiPV > 1 && !progress.lines.empty()) {
        for (const SearchLine& entry : progress.lines)
            lines.push_back(infoLine(progress.depth, &entry.rank, entry.score, progress.nodes, nps,
                                     milliseconds, entry.principalVariation));
    } else {
        lines.push_back(infoLine(progress.depth, nullptr, progress.score, progress.nodes, nps,
                                 milliseconds, progress.pv));
    }
    return lines;
}

} // namespace sendrovi

// halvmark-bench analyze FILE.pgn [--seconds S] [--depth D]
// Analyses the first game of the file with the built-in engine and prints one line per judged
// move, one summary line per side and the totals:
//   move=6… san=Nf6 judgement=?? loss=812 best=Nh6 before=0.30 after=#1
//   side=black inaccuracies=0 mistakes=0 blunders=1 acpl=203
//   positions=8 seconds=T

#include "BenchArguments.h"
#include "BenchCommand.h"
#include "BenchFiles.h"

#include "rules/PGN.h"
#include "search/GameAnalyzer.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace halvmark::bench {
namespace {

constexpr const char* analyzeUsage = "FILE.pgn [--seconds S] [--depth D]";

int runAnalyze(const std::vector<std::string>& args) {
    sendrovi::GameAnalyzer analyzer;
    analyzer.secondsPerPosition = 0.5;
    analyzer.maxDepth = 10;
    bool ok = !args.empty();
    for (std::size_t i = 1; ok && i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            ok = false;
        } else if (args[i] == "--seconds") {
            const auto value = parseSeconds(args[i + 1]);
            ok = value.has_value();
            if (ok) analyzer.secondsPerPosition = *value;
        } else if (args[i] == "--depth") {
            const auto value = parseInteger(args[i + 1]);
            ok = value && *value >= 1;
            if (ok) analyzer.maxDepth = *value;
        } else {
            ok = false;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "usage: halvmark-bench analyze %s\n", analyzeUsage);
        return 2;
    }

    const auto text = readPgnFile(args[0]);
    if (!text) return 2;
    const auto game = sendrovi::PGN::parseResult(*text);
    if (!game) {
        std::fprintf(stderr, "%s\n", game.error().errorDescription().c_str());
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const auto report = analyzer.analyze(game->initialPosition, game->moves, nullptr);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!report) return 1;

    for (const auto& assessment : report->assessments) {
        if (!assessment.judgement) continue;
        std::printf("move=%s san=%s judgement=%s loss=%d best=%s before=%s after=%s\n",
                    assessment.moveNumberText.c_str(), assessment.san.c_str(),
                    std::string(sendrovi::rawValue(*assessment.judgement)).c_str(),
                    assessment.centipawnLoss, assessment.bestSAN.value_or("-").c_str(),
                    assessment.before.pgnValue().c_str(), assessment.after.pgnValue().c_str());
    }
    for (const auto side : sendrovi::allColors) {
        const auto summary = report->summary(side);
        std::printf("side=%s inaccuracies=%d mistakes=%d blunders=%d acpl=%d\n",
                    side == sendrovi::Color::white ? "white" : "black", summary.inaccuracies,
                    summary.mistakes, summary.blunders, summary.averageCentipawnLoss);
    }
    std::printf("positions=%zu seconds=%.3f\n", report->evaluations.size(), seconds);
    return 0;
}

const BenchRegistration analyzeRegistration{{"analyze", analyzeUsage, runAnalyze}};

} // namespace
} // namespace halvmark::bench

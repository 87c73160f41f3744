// halvmark-bench analyze FILE.pgn [--seconds S] [--depth D] [--referee ENGINE] [--referee-depth N]
// Analyses the first game of the file with the built-in engine and prints one line per judged
// move, one summary line per side and the totals:
//   move=6… san=Nf6 judgement=?? loss=812 best=Nh6 before=0.30 after=#1
//   side=black inaccuracies=0 mistakes=0 blunders=1 acpl=203
//   positions=8 seconds=T
// With a referee (an outside UCI engine, e.g. Stockfish) every ply is judged a second time from
// the referee's own scores of its best move and of the played move (both at the referee depth,
// one thread, a fresh hash per search) on the same winning-chances scale; then a line per ply
// where the two symbols differ (the referee's best move in UCI text, its two scores for the mover)
// and the agreement:
//   referee_move=8. san=Nc3 judgement=?? referee=- referee_best=b3b7 best_score=222 …
//   referee_plies=33 agree=26 apart=4
// "apart" counts plies whose symbols are two levels or more apart (none, ?!, ?, ??).

#include "BenchArguments.h"
#include "BenchCommand.h"
#include "BenchFiles.h"

#include "rules/PGN.h"
#include "search/GameAnalyzer.h"
#include "uci/UCIEngine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvmark::bench {
namespace {

constexpr const char* analyzeUsage =
    "FILE.pgn [--seconds S] [--depth D] [--referee ENGINE] [--referee-depth N]";

// An outside engine that judges one position, or one move of it, by a search to a fixed depth.
class Referee {
public:
    static std::unique_ptr<Referee> start(const std::string& path) {
        auto launched = sendrovi::UCIEngine::launch(path);
        if (!launched) return failed(path, launched.error());
        auto referee = std::unique_ptr<Referee>(new Referee(std::move(launched.value())));
        referee->engine_->setTiming({replySeconds, searchSeconds});
        if (auto started = referee->engine_->start(); !started)
            return failed(path, started.error());
        if (auto applied = referee->engine_->apply({{"Threads", "1"}}); !applied)
            return failed(path, applied.error());
        return referee;
    }

    struct Answer {
        int score = 0;        // search convention, side to move's view
        std::string bestMove; // "-" without one
    };

    // `moves` are played from `fen`; `only` restricts the search to that move. Every search
    // starts a new game, so no search leans on the hash of the one before.
    std::optional<Answer> search(const std::string& fen, const std::vector<std::string>& moves,
                                 int depth, const std::string& only = {}) {
        sendrovi::UCIEngine::AnalysisRequest request{fen, moves, {}, std::nullopt, depth};
        if (!only.empty()) request.searchMoves.push_back(only);
        const auto analysis = engine_->analyze(request, engine_->path());
        if (!analysis || analysis->lines.empty() || analysis->lines.front().multipv != 1)
            return std::nullopt;
        const auto score = analysis->lines.front().searchScore();
        if (!score) return std::nullopt;
        return Answer{*score, analysis->bestMove.value_or("-")};
    }

private:
    static constexpr double replySeconds = 30;
    static constexpr double searchSeconds = 600;

    explicit Referee(std::unique_ptr<sendrovi::UCIEngine> engine) : engine_(std::move(engine)) {}

    static std::unique_ptr<Referee> failed(const std::string& path,
                                           const sendrovi::UCIError& error) {
        std::fprintf(stderr, "%s kann nicht gestartet werden: %s\n", path.c_str(),
                     error.errorDescription().c_str());
        return nullptr;
    }

    std::unique_ptr<sendrovi::UCIEngine> engine_; // stops the engine when destroyed
};

// The symbol's level: none 0, ?! 1, ? 2, ?? 3.
int judgementLevel(std::optional<sendrovi::MoveJudgement> judgement) {
    return judgement ? static_cast<int>(*judgement) + 1 : 0;
}

std::string judgementText(std::optional<sendrovi::MoveJudgement> judgement) {
    return judgement ? std::string(sendrovi::rawValue(*judgement)) : "-";
}

// Judges every ply with the referee and prints where it differs and the agreement.
bool referee(const std::string& path, int depth, const sendrovi::GameAnalysisReport& report) {
    const auto engine = Referee::start(path);
    if (!engine) return false;
    const std::string fen = report.initialPosition.fen();
    std::vector<std::string> played;
    int agree = 0;
    int apart = 0;
    const auto silent = [&path](const sendrovi::MoveAssessment& assessment) {
        std::fprintf(stderr, "%s gibt zu %s%s keine Bewertung.\n", path.c_str(),
                     assessment.moveNumberText.c_str(), assessment.san.c_str());
        return false;
    };
    for (const auto& assessment : report.assessments) {
        const std::string move = assessment.move.uci();
        const auto best = engine->search(fen, played, depth);
        if (!best) return silent(assessment);
        std::optional<sendrovi::MoveJudgement> verdict;
        int playedScore = best->score;
        if (best->bestMove != move) {
            const auto own = engine->search(fen, played, depth, move);
            if (!own) return silent(assessment);
            playedScore = own->score;
            // Side to move's view on both sides of the drop, so no sign is needed.
            verdict = sendrovi::moveJudgementForDrop(
                sendrovi::GameEvaluation{best->score}.winningChances() -
                sendrovi::GameEvaluation{playedScore}.winningChances());
        }
        played.push_back(move);
        const int distance =
            std::abs(judgementLevel(verdict) - judgementLevel(assessment.judgement));
        if (distance == 0) {
            ++agree;
            continue;
        }
        if (distance >= 2) ++apart;
        std::printf("referee_move=%s san=%s judgement=%s referee=%s referee_best=%s "
                    "best_score=%d played_score=%d\n",
                    assessment.moveNumberText.c_str(), assessment.san.c_str(),
                    judgementText(assessment.judgement).c_str(), judgementText(verdict).c_str(),
                    best->bestMove.c_str(), best->score, playedScore);
    }
    std::printf("referee_plies=%zu agree=%d apart=%d\n", report.assessments.size(), agree, apart);
    return true;
}

int runAnalyze(const std::vector<std::string>& args) {
    sendrovi::GameAnalyzer analyzer;
    analyzer.secondsPerPosition = 0.5;
    analyzer.maxDepth = 10;
    std::string refereePath;
    int refereeDepth = 18;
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
        } else if (args[i] == "--referee") {
            refereePath = args[i + 1];
        } else if (args[i] == "--referee-depth") {
            const auto value = parseInteger(args[i + 1]);
            ok = value && *value >= 1;
            if (ok) refereeDepth = *value;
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
    if (!refereePath.empty() && !referee(refereePath, refereeDepth, *report)) return 1;
    return 0;
}

const BenchRegistration analyzeRegistration{{"analyze", analyzeUsage, runAnalyze}};

} // namespace
} // namespace halvmark::bench

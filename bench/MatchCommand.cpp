// halvmark-bench match: the built-in engine against an outside UCI engine, to track strength.
//
//   halvmark-bench match --engine /usr/games/stockfish --games 20 --movetime 100
//       [--concurrency 2] [--option "UCI_LimitStrength=true"] [--option "UCI_Elo=1800"]
//       [--elo0 0 --elo1 10] [--no-sprt] [--pgn games.pgn]
//
// One line per finished game, then the last line
//   wins=W draws=D losses=L elo=E margin=M sprt=<open|h0|h1>
// counted from the built-in engine's side.

#include "BenchCommand.h"

#include "evaluation/EndgameTablebase.h"
#include "uci/EngineMatch.h"
#include "uci/MatchPlayer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>

namespace halvmark::bench {
namespace {

using namespace sendrovi;

std::string number(double value) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

const char* sprtState(SPRT::Decision decision) {
    switch (decision) {
    case SPRT::Decision::h0:
        return "h0";
    case SPRT::Decision::h1:
        return "h1";
    case SPRT::Decision::open:
        break;
    }
    return "open";
}

int runMatch(const std::vector<std::string>& args) {
    std::string enginePath;
    std::string pgnPath;
    std::vector<UCIOptionAssignment> options;
    MatchConfiguration config;
    config.games = 20;
    config.concurrency = 1;
    config.movetime = 0.1;
    double elo0 = 0, elo1 = 10;
    bool useSPRT = true;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& key = args[i];
        const bool hasValue = i + 1 < args.size();
        try {
            if (key == "--engine" && hasValue) {
                enginePath = args[++i];
            } else if (key == "--games" && hasValue) {
                config.games = std::stoll(args[++i]);
            } else if (key == "--movetime" && hasValue) {
                config.movetime = std::stod(args[++i]) / 1000.0;
            } else if (key == "--concurrency" && hasValue) {
                config.concurrency = std::stoll(args[++i]);
            } else if (key == "--option" && hasValue) {
                for (auto& option : UCIOptionAssignment::parseList(args[++i]))
                    options.push_back(std::move(option));
            } else if (key == "--elo0" && hasValue) {
                elo0 = std::stod(args[++i]);
            } else if (key == "--elo1" && hasValue) {
                elo1 = std::stod(args[++i]);
            } else if (key == "--no-sprt") {
                useSPRT = false;
            } else if (key == "--pgn" && hasValue) {
                pgnPath = args[++i];
            } else {
                std::fprintf(stderr, "match: unknown or incomplete argument %s\n", key.c_str());
                return 2;
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "match: not a number after %s\n", key.c_str());
            return 2;
        }
    }
    if (enginePath.empty()) {
        std::fprintf(stderr, "match: --engine PATH is required\n");
        return 2;
    }
    if (useSPRT) config.sprt = SPRT(elo0, elo1, 0.05, 0.05);

    EndgameTablebase::shared().prepare(); // adjudication by the built-in tables once built

    std::ofstream pgn;
    if (!pgnPath.empty()) pgn.open(pgnPath, std::ios::app);
    std::mutex outputLock;

    EngineMatch match(config, [&](int index) -> UCIResult<std::unique_ptr<MatchPlayer>> {
        if (index == 0)
            return std::unique_ptr<MatchPlayer>(std::make_unique<InternalMatchPlayer>(
                "Halvmark", 0.02, true));
        auto outside = UCIMatchPlayer::start(enginePath, options);
        if (!outside) return outside.error();
        return std::unique_ptr<MatchPlayer>(std::move(outside.value()));
    });
    const auto result = match.run([&](const MatchGameResult& game, const MatchScore& score) {
        std::lock_guard guard(outputLock);
        std::printf("game=%lld white=\"%s\" black=\"%s\" result=%s reason=\"%s\" plies=%zu "
                    "score=%lld-%lld-%lld\n",
                    static_cast<long long>(game.index + 1), game.whiteName.c_str(),
                    game.blackName.c_str(), game.result.c_str(), game.reason.c_str(),
                    game.moves.size(), static_cast<long long>(score.wins),
                    static_cast<long long>(score.draws), static_cast<long long>(score.losses));
        std::fflush(stdout);
        if (pgn) pgn << game.pgn() << "\n";
    });
    if (!result) {
        std::fprintf(stderr, "match: %s\n", result.error().errorDescription().c_str());
        return 1;
    }
    const MatchScore& score = *result;
    const auto elo = score.elo();
    std::printf("wins=%lld draws=%lld losses=%lld elo=%s margin=%s sprt=%s\n",
                static_cast<long long>(score.wins), static_cast<long long>(score.draws),
                static_cast<long long>(score.losses), number(elo.value).c_str(),
                number(elo.margin).c_str(), sprtState(match.sprtOutcome().decision));
    return 0;
}

const BenchRegistration registration{{
    "match",
    "--engine PATH [--games N] [--movetime MS] [--concurrency C] [--option \"Name=Wert\"]... "
    "[--elo0 E --elo1 E | --no-sprt] [--pgn FILE]",
    runMatch,
}};

} // namespace
} // namespace halvmark::bench

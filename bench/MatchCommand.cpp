// halvmark-bench match: the built-in engine against an outside UCI engine or against itself
// with another evaluation, to track strength.
//
//   halvmark-bench match --engine /usr/games/stockfish --games 20 --movetime 100
//       [--concurrency 2] [--option "UCI_LimitStrength=true"] [--option "UCI_Elo=1800"]
//       [--elo0 0 --elo1 10] [--no-sprt] [--pgn games.pgn]
//   halvmark-bench match --opponent classic [--network FILE] ...
//   halvmark-bench match --first-engine build/halvmark-uci --engine /usr/games/glaurung ...
//
// The first player is the built-in search with the built-in network (or --network FILE, or
// --classic), or an outside engine given by --first-engine. The second is the outside engine
// of --engine, or the built-in search with --opponent classic | builtin | FILE (a network).
// Outside engines get "Threads=1" unless an option names Threads: strength is compared one
// thread against one thread. Openings are book lines of --opening-plies plies (8) extended by
// --random-plies random moves (0).
//
// One line per finished game, then the last line
//   wins=W draws=D losses=L elo=E margin=M sprt=<open|h0|h1>
// counted from the built-in engine's side.

#include "BenchCommand.h"

#include "evaluation/EndgameTablebase.h"
#include "uci/EngineMatch.h"
#include "uci/MatchPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>

namespace halvmark::bench {
namespace {

using namespace sendrovi;

// Formats a value for the summary line: infinities become "inf" or "-inf", and any other value is
// printed with one decimal, e.g. 12.345 gives "12.3".
std::string number(double value) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Turns an SPRT decision into the token for the summary line; open, and any value not named in the
// switch, give "open".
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

// Parses the arguments, hands EngineMatch a factory that builds each player, prints one line per
// finished game and then the summary. Returns 2 for bad arguments, 1 when a network does not load
// or the match fails, and 0 otherwise.
int runMatch(const std::vector<std::string>& args) {
    std::string enginePath;
    std::string firstEnginePath;
    std::string opponent;
    std::string networkPath;
    bool firstClassic = false;
    std::string pgnPath;
    std::vector<UCIOptionAssignment> options;
    // These defaults apply unless the arguments override them: 20 games, one at a time, 0.1
    // seconds per move. The configuration holds movetime in seconds, while --movetime takes
    // milliseconds.
    MatchConfiguration config;
    config.games = 20;
    config.concurrency = 1;
    config.movetime = 0.1;
    double elo0 = 0, elo1 = 10;
    bool useSPRT = true;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& key = args[i];
        // An option that takes a value matches only when another argument follows, so a trailing
        // "--games" falls through to the unknown-argument branch.
        const bool hasValue = i + 1 < args.size();
        // std::stoll and std::stod throw on text that does not start with a number or is out of
        // range. Every std::exception from this body is reported as "not a number". Trailing text
        // after the digits is ignored, so "8x" reads as 8.
        try {
            if (key == "--engine" && hasValue) {
                enginePath = args[++i];
            } else if (key == "--first-engine" && hasValue) {
                firstEnginePath = args[++i];
            } else if (key == "--opponent" && hasValue) {
                opponent = args[++i];
            } else if (key == "--network" && hasValue) {
                networkPath = args[++i];
            } else if (key == "--classic") {
                firstClassic = true;
            } else if (key == "--opening-plies" && hasValue) {
                // Negative ply counts are clamped to zero, e.g. "--opening-plies -3" gives 0.
                config.openingPlies = std::max(0LL, std::stoll(args[++i]));
            } else if (key == "--random-plies" && hasValue) {
                config.randomPlies = std::max(0LL, std::stoll(args[++i]));
            } else if (key == "--games" && hasValue) {
                config.games = std::stoll(args[++i]);
            } else if (key == "--movetime" && hasValue) {
                // Milliseconds to seconds, e.g. "--movetime 250" becomes 0.25.
                config.movetime = std::stod(args[++i]) / 1000.0;
            } else if (key == "--concurrency" && hasValue) {
                config.concurrency = std::stoll(args[++i]);
            } else if (key == "--option" && hasValue) {
                // One --option argument may carry several assignments. Repeated --option arguments
                // accumulate in order.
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
    // Exactly one of --engine and --opponent must be given. Giving both, or neither, is an error.
    // --first-engine does not count toward this check.
    if (enginePath.empty() == opponent.empty()) {
        std::fprintf(stderr,
                     "match: give either --engine PATH or --opponent classic|builtin|FILE\n");
        return 2;
    }
    // The name is compared exactly and case-sensitively. The same option list goes to every
    // outside engine, including the one from --first-engine, so Threads=1 reaches both when
    // neither option names Threads.
    const auto namesThreads = [](const UCIOptionAssignment& option) {
        return option.name == "Threads";
    };
    if (std::none_of(options.begin(), options.end(), namesThreads))
        options.emplace_back("Threads", "1");

    // On failure, prints the loader's message and returns nullopt. Each caller then returns 1.
    auto loadNetwork =
        [](const std::string& path) -> std::optional<std::shared_ptr<const NNUENetwork>> {
        auto loaded = NNUENetwork::fromFile(path);
        if (!loaded.network) {
            std::fprintf(stderr, "match: %s: %s\n", path.c_str(),
                         loaded.error->germanDescription().c_str());
            return std::nullopt;
        }
        return loaded.network;
    };
    std::shared_ptr<const NNUENetwork> firstNetwork = NNUENetwork::embedded();
    // --network is applied after --classic, so a network file takes precedence over --classic when
    // both are given.
    if (firstClassic) firstNetwork = nullptr;
    if (!networkPath.empty()) {
        auto loaded = loadNetwork(networkPath);
        if (!loaded) return 1;
        firstNetwork = *loaded;
    }
    // The second network stays null for "classic" and when --engine is used. "builtin" selects the
    // embedded network, and any other value is read as a network file path.
    std::shared_ptr<const NNUENetwork> secondNetwork;
    if (!opponent.empty() && opponent != "classic") {
        if (opponent == "builtin") {
            secondNetwork = NNUENetwork::embedded();
        } else {
            auto loaded = loadNetwork(opponent);
            if (!loaded) return 1;
            secondNetwork = *loaded;
        }
    }
    // The first player's name depends only on whether it has a network. It goes unused when
    // --first-engine supplies the first player.
    const std::string firstName = firstNetwork ? "Halvmark" : "Halvmark klassisch";
    const std::string secondName =
        opponent == "classic" ? "Halvmark klassisch" : "Halvmark (Gegner)";
    // Both error bounds are 0.05. With --no-sprt, config.sprt keeps its default value.
    if (useSPRT) config.sprt = SPRT(elo0, elo1, 0.05, 0.05);

    EndgameTablebase::shared().prepare(); // adjudication by the built-in tables once built

    std::ofstream pgn;
    // The file is opened for appending. If opening fails, the stream tests false and the game
    // callback writes no PGN.
    if (!pgnPath.empty()) pgn.open(pgnPath, std::ios::app);
    // Guards stdout and the PGN stream inside the per-game callback, so that lines from games
    // finishing at the same time do not interleave.
    std::mutex outputLock;

    // Index 0 is the first player and any other index is the second. Player 0 is the
    // --first-engine process if one was given, else the built-in search. The second player is the
    // built-in search when --opponent is set, else the --engine process. A failure to start an
    // outside engine is returned as the factory's error.
    EngineMatch match(config, [&](int index) -> UCIResult<std::unique_ptr<MatchPlayer>> {
        if (index == 0 && !firstEnginePath.empty()) {
            auto first = UCIMatchPlayer::start(firstEnginePath, options);
            if (!first) return first.error();
            return std::unique_ptr<MatchPlayer>(std::move(first.value()));
        }
        if (index == 0)
            return std::unique_ptr<MatchPlayer>(
                std::make_unique<InternalMatchPlayer>(firstName, 0.02, true, firstNetwork));
        if (!opponent.empty())
            return std::unique_ptr<MatchPlayer>(
                std::make_unique<InternalMatchPlayer>(secondName, 0.02, true, secondNetwork));
        auto outside = UCIMatchPlayer::start(enginePath, options);
        if (!outside) return outside.error();
        return std::unique_ptr<MatchPlayer>(std::move(outside.value()));
    });
    // The callback receives the finished game and the running score. The game index is zero-based,
    // so it is printed as index + 1.
    const auto result = match.run([&](const MatchGameResult& game, const MatchScore& score) {
        std::lock_guard guard(outputLock);
        std::printf("game=%lld white=\"%s\" black=\"%s\" result=%s reason=\"%s\" plies=%zu "
                    "score=%lld-%lld-%lld\n",
                    static_cast<long long>(game.index + 1), game.whiteName.c_str(),
                    game.blackName.c_str(), game.result.c_str(), game.reason.c_str(),
                    game.moves.size(), static_cast<long long>(score.wins),
                    static_cast<long long>(score.draws), static_cast<long long>(score.losses));
        std::fflush(stdout);
        // Each game is followed by an empty line so that games in the appended file stay
        // separated.
        if (pgn) pgn << game.pgn() << "\n";
    });
    // A match-level failure, such as an engine that cannot be started, ends the command with 1
    // after printing the error.
    if (!result) {
        std::fprintf(stderr, "match: %s\n", result.error().errorDescription().c_str());
        return 1;
    }
    const MatchScore& score = *result;
    const auto elo = score.elo();
    // Elo and its margin are formatted by number(), and the SPRT token comes from the match's
    // final outcome.
    std::printf("wins=%lld draws=%lld losses=%lld elo=%s margin=%s sprt=%s\n",
                static_cast<long long>(score.wins), static_cast<long long>(score.draws),
                static_cast<long long>(score.losses), number(elo.value).c_str(),
                number(elo.margin).c_str(), sprtState(match.sprtOutcome().decision));
    return 0;
}

// Registers the command as "match" with its usage text.
const BenchRegistration matchRegistration{{
    "match",
    "--engine PATH | --opponent classic|builtin|FILE [--first-engine PATH] "
    "[--network FILE | --classic] [--opening-plies N] [--random-plies N] [--games N] [--movetime "
    "MS] [--concurrency C] [--option \"Name=Wert\"]... "
    "[--elo0 E --elo1 E | --no-sprt] [--pgn FILE]",
    runMatch,
}};

} // namespace
} // namespace halvmark::bench

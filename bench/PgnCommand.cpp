// halvmark-bench pgn FILE
//     Reads every game of a PGN file (cut into games, then each game read) -> games=N plies=P
//     errors=E seconds=T; the file size divided by T is the reading speed. Files over 256 MB
//     are refused, as by analyze.
// halvmark-bench pgn-generate GAMES FILE
//     Writes GAMES reproducible random games (tags, comments, clock commands, NAGs) to FILE,
//     as input for the reading benchmark -> games=N bytes=B

#include "BenchCommand.h"
#include "BenchFiles.h"

#include "rules/MoveGenerator.h"
#include "rules/MoveList.h"
#include "rules/PGN.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

namespace halvmark::bench {

namespace {

int runPgn(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: FILE\n");
        return 2;
    }
    auto contents = readPgnFile(args[0]);
    if (!contents) return 1;
    const std::string text = std::move(*contents);

    // Build the process-wide attack tables and keys first: a one-time cost, not reading speed.
    const sendrovi::Position warmUp;
    (void)sendrovi::MoveGenerator().isInCheck(warmUp.sideToMove, warmUp);

    const auto start = std::chrono::steady_clock::now();
    long long games = 0;
    long long plies = 0;
    long long errors = 0;
    for (const std::string& game : sendrovi::PGN::splitGames(text)) {
        ++games;
        const auto result = sendrovi::PGN::parseResult(game);
        if (result) {
            plies += static_cast<long long>(result->moves.size());
        } else {
            ++errors;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("games=%lld plies=%lld errors=%lld seconds=%.3f\n", games, plies, errors, seconds);
    return 0;
}

// A random legal game from the start position, annotated the way online exports are.
sendrovi::PGNGame randomGame(std::mt19937_64& random, int index) {
    sendrovi::PGNGame game;
    game.tags = {{"Event", "Zufallspartie"},
                 {"Site", "halvmark-bench"},
                 {"Date", "2024.01.01"},
                 {"Round", std::to_string(index + 1)},
                 {"White", "Weiß " + std::to_string(index % 97)},
                 {"Black", "Schwarz " + std::to_string(index % 89)}};
    const sendrovi::MoveGenerator generator;
    sendrovi::Position position = game.initialPosition;
    const int maxPlies = 40 + static_cast<int>(random() % 120);
    sendrovi::MoveList legal;
    for (int ply = 0; ply < maxPlies; ++ply) {
        generator.generateLegalMoves(position, legal);
        if (legal.empty()) break;
        const sendrovi::Move move = legal[static_cast<int>(random() % legal.size())];
        position.makeMove(move);
        game.moves.push_back(move);
        const int key = ply + 1;
        if (random() % 4 == 0) {
            const int seconds = 600 - ply * 3;
            char clock[48];
            std::snprintf(clock, sizeof clock, "[%%clk 0:%02d:%02d]", seconds / 60, seconds % 60);
            game.annotations.comments[key].push_back(clock);
        }
        if (random() % 25 == 0) {
            static constexpr const char* nags[] = {"$1", "$2", "$3", "$4", "$5", "$6"};
            game.annotations.nags[key].emplace_back(nags[random() % 6]);
        }
    }
    static constexpr const char* results[] = {"1-0", "0-1", "1/2-1/2", "*"};
    game.result = std::string(results[random() % 4]);
    return game;
}

int runPgnGenerate(const std::vector<std::string>& args) {
    int count = 0;
    if (args.size() != 2 ||
        std::from_chars(args[0].data(), args[0].data() + args[0].size(), count).ec != std::errc() ||
        count < 1) {
        std::fprintf(stderr, "usage: GAMES FILE\n");
        return 2;
    }
    std::ofstream out(args[1], std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "Datei '%s' kann nicht geschrieben werden.\n", args[1].c_str());
        return 1;
    }
    std::mt19937_64 random(20240101);
    long long bytes = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = sendrovi::PGN::exportGame(randomGame(random, i)) + "\n";
        bytes += static_cast<long long>(text.size());
        out << text;
    }
    std::printf("games=%d bytes=%lld\n", count, bytes);
    return out ? 0 : 1;
}

const BenchRegistration pgnRegistration{{"pgn", "FILE", runPgn}};
const BenchRegistration pgnGenerateRegistration{{"pgn-generate", "GAMES FILE", runPgnGenerate}};

} // namespace

} // namespace halvmark::bench

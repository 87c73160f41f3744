// halvmark-bench uci-match [GAMES] [MOVETIME_MS] [OPPONENT] [NAME=VALUE ...]
//   Plays halvmark-uci against another UCI engine (default /usr/games/stockfish) at a fixed
//   time per move, colours alternating, each pair of games from one of a few short openings.
//   NAME=VALUE pairs become "setoption" lines for the opponent (e.g. "Skill Level=5").
//   -> games=N wins=W draws=D losses=L score=S (from Halvmark's side) and one game=... line each.

#include "BenchCommand.h"

#include "EngineProcess.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"
#include "uci/UCITokens.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace halvmark::bench {

namespace {

using sendrovi::testing::EngineProcess;

// Short, balanced openings so that the games of a match differ.
const std::vector<std::string> openings = {
    "e2e4 e7e5 g1f3 b8c6", "d2d4 d7d5 c2c4 e7e6", "e2e4 c7c5 g1f3 d7d6", "d2d4 g8f6 c2c4 g7g6",
    "e2e4 e7e6 d2d4 d7d5", "c2c4 e7e5 b1c3 g8f6", "e2e4 c7c6 d2d4 d7d5", "g1f3 d7d5 g2g3 g8f6",
    "d2d4 g8f6 c2c4 e7e6", "e2e4 e7e5 f1c4 g8f6",
};

// Takes the running executable's path and goes up two directories, e.g.
// /build/bench/halvmark-bench gives /build/halvmark-uci/halvmark-uci; if the link can't be read a
// relative path is returned. The buffer is not zero-terminated by readlink, so only the n returned
// bytes are used.
std::string ownEnginePath() {
    char buffer[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "halvmark-uci/halvmark-uci";
    return (std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path().parent_path() /
            "halvmark-uci" / "halvmark-uci")
        .string();
}

// The options go out after uciok and before isready, so the readyok wait also covers them; false
// when either reply is missing.
bool handshake(EngineProcess& engine, const std::vector<std::string>& options) {
    engine.send("uci");
    if (!engine.readUntil("uciok"))
        return false;
    for (const auto& option : options)
        engine.send(option);
    engine.send("isready");
    return engine.readUntil("readyok").has_value();
}

enum class Outcome { whiteWins, blackWins, draw, failure };

// The opening is first replayed locally, so each of its moves is checked and the move string is
// built; an illegal opening move fails the game before either engine is asked.
Outcome playGame(EngineProcess& white, EngineProcess& black, const std::string& opening, int movetimeMs) {
    sendrovi::Position position;
    sendrovi::MoveGenerator generator;
    std::string moves;
    for (const auto& text : sendrovi::splitUCITokens(opening)) {
        const auto move = sendrovi::Move::fromUCI(text, position);
        if (!move)
            return Outcome::failure;
        position.makeMove(*move);
        moves += " " + text;
    }
    for (EngineProcess* engine : {&white, &black}) {
        engine->send("ucinewgame");
        engine->send("isready");
        if (!engine->readUntil("readyok"))
            return Outcome::failure;
    }
    // Counts how often each position key has been seen since the opening; positions inside the
    // opening are not counted.
    std::map<std::uint64_t, int> seen;
    for (int ply = 0; ply < 400; ++ply) {
        // With no legal moves, not in check is stalemate; otherwise the side to move is mated and
        // the other colour wins.
        if (generator.generateLegalMoves(position).empty()) {
            if (!generator.isInCheck(position.sideToMove, position))
                return Outcome::draw;
            return position.sideToMove == sendrovi::Color::white ? Outcome::blackWins : Outcome::whiteWins;
        }
        // A draw on a halfmove clock of 100 (fifty moves each), on the third visit to the same
        // key, or on insufficient material.
        if (position.halfmoveClock >= 100 || ++seen[position.zobristKey] >= 3 || position.isInsufficientMaterial())
            return Outcome::draw;
        EngineProcess& engine = position.sideToMove == sendrovi::Color::white ? white : black;
        // Each request resends the whole game from the start position, so neither engine keeps
        // position state between moves.
        engine.send("position startpos moves" + moves);
        engine.send("go movetime " + std::to_string(movetimeMs));
        // The wait is five times the move time plus 5 s, e.g. 1000 ms allows 10 s; no answer in
        // that time fails the game.
        const auto lines = engine.readUntil("bestmove", std::chrono::milliseconds(movetimeMs * 5 + 5000));
        if (!lines)
            return Outcome::failure;
        // The move is the second token of the last returned line; a missing or illegal move fails
        // the game.
        const auto tokens = sendrovi::splitUCITokens(lines->back());
        const auto move = tokens.size() >= 2 ? sendrovi::Move::fromUCI(tokens[1], position) : std::nullopt;
        if (!move)
            return Outcome::failure;
        position.makeMove(*move);
        moves += " " + tokens[1];
    }
    // After 400 plies without a result the game is scored as a draw.
    return Outcome::draw;
}

int runMatch(const std::vector<std::string>& args) {
    // atoi gives 0 for text that isn't a number, and max raises it to 1, so "abc" games means one
    // game.
    const int games = args.size() > 0 ? std::max(1, std::atoi(args[0].c_str())) : 20;
    const int movetime = args.size() > 1 ? std::max(1, std::atoi(args[1].c_str())) : 1000;
    const std::string opponentPath = args.size() > 2 ? args[2] : "/usr/games/stockfish";
    std::vector<std::string> opponentOptions;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const auto equals = args[i].find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "Option '%s' ohne '=' (erwartet: Name=Wert).\n", args[i].c_str());
            return 2;
        }
        // Splits at the first '=', so the value may hold further '='; "Skill Level=5" becomes
        // "setoption name Skill Level value 5".
        opponentOptions.push_back("setoption name " + args[i].substr(0, equals) + " value " + args[i].substr(equals + 1));
    }

    EngineProcess halvmark(ownEnginePath());
    EngineProcess opponent(opponentPath);
    // The own engine always gets a 64 MB hash; any missing handshake reply ends the run with 1.
    if (!handshake(halvmark, {"setoption name Hash value 64"}) || !handshake(opponent, opponentOptions)) {
        std::fprintf(stderr, "Engine antwortet nicht auf \"uci\".\n");
        return 1;
    }
    int wins = 0, draws = 0, losses = 0, failures = 0;
    for (int game = 0; game < games; ++game) {
        // Halvmark is white in even games; game / 2 gives both games of a pair the same opening,
        // and the list repeats after ten pairs, so games 0, 1 and 20 all use the first opening.
        const bool halvmarkWhite = game % 2 == 0;
        const std::string& opening = openings[static_cast<std::size_t>(game / 2) % openings.size()];
        const Outcome outcome = halvmarkWhite ? playGame(halvmark, opponent, opening, movetime)
                                              : playGame(opponent, halvmark, opening, movetime);
        const char* result = "1/2-1/2";
        if (outcome == Outcome::failure) {
            ++failures;
            result = "failure";
        } else if (outcome == Outcome::draw) {
            ++draws;
        } else if ((outcome == Outcome::whiteWins) == halvmarkWhite) {
            ++wins;
            result = halvmarkWhite ? "1-0" : "0-1";
        } else {
            ++losses;
            result = halvmarkWhite ? "0-1" : "1-0";
        }
        std::printf("game=%d halvmark=%s result=%s\n", game + 1, halvmarkWhite ? "white" : "black", result);
        std::fflush(stdout);
    }
    halvmark.send("quit");
    opponent.send("quit");
    // Failures count toward neither side; 5 wins and 4 draws score 7.0, and any failure makes the
    // exit code 1.
    std::printf("games=%d wins=%d draws=%d losses=%d failures=%d score=%.1f\n", games, wins, draws, losses,
                failures, wins + 0.5 * draws);
    return failures == 0 ? 0 : 1;
}

const BenchRegistration registration{
    {"uci-match", "[GAMES=20] [MOVETIME_MS=1000] [OPPONENT=/usr/games/stockfish] [NAME=VALUE ...]", runMatch}};

} // namespace

} // namespace halvmark::bench

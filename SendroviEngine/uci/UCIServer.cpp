#include "uci/UCIServer.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "rules/EngineVersion.h"
#include "rules/FEN.h"
#include "rules/MoveGenerator.h"
#include "uci/UCIReport.h"
#include "uci/UCITokens.h"

namespace sendrovi {

static_assert(std::string_view(UCIServer::engineName).substr(9) == EngineVersion::current,
              "the announced name carries the engine version");

namespace {

constexpr const char* startFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

std::optional<Position> validatedPosition(const std::string& fen) {
    auto result = FENValidator::validate(fen);
    if (!result.ok()) return std::nullopt;
    return std::move(result).value();
}

Position startPosition() {
    // The standard start FEN always validates.
    return validatedPosition(startFEN).value_or(Position());
}

} // namespace

UCIServer::UCIServer(Output output, int hashMegabytes)
    : output_(std::move(output)), position_(startPosition()), network_(NNUENetwork::embedded()),
      hashMegabytes_(std::clamp(hashMegabytes, 1, 16384)) {
    try {
        startTable_ = std::async(std::launch::async,
                                 [megabytes = hashMegabytes_] { return makeTable(megabytes); });
    } catch (const std::system_error&) {
        table_ = makeTable(hashMegabytes_); // no thread to be had: make it here
    }
}

UCIServer::~UCIServer() {
    settleStartTable();
    abandonSearch();
}

void UCIServer::settleStartTable() const {
    const std::lock_guard guard(startTableLock_);
    if (!startTable_.valid()) return;
    auto table = startTable_.get();
    const std::lock_guard tableGuard(lock_);
    table_ = std::move(table);
}

std::string UCIServer::printable(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = '?';
    }
    return result;
}

// Every line passes here: the server's own texts hold no control characters, so this changes
// only what was echoed from the input.
void UCIServer::write(const std::string& line) const {
    output_(printable(line));
}

bool UCIServer::handle(std::string_view line) {
    try {
        const std::vector<std::string> tokens = splitUCITokens(line);
        if (tokens.empty()) return true;
        const std::string& command = tokens.front();
        if (command == "uci") {
            announce();
        } else if (command == "isready") {
            settleStartTable();
            write("readyok");
        } else if (command == "setoption") {
            setOption(tokens);
        } else if (command == "ucinewgame") {
            stopAndWait();
            const std::lock_guard guard(lock_);
            position_ = startPosition();
        } else if (command == "position") {
            stopAndWait();
            if (auto parsed = parsePosition(tokens)) {
                const std::lock_guard guard(lock_);
                position_ = std::move(*parsed);
            } else {
                write("info string invalid position: " + std::string(line));
            }
        } else if (command == "go") {
            // The move's time runs from here, also while the last search is still ending; a table
            // still being made at start is waited for first, off the clock.
            settleStartTable();
            const auto received = Clock::now();
            stopAndWait();
            go(GoLimits::parse(std::vector<std::string>(tokens.begin() + 1, tokens.end())),
               received);
        } else if (command == "stop") {
            stop();
        } else if (command == "ponderhit") {
            ponderHit();
        } else if (command == "d") {
            std::string fen;
            {
                const std::lock_guard guard(lock_);
                fen = position_.fen();
            }
            write("info string " + fen);
        } else if (command == "quit") {
            stopAndWait();
            return false;
        } else {
            write("info string unknown command: " + command);
        }
    } catch (const std::exception&) {
        // Only exhausted resources (memory, threads) get here; the command is dropped and the
        // engine goes on.
        write("info string Befehl konnte nicht ausgeführt werden (Systemressourcen erschöpft)");
    }
    return true;
}

void UCIServer::announce() {
    write(std::string("id name ") + engineName);
    write("id author Ruvo");
    write("option name OwnBook type check default false");
    write("option name Threads type spin default 1 min 1 max 64");
    write("option name Move Overhead type spin default 30 min 0 max 5000");
    write("option name EvalFile type string default <empty>");
    write("option name SoftTime type check default true");
    write("option name Hash type spin default " + std::to_string(defaultHashMegabytes) +
          " min 1 max 16384");
    write("option name MultiPV type spin default 1 min 1 max 5");
    write("option name SyzygyPath type string default <empty>");
    write("option name UseNNUE type check default true");
    write("option name NNUEFile type string default <empty>");
    write("uciok");
}

std::optional<Position> UCIServer::parsePosition(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2) return std::nullopt;
    Position position;
    std::size_t movesFrom = tokens.size();
    if (tokens[1] == "startpos") {
        position = startPosition();
        // Only the third token is looked at: anything but "moves" there ends the line.
        if (tokens.size() > 2 && tokens[2] == "moves") movesFrom = 3;
    } else if (tokens[1] == "fen") {
        const auto movesToken = std::find(tokens.begin() + 2, tokens.end(), "moves");
        const auto fenEnd = static_cast<std::size_t>(movesToken - tokens.begin());
        auto parsed = validatedPosition(joinUCITokens(tokens, 2, fenEnd));
        if (!parsed) return std::nullopt;
        position = std::move(*parsed);
        movesFrom = fenEnd + 1;
    } else {
        return std::nullopt;
    }
    MoveGenerator generator;
    for (std::size_t i = movesFrom; i < tokens.size(); ++i) {
        const std::optional<Move> move = Move::fromUCI(tokens[i], position);
        if (!move) return std::nullopt;
        const auto legal = generator.generateLegalMoves(position);
        if (std::find(legal.begin(), legal.end(), *move) == legal.end()) return std::nullopt;
        position.makeMove(*move);
    }
    return position;
}

std::vector<std::string> UCIServer::infoLines(const SearchProgress& progress, double elapsed,
                                              int multiPV) {
    return uciInfoLines(progress, elapsed, multiPV);
}

UCIServer::Settings UCIServer::settings() const {
    const std::lock_guard guard(lock_);
    return Settings{ownBook_, moveOverhead_,  threads_,    weights_,  network_,
                    multiPV_, hashMegabytes_, useNetwork_, softTime_, timeTuning_};
}

bool UCIServer::hasTable() const {
    settleStartTable();
    const std::lock_guard guard(lock_);
    return table_ != nullptr;
}

} // namespace sendrovi

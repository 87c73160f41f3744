/*
 * Builds the server with its table-making thread, tears it down, and filters every outgoing line
 * to printable text. It also dispatches each command line, answers "uci", reads "position" lines
 * and reports the settings. Commands that change the position or start a search first stop the
 * running search and wait for it. Position and settings sit under lock_, while the hash size and
 * table sit under tableLock_. The readers here take one lock, let it go, then take the other,
 * never both at once.
 */
#include "uci/UCIServer.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "rules/EngineVersion.h"
#include "rules/FEN.h"
#include "rules/MoveGenerator.h"
#include "search/SearchHelperPool.h"
#include "search/TranspositionTable.h"
#include "uci/AvailableMemory.h"
#include "uci/UCIReport.h"
#include "uci/UCITokens.h"

namespace sendrovi {

// Skipping the name and its space (nine characters) leaves the version part of engineName, which
// must equal EngineVersion::current or the build fails.
static_assert(std::string_view(UCIServer::engineName).substr(9) == EngineVersion::current,
              "the announced name carries the engine version");

namespace {

constexpr const char* startFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A FEN that fails validation gives none; each caller decides whether that rejects a line or falls
// back.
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

UCIServer::Environment UCIServer::machineEnvironment() {
    // startHelperThread is left empty, which the helper pool takes to mean plain threads.
    return {[] { return availableMemoryBytes(); }, &UCIServer::makeTable, {}};
}

UCIServer::UCIServer(Output output, int hashMegabytes, Environment environment)
    : output_(std::move(output)), position_(startPosition()), network_(NNUENetwork::embedded()),
      environment_(std::move(environment)) {
    // Missing parts of a test environment are filled in: the real table maker, and a memory probe
    // that knows nothing, so no size is refused beforehand.
    if (!environment_.makeTable) environment_.makeTable = &UCIServer::makeTable;
    if (!environment_.availableMemory)
        environment_.availableMemory = [] { return std::optional<std::uint64_t>(); };
    helpers_ = std::make_shared<SearchHelperPool>(environment_.startHelperThread);
    // The set value and the value the table stands for both start at the clamped size: 0 gives 1,
    // and 100000 gives 16384.
    hashMegabytes_ = tableMegabytes_ = std::clamp(hashMegabytes, 1, maxHashMegabytes);
    // The maker thread is started before the first request so the start table is made there. If
    // starting it throws, tableMaker_ stays unjoinable and requestTableLocked makes the table on
    // this thread.
    try {
        tableMaker_ = std::jthread([this](std::stop_token stop) { runTableMaker(std::move(stop)); });
    } catch (const std::system_error&) {
        // No thread to be had: tables are made where they are asked for.
    }
    std::unique_lock lock(tableLock_);
    requestTableLocked(lock, hashMegabytes_, TableRequest::start);
}

UCIServer::~UCIServer() {
    // The search is abandoned and joined before the maker is stopped, so no search thread outlives
    // what it uses.
    abandonSearch();
    if (tableMaker_.joinable()) {
        tableMaker_.request_stop();
        { const std::lock_guard guard(tableLock_); }
        tableChanged_.notify_all();
        tableMaker_.join();
    }
}

std::string UCIServer::printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        // ASCII controls and DEL become '?': "a\tb" gives "a?b".
        if (lead < 0x80) {
            result += lead < 0x20 || lead == 0x7F ? '?' : static_cast<char>(lead);
            ++i;
            continue;
        }
        // The length of a well-formed UTF-8 sequence starting here, 0 when there is none:
        // no overlong forms, no surrogates, nothing beyond U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0, C1 and F5 to FF never lead a well-formed sequence and keep length 0.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 needs a second byte of at least A0 to rule out overlong forms, and ED stops at 9F
            // to exclude surrogates. F0 and F4 do the same for four-byte forms and the limit
            // U+10FFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        // A sequence cut off by the end of the text is invalid too.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const unsigned char next = byte(i + k);
            valid = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        }
        if (!valid) {
            result += '?'; // one mark per stray byte; what follows is judged afresh
            ++i;
            continue;
        }
        const std::string_view sequence = text.substr(i, length);
        // The C1 controls U+0080 to U+009F (NEL, U+0085, among them), U+2028 and U+2029 end
        // lines for readers that follow Unicode.
        const bool c1Control = lead == 0xC2 && byte(i + 1) <= 0x9F;
        const bool separator = sequence == "\xE2\x80\xA8" || sequence == "\xE2\x80\xA9";
        if (c1Control || separator)
            result += '?';
        else
            result += sequence;
        i += length;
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
        // Every exception thrown by the handlers below is caught here, so handle itself does not
        // throw.
        const std::vector<std::string> tokens = splitUCITokens(line);
        // A blank line is ignored and the server keeps running.
        if (tokens.empty()) return true;
        const std::string& command = tokens.front();
        if (command == "uci") {
            announce();
        } else if (command == "isready") {
            isReady();
        } else if (command == "setoption") {
            setOption(tokens);
        } else if (command == "ucinewgame") {
            // Only the position is reset; settings and the table stay as they are.
            stopAndWait();
            const std::lock_guard guard(lock_);
            position_ = startPosition();
        } else if (command == "position") {
            stopAndWait();
            if (auto parsed = parsePosition(tokens)) {
                const std::lock_guard guard(lock_);
                position_ = std::move(*parsed);
            } else {
                // The current position is kept unchanged.
                write("info string invalid position: " + std::string(line));
            }
        } else if (command == "go") {
            // The move's time runs from here, also while the last search is still ending or a
            // table is still being made (a client that sends "go" without waiting for "readyok").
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
                // The FEN is copied under lock_ and written after the lock is let go.
                fen = position_.fen();
            }
            write("info string " + fen);
        } else if (command == "quit") {
            // A running search is stopped and waited for before false tells the owner to finish.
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
    // The announced upper bounds come from the same constants that setOption and the constructor
    // clamp to.
    write("option name Threads type spin default 1 min 1 max " + std::to_string(maxThreads));
    write("option name Move Overhead type spin default 30 min 0 max 5000");
    write("option name EvalFile type string default <empty>");
    write("option name SoftTime type check default true");
    write("option name Hash type spin default " + std::to_string(defaultHashMegabytes) +
          " min 1 max " + std::to_string(maxHashMegabytes));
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
        // Without "moves", fenEnd is tokens.size() and movesFrom is one past it, so the move loop
        // does not run.
        const auto movesToken = std::find(tokens.begin() + 2, tokens.end(), "moves");
        const auto fenEnd = static_cast<std::size_t>(movesToken - tokens.begin());
        auto parsed = validatedPosition(joinUCITokens(tokens, 2, fenEnd));
        if (!parsed) return std::nullopt;
        position = std::move(*parsed);
        movesFrom = fenEnd + 1;
    } else {
        return std::nullopt;
    }
    // E.g. "position startpos moves e2e4 e7e5" plays both moves, while "e2e5" in their place
    // rejects the whole line.
    MoveGenerator generator;
    for (std::size_t i = movesFrom; i < tokens.size(); ++i) {
        const std::optional<Move> move = Move::fromUCI(tokens[i], position);
        if (!move) return std::nullopt;
        const auto legal = generator.generateLegalMoves(position);
        // A move read by Move::fromUCI must also be among the legal moves of the position reached
        // so far; one bad move rejects the whole line.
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
    // Waiting first lets a table that failed change hashMegabytes_ back before it is read.
    waitForTableMaker();
    int hashMegabytes = 0;
    {
        // The two locks are taken one after the other, never nested, as the class requires.
        const std::lock_guard guard(tableLock_);
        hashMegabytes = hashMegabytes_;
    }
    const std::lock_guard guard(lock_);
    return Settings{ownBook_, moveOverhead_,  threads_,    weights_,  network_,
                    multiPV_, hashMegabytes, useNetwork_, softTime_, timeTuning_};
}

bool UCIServer::hasTable() const {
    // table_ is read only once no table is being made, so a pending Hash change is already
    // settled.
    waitForTableMaker();
    const std::lock_guard guard(tableLock_);
    return table_ != nullptr;
}

std::size_t UCIServer::helperThreads() const { return helpers_->size(); }

} // namespace sendrovi

/*
 * Carries out the UCI conversations: handshake, option assignment, new game, move search,
 * evaluation, multi-line analysis and strength limit. Each sends its commands, then reads with
 * readUntil up to a reply prefix, collecting the lines before it. mainLine and bestMoveOf pull the
 * results out of those lines. newGame, think and evaluate go through serialized, so only one runs
 * at a time. A time-out in them triggers resynchronize, so a late "bestmove" cannot answer the
 * next request.
 */
#include "uci/UCIEngine.h"

#include "uci/UCIText.h"

#include <algorithm>
#include <map>

namespace sendrovi {

namespace {

std::string positionCommand(const std::string& fen, const std::vector<std::string>& moves) {
    // Builds "position fen F moves m1 m2"; the "moves" keyword is left out when there are no
    // moves.
    std::string line = "position fen " + fen;
    if (!moves.empty()) {
        line += " moves";
        for (const std::string& move : moves) line += " " + move;
    }
    return line;
}

// The move of a "bestmove" line: its second word, none for "(none)", the null move "0000"
// (halvmark-uci's answer without a legal move) or a missing word.
std::optional<std::string> bestMoveOf(std::string_view line) {
    const auto words = ucitext::splitWords(line);
    // words[0] is "bestmove" itself, so the move is the second word.
    if (words.size() < 2 || words[1] == "(none)" || words[1] == "0000") return std::nullopt;
    return std::string(words[1]);
}

// The last scored multipv-1 line of the greatest depth; a bound is no score.
std::optional<UCILine> mainLine(const std::vector<std::string>& lines) {
    std::optional<UCILine> chosen;
    for (const std::string& text : lines) {
        auto line = UCILine::parse(text);
        // Skips unparsed lines, other multipv numbers and negative depths.
        if (!line || line->multipv != 1 || line->depth < 0) continue;
        if (line->bound != UCILine::Bound::exact) continue;
        if (!line->centipawns && !line->mateIn) continue;
        // Uses >= so a later line of equal depth replaces an earlier one; of two depth-20 lines,
        // the second wins.
        if (!chosen || line->depth >= chosen->depth) chosen = std::move(line);
    }
    return chosen;
}

} // namespace

UCIResult<std::string> UCIEngine::start(std::stop_token cancel) {
    // Timing is copied once under the lock, so a concurrent setTiming cannot change it halfway
    // through the handshake.
    const Timing t = timing();
    send("uci");
    // Options and "id" lines arrive before "uciok" and are kept in announced->lines; the "isready"
    // round trip only confirms the engine is ready.
    auto announced = readUntil("uciok", t.reply, cancel);
    if (!announced) return announced.error();
    send("isready");
    auto ready = readUntil("readyok", t.reply, cancel);
    if (!ready) return ready.error();

    std::vector<UCIOption> parsed;
    std::optional<std::string> name;
    for (const std::string& line : announced->lines) {
        if (auto option = UCIOption::parse(line)) parsed.push_back(std::move(*option));
        // The first "id name" line wins; substr(8) strips the eight characters of "id name ".
        if (!name && line.starts_with("id name ")) name = line.substr(8);
    }
    {
        std::lock_guard guard(lock_);
        // Previous options are replaced as a whole, and only after both replies arrived.
        options_ = std::move(parsed);
    }
    if (name) return *name;
    const std::size_t slash = path_.find_last_of('/');
    // Falls back to the text after the last '/', e.g. "/usr/games/x" gives "x"; a path without a
    // slash is returned whole.
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

UCIResult<std::vector<std::string>>
UCIEngine::apply(const std::vector<UCIOptionAssignment>& assignments, std::stop_token cancel) {
    // Without assignments, nothing is sent and no "readyok" round trip is made.
    if (assignments.empty()) return std::vector<std::string>{};
    for (const UCIOptionAssignment& assignment : assignments) send(assignment.command());
    send("isready");
    auto ready = readUntil("readyok", timing().reply, cancel);
    if (!ready) return ready.error();

    std::vector<std::string> unknown;
    // When the engine announced no options, no name is reported as unknown.
    if (options().empty()) return unknown;
    for (const UCIOptionAssignment& assignment : assignments) {
        // option() compares case-insensitively, so "hash" counts as announced when the engine
        // announced "Hash".
        if (!option(assignment.name)) unknown.push_back(assignment.name);
    }
    return unknown;
}

UCIStatus UCIEngine::newGame(std::stop_token cancel) {
    return serialized(
        [this]() -> UCIStatus {
            send("ucinewgame");
            send("isready");
            // No cancel token is passed, so the request waits out the full reply time;
            // cancellation only makes serialized write "stop".
            auto ready = readUntil("readyok", timing().reply);
            if (!ready) return ready.error();
            return std::monostate{};
        },
        cancel);
}

void UCIEngine::resynchronize() {
    send("stop");
    send("isready");
    // Whatever the engine still says before "readyok" (its late "bestmove") is dropped.
    if (!readUntil("readyok", timing().reply)) stop();
}

UCIResult<UCIMoveAnswer> UCIEngine::thinkNow(const std::string& fen,
                                             const std::vector<std::string>& moves,
                                             double movetime,
                                             const std::optional<UCIClock>& clock) {
    send(positionCommand(fen, moves));
    double limit = movetime;
    if (clock) {
        send("go " + clock->goArguments());
        // With a clock, the wait is the larger remaining time plus the reply grace: white 30 s and
        // black 45 s wait up to 55 s with the default 10 s reply.
        limit = std::max(clock->white, clock->black);
    } else {
        send("go movetime " + ucitext::wholeMilliseconds(movetime));
    }
    auto answer = readUntil("bestmove", limit + timing().reply);
    if (!answer) {
        // Only a time-out brings the engine back in step; other errors are returned unchanged.
        if (answer.error().kind == UCIError::Kind::timeout) resynchronize();
        return answer.error();
    }
    UCIMoveAnswer result;
    result.bestMove = bestMoveOf(answer->match);
    // The score and depth come from the info lines read before "bestmove"; without a scored line
    // they stay unset.
    if (auto line = mainLine(answer->lines)) {
        result.score = line->searchScore();
        result.depth = line->depth;
    }
    return result;
}

UCIResult<UCIMoveAnswer> UCIEngine::think(const std::string& fen,
                                          const std::vector<std::string>& moves, double movetime,
                                          const std::optional<UCIClock>& clock,
                                          std::stop_token cancel) {
    // Capturing by reference works because serialized runs the operation before it returns.
    return serialized([&] { return thinkNow(fen, moves, movetime, clock); }, cancel);
}

UCIResult<std::optional<std::string>>
UCIEngine::bestMove(const std::string& fen, const std::vector<std::string>& moves,
                    double movetime, const std::optional<UCIClock>& clock,
                    std::stop_token cancel) {
    auto answer = think(fen, moves, movetime, clock, std::move(cancel));
    if (!answer) return answer.error();
    return answer->bestMove;
}

UCIResult<UCIEvaluation> UCIEngine::evaluate(const std::string& fen, double movetime,
                                             std::stop_token cancel) {
    return serialized(
        [&]() -> UCIResult<UCIEvaluation> {
            // An evaluation always searches the bare FEN, without moves.
            send(positionCommand(fen, {}));
            send("go movetime " + ucitext::wholeMilliseconds(movetime));
            auto answer = readUntil("bestmove", movetime + timing().reply);
            if (!answer) {
                if (answer.error().kind == UCIError::Kind::timeout) resynchronize();
                return answer.error();
            }
            return UCIEvaluation{mainLine(answer->lines), bestMoveOf(answer->match)};
        },
        cancel);
}

UCIResult<UCIAnalysis> UCIEngine::analyze(const std::string& fen, std::optional<double> seconds,
                                          std::optional<int> depth, int multiPV,
                                          const std::string& engineName,
                                          std::stop_token cancel) {
    return analyze(AnalysisRequest{fen, {}, {}, seconds, depth, multiPV}, engineName,
                   std::move(cancel));
}

UCIResult<UCIAnalysis> UCIEngine::analyze(const AnalysisRequest& request,
                                          const std::string& engineName,
                                          std::stop_token cancel) {
    const Timing t = timing();
    // MultiPV is raised to at least 1 and is sent before each analysis.
    send("setoption name MultiPV value " + std::to_string(std::max(request.multiPV, 1)));
    send("ucinewgame");
    send("isready");
    // Lines left over from an earlier request arrive before "readyok" and are dropped.
    auto ready = readUntil("readyok", t.reply, cancel);
    if (!ready) return ready.error();

    send(positionCommand(request.fen, request.moves));
    // Without seconds or depth, the search runs one second but is allowed the long wait; a depth
    // search also gets the long wait. A timed search gets its own time plus the reply grace.
    std::string go = "go movetime 1000";
    double timeout = t.longWait;
    if (request.seconds) {
        go = "go movetime " + ucitext::wholeMilliseconds(*request.seconds);
        timeout = *request.seconds + t.reply;
    } else if (request.depth) {
        go = "go depth " + std::to_string(*request.depth);
    }
    if (!request.searchMoves.empty()) {
        go += " searchmoves";
        for (const std::string& move : request.searchMoves) go += " " + move;
    }
    send(go);
    // Unlike the queued requests, the caller's cancel token reaches this read directly.
    auto answer = readUntil("bestmove", timeout, cancel);
    if (!answer) return answer.error();

    std::map<int, UCILine> byNumber; // ascending multipv
    for (const std::string& text : answer->lines) {
        auto line = UCILine::parse(text);
        // Keeps only exact bounds; unlike mainLine, lines without a centipawn or mate score are
        // kept.
        if (!line || line->depth < 0 || line->bound != UCILine::Bound::exact) continue;
        auto kept = byNumber.find(line->multipv);
        if (kept == byNumber.end())
            byNumber.emplace(line->multipv, std::move(*line));
        else if (line->depth >= kept->second.depth)
            kept->second = std::move(*line);
    }
    UCIAnalysis analysis;
    analysis.engineName = engineName;
    analysis.bestMove = bestMoveOf(answer->match);
    // The map's ordering yields the lines in ascending multipv order.
    for (auto& [number, line] : byNumber) analysis.lines.push_back(std::move(line));
    return analysis;
}

UCIResult<bool> UCIEngine::limitStrength(std::optional<int> elo, std::stop_token cancel) {
    const auto limit = option("UCI_LimitStrength");
    const auto eloOption = option("UCI_Elo");
    // Without both options nothing is sent, and the result is true only when no Elo was asked for.
    if (!limit || !eloOption) return !elo.has_value();

    std::vector<UCIOptionAssignment> assignments;
    if (!elo) {
        assignments.emplace_back("UCI_LimitStrength", "false");
    } else {
        std::int64_t value = *elo;
        // Clamps into the announced range: 1000 with a minimum of 1320 is sent as 1320.
        if (eloOption->min) value = std::max(value, *eloOption->min);
        if (eloOption->max) value = std::min(value, *eloOption->max);
        assignments.emplace_back("UCI_LimitStrength", "true");
        assignments.emplace_back("UCI_Elo", std::to_string(value));
    }
    // apply's list of unknown names is dropped, because both options are known to exist here;
    // success only means "readyok" arrived.
    auto applied = apply(assignments, std::move(cancel));
    if (!applied) return applied.error();
    return true;
}

} // namespace sendrovi

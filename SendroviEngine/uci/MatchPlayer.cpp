/*
 * Implements both kinds of match player. The outside engine is launched, given its handshake and
 * options, and then asked for each move with the FEN and the move list. The built-in player
 * rebuilds the position by passing a tokenized "position fen … moves …" command through the UCI
 * server's parser, so moves are read the same way as over UCI. It then derives hard and soft time
 * limits from the UCI go-limits rules and searches with a new engine for every move.
 */
#include "uci/MatchPlayer.h"

#include "evaluation/EvalWeights.h"
#include "evaluation/NNUENetwork.h"
#include "search/SearchEngine.h"
#include "search/SearchTypes.h"
#include "uci/UCIGoLimits.h"
#include "uci/UCIServer.h"
#include "uci/UCIText.h"

namespace sendrovi {

UCIResult<std::unique_ptr<UCIMatchPlayer>>
UCIMatchPlayer::start(const std::string& path, const std::vector<UCIOptionAssignment>& options) {
    auto engine = UCIEngine::launch(path);
    if (!engine) return engine.error();
    auto name = (*engine)->start();
    // Every failure after the launch stops the engine before the error is returned.
    if (!name) {
        (*engine)->stop();
        return name.error();
    }
    auto applied = (*engine)->apply(options);
    if (!applied) {
        (*engine)->stop();
        return applied.error();
    }
    return std::unique_ptr<UCIMatchPlayer>(
        new UCIMatchPlayer(std::move(name.value()), std::move(engine.value())));
}

UCIStatus UCIMatchPlayer::newGame() { return engine_->newGame(); }

UCIResult<UCIMoveAnswer> UCIMatchPlayer::move(const Position& start,
                                              const std::vector<std::string>& moves,
                                              const std::optional<UCIClock>& clock,
                                              std::optional<double> movetime,
                                              std::stop_token cancel) {
    // A missing move time becomes 1.0 seconds, and the clock is passed on unchanged.
    return engine_->think(start.fen(), moves, movetime.value_or(1.0), clock, std::move(cancel));
}

void UCIMatchPlayer::close() { engine_->stop(); }

InternalMatchPlayer::Limits InternalMatchPlayer::limits(Color sideToMove,
                                                        const std::optional<UCIClock>& clock,
                                                        std::optional<double> movetime) const {
    UCIGoLimits go;
    go.movetime = movetime;
    if (clock) {
        go.whiteTime = clock->white;
        go.blackTime = clock->black;
        go.whiteIncrement = clock->increment;
        go.blackIncrement = clock->increment;
    }
    const auto budget = go.timeLimits(sideToMove, overhead_, TimeTuning::standard);
    // When timeLimits gives no budget, both limits stay absent.
    if (!budget) return {};
    // With a fixed move time, or with soft time turned off, the first budget value is the only
    // limit. Otherwise the second value is the hard limit and the first is the soft one.
    if (movetime || !softTime_) return {budget->first, std::nullopt};
    return {budget->second, budget->first};
}

UCIResult<UCIMoveAnswer> InternalMatchPlayer::move(const Position& start,
                                                   const std::vector<std::string>& moves,
                                                   const std::optional<UCIClock>& clock,
                                                   std::optional<double> movetime,
                                                   std::stop_token cancel) {
    const std::string fen = start.fen();
    std::vector<std::string> tokens{"position", "fen"};
    // The FEN is split into separate tokens, as it would arrive in a UCI command line.
    for (std::string_view word : ucitext::splitWords(fen)) tokens.emplace_back(word);
    if (!moves.empty()) {
        tokens.emplace_back("moves");
        tokens.insert(tokens.end(), moves.begin(), moves.end());
    }
    const std::optional<Position> position = UCIServer::parsePosition(tokens);
    // The error names the last move; with no moves it names nothing, because the FEN itself did
    // not read.
    if (!position) return UCIError::illegalMove(moves.empty() ? std::string() : moves.back());

    const Limits limit = limits(position->sideToMove, clock, movetime);
    SearchEngine engine(true, 1, EvalWeights::standard(), network_, nullptr,
                        TimeTuning::standard);
    // The search depth is capped at 64, and `cancel` ends the search early while its result is
    // still used.
    const SearchResult result = engine.solve(*position, 64, limit.timeLimit, limit.softTimeLimit,
                                             std::nullopt, 1, {}, std::move(cancel));
    UCIMoveAnswer answer;
    // When the search found no move, bestMove keeps its default.
    if (result.bestMove) answer.bestMove = result.bestMove->uci();
    answer.score = result.score;
    answer.depth = result.depthReached;
    return answer;
}

} // namespace sendrovi

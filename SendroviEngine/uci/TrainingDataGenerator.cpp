/*
 * Plays seeded self-play games and turns their quiet positions into training lines, each labelled
 * with the game's final result. playGame builds the opening from a book line plus seeded random
 * plies. It then loops: rule and tablebase adjudication, a node-limited search, recording,
 * score-window adjudication, and the move itself. run gives out seeds from a mutex-guarded counter
 * to worker threads. Each worker builds its own engine on its first game and passes every finished
 * game to the caller's callback.
 */
#include "uci/TrainingDataGenerator.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/EvalWeights.h"
#include "evaluation/NNUENetwork.h"
#include "rules/MoveGenerator.h"
#include "rules/Position.h"
#include "search/SearchEngine.h"
#include "search/TranspositionTable.h"
#include "uci/EngineMatch.h"
#include "uci/MatchConfiguration.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>

namespace sendrovi {

namespace {

// Records keep only positions whose absolute White-view score is at most this, so no mate-range
// score becomes a training target.
constexpr int largestRecordedScore = 27999; // mate scores start at 28000

// Hands out the seeds of one run, each at most once.
class SeedCounter {
public:
    // Covers the half-open range [first, end); first 5 and end 8 give 5, 6, 7 and then nullopt.
    SeedCounter(std::uint64_t first, std::uint64_t end) : next_(first), end_(end) {}
    std::optional<std::uint64_t> take() {
        // The lock makes the read and the increment one step, so two workers never receive the
        // same seed.
        std::lock_guard guard(lock_);
        if (next_ >= end_) return std::nullopt;
        return next_++;
    }
    // No seed is handed out any more.
    void stop() {
        std::lock_guard guard(lock_);
        // Every later take() returns nullopt, so running workers finish their current game and
        // leave their loop.
        next_ = end_;
    }

private:
    std::mutex lock_;
    std::uint64_t next_;
    std::uint64_t end_;
};

} // namespace

TrainingDataGenerator::TrainingDataGenerator() : configuration_(Configuration()) {}

std::optional<std::string> TrainingDataGenerator::Configuration::validationError() const {
    // An adjudicationPlies of 0 or less would leave an empty window, and validation rejects it for
    // that reason.
    if (adjudicationPlies < 1)
        return "Die Einstellung \u201EadjudicationPlies\u201C muss mindestens 1 sein.";
    // The same 10–26 range is clamped in makeEngine, which still applies to playGame because
    // playGame never calls this check.
    if (tableSizePower < 10 || tableSizePower > 26)
        return "Die Einstellung \u201EtableSizePower\u201C muss zwischen 10 und 26 liegen.";
    return std::nullopt;
}

std::string TrainingDataGenerator::line(const std::string& fen, int whiteScore, double result) {
    // Only exactly 1.0 or 0.0 keep their label; any other value is written as a draw, e.g.
    // line("F", 35, 1.0) gives "F | 35 | 1.0".
    const char* outcome = result == 1.0 ? "1.0" : result == 0.0 ? "0.0" : "0.5";
    return fen + " | " + std::to_string(whiteScore) + " | " + outcome;
}

std::unique_ptr<SearchEngine> TrainingDataGenerator::makeEngine() const {
    // Each call creates a separate transposition table of 2^power entries, while the network
    // pointer is shared by all engines.
    return std::make_unique<SearchEngine>(
        true, 1, EvalWeights::standard(), network_,
        std::make_shared<TranspositionTable>(std::clamp(configuration_.tableSizePower, 10, 26)),
        TimeTuning::standard);
}

TrainingDataGenerator::Game TrainingDataGenerator::playGame(std::uint64_t seed,
                                                            std::stop_token cancel) const {
    // This overload builds a fresh engine and table for every game, whereas run reuses one engine
    // per worker.
    return playGame(seed, *makeEngine(), std::move(cancel));
}

// Every search clears the table and the move-ordering tables when it begins, so a game depends
// on its seed alone, whichever engine played the games before it.
TrainingDataGenerator::Game TrainingDataGenerator::playGame(std::uint64_t seed,
                                                            SearchEngine& engine,
                                                            std::stop_token cancel) const {
    const Configuration& config = configuration_;
    // A negative bookPlies is treated as 0, and the seed modulo the book size picks the line, so
    // consecutive seeds cycle through the book.
    const auto openings = MatchConfiguration::bookOpenings(std::max(config.bookPlies, 0));
    std::vector<std::string> opening;
    if (!openings.empty()) opening = openings[static_cast<std::size_t>(seed % openings.size())];
    opening = EngineMatch::withRandomMoves(opening, config.randomPlies, seed);

    Position position;
    for (const std::string& text : opening) {
        // The opening is applied only up to its first move that cannot be read in the current
        // position; the rest is dropped.
        auto move = Move::fromUCI(text, position);
        if (!move) break;
        position.makeMove(*move);
    }

    const MoveGenerator generator;
    // Holds the key of each position since the opening, the current one included, so its size
    // counts the searched part of the game.
    std::vector<std::uint64_t> history{position.zobristKey};
    std::vector<int> scores; // White's view
    struct Record {
        std::string fen;
        int score;
    };
    std::vector<Record> records;

    // Turns a mover-relative outcome into White's result: with Black to move and mated, moverWins
    // is false and sideToMove is not white, so whiteWins is true and the result is 1.0.
    auto sideToMoveResult = [&](bool moverWins) {
        const bool whiteWins = (position.sideToMove == Color::white) == moverWins;
        return whiteWins ? 1.0 : 0.0;
    };
    // Checks in order: mate or stalemate, insufficient material, the fifty-move rule, threefold
    // repetition, the length cap, and a tablebase probe. Nullopt means play on.
    auto decide = [&]() -> std::optional<double> {
        const auto legal = generator.generateLegalMoves(position);
        if (legal.empty())
            return generator.isInCheck(position.sideToMove, position) ? sideToMoveResult(false)
                                                                      : 0.5;
        if (position.isInsufficientMaterial()) return 0.5;
        // A halfmove clock of 100 plies means fifty moves without a capture or pawn move.
        if (position.halfmoveClock > 99) return 0.5;
        // The current key is already in history, so a count above 2 means this position has now
        // occurred three times.
        if (std::count(history.begin(), history.end(), position.zobristKey) > 2) return 0.5;
        if (static_cast<int>(history.size()) >= config.maxPlies) return 0.5;
        // At most four pieces on the board, kings included; a probe without an answer falls
        // through to play on.
        if (std::popcount(static_cast<std::uint64_t>(position.occupied)) <= 4) {
            if (auto known = EndgameTablebase::shared().probe(position)) {
                switch (known->outcome) {
                case TablebaseResult::Outcome::win:
                    return sideToMoveResult(true);
                case TablebaseResult::Outcome::loss:
                    return sideToMoveResult(false);
                case TablebaseResult::Outcome::draw:
                    return 0.5;
                }
            }
        }
        return std::nullopt;
    };

    double result = 0.5;
    for (;;) {
        if (auto decided = decide()) {
            result = *decided;
            break;
        }
        // Tested after decide, so a game already ended by the rules keeps its result; a cancelled
        // game stays at 0.5.
        if (cancel.stop_requested()) break; // drawn, as far as anyone can tell
        // With skipPlies 12, the first recordable position is the one where history holds 13 keys,
        // i.e. twelve moves after the opening.
        const bool recordable = static_cast<int>(history.size()) > config.skipPlies;
        // The opening budget replaces nodesPerMove only for unrecordable positions and only when
        // it is positive.
        const std::uint64_t nodes = !recordable && config.openingNodesPerMove > 0
                                        ? config.openingNodesPerMove
                                        : config.nodesPerMove;
        const SearchResult searched =
            engine.solve(position, std::clamp(config.maxDepth, 1, 64), std::nullopt, std::nullopt,
                         nodes, 1, {}, cancel);
        // A search without a move ends the game at the initial 0.5.
        if (!searched.bestMove) break;
        const Move best = *searched.bestMove;
        // The search score is from the mover's side, so it is negated for Black to keep scores and
        // records in White's view.
        const int whiteScore =
            position.sideToMove == Color::white ? searched.score : -searched.score;
        scores.push_back(whiteScore);

        // Quiet means the best move is neither a promotion nor en passant, lands on an empty
        // square, and the mover is not in check. This must be tested before makeMove, because it
        // reads the current board.
        const bool quiet = !best.promotion && !best.isEnPassant && !position.piece(best.to) &&
                           !generator.isInCheck(position.sideToMove, position);
        if (recordable && quiet &&
            std::abs(whiteScore) <= largestRecordedScore)
            records.push_back({position.fen(), whiteScore});

        const int window = config.adjudicationPlies;
        if (window > 0 && static_cast<int>(scores.size()) >= window) {
            // Only the last `window` scores are tested; with window 8 and winScore 2000, eight
            // searched scores of at least 2000 in a row end the game 1.0.
            const auto from = scores.end() - window;
            if (std::all_of(from, scores.end(), [&](int s) { return s >= config.winScore; })) {
                result = 1.0;
                break;
            }
            if (std::all_of(from, scores.end(), [&](int s) { return s <= -config.winScore; })) {
                result = 0.0;
                break;
            }
            // A draw additionally needs at least drawAfterPly searched positions, so short, level
            // games keep playing.
            if (static_cast<int>(history.size()) >= config.drawAfterPly &&
                std::all_of(from, scores.end(),
                            [&](int s) { return std::abs(s) <= config.drawScore; })) {
                result = 0.5;
                break;
            }
        }
        // The move is made only after adjudication, so an adjudicated game ends on the position
        // that was searched.
        position.makeMove(best);
        history.push_back(position.zobristKey);
    }

    Game game;
    game.result = result;
    // Every record gets the same final result, which is known only now, so the lines can be built
    // only after the loop.
    for (const Record& record : records)
        game.lines.push_back(line(record.fen, record.score, result));
    return game;
}

std::optional<std::string>
TrainingDataGenerator::run(std::int64_t games, int threads,
                           std::optional<Clock::time_point> deadline, std::uint64_t firstSeed,
                           const std::function<void(const Game&)>& write) const {
    // A rejected configuration returns before any seed is taken or any worker is started.
    if (auto why = configuration_.validationError()) return why;
    // The seed range stops at the largest seed rather than wrapping around to 0.
    const std::uint64_t count = games > 0 ? static_cast<std::uint64_t>(games) : 0;
    const std::uint64_t room = std::numeric_limits<std::uint64_t>::max() - firstSeed;
    SeedCounter seeds(firstSeed, firstSeed + std::min(count, room));

    // Declared after seeds, so on return the jthreads are destroyed and joined first, while the
    // counter their lambdas reference still exists.
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(std::max(threads, 1)));
    // A thread count below 1 still starts one worker.
    for (int i = 0; i < std::max(threads, 1); ++i) {
        try {
            workers.push_back(startThread_([&] {
                std::unique_ptr<SearchEngine> engine; // one per worker, made for its first game
                while (auto seed = seeds.take()) {
                    // The deadline is tested after a seed was taken, so that seed is used up
                    // without a game being played.
                    if (deadline && Clock::now() >= *deadline) return;
                    // The engine is created only on the first game, so a worker that gets no seed
                    // never allocates a table.
                    if (!engine) engine = makeEngine();
                    // Passes an empty stop token, so run never cuts a game short; stopping happens
                    // only between games, through the deadline or the counter.
                    const Game game = playGame(*seed, *engine, {});
                    if (write) write(game);
                }
            }));
        } catch (const std::system_error& error) {
            // Stopping the counter first makes the workers already running end after their current
            // game; returning then joins them.
            seeds.stop();
            return threadStartFailureText(error); // the workers join as `workers` ends
        }
    }
    // Leaving the function destroys the jthreads, which joins them, so run returns only once every
    // worker has finished.
    return std::nullopt;
}

} // namespace sendrovi

/*
 * Runs engine-versus-engine matches. run() checks the configuration and starts `concurrency`
 * worker threads. Under lock_, each worker takes the next pair number, plays that pair's opening
 * once per colour order through playGame() and counts each result with record(). When an SPRT is
 * configured, record() fixes its decision and the score at that moment and sets finished_, and
 * workers then take no further pair or game. playGame() referees one game: before each move it
 * checks for mate, draws, tablebase results and score adjudication, then runs the clocks and
 * rejects illegal answers.
 */
#include "uci/EngineMatch.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/SyzygyTablebase.h"
#include "rules/MoveGenerator.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <thread>

namespace sendrovi {

namespace {

// Saturating, so that a score at the edge of the range can be negated and compared.
std::int64_t negated(std::int64_t score) {
    // The minimum has no positive counterpart, so it maps to the maximum instead of overflowing.
    return score == std::numeric_limits<std::int64_t>::min()
               ? std::numeric_limits<std::int64_t>::max()
               : -score;
}

bool allScores(const std::vector<std::int64_t>& scores, std::int64_t count,
               const std::function<bool(std::int64_t)>& test) {
    // Tests the last `count` scores; every caller first checks that at least that many exist.
    return std::all_of(scores.end() - count, scores.end(), test);
}

} // namespace

MatchScore EngineMatch::currentScore() const {
    // A snapshot under the lock, readable while workers are still recording.
    std::lock_guard guard(lock_);
    return score_;
}

EngineMatch::SPRTOutcome EngineMatch::sprtOutcome() const {
    std::lock_guard guard(lock_);
    return {decision_, decisiveScore_};
}

MatchScore EngineMatch::record(const MatchGameResult& game) {
    std::lock_guard guard(lock_);
    // Results are from White's view and are turned to the first player's view: with the first
    // player as Black, "0-1" counts as a win.
    if (game.result == "1-0")
        ++(game.firstIsWhite ? score_.wins : score_.losses);
    else if (game.result == "0-1")
        ++(game.firstIsWhite ? score_.losses : score_.wins);
    else
        ++score_.draws;
    // After the decision, games already in progress on other workers still add to score_ but not
    // to the decisive score.
    if (!finished_ && configuration_.sprt) {
        const SPRT::Decision decision = configuration_.sprt->decision(score_);
        if (decision != SPRT::Decision::open) {
            finished_ = true;
            decision_ = decision;
            decisiveScore_ = score_;
        }
    }
    return score_;
}

Result<MatchScore, MatchError> EngineMatch::run(const GameHandler& onGame, std::stop_token cancel) {
    if (auto why = configuration_.validationError())
        return Failure{MatchError::invalidConfiguration(*why)};
    const auto openings = configuration_.openings();
    if (openings.empty()) return Failure{MatchError::noOpenings()};
    // Odd counts round down to whole pairs: 7 games give 3 pairs (6 games), and 0 or 1 games still
    // give one pair.
    const std::int64_t pairs = configuration_.games < 2 ? 1 : configuration_.games / 2;
    // A concurrency of zero or less still runs one worker.
    const std::int64_t workers = std::max<std::int64_t>(configuration_.concurrency, 1);

    // Each worker writes only its own slot, so these need no lock; they are read after every
    // thread has joined.
    std::vector<std::optional<MatchError>> failures(static_cast<std::size_t>(workers));
    std::vector<std::chrono::steady_clock::time_point> failedAt(failures.size());
    std::optional<MatchError> startFailure;
    {
        std::vector<std::jthread> threads;
        threads.reserve(failures.size());
        for (std::size_t i = 0; i < failures.size(); ++i) {
            try {
                // The lambda captures locals by reference; the jthreads join at the end of the
                // block, before those locals end.
                threads.push_back(startThread_([&, i] {
                    worker(openings, pairs, onGame, cancel, failures[i]);
                    // Set for every worker, but compared only where that worker has a failure.
                    failedAt[i] = std::chrono::steady_clock::now();
                }));
            } catch (const std::system_error& error) {
                startFailure = MatchError::threadStart(threadStartFailureText(error));
                std::lock_guard guard(lock_);
                // Workers that were already started see finished_ at their next check and stop.
                finished_ = true; // the running workers take no further pair
                break;
            }
        }
    } // every worker has ended here
    if (startFailure) return Failure{*startFailure};
    // The first failure in time is the one reported.
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < failures.size(); ++i) {
        // The failure with the earliest end time is reported, whichever worker index it has.
        if (failures[i] && (!first || failedAt[i] < failedAt[*first])) first = i;
    }
    if (first) return Failure{*failures[*first]};
    return currentScore();
}

void EngineMatch::worker(const std::vector<std::vector<std::string>>& openings, std::int64_t pairs,
                         const GameHandler& onGame, const std::stop_token& cancel,
                         std::optional<MatchError>& failure) {
    // Each worker has its own pair of players, made with index 0 for the first player and 1 for
    // the second.
    auto first = makePlayer_(0);
    if (!first) {
        failure = MatchError::player(first.error());
        return;
    }
    auto second = makePlayer_(1);
    if (!second) {
        failure = MatchError::player(second.error()); // the first player is released unclosed
        return;
    }
    auto closeBoth = [&] {
        (*first)->close();
        (*second)->close();
    };
    for (;;) {
        std::int64_t pair = 0;
        {
            std::lock_guard guard(lock_);
            // The pair counter is shared, so each pair is played by one worker only.
            if (finished_ || nextPair_ >= pairs) break;
            pair = nextPair_++;
        }
        // Openings are used in turn: pair 5 with 3 openings uses opening 2. Seeding with the pair
        // number gives both games of a pair the same random moves.
        const auto opening =
            withRandomMoves(openings[static_cast<std::size_t>(pair) % openings.size()],
                            configuration_.randomPlies, static_cast<std::uint64_t>(pair));
        for (int g = 0; g < 2; ++g) {
            {
                std::lock_guard guard(lock_);
                // Checked before each game, so a decision reached on any worker stops even the
                // second game of a pair.
                if (finished_) {
                    closeBoth();
                    return;
                }
            }
            MatchPlayer& white = g == 0 ? **first : **second;
            MatchPlayer& black = g == 0 ? **second : **first;
            // Game numbers follow from the pair: pair 3 gives games 6 (first player White) and 7
            // (colours swapped).
            auto game = playGame(2 * pair + g, opening, white, black, g == 0, cancel);
            if (!game) {
                closeBoth();
                failure = MatchError::player(game.error());
                return;
            }
            const MatchScore score = record(*game);
            // Called outside the lock, after record() has released it.
            if (onGame) onGame(*game, score);
        }
    }
    closeBoth();
}

UCIResult<MatchGameResult> EngineMatch::playGame(std::int64_t index,
                                                 const std::vector<std::string>& opening,
                                                 MatchPlayer& white, MatchPlayer& black,
                                                 bool firstIsWhite, std::stop_token cancel) {
    const MatchConfiguration& config = configuration_;
    const MoveGenerator generator;
    MatchGameResult game;
    game.index = index;
    game.firstIsWhite = firstIsWhite;
    Position position = game.start;
    std::vector<std::string> texts;
    // The opening stops at its first text that does not parse as a move in the current position;
    // later texts are dropped.
    for (const std::string& text : opening) {
        auto move = Move::fromUCI(text, position);
        if (!move) break;
        game.moves.push_back(*move);
        // The engines receive the start position plus this move list, not a FEN of the current
        // position.
        texts.push_back(move->uci());
        position.makeMove(*move);
    }

    if (auto ready = white.newGame(); !ready) return ready.error();
    if (auto ready = black.newGame(); !ready) return ready.error();

    double whiteClock = config.baseSeconds;
    double blackClock = config.baseSeconds;
    std::vector<std::int64_t> scores; // White's point of view
    // Holds the key of every position since the opening, so three equal keys anywhere in the game
    // count as a repetition.
    std::vector<std::uint64_t> keys{position.zobristKey};

    auto finish = [&](std::string result, std::string reason) {
        game.result = std::move(result);
        game.reason = std::move(reason);
        game.whiteName = white.name();
        game.blackName = black.name();
        return game;
    };
    auto moverLoses = [&](std::string reason) {
        return finish(position.sideToMove == Color::white ? "0-1" : "1-0", std::move(reason));
    };
    auto moverWins = [&](std::string reason) {
        return finish(position.sideToMove == Color::white ? "1-0" : "0-1", std::move(reason));
    };

    for (;;) {
        const auto legal = generator.generateLegalMoves(position);
        if (legal.empty()) {
            if (generator.isInCheck(position.sideToMove, position)) return moverLoses("Matt");
            return finish("1/2-1/2", "Patt");
        }
        if (position.isInsufficientMaterial()) return finish("1/2-1/2", "Ungenügendes Material");
        if (position.halfmoveClock >= 100) return finish("1/2-1/2", "50-Züge-Regel");
        if (std::count(keys.begin(), keys.end(), position.zobristKey) >= 3)
            return finish("1/2-1/2", "Stellungswiederholung");
        // The ply limit counts the opening moves too.
        if (static_cast<std::int64_t>(game.moves.size()) >= config.maxPlies)
            return finish("1/2-1/2", "Zuglimit");
        // With at most four pieces the built-in endgame table decides; its outcome is for the side
        // to move.
        if (std::popcount(static_cast<std::uint64_t>(position.occupied)) <= 4) {
            if (auto known = EndgameTablebase::shared().probe(position)) {
                switch (known->outcome) {
                case TablebaseResult::Outcome::win:
                    return moverWins("Endspieldatenbank");
                case TablebaseResult::Outcome::loss:
                    return moverLoses("Endspieldatenbank");
                case TablebaseResult::Outcome::draw:
                    return finish("1/2-1/2", "Endspieldatenbank");
                }
            }
        }
        if (position.halfmoveClock == 0) {
            // Probed only when the halfmove clock is zero. Any outcome other than win or loss ends
            // the game drawn.
            if (auto wdl = SyzygyTablebase::shared().probeWDL(position)) {
                switch (*wdl) {
                case SyzygyTablebase::Outcome::win:
                    return moverWins("Syzygy");
                case SyzygyTablebase::Outcome::loss:
                    return moverLoses("Syzygy");
                default:
                    return finish("1/2-1/2", "Syzygy");
                }
            }
        }
        // Adjudication looks at a non-empty run of scores only: an empty run proves nothing.
        const auto scored = static_cast<std::int64_t>(scores.size());
        // The scores mix both engines' reports, all in White's view. With resignPlies 4 and
        // resignScore 600, last scores of 650, 700, 620 and 610 give 1-0, and all four at or below
        // -600 give 0-1.
        if (config.resignPlies > 0 && scored >= config.resignPlies) {
            const std::int64_t threshold = config.resignScore;
            if (allScores(scores, config.resignPlies,
                          [&](std::int64_t s) { return s >= threshold; }))
                return finish("1-0", "Aufgabe (Bewertung)");
            if (allScores(scores, config.resignPlies,
                          [&](std::int64_t s) { return s <= negated(threshold); }))
                return finish("0-1", "Aufgabe (Bewertung)");
        }
        // After drawAfterPly plies, a draw needs the last drawPlies scores all within drawScore of
        // zero: with drawScore 10, scores of -5, 8 and 0 qualify, and 12 does not.
        if (config.drawPlies > 0 &&
            static_cast<std::int64_t>(game.moves.size()) >= config.drawAfterPly &&
            scored >= config.drawPlies) {
            if (allScores(scores, config.drawPlies, [&](std::int64_t s) {
                    return std::max(s, negated(s)) <= config.drawScore;
                }))
                return finish("1/2-1/2", "Remis (Bewertung)");
        }

        const bool whiteMoves = position.sideToMove == Color::white;
        MatchPlayer& mover = whiteMoves ? white : black;
        std::optional<UCIClock> clock;
        // With a fixed move time no clock is sent, and the clocks are not kept.
        if (!config.movetime) clock = UCIClock(whiteClock, blackClock, config.increment);
        const auto started = std::chrono::steady_clock::now();
        auto answer = mover.move(game.start, texts, clock, config.movetime, cancel);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // A player error ends the game as a loss for the mover, not as a match failure.
        if (!answer) return moverLoses("Fehler: " + answer.error().errorDescription());

        if (!config.movetime) {
            double& moverClock = whiteMoves ? whiteClock : blackClock;
            const double remaining = moverClock - elapsed;
            // An overrun within the tolerance is allowed and carries over. With a clock of 1.0,
            // 1.05 used and a tolerance of 0.1, the clock becomes -0.05 plus the increment.
            if (remaining < -config.timeTolerance) return moverLoses("Zeitüberschreitung");
            moverClock = remaining + config.increment;
        }
        // Time is charged before the move is checked, so a late illegal move loses on time.
        if (!answer->bestMove) return moverLoses("Ungültiger Zug (keiner)");
        const auto move = Move::fromUCI(*answer->bestMove, position);
        if (!move || std::find(legal.begin(), legal.end(), *move) == legal.end())
            return moverLoses("Ungültiger Zug " + *answer->bestMove);
        // Only plies with a reported score join the run, negated for Black's answers into White's
        // view.
        if (answer->score) scores.push_back(whiteMoves ? *answer->score : negated(*answer->score));

        position.makeMove(*move);
        game.moves.push_back(*move);
        texts.push_back(*answer->bestMove);
        keys.push_back(position.zobristKey);
    }
}

std::vector<std::string> EngineMatch::withRandomMoves(const std::vector<std::string>& opening,
                                                      std::int64_t count, std::uint64_t seed) {
    // A count below one, or an opening text that does not parse, returns the opening unchanged.
    if (count < 1) return opening;
    Position position;
    for (const std::string& text : opening) {
        auto move = Move::fromUCI(text, position);
        if (!move) return opening;
        position.makeMove(*move);
    }
    const MoveGenerator generator;
    std::vector<std::string> result = opening;
    std::uint64_t k = 1;
    for (std::int64_t step = 0; step < count; ++step) {
        const auto legal = generator.generateLegalMoves(position);
        if (legal.empty()) break;
        // SplitMix64 mixing of the seed and the step counter k, so the same opening, count and
        // seed always draw the same moves.
        std::uint64_t z = seed + (k + 1) * 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z = z ^ (z >> 31);
        const Move move = legal[static_cast<std::size_t>(z % legal.size())];
        position.makeMove(move);
        // A move that leaves the opponent no legal reply is taken back and the extension stops, so
        // the opening never ends the game itself.
        if (generator.generateLegalMoves(position).empty()) {
            position.unmakeMove(move);
            break;
        }
        result.push_back(move.uci());
        ++k;
    }
    return result;
}

} // namespace sendrovi

// The search driver: creation, helpers, iterative deepening with aspiration windows and
// several lines, root shortcuts from the endgame tables, and the answer.

#include "search/SearchEngine.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/SyzygyTablebase.h"
#include "search/SearchHelperPool.h"
#include "search/TimeManagement.h"

#include <algorithm>
#include <bit>

namespace sendrovi {

namespace {

constexpr int infinity = 30000;
constexpr int mateThreshold = 28000;
constexpr int aspirationDelta = 25;
constexpr int maxSearchDepth = 100;
constexpr int maxLines = 5;
constexpr int defaultTableSizePower = 20;

double durationSince(double start) { return std::max(monotonicSeconds() - start, 0.0001); }

} // namespace

SearchEngine::SearchEngine(bool selectiveSearch, int threads, const EvalWeights& weights,
                           std::shared_ptr<const NNUENetwork> network,
                           std::shared_ptr<TranspositionTable> table, TimeTuning timeTuning)
    : evaluation_(weights, network),
      pawnTable_(std::make_unique<PawnHashTable>(PawnHashTable::standardSizePowerOfTwo)),
      tt_(table ? std::move(table) : std::make_shared<TranspositionTable>(defaultTableSizePower)),
      threads_(std::max(threads, 1)), selectiveSearch_(selectiveSearch), timeTuning_(timeTuning),
      ordering_(std::make_unique<MoveOrdering>()),
      buffers_(std::make_unique_for_overwrite<SearchBuffers>()) {
    if (network) accumulators_ = std::make_unique<NNUEAccumulatorStack>(network);
    // The helpers are made with the engine, like its own buffers, not inside its first search.
    if (threads_ >= 2 && selectiveSearch_) startHelpers();
}

SearchEngine::SearchEngine(HelperTag, std::shared_ptr<TranspositionTable> table, int skew,
                           const Evaluation& evaluation, RootShare rootShare)
    : evaluation_(evaluation),
      pawnTable_(std::make_unique<PawnHashTable>(PawnHashTable::standardSizePowerOfTwo)),
      tt_(std::move(table)), threads_(1), isHelper_(true), depthSkew_(skew),
      selectiveSearch_(true), timeTuning_(TimeTuning::standard),
      ordering_(std::make_unique<MoveOrdering>()),
      buffers_(std::make_unique_for_overwrite<SearchBuffers>()), rootShare_(rootShare) {
    if (evaluation_.network()) {
        accumulators_ = std::make_unique<NNUEAccumulatorStack>(evaluation_.network());
    }
}

SearchEngine::~SearchEngine() = default;

void SearchEngine::startHelpers() {
    helpers_ = std::make_unique<SearchHelperPool>();
    for (int i = 1; i < threads_; ++i) {
        auto helper = std::unique_ptr<SearchEngine>(
            new SearchEngine(HelperTag{}, tt_, i % 2, evaluation_, RootShare{i, threads_}));
        // No more threads to be had: search with the helpers already running.
        if (!helpers_->add(std::move(helper))) break;
    }
}

bool SearchEngine::isOutOfTime() {
    if (cancellation_.isCancelled() || stopToken_.stop_requested()) return true;
    if (searchEndTime_ > 0 && monotonicSeconds() >= searchEndTime_) {
        cancellation_.cancel();
        return true;
    }
    return false;
}

void SearchEngine::beginSearch(std::optional<std::uint64_t> softNodeLimit,
                               std::optional<double> timeLimit) {
    nodes_ = 0;
    stopped_ = false;
    hardNodeLimit_ = std::numeric_limits<std::uint64_t>::max();
    if (softNodeLimit) {
        const std::uint64_t limit = *softNodeLimit;
        hardNodeLimit_ = limit > hardNodeLimit_ / 8 ? hardNodeLimit_ : limit * 8;
    }
    ordering_->reset();
    searchEndTime_ = timeLimit && *timeLimit > 0 ? monotonicSeconds() + *timeLimit : 0;
    for (auto& line : buffers_->lines) line.clear();
}

std::vector<Move> SearchEngine::orderedForSearch(std::vector<Move> moves,
                                                 const Position& position,
                                                 std::optional<Move> ttMove, int ply,
                                                 std::optional<Move> counterMove) const {
    ordering_->orderForSearch(moves, position, ttMove, ply, counterMove, moveGen_);
    return moves;
}

SearchLine SearchEngine::makeLine(int rank, std::vector<Move> line, int score,
                                  const Position& root) const {
    SearchLine result;
    result.rank = rank;
    if (!line.empty()) result.bestMove = line.front();
    auto [san, text] = notation_.formatPV(line, root);
    result.principalVariation = std::move(line);
    result.score = score;
    result.isMate = std::abs(score) >= mateThreshold;
    result.mateInMoves = Evaluation::mateInMoves(score);
    result.pvSAN = std::move(san);
    result.formattedPV = std::move(text);
    return result;
}

// The longest legal beginning of a line. Lines come from the search, whose table moves are
// checked before use; this keeps a corrupt line from ever reaching the notation or a caller.
std::vector<Move> SearchEngine::legalPrefix(const std::vector<Move>& line,
                                            const Position& root) const {
    Position position = root;
    std::vector<Move> result;
    result.reserve(line.size());
    for (const Move& move : line) {
        if (!isLegal(move, position)) break;
        position.makeMove(move);
        result.push_back(move);
    }
    return result;
}

SearchResult SearchEngine::solve(const Position& rootPosition, int maxDepth,
                                 std::optional<double> timeLimit,
                                 std::optional<double> softTimeLimit,
                                 std::optional<std::uint64_t> softNodeLimit, int multiPV,
                                 SearchProgressHandler onProgress, std::stop_token stopToken) {
    // A cancel() that came before this point stays set: the search then answers at once.
    // The flag is cleared when the search ends, whatever ended it.
    struct CancellationReset {
        SearchCancellation& cancellation;
        ~CancellationReset() { cancellation.reset(); }
    } cancellationReset{cancellation_};

    // Limits that are not positive count as none.
    if (softNodeLimit && *softNodeLimit == 0) softNodeLimit.reset();
    stopToken_ = std::move(stopToken);
    helperNodes_ = 0;
    beginSearch(softNodeLimit, timeLimit);
    if (!isHelper_) tt_->clear();
    const double start = monotonicSeconds();
    if (timeLimit && *timeLimit > 0) searchEndTime_ = start + *timeLimit;

    if (auto answer = tablebaseResult(rootPosition, start)) return *answer;

    Position position = rootPosition;
    std::vector<Move> rootExclusions;
    auto& syzygy = SyzygyTablebase::shared();
    const int pieceCount = std::popcount(position.occupied);
    if (!isHelper_ && syzygy.largest() >= 1 && pieceCount <= syzygy.largest() &&
        position.castlingRights.rawValue == 0) {
        if (position.halfmoveClock > 59 && multiPV <= 1) {
            if (auto answer = syzygyRootResult(position, start)) return *answer;
        }
        // Keep the search to the moves that hold the best tablebase outcome.
        if (auto outcomes = syzygy.rootOutcomes(position)) {
            const auto rank = [](SyzygyTablebase::Outcome outcome) {
                return 4 - static_cast<int>(outcome);
            };
            int bestRank = 0;
            for (const auto& entry : *outcomes) bestRank = std::max(bestRank, rank(entry.outcome));
            for (const auto& entry : *outcomes) {
                if (rank(entry.outcome) < bestRank) rootExclusions.push_back(entry.move);
            }
        }
    }

    // Stops the helpers when the main search leaves solve(), however it leaves: a helper never
    // searches past the answer, and the engine may be destroyed right after.
    struct HelperStop {
        SearchHelperPool* pool = nullptr;
        std::uint64_t nodes = 0;
        std::uint64_t stop() {
            if (pool) nodes = pool->stopAndWait();
            pool = nullptr;
            return nodes;
        }
        ~HelperStop() { stop(); }
    } helperStop;
    if (helpers_ && multiPV <= 1) {
        helpers_->start(rootPosition, maxDepth, timeLimit);
        helperStop.pool = helpers_.get();
    }

    const auto rootMoves = moveGen_.generateLegalMoves(position, std::nullopt);
    std::vector<SearchLine> lines;
    if (!rootMoves.empty()) {
        lines.push_back(makeLine(1, {rootMoves.front()}, evaluate(position), rootPosition));
    }

    const int depthLimit = std::max(maxDepth, 1);
    const int lineCount = std::min(std::max(multiPV, 1), maxLines);
    int lastCompleted = 0;
    TimeManagement clock(start, searchEndTime_, softTimeLimit, softNodeLimit, timeTuning_,
                         static_cast<int>(rootMoves.size()));

    for (int depth = 1;; ++depth) {
        if (stopRequested()) break;
        std::vector<Move> excluded = rootExclusions;
        std::vector<SearchLine> newLines;
        const int searchDepth = std::min(depth + depthSkew_, maxSearchDepth);
        for (int k = 1; k <= lineCount && !stopRequested(); ++k) {
            std::optional<Move> hint;
            int alpha = -infinity;
            int beta = infinity;
            if (k == 1 && !lines.empty()) {
                const SearchLine& previous = lines.front();
                if (!previous.principalVariation.empty()) hint = previous.principalVariation.front();
                const int s = previous.score;
                if (selectiveSearch_ && lastCompleted >= 3 && std::abs(s) <= mateThreshold - 1) {
                    alpha = std::max(s - aspirationDelta, -infinity);
                    beta = std::min(s + aspirationDelta, infinity);
                }
            }
            std::vector<Move> line;
            int score = 0;
            for (int delta = aspirationDelta;; delta *= 2) {
                score = alphaBetaRoot(position, searchDepth, alpha, beta, hint, excluded, line);
                if (stopRequested()) break;
                if (alpha > -infinity && score <= alpha) {
                    alpha = std::max(score - delta, -infinity);
                } else if (beta < infinity && score >= beta) {
                    beta = std::min(score + delta, infinity);
                } else {
                    break;
                }
                // Five widenings failed: the score is far away, search it with no window.
                if (delta > 400) {
                    alpha = -infinity;
                    beta = infinity;
                }
            }
            if (stopRequested()) break;
            line = legalPrefix(line, rootPosition);
            if (line.empty()) break;
            excluded.push_back(line.front());
            newLines.push_back(makeLine(k, std::move(line), score, rootPosition));
        }
        if (stopRequested() || newLines.empty()) break;

        lines = std::move(newLines);
        lastCompleted = depth;
        const SearchLine& best = lines.front();
        if (onProgress) {
            onProgress(SearchProgress{depth, nodes_, best.score, best.principalVariation,
                                      best.formattedPV, lines});
        }

        // A mate is proven once the search is deep enough to see every defence of it.
        if (best.mateInMoves && *best.mateInMoves >= 1 && depth >= 2 * *best.mateInMoves - 1 &&
            multiPV <= 1) {
            break;
        }
        if (clock.stopAfterIteration(depth, best.bestMove, best.score, nodes_,
                                     monotonicSeconds())) {
            break;
        }
        if (depth >= depthLimit) break;
    }

    SearchResult answer;
    if (!lines.empty()) {
        const SearchLine& best = lines.front();
        answer = SearchResult(best.bestMove, best.principalVariation, best.score, best.isMate,
                              best.mateInMoves, lastCompleted, nodes_, durationSince(start),
                              best.pvSAN, best.formattedPV, lines);
    } else {
        const bool checkmated = moveGen_.isInCheck(position.sideToMove, position);
        answer = SearchResult(std::nullopt, {}, checkmated ? -infinity : 0, false, std::nullopt,
                              lastCompleted, nodes_, durationSince(start), {}, {}, {});
    }
    helperNodes_ = helperStop.stop();
    return answer;
}

std::optional<SearchResult> SearchEngine::tablebaseResult(const Position& position,
                                                          double startTime) {
    if (std::popcount(position.occupied) > 4) return std::nullopt;
    const auto& tables = EndgameTablebase::shared();
    const auto first = tables.probe(position);
    if (!first || !first->bestMove) return std::nullopt;

    // Play the table's line out: to mate, or a few moves of a draw.
    const std::size_t maxPlies = first->outcome == TablebaseResult::Outcome::draw ? 8 : 120;
    std::vector<Move> line;
    Position copy = position;
    for (auto probe = first; probe && probe->bestMove && line.size() < maxPlies;
         probe = tables.probe(copy)) {
        line.push_back(*probe->bestMove);
        copy.makeMove(*probe->bestMove);
    }

    const int plies = first->pliesToMate.value_or(0);
    int score = 0;
    if (first->outcome == TablebaseResult::Outcome::win) score = infinity - plies;
    if (first->outcome == TablebaseResult::Outcome::loss) score = -(infinity - plies);
    const int length = static_cast<int>(line.size());
    SearchLine searchLine = makeLine(1, line, score, position);
    searchLine.isMate = first->outcome != TablebaseResult::Outcome::draw;
    return SearchResult(searchLine.bestMove, searchLine.principalVariation, score,
                        searchLine.isMate, searchLine.mateInMoves, length,
                        static_cast<std::uint64_t>(length), durationSince(startTime),
                        searchLine.pvSAN, searchLine.formattedPV, {searchLine});
}

std::optional<SearchResult> SearchEngine::syzygyRootResult(const Position& position,
                                                           double startTime) {
    const auto& syzygy = SyzygyTablebase::shared();
    if (!syzygy.covers(position)) return std::nullopt;
    const auto root = SyzygyTablebase::shared().probeRoot(position);
    if (!root) return std::nullopt;

    int score = 0;
    switch (root->outcome) {
    case SyzygyTablebase::Outcome::win: score = 20000; break;
    case SyzygyTablebase::Outcome::cursedWin: score = 1; break;
    case SyzygyTablebase::Outcome::draw: score = 0; break;
    case SyzygyTablebase::Outcome::blessedLoss: score = -1; break;
    case SyzygyTablebase::Outcome::loss: score = -20000; break;
    }
    SearchLine line = makeLine(1, {root->move}, score, position);
    line.isMate = false;
    line.mateInMoves = std::nullopt;
    return SearchResult(line.bestMove, line.principalVariation, score, false, std::nullopt, 1, 1,
                        durationSince(startTime), line.pvSAN, line.formattedPV, {line});
}

} // namespace sendrovi

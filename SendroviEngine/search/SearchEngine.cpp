// The search driver: creation, helpers, iterative deepening with aspiration windows and
// several lines, root shortcuts from the endgame tables, and the answer.

#include "search/SearchEngine.h"

#include "evaluation/EndgameTablebase.h"
#include "evaluation/SyzygyTablebase.h"
#include "search/SearchHelperPool.h"
#include "search/TimeManagement.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace sendrovi {

namespace {

constexpr int aspirationDelta = 25;
constexpr int maxSearchDepth = 100;
constexpr int maxLines = 5;
constexpr int defaultTableSizePower = 20;

double durationSince(double start) { return std::max(monotonicSeconds() - start, 0.0001); }

} // namespace

SearchEngine::SearchEngine(bool selectiveSearch, int threads, const EvalWeights& weights,
                           std::shared_ptr<const NNUENetwork> network,
                           std::shared_ptr<TranspositionTable> table, TimeTuning timeTuning)
    : SearchEngine(selectiveSearch, threads, weights, std::move(network), std::move(table),
                   timeTuning, nullptr) {
    // The helpers are made with the engine, like its own buffers, not inside its first search.
    if (threads_ >= 2 && selectiveSearch_) {
        helperPool_ = std::make_shared<SearchHelperPool>();
        // No more threads to be had: search with the helpers already running.
        helperPool_->reserve(static_cast<std::size_t>(threads_ - 1), evaluation_);
    }
}

SearchEngine::SearchEngine(bool selectiveSearch, int threads, const EvalWeights& weights,
                           std::shared_ptr<const NNUENetwork> network,
                           std::shared_ptr<TranspositionTable> table, TimeTuning timeTuning,
                           std::shared_ptr<SearchHelperPool> helpers)
    : evaluation_(weights, network),
      pawnTable_(std::make_unique<PawnHashTable>(PawnHashTable::standardSizePowerOfTwo)),
      tt_(table ? std::move(table) : std::make_shared<TranspositionTable>(defaultTableSizePower)),
      threads_(std::max(threads, 1)), selectiveSearch_(selectiveSearch), timeTuning_(timeTuning),
      ordering_(std::make_unique<MoveOrdering>()),
      buffers_(std::make_unique_for_overwrite<SearchBuffers>()),
      helperPool_(std::move(helpers)) {
    if (network) accumulators_ = std::make_unique<NNUEAccumulatorStack>(network);
}

SearchEngine::SearchEngine(HelperTag, const Evaluation& evaluation)
    : evaluation_(evaluation),
      pawnTable_(std::make_unique<PawnHashTable>(PawnHashTable::standardSizePowerOfTwo)),
      threads_(1), isHelper_(true), selectiveSearch_(true), timeTuning_(TimeTuning::standard),
      ordering_(std::make_unique<MoveOrdering>()),
      buffers_(std::make_unique_for_overwrite<SearchBuffers>()) {
    if (evaluation_.network()) {
        accumulators_ = std::make_unique<NNUEAccumulatorStack>(evaluation_.network());
    }
}

SearchEngine::~SearchEngine() = default;

std::unique_ptr<SearchEngine> SearchEngine::makeHelper(const Evaluation& evaluation) {
    auto helper = std::unique_ptr<SearchEngine>(new SearchEngine(HelperTag{}, evaluation));
    helper->touchMemory();
    return helper;
}

void SearchEngine::touchMemory() {
    // Zero is a valid state of every line and move list.
    std::memset(static_cast<void*>(buffers_.get()), 0, sizeof(SearchBuffers));
    if (accumulators_) accumulators_->touchMemory();
}

void SearchEngine::bindHelper(SearchEngine& main, int skew, RootShare rootShare) {
    tt_ = main.tt_;
    // Cached pawn scores belong to the weights they were computed with.
    if (!(evaluation_.weights() == main.evaluation_.weights())) pawnTableStale_ = true;
    evaluation_ = main.evaluation_;
    depthSkew_ = skew;
    rootShare_ = rootShare;
    nodeSink_ = main.helperNodeTotal_;
    mainNodeSource_ = main.mainNodeTotal_;
}

void SearchEngine::renewCaches() {
    if (pawnTableStale_) {
        pawnTable_ = std::make_unique<PawnHashTable>(PawnHashTable::standardSizePowerOfTwo);
        pawnTableStale_ = false;
    }
    const auto& network = evaluation_.network();
    if (network != (accumulators_ ? accumulators_->sharedNetwork() : nullptr)) {
        accumulators_.reset();
        if (network) {
            accumulators_ = std::make_unique<NNUEAccumulatorStack>(network);
            accumulators_->touchMemory();
        }
    }
}

std::uint64_t SearchEngine::threadMemoryBytes(const NNUENetwork* network) {
    // The stack of the deepest search: a few hundred small frames of the tree search.
    constexpr std::uint64_t stackBytes = std::uint64_t{256} << 10;
    std::uint64_t bytes = sizeof(SearchEngine) + sizeof(SearchBuffers) + sizeof(MoveOrdering) +
                          (sizeof(PawnHashTable::Entry) << PawnHashTable::standardSizePowerOfTwo) +
                          stackBytes;
    if (network) bytes += NNUEAccumulatorStack::memoryBytes(*network);
    return bytes;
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
    passedOnNodes_ = 0;
    stopped_ = false;
    hardNodeLimit_ = std::numeric_limits<std::uint64_t>::max();
    if (softNodeLimit) {
        const std::uint64_t limit = *softNodeLimit;
        hardNodeLimit_ = limit > hardNodeLimit_ / 8 ? hardNodeLimit_ : limit * 8;
    }
    totalNodeLimit_ = std::numeric_limits<std::uint64_t>::max();
    pollMask_ = pollInterval - 1;
    ordering_->reset();
    searchEndTime_ = timeLimit && *timeLimit > 0 ? monotonicSeconds() + *timeLimit : 0;
    for (auto& line : buffers_->lines) line.clear();
}

void SearchEngine::passOnNodes() {
    if (!nodeSink_) {
        mainNodeTotal_->store(nodes_, std::memory_order_relaxed);
        return;
    }
    nodeSink_->fetch_add(nodes_ - passedOnNodes_, std::memory_order_relaxed);
    passedOnNodes_ = nodes_;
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
    result.isMate = std::abs(score) >= Evaluation::mateThreshold;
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
    SearchLimits limits;
    limits.maxDepth = maxDepth;
    limits.timeLimit = timeLimit;
    limits.softTimeLimit = softTimeLimit;
    limits.softNodeLimit = softNodeLimit;
    limits.multiPV = multiPV;
    return solve(rootPosition, limits, std::move(onProgress), std::move(stopToken));
}

SearchResult SearchEngine::solve(const Position& rootPosition, const SearchLimits& limits,
                                 SearchProgressHandler onProgress, std::stop_token stopToken) {
    // A cancel() that came before this point stays set: the search then answers at once.
    // The flag is cleared when the search ends, whatever ended it.
    struct CancellationReset {
        SearchCancellation& cancellation;
        ~CancellationReset() { cancellation.reset(); }
    } cancellationReset{cancellation_};

    // Limits that are not positive count as none.
    std::optional<std::uint64_t> softNodeLimit = limits.softNodeLimit;
    if (softNodeLimit && *softNodeLimit == 0) softNodeLimit.reset();
    std::optional<std::uint64_t> nodeLimit = limits.nodeLimit;
    if (nodeLimit && *nodeLimit == 0) nodeLimit.reset();
    const std::optional<double> timeLimit = limits.timeLimit;
    const int multiPV = limits.multiPV;
    stopToken_ = std::move(stopToken);
    if (isHelper_) renewCaches();
    helperNodes_ = 0;
    helperNodeTotal_ = std::make_shared<std::atomic<std::uint64_t>>(0);
    if (!isHelper_) mainNodeTotal_ = std::make_shared<std::atomic<std::uint64_t>>(0);
    beginSearch(softNodeLimit, timeLimit);
    if (nodeLimit) {
        // Poll about a thousand times within the limit (every node for the smallest), so that
        // it is overshot by little; helpers pass their nodes on as often.
        pollMask_ = std::bit_floor(std::clamp<std::uint64_t>(*nodeLimit / 1024, 1, pollInterval)) - 1;
        totalNodeLimit_ = *nodeLimit;
    }
    if (!isHelper_) tt_->clear();
    const double start = monotonicSeconds();
    if (timeLimit && *timeLimit > 0) searchEndTime_ = start + *timeLimit;

    Position position = rootPosition;
    const auto legalMoves = moveGen_.generateLegalMoves(position, std::nullopt);
    // The root moves the caller allows, as exclusions of the rest; none of them legal: all.
    std::vector<Move> rootExclusions;
    if (!limits.rootMoves.empty()) {
        for (const Move& move : legalMoves) {
            if (std::find(limits.rootMoves.begin(), limits.rootMoves.end(), move) ==
                limits.rootMoves.end()) {
                rootExclusions.push_back(move);
            }
        }
        if (rootExclusions.size() == legalMoves.size()) rootExclusions.clear();
    }
    const bool restricted = !rootExclusions.empty();
    std::vector<Move> rootMoves;
    for (const Move& move : legalMoves) {
        if (std::find(rootExclusions.begin(), rootExclusions.end(), move) == rootExclusions.end())
            rootMoves.push_back(move);
    }

    // The tables' answers know nothing of a restricted root.
    if (!restricted) {
        if (auto answer = tablebaseResult(rootPosition, start)) return *answer;
    }

    auto& syzygy = SyzygyTablebase::shared();
    const int pieceCount = std::popcount(position.occupied);
    if (!isHelper_ && syzygy.largest() >= 1 && pieceCount <= syzygy.largest() &&
        position.castlingRights.rawValue == 0) {
        if (position.halfmoveClock > 59 && multiPV <= 1 && !restricted) {
            if (auto answer = syzygyRootResult(position, start)) return *answer;
        }
        // Keep the search to the moves that hold the best tablebase outcome.
        const auto worse = syzygyExclusions(position, rootExclusions);
        rootExclusions.insert(rootExclusions.end(), worse.begin(), worse.end());
    }

    // The helpers are stopped when the main search leaves solve(), however it leaves; they hold
    // nothing of this engine but shared parts, so it may be destroyed right after.
    SearchHelperPool::Crew crew;
    if (helperPool_ && !isHelper_ && threads_ >= 2 && selectiveSearch_ && multiPV <= 1) {
        crew = helperPool_->borrow(static_cast<std::size_t>(threads_ - 1));
        const int count = static_cast<int>(crew.size()) + 1;
        SearchLimits helperLimits;
        helperLimits.maxDepth = limits.maxDepth;
        helperLimits.timeLimit = timeLimit;
        helperLimits.nodeLimit = nodeLimit;
        helperLimits.rootMoves = limits.rootMoves;
        crew.start({rootPosition, std::move(helperLimits)}, [&](SearchEngine& helper, std::size_t i) {
            const int index = static_cast<int>(i) + 1;
            helper.bindHelper(*this, index % 2, RootShare{index, count});
        });
    }

    std::vector<SearchLine> lines;
    if (!rootMoves.empty()) {
        lines.push_back(makeLine(1, {rootMoves.front()}, evaluate(position), rootPosition));
    }

    const int depthLimit = std::max(limits.maxDepth, 1);
    const int lineCount = std::min(std::max(multiPV, 1), maxLines);
    int lastCompleted = 0;
    TimeManagement clock(start, searchEndTime_, limits.softTimeLimit, softNodeLimit, timeTuning_,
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
                if (selectiveSearch_ && lastCompleted >= 3 &&
                    std::abs(s) <= Evaluation::mateThreshold - 1) {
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

        // Each further line is searched without the moves of the lines before it, in a table
        // those searches have filled: it can come out better than an earlier one. The lines
        // go out best first, so the first line (and the answer) is the best found.
        std::stable_sort(newLines.begin(), newLines.end(),
                         [](const SearchLine& a, const SearchLine& b) { return a.score > b.score; });
        for (std::size_t i = 0; i < newLines.size(); ++i) newLines[i].rank = static_cast<int>(i) + 1;

        lines = std::move(newLines);
        lastCompleted = depth;
        const SearchLine& best = lines.front();
        if (onProgress) {
            onProgress(SearchProgress{depth, totalNodes(), best.score, best.principalVariation,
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
        if (totalNodes() >= totalNodeLimit_) break;
        if (depth >= depthLimit) break;
    }
    passOnNodes();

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
    // The helpers are stopped, not waited for: the answer does not wait for threads that may
    // first have to be scheduled to see their flag.
    crew.stop();
    helperNodes_ = helperNodeTotal_->load(std::memory_order_relaxed);
    return answer;
}

// The root moves whose Syzygy outcome is worse than the best one among those not yet excluded.
std::vector<Move> SearchEngine::syzygyExclusions(const Position& position,
                                                 const std::vector<Move>& excluded) const {
    std::vector<Move> worse;
    const auto outcomes = SyzygyTablebase::shared().rootOutcomes(position);
    if (!outcomes) return worse;
    const auto rank = [](SyzygyTablebase::Outcome outcome) { return 4 - static_cast<int>(outcome); };
    const auto isExcluded = [&](const Move& move) {
        return std::find(excluded.begin(), excluded.end(), move) != excluded.end();
    };
    int bestRank = 0;
    for (const auto& entry : *outcomes) {
        if (!isExcluded(entry.move)) bestRank = std::max(bestRank, rank(entry.outcome));
    }
    for (const auto& entry : *outcomes) {
        if (!isExcluded(entry.move) && rank(entry.outcome) < bestRank) worse.push_back(entry.move);
    }
    return worse;
}

std::optional<SearchResult> SearchEngine::tablebaseResult(const Position& position,
                                                          double startTime) {
    if (std::popcount(position.occupied) > 4) return std::nullopt;
    const auto& tables = EndgameTablebase::shared();
    const auto first = tables.probe(position);
    if (!first || !first->bestMove) return std::nullopt;
    const int plies = first->pliesToMate.value_or(0);
    int score = 0;
    if (first->outcome == TablebaseResult::Outcome::win) score = infinity - plies;
    if (first->outcome == TablebaseResult::Outcome::loss) score = -(infinity - plies);
    // A mate the counter leaves no room for is no answer: the search finds a capture or a
    // pawn move that makes room, or the draw.
    if (!tableMateFits(position, score)) return std::nullopt;

    // Play the table's line out: to mate, or a few moves of a draw.
    const std::size_t maxPlies = first->outcome == TablebaseResult::Outcome::draw ? 8 : 120;
    std::vector<Move> line;
    Position copy = position;
    for (auto probe = first; probe && probe->bestMove && line.size() < maxPlies;
         probe = tables.probe(copy)) {
        line.push_back(*probe->bestMove);
        copy.makeMove(*probe->bestMove);
    }

    const int length = static_cast<int>(line.size());
    SearchLine searchLine = makeLine(1, line, score, position);
    searchLine.isMate = first->outcome != TablebaseResult::Outcome::draw;
    return SearchResult(searchLine.bestMove, searchLine.principalVariation, score,
                        searchLine.isMate, searchLine.mateInMoves, length,
                        static_cast<std::uint64_t>(length), durationSince(startTime),
                        searchLine.pvSAN, searchLine.formattedPV, {searchLine});
}

std::optional<SearchResult> SearchEngine::builtInTableAnswer(const Position& position) {
    return tablebaseResult(position, monotonicSeconds());
}

bool SearchEngine::tableMateFits(const Position& position, int score, int ply) {
    if (!Evaluation::mateInMoves(score)) return true;
    const int plies = infinity - std::abs(score) - ply;
    return position.halfmoveClock + plies <= 100;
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

#pragma once

#include "evaluation/EvalWeights.h"
#include "evaluation/Evaluation.h"
#include "evaluation/NNUEAccumulatorStack.h"
#include "evaluation/NNUENetwork.h"
#include "evaluation/PawnHashTable.h"
#include "rules/Move.h"
#include "rules/MoveGenerator.h"
#include "rules/MoveList.h"
#include "rules/Notation.h"
#include "rules/Position.h"
#include "search/MoveOrdering.h"
#include "search/MateSolveResult.h"
#include "search/SearchCancellation.h"
#include "search/SearchTypes.h"
#include "search/TranspositionTable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace sendrovi {

class SearchHelperPool;

// The chess engine proper: iterative deepening over a principal-variation alpha-beta search with
// aspiration windows, several best lines on request, helper searches on further threads that
// share the transposition table, endgame-table shortcuts at the root, and hard and soft limits.
//
// One engine per job. solve() runs on the calling thread and blocks until it has an answer;
// searches on one engine run one after another, never overlapping (the engine's own state is
// not locked). cancel() may be called from any thread at any time, also before solve() has
// started.
class SearchEngine {
public:
    static constexpr int maxPly = 256;
    // The bound of every search window: no score lies beyond a mate on the board (the score
    // convention is Evaluation's).
    static constexpr int infinity = Evaluation::mateScore;
    // The tree search polls clock, flags and node limit once per this many nodes.
    static constexpr std::uint64_t pollInterval = 2048;

    // threads below 1 count as 1; without a table the engine makes its own of 2^20 entries.
    // With two or more threads and selective search the helper threads start here and sleep
    // between searches until the engine is destroyed.
    SearchEngine(bool selectiveSearch, int threads, const EvalWeights& weights,
                 std::shared_ptr<const NNUENetwork> network,
                 std::shared_ptr<TranspositionTable> table, TimeTuning timeTuning);
    // The same, with helper threads borrowed from a kept pool for each search instead of
    // threads of its own: an engine made per job then starts no thread.
    SearchEngine(bool selectiveSearch, int threads, const EvalWeights& weights,
                 std::shared_ptr<const NNUENetwork> network,
                 std::shared_ptr<TranspositionTable> table, TimeTuning timeTuning,
                 std::shared_ptr<SearchHelperPool> helpers);
    ~SearchEngine();

    SearchEngine(const SearchEngine&) = delete;
    SearchEngine& operator=(const SearchEngine&) = delete;

    // Asks a running (or the next) search to stop; never waits.
    void cancel() { cancellation_.cancel(); }

    // timeLimit: hard limit in seconds; softTimeLimit: budget after which no new iteration
    // starts; softNodeLimit: node count after which no new iteration starts (eight times it is a
    // hard limit). Absent or non-positive limits count as none. multiPV is clamped to 1...5.
    // onProgress is called on this thread after every completed iteration. stopToken, when
    // given, ends the search like cancel() (the caller's task was cancelled).
    SearchResult solve(const Position& position, int maxDepth, std::optional<double> timeLimit,
                       std::optional<double> softTimeLimit,
                       std::optional<std::uint64_t> softNodeLimit, int multiPV,
                       SearchProgressHandler onProgress = {}, std::stop_token stopToken = {});
    // The same with every limit of SearchLimits (a node limit over all threads, the root moves
    // to search).
    SearchResult solve(const Position& position, const SearchLimits& limits,
                       SearchProgressHandler onProgress = {}, std::stop_token stopToken = {});

    // Proves a forced mate in n moves for the side to move, with every key of the shortest
    // length and the proof tree (MateProver.h). Stopped by cancel() or the stop token;
    // onProgress is accepted like that of solve() and never called.
    MateSolveResult solveMateIn(const Position& position, int n, std::optional<double> timeLimit,
                                SearchProgressHandler onProgress = {},
                                std::stop_token stopToken = {});
    // Which moves of the mating side findMate tries.
    enum class MatingMoves { all, checksOnly };
    // The first shortest mate within n moves among `allowed` (empty: all), without duals and
    // without a fallback search (MateProver::findMate): "go mate" of the UCI server, and the
    // trainer's proofs, which end after nodeLimit proof nodes.
    MateSolveResult findMate(const Position& position, int n, std::optional<double> timeLimit,
                             std::optional<std::uint64_t> nodeLimit,
                             const std::vector<Move>& allowed, std::stop_token stopToken = {},
                             MatingMoves matingMoves = MatingMoves::all);
    // What the built-in endgame tables say of the position, as solve() answers from them (the
    // line played out to mate or a few moves of a draw), or none: not their material, not built
    // yet, or a mate the fifty-move counter leaves no room for.
    std::optional<SearchResult> builtInTableAnswer(const Position& position);
    // Whether one move of the side to move forces mate within n moves, the move counting as
    // the first (MateProver::proveMove): the quick test of a move played in a mate puzzle.
    MateSolveResult proveMateMove(const Position& position, const Move& move, int n,
                                  std::optional<double> timeLimit, std::stop_token stopToken = {});

    const std::shared_ptr<TranspositionTable>& tt() const { return tt_; }
    int threads() const { return threads_; }
    bool selectiveSearch() const { return selectiveSearch_; }
    const TimeTuning& timeTuning() const { return timeTuning_; }

    // Nodes the helper searches of the last solve() had visited when it answered (the result
    // counts only this engine's own nodes; the progress reports count both).
    std::uint64_t helperNodesSearched() const { return helperNodes_; }

    // Nodes of the running search so far, those its helpers have passed on included (what the
    // progress reports give). For the searching thread itself, such as a progress callback.
    std::uint64_t searchedNodes() const { return totalNodes(); }

    // Whether a table's verdict for the position, a search score at `ply` from the root (a
    // mate in p plies from the position is mateScore - ply - p), holds under the fifty-move
    // rule: the tables know no counter, so their mate stands only when it comes before the
    // half-move counter reaches 100 even with no capture or pawn move on the way. Draws and
    // scores short of a mate always hold.
    static bool tableMateFits(const Position& position, int score, int ply = 0);

    // The memory one search thread takes once it has searched (its buffers, pawn table, move
    // ordering, accumulators for the network, and its stack), for judging a thread count
    // against the memory left.
    static std::uint64_t threadMemoryBytes(const NNUENetwork* network);

    // --- Services for searches that live beside solve() on the same engine (the mate prover).
    const MoveGenerator& moveGenerator() const { return moveGen_; }
    const Notation& notation() const { return notation_; }
    const Evaluation& evaluation() const { return evaluation_; }
    SearchCancellation& cancellation() { return cancellation_; }
    bool isCancelled() const { return cancellation_.isCancelled(); }
    // True when cancelled or the task's stop was requested; past the deadline it also sets the
    // cancellation flag and answers true.
    bool isOutOfTime();
    // Hard deadline as an absolute monotonicSeconds() value, 0 = none.
    double searchEndTime() const { return searchEndTime_; }
    void setSearchEndTime(double endTime) { searchEndTime_ = endTime; }
    void setStopToken(std::stop_token token) { stopToken_ = std::move(token); }
    std::uint64_t& nodeCounter() { return nodes_; }

    // --- Move ordering (exposed for inspection and tests).
    MoveOrdering& ordering() { return *ordering_; }
    std::vector<Move> orderedForSearch(std::vector<Move> moves, const Position& position,
                                       std::optional<Move> ttMove, int ply,
                                       std::optional<Move> counterMove) const;
    bool isKiller(const Move& move, int ply) const { return ordering_->isKiller(move, ply); }
    void recordQuietCutoff(const Move& move, Color color, int depth, int ply);

    // --- The tree search, public so that it can be exercised directly. Callers must have
    // prepared a search (beginSearch) first; positions are restored before returning.
    void beginSearch(std::optional<std::uint64_t> softNodeLimit, std::optional<double> timeLimit);
    int alphaBetaRoot(Position& position, int depth, int alpha, int beta,
                      std::optional<Move> pvHint, std::span<const Move> excludedMoves,
                      std::vector<Move>& pvLine);
    int alphaBeta(Position& position, int depth, int ply, int alpha, int beta,
                  std::optional<Move> pvMove, bool allowNull);
    int quiescence(Position& position, int alpha, int beta, int ply);
    // The line the last alphaBeta call at this ply left behind.
    std::span<const Move> lineAt(int ply) const;

private:
    friend class SearchHelperPool;
    struct HelperTag {};
    // Helper `index` of `count` threads (the main search is index 0) tries the root moves after
    // the first from index/count of the way down the list, then wraps around.
    struct RootShare {
        int index = 0;
        int count = 1;
    };
    // A helper of a pool, bound to a search by bindHelper() before each job.
    SearchEngine(HelperTag, const Evaluation& evaluation);
    // A helper for searches with this evaluation, its memory in use at once (touchMemory()).
    static std::unique_ptr<SearchEngine> makeHelper(const Evaluation& evaluation);
    // Makes this helper search for `main`: its table, its evaluation, its place among the
    // threads, and where its nodes are counted. Caches that belong to another evaluation are
    // renewed by the helper's own thread when its search begins (renewCaches()).
    void bindHelper(SearchEngine& main, int skew, RootShare rootShare);
    void renewCaches();
    // Writes every page of the buffers once, so that a kept helper's memory is in use now.
    void touchMemory();

    // A principal variation stored in place, one per ply (a triangular PV table).
    struct PVLine {
        std::array<Move, maxPly> moves;
        int length = 0;
        void clear() { length = 0; }
    };

    // Made without zeroing: the move lists hold nothing until filled, and every ply's line
    // is cleared before it is read, so a new engine touches only the pages a search uses.
    struct SearchBuffers {
        std::array<PVLine, maxPly + 1> lines;
        std::array<MoveList, maxPly + 1> moves;
    };

    int evaluate(const Position& position);
    bool poll();
    bool stopRequested();
    void setLine(int ply, const Move& move);
    void clearLine(int ply) { buffers_->lines[ply].clear(); }
    std::span<Move> legalMoves(const Position& position, int ply, std::optional<Move> preferred,
                               bool ordered);
    SearchLine makeLine(int rank, std::vector<Move> line, int score, const Position& root) const;
    std::vector<Move> legalPrefix(const std::vector<Move>& line, const Position& root) const;
    bool isLegal(const Move& move, const Position& position) const;

    std::optional<SearchResult> tablebaseResult(const Position& position, double startTime);
    std::optional<SearchResult> syzygyRootResult(const Position& position, double startTime);
    std::vector<Move> syzygyExclusions(const Position& position,
                                       const std::vector<Move>& excluded) const;
    // Nodes of this search so far over every thread, as far as they have been passed on. A
    // helper sees the main search's nodes as of its last poll.
    std::uint64_t totalNodes() const {
        if (mainNodeSource_)
            return nodeSink_->load(std::memory_order_relaxed) +
                   mainNodeSource_->load(std::memory_order_relaxed);
        return nodes_ + helperNodeTotal_->load(std::memory_order_relaxed);
    }
    void passOnNodes();

    MoveGenerator moveGen_;
    Evaluation evaluation_;
    std::unique_ptr<NNUEAccumulatorStack> accumulators_;
    std::unique_ptr<PawnHashTable> pawnTable_;
    Notation notation_;
    std::shared_ptr<TranspositionTable> tt_;
    int threads_ = 1;
    bool isHelper_ = false;
    int depthSkew_ = 0;
    std::uint64_t nodes_ = 0;
    SearchCancellation cancellation_;
    double searchEndTime_ = 0;
    std::uint64_t hardNodeLimit_ = std::numeric_limits<std::uint64_t>::max();
    // Over every thread (totalNodes()); a helper checks it too, so that the limit holds while
    // the main search waits for a core.
    std::uint64_t totalNodeLimit_ = std::numeric_limits<std::uint64_t>::max();
    // Polls come every pollMask_ + 1 nodes: fewer nodes than pollInterval under a small node
    // limit, so that the limit holds closely.
    std::uint64_t pollMask_ = pollInterval - 1;
    bool selectiveSearch_ = true;
    TimeTuning timeTuning_;
    std::unique_ptr<MoveOrdering> ordering_;
    std::unique_ptr<SearchBuffers> buffers_;
    std::stop_token stopToken_;
    bool stopped_ = false; // set at the poll that ended the search; read after every child
    std::uint64_t helperNodes_ = 0;
    RootShare rootShare_;
    // Main search: the nodes its helpers have passed on in this search, new for every search
    // (a helper of the last one may still be winding down). Helper: where it passes its nodes
    // on (every poll), and how many it has passed on.
    std::shared_ptr<std::atomic<std::uint64_t>> helperNodeTotal_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::shared_ptr<std::atomic<std::uint64_t>> nodeSink_;
    std::uint64_t passedOnNodes_ = 0;
    // Main search: its own nodes as of its last poll, for the helpers. Helper: the main
    // search's count.
    std::shared_ptr<std::atomic<std::uint64_t>> mainNodeTotal_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::shared_ptr<std::atomic<std::uint64_t>> mainNodeSource_;
    // Helper: the pawn table holds scores of other weights.
    bool pawnTableStale_ = false;
    // Where the helper searches (threads - 1 of them, with selective search only) come from;
    // declared last, so that an engine's own pool joins its threads before anything they could
    // reach is destroyed.
    std::shared_ptr<SearchHelperPool> helperPool_;
};

} // namespace sendrovi

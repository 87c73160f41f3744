/*
 * Proves forced mates by exhaustive search: the mating side needs one move that works, and that
 * move must beat every defender reply. Each SearchEngine entry point builds a fresh MateProver,
 * and begin() resets the limits, node count and memo before a run. solve and proveMove raise the
 * mate length one move at a time and call proveKeyMove for each root move. Below it, proveDefenses
 * and tryCandidate cover every defender reply and proveAttacker looks for an attacking move, all
 * playing and taking back moves on one shared Position. shouldStop latches the first stop into
 * stop_, and fillProven and writeTree turn a proof into a SolutionTreeNode tree and a
 * SearchResult.
 */
#include "search/MateProver.h"

#include "search/SearchEngine.h"

#include <algorithm>
#include <string>

namespace sendrovi {

namespace {

// The cap on n shared by proveMove and solve.
constexpr int kMaxMoves = 10000;

double secondsSince(std::chrono::steady_clock::time_point start) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Floors the elapsed time at 0.0001 s, so a result never reports zero or negative seconds.
    return std::max(seconds, 0.0001);
}

// stable_sort keeps defences of equal line length in the order they were generated.
template <typename Node> void sortLongestFirst(std::vector<Node>& nodes) {
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node& a, const Node& b) { return a.lineLength > b.lineLength; });
}

} // namespace

MateSolveResult SearchEngine::solveMateIn(const Position& position, int n,
                                          std::optional<double> timeLimit,
                                          SearchProgressHandler /*onProgress: never called*/,
                                          std::stop_token stopToken) {
    // The progress handler is dropped; the proof reports only its final result.
    return MateProver(*this).solveMateIn(position, n, timeLimit, std::move(stopToken));
}

MateProver::MateProver(SearchEngine& engine)
    : engine_(engine), idGenerator_(std::random_device{}()) {}

bool MateProver::shouldStop() {
    // stop_ is latched: once set, every later call answers true without checking again, so a
    // branch cut short unwinds all the way up.
    if (stop_ != Stop::none) return true;
    // A cancel is checked first and recorded as Stop::cancelled; solve uses that to skip its
    // fallback search.
    if (engine_.isCancelled() || stopToken_.stop_requested())
        stop_ = Stop::cancelled;
    else if ((nodeLimit_ && nodes_ > *nodeLimit_) ||
             (deadline_ && std::chrono::steady_clock::now() >= *deadline_))
        stop_ = Stop::deadline;
    return stop_ != Stop::none;
}

MateSolveResult SearchEngine::proveMateMove(const Position& position, const Move& move, int n,
                                            std::optional<double> timeLimit,
                                            std::stop_token stopToken) {
    return MateProver(*this).proveMove(position, move, n, timeLimit, std::move(stopToken));
}

void MateProver::begin(std::optional<double> timeLimit, std::stop_token stopToken,
                       std::optional<std::uint64_t> nodeLimit) {
    // Resets every per-run field. This includes the memo of failed budgets, because a failure
    // found with checks only need not hold when quiet moves are allowed.
    nodeLimit_ = nodeLimit;
    start_ = std::chrono::steady_clock::now();
    deadline_.reset();
    // A missing or non-positive time limit sets no deadline; the run is then bounded only by the
    // node limit, the stop token and cancellation.
    if (timeLimit && *timeLimit > 0)
        deadline_ = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(*timeLimit));
    stopToken_ = std::move(stopToken);
    stop_ = Stop::none;
    nodes_ = 0;
    checksOnly_ = false;
    failedAttackerBudgets_.clear();
}

// Plays the move and takes it back, so pos is unchanged on return even though it is passed
// non-const.
bool MateProver::givesCheck(Position& pos, const Move& move) const {
    const Color defender = opposite(pos.sideToMove);
    pos.makeMove(move);
    const bool check = engine_.moveGenerator().isInCheck(defender, pos);
    pos.unmakeMove(move);
    return check;
}

void MateProver::fillProven(MateSolveResult& result, Position& root, const Move& key,
                            const ProofNode& proof, int mateLength) {
    // A mate in m moves spans 2m − 1 plies. For example, a mate in 3 is 5 plies and scores
    // mateScore − 5.
    const int plies = 2 * mateLength - 1;
    // Depth 1 marks the key move; writeTree adds one per ply below it.
    SolutionTreeNode::Ptr tree = writeTree(proof, root, 1);
    const std::vector<Move> pv = tree->principalVariation();
    auto [san, text] = engine_.notation().formatPV(pv, root);
    const int score = Evaluation::mateScore - plies;
    SearchLine line;
    line.rank = 1;
    line.bestMove = key;
    line.principalVariation = pv;
    line.score = score;
    line.isMate = true;
    line.mateInMoves = mateLength;
    line.pvSAN = san;
    line.formattedPV = text;
    result.search = SearchResult(key, pv, score, true, mateLength, plies, nodes_,
                                 secondsSince(start_), san, text, {line});
    result.tree = tree;
}

MateSolveResult MateProver::proveMove(const Position& position, const Move& move, int n,
                                      std::optional<double> timeLimit, std::stop_token stopToken) {
    begin(timeLimit, std::move(stopToken));
    // The destructor resets the engine's cancellation on every return path, including the early
    // refutation of an illegal move.
    struct CancellationReset {
        SearchEngine& engine;
        ~CancellationReset() { engine.cancellation().reset(); }
    } cancellationReset{engine_};

    Position root = position;
    MoveList legal;
    engine_.moveGenerator().generateLegalMoves(root, legal);
    MateSolveResult result;
    // An illegal move is refuted before any search, and no search result is filled in.
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) {
        result.status.value =
            MateVerificationStatus::Refuted{USER_TEXT("Kein legaler Zug in dieser Stellung.")};
        return result;
    }
    // Lengths 1, 2, …: the first that holds is the shortest mate this move forces.
    std::optional<ProofNode> proof;
    int mateLength = 0;
    const int maxMoves = std::clamp(n, 1, kMaxMoves);
    // shouldStop is checked before each length, and a proof ends the loop. mateLength is therefore
    // the proof's length, or the last length tried.
    for (int m = 1; m <= maxMoves && !proof && !shouldStop(); ++m) {
        proof = proveKeyMove(move, root, 2 * m - 1);
        mateLength = m;
    }
    failedAttackerBudgets_.clear();
    // Copies this run's node count into the engine's counter.
    engine_.nodeCounter() = nodes_;
    result.proofNodes = nodes_;
    if (proof) {
        fillProven(result, root, move, *proof, mateLength);
        MateVerificationStatus::Proven proven;
        proven.mateInMoves = mateLength;
        proven.keyMove = move;
        result.status.value = std::move(proven);
        return result;
    }
    // Without a proof, any stop makes the answer undecided, since some length was cut short. Only
    // a search completed up to n refutes the move.
    if (stop_ != Stop::none)
        result.status.value = MateVerificationStatus::Undecided{
            USER_TEXT("Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht")};
    else
        result.status.value = MateVerificationStatus::Refuted{UserText(
            USER_TEXT("Kein forciertes Matt in %lld Zügen mit diesem Zug"), {UserText::number(n)})};
    result.search = SearchResult(std::nullopt, {}, 0, false, std::nullopt, 0, nodes_,
                                 secondsSince(start_), {}, "", {});
    return result;
}

MateSolveResult SearchEngine::findMate(const Position& position, int n,
                                       std::optional<double> timeLimit,
                                       std::optional<std::uint64_t> nodeLimit,
                                       const std::vector<Move>& allowed,
                                       std::stop_token stopToken, MatingMoves matingMoves) {
    return MateProver(*this).findMate(position, n, timeLimit, nodeLimit, allowed,
                                      std::move(stopToken),
                                      matingMoves == MatingMoves::checksOnly);
}

MateSolveResult MateProver::solveMateIn(const Position& position, int n,
                                        std::optional<double> timeLimit,
                                        std::stop_token stopToken) {
    return solve(position, n, timeLimit, std::move(stopToken), nullptr, std::nullopt);
}

MateSolveResult MateProver::findMate(const Position& position, int n,
                                     std::optional<double> timeLimit,
                                     std::optional<std::uint64_t> nodeLimit,
                                     const std::vector<Move>& allowed, std::stop_token stopToken,
                                     bool checksOnly) {
    return solve(position, n, timeLimit, std::move(stopToken), &allowed, nodeLimit, checksOnly);
}

// `allowed` set: findMate (first key only, among those moves, no fallback search);
// checksOnly: the mating side's moves all give check.
MateSolveResult MateProver::solve(const Position& position, int n, std::optional<double> timeLimit,
                                  std::stop_token stopToken, const std::vector<Move>* allowed,
                                  std::optional<std::uint64_t> nodeLimit, bool checksOnly) {
    begin(timeLimit, std::move(stopToken), nodeLimit);
    checksOnly_ = checksOnly;
    const auto start = start_;

    // A cancel that arrived before the proof started is honoured (the flag is latched) and
    // cleared on the way out, so the engine's next job starts afresh.
    struct CancellationReset {
        SearchEngine& engine;
        ~CancellationReset() { engine.cancellation().reset(); }
    } cancellationReset{engine_};

    const MoveGenerator& gen = engine_.moveGenerator();
    Position root = position;
    MoveList legalMoves;
    gen.generateLegalMoves(root, legalMoves);

    MateSolveResult result;
    // With no legal move at the root, checkmate or stalemate is reported as refuted. The search
    // result counts one node and scores −mateScore when the side to move is mated.
    if (legalMoves.empty()) {
        const bool mated = gen.isInCheck(root.sideToMove, root);
        result.status.value = MateVerificationStatus::Refuted{
            mated ? USER_TEXT("Die Partei am Zug steht bereits im Schachmatt.")
                  : USER_TEXT("Pattstellung: keine legalen Züge.")};
        result.search = SearchResult(std::nullopt, {}, mated ? -Evaluation::mateScore : 0, mated,
                                     std::nullopt, 0, 1, 0.001, {}, "", {});
        result.proofNodes = 1;
        return result;
    }

    std::vector<Move> rootMoves;
    for (const Move& move : legalMoves) {
        // A null or empty allowed list admits every legal move; with checks only, only checking
        // moves become root candidates.
        const bool wanted = !allowed || allowed->empty() ||
                            std::find(allowed->begin(), allowed->end(), move) != allowed->end();
        if (wanted && (!checksOnly_ || givesCheck(root, move))) rootMoves.push_back(move);
    }
    const bool firstKeyOnly = allowed != nullptr;

    // Passes M = 1, 2, ...: every root move is tried, so all keys of the first successful
    // length are collected.
    struct Key {
        Move move;
        ProofNode proof;
    };
    std::vector<Key> keys;
    bool interrupted = false;
    int mateLength = 0;
    // Lengths beyond any real problem are cut so that 2 * moves - 1 plies cannot overflow.
    const int maxMoves = std::clamp(n, 1, kMaxMoves);
    for (int m = 1; m <= maxMoves && !interrupted; ++m) {
        keys.clear();
        // Example: m = 2 gives 3 plies: the key move, every defence, and a mating answer.
        const int plies = 2 * m - 1;
        for (const Move& move : rootMoves) {
            if (shouldStop()) {
                interrupted = true;
                break;
            }
            auto proof = proveKeyMove(move, root, plies);
            if (proof) {
                keys.push_back({move, std::move(*proof)});
                // findMate needs only one key; otherwise the pass goes on to collect duals of the
                // same length.
                if (firstKeyOnly) break;
            } else if (stop_ != Stop::none) {
                // The proof of this move was cut short: it was not examined.
                interrupted = true;
                break;
            }
        }
        mateLength = m;
        // Stopping at the first length that has a key means every key found gives the shortest
        // mate.
        if (!keys.empty()) break;
    }
    failedAttackerBudgets_.clear();
    engine_.nodeCounter() = nodes_;
    result.proofNodes = nodes_;

    if (!keys.empty()) {
        const Key& first = keys.front();
        fillProven(result, root, first.move, first.proof, mateLength);
        // Keys were found, but some root moves of that length were never tried, so the result
        // cannot claim a unique key or list every dual.
        if (interrupted) {
            result.status.value = MateVerificationStatus::Undecided{UserText(
                USER_TEXT("Matt in %lld mit %@ gefunden; Zeitlimit erreicht, bevor alle ersten "
                          "Züge auf Nebenlösungen geprüft waren"),
                {UserText::number(mateLength), UserText::data(result.tree->san())})};
        } else {
            MateVerificationStatus::Proven proven;
            proven.mateInMoves = mateLength;
            proven.keyMove = first.move;
            // The first key in root-move order is shown; the other keys of the same length are
            // reported as duals.
            proven.isUnique = keys.size() == 1;
            for (std::size_t i = 1; i < keys.size(); ++i)
                proven.duals.push_back(keys[i].move);
            result.status.value = std::move(proven);
        }
        return result;
    }

    if (interrupted) {
        result.status.value = MateVerificationStatus::Undecided{
            USER_TEXT("Zeitlimit oder Abbruch vor vollständiger Prüfung erreicht")};
    } else {
        result.status.value = MateVerificationStatus::Refuted{UserText(
            USER_TEXT("Kein forciertes Matt in %lld Zügen gefunden"), {UserText::number(n)})};
    }

    if (stop_ == Stop::cancelled || firstKeyOnly) {
        // A cancelled proof answers at once with what it has: no fallback search runs after
        // the user asked to stop (and findMate leaves the search to its caller). It knows no
        // move and no score, so the search result holds neither (a first move with 0 would
        // read as a sure draw in a won position).
        result.search = SearchResult(std::nullopt, {}, 0, false, std::nullopt, 0, nodes_,
                                     secondsSince(start), {}, "", {});
        return result;
    }

    // No mate: a short ordinary search still supplies a best move and a score.
    const double fallbackSeconds = interrupted ? 0.1 : 0.2;
    // Passes 2n − 1 (at least 1), the proof's ply count, with 0.1 s after an interrupted proof and
    // 0.2 s otherwise.
    result.search = engine_.solve(position, std::max(2 * std::min(n, kMaxMoves) - 1, 1),
                                  fallbackSeconds, std::nullopt, std::nullopt, 1, {}, stopToken_);
    return result;
}

std::optional<MateProver::ProofNode> MateProver::proveKeyMove(const Move& move, Position& root,
                                                              int plies) {
    const MoveGenerator& gen = engine_.moveGenerator();
    // The key move is played on root and taken back before returning, so root is unchanged for the
    // next root move.
    root.makeMove(move);
    // The position after a key move is examined too; a mate in one looks at nothing else.
    ++nodes_;
    MoveList replies;
    gen.generateLegalMoves(root, replies);
    std::optional<ProofNode> result;
    if (replies.empty()) {
        // Mate is a key at once; stalemate never is.
        if (gen.isInCheck(root.sideToMove, root)) result = ProofNode{move, true, 1, {}};
    } else if (plies >= 2) {
        if (auto defences = proveDefenses(root, replies, plies - 1)) {
            ProofNode node{move, false, 1, std::move(*defences)};
            // lineLength counts plies along the longest line. Example: key, defence, mate gives a
            // defence of length 2 and a key of length 3.
            for (const ProofNode& child : node.children)
                node.lineLength = std::max(node.lineLength, 1 + child.lineLength);
            result = std::move(node);
        }
    }
    root.unmakeMove(move);
    return result;
}

std::optional<std::vector<MateProver::ProofNode>>
MateProver::proveDefenses(Position& pos, const MoveList& defMoves, int pliesRemaining) {
    // Counts the defender node and checks the limits before any reply is played.
    ++nodes_;
    if (shouldStop()) return std::nullopt;
    std::vector<ProofNode> defences;
    defences.reserve(static_cast<std::size_t>(defMoves.size()));
    for (const Move& defence : defMoves) {
        pos.makeMove(defence);
        auto answer = proveAttacker(pos, pliesRemaining - 1);
        pos.unmakeMove(defence);
        // One defence that holds refutes the whole move; the rest are not tried.
        if (!answer) return std::nullopt;
        // Example: a mating answer has length 1, so a defence followed by mate has length 2.
        const int length = answer->lineLength + 1;
        defences.push_back(ProofNode{defence, false, length, {std::move(*answer)}});
    }
    sortLongestFirst(defences);
    return defences;
}

std::optional<MateProver::ProofNode> MateProver::proveAttacker(Position& pos, int pliesRemaining) {
    ++nodes_;
    if (shouldStop() || pliesRemaining < 1) return std::nullopt;
    // The memo maps a Zobrist key to the largest ply budget that already failed from that
    // position. A failure at one budget also covers every smaller budget.
    const std::uint64_t key = pos.zobristKey;
    if (auto known = failedAttackerBudgets_.find(key);
        known != failedAttackerBudgets_.end() && known->second >= pliesRemaining)
        return std::nullopt;

    const MoveGenerator& gen = engine_.moveGenerator();
    const Color defender = opposite(pos.sideToMove);
    MoveList moves;
    gen.generateLegalMoves(pos, moves);

    // Mate scan. With fewer than three plies only a mate in one can succeed, and only a
    // checking move can mate, so the quiet moves need no reply generation at all.
    const bool deepen = pliesRemaining >= 3;
    std::vector<Move> replyPool;
    struct Candidate {
        Move move;
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Candidate> candidates;
    MoveList replies;
    for (const Move& move : moves) {
        pos.makeMove(move);
        // Check is tested after the move, against the side now to move.
        const bool check = gen.isInCheck(defender, pos);
        // With checks only, a quiet move is no candidate at any depth.
        if (check || (deepen && !checksOnly_)) {
            // Replies are generated once here. When deepening, they are copied into replyPool so
            // each budget pass reuses them.
            gen.generateLegalMoves(pos, replies);
            if (replies.empty()) {
                pos.unmakeMove(move);
                // A mating move returns at once as a one-ply proof, before any longer candidate is
                // tried.
                if (check) return ProofNode{move, true, 1, {}};
                continue; // stalemate: dropped
            }
            if (deepen) {
                // Each candidate stores a range in the shared pool instead of its own MoveList.
                const std::size_t begin = replyPool.size();
                replyPool.insert(replyPool.end(), replies.begin(), replies.end());
                candidates.push_back({move, begin, replyPool.size()});
            }
        }
        pos.unmakeMove(move);
    }

    // Budget deepening: cheap short proofs first, so the shortest mate is found and the tree
    // stays small; the candidate list is reused for every budget.
    for (int budget = 3; deepen && budget <= pliesRemaining; budget += 2) {
        for (const Candidate& candidate : candidates) {
            ++nodes_;
            if (shouldStop()) return std::nullopt; // no memo entry from a cut-short branch
            auto node = tryCandidate(pos, candidate.move, replyPool.data() + candidate.begin,
                                     replyPool.data() + candidate.end, budget);
            if (node) return node;
            // A stop may have cut tryCandidate short, which proves nothing against the candidate,
            // so no further candidate is tried.
            if (stop_ != Stop::none) return std::nullopt;
        }
    }

    // Only a failure searched to its end may be remembered; a branch cut short by the clock or
    // a cancel has proven nothing.
    if (stop_ != Stop::none) return std::nullopt;
    // operator[] creates a zero entry for a new key; max keeps the larger failed budget when a
    // position recurs.
    int& known = failedAttackerBudgets_[key];
    known = std::max(known, pliesRemaining);
    return std::nullopt;
}

std::optional<MateProver::ProofNode> MateProver::tryCandidate(Position& pos, const Move& move,
                                                              const Move* replies,
                                                              const Move* repliesEnd, int budget) {
    pos.makeMove(move);
    std::vector<ProofNode> defences;
    // The replies were generated after this same move in proveAttacker, so they are legal once the
    // move is played again here.
    defences.reserve(static_cast<std::size_t>(repliesEnd - replies));
    bool holds = false;
    for (const Move* reply = replies; reply != repliesEnd; ++reply) {
        pos.makeMove(*reply);
        // Example: budget 3 leaves 1 ply after the candidate and this reply, so only a mate in one
        // can answer.
        auto answer = proveAttacker(pos, budget - 2);
        pos.unmakeMove(*reply);
        // One reply without a forced mate refutes the candidate.
        if (!answer) {
            holds = true;
            break;
        }
        const int length = answer->lineLength + 1;
        defences.push_back(ProofNode{*reply, false, length, {std::move(*answer)}});
    }
    // The candidate is taken back on both outcomes, leaving pos as it was.
    pos.unmakeMove(move);
    if (holds) return std::nullopt;
    sortLongestFirst(defences);
    ProofNode node{move, false, 1, std::move(defences)};
    for (const ProofNode& child : node.children)
        node.lineLength = std::max(node.lineLength, 1 + child.lineLength);
    return node;
}

// Walks the proof in step with the board. Each move is turned into SAN before it is played,
// because SAN depends on the position before the move.
SolutionTreeNode::Ptr MateProver::writeTree(const ProofNode& node, Position& pos, int depth) {
    const Color mover = pos.sideToMove;
    std::string san = engine_.notation().moveToSAN(node.move, pos);
    pos.makeMove(node.move);
    std::vector<SolutionTreeNode::Ptr> children;
    children.reserve(node.children.size());
    for (const ProofNode& child : node.children)
        children.push_back(writeTree(child, pos, depth + 1));
    pos.unmakeMove(node.move);
    // Each node gets a random id from idGenerator_, which the constructor seeds from
    // random_device.
    return std::make_shared<const SolutionTreeNode>(SolutionTreeNode::Id::random(idGenerator_),
                                                    node.move, std::move(san), mover,
                                                    node.isCheckmate, depth, std::move(children));
}

} // namespace sendrovi

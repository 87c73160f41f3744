#pragma once

#include "rules/MoveList.h"
#include "rules/Position.h"
#include "search/MateSolveResult.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <stop_token>
#include <unordered_map>
#include <vector>

namespace sendrovi {

class SearchEngine;

// Decides whether the side to move forces mate within N of its own moves against every
// defence, and builds the proof as an AND/OR tree. Every first move that mates in the shortest
// length is collected, so cooks ("Nebenlösungen") are reported.
//
// One prover serves one SearchEngine::solveMateIn call. It uses the engine's move generator,
// notation and cancellation flag, and the engine's ordinary search as a short fallback when no
// mate is proven.
class MateProver {
public:
    explicit MateProver(SearchEngine& engine);

    MateSolveResult solveMateIn(const Position& position, int n, std::optional<double> timeLimit,
                                std::stop_token stopToken = {});
    // Whether one given move of the side to move forces mate within n moves (the move counting
    // as the first): proven with the shortest such length and this move's proof tree, whose
    // first defence is the longest resistance; refuted when it does not; undecided when the
    // clock or a cancel came first. Only this move is tried and no fallback search runs, so
    // this is the quick test of a move played in a mate puzzle.
    MateSolveResult proveMove(const Position& position, const Move& move, int n,
                              std::optional<double> timeLimit, std::stop_token stopToken = {});
    // The first mate of the shortest length within n moves among `allowed` (empty: every
    // move), for a client that wants a mate played rather than a problem judged: it stops at
    // the first key (no duals are looked for, so a proven key reads as unique) and runs no
    // fallback search, so without a key the search result is empty. A node limit ends it like
    // the clock, at the same node on every machine. checksOnly: every move of the mating side
    // gives check, which finds a long chase of the king in few nodes where the full width needs
    // many.
    MateSolveResult findMate(const Position& position, int n, std::optional<double> timeLimit,
                             std::optional<std::uint64_t> nodeLimit, const std::vector<Move>& allowed,
                             std::stop_token stopToken = {}, bool checksOnly = false);

private:
    // A proof node before it is written out: the SAN and identities are added only to the tree
    // that is returned, not to the many sub-proofs that a failing sibling throws away.
    struct ProofNode {
        Move move;
        bool isCheckmate = false;
        int lineLength = 1;
        std::vector<ProofNode> children;
    };
    enum class Stop { none, deadline, cancelled };

    void begin(std::optional<double> timeLimit, std::stop_token stopToken,
               std::optional<std::uint64_t> nodeLimit = std::nullopt);
    MateSolveResult solve(const Position& position, int n, std::optional<double> timeLimit,
                          std::stop_token stopToken, const std::vector<Move>* allowed,
                          std::optional<std::uint64_t> nodeLimit, bool checksOnly = false);
    bool givesCheck(Position& pos, const Move& move) const;
    void fillProven(MateSolveResult& result, Position& root, const Move& key,
                    const ProofNode& proof, int mateLength);
    bool shouldStop();
    std::optional<ProofNode> proveKeyMove(const Move& move, Position& root, int plies);
    std::optional<std::vector<ProofNode>> proveDefenses(Position& pos, const MoveList& defMoves,
                                                        int pliesRemaining);
    std::optional<ProofNode> proveAttacker(Position& pos, int pliesRemaining);
    std::optional<ProofNode> tryCandidate(Position& pos, const Move& move, const Move* replies,
                                          const Move* repliesEnd, int budget);
    SolutionTreeNode::Ptr writeTree(const ProofNode& node, Position& pos, int depth);

    SearchEngine& engine_;
    std::stop_token stopToken_;
    std::chrono::steady_clock::time_point start_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    Stop stop_ = Stop::none;
    std::uint64_t nodes_ = 0;
    std::optional<std::uint64_t> nodeLimit_;
    bool checksOnly_ = false;
    // Largest ply budget known to fail, per position key (attacker to move).
    std::unordered_map<std::uint64_t, int> failedAttackerBudgets_;
    std::mt19937_64 idGenerator_;
};

} // namespace sendrovi

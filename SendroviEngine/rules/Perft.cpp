/*
 * Counts the leaf nodes of the legal move tree by making and unmaking moves on the caller's
 * position, which is back in its starting state when the functions return. perftDivide gives the
 * same count split by first move.
 */
#include "rules/Perft.h"

#include "rules/MoveGenerator.h"
#include "rules/MoveList.h"

namespace sendrovi {

namespace {

// Expects depth of at least 1: there is no base case below that, so the callers handle depth 0
// themselves.
std::uint64_t perftRecursive(const MoveGenerator& gen, Position& position, int depth) {
    // The last ply is counted, not played.
    if (depth == 1) return static_cast<std::uint64_t>(gen.countLegalMoves(position));
    MoveList moves;
    gen.generateLegalMovesUnordered(position, moves);
    std::uint64_t nodes = 0;
    for (const Move& move : moves) {
        position.makeMove(move);
        nodes += perftRecursive(gen, position, depth - 1);
        position.unmakeMove(move);
    }
    return nodes;
}

} // namespace

std::uint64_t perft(Position& position, int depth) {
    if (depth <= 0) return 1;
    const MoveGenerator gen;
    return perftRecursive(gen, position, depth);
}

std::vector<PerftDivideEntry> perftDivide(Position& position, int depth) {
    std::vector<PerftDivideEntry> entries;
    if (depth <= 0) return entries;
    const MoveGenerator gen;
    MoveList moves;
    gen.generateLegalMovesUnordered(position, moves);
    for (const Move& move : moves) {
        position.makeMove(move);
        // At depth 1, each move counts 1 directly, because perftRecursive called with depth 0
        // would never stop.
        entries.push_back({move, depth == 1 ? 1 : perftRecursive(gen, position, depth - 1)});
        position.unmakeMove(move);
    }
    return entries;
}

} // namespace sendrovi

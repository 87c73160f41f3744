#pragma once

// Perft: the number of leaf nodes of the legal move tree to a fixed depth, the standard test
// of move generation. The last ply is counted without making its moves.

#include "rules/Move.h"
#include "rules/Position.h"

#include <cstdint>
#include <vector>

namespace sendrovi {

std::uint64_t perft(Position& position, int depth);

struct PerftDivideEntry {
    Move move;
    std::uint64_t nodes = 0;
};

// Nodes below each legal move of the position (generation order), for finding a faulty move.
std::vector<PerftDivideEntry> perftDivide(Position& position, int depth);

} // namespace sendrovi

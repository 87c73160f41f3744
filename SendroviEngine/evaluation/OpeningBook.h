#pragma once

// The built-in opening book: 64 main lines in SAN, replayed once into a table from a position's
// Zobrist key to the moves the lines play there, each weighted by the number of lines playing it.
// The book knows nothing of move order or history, so transpositions share their moves.
//
//   const OpeningBook& book = OpeningBook::shared();
//   auto entries = book.moves(position);                       // by weight, highest first
//   auto move = book.pick(position, false, randomUnit);        // weighted random choice

#include "rules/Move.h"
#include "rules/Position.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sendrovi {

class OpeningBook final {
public:
    struct Entry {
        Move move;
        int weight = 1; // number of lines that play this move in this position
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    struct InvalidLine {
        std::string line;
        std::string move; // the token, as written, at which the line stopped
        friend bool operator==(const InvalidLine&, const InvalidLine&) = default;
    };

    // Replays each line (SAN moves from the start position separated by single spaces). A line
    // stops at a token that matches no legal move; its earlier moves stay in the book.
    explicit OpeningBook(std::vector<std::string> lines);

    // The book of mainLines(), built on first use and kept for the life of the process.
    static const OpeningBook& shared();
    static const std::vector<std::string>& mainLines();

    // The position's moves by weight, highest first; equal weights in order of first appearance.
    std::vector<Entry> moves(const Position& position) const;

    // One book move chosen with `randomUnit` (a number in [0, 1), called once), weighted by the
    // entries' weights or uniformly; absent, without calling `randomUnit`, when the position has
    // no entries.
    std::optional<Move> pick(const Position& position, bool uniform,
                             const std::function<double()>& randomUnit) const;

    const std::vector<std::string>& lines() const { return lines_; }
    const std::unordered_map<std::uint64_t, std::vector<Entry>>& entries() const {
        return entries_;
    }
    const std::vector<InvalidLine>& invalidLines() const { return invalidLines_; }

private:
    std::vector<std::string> lines_;
    std::unordered_map<std::uint64_t, std::vector<Entry>> entries_;
    std::vector<InvalidLine> invalidLines_;
};

} // namespace sendrovi

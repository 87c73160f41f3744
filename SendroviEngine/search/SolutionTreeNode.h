#pragma once

#include "rules/Move.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace sendrovi {

// One move of a mate proof. Attacker nodes hold one child per legal defence (longest resistance
// first), defence nodes exactly one child (the attacker's answer), mating nodes none. Nodes never
// change after construction and are shared with the caller by reference.
class SolutionTreeNode {
public:
    // A random 128-bit identity for list display ("UUID").
    struct Id {
        std::uint64_t high = 0;
        std::uint64_t low = 0;

        static Id random(std::mt19937_64& generator);
        // Upper-case 8-4-4-4-12 hexadecimal text without braces.
        std::string text() const;
        friend bool operator==(const Id&, const Id&) = default;
    };

    using Ptr = std::shared_ptr<const SolutionTreeNode>;

    SolutionTreeNode(Id id, Move move, std::string san, Color color, bool isCheckmate, int depth,
                     std::vector<Ptr> children);

    const Id& id() const { return id_; }
    const Move& move() const { return move_; }
    // SAN written in the position before the move, with "+" or "#".
    const std::string& san() const { return san_; }
    Color color() const { return color_; }
    bool isCheckmate() const { return isCheckmate_; }
    // Ply number from the root: the key move is 1, its defences 2, and so on.
    int depth() const { return depth_; }
    const std::vector<Ptr>& children() const { return children_; }
    // Plies of the longest line from this node down to mate, this node included.
    int lineLength() const { return lineLength_; }

    // This move followed by the first child's line, down to a node without children.
    std::vector<Move> principalVariation() const;

private:
    Id id_;
    Move move_;
    std::string san_;
    Color color_;
    bool isCheckmate_;
    int depth_;
    std::vector<Ptr> children_;
    int lineLength_;
};

} // namespace sendrovi

/*
 * Creates random node identities with their UUID text, and derives two values from a node's
 * children: the longest line length, fixed at construction, and the move line that follows first
 * children.
 */
#include "search/SolutionTreeNode.h"

#include <algorithm>
#include <cstdio>

namespace sendrovi {

SolutionTreeNode::Id SolutionTreeNode::Id::random(std::mt19937_64& generator) {
    Id id{generator(), generator()};
    // Version 4 (random) and the RFC 4122 variant, as any UUID reader expects.
    id.high = (id.high & ~0xF000ULL) | 0x4000ULL;
    id.low = (id.low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);
    return id;
}

std::string SolutionTreeNode::Id::text() const {
    // The text is 36 characters (8+4+4+4+12 digits and four dashes), so 40 bytes leave room for
    // the terminator.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08llX-%04llX-%04llX-%04llX-%012llX",
                  static_cast<unsigned long long>(high >> 32),
                  static_cast<unsigned long long>((high >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(high & 0xFFFF),
                  static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return buffer;
}

SolutionTreeNode::SolutionTreeNode(Id id, Move move, std::string san, Color color, bool isCheckmate,
                                   int depth, std::vector<Ptr> children)
    : id_(id), move_(move), san_(std::move(san)), color_(color), isCheckmate_(isCheckmate),
      depth_(depth), children_(std::move(children)), lineLength_(1) {
    // Children are built before their parent, so each child's length is already final. A mating
    // leaf stays 1, and a parent whose longest child is 2 gets 3.
    for (const Ptr& child : children_)
        lineLength_ = std::max(lineLength_, 1 + child->lineLength());
}

std::vector<Move> SolutionTreeNode::principalVariation() const {
    std::vector<Move> line{move_};
    // Always takes the first child and never compares lengths, so the line has one move per level
    // down that chain.
    for (const SolutionTreeNode* node = this; !node->children_.empty();) {
        node = node->children_.front().get();
        line.push_back(node->move_);
    }
    return line;
}

} // namespace sendrovi

#pragma once

// A fixed-capacity list of moves for the hot paths: no allocation, storage left uninitialised
// until a move is pushed.

#include "rules/Move.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace sendrovi {

class MoveList {
public:
    // No position can overflow this, whatever a FEN puts on the board. A move's target square
    // is reached by at most 16 of the mover's pieces (the nearest piece in each of the eight
    // directions and up to eight knights), and at most 16 pieces can each reach all of the
    // other 48 squares: 16 x 48 = 768 moves. Promotions add at most 3 pawns x 3 extra pieces
    // on each of the 8 last-rank squares (72), castling 2: 842 in all.
    static constexpr int capacity = 848;

    MoveList() {}
    MoveList(const MoveList& other) : size_(other.size_) {
        std::uninitialized_copy(other.begin(), other.end(), moves_);
    }
    MoveList& operator=(const MoveList& other) {
        size_ = other.size_;
        std::uninitialized_copy(other.begin(), other.end(), moves_);
        return *this;
    }

    void push_back(const Move& move) { std::construct_at(moves_ + size_++, move); }
    void clear() { size_ = 0; }
    void resize(int newSize) { size_ = newSize; } // only to shrink after filtering in place

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Move& operator[](int i) { return moves_[i]; }
    const Move& operator[](int i) const { return moves_[i]; }
    Move* begin() { return moves_; }
    Move* end() { return moves_ + size_; }
    const Move* begin() const { return moves_; }
    const Move* end() const { return moves_ + size_; }
    bool contains(const Move& move) const {
        for (const Move& m : *this)
            if (m == move) return true;
        return false;
    }
    std::vector<Move> toVector() const { return {begin(), end()}; }

private:
    union {
        Move moves_[capacity];
    };
    int size_ = 0;
};

} // namespace sendrovi

/*
 * Draws all keys from one fixed-seed SplitMix64 stream in a fixed order. A position's hash XORs
 * the keys of its pieces, its castling rights, its en passant file and the side to move.
 */
#include "rules/Zobrist.h"

#include "rules/Position.h"

namespace sendrovi {

namespace {

// SplitMix64 with a fixed seed: the same keys in every run and every program.
class SplitMix64 {
public:
    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_ = 0x18374920A8F135C2ULL;
};

} // namespace

Zobrist::Zobrist() {
    SplitMix64 rng;
    // The draw order (pieces by colour, type and square, then castling, en passant and side) fixes
    // every key, so reordering these loops changes all hashes.
    for (auto& colour : pieces)
        for (auto& type : colour)
            for (auto& key : type)
                key = rng.next();
    for (auto& key : castling)
        key = rng.next();
    for (auto& key : enPassant)
        key = rng.next();
    sideToMove = rng.next();
    // The flat copy walks pieces in the same order, so entry (colour * 6 + type) * 64 + square
    // equals pieces[colour][type][square].
    std::size_t i = 0;
    for (const auto& colour : pieces)
        for (const auto& type : colour)
            for (std::uint64_t key : type)
                pieceKeys[i++] = key;
}

const Zobrist& Zobrist::shared() {
    static const Zobrist instance;
    return instance;
}

std::uint64_t Zobrist::enPassantKey(const Position& position) const {
    // Only a capturable en passant square gives a file key, so positions that differ only by a
    // useless square hash the same.
    if (position.enPassantSquare && position.hasEnPassantCapture())
        return enPassant[static_cast<std::size_t>(position.enPassantSquare->file())];
    return enPassant[8];
}

std::uint64_t Zobrist::hash(const Position& position) const {
    std::uint64_t key = 0;
    for (int index = 0; index < 12; ++index) {
        Bitboard b = position.pieceBoards[static_cast<std::size_t>(index)];
        while (b)
            key ^= pieceKeys[static_cast<std::size_t>(index * 64 + popLsbUnchecked(b).index())];
    }
    // Masking with 15 keeps the index within the 16 castling keys.
    key ^= castling[position.castlingRights.rawValue & 15];
    key ^= enPassantKey(position);
    if (position.sideToMove == Color::black) key ^= sideToMove;
    return key;
}

} // namespace sendrovi

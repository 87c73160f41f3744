#pragma once

// The random keys of position hashing. Drawn once per process from a fixed-seed SplitMix64
// stream, so every run and every program linking the library computes the same keys.
// Invariant kept by Position: zobristKey == Zobrist::shared().hash(position).

#include <array>
#include <cstdint>

namespace sendrovi {

struct Position;

class Zobrist {
public:
    // Built on first use (thread-safe); immutable afterwards.
    static const Zobrist& shared();

    std::array<std::array<std::array<std::uint64_t, 64>, 6>, 2> pieces{}; // [colour][type][square]
    std::array<std::uint64_t, 16> castling{};   // by castling-rights raw value
    std::array<std::uint64_t, 9> enPassant{};   // files a..h, index 8: no capture possible
    std::uint64_t sideToMove = 0;               // XORed in when black is to move
    std::array<std::uint64_t, 768> pieceKeys{}; // flat: (colour * 6 + type) * 64 + square

    // The full key of a position, from scratch.
    std::uint64_t hash(const Position& position) const;
    // The file key when an en-passant capture is really possible, else the key at index 8.
    std::uint64_t enPassantKey(const Position& position) const;
    // Caller guarantees colour 0..1, type 0..5, square 0..63.
    std::uint64_t pieceKey(int color, int type, int square) const {
        return pieceKeys[static_cast<std::size_t>((color * 6 + type) * 64 + square)];
    }

private:
    Zobrist();
};

} // namespace sendrovi

#pragma once

// Bitboards: bit n stands for the square with raw value n (a1 = 0, h1 = 7, a8 = 56, h8 = 63).
// The helpers are free functions on the plain integer so that bitboards stay ordinary
// std::uint64_t values in every table and expression.

#include "rules/Square.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sendrovi {

using Bitboard = std::uint64_t;

namespace bitboard {
inline constexpr Bitboard empty = 0;
inline constexpr Bitboard allSquares = ~Bitboard{0};
inline constexpr Bitboard fileA = 0x0101010101010101ULL;
inline constexpr Bitboard fileB = fileA << 1;
inline constexpr Bitboard fileC = fileA << 2;
inline constexpr Bitboard fileD = fileA << 3;
inline constexpr Bitboard fileE = fileA << 4;
inline constexpr Bitboard fileF = fileA << 5;
inline constexpr Bitboard fileG = fileA << 6;
inline constexpr Bitboard fileH = fileA << 7;
inline constexpr Bitboard notFileA = 0xFEFEFEFEFEFEFEFEULL;
inline constexpr Bitboard notFileH = 0x7F7F7F7F7F7F7F7FULL;
inline constexpr Bitboard notFileAB = 0xFCFCFCFCFCFCFCFCULL;
inline constexpr Bitboard notFileGH = 0x3F3F3F3F3F3F3F3FULL;
inline constexpr Bitboard rank1 = 0xFFULL;
inline constexpr Bitboard rank2 = rank1 << 8;
inline constexpr Bitboard rank3 = rank1 << 16;
inline constexpr Bitboard rank4 = rank1 << 24;
inline constexpr Bitboard rank5 = rank1 << 32;
inline constexpr Bitboard rank6 = rank1 << 40;
inline constexpr Bitboard rank7 = rank1 << 48;
inline constexpr Bitboard rank8 = rank1 << 56;
} // namespace bitboard

// Checked operations: a square outside 0..63 never touches a bit.
constexpr bool hasBit(Bitboard b, Square s) {
    return (b & s.bitboard()) != 0;
}
constexpr void setBit(Bitboard& b, Square s) {
    b |= s.bitboard();
}
constexpr void clearBit(Bitboard& b, Square s) {
    b &= ~s.bitboard();
}
constexpr Bitboard setting(Bitboard b, Square s) {
    return b | s.bitboard();
}
constexpr Bitboard clearing(Bitboard b, Square s) {
    return b & ~s.bitboard();
}

constexpr int bitCount(Bitboard b) {
    return std::popcount(b);
}
constexpr bool isEmpty(Bitboard b) {
    return b == 0;
}

constexpr std::optional<Square> lsb(Bitboard b) {
    if (b == 0) return std::nullopt;
    return Square(std::countr_zero(b));
}

constexpr std::optional<Square> popLsb(Bitboard& b) {
    if (b == 0) return std::nullopt;
    Square s(std::countr_zero(b));
    b &= b - 1;
    return s;
}

// The bit of a square given as a plain index 0...63, unchecked (tables that count squares as ints).
constexpr Bitboard squareBit(int index) {
    return Bitboard{1} << index;
}

// Hot-path forms for loops that already know the board is not empty.
constexpr Square lsbUnchecked(Bitboard b) {
    return Square(std::countr_zero(b));
}
constexpr Square msbUnchecked(Bitboard b) {
    return Square(63 - std::countl_zero(b));
}
constexpr Square popLsbUnchecked(Bitboard& b) {
    Square s(std::countr_zero(b));
    b &= b - 1;
    return s;
}

// The set squares in ascending order.
std::vector<Square> squares(Bitboard b);

// A diagram: a leading line feed, ranks 8 to 1 ("1 " for a set bit, ". " for a clear one),
// then the file letters.
std::string asciiBoard(Bitboard b);

} // namespace sendrovi

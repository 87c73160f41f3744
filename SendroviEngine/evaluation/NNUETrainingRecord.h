#pragma once

// One training sample "FEN | score | result" as a fixed 68-byte record (little-endian):
//   0   32 x uint16  active inputs from the side to move's view, White's pieces first (pawn ...
//                    king, squares ascending), then Black's; unused slots 0xFFFF
//   64  int16        score, side to move's view, clamped to -32000 ... 32000
//   66  uint8        result for the side to move: 2 win, 1 draw, 0 loss
//   67  uint8        number of pieces (used slots)

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sendrovi::NNUETrainingRecord {

inline constexpr std::size_t size = 68;
using Bytes = std::array<std::uint8_t, size>;

// Score and result in the line are from White's view (result 1, 0.5 or 0). nullopt for a line
// that is not exactly three parts, a bad FEN, a bad number or more than 32 pieces.
std::optional<Bytes> encode(std::string_view line);

} // namespace sendrovi::NNUETrainingRecord

/*
 * Turns one text training line into a fixed-size binary record. `encode` splits the line and
 * parses the FEN, score and result. It then writes the active feature indices from the side to
 * move's perspective, the score and result flipped to that side, and the piece count.
 */
#include "evaluation/NNUETrainingRecord.h"

#include "evaluation/NNUENetwork.h"
#include "rules/Position.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <vector>

namespace sendrovi::NNUETrainingRecord {

namespace {

// Splits at every occurrence and keeps empty parts. An extra separator therefore gives more than
// three parts and the line is rejected, while an empty part later fails to parse.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// `from_chars` does not accept a leading '+', so one is stripped here. Inputs such as "++5" or
// "+-5" are rejected, and any trailing character fails the end check.
std::optional<std::int64_t> parseScore(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> parseResult(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<Bytes> encode(std::string_view line) {
    const std::vector<std::string_view> parts = splitAt(line, " | ");
    if (parts.size() != 3) return std::nullopt;
    const std::optional<Position> position = Position::fromFEN(parts[0]);
    if (!position) return std::nullopt;
    const std::optional<std::int64_t> score = parseScore(parts[1]);
    const std::optional<double> result = parseResult(parts[2]);
    if (!score || !result) return std::nullopt;

    const bool blackToMove = position->sideToMove == Color::black;
    // Perspective 1 when Black is to move makes featureIndex mirror the squares and count Black's
    // pieces as its own.
    const int perspective = blackToMove ? 1 : 0;
    Bytes record{};
    int count = 0;
    for (int color = 0; color < 2; ++color) {
        for (int type = 0; type < 6; ++type) {
            for (std::uint64_t b = position->pieceBoards[color * 6 + type]; b; b &= b - 1) {
                // A 33rd piece rejects the line instead of writing past the 32 slots.
                if (count == 32) return std::nullopt;
                const int index =
                    NNUENetwork::featureIndex(perspective, color, type, std::countr_zero(b));
                // Each index, at most 767, is stored low byte first.
                record[2 * count] = static_cast<std::uint8_t>(index);
                record[2 * count + 1] = static_cast<std::uint8_t>(index >> 8);
                ++count;
            }
        }
    }
    for (int slot = count; slot < 32; ++slot)
        record[2 * slot] = record[2 * slot + 1] = 0xFF;

    // Clamping before negating and narrowing keeps the value inside int16. For example, 150 with
    // Black to move is stored as -150.
    std::int64_t stored = std::clamp<std::int64_t>(*score, -32000, 32000);
    if (blackToMove) stored = -stored;
    const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(stored));
    record[64] = static_cast<std::uint8_t>(bits);
    record[65] = static_cast<std::uint8_t>(bits >> 8);

    // A result of 1 maps to 2, 0 maps to 0, and any other value such as 0.5 maps to 1. For
    // example, a White-view result of 0 with Black to move gives own = 1, stored as 2.
    const double own = blackToMove ? 1 - *result : *result;
    record[66] = own == 1 ? 2 : own == 0 ? 0 : 1;
    record[67] = static_cast<std::uint8_t>(count);
    return record;
}

} // namespace sendrovi::NNUETrainingRecord

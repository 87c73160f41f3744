#pragma once

// Argument helpers shared by the problem-solving subcommands (mate, problem, analyze).

#include "rules/FEN.h"
#include "rules/Position.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace halvmark::bench {

inline std::optional<int> parseInteger(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

inline std::optional<double> parseSeconds(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used != text.size() || !(value > 0)) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

// The position of a FEN, or its German error message on stderr.
inline std::optional<sendrovi::Position> readFEN(const std::string& fen) {
    auto result = sendrovi::FENValidator::validate(fen);
    if (!result) {
        std::fprintf(stderr, "%s\n", result.error().errorDescription().c_str());
        return std::nullopt;
    }
    return std::move(result).value();
}

} // namespace halvmark::bench

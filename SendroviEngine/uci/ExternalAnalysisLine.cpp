#include "uci/ExternalAnalysisLine.h"

#include "rules/Notation.h"

#include <cstdio>

namespace sendrovi {

namespace {

// The score as the engine reported it, from the side to move's view.
std::string evaluationText(const UCILine& line) {
    if (line.mateIn && *line.mateIn >= 1) return "Matt in " + std::to_string(*line.mateIn);
    if (line.mateIn)
        return "wird in " + std::to_string(-static_cast<long long>(*line.mateIn)) + " mattgesetzt";
    if (!line.centipawns) return std::string("?");
    // Formatted by hand so the decimal separator is a point whatever the locale.
    const long long cp = *line.centipawns;
    const unsigned long long magnitude =
        cp < 0 ? 0ULL - static_cast<unsigned long long>(cp) : static_cast<unsigned long long>(cp);
    char text[64];
    std::snprintf(text, sizeof text, "%c%llu.%02llu", cp < 0 ? '-' : '+', magnitude / 100,
                  magnitude % 100);
    return std::string(text);
}

} // namespace

ExternalAnalysisLine ExternalAnalysisLine::make(const UCILine& line, const Position& position) {
    ExternalAnalysisLine shown;
    shown.rank = line.multipv;
    shown.depth = line.depth;

    Position played = position;
    for (const std::string& text : line.pv) {
        auto move = Move::fromUCI(text, played);
        if (!move) break;
        shown.moves.push_back(*move);
        played.makeMove(*move);
    }

    shown.evaluation = evaluationText(line);
    shown.centipawns = line.centipawns;
    shown.mateIn = line.mateIn;
    shown.text = Notation().formatPV(shown.moves, position).formattedString;
    return shown;
}

} // namespace sendrovi

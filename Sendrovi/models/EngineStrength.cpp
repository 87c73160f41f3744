/*
 * Maps each engine strength to its stored text, a localized summary, a number of book plies and
 * search settings, and picks a move among near-equal search lines. fromRawValue reverses rawValue
 * by trying allCases in order, and the JSON form goes through that same text. chooseMove treats
 * the first line as the best and draws at random among the lines close to it, weighted by how
 * close they are.
 */
#include "models/EngineStrength.h"

#include "models/JsonCoding.h"

namespace sendrovi::app {

QString rawValue(EngineStrength strength) {
    switch (strength) {
    case EngineStrength::beginner:
        // QT_TR_NOOP only marks the text for translation; the stored raw value itself stays the
        // German word.
        return QStringLiteral(QT_TR_NOOP("Anfänger"));
    case EngineStrength::club:
        return QStringLiteral(QT_TR_NOOP("Verein"));
    case EngineStrength::ruvo:
        return QStringLiteral(QT_TR_NOOP("Ruvo"));
    }
    // Reached only for a value outside the enum; fromRawValue then matches the empty text to no
    // case.
    return {};
}

namespace engineStrength {

std::optional<EngineStrength> fromRawValue(const QString& text) {
    for (EngineStrength strength : allCases)
        if (rawValue(strength) == text) return strength;
    return std::nullopt;
}

Json toJson(EngineStrength strength) {
    return utf8(rawValue(strength));
}

std::optional<EngineStrength> fromJson(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return fromRawValue(fromUtf8(value.get<std::string>()));
}

QString summary(EngineStrength strength) {
    switch (strength) {
    case EngineStrength::beginner: return localized("Rechnet kaum voraus und übersieht gern etwas.");
    case EngineStrength::club:
        return localized("Solider Vereinsspieler, spielt nicht immer den besten Zug.");
    case EngineStrength::ruvo: return localized("Volle Stärke mit der eingestellten Bedenkzeit.");
    }
    return {};
}

int bookPlies(EngineStrength strength) {
    switch (strength) {
    case EngineStrength::beginner: return 6;
    case EngineStrength::club: return 14;
    case EngineStrength::ruvo: return 40;
    }
    return 0;
}

SearchSettings settings(EngineStrength strength, double fullStrengthSeconds) {
    switch (strength) {
    // Fields in order: depth 2, 0.2 seconds, 5 candidate lines, and moves up to 250 centipawns
    // worse than the best are allowed.
    case EngineStrength::beginner: return {2, 0.2, 5, 250};
    case EngineStrength::club: return {5, 0.5, 3, 40};
    case EngineStrength::ruvo: return {64, fullStrengthSeconds, 1, 0};
    }
    return {};
}

std::optional<Move> chooseMove(const std::vector<SearchLine>& lines, qint64 marginCentipawns,
                               const std::function<double()>& randomUnit) {
    if (lines.empty()) return std::nullopt;
    const qint64 best = lines.front().score;
    const std::optional<Move> fallback = lines.front().bestMove;

    struct Candidate {
        Move move;
        double weight;
    };
    std::vector<Candidate> candidates;
    for (const SearchLine& line : lines) {
        if (!line.bestMove) continue;
        const qint64 loss = best - static_cast<qint64>(line.score);
        if (loss > marginCentipawns) continue;
        candidates.push_back({*line.bestMove, static_cast<double>(marginCentipawns - loss + 1)});
    }
    // With fewer than two candidates no random draw is made, and the first line's move is
    // returned, which is nothing when that line has no move.
    if (candidates.size() < 2) return fallback;

    double total = 0;
    for (const Candidate& candidate : candidates) total += candidate.weight;
    // With weights 41 and 11 the total is 52; a draw of 0.5 gives r = 26, which falls below zero
    // after subtracting 41, so the first move is chosen.
    double r = randomUnit() * total;
    for (const Candidate& candidate : candidates) {
        r -= candidate.weight;
        if (r < 0) return candidate.move;
    }
    // Reached only when rounding keeps r from dropping below zero for a draw just under 1.
    return candidates.back().move;
}

} // namespace engineStrength

} // namespace sendrovi::app

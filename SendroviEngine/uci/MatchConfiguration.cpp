/*
 * Turns the opening book's main lines into match openings and checks match settings. Each book
 * line is split into SAN words and replayed from the start position; a word is matched by
 * comparing it with the SAN of every legal move, check marks removed on both sides, and the
 * matched move is stored as UCI text. Openings that come out equal after the cut are kept once.
 * `validationError` tests the adjudication and opening settings, and `MatchError` turns each error
 * kind into its message.
 */
#include "uci/MatchConfiguration.h"

#include "evaluation/OpeningBook.h"
#include "rules/MoveGenerator.h"
#include "rules/Notation.h"
#include "rules/Position.h"
#include "uci/UCIText.h"

#include <algorithm>
#include <unordered_set>

namespace sendrovi {

namespace {

std::string withoutCheckMarks(std::string_view san) {
    std::string out;
    for (char c : san)
        if (c != '+' && c != '#') out.push_back(c);
    return out;
}

} // namespace

std::vector<std::vector<std::string>> MatchConfiguration::openings() const {
    return bookOpenings(openingPlies);
}

std::vector<std::vector<std::string>> MatchConfiguration::bookOpenings(std::int64_t plies) {
    const MoveGenerator generator;
    const Notation notation;
    std::vector<std::vector<std::string>> result;
    std::unordered_set<std::string> seen;
    for (const std::string& line : OpeningBook::mainLines()) {
        Position position;
        std::vector<std::string> opening;
        auto words = ucitext::splitWords(line);
        // A negative ply count acts as zero. For example, 8 plies on a 12-word line keeps the
        // first 8 words, and -3 keeps no words, so every opening is empty.
        if (static_cast<std::int64_t>(words.size()) > std::max<std::int64_t>(plies, 0))
            words.resize(static_cast<std::size_t>(std::max<std::int64_t>(plies, 0)));
        for (std::string_view word : words) {
            // Stripping '+' and '#' on both sides lets "Nf3+" in the book match "Nf3" from the
            // generator, and the reverse.
            const std::string wanted = withoutCheckMarks(word);
            std::optional<Move> found;
            for (const Move& move : generator.generateLegalMoves(position)) {
                if (withoutCheckMarks(notation.moveToSAN(move, position)) == wanted) {
                    found = move;
                    break;
                }
            }
            // A word with no matching legal move ends the line, but the moves matched before it
            // are kept.
            if (!found) break;
            opening.push_back(found->uci());
            position.makeMove(*found);
        }
        // The key joins the UCI texts with spaces, so two book lines that agree on their first
        // plies share a key. Only the first of them, in book order, is kept.
        std::string key;
        for (const auto& text : opening) key += (key.empty() ? "" : " ") + text;
        if (seen.insert(key).second) result.push_back(std::move(opening));
    }
    return result;
}

std::optional<std::string> MatchConfiguration::validationError() const {
    auto atLeast = [](const char* name, std::int64_t value, std::int64_t least)
        -> std::optional<std::string> {
        if (value >= least) return std::nullopt;
        return std::string("Die Match-Einstellung \u201E") + name + "\u201C muss mindestens " +
               std::to_string(least) + " sein.";
    };
    // The checks run in this order, so only the first failing setting is reported.
    if (auto e = atLeast("resignPlies", resignPlies, 1)) return e;
    if (auto e = atLeast("drawPlies", drawPlies, 1)) return e;
    if (auto e = atLeast("openingPlies", openingPlies, 0)) return e;
    return std::nullopt;
}

std::string MatchError::errorDescription() const {
    switch (kind) {
    case Kind::noOpenings:
        return "Keine Eröffnungen vorhanden.";
    case Kind::invalidConfiguration:
    case Kind::threadStart:
        return detail;
    case Kind::player:
        // A player error with no stored UCIError gives an empty description.
        return playerError ? playerError->errorDescription() : std::string();
    }
    return {};
}

} // namespace sendrovi

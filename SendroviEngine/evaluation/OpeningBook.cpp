/*
 * Builds an opening book from lines of space-separated SAN moves and answers which moves it holds
 * for a position. The constructor replays each line from a default-constructed Position and
 * matches each token against the SAN of the legal moves. For each position key it counts how often
 * each move is played; `moves` returns that list ordered by count, and `pick` draws one at random.
 * `shared` builds the book from `mainLines()` once.
 */
#include "evaluation/OpeningBook.h"

#include "rules/MoveGenerator.h"
#include "rules/MoveList.h"
#include "rules/Notation.h"

#include <algorithm>
#include <string_view>

namespace sendrovi {

namespace {

// Check and mate marks and annotation glyphs play no part in matching a line's token.
std::string stripped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '+' && c != '#' && c != '!' && c != '?') out += c;
    return out;
}

// Repeated spaces produce no empty tokens. The loop runs one position past the end so that the
// last token is included.
std::vector<std::string_view> splitAtSpaces(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) tokens.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

} // namespace

OpeningBook::OpeningBook(std::vector<std::string> lines) : lines_(std::move(lines)) {
    const MoveGenerator generator;
    const Notation notation;
    for (const std::string& line : lines_) {
        Position position;
        for (std::string_view token : splitAtSpaces(line)) {
            const std::string target = stripped(token);
            MoveList legal;
            generator.generateLegalMoves(position, legal);
            std::optional<Move> found;
            for (const Move& move : legal) {
                // Both sides are compared after stripping, so a token with or without check marks
                // or glyphs matches the same move.
                if (stripped(notation.moveToSAN(move, position, legal)) == target) {
                    found = move;
                    break;
                }
            }
            if (!found) {
                // An unmatched token ends that line, but the entries already added from its
                // earlier tokens stay in the book.
                invalidLines_.push_back({line, std::string(token)});
                break;
            }
            // The list is keyed by Zobrist key, so transposed positions from different lines share
            // one list and add to the same weights.
            std::vector<Entry>& list = entries_[position.zobristKey];
            const auto existing = std::find_if(list.begin(), list.end(),
                                               [&](const Entry& e) { return e.move == *found; });
            if (existing != list.end()) {
                // The weight counts every time this move was met at this position, across all
                // lines.
                ++existing->weight;
            } else {
                list.push_back({*found, 1});
            }
            position.makeMove(*found);
        }
    }
}

const OpeningBook& OpeningBook::shared() {
    static const OpeningBook book(mainLines());
    return book;
}

std::vector<OpeningBook::Entry> OpeningBook::moves(const Position& position) const {
    const auto it = entries_.find(position.zobristKey);
    if (it == entries_.end()) return {};
    std::vector<Entry> list = it->second;
    // The sort is stable, so moves with equal weight keep the order in which they were first met.
    std::stable_sort(list.begin(), list.end(),
                     [](const Entry& a, const Entry& b) { return a.weight > b.weight; });
    return list;
}

std::optional<Move> OpeningBook::pick(const Position& position, bool uniform,
                                      const std::function<double()>& randomUnit) const {
    const std::vector<Entry> candidates = moves(position);
    if (candidates.empty()) return std::nullopt;
    double total = 0.0;
    for (const Entry& entry : candidates)
        total += uniform ? 1.0 : static_cast<double>(entry.weight);
    // For example, with weights 3 and 1 the total is 4. A randomUnit of 0.5 gives r = 2, which
    // drops to -1 after the first move, so the first is chosen. A randomUnit of 0.9 gives r = 3.6,
    // then 0.6, then -0.4, so the second is chosen.
    double r = randomUnit() * total;
    for (const Entry& entry : candidates) {
        r -= uniform ? 1.0 : static_cast<double>(entry.weight);
        if (r < 0.0) return entry.move;
    }
    // Only a randomUnit of 1 or more gets here.
    return candidates.back().move;
}

} // namespace sendrovi

/*
 * Parses one "info" line of an outside engine into a UCILine and converts its score to the
 * search's mate convention. parse takes every word after the first "pv" as the variation and scans
 * only the words before it for keywords.
 */
#include "uci/UCILine.h"

#include "uci/UCIText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sendrovi {

std::optional<UCILine> UCILine::parse(std::string_view text) {
    const auto words = ucitext::splitWords(text);
    if (words.empty() || words.front() != "info") return std::nullopt;
    const auto pvAt = std::find(words.begin(), words.end(), std::string_view("pv"));
    if (pvAt == words.end() || pvAt + 1 == words.end()) return std::nullopt;

    UCILine line;
    for (auto it = pvAt + 1; it != words.end(); ++it) line.pv.emplace_back(*it);

    // Every word is tried as a keyword, even one that was the value of the word before it.
    const std::size_t end = static_cast<std::size_t>(pvAt - words.begin());
    // Reads past the "pv" boundary as an empty word, so a keyword with no value left falls back to
    // a default: a bare "multipv" gives 1 and a bare "depth" gives 0.
    auto wordAt = [&](std::size_t i) -> std::string_view { return i < end ? words[i] : ""; };
    for (std::size_t i = 1; i < end; ++i) {
        const std::string_view word = words[i];
        if (word == "multipv") {
            line.multipv = ucitext::parseInt(wordAt(i + 1)).value_or(1);
        } else if (word == "depth") {
            line.depth = ucitext::parseInt(wordAt(i + 1)).value_or(0);
        } else if (word == "score") {
            const std::string_view kind = wordAt(i + 1);
            const std::optional<int> number =
                i + 2 < end ? ucitext::parseInt(words[i + 2]) : std::nullopt;
            if (kind == "cp")
                line.centipawns = number;
            else if (kind == "mate")
                line.mateIn = number;
        } else if (word == "lowerbound") {
            line.bound = Bound::lower;
        } else if (word == "upperbound") {
            line.bound = Bound::upper;
        }
    }
    return line;
}

std::optional<int> UCILine::searchScore() const {
    if (mateIn) {
        const std::int64_t m = *mateIn;
        // Mate in 3 gives 30001 - 6 = 29995, mate in 0 gives -30000, and mated in 2 (m = -2) gives
        // -29996. The 64-bit arithmetic and the clamp keep extreme values of m from overflowing.
        const std::int64_t score = m > 0 ? 30001 - 2 * m : -2 * m - 30000;
        return static_cast<int>(std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
    }
    return centipawns;
}

} // namespace sendrovi

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrovi {

// One parsed "info" line of an outside engine that carries a principal variation.
struct UCILine {
    int multipv = 1;
    int depth = 0;
    std::optional<int> centipawns; // from a "score cp" pair, side to move's view
    std::optional<int> mateIn;     // from a "score mate" pair; 0 or negative: side to move is mated
    std::vector<std::string> pv;   // UCI move texts, never empty
    // "lowerbound"/"upperbound": the score only bounds a search that failed its aspiration
    // window, so it is no result of the iteration.
    enum class Bound { exact, lower, upper };
    Bound bound = Bound::exact;

    // Nothing unless the text is an "info" line with at least one move after "pv".
    static std::optional<UCILine> parse(std::string_view text);

    // The score in the search's convention: mates as 30000 minus the mate's ply, a mate taking
    // precedence over centipawns; nothing when the line has neither.
    std::optional<int> searchScore() const;

    bool operator==(const UCILine&) const = default;
};

// The answer to a move request.
struct UCIMoveAnswer {
    std::optional<std::string> bestMove;
    std::optional<int> score; // search convention, side to move's view
    int depth = 0;

    bool operator==(const UCIMoveAnswer&) const = default;
};

// The result of a multi-line analysis; `lines` in ascending `multipv` order.
struct UCIAnalysis {
    std::string engineName;
    std::optional<std::string> bestMove;
    std::vector<UCILine> lines;

    bool operator==(const UCIAnalysis&) const = default;
};

// The answer to a one-line evaluation.
struct UCIEvaluation {
    std::optional<UCILine> line;
    std::optional<std::string> bestMove;

    bool operator==(const UCIEvaluation&) const = default;
};

} // namespace sendrovi

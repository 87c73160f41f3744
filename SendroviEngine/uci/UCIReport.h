#pragma once

#include <string>
#include <vector>

#include "search/SearchTypes.h"

namespace sendrovi {

// "mate M" for a mate score (M negative when the side to move is mated), otherwise "cp S".
std::string uciScoreText(int score);

// The "info depth …" lines for one finished iteration: one line per ranked line when more
// than one principal variation is wanted, else one line for the best line without "multipv".
std::vector<std::string> uciInfoLines(const SearchProgress& progress, double elapsed, int multiPV);

} // namespace sendrovi

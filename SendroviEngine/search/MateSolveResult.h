#pragma once

#include "search/MateVerificationStatus.h"
#include "search/SearchTypes.h"
#include "search/SolutionTreeNode.h"

#include <cstdint>

namespace sendrovi {

// The answer of a mate-in-N proof: the verdict, the proof tree of the first key (absent when no
// key was proven) and a search result like that of any search. A proof cancelled before any key
// was proven is undecided and its search result is empty: no best move, no line, no depth, so
// no score is shown for it.
struct MateSolveResult {
    MateVerificationStatus status;
    SolutionTreeNode::Ptr tree;
    SearchResult search;
    // Nodes of the proof itself; search.nodesSearched is the fallback search's count when one
    // ran.
    std::uint64_t proofNodes = 0;
};

} // namespace sendrovi

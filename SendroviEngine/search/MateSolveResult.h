#pragma once

#include "search/MateVerificationStatus.h"
#include "search/SearchTypes.h"
#include "search/SolutionTreeNode.h"

namespace sendrovi {

// The answer of a mate-in-N proof: the verdict, the proof tree of the first key (absent when no
// key was proven) and a search result like that of any search.
struct MateSolveResult {
    MateVerificationStatus status;
    SolutionTreeNode::Ptr tree;
    SearchResult search;
};

} // namespace sendrovi

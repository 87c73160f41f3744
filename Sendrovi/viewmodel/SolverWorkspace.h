#pragma once

// What the solver shows when the user leaves it for the trainer or a game, which put their own
// positions on the board, or for the editor: the position, the FEN field as typed and the last
// result. Coming back to the solver brings it back, unless the editor changed the position.

#include "rules/Move.h"
#include "rules/Position.h"
#include "search/MateVerificationStatus.h"
#include "search/ProblemSolution.h"
#include "search/SearchTypes.h"
#include "search/SolutionTreeNode.h"
#include "uci/ExternalAnalysisLine.h"

#include <QString>

#include <optional>
#include <vector>

namespace sendrovi::app {

struct SolverWorkspace {
    Position currentPosition;
    Position displayedPosition;
    QString fenText;
    bool isFENValid = true;
    std::optional<QString> fenErrorMessage;
    std::optional<SearchResult> searchResult;
    bool searchResultIsGame = false;
    Position searchResultStart;
    std::optional<MateVerificationStatus> mateVerification;
    std::optional<ProblemSolution> problemSolution;
    SolutionTreeNode::Ptr solutionTree;
    int activePvStep = 0;
    int activePvLineIndex = 0;
    std::optional<Move> highlightedMove;
    std::optional<Move> arrowMove;
    bool flipBoard = false;
    std::vector<ExternalAnalysisLine> externalAnalysis;
    std::optional<QString> externalError;
};

} // namespace sendrovi::app

/*
 * Condenses move assessments into per-side counts and an average loss. It also turns them into PGN
 * annotations: an eval comment for every move, plus a quality NAG and an optional better-move hint
 * for judged ones.
 */
#include "search/GameAnalysisReport.h"

#include <algorithm>
#include <array>

namespace sendrovi {

GameAnalysisSideSummary GameAnalysisReport::summary(Color side) const {
    GameAnalysisSideSummary result;
    long long totalLoss = 0;
    int count = 0;
    for (const MoveAssessment& assessment : assessments) {
        if (assessment.mover != side) continue;
        ++count;
        // Every move of the side counts toward the average, judged or not.
        totalLoss += assessment.centipawnLoss;
        if (!assessment.judgement) continue;
        switch (*assessment.judgement) {
        case MoveJudgement::inaccuracy:
            ++result.inaccuracies;
            break;
        case MoveJudgement::mistake:
            ++result.mistakes;
            break;
        case MoveJudgement::blunder:
            ++result.blunders;
            break;
        }
    }
    // Integer division truncates: losses of 10 and 25 give 35 / 2 = 17.
    if (count > 0) result.averageCentipawnLoss = static_cast<int>(totalLoss / count);
    return result;
}

PGNAnnotations GameAnalysisReport::annotations(const PGNAnnotations& keeping) const {
    static constexpr std::array<std::string_view, 6> moveQualityNags{"$1", "$2", "$3",
                                                                     "$4", "$5", "$6"};
    PGNAnnotations result = keeping;
    for (const MoveAssessment& assessment : assessments) {
        // Annotations are keyed from 1, so ply 0 goes under key 1.
        const int key = assessment.ply + 1;
        std::string comment = "[%eval ";
        comment += assessment.after.pgnValue();
        comment += ']';
        if (assessment.judgement) {
            auto& nags = result.nags[key];
            // Existing $1..$6 NAGs are removed first, so the move keeps a single quality NAG while
            // its other NAGs stay.
            std::erase_if(nags, [](const std::string& nag) {
                return std::find(moveQualityNags.begin(), moveQualityNags.end(), nag) !=
                       moveQualityNags.end();
            });
            nags.emplace_back(nag(*assessment.judgement));
            if (assessment.bestSAN) {
                comment += ' ';
                comment += germanName(*assessment.judgement);
                comment += ". Besser war ";
                comment += *assessment.bestSAN;
                comment += '.';
            }
        }
        // The comment is appended after any comments already kept for the move.
        result.comments[key].push_back(std::move(comment));
    }
    return result;
}

} // namespace sendrovi

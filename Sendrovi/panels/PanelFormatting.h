#pragma once

// What the play, analysis and editor panels show, as pure functions of view-model values:
// clock texts, the game status banner, move chips, the evaluation chart's data, the rows of
// the analysis list and the game picker's search. The widgets only lay these out.

#include "rules/ChessTypes.h"
#include "rules/GameResult.h"
#include "rules/PGNGame.h"
#include "search/GameAnalysisReport.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace sendrovi::panels {

// ---- Clocks
// "0:09.5" below ten seconds, else "1:15" (no hours field); negative, NaN and infinite read 0.
QString clockText(double seconds);
// Shown in red below ten seconds (the unrounded value decides).
bool clockIsLow(double seconds);

// ---- Game status banner
enum class BannerTone { accent, green, red, orange, secondary };

struct BannerInput {
    GameResult result;
    bool isGamePaused = false;
    bool isSolving = false;
    bool isEngineTurn = false;
    bool isEngineMatch = false;
    bool inCheck = false; // the side to move of the displayed position
    Color playerSide = Color::white;
    Color sideToMove = Color::white;
    QString whiteName; // participantName(white)
    QString blackName; // participantName(black)
    QString opponentName;
};

struct BannerContent {
    QString icon;
    QString title;
    QString subtitle;
    BannerTone tone = BannerTone::accent;
    bool operator==(const BannerContent&) const = default;
};

BannerContent gameBanner(const BannerInput& input);

// ---- Moves
// The move number in front of the chip at `index` of a line whose first move is made by
// `firstMover` in move `firstMoveNumber`, as the line's text numbers it
// (Notation::moveNumberPrefix) but with "12…" for its "12...".
std::optional<QString> chipNumber(int index, int firstMoveNumber = 1,
                                  Color firstMover = Color::white);

// ---- Evaluation chart
// Pawns from White's view in -10 ... 10; mate scores (|s| >= 28000) sit at the edge.
double plottedValue(int score);

struct ChartPoint {
    QPointF at;
    MoveJudgement judgement;
};
struct ChartData {
    std::vector<QPointF> curve;     // (index, value) per position
    std::vector<ChartPoint> points; // judged moves at (ply + 1, value after)
};
ChartData chartData(const GameAnalysisReport& report);

// ---- Analysis rows
QString judgementMark(const std::optional<MoveJudgement>& judgement);  // "", "?!", "?", "??"
QString analysisMoveText(const MoveAssessment& assessment);            // SAN and mark
std::optional<QString> analysisNote(const MoveAssessment& assessment); // "Fehler – besser Nf3"
QString analysisAccessibleText(const MoveAssessment& assessment);

// ---- Game picker
// "white black event date", folded as every search of the application folds (searchFolded):
// computed once per list.
QString searchText(const PGNGameSummary& summary);
QString pickerSubtitle(const std::optional<QString>& fileName, int count);
QString pickerTitleLine(const PGNGameSummary& summary);  // "White – Black"
QString pickerDetailLine(const PGNGameSummary& summary); // "Event · Date · 40 Halbzüge"

} // namespace sendrovi::panels

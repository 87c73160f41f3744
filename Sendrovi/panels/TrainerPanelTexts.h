#pragma once

// What the trainer and library panels show, as plain functions of view-model data, so the
// widgets only place the results and the rules can be checked without a window.

#include "models/LibraryPuzzle.h"
#include "models/TrainingRecord.h"
#include "rules/ChessTypes.h"
#include "viewmodel/WorkspaceEnums.h"

#include <QColor>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <vector>

namespace sendrovi::panels {

enum class BannerTint { accent, green, teal, yellow, red, orange };

struct FeedbackBanner {
    QString icon;
    QString title;
    QString subtitle;
    BannerTint tint = BannerTint::accent;
    bool offersTakeBack = false;
    bool operator==(const FeedbackBanner&) const = default;
};

// The banner of a trainer state; `sideToMove` is that of the displayed position, `usedHelp`
// whether the puzzle took a hint, the solution or a wrong move.
FeedbackBanner feedbackBanner(app::TrainerState state, const std::optional<QString>& message,
                              Color sideToMove, bool usedHelp = false);

// The colour of a tint on the current palette.
QColor tintColor(BannerTint tint);

// "Weiß" or "Schwarz".
QString colorName(Color color);

// Second line of a repeat row: "3 Versuche · zuletzt nicht gelöst · Bestzeit 12 s".
QString outcomeText(const app::TrainingRecord& record);

// The four totals of the progress sheet; sums stop at the largest 64-bit value.
struct TrainingTotals {
    qint64 records = 0;
    qint64 attempts = 0;
    qint64 solved = 0;
    qint64 clean = 0;
};
TrainingTotals trainingTotals(const std::vector<app::TrainingRecord>& records);
qint64 saturatingAdd(qint64 a, qint64 b);
// "–" without attempts, else the rounded percentage (halves away from zero) and " %".
QString percentText(qint64 part, qint64 total);

// The id as the load sheet passes it on: trimmed, then every "#" removed.
QString cleanedPuzzleId(const QString& typed);

// Goal label and motifs through their display names, joined by " • ".
QString librarySummary(const app::LibraryPuzzle& puzzle);
// Author and source without the empty ones, joined by " – "; empty when both are.
QString libraryAuthorLine(const app::LibraryPuzzle& puzzle);

// Only web pages are opened from stored puzzle data: a file or custom-scheme address could
// start a program.
bool isWebAddress(const QUrl& url);

} // namespace sendrovi::panels

/*
 * Turns view-model data into the texts, colours, banner descriptions and totals that the trainer
 * and library panels display, as free functions with no state of their own. feedbackBanner builds
 * on colorName, and trainingTotals on saturatingAdd. Apart from the localized lookups and the
 * palette read in tintColor, each result depends only on its arguments.
 */
#include "panels/TrainerPanelTexts.h"

#include "models/AppLanguage.h"

#include <QApplication>
#include <QPalette>

#include <cmath>
#include <limits>

namespace sendrovi::panels {

using app::localized;
using app::localizedCount;
using app::localizedFormat;
using app::TrainerState;

QString colorName(Color color) {
    return (color == Color::white ? localized("Weiß") : localized("Schwarz"));
}

// The state picks the icon name, title, subtitle, tint and take-back flag. A message replaces the
// default subtitle for the alternative, wrong and stalemate states, and the default title for
// solved. The ready and hint states ignore it. Only wrong moves and stalemate offer a take-back.
FeedbackBanner feedbackBanner(TrainerState state, const std::optional<QString>& message,
                              Color sideToMove, bool usedHelp) {
    switch (state) {
    case TrainerState::ready:
        return {QStringLiteral("hand.point.up.left.fill"),
                localizedFormat("%@ am Zug", {colorName(sideToMove)}),
                localized("Klicke eine Figur an und führe deinen Zug auf dem Brett aus."),
                BannerTint::accent, false};
    case TrainerState::correctMove:
        return {QStringLiteral("checkmark.circle.fill"), localized("Richtig! Starker Zug!"),
                localized("Der Computer antwortet..."), BannerTint::green, false};
    case TrainerState::alternativeCorrectMove:
        return {QStringLiteral("sparkles"), localized("Alternative richtige Lösung! 🎯"),
                message ? *message : localized("Starker Zug! Der Computer antwortet..."),
                BannerTint::teal, false};
    case TrainerState::solved:
        // After "Lösung" played the moves, or a hint or a wrong move, the solve was no perfect
        // one; the training record says "mit Fehlern oder Hilfe" too.
        return {QStringLiteral("trophy.fill"), message ? *message : localized("Aufgabe gelöst! 🏆"),
                usedHelp
                    ? localized("Mit Fehlern oder Hilfe gelöst. Bereit für die nächste Aufgabe?")
                    : localized("Perfekt analysiert. Bereit für die nächste Aufgabe?"),
                BannerTint::yellow, false};
    case TrainerState::wrongMove:
        return {QStringLiteral("xmark.circle.fill"), localized("Nicht der beste Zug"),
                message ? *message : localized("Dieser Zug weicht von der Referenzlösung ab."),
                BannerTint::red, true};
    case TrainerState::stalemate:
        return {QStringLiteral("equal.circle.fill"), localized("Patt! Aufgabe nicht gelöst"),
                message ? *message
                        : localized("Der Zug führt zum Patt, verlangt ist jedoch Schachmatt."),
                BannerTint::orange, true};
    case TrainerState::hintActive:
        return {QStringLiteral("lightbulb.fill"), localized("Tipp aktiv"),
                localized("Das Startfeld des stärksten Zuges ist orange hervorgehoben!"),
                BannerTint::orange, false};
    }
    // Reached only for a value outside the enumerators: empty texts, accent tint and no take-back.
    return {};
}

// Only the accent tint follows the application palette; the other tints are fixed RGB values
// whatever the theme.
QColor tintColor(BannerTint tint) {
    switch (tint) {
    case BannerTint::accent:
        return QApplication::palette().color(QPalette::Highlight);
    case BannerTint::green:
        return QColor(0x34, 0xa8, 0x53);
    case BannerTint::teal:
        return QColor(0x30, 0xa0, 0xb0);
    case BannerTint::yellow:
        return QColor(0xd4, 0xa0, 0x17);
    case BannerTint::red:
        return QColor(0xd9, 0x30, 0x25);
    case BannerTint::orange:
        return QColor(0xf0, 0x8a, 0x1c);
    }
    return {};
}

// The label stays empty if lastOutcome matches none of the three cases. The localized text's
// "%.0f" is replaced as plain text, so 12.4 seconds gives " · Bestzeit 12 s". Label and best time
// then fill the two "%@" directly after each other, which is why the best-time part carries its
// own " · ".
QString outcomeText(const app::TrainingRecord& record) {
    QString label;
    switch (record.lastOutcome) {
    case app::TrainingOutcome::clean:
        label = localized("zuletzt fehlerfrei");
        break;
    case app::TrainingOutcome::withHelp:
        label = localized("zuletzt mit Fehlern oder Hilfe gelöst");
        break;
    case app::TrainingOutcome::failed:
        label = localized("zuletzt nicht gelöst");
        break;
    }
    QString best;
    if (record.bestSeconds)
        best = localized(" · Bestzeit %.0f s")
                   .replace(QStringLiteral("%.0f"), QString::asprintf("%.0f", *record.bestSeconds));
    return localizedCount("%n Versuche · %@%@", nullptr, record.attempts, {label, best});
}

// Overflow needs both operands to have the same sign, so the sign of b tells the direction. For
// example, the largest qint64 plus 1 stays at the largest value.
qint64 saturatingAdd(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// records is the vector's size. Solved counts clean and helped solves together, so failed attempts
// appear only in attempts.
TrainingTotals trainingTotals(const std::vector<app::TrainingRecord>& records) {
    TrainingTotals totals;
    totals.records = static_cast<qint64>(records.size());
    for (const app::TrainingRecord& record : records) {
        totals.attempts = saturatingAdd(totals.attempts, record.attempts);
        totals.solved =
            saturatingAdd(totals.solved, saturatingAdd(record.cleanSolves, record.helpedSolves));
        totals.clean = saturatingAdd(totals.clean, record.cleanSolves);
    }
    return totals;
}

// For example, 1 of 3 gives 33.3, shown as 33, and 1 of 8 gives 12.5, shown as 13. The 9e18 bound
// lies below the largest qint64 (about 9.22e18), so the cast stays within range.
QString percentText(qint64 part, qint64 total) {
    if (total == 0) return QStringLiteral("–");
    const double percent = static_cast<double>(part) / static_cast<double>(total) * 100.0;
    const double rounded = std::round(percent);
    // Counters written by hand into training.json may give any ratio; stay in range.
    const qint64 value = std::abs(rounded) < 9e18 ? static_cast<qint64>(rounded)
                         : rounded > 0            ? std::numeric_limits<qint64>::max()
                                                  : std::numeric_limits<qint64>::min();
    return localizedFormat("%lld %", value);
}

// Trimming comes before removal, so "  #ab#c " becomes "abc", while "# abc" keeps its inner space
// as " abc".
QString cleanedPuzzleId(const QString& typed) {
    return typed.trimmed().remove(QLatin1Char('#'));
}

// The goal label always comes first, followed by each motif in stored order.
QString librarySummary(const app::LibraryPuzzle& puzzle) {
    QStringList parts{app::puzzleCategory::displayName(puzzle.goalLabel())};
    for (const QString& motif : puzzle.motifs)
        parts << app::puzzleCategory::displayName(motif);
    return parts.join(QStringLiteral(" • "));
}

QString libraryAuthorLine(const app::LibraryPuzzle& puzzle) {
    QStringList parts;
    if (!puzzle.author.isEmpty()) parts << puzzle.author;
    if (!puzzle.source.isEmpty()) parts << puzzle.source;
    return parts.join(QStringLiteral(" – "));
}

// The scheme check ignores case. Requiring a host rejects forms such as "http:foo" that have a
// scheme but no host.
bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace sendrovi::panels

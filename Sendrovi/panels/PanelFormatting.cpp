/*
 * Turns view-model values into the texts, tones and chart coordinates the panels show. No function
 * keeps any state: each reads only its arguments and returns a new value. German source strings go
 * through localized, localizedFormat or localizedCount, which fill each "%@" in order from the
 * braced list and "%n" from the count. gameBanner settles finished games by result kind and only
 * then looks at the in-progress flags. chartData places a report's evaluations and judged moves on
 * the chart's pawn scale through plottedValue.
 */
#include "panels/PanelFormatting.h"

#include "models/AppLanguage.h"
#include "models/LibraryPuzzle.h"
#include "rules/Notation.h"

#include <algorithm>
#include <cmath>

namespace sendrovi::panels {

using app::localized;
using app::localizedCount;
using app::localizedFormat;

namespace {

// Copies by pointer and length, so the view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The German colour name is the lookup key, so the banner reads in the user's language.
QString colourName(Color color) {
    return localized(qs(germanName(color)));
}

} // namespace

QString clockText(double seconds) {
    // isfinite rejects both NaN and ±infinity, so those and any negative value show as zero.
    const double t = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    // Tenths appear only here: 9.54 prints as "0:09.5", with a field width of 4 and one decimal.
    if (t < 10) return QString::asprintf("0:%04.1f", t);
    // floor drops the fraction before splitting, so 75.9 gives "1:15". Minutes are never split
    // into hours, so 3725 gives "62:05".
    const auto whole = static_cast<long long>(std::floor(t));
    return QString::asprintf("%lld:%02lld", whole / 60, whole % 60);
}

bool clockIsLow(double seconds) {
    return !(seconds >= 10); // NaN counts as no time left
}

// Each finished result returns from its case. Only inProgress breaks out to the checks below,
// which run in a fixed priority: paused, solving, engine to move, in check, then the player's own
// turn.
BannerContent gameBanner(const BannerInput& in) {
    const auto nameOf = [&](Color color) {
        return color == Color::white ? in.whiteName : in.blackName;
    };
    const GameResult& result = in.result;
    // In an engine match no side belongs to the user, so a win keeps the neutral accent. Otherwise
    // it is green when the player wins and red when the player loses.
    const auto decisiveTone = [&](Color winner) {
        if (in.isEngineMatch) return BannerTone::accent;
        return winner == in.playerSide ? BannerTone::green : BannerTone::red;
    };
    const QString draw = QStringLiteral("equal.circle.fill");
    switch (result.kind()) {
    case GameResult::Kind::checkmate: {
        // The dereference relies on a checkmate result carrying its winner.
        const Color winner = *result.winner();
        QString subtitle;
        if (in.isEngineMatch)
            subtitle = localizedFormat("%@ hat die Partie gewonnen.", {nameOf(winner)});
        else if (winner == in.playerSide)
            subtitle = localized("Glückwunsch zum Sieg! 🎉");
        else
            subtitle = localizedFormat("%@ hat die Partie gewonnen.", {in.opponentName});
        return {QStringLiteral("crown.fill"),
                localizedFormat("Schachmatt! %@ gewinnt!", {colourName(winner)}), subtitle,
                decisiveTone(winner)};
    }
    case GameResult::Kind::resigned: {
        const Color winner = *result.winner();
        // The loser is taken as the opposite of the winner, so the subtitle names both colours.
        return {QStringLiteral("flag.fill"), localized("Partie durch Aufgabe beendet"),
                localizedFormat("%@ hat aufgegeben. %@ gewinnt.",
                                {colourName(opposite(winner)), colourName(winner)}),
                winner == in.playerSide ? BannerTone::green : BannerTone::red};
    }
    case GameResult::Kind::timeForfeit: {
        const Color winner = *result.winner();
        QString subtitle;
        if (in.isEngineMatch)
            subtitle = localizedFormat("%@ hat die Zeit überschritten. %@ gewinnt.",
                                       {nameOf(opposite(winner)), nameOf(winner)});
        else if (winner == in.playerSide)
            subtitle =
                localizedFormat("%@ hat die Zeit überschritten. Du gewinnst! 🎉", {in.opponentName});
        else
            subtitle = localizedFormat("Deine Zeit ist abgelaufen. %@ gewinnt.", {in.opponentName});
        return {QStringLiteral("timer"), localized("Zeit abgelaufen"), subtitle,
                decisiveTone(winner)};
    }
    case GameResult::Kind::stalemate:
        return {draw, localized("Remis durch Patt"),
                localized("Der am Zug befindliche Spieler hat keine legalen Züge und steht nicht "
                          "im Schach."),
                BannerTone::orange};
    case GameResult::Kind::fiftyMoveRule:
        return {draw, localized("Remis durch 50-Züge-Regel"),
                localized("100 Halbzüge ohne Bauernzug oder Schlagfall erreicht."),
                BannerTone::orange};
    case GameResult::Kind::threefoldRepetition:
        return {draw, localized("Remis durch 3-fache Wiederholung"),
                localized("Dieselbe Stellung ist zum dritten Mal entstanden."), BannerTone::orange};
    case GameResult::Kind::insufficientMaterial:
        return {draw, localized("Remis: Unzureichendes Material"),
                localized("Keine der beiden Seiten kann mehr ein Matt erzwingen."),
                BannerTone::orange};
    case GameResult::Kind::drawAgreed:
        return {QStringLiteral("hands.clap.fill"), localized("Remis vereinbart"),
                localizedFormat("%@ hat dein Remisangebot angenommen.", {in.opponentName}),
                BannerTone::orange};
    case GameResult::Kind::inProgress:
        break;
    }
    // Only the solving and engine-turn banners use the mover's name.
    const QString mover = nameOf(in.sideToMove);
    // Pause is checked first, so a paused game reads as paused even when the engine is to move.
    if (in.isGamePaused)
        return {QStringLiteral("pause.circle.fill"), localized("Partie pausiert"),
                localized("Die Uhr steht. Mit „Fortsetzen“ geht es weiter."),
                BannerTone::secondary};
    if (in.isSolving)
        return {QStringLiteral("brain.head.profile"), localizedFormat("%@ rechnet …", {mover}),
                localized("Berechne stärksten Gegenzug..."), BannerTone::accent};
    if (in.isEngineTurn)
        return {QStringLiteral("hourglass"), localizedFormat("%@ ist am Zug", {mover}),
                localized("Zieht in Kürze..."), BannerTone::accent};
    // Reached only when it is the player's turn, so "Du bist am Zug" is right here.
    if (in.inCheck)
        return {QStringLiteral("exclamationmark.triangle.fill"),
                localized("Schach! Du bist am Zug"), localized("Wähle deine Figur aus."),
                BannerTone::red};
    return {QStringLiteral("hand.point.up.left.fill"),
            localizedFormat("Du bist am Zug (%@)", {colourName(in.playerSide)}),
            localized("Wähle deine Figur aus."), BannerTone::accent};
}

std::optional<QString> chipNumber(int index, int firstMoveNumber, Color firstMover) {
    // A negative index gets no number. So does an index for which Notation returns an empty
    // prefix.
    if (index < 0) return std::nullopt;
    QString number = QString::fromStdString(
        Notation::moveNumberPrefix(static_cast<std::size_t>(index), firstMoveNumber, firstMover));
    if (number.isEmpty()) return std::nullopt;
    // The line's text writes Black's dots as three; a chip has room for one ellipsis.
    const QLatin1StringView dots("...");
    // Only a trailing "..." is replaced, with one ellipsis character: "12..." becomes "12…".
    if (number.endsWith(dots)) number.replace(number.size() - dots.size(), dots.size(), u'…');
    return number;
}

double plottedValue(int score) {
    int clamped = 0;
    // Scores at or beyond ±28000 count as mate and are pinned to the edge. Others are clamped to
    // ±1000 centipawns. For example, 250 plots at 2.5, 1500 at 10.0 and -29000 at -10.0.
    if (std::abs(score) < 28000)
        clamped = std::clamp(score, -1000, 1000);
    else
        clamped = score > 0 ? 1000 : -1000;
    return clamped / 100.0;
}

ChartData chartData(const GameAnalysisReport& report) {
    ChartData data;
    data.curve.reserve(report.evaluations.size());
    // The x coordinate is the position's index in the evaluation list.
    for (std::size_t i = 0; i < report.evaluations.size(); ++i)
        data.curve.emplace_back(static_cast<double>(i), plottedValue(report.evaluations[i].score));
    for (const MoveAssessment& assessment : report.assessments)
        if (assessment.judgement)
            data.points.push_back(
                {QPointF(assessment.ply + 1, plottedValue(assessment.after.score)),
                 *assessment.judgement});
    return data;
}

QString judgementMark(const std::optional<MoveJudgement>& judgement) {
    // With no judgement the mark is empty, so analysisMoveText shows the bare SAN.
    return judgement ? qs(rawValue(*judgement)) : QString();
}

QString analysisMoveText(const MoveAssessment& assessment) {
    return QString::fromStdString(assessment.san) + judgementMark(assessment.judgement);
}

std::optional<QString> analysisNote(const MoveAssessment& assessment) {
    // A note needs both a judgement and a better move; if either is missing, the row shows none.
    if (!assessment.judgement || !assessment.bestSAN) return std::nullopt;
    return localizedFormat("%@ – besser %@", {localized(qs(germanName(*assessment.judgement))),
                                              QString::fromStdString(*assessment.bestSAN)});
}

QString analysisAccessibleText(const MoveAssessment& assessment) {
    QString text = localizedFormat("%@ %@, Bewertung %@",
                                   {QString::fromStdString(assessment.moveNumberText),
                                    QString::fromStdString(assessment.san),
                                    localized(QString::fromStdString(assessment.after.text()))});
    // The judgement and the better move are appended only when present, each after a comma.
    if (assessment.judgement) {
        text += QStringLiteral(", ") + localized(qs(germanName(*assessment.judgement)));
        if (assessment.bestSAN)
            text += localizedFormat(", besser %@", {QString::fromStdString(*assessment.bestSAN)});
    }
    return text;
}

QString searchText(const PGNGameSummary& summary) {
    // The four fields are joined with spaces and folded once, so a search matches across field
    // boundaries.
    return app::searchFolded(QString::fromStdString(summary.white + ' ' + summary.black + ' ' +
                                                    summary.event + ' ' + summary.date));
}

QString pickerSubtitle(const std::optional<QString>& fileName, int count) {
    // When there is no file name, the localized "PGN-Datei" stands in. The count picks the plural
    // form.
    return localizedCount("%@ · %n Partien", nullptr, count,
                          {fileName.value_or(localized("PGN-Datei"))});
}

QString pickerTitleLine(const PGNGameSummary& summary) {
    return localizedFormat(
        "%@ – %@", {QString::fromStdString(summary.white), QString::fromStdString(summary.black)});
}

QString pickerDetailLine(const PGNGameSummary& summary) {
    QStringList parts;
    if (!summary.event.empty()) parts << QString::fromStdString(summary.event);
    if (!summary.date.empty()) parts << QString::fromStdString(summary.date);
    // The half-move count is left out for a game summary that has an error.
    if (!summary.error)
        parts << localizedCount("%n Halbzüge", nullptr, static_cast<qint64>(summary.moveCount));
    return parts.join(QStringLiteral(" · "));
}

} // namespace sendrovi::panels

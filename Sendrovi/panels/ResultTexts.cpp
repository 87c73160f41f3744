/*
 * Turns search and problem results into display strings and banner descriptions without creating
 * any widget. Scores are printed from hundredths of a pawn. The banners pick an icon, tone,
 * opacity, title and subtitle from the problem status, from the mate verification variant, or from
 * the chosen line. The statistics helpers format node counts, depth, time and speed. Texts go
 * through the localisation helpers, and printf-style placeholders inside translated strings are
 * replaced by hand, so the numbers keep a fixed format.
 */
#include "panels/ResultTexts.h"

#include "models/AppLanguage.h"
#include "panels/PanelKit.h"

#include <cstdlib>
#include <type_traits>

namespace sendrovi::panels {

using app::localized;
using app::localizedCount;
using app::localizedFormat;

// Mate lines show "M" and the signed move count, using 0 when the count is missing; otherwise the
// score is divided by 100 with a sign and two decimals, so 35 gives "+0.35" and -120 gives
// "-1.20".
QString lineScoreText(const SearchLine& line) {
    if (line.isMate) return QStringLiteral("M") + QString::number(line.mateInMoves.value_or(0));
    return QString::asprintf("%+.2f", line.score / 100.0);
}

// Only an empty line list yields null; for example, index 5 or -1 with three lines falls back to
// `lines[0]`.
const SearchLine* chosenLine(const SearchResult& result, int index) {
    if (result.lines.empty()) return nullptr;
    // The negative check runs before the cast to `size_t`, so -1 cannot wrap into a huge index.
    if (index >= 0 && static_cast<std::size_t>(index) < result.lines.size())
        return &result.lines[static_cast<std::size_t>(index)];
    return &result.lines.front();
}

CardBannerContent problemBanner(const ProblemSolution& solution) {
    CardBannerContent banner;
    // Each of the three statuses sets only icon and tone; a status outside them leaves the icon
    // empty and the colour default, and the title and subtitle below are filled for every status
    // alike.
    switch (solution.status) {
    case ProblemSolution::Status::solved:
        banner.icon = QStringLiteral("crown.fill");
        banner.color = colours::cardTone("yellow");
        break;
    case ProblemSolution::Status::noSolution:
        banner.icon = QStringLiteral("xmark.octagon.fill");
        banner.color = colours::cardTone("red");
        break;
    case ProblemSolution::Status::undecided:
        banner.icon = QStringLiteral("hourglass");
        banner.color = colours::cardTone("orange");
        break;
    }
    banner.title = localized(solution.summaryText());
    // "%llu" and "%.2f" filled here: the count without grouping, the time with a point.
    banner.subtitle =
        localized("%llu Knoten in %.2f s")
            .replace(QLatin1String("%llu"), QString::number(solution.nodes))
            .replace(QLatin1String("%.2f"), QString::asprintf("%.2f", solution.duration));
    // The hint is added only for helpmates with at least two lines, because the results card shows
    // line chips to choose from only in that case.
    if (solution.type == ProblemType::helpmate && solution.lines.size() >= 2)
        banner.subtitle += localized(" · Lösungen oben als Linien wählbar");
    return banner;
}

std::optional<CardBannerContent> verdictBanner(const std::optional<ProblemSolution>& problem,
                                               const std::optional<MateVerificationStatus>& status,
                                               const SearchLine* line, Color sideToMove) {
    // A shown problem takes precedence: no verdict banner is produced, even when a status or a
    // line is present.
    if (problem) return std::nullopt;
    CardBannerContent banner;
    // A verification status wins over the line's own evaluation; the visit handles MateProven and
    // MateRefuted explicitly and treats every other alternative as undecided.
    if (status) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, MateProven>) {
                    banner.icon = QStringLiteral("crown.fill");
                    banner.color = colours::cardTone("yellow");
                    banner.opacity = 0.18;
                    // One move uses the singular text; any other count uses the plural format, so
                    // 3 gives "Matt in 3 Zügen bewiesen!".
                    banner.title = value.mateInMoves == 1
                                       ? localized("Matt in 1 Zug bewiesen!")
                                       : localizedFormat("Matt in %lld Zügen bewiesen!",
                                                         qint64(value.mateInMoves));
                    // No duals means a unique key move; otherwise every dual is listed in UCI
                    // notation, joined by commas, with an emphasised subtitle.
                    if (value.duals.empty()) {
                        banner.subtitle = localized("Eindeutige Lösung (keine Nebenlösungen)");
                    } else {
                        QStringList duals;
                        for (const Move& dual : value.duals)
                            duals << QString::fromStdString(dual.uci());
                        banner.subtitle = localized("Achtung: Nebenlösung vorhanden! Zusätzliche "
                                                    "Schlüsselzüge: ") +
                                          duals.join(QStringLiteral(", "));
                        banner.subtitleEmphasized = true;
                    }
                } else if constexpr (std::is_same_v<T, MateRefuted>) {
                    banner.icon = QStringLiteral("xmark.octagon.fill");
                    banner.color = colours::cardTone("red");
                    banner.title = localized("Aufgabe widerlegt");
                    banner.subtitle = localized(value.reason);
                } else {
                    banner.icon = QStringLiteral("questionmark.circle.fill");
                    banner.color = colours::cardTone("orange");
                    banner.title = localized("Nicht entschieden");
                    banner.subtitle = localized(value.reason);
                }
            },
            status->value);
        return banner;
    }
    // Without a status and without a line there is nothing to show.
    if (!line) return std::nullopt;
    // A positive mate count means the side to move mates and a negative one means the opponent
    // mates; the title uses the magnitude. For example, -2 with White to move gives "in 2 Zügen"
    // and names Black as the winner.
    if (line->isMate && line->mateInMoves) {
        const int count = *line->mateInMoves;
        const int magnitude = std::abs(count);
        banner.icon = QStringLiteral("crown.fill");
        banner.color = colours::cardTone("yellow");
        banner.opacity = 0.18;
        banner.title = magnitude == 1 ? localized("Forciertes Schachmatt in 1 Zug!")
                                      : localizedFormat("Forciertes Schachmatt in %lld Zügen!",
                                                        qint64(magnitude));
        const Color winner = count > 0 ? sideToMove : opposite(sideToMove);
        banner.subtitle =
            localizedFormat("%@ gewinnt forciert",
                            {localized(QString::fromUtf8(germanName(winner).data(),
                                                         qsizetype(germanName(winner).size())))});
        return banner;
    }
    // Plain evaluation banner: accent colour with the title-sized icon.
    banner.icon = QStringLiteral("chart.line.uptrend.xyaxis");
    banner.color = colours::accent();
    banner.largeIcon = true;
    if (line->isMate) {
        // A mate flag without a count keeps the mate colour and shows the evaluation.
        banner.opacity = 0.18;
        banner.color = colours::cardTone("yellow");
    }
    // For example, a score of 35 gives "Bewertung: +0.35".
    banner.title =
        localized("Bewertung: %+.2f")
            .replace(QLatin1String("%+.2f"), QString::asprintf("%+.2f", line->score / 100.0));
    banner.subtitle = localized("Material- & Positionsvorteil");
    return banner;
}

QString nodesText(std::uint64_t nodes) {
    return QString::number(nodes);
}

QString depthText(int depth) {
    // Uses the plural-aware count helper, so `%n` is replaced by `depth` in the matching singular
    // or plural form.
    return localizedCount("%n Plies", nullptr, depth);
}

QString durationText(double seconds) {
    return QString::asprintf("%.3f s", seconds);
}

QString speedText(std::uint64_t nodes, double seconds) {
    // A duration of zero or less gives 0.0 instead of dividing by it; 2469100 nodes in 1 s gives
    // "2469.1 kN/s".
    const double perSecond = seconds > 0 ? double(nodes) / seconds : 0.0;
    return QString::asprintf("%.1f kN/s", perSecond / 1000.0);
}

} // namespace sendrovi::panels

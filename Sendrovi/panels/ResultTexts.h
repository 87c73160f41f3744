#pragma once

// The texts the solver cards build from published values: scores, banners, statistics and the
// chosen line. Plain functions so the table of values and texts is checked without widgets.

#include "rules/ChessTypes.h"
#include "search/MateVerificationStatus.h"
#include "search/ProblemSolution.h"
#include "search/SearchTypes.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

namespace sendrovi::panels {

// "M3", "M-2", "M0" for mate lines, else "+0.35".
QString lineScoreText(const SearchLine& line);

// The line `index` points at, or the first one; none for a result without lines.
const SearchLine* chosenLine(const SearchResult& result, int index);

// What one of the two coloured banners shows.
struct CardBannerContent {
    QString icon; // symbol name
    QColor color; // icon colour; the background is this colour at `opacity`
    double opacity = 0.12;
    QString title;
    QString subtitle;
    bool subtitleEmphasized = false; // bold orange (a dual was found)
    bool largeIcon = false;          // the title-sized evaluation icon
};

CardBannerContent problemBanner(const ProblemSolution& solution);
// Empty while a problem is shown; `line` may be null (a result without lines): then only a
// verification status produces a banner.
std::optional<CardBannerContent> verdictBanner(const std::optional<ProblemSolution>& problem,
                                               const std::optional<MateVerificationStatus>& status,
                                               const SearchLine* line, Color sideToMove);

QString nodesText(std::uint64_t nodes);                 // plain digits
QString depthText(int depth);                           // "7 Plies"
QString durationText(double seconds);                   // "0.250 s"
QString speedText(std::uint64_t nodes, double seconds); // "2469.1 kN/s"

} // namespace sendrovi::panels

/*
 * Turns named SVG fragments into multi-size QIcons in a colour the caller picks. drawings() builds
 * one name-to-fragment table on first use and merges the entries of panelDrawings() into it. has()
 * and names() only read that table. icon() looks a name up, puts the colour in place of every "C"
 * attribute value, wraps the fragment in a 24 x 24 SVG document and rasterises it at several
 * sizes. The one-argument icon() only supplies the palette's button-text colour. After the first
 * call of any of these functions, the table no longer changes.
 */
#include "kit/SymbolIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

#include <map>
#include <utility>
#include <vector>

namespace sendrovi::kit::symbolIcons {

// The panels' own drawings (PanelSymbolDrawings.cpp).
const std::vector<std::pair<const char*, const char*>>& panelDrawings();

namespace {

// Drawings on a 24 x 24 grid; "C" stands for the colour the caller asks for.
const std::map<QString, const char*>& drawings() {
    // Function-local static: it is built on the first call and lives for the rest of the program.
    // The fragments are string literals, so the map holds pointers into static storage and nothing
    // is ever freed. Keys are ordered by QString's operator<, which is the order names() returns.
    static std::map<QString, const char*> table{
        // Trainer and library panels.
        {"hand.point.up.left.fill",
         R"(<path d="M8 3.5a1.6 1.6 0 0 1 3.2 0V11l0.3-3a1.5 1.5 0 0 1 3 0.2l0.1 1.3a1.5 1.5 0 0 1 3 0.3v1.1a1.5 1.5 0 0 1 3 0.3V15c0 3.6-2.6 6-6.2 6h-1.2c-2.3 0-3.8-1-5-2.8L5 13.6a1.5 1.5 0 0 1 2.4-1.8l0.6 0.8z" fill="C"/>)"},
        {"checkmark.circle.fill",
         R"(<circle cx="12" cy="12" r="10" fill="C"/>
            <path d="M7 12.5l3.3 3.3L17 9" fill="none" stroke="white" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"trophy.fill",
         R"(<path d="M7 3h10v6a5 5 0 0 1-10 0z" fill="C"/>
            <path d="M7 5H3.5c0 3 1.5 4.8 3.8 5M17 5h3.5c0 3-1.5 4.8-3.8 5" fill="none" stroke="C" stroke-width="1.8"/>
            <path d="M10.8 13.5h2.4v3.5h-2.4zM7.5 18h9v2.8h-9z" fill="C"/>)"},
        {"xmark.circle.fill",
         R"(<circle cx="12" cy="12" r="10" fill="C"/>
            <path d="M8.3 8.3l7.4 7.4M15.7 8.3l-7.4 7.4" stroke="white" stroke-width="2.4" stroke-linecap="round"/>)"},
        {"equal.circle.fill",
         R"(<circle cx="12" cy="12" r="10" fill="C"/>
            <path d="M7.5 9.8h9M7.5 14.2h9" stroke="white" stroke-width="2.4" stroke-linecap="round"/>)"},
        {"lightbulb.fill",
         R"(<path d="M12 2.5a6.5 6.5 0 0 0-3.8 11.8c0.6 0.5 0.9 1.2 0.9 2v0.7h5.8v-0.7c0-0.8 0.3-1.5 0.9-2A6.5 6.5 0 0 0 12 2.5z" fill="C"/>
            <path d="M9.3 18.6h5.4M10 21h4" stroke="C" stroke-width="1.8" stroke-linecap="round"/>)"},
        {"exclamationmark.triangle.fill",
         R"(<path d="M12 2.8L22.2 20.5H1.8z" fill="C" stroke="C" stroke-width="1.5" stroke-linejoin="round"/>
            <path d="M12 9v5.5" stroke="white" stroke-width="2.2" stroke-linecap="round"/>
            <circle cx="12" cy="17.4" r="1.3" fill="white"/>)"},
        {"bookmark.fill", R"(<path d="M6 3h12v18l-6-4.5L6 21z" fill="C"/>)"},
        {"bookmark.slash",
         R"(<path d="M6 3h12v18l-6-4.5L6 21z" fill="none" stroke="C" stroke-width="1.8" stroke-linejoin="round"/>
            <path d="M3 3l18 18" stroke="C" stroke-width="1.8" stroke-linecap="round"/>)"},
        {"arrow.up.right.square",
         R"(<rect x="3" y="3" width="18" height="18" rx="3" fill="none" stroke="C" stroke-width="1.8"/>
            <path d="M8.5 15.5l7-7M10 8.5h5.5V14" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"folder",
         R"(<path d="M2.5 6a1.5 1.5 0 0 1 1.5-1.5h5l2 2.2h9a1.5 1.5 0 0 1 1.5 1.5V18a1.5 1.5 0 0 1-1.5 1.5H4A1.5 1.5 0 0 1 2.5 18z" fill="none" stroke="C" stroke-width="1.8" stroke-linejoin="round"/>)"},
        {"arrow.clockwise",
         R"(<path d="M19 12a7 7 0 1 1-2.2-5.1" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/>
            <path d="M19.5 3v5.5H14z" fill="C"/>)"},
        {"arrow.counterclockwise",
         R"(<path d="M5 12a7 7 0 1 0 2.2-5.1" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/>
            <path d="M4.5 3v5.5H10z" fill="C"/>)"},
        {"line.3.horizontal.decrease.circle",
         R"(<circle cx="12" cy="12" r="9.5" fill="none" stroke="C" stroke-width="1.8"/>
            <path d="M7 9h10M8.8 12.3h6.4M10.6 15.6h2.8" stroke="C" stroke-width="1.8" stroke-linecap="round"/>)"},
        {"eye.fill",
         R"(<path d="M1.5 12C4 7.3 7.7 5 12 5s8 2.3 10.5 7C20 16.7 16.3 19 12 19S4 16.7 1.5 12z" fill="C"/>
            <circle cx="12" cy="12" r="3.6" fill="white"/><circle cx="12" cy="12" r="1.8" fill="C"/>)"},
        {"star",
         R"(<path d="M12 2.8l2.8 5.9 6.4 0.8-4.7 4.4 1.2 6.4L12 17.2l-5.7 3.1 1.2-6.4-4.7-4.4 6.4-0.8z" fill="none" stroke="C" stroke-width="1.7" stroke-linejoin="round"/>)"},
        {"star.fill",
         R"(<path d="M12 2.8l2.8 5.9 6.4 0.8-4.7 4.4 1.2 6.4L12 17.2l-5.7 3.1 1.2-6.4-4.7-4.4 6.4-0.8z" fill="C" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"},
        {"trash",
         R"(<path d="M4 6.5h16M9.5 6.5V4h5v2.5" fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>
            <path d="M6 6.5l1 14h10l1-14M10 10v7M14 10v7" fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"clock",
         R"(<circle cx="12" cy="12" r="9.5" fill="none" stroke="C" stroke-width="1.8"/>
            <path d="M12 6.5V12l3.8 2.3" fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round"/>)"},
        {"gearshape",
         R"(<circle cx="12" cy="12" r="3.2" fill="none" stroke="C" stroke-width="2"/>
            <path d="M12 2.5l1.6 2.6 3-0.8 0.6 3 2.9 1.1-1.2 2.8 1.9 2.4-2.5 1.8 0.2 3.1-3.1 0.1-1.4 2.8-2.4-1.9-2.4 1.9-1.4-2.8-3.1-0.1 0.2-3.1-2.5-1.8 1.9-2.4-1.2-2.8 2.9-1.1 0.6-3 3 0.8z" fill="none" stroke="C" stroke-width="1.8" stroke-linejoin="round"/>)"},
        {"magnifyingglass",
         R"(<circle cx="10" cy="10" r="6" fill="none" stroke="C" stroke-width="2.2"/>
            <path d="M14.5 14.5L20.5 20.5" stroke="C" stroke-width="2.6" stroke-linecap="round"/>)"},
        {"target",
         R"(<circle cx="12" cy="12" r="9" fill="none" stroke="C" stroke-width="2"/>
            <circle cx="12" cy="12" r="5" fill="none" stroke="C" stroke-width="2"/>
            <circle cx="12" cy="12" r="1.8" fill="C"/>)"},
        {"gamecontroller.fill",
         R"(<path d="M6.5 7h11c2.6 0 4 2.4 4.4 5.6 0.4 3-0.4 5.2-2.2 5.2-1.7 0-2.6-2.3-4.2-2.3h-7c-1.6 0-2.5 2.3-4.2 2.3-1.8 0-2.6-2.2-2.2-5.2C2.5 9.4 3.9 7 6.5 7z" fill="C"/>
            <path d="M7 10v4M5 12h4" stroke="white" stroke-width="1.6" stroke-linecap="round"/>
            <circle cx="16" cy="11" r="1.1" fill="white"/><circle cx="18" cy="13" r="1.1" fill="white"/>)"},
        {"pencil.and.ruler.fill",
         R"(<path d="M3 17.5L14.5 6l3.5 3.5L6.5 21H3z" fill="C"/>
            <path d="M16 4.5l1.8-1.8 3.5 3.5-1.8 1.8z" fill="C"/>
            <path d="M13 21l8-8 0 8z" fill="none" stroke="C" stroke-width="1.6" stroke-linejoin="round"/>)"},
        {"arrow.triangle.2.circlepath",
         R"(<path d="M5 11a7 7 0 0 1 12.2-4.2" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/>
            <path d="M18.8 3.5v4.6h-4.6z" fill="C"/>
            <path d="M19 13a7 7 0 0 1-12.2 4.2" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/>
            <path d="M5.2 20.5v-4.6h4.6z" fill="C"/>)"},
        {"arrow.up.right",
         R"(<path d="M6 18L17.5 6.5M9 6h9v9" fill="none" stroke="C" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"arrow.up.right.slash",
         R"(<path d="M6 18L17.5 6.5M9 6h9v9" fill="none" stroke="C" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>
            <path d="M4 4L20 20" stroke="C" stroke-width="2" stroke-linecap="round"/>)"},
        {"backward.end.fill", R"(<path d="M5 5h2.4v14H5zM19 5v14L8.5 12z" fill="C"/>)"},
        {"backward.fill", R"(<path d="M12 6v12L3 12zM21 6v12l-9-6z" fill="C"/>)"},
        {"play.fill", R"(<path d="M7 4.5v15L19.5 12z" fill="C"/>)"},
        {"pause.fill", R"(<path d="M6.5 5h4v14h-4zM13.5 5h4v14h-4z" fill="C"/>)"},
        {"forward.fill", R"(<path d="M3 6v12l9-6zM12 6v12l9-6z" fill="C"/>)"},
        {"forward.end.fill", R"(<path d="M5 5v14l10.5-7zM16.6 5H19v14h-2.4z" fill="C"/>)"},
        {"arrow.left.arrow.right",
         R"(<path d="M4 8h15M15 4.5L19 8l-4 3.5M20 16H5M9 12.5L5 16l4 3.5" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"chart.xyaxis.line",
         R"(<path d="M4 3v17h17" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/>
            <path d="M6.5 16l4-5 3.5 3 5.5-7.5" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"sparkles",
         R"(<path d="M10 3l1.8 5.2L17 10l-5.2 1.8L10 17l-1.8-5.2L3 10l5.2-1.8z" fill="C"/>
            <path d="M18 13l0.9 2.6 2.6 0.9-2.6 0.9L18 20l-0.9-2.6-2.6-0.9 2.6-0.9z" fill="C"/>)"},
        {"calendar.badge.clock",
         R"(<rect x="3" y="5" width="14" height="14" rx="2" fill="none" stroke="C" stroke-width="1.8"/>
            <path d="M3 9h14M7 3v4M13 3v4" stroke="C" stroke-width="1.8" stroke-linecap="round"/>
            <circle cx="17.5" cy="17.5" r="4.5" fill="white" stroke="C" stroke-width="1.6"/>
            <path d="M17.5 15.2v2.5l1.7 1" fill="none" stroke="C" stroke-width="1.4" stroke-linecap="round"/>)"},
        {"globe",
         R"(<circle cx="12" cy="12" r="9" fill="none" stroke="C" stroke-width="1.8"/>
            <ellipse cx="12" cy="12" rx="4" ry="9" fill="none" stroke="C" stroke-width="1.6"/>
            <path d="M3 12h18M4.5 7.5h15M4.5 16.5h15" stroke="C" stroke-width="1.4"/>)"},
        {"bookmark",
         R"(<path d="M6.5 3h11v18l-5.5-4-5.5 4z" fill="none" stroke="C" stroke-width="2" stroke-linejoin="round"/>)"},
        {"books.vertical",
         R"(<rect x="3" y="4" width="4.5" height="16" rx="1" fill="none" stroke="C" stroke-width="1.8"/>
            <rect x="9.5" y="4" width="4.5" height="16" rx="1" fill="none" stroke="C" stroke-width="1.8"/>
            <path d="M15.5 5.5l4-1 3 15.5-4 1z" fill="none" stroke="C" stroke-width="1.8" stroke-linejoin="round"/>)"},
        {"chart.bar",
         R"(<path d="M4 20V12h4v8zM10 20V5h4v15zM16 20V9h4v11z" fill="none" stroke="C" stroke-width="1.8" stroke-linejoin="round"/>)"},
        // The solver cards, settings tabs and banners.
        {"doc.on.doc",
         R"(<rect x="8" y="7" width="11" height="14" rx="2" fill="none" stroke="C" stroke-width="1.8"/>
            <path d="M5 16V5a2 2 0 0 1 2-2h8" fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round"/>)"},
        {"exclamationmark.triangle.fill",
         R"(<path d="M12 2.5L22.5 20.5h-21z" fill="C" stroke="C" stroke-width="1" stroke-linejoin="round"/>
            <path d="M12 9v5.5" stroke="white" stroke-width="2.2" stroke-linecap="round"/>
            <circle cx="12" cy="17.3" r="1.3" fill="white"/>)"},
        {"checkmark.circle.fill",
         R"(<circle cx="12" cy="12" r="10" fill="C"/>
            <path d="M7 12.5l3.4 3.4L17.2 9" fill="none" stroke="white" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"xmark.circle.fill",
         R"(<circle cx="12" cy="12" r="10" fill="C"/>
            <path d="M8.3 8.3l7.4 7.4M15.7 8.3l-7.4 7.4" stroke="white" stroke-width="2.2" stroke-linecap="round"/>)"},
        {"xmark.octagon.fill",
         R"(<path d="M8 2h8l6 6v8l-6 6H8l-6-6V8z" fill="C"/>
            <path d="M8.5 8.5l7 7M15.5 8.5l-7 7" stroke="white" stroke-width="2.2" stroke-linecap="round"/>)"},
        {"questionmark.circle.fill",
         R"(<circle cx="12" cy="12" r="10" fill="C"/>
            <path d="M9.2 9.3a2.9 2.9 0 1 1 4.1 2.6c-0.9 0.5-1.3 1-1.3 2v0.6" fill="none" stroke="white" stroke-width="2" stroke-linecap="round"/>
            <circle cx="12" cy="17.3" r="1.2" fill="white"/>)"},
        {"crown.fill",
         R"(<path d="M3 7.5l4.5 4L12 4.5l4.5 7 4.5-4-2 11H5z" fill="C" stroke="C" stroke-width="1" stroke-linejoin="round"/>
            <rect x="5" y="19.5" width="14" height="2" rx="1" fill="C"/>)"},
        {"hourglass",
         R"(<path d="M6 3h12M6 21h12M7 3c0 5 5 6 5 9s-5 4-5 9M17 3c0 5-5 6-5 9s5 4 5 9" fill="none" stroke="C" stroke-width="1.9" stroke-linecap="round"/>)"},
        {"chart.line.uptrend.xyaxis",
         R"(<path d="M4 3v17h17" fill="none" stroke="C" stroke-width="2" stroke-linecap="round"/>
            <path d="M7 16l4-4.5 3 2.5 6-7M16 7h4v4" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"books.vertical.fill",
         R"(<rect x="3" y="4" width="4.5" height="16" rx="1" fill="C"/>
            <rect x="9" y="4" width="4.5" height="16" rx="1" fill="C"/>
            <path d="M15 5.2l3.8-1 3.6 14.6-3.8 1z" fill="C"/>)"},
        {"brain.head.profile",
         R"(<path d="M9 21v-3H6.5a1.5 1.5 0 0 1-1.5-1.5V14l-2-1 2-3.5C5 5.5 8 3 12 3c4.4 0 8 3.4 8 7.8 0 2.7-1.2 4.4-3 5.6V21" fill="none" stroke="C" stroke-width="1.8" stroke-linejoin="round" stroke-linecap="round"/>
            <path d="M11 8.5c1-1.3 3.2-1.3 4 0.2M12.5 12c0.8-1 2.2-1 3 0" fill="none" stroke="C" stroke-width="1.5" stroke-linecap="round"/>)"},
        {"arrow.triangle.branch",
         R"(<path d="M6 21V8M6 8l-3 3.5M6 8l3 3.5M6 14c0-3 8-3 8-7V4M14 4l-3 3M14 4l3 3" fill="none" stroke="C" stroke-width="1.9" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"arrow.turn.down.right",
         R"(<path d="M5 4v7a3 3 0 0 0 3 3h11M15 10l4 4-4 4" fill="none" stroke="C" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>)"},
        {"checkerboard.rectangle",
         R"(<rect x="3" y="4" width="18" height="16" rx="2" fill="none" stroke="C" stroke-width="1.8"/>
            <path d="M3 8h4.5v4H3zM12 8h4.5v4H12zM7.5 12H12v4H7.5zM16.5 12H21v4h-4.5zM7.5 4H12v4H7.5zM16.5 4H21v4h-4.5zM3 16h4.5v4H3zM12 16h4.5v4H12z" fill="C"/>)"},
        {"gamecontroller",
         R"(<path d="M6.5 7h11c2.6 0 4 2.4 4.4 5.6 0.4 3-0.4 5.2-2.2 5.2-1.7 0-2.6-2.3-4.2-2.3h-7c-1.6 0-2.5 2.3-4.2 2.3-1.8 0-2.6-2.2-2.2-5.2C2.5 9.4 3.9 7 6.5 7z" fill="none" stroke="C" stroke-width="1.8" stroke-linejoin="round"/>
            <path d="M7.5 10v4M5.5 12h4" stroke="C" stroke-width="1.6" stroke-linecap="round"/>
            <circle cx="16" cy="11" r="1.1" fill="C"/><circle cx="18" cy="13" r="1.1" fill="C"/>)"},
        {"cpu",
         R"(<rect x="6" y="6" width="12" height="12" rx="2" fill="none" stroke="C" stroke-width="1.8"/>
            <rect x="9.5" y="9.5" width="5" height="5" fill="C"/>
            <path d="M9 2.5v3M12 2.5v3M15 2.5v3M9 18.5v3M12 18.5v3M15 18.5v3M2.5 9h3M2.5 12h3M2.5 15h3M18.5 9h3M18.5 12h3M18.5 15h3" stroke="C" stroke-width="1.6" stroke-linecap="round"/>)"},
        {"checkmark",
         R"(<path d="M4.5 12.5l5 5L20 6.5" fill="none" stroke="C" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>)"},
    };
    // The merge runs exactly once. The initialiser of this static bool runs only on the first
    // call, after table above has been constructed, and the language makes any concurrent first
    // callers wait for it to finish.
    static const bool merged = [] {
        // emplace leaves an existing key untouched. A name already in the built-in table keeps its
        // own drawing, and a panel drawing with the same name is ignored. Names arrive as Latin-1
        // char pointers and are converted once here.
        for (const auto& [name, drawing] : panelDrawings())
            table.emplace(QString::fromLatin1(name), drawing);
        return true;
    }();
    (void)merged;
    // Every caller gets a reference to the same static map, so lookups never copy the table.
    return table;
}

} // namespace

// True for any name from the built-in table or from panelDrawings(). The match is exact and
// case-sensitive, so "Star" does not find "star".
bool has(const QString& name) {
    // A std::map holds each key at most once, so the count is 0 or 1.
    return drawings().count(name) > 0;
}

// Each name appears once, in the map's sorted order, which compares QString UTF-16 code units. For
// example, "arrow.clockwise" comes before "backward.fill".
QStringList names() {
    QStringList list;
    // Only the keys are collected; the drawings themselves are not parsed or checked here.
    for (const auto& [name, drawing] : drawings())
        list << name;
    return list;
}

// An unknown name gives a null QIcon. A known name gives an icon holding five pixmaps, 16 to 64
// pixels square, all drawn from the same SVG; QIcon chooses among them by the requested size.
QIcon icon(const QString& name, const QColor& color) {
    // The lookup result is compared against end() of the same static map, so both calls to
    // drawings() refer to one object.
    const auto found = drawings().find(name);
    if (found == drawings().end()) return {};
    // The fragment is decoded as UTF-8 before the colour is substituted into it.
    QString body = QString::fromUtf8(found->second);
    // Only the exact quoted attribute value "C" is replaced, so any other C in path data is left
    // alone. The colour goes in as #rrggbb and loses any alpha. Example: QColor(255, 128, 0) turns
    // fill="C" into fill="#ff8000", while parts drawn in "white" stay white in every colour.
    body.replace(QLatin1String("\"C\""),
                 QLatin1Char('"') + color.name(QColor::HexRgb) + QLatin1Char('"'));
    // The viewBox matches the 24 x 24 grid of the drawings, so the renderer can scale that grid to
    // any pixmap size.
    const QByteArray svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "viewBox=\"0 0 24 24\" width=\"24\" height=\"24\">%1</svg>")
            .arg(body)
            .toUtf8();
    // The SVG is parsed once here and the same renderer draws every size below.
    QSvgRenderer renderer(svg);
    QIcon result;
    // These are the sizes stored in the icon. A request for another size is scaled by QIcon from
    // the nearest of them.
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        // A new QPixmap's contents are uninitialised. Without this fill, the areas the drawing
        // does not cover would show arbitrary pixels instead of transparency.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // Antialiasing keeps curves and thin strokes smooth, which matters most at 16 pixels.
        painter.setRenderHint(QPainter::Antialiasing);
        // render() without a target rectangle fills the whole paint device, so each pixmap gets
        // the full 24 x 24 grid scaled to its size.
        renderer.render(&painter);
        // Painting is ended before the pixmap is handed to the icon, so the icon stores the
        // finished picture rather than one still open for painting.
        painter.end();
        // Each pixmap is stored as a copy in the icon, so the local pixmap may be destroyed at the
        // end of the loop iteration.
        result.addPixmap(pixmap);
    }
    return result;
}

// The colour is read from the application palette at call time and baked into the pixmaps. An icon
// made before a palette change keeps its old colour until icon() is called again.
QIcon icon(const QString& name) {
    return icon(name, QApplication::palette().color(QPalette::ButtonText));
}

} // namespace sendrovi::kit::symbolIcons

/*
 * Turns named line drawings into icons in any colour. One table maps each name to SVG shapes on a
 * 24 x 24 grid. It is built on first use from the drawings below and the panels' own. has and
 * names only read that table. icon wraps a name's shapes in an svg element, puts the requested
 * colour in place of each quoted "C" and renders the result at several pixel sizes. The
 * one-argument icon takes its colour from the application palette.
 */
#include "shell/SymbolIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

#include <map>
#include <utility>
#include <vector>

namespace sendrovi::shell::symbolIcons {

// The panels' own drawings (Sendrovi/panels/PanelSymbolDrawings.cpp).
const std::vector<std::pair<const char*, const char*>>& panelDrawings();

namespace {

// Drawings on a 24 x 24 grid; "C" stands for the colour the caller asks for.
const std::map<QString, const char*>& drawings() {
    // Function-local statics are set up once, on the first call, and C++ makes that initialisation
    // thread-safe; after that the table is only read.
    static std::map<QString, const char*> table{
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
        {"checkmark",
         R"(<path d="M4.5 12.5l5 5L20 6.5" fill="none" stroke="C" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>)"},
    };
    // The panels' drawings are merged once, right after the table is built. emplace leaves an
    // existing entry alone, so a panel drawing whose name is already here, or repeats an earlier
    // panel name, is dropped and the first one wins.
    static const bool merged = [] {
        for (const auto& [name, drawing] : panelDrawings())
            table.emplace(QString::fromLatin1(name), drawing);
        return true;
    }();
    (void)merged;
    return table;
}

} // namespace

bool has(const QString& name) {
    // Counts panel names too, because drawings() always finishes the merge before it returns.
    return drawings().count(name) > 0;
}

// The list comes out sorted, since std::map keeps its keys in QString order, and it holds built-in
// and panel names alike.
QStringList names() {
    QStringList list;
    for (const auto& [name, drawing] : drawings())
        list << name;
    return list;
}

QIcon icon(const QString& name, const QColor& color) {
    const auto found = drawings().find(name);
    // An unknown name gives a null QIcon, which callers can test with isNull().
    if (found == drawings().end()) return {};
    QString body = QString::fromUtf8(found->second);
    // Only a quoted "C" is swapped, so the letter C inside path data (the curve command in the
    // game controller's outline) stays. For QColor(255, 0, 0) each fill="C" becomes
    // fill="#ff0000", while parts drawn in "white" keep that colour. HexRgb has no alpha, so a
    // translucent colour is drawn opaque.
    body.replace(QLatin1String("\"C\""),
                 QLatin1Char('"') + color.name(QColor::HexRgb) + QLatin1Char('"'));
    // The fragments have no svg root of their own; this wraps them with the 24 x 24 viewBox they
    // are drawn on.
    const QByteArray svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "viewBox=\"0 0 24 24\" width=\"24\" height=\"24\">%1</svg>")
            .arg(body)
            .toUtf8();
    QSvgRenderer renderer(svg);
    QIcon result;
    // One pixmap per common size lets QIcon pick the closest one instead of scaling a single
    // bitmap, which keeps small toolbar icons sharp.
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        // A new QPixmap's contents are uninitialised, and the drawing leaves its background
        // unpainted, so it is cleared to transparent first.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // The painter has to end before the pixmap is handed to the icon.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

QIcon icon(const QString& name) {
    // Reads the palette on every call, so an icon made before a palette or theme change keeps the
    // old colour.
    return icon(name, QApplication::palette().color(QPalette::ButtonText));
}

} // namespace sendrovi::shell::symbolIcons

#pragma once

// Our own small pictures for the symbol names the interface uses ("gearshape", "play.fill",
// ...), drawn from SVG in the given colour. All names and drawings live in SymbolIcons.cpp.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace sendrovi::kit::symbolIcons {

bool has(const QString& name);
QStringList names();

// A null icon for an unknown name.
QIcon icon(const QString& name, const QColor& color);
// In the application palette's button-text colour.
QIcon icon(const QString& name);

} // namespace sendrovi::kit::symbolIcons

#pragma once

// Keyboard mnemonics for menus in every interface language: the translated texts carry no
// "&", so each menu gives its entries distinct letters when it is built (as KDE's accelerator
// manager does), preferring the first letter of a word.

#include <QList>
#include <QString>

class QAction;
class QMenuBar;
class QMenu;

namespace sendrovi::shell {

// The texts with a "&" before one letter each, no letter used twice (case ignored); a text
// without a free letter takes a free digit, or else gets none. A "&" already in a text is kept as a literal ("&&").
QStringList withMnemonics(const QStringList& texts);

// Gives the menu bar's titles, and each menu's entries, their letters.
void assignMnemonics(QMenuBar* bar);
void assignMnemonics(QMenu* menu);

} // namespace sendrovi::shell

#include "shell/Mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidgetAction>

#include <optional>
#include <set>

namespace sendrovi::shell {

namespace {

// The position of the letter to mark: a word's first letter first, then any letter. Letters
// a to z come before accented ones, which many keyboards cannot type ("Édition" takes the d).
// A digit is the last resort: "Matt in 6" after five siblings took all its letters.
std::optional<qsizetype> freeLetter(const QString& text, const std::set<QChar>& used) {
    const auto isFree = [&](qsizetype i) {
        return text[i].isLetter() && !used.contains(text[i].toLower());
    };
    const auto onEveryKeyboard = [&](qsizetype i) { return text[i].unicode() < 0x80; };
    const auto wordStart = [&](qsizetype i) { return i == 0 || !text[i - 1].isLetterOrNumber(); };
    for (const bool anyLetter : {false, true}) {
        for (qsizetype i = 0; i < text.size(); ++i)
            if ((anyLetter || onEveryKeyboard(i)) && wordStart(i) && isFree(i)) return i;
        for (qsizetype i = 0; i < text.size(); ++i)
            if ((anyLetter || onEveryKeyboard(i)) && isFree(i)) return i;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isDigit() && onEveryKeyboard(i) && !used.contains(text[i])) return i;
    return std::nullopt;
}

void assign(const QList<QAction*>& actions) {
    QList<QAction*> named;
    QStringList texts;
    for (QAction* action : actions) {
        // Separators and section titles take no letter; an entry that has one keeps it.
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action) ||
            action->text().isEmpty() || action->text().contains(u'&'))
            continue;
        named << action;
        texts << action->text();
    }
    const QStringList marked = withMnemonics(texts);
    for (qsizetype i = 0; i < named.size(); ++i)
        named[i]->setText(marked[i]);
}

} // namespace

QStringList withMnemonics(const QStringList& texts) {
    std::set<QChar> used;
    QStringList result;
    for (const QString& text : texts) {
        QString escaped = text;
        escaped.replace(u'&', QStringLiteral("&&"));
        const std::optional<qsizetype> letter = freeLetter(text, used);
        if (!letter) {
            result << escaped;
            continue;
        }
        used.insert(text[*letter].toLower());
        // Every "&" before the letter became two characters.
        const qsizetype shift = text.left(*letter).count(u'&');
        result << escaped.insert(*letter + shift, u'&');
    }
    return result;
}

void assignMnemonics(QMenuBar* bar) {
    assign(bar->actions());
    for (QAction* action : bar->actions())
        if (QMenu* menu = action->menu()) assignMnemonics(menu);
}

void assignMnemonics(QMenu* menu) {
    assign(menu->actions());
    for (QAction* action : menu->actions())
        if (QMenu* submenu = action->menu()) assignMnemonics(submenu);
}

} // namespace sendrovi::shell

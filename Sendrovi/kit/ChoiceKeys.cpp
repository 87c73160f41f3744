#include "kit/ChoiceKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <limits>
#include <map>

namespace sendrovi::kit {

namespace {

class ChoiceKeys final : public QObject {
public:
    explicit ChoiceKeys(QButtonGroup* group) : QObject(group), group_(group) {
        for (QAbstractButton* button : group->buttons()) {
            // The policy the button was given, less the Tab stop only the chosen one keeps.
            basePolicies_[button] = Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus);
            button->setProperty(kUsesArrowKeysProperty, true);
            button->installEventFilter(this);
            connect(button, &QAbstractButton::toggled, this, [this](bool on) {
                if (on) follow();
            });
        }
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* press = static_cast<QKeyEvent*>(event);
        if ((press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        const int key = press->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up &&
            key != Qt::Key_Down)
            return false;
        auto* from = qobject_cast<QAbstractButton*>(watched);
        if (!from) return false;
        if (QPointer<QAbstractButton> next = neighbour(from, key)) {
            // The choice runs first: a control that refuses it checks its old button again
            // and the focus follows that.
            if (!next->isChecked()) next->click();
            if (next && next->isChecked())
                next->setFocus(key == Qt::Key_Left || key == Qt::Key_Up ? Qt::BacktabFocusReason
                                                                        : Qt::TabFocusReason);
        }
        return true; // used up at the ends too: the window must not step the line instead
    }

private:
    static bool usable(const QAbstractButton* button) {
        return button->isEnabled() && button->isVisibleTo(button->window());
    }

    // The chosen button, or the first usable one while none is chosen.
    QAbstractButton* stop() const {
        if (QAbstractButton* chosen = group_->checkedButton()) return chosen;
        for (QAbstractButton* button : group_->buttons())
            if (usable(button)) return button;
        return nullptr;
    }

    void follow() {
        QAbstractButton* chosen = stop();
        bool focusInGroup = false;
        for (QAbstractButton* button : group_->buttons()) {
            const Qt::FocusPolicy base = basePolicies_[button];
            button->setFocusPolicy(button == chosen ? base
                                                    : Qt::FocusPolicy(base & ~Qt::TabFocus));
            focusInGroup = focusInGroup || button->hasFocus();
        }
        if (focusInGroup && chosen && !chosen->hasFocus() && usable(chosen))
            chosen->setFocus(Qt::OtherFocusReason);
    }

    QAbstractButton* neighbour(QAbstractButton* from, int key) const {
        const QList<QAbstractButton*> buttons = group_->buttons();
        bool oneRow = true;
        for (QAbstractButton* button : buttons)
            if (usable(button) && !rowOf(button).intersects(rowOf(from))) oneRow = false;
        if (key == Qt::Key_Left || key == Qt::Key_Right || oneRow) {
            const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
            for (qsizetype i = buttons.indexOf(from) + step; i >= 0 && i < buttons.size();
                 i += step)
                if (usable(buttons[i])) return buttons[i];
            return nullptr;
        }
        // In a grid: the nearest button in the next row up or down, by its centre.
        const QPoint origin = centre(from);
        QAbstractButton* best = nullptr;
        qint64 bestDistance = std::numeric_limits<qint64>::max();
        for (QAbstractButton* button : buttons) {
            if (button == from || !usable(button)) continue;
            const QPoint at = centre(button);
            const int dy = at.y() - origin.y();
            if (rowOf(button).intersects(rowOf(from)) || (key == Qt::Key_Up) != (dy < 0))
                continue;
            const qint64 dx = at.x() - origin.x();
            // A row counts before a column: the next row wins over a nearer column further on.
            const qint64 distance = qint64(dy) * dy * 16 + dx * dx;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = button;
            }
        }
        return best;
    }

    // Where a button lies in the window, as a band of rows.
    static QRect rowOf(const QAbstractButton* button) {
        const QPoint top = button->mapTo(button->window(), QPoint(0, 0));
        return QRect(0, top.y(), 1, std::max(1, button->height()));
    }

    static QPoint centre(const QAbstractButton* button) {
        return button->mapTo(button->window(), button->rect().center());
    }

    QButtonGroup* group_;
    std::map<const QAbstractButton*, Qt::FocusPolicy> basePolicies_;
};

} // namespace

void chooseWithArrowKeys(QButtonGroup* group) {
    new ChoiceKeys(group);
}

} // namespace sendrovi::kit

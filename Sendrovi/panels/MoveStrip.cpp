#include "panels/MoveStrip.h"

#include "panels/PanelFormatting.h"
#include "panels/PanelKit.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

namespace sendrovi::panels {

MoveStrip::MoveStrip(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("moveChips"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    // The panel's arrow keys step through lines; the strip scrolls by wheel and scroll bar.
    setFocusPolicy(Qt::NoFocus);
    auto* strip = new QWidget(this);
    row_ = new QHBoxLayout(strip);
    row_->setContentsMargins(0, 2, 0, 2);
    row_->setSpacing(6);
    row_->addStretch(1);
    setWidget(strip);
    // Room for the scroll bar below the chips, so the panel does not jump when it appears.
    setFixedHeight(34 + horizontalScrollBar()->sizeHint().height());

    QScrollBar* bar = horizontalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (followsNewest_) bar->setValue(maximum);
    });
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { followsNewest_ = value >= bar->maximum(); });
    viewport()->installEventFilter(this);
}

void MoveStrip::setMoves(const std::vector<QString>& sans, int firstMoveNumber, Color firstMover) {
    if (sans == shown_ && firstMoveNumber == firstMoveNumber_ && firstMover == firstMover_) return;
    firstMoveNumber_ = firstMoveNumber;
    firstMover_ = firstMover;
    // A new game or a take-back starts over at its end; so does a move played while the user
    // looked back, since the newest move is the one to see.
    followsNewest_ = true;
    shown_ = sans;
    for (QWidget* chip : chips_)
        delete chip;
    chips_.clear();
    QWidget* strip = widget();
    for (std::size_t i = 0; i < sans.size(); ++i) {
        auto* chip = new RoundedBox(strip, 4);
        chip->setFill(colours::textBackground());
        chip->setObjectName(QStringLiteral("chip%1").arg(i));
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(6, 4, 6, 4);
        row->setSpacing(2);
        if (const auto number = chipNumber(static_cast<int>(i), firstMoveNumber, firstMover)) {
            auto* label = caption(*number, chip, 0.8);
            label->setObjectName(QStringLiteral("chipNumber"));
            row->addWidget(label);
        }
        auto* san = plainTextLabel(sans[i], chip);
        san->setObjectName(QStringLiteral("chipSAN"));
        setMonospaced(san, 0.9, true);
        row->addWidget(san);
        row_->insertWidget(row_->count() - 1, chip);
        chips_.push_back(chip);
    }
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->maximum());
}

bool MoveStrip::eventFilter(QObject* watched, QEvent* event) {
    // An upright wheel turns the row sideways; the panel scrolls on elsewhere.
    if (watched == viewport() && event->type() == QEvent::Wheel) {
        QScrollBar* bar = horizontalScrollBar();
        if (bar->maximum() <= 0) return false;
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        const int steps = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
        bar->setValue(bar->value() - steps * bar->singleStep() * 3 / 120);
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace sendrovi::panels

#pragma once

// The moves of a game as one row of chips ("1. e4", "e5", "2. Nf3" ...) that scrolls sideways:
// each new move is scrolled into view, the mouse wheel turns the row sideways, and its scroll
// bar shows when the row is longer than the panel is wide.

#include "rules/ChessTypes.h"

#include <QScrollArea>

#include <vector>

class QHBoxLayout;

namespace sendrovi::panels {

class MoveStrip final : public QScrollArea {
    Q_OBJECT
public:
    explicit MoveStrip(QWidget* parent = nullptr);

    // One chip per SAN text, numbered by moves from the game's first (chipNumber); rebuilt
    // only when the list changed.
    void setMoves(const std::vector<QString>& sans, int firstMoveNumber = 1,
                  Color firstMover = Color::white);
    const std::vector<QWidget*>& chips() const { return chips_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* row_ = nullptr;
    std::vector<QWidget*> chips_;
    std::vector<QString> shown_;
    int firstMoveNumber_ = 1;
    Color firstMover_ = Color::white;
    // True while the view shows the end of the row: a new move keeps it there.
    bool followsNewest_ = true;
};

} // namespace sendrovi::panels

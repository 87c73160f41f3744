#pragma once

// The interactive chessboard of all four modes: draws what the view model shows and turns
// clicks, drags, keys and the promotion choice into view-model calls. Its own state is the
// running drag and the keyboard focus.

#include <QPointF>

#include "shell/PromotionPickerView.h"

#include <QAbstractButton>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <array>
#include <optional>

// Engine headers stay out of this header: moc cannot read the standard concepts they pull in.
namespace sendrovi {
struct Square;
}
namespace sendrovi::app {
class SolverViewModel;
}

namespace sendrovi::shell {

struct BoardRenderState;
class BoardToolbar;

// One square for screen readers: named by its spoken description, pressed like a click.
class BoardSquareElement final : public QAbstractButton {
    Q_OBJECT
public:
    BoardSquareElement(int squareIndex, QWidget* parent);
    int squareIndex() const { return squareIndex_; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    int squareIndex_;
};

// The square area with its overlays; focusable, carries the board keys.
class BoardArea final : public QWidget {
    Q_OBJECT
public:
    explicit BoardArea(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    // The board square in widget coordinates and its side.
    QRectF boardRect() const;
    double squareSize() const { return boardRect().width() / 8; }
    QPointF toGrid(QPointF widgetPoint) const { return widgetPoint - boardRect().topLeft(); }
    QPoint centreOf(Square square) const; // widget coordinates

    BoardRenderState renderState() const;
    const std::optional<QPointF>& dragLocation() const { return dragLocation_; }
    PromotionPickerView* promotionPicker() const { return picker_; }
    void animateFlip();
    void refresh();

    QSize sizeHint() const override { return {480, 480}; }
    QSize minimumSizeHint() const override { return {320, 320}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void layoutOverlays();
    void syncPromotion();
    void syncAccessibility();

    app::SolverViewModel& viewModel_;
    std::optional<QPointF> pressPoint_; // grid coordinates of the button press
    bool pressMovedFar_ = false;
    std::optional<QPointF> dragLocation_;
    std::array<BoardSquareElement*, 64> elements_{};
    QWidget* overlay_ = nullptr;
    QPointer<PromotionPickerView> picker_;
    QVariantAnimation flipAnimation_;
    // The cursor frame shows keyboard work only: focus by Tab or a key on the board shows it,
    // a click (which also focuses the board) and leaving the board hide it.
    bool keyboardCursor_ = false;
};

class ChessboardView final : public QWidget {
    Q_OBJECT
public:
    explicit ChessboardView(app::SolverViewModel& viewModel, QWidget* parent = nullptr);

    BoardArea* boardArea() const { return area_; }
    BoardToolbar* toolbar() const { return toolbar_; }

private:
    BoardArea* area_;
    BoardToolbar* toolbar_;
};

} // namespace sendrovi::shell

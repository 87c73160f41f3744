/*
 * Provides the interactive board widget and the column that stacks it above the toolbar. On each
 * repaint, BoardArea copies the view model's display state into a BoardRenderState and hands it to
 * paintBoard. Mouse input is sorted into taps and drags, and keys move a cursor; both end as
 * view-model calls. Sixty-four invisible checkable children sit over the squares for screen
 * readers. A promotion overlay is created or removed to match the pending promotion. An observer
 * calls refresh after view-model changes, and refresh keeps the overlay, the accessibility names
 * and the children's geometry in line.
 */
#include "shell/ChessboardView.h"

#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "models/BoardTheme.h"
#include "models/SpokenChess.h"
#include "shell/BoardGeometry.h"
#include "shell/BoardRenderer.h"
#include "shell/BoardToolbar.h"
#include "shell/PromotionPickerView.h"
#include "shell/WindowKeys.h"
#include "viewmodel/SolverViewModel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace sendrovi::shell {

using app::SolverViewModel;

BoardSquareElement::BoardSquareElement(int squareIndex, QWidget* parent)
    : QAbstractButton(parent), squareIndex_(squareIndex) {
    // Clicks and drags belong to the board; the element only serves screen readers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No focus keeps Tab from visiting 64 squares; the board takes the keys instead.
    setFocusPolicy(Qt::NoFocus);
    // Checkable lets a screen reader report the selected square as checked; syncAccessibility sets
    // the check.
    setCheckable(true);
}

BoardArea::BoardArea(SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("boardArea"));
    setAccessibleName(app::localized("Schachbrett"));
    setFocusPolicy(Qt::StrongFocus);
    setProperty(kUsesArrowKeysProperty, true); // they move the cursor
    setMouseTracking(false);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Together with heightForWidth returning the width, this asks layouts for a square area.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    for (int i = 0; i < 64; ++i) {
        // Element i stands for Square(i); the same index is used when placing and naming the
        // elements.
        auto* element = new BoardSquareElement(i, this);
        connect(element, &QAbstractButton::clicked, this, [this, i] {
            // Like a click, but keyboard focus stays where it is.
            viewModel_.setBoardCursor(Square(i));
            viewModel_.onSquareTapped(Square(i));
        });
        elements_[static_cast<std::size_t>(i)] = element;
    }

    // The flip plays from 180° down to 0° in 200 ms. Each changed value schedules a repaint, and
    // paintEvent reads the current angle.
    flipAnimation_.setStartValue(180.0);
    flipAnimation_.setEndValue(0.0);
    flipAnimation_.setDuration(200);
    flipAnimation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&flipAnimation_, &QVariantAnimation::valueChanged, this, [this] { update(); });

    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    refresh();
}

QRectF BoardArea::boardRect() const {
    // The board is the largest centred square: a 600×400 area gives side 400 at (100, 0).
    const double side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

QPoint BoardArea::centreOf(Square square) const {
    const QPointF c = squareCentre(square, squareSize(), viewModel_.flipBoard());
    return (c + boardRect().topLeft()).toPoint();
}

BoardRenderState BoardArea::renderState() const {
    BoardRenderState state;
    state.position = viewModel_.displayedPosition();
    state.flipped = viewModel_.flipBoard();
    state.colors = {app::boardTheme::lightSquare(viewModel_.boardTheme()),
                    app::boardTheme::darkSquare(viewModel_.boardTheme())};
    state.selectedSquare = viewModel_.selectedSquare();
    state.legalMovesForSelectedSquare = viewModel_.legalMovesForSelectedSquare();
    state.highlightedMove = viewModel_.highlightedMove();
    state.trainerHintSquare = viewModel_.trainerHintSquare();
    state.showLegalMoves = viewModel_.showLegalMoves();
    state.showCoordinates = viewModel_.showCoordinates();
    state.boardCursor = viewModel_.boardCursor();
    // The cursor frame needs both focus and keyboard use; a mouse-focused board shows no frame.
    state.boardFocused = hasFocus() && keyboardCursor_;
    state.dragSource = viewModel_.dragSource();
    // The drag position is the widget's own state; the view model knows only the drag's source
    // square.
    state.dragLocation = dragLocation_;
    state.showArrow = viewModel_.showArrow();
    state.arrowMove = viewModel_.arrowMove();
    state.promotionPending = viewModel_.pendingPromotion().has_value();
    state.checkedKingSquare = viewModel_.checkedKingSquare();
    return state;
}

void BoardArea::animateFlip() {
    // The orientation changes first, so painting already uses the new one. Rotated by 180°, the
    // new orientation looks like the old one, so the turn starts from the old picture. A running
    // animation is restarted from 180°.
    viewModel_.setFlipBoard(!viewModel_.flipBoard());
    flipAnimation_.stop();
    flipAnimation_.start();
}

void BoardArea::refresh() {
    // The promotion comes first so that the layoutOverlays call at the end of syncAccessibility
    // also places a newly created picker.
    syncPromotion();
    syncAccessibility();
    update();
}

void BoardArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF board = boardRect();
    painter.translate(board.topLeft());
    if (flipAnimation_.state() == QAbstractAnimation::Running) {
        // The turn glides: the new orientation starts half a turn round and settles.
        const double half = board.width() / 2;
        painter.translate(half, half);
        // The painter turns about the board's centre, half a side from its top-left corner.
        painter.rotate(flipAnimation_.currentValue().toDouble());
        painter.translate(-half, -half);
    }
    paintBoard(painter, renderState(), board.width());
}

void BoardArea::resizeEvent(QResizeEvent*) {
    layoutOverlays();
}

void BoardArea::layoutOverlays() {
    const QRectF board = boardRect();
    // Each element covers the square drawn at its index, so the flipped column and row place it on
    // the same spot the painter uses.
    const double s = board.width() / 8;
    const bool flipped = viewModel_.flipBoard();
    for (int i = 0; i < 64; ++i) {
        const Square sq(i);
        elements_[static_cast<std::size_t>(i)]->setGeometry(
            QRectF(board.left() + columnOf(sq, flipped) * s, board.top() + rowOf(sq, flipped) * s,
                   s, s)
                .toRect());
    }
    if (overlay_) overlay_->setGeometry(board.toRect());
    if (picker_) {
        picker_->adjustSize();
        const QSize size = picker_->sizeHint();
        // The picker is a child of the overlay, so it is centred in the overlay's coordinates.
        // picker_ is only set together with overlay_.
        picker_->setGeometry(QRect(QPoint((overlay_->width() - size.width()) / 2,
                                          (overlay_->height() - size.height()) / 2),
                                   size));
    }
}

void BoardArea::syncPromotion() {
    const auto& pending = viewModel_.pendingPromotion();
    // Without a pending promotion, any open overlay goes away; picker_, being the overlay's child,
    // goes with it.
    if (!pending) {
        if (overlay_) {
            overlay_->hide(); // stops taking clicks now, not when the deletion runs
            overlay_->deleteLater();
            overlay_ = nullptr;
            picker_ = nullptr;
        }
        return;
    }
    const Color side = viewModel_.displayedPosition().sideToMove;
    // An open picker for the side to move is kept; a picker for another side is replaced.
    if (overlay_ && picker_ && picker_->color() == side) return;
    if (overlay_) {
        overlay_->hide();
        overlay_->deleteLater();
    }
    // The overlay is a plain child without transparency for the mouse: it takes every click
    // and drag on the board while the choice is open.
    overlay_ = new QWidget(this);
    overlay_->setObjectName(QStringLiteral("promotionOverlay"));
    picker_ = new PromotionPickerView(side, overlay_);
    connect(picker_, &PromotionPickerView::selected, this,
            [this](PieceType type) { viewModel_.completePendingPromotion(type); });
    connect(picker_, &PromotionPickerView::cancelled, this,
            [this] { viewModel_.setPendingPromotion(std::nullopt); });
    overlay_->show();
    picker_->show();
    layoutOverlays();
}

void BoardArea::syncAccessibility() {
    const Position& position = viewModel_.displayedPosition();
    const auto& targets = viewModel_.legalMovesForSelectedSquare();
    const QString hint = app::localized("Mögliches Zielfeld");
    for (int i = 0; i < 64; ++i) {
        const Square sq(i);
        BoardSquareElement* element = elements_[static_cast<std::size_t>(i)];
        const QString name = app::spokenChess::squareDescription(sq, position.piece(sq));
        // Names and descriptions are written only when they differ, so a refresh does not rewrite
        // all 64 elements.
        if (element->accessibleName() != name) element->setAccessibleName(name);
        const bool isTarget =
            std::any_of(targets.begin(), targets.end(), [sq](const Move& m) { return m.to == sq; });
        const QString description = isTarget ? hint : QString();
        if (element->accessibleDescription() != description)
            element->setAccessibleDescription(description);
        element->setChecked(viewModel_.selectedSquare() == sq);
    }
    // A flip changes no size, so the elements are placed again here rather than only on resize.
    layoutOverlays();
}

void BoardArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The press is kept in grid coordinates, which are widget pixels shifted by the board's
    // corner.
    pressPoint_ = toGrid(event->position());
    pressMovedFar_ = false;
    dragLocation_.reset();
}

void BoardArea::mouseMoveEvent(QMouseEvent* event) {
    if (!pressPoint_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPointF point = toGrid(event->position());
    if (!pressMovedFar_) {
        const QPointF delta = point - *pressPoint_;
        // Movements under 4 pixels still count as a tap: (3, 2) gives about 3.6 and stays a tap,
        // while (3, 3) gives about 4.2 and becomes a drag. Once far, the press stays far.
        if (std::hypot(delta.x(), delta.y()) < 4) return;
        pressMovedFar_ = true;
    }
    if (!dragLocation_) {
        // Asked again on every movement until the view model accepts the start square.
        const auto start = squareAt(*pressPoint_, squareSize(), viewModel_.flipBoard());
        if (!start || !viewModel_.dragStarted(*start)) return;
    }
    dragLocation_ = point;
    update();
}

void BoardArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressPoint_) return;
    const QPointF press = *pressPoint_;
    pressPoint_.reset();
    // A press that moved far is never a tap. When the view model refused every drag start, the
    // release does nothing.
    if (pressMovedFar_) {
        if (dragLocation_) {
            dragLocation_.reset();
            viewModel_.dragEnded(
                squareAt(toGrid(event->position()), squareSize(), viewModel_.flipBoard()));
        }
        update();
        return;
    }
    // A tap acts on the square under the press point, not under the release point.
    const auto square = squareAt(press, squareSize(), viewModel_.flipBoard());
    if (!square) return;
    viewModel_.setBoardCursor(*square);
    // The flag is cleared here because an already focused board gets no focusInEvent from
    // setFocus.
    keyboardCursor_ = false;
    setFocus(Qt::MouseFocusReason);
    viewModel_.onSquareTapped(*square);
}

void BoardArea::keyPressEvent(QKeyEvent* event) {
    using app::CursorDirection;
    if (!hasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        viewModel_.moveBoardCursor(CursorDirection::up);
        break;
    case Qt::Key_Down:
        viewModel_.moveBoardCursor(CursorDirection::down);
        break;
    case Qt::Key_Left:
        viewModel_.moveBoardCursor(CursorDirection::left);
        break;
    case Qt::Key_Right:
        viewModel_.moveBoardCursor(CursorDirection::right);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        viewModel_.onSquareTapped(viewModel_.boardCursor());
        break;
    case Qt::Key_Escape:
        // The first Escape cancels a chosen piece and keeps the cursor; with nothing chosen it
        // hands the arrows back to the window, which steps the line with them.
        if (viewModel_.selectedSquare())
            viewModel_.clearBoardSelection();
        else
            clearFocus();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Only the handled keys reach this point; they show the cursor frame and repaint.
    keyboardCursor_ = true;
    update();
    event->accept();
}

void BoardArea::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Only Tab, Backtab and shortcut focus count as keyboard arrival; a click arrives as mouse
    // focus and shows no frame.
    keyboardCursor_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                      reason == Qt::ShortcutFocusReason;
    update();
}

void BoardArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    keyboardCursor_ = false;
    update();
}

ChessboardView::ChessboardView(SolverViewModel& viewModel, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chessboard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    area_ = new BoardArea(viewModel, this);
    toolbar_ = new BoardToolbar(viewModel, this);
    // The toolbar's flip button goes through the board, so the turn is animated.
    toolbar_->onFlip = [this] { area_->animateFlip(); };
    column->addWidget(area_);
    column->addWidget(toolbar_);
    // The stretch keeps the board and toolbar at the top when the column is taller.
    column->addStretch(1);
    // The toolbar has no observer of its own; this one refreshes it after view-model changes.
    new kit::ViewModelObserver(viewModel, this, [this] { toolbar_->refresh(); });
}

} // namespace sendrovi::shell

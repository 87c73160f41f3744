#pragma once

// The panel in which the user picks the piece a pawn promotes to. It knows nothing of the
// board: it reports the choice or the cancel, and its host removes it.

#include "kit/ChessGlyphPainter.h"
#include "rules/ChessTypes.h"

#include <QAbstractButton>
#include <QWidget>

#include <array>

namespace sendrovi::shell {

class PromotionPieceButton final : public QAbstractButton {
    Q_OBJECT
public:
    PromotionPieceButton(Piece piece, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {60, 70}; }
    Piece piece() const { return piece_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Piece piece_;
};

class PromotionPickerView final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array<PieceType, 4> promotionTypes{PieceType::queen, PieceType::rook,
                                                             PieceType::bishop, PieceType::knight};

    explicit PromotionPickerView(Color color, QWidget* parent = nullptr);
    Color color() const { return color_; }

signals:
    void selected(sendrovi::PieceType type);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color color_;
};

// The glyph colouring of the picker, which differs slightly from the board's.
kit::GlyphStyle pickerGlyphStyle(Color color);

} // namespace sendrovi::shell

#include "shell/PromotionPickerView.h"

#include "kit/ChessGlyphPainter.h"
#include "models/AppLanguage.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace sendrovi::shell {

kit::GlyphStyle pickerGlyphStyle(Color color) {
    kit::GlyphStyle style;
    if (color == Color::white) {
        style.color = Qt::white;
        style.shadowColor = QColor(0, 0, 0);
        style.shadowColor.setAlphaF(0.4f);
        style.outlineColor = QColor::fromRgbF(0.1f, 0.1f, 0.1f);
    } else {
        style.color = QColor::fromRgbF(0.1f, 0.1f, 0.1f);
        style.shadowColor = QColor(255, 255, 255);
        style.shadowColor.setAlphaF(0.3f);
    }
    style.shadowRadius = 1;
    return style;
}

PromotionPieceButton::PromotionPieceButton(Piece piece, QWidget* parent)
    : QAbstractButton(parent), piece_(piece) {
    setFixedSize(60, 70);
    setCursor(Qt::PointingHandCursor);
    const QString name = QString::fromUtf8(germanName(piece.type).data(),
                                           static_cast<qsizetype>(germanName(piece.type).size()));
    setText(app::localized(name));
    setAccessibleName(text());
}

void PromotionPieceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 8, 8);
    QColor background = palette().color(QPalette::Base);
    if (isDown()) background = background.darker(110);
    painter.fillPath(shape, background);
    QColor accent = palette().color(QPalette::Highlight);
    accent.setAlphaF(0.4f);
    painter.setPen(QPen(accent, 1));
    painter.drawPath(shape);

    // Glyph (38) and name (bold caption) stacked 4 apart, centred as one block.
    QFont nameFont = font();
    nameFont.setBold(true);
    nameFont.setPixelSize(10);
    const int nameHeight = QFontMetrics(nameFont).height();
    const double glyphHeight = 46;
    const double top = (height() - glyphHeight - 4 - nameHeight) / 2;
    kit::paintGlyph(painter, QRectF(0, top, width(), glyphHeight), piece_, 38,
               pickerGlyphStyle(piece_.color));
    painter.setFont(nameFont);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(0, top + glyphHeight + 4, width(), nameHeight), Qt::AlignCenter,
                     text());
}

PromotionPickerView::PromotionPickerView(Color color, QWidget* parent)
    : QWidget(parent), color_(color) {
    setObjectName(QStringLiteral("promotionPicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* title = new QLabel(app::localized("Bauernumwandlung"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title, 0, Qt::AlignHCenter);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    for (PieceType type : promotionTypes) {
        auto* button = new PromotionPieceButton(Piece(color, type), this);
        connect(button, &QAbstractButton::clicked, this, [this, type] { emit selected(type); });
        row->addWidget(button);
    }
    column->addLayout(row);

    auto* cancel = new QPushButton(app::localized("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("promotionCancel"));
    QFont small = cancel->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    cancel->setFont(small);
    connect(cancel, &QPushButton::clicked, this, &PromotionPickerView::cancelled);
    column->addWidget(cancel, 0, Qt::AlignHCenter);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 77));
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 5);
    setGraphicsEffect(shadow);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PromotionPickerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(shape, palette().color(QPalette::Window));
}

} // namespace sendrovi::shell

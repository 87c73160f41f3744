/*
 * Builds the small widgets the cards share: fonts scaled from the application's point size,
 * palette-based text colours, a painted rounded box that Banner extends, symbol icons in labels, a
 * timer-driven spinner and a minus/plus stepper. Banner::set sizes its icon from a text style's
 * line height and tints its inherited fill from the content colour at the content's opacity.
 * Stepper keeps its value inside [minimum, maximum] and emits valueChanged only when a step really
 * moves it; setValue writes without a signal.
 */
#include "panels/PanelWidgets.h"

#include "kit/SymbolIcons.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>

#include <QVBoxLayout>
#include <algorithm>

namespace sendrovi::panels {

// The size always comes from the application font, even when the family is the system's
// fixed-width one. With a 12 pt application font, title gives 12 × 1.6 = 19.2 pt and caption2
// gives 9.6 pt.
QFont styledFont(TextStyle style, bool bold, bool monospaced) {
    QFont font =
        monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font();
    // pointSizeF() is not positive when the font was sized in pixels; 10 pt is then the base, so
    // the factors still give usable sizes.
    const qreal base =
        QApplication::font().pointSizeF() > 0 ? QApplication::font().pointSizeF() : 10.0;
    qreal factor = 1.0;
    switch (style) {
    case TextStyle::title:
        factor = 1.6;
        break;
    case TextStyle::title2:
        factor = 1.35;
        break;
    case TextStyle::headline:
        factor = 1.1;
        // A headline is bold whatever `bold` the caller passed.
        bold = true;
        break;
    case TextStyle::subheadline:
        factor = 0.95;
        break;
    case TextStyle::body:
        factor = 1.0;
        break;
    case TextStyle::caption:
        factor = 0.88;
        break;
    case TextStyle::caption2:
        factor = 0.8;
        break;
    }
    font.setPointSizeF(base * factor);
    font.setBold(bold);
    return font;
}

void applyStyle(QWidget* widget, TextStyle style, bool bold, bool monospaced) {
    widget->setFont(styledFont(style, bold, monospaced));
}

// All three roles are set so one call colours a label (WindowText), a text field (Text) and a
// button (ButtonText) alike.
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

// The application palette's placeholder-text colour serves as the secondary colour for captions
// and subtitles.
QColor secondaryColor() {
    return QApplication::palette().color(QPalette::PlaceholderText);
}

RoundedBox::RoundedBox(QWidget* parent, qreal radius) : QWidget(parent), radius_(radius) {}

void RoundedBox::setFill(const QColor& color) {
    fill_ = color;
    update();
}

void RoundedBox::paintEvent(QPaintEvent*) {
    // An invalid or fully transparent fill paints nothing, so a box whose fill was never set stays
    // invisible behind its children.
    if (!fill_.isValid() || fill_.alpha() == 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A capsule uses half the current height as its radius, so a 24 px tall box gets 12 px corners
    // and fully round ends; the radius follows each resize.
    const qreal radius = capsule_ ? height() / 2.0 : radius_;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, fill_);
}

void setIcon(QLabel* label, const QString& symbol, const QColor& color, int size) {
    // The label is fixed to the pixmap's size, so its layout slot is exactly `size` square.
    label->setPixmap(shell::symbolIcons::icon(symbol, color).pixmap(size, size));
    label->setFixedSize(size, size);
}

QLabel* iconLabel(const QString& symbol, const QColor& color, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    setIcon(label, symbol, color, size);
    return label;
}

IconText::IconText(QWidget* parent, TextStyle style, bool bold) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    icon_ = new QLabel(this);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    applyStyle(text_, style, bold);
    // The icon is as tall as one line of the styled text; with the top alignment below it stays
    // beside the first line when the text wraps.
    iconSize_ = QFontMetrics(text_->font()).height();
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
}

void IconText::set(const QString& symbol, const QString& text, const QColor& color) {
    setIcon(icon_, symbol, color, iconSize_);
    text_->setText(text);
    setTextColor(text_, color);
}

// The timer is created here but runs only while the widget is shown (see showEvent and hideEvent).
BusyIndicator::BusyIndicator(int diameter, QWidget* parent)
    : QWidget(parent), diameter_(diameter), timer_(new QTimer(this)) {
    setFixedSize(diameter, diameter);
    timer_->setInterval(80);
    // Each 80 ms tick turns the arc by 30 degrees, so a full turn takes 12 ticks, about 0.96 s.
    connect(timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 30) % 360;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is an eighth of the diameter but at least 1.5 px: 16 px gives 2 px, 8 px gives
    // 1.5 px.
    QPen pen(palette().color(QPalette::WindowText), std::max(1.5, diameter_ / 8.0));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const qreal inset = pen.widthF();
    // Insetting by the pen width keeps the round caps inside the widget. Angles are in sixteenths
    // of a degree; the negative start turns the 270-degree arc clockwise, leaving a 90-degree gap
    // that shows the motion.
    painter.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), -angle_ * 16, 270 * 16);
}

void BusyIndicator::showEvent(QShowEvent*) {
    timer_->start();
}

void BusyIndicator::hideEvent(QHideEvent*) {
    timer_->stop();
}

Banner::Banner(QWidget* parent) : RoundedBox(parent, 8) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    icon_ = new QLabel(this);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(this);
    title_->setWordWrap(true);
    applyStyle(title_, TextStyle::headline, true);
    subtitle_ = new QLabel(this);
    subtitle_->setWordWrap(true);
    applyStyle(subtitle_, TextStyle::caption);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
}

// The icon is one line of the title2 style tall when largeIcon is set, otherwise one line of the
// title style.
void Banner::set(const BannerContent& content) {
    symbol_ = content.icon;
    const int size =
        QFontMetrics(styledFont(content.largeIcon ? TextStyle::title2 : TextStyle::title)).height();
    setIcon(icon_, content.icon, content.color, size);
    title_->setText(content.title);
    subtitle_->setText(content.subtitle);
    // An empty subtitle is hidden so the banner keeps no blank line under the title.
    subtitle_->setVisible(!content.subtitle.isEmpty());
    // An emphasized subtitle is bold and orange; otherwise it is regular and in the secondary
    // colour. Both are set on every call, so a banner that loses emphasis returns to normal.
    applyStyle(subtitle_, TextStyle::caption, content.subtitleEmphasized);
    setTextColor(subtitle_, content.subtitleEmphasized ? namedColor("orange") : secondaryColor());
    QColor fill = content.color;
    // The fill is the content colour at the content's opacity, so text drawn in the full colour
    // stays readable on its own faint tint.
    fill.setAlphaF(float(content.opacity));
    setFill(fill);
}

QWidget* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace sendrovi::panels

namespace sendrovi::panels {

// The value starts at the minimum, so the minus button begins disabled.
Stepper::Stepper(double minimum, double maximum, double step, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), step_(step), value_(minimum) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    title_ = new QLabel(this);
    down_ = new QToolButton(this);
    down_->setObjectName(QStringLiteral("stepDown"));
    down_->setText(QStringLiteral("−"));
    up_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("stepUp"));
    up_->setText(QStringLiteral("+"));
    for (QToolButton* button : {down_, up_})
        button->setFixedWidth(26);
    row->addWidget(title_, 1);
    row->addWidget(down_);
    row->addWidget(up_);
    connect(up_, &QToolButton::clicked, this, &Stepper::stepUp);
    connect(down_, &QToolButton::clicked, this, &Stepper::stepDown);
    refreshButtons();
}

void Stepper::setTitle(const QString& title) {
    title_->setText(title);
}

QString Stepper::title() const {
    return title_->text();
}

// No clamping and no signal: the caller must pass a value within the range; the buttons still
// follow it.
void Stepper::setValue(double value) {
    value_ = value;
    refreshButtons();
}

void Stepper::stepUp() {
    change(value_ + step_);
}

void Stepper::stepDown() {
    change(value_ - step_);
}

void Stepper::change(double value) {
    // Clamping before the comparison keeps a press at a bound silent. With minimum 1, maximum 5
    // and step 2, plus at 5 gives 7, clamped to 5, with no signal; plus at 4 gives 6, clamped to
    // 5, which is emitted.
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    refreshButtons();
    emit valueChanged(value_);
}

// Each button is enabled only while there is room to move that way, so neither is clickable at its
// bound.
void Stepper::refreshButtons() {
    down_->setEnabled(value_ > minimum_);
    up_->setEnabled(value_ < maximum_);
}

} // namespace sendrovi::panels

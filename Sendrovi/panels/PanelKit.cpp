/*
 * Holds the shared building blocks of the panels: palette-based and fixed colours, font sizes by
 * text style, label and button factories, painted boxes and banners, a segmented control, a
 * stepper and a spinning busy indicator. Sheets work in pairs. openSheet wraps content in a
 * window-modal dialog that deletes itself once closed. closeSheet, which the header's Done button
 * calls, finds that dialog through the content's window and accepts it; this emits finished and so
 * runs onClosed. scrollingRows keeps a column of row widgets in step with a list model through a
 * ModelRows object that the list widget owns.
 */
#include "panels/PanelKit.h"

#include "kit/ChoiceKeys.h"
#include "kit/SymbolIcons.h"
#include "models/AppLanguage.h"
#include "viewmodel/SettingBounds.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace sendrovi::panels {

// ---- Colours

namespace colours {
// Accent, secondary and the background colours follow the application palette, so they change with
// the theme. Green, red, orange and yellow are fixed RGB values.
QColor accent() {
    return QApplication::palette().color(QPalette::Highlight);
}
QColor secondary() {
    return QApplication::palette().color(QPalette::PlaceholderText);
}
QColor green() {
    return QColor(0x1e, 0x9e, 0x45);
}
QColor red() {
    return QColor(0xe0, 0x2e, 0x2a);
}
QColor orange() {
    return QColor(0xe6, 0x7e, 0x00);
}
QColor yellow() {
    return QColor(0xd9, 0xb3, 0x00);
}
QColor controlBackground() {
    return QApplication::palette().color(QPalette::Base);
}
QColor textBackground() {
    return QApplication::palette().color(QPalette::AlternateBase);
}
QColor of(BannerTone tone) {
    switch (tone) {
    case BannerTone::accent:
        return accent();
    case BannerTone::green:
        return green();
    case BannerTone::red:
        return red();
    case BannerTone::orange:
        return orange();
    case BannerTone::secondary:
        return secondary();
    }
    // Every tone has a case; this return is reached only by a value outside the enum.
    return accent();
}
// The name is compared as Latin-1. An unknown name falls back to the palette's window text colour.
QColor cardTone(const char* name) {
    const QLatin1String key(name);
    if (key == QLatin1String("yellow")) return QColor(0xE0, 0xA8, 0x00);
    if (key == QLatin1String("red")) return QColor(0xE5, 0x39, 0x35);
    if (key == QLatin1String("orange")) return QColor(0xF0, 0x8C, 0x00);
    if (key == QLatin1String("green")) return QColor(0x2E, 0xA0, 0x43);
    return QGuiApplication::palette().color(QPalette::WindowText);
}
QColor focusRing() {
    // darker(170) keeps the ring visible against a checked segment, whose background is the plain
    // accent.
    return accent().darker(170);
}
} // namespace colours

// All three text roles are set, so labels, text fields and buttons all take the colour.
void setTextColor(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// For the selector "QPushButton:checked:focus" and padding "2px 9px", this builds
// "QPushButton:checked:focus{border:2px solid #rrggbb;padding:2px 9px;}". An empty padding leaves
// the padding entry out.
QString focusRingStyle(const QString& selector, const QString& padding) {
    QString rule =
        selector + QStringLiteral("{border:2px solid ") + colours::focusRing().name() + u';';
    if (!padding.isEmpty()) rule += QStringLiteral("padding:") + padding + u';';
    return rule + u'}';
}

void markFocus(QPlainTextEdit* field) {
    // The ring is one pixel wider than the plain frame: the padding keeps the text in place.
    field->setStyleSheet(
        QStringLiteral("QPlainTextEdit{border:1px solid palette(mid);"
                       "border-radius:3px;padding:1px;}") +
        focusRingStyle(QStringLiteral("QPlainTextEdit:focus"), QStringLiteral("0px")));
}

void makeSecondary(QWidget* widget) {
    // A role rather than a fixed colour, so the widget follows later palette changes.
    widget->setForegroundRole(QPalette::PlaceholderText);
}

// ---- Fonts

QFont styledFont(TextStyle style, bool bold, bool monospaced) {
    QFont font =
        monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font();
    // A pixel-sized application font reports a point size of -1, so a base of 10 points stands in.
    // With that base, title gives 16 pt and caption 8.8 pt.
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
        // A headline is always bold, whatever the caller passed.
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

namespace {

// Accented capitals ("É", "À") reach a pixel above the font's ascent in common Linux fonts
// (DejaVu Sans); a label exactly one line high clipped their accents ("Evalué par").
void keepRoomForAccents(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label) return;
    QMargins margins = label->contentsMargins();
    if (margins.top() >= 1) return;
    margins.setTop(1);
    label->setContentsMargins(margins);
}

} // namespace

void applyStyle(QWidget* widget, TextStyle style, bool bold, bool monospaced) {
    widget->setFont(styledFont(style, bold, monospaced));
    keepRoomForAccents(widget);
}

void setFontScale(QWidget* widget, double scale, bool bold) {
    QFont font = widget->font();
    // The scale applies to the application font, not the widget's current font, so repeated calls
    // do not compound. A pixel-sized font keeps its size and only changes weight.
    if (font.pointSizeF() > 0) font.setPointSizeF(QApplication::font().pointSizeF() * scale);
    font.setBold(bold);
    widget->setFont(font);
    keepRoomForAccents(widget);
}

void setMonospaced(QWidget* widget, double scale, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(QApplication::font().pointSizeF() * scale);
    font.setBold(bold);
    widget->setFont(font);
}

// ---- Labels and buttons

QLabel* plainTextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The plain-text format is set before the text, so markup in the text shows literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* caption(const QString& text, QWidget* parent, double scale) {
    auto* label = new QLabel(text, parent);
    setFontScale(label, scale);
    setTextColor(label, colours::secondary());
    return label;
}

void setIcon(QLabel* label, const QString& symbol, const QColor& color, int size) {
    label->setPixmap(kit::symbolIcons::icon(symbol, color).pixmap(size, size));
    // The fixed square size stops the layout from stretching the pixmap's label.
    label->setFixedSize(size, size);
}

QLabel* iconLabel(const QString& symbol, const QColor& color, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    setIcon(label, symbol, color, size);
    return label;
}

void addLineCountChoices(QComboBox* box) {
    const auto range = app::settingBounds::multiPV;
    // Lists each count inside the multiPV bounds. Counts 1 to 3 get words and higher ones a bare
    // number. The item data holds the integer for reading back.
    for (int lines = range.lower; lines <= range.upper; ++lines) {
        switch (lines) {
        case 1: box->addItem(app::localized("1 Linie"), lines); break;
        case 2: box->addItem(app::localized("2 Linien"), lines); break;
        case 3: box->addItem(app::localized("3 Linien"), lines); break;
        default: box->addItem(QString::number(lines), lines);
        }
    }
}

QPushButton* plainButton(const QString& text, const QString& symbol, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    if (!symbol.isEmpty()) button->setIcon(kit::symbolIcons::icon(symbol));
    // Not auto-default, so pressing Return inside a dialog does not click this button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QWidget* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

IconText::IconText(QWidget* parent, TextStyle style, bool bold) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    icon_ = new QLabel(this);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    applyStyle(text_, style, bold);
    // The icon is one text line high. Aligning it to the top keeps it on the first line when the
    // text wraps.
    iconSize_ = QFontMetrics(text_->font()).height();
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
}

void IconText::set(const QString& symbol, const QString& text, const QColor& color) {
    setIcon(icon_, symbol, color, iconSize_);
    text_->setText(text);
    setTextColor(text_, color);
}

// ---- Boxes

RoundedBox::RoundedBox(QWidget* parent, qreal radius) : QWidget(parent), radius_(radius) {}

void RoundedBox::setFill(const QColor& fill, const QColor& stroke, qreal width) {
    fill_ = fill;
    stroke_ = stroke;
    strokeWidth_ = width;
    update();
}

void RoundedBox::paintEvent(QPaintEvent*) {
    // Nothing is painted unless there is a visible fill or stroke.
    const bool filled = fill_.isValid() && fill_.alpha() > 0;
    const bool stroked = strokeWidth_ > 0 && stroke_.alpha() > 0;
    if (!filled && !stroked) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The rectangle is inset by half the stroke width, so the whole stroke stays inside the
    // widget.
    const qreal inset = strokeWidth_ / 2;
    // A capsule uses half the height as its radius: a box 30 px high gets a 15 px radius.
    const qreal radius = capsule_ ? height() / 2.0 : radius_;
    shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    if (filled) painter.fillPath(shape, fill_);
    if (stroked) painter.strokePath(shape, QPen(stroke_, strokeWidth_));
}

void tintFrame(QFrame* frame, const QColor& color, double opacity, int radius) {
    // The rule is keyed to the object name so it does not cascade to child QFrames; frames without
    // a name get "tinted".
    if (frame->objectName().isEmpty()) frame->setObjectName(QStringLiteral("tinted"));
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(%2, %3, %4, %5); "
                                        "border-radius: %6px; }")
                             .arg(frame->objectName())
                             .arg(color.red())
                             .arg(color.green())
                             .arg(color.blue())
                             .arg(opacity)
                             .arg(radius));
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

void Banner::set(const CardBannerContent& content) {
    symbol_ = content.icon;
    const int size =
        QFontMetrics(styledFont(content.largeIcon ? TextStyle::title2 : TextStyle::title)).height();
    setIcon(icon_, content.icon, content.color, size);
    title_->setText(content.title);
    subtitle_->setText(content.subtitle);
    subtitle_->setVisible(!content.subtitle.isEmpty());
    applyStyle(subtitle_, TextStyle::caption, content.subtitleEmphasized);
    setTextColor(subtitle_,
                 content.subtitleEmphasized ? colours::cardTone("orange") : colours::secondary());
    QColor fill = content.color;
    // The opacity becomes the fill's alpha, so the banner shows a tint of the icon colour.
    fill.setAlphaF(float(content.opacity));
    setFill(fill);
}

// ---- Controls

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The group is exclusive, so at most one segment is checked at a time.
    group_->setExclusive(true);
    // The chosen segment must stand out from the others in every style. Its own border hides
    // the style's focus frame, and arrow keys move focus and choice together, so the focused
    // segment is the chosen one: it draws a darker ring of its own.
    setStyleSheet(
        QStringLiteral("QPushButton{padding:3px 10px;}"
                       "QPushButton:checked{background:%1;color:white;border:1px solid %1;"
                       "border-radius:3px;}")
            .arg(colours::accent().name()) +
        focusRingStyle(QStringLiteral("QPushButton:checked:focus"), QStringLiteral("2px 9px")));
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new QPushButton(titles[i], this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        // The button id is its title's index, so currentIndex and button(index) follow the order
        // of titles.
        group_->addButton(button, i);
        row->addWidget(button);
    }
    kit::chooseWithArrowKeys(group_);
    // onChosen runs only on user clicks. setCurrentIndex blocks the group's signals while it
    // changes the checked segment.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (onChosen) onChosen(id);
    });
}

void SegmentedControl::setCurrentIndex(int index) {
    // An index with no button is ignored.
    if (QAbstractButton* chosen = group_->button(index)) {
        const QSignalBlocker blocker(group_);
        chosen->setChecked(true);
    }
}

int SegmentedControl::currentIndex() const {
    // checkedId returns -1 when no segment is checked.
    return group_->checkedId();
}

QAbstractButton* SegmentedControl::button(int index) const {
    return group_->button(index);
}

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

void Stepper::setValue(double value) {
    // Neither clamped nor signalled; only the buttons' enabled state is updated.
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
    // For example, with minimum 0, maximum 1 and step 0.3, stepping up from 0.9 clamps to 1.0 and
    // emits. A further step gives 1.0 again and returns without a signal.
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    refreshButtons();
    emit valueChanged(value_);
}

void Stepper::refreshButtons() {
    // Each button is disabled at its own limit, so at the minimum only "+" works.
    down_->setEnabled(value_ > minimum_);
    up_->setEnabled(value_ < maximum_);
}

BusyIndicator::BusyIndicator(int diameter, QWidget* parent)
    : QWidget(parent), diameter_(diameter), timer_(new QTimer(this)) {
    setFixedSize(diameter, diameter);
    // 80 ms per tick and 30° per step make a full turn every 12 ticks, about 0.96 s.
    timer_->setInterval(80);
    connect(timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 30) % 360;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The line is an eighth of the diameter wide, but never thinner than 1.5.
    QPen pen(palette().color(QPalette::WindowText), std::max(1.5, diameter_ / 8.0));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const qreal inset = pen.widthF();
    // Qt measures arc angles in sixteenths of a degree. The 270° sweep leaves a gap that shows the
    // rotation.
    painter.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), -angle_ * 16, 270 * 16);
}

void BusyIndicator::showEvent(QShowEvent*) {
    // The timer runs only while the widget is shown, so a hidden indicator costs no repaints.
    timer_->start();
}

void BusyIndicator::hideEvent(QHideEvent*) {
    timer_->stop();
}

// ---- Sheets

void SheetField::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    // The event is accepted after the line edit has handled it, so Return does not travel on to
    // the dialog, where it would press the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

SheetHeader sheetHeader(QWidget* sheet, const QString& title, SheetHeaderStyle style) {
    SheetHeader header;
    // The layout has no parent; the caller adds header.line to its own layout.
    header.line = new QHBoxLayout;
    header.title = plainTextLabel(title, sheet);
    setFontScale(header.title, style.titleScale, true);
    header.done = plainButton(app::localized("Fertig"), {}, sheet);
    header.done->setObjectName(QStringLiteral("done"));
    header.done->setDefault(style.doneIsDefault);
    // Done goes through closeSheet, so it closes the sheet the same way as any other accept.
    QObject::connect(header.done, &QPushButton::clicked, sheet, [sheet] { closeSheet(sheet); });
    header.line->addWidget(header.title);
    header.line->addStretch(1);
    header.line->addWidget(header.done);
    return header;
}

namespace {

// Keeps the row widgets of a layout (ending in its stretch) in step with a list model.
class ModelRows final : public QObject {
    Q_OBJECT
public:
    ModelRows(QAbstractItemModel* model, RowFactory makeRow, QVBoxLayout* rows)
        : QObject(rows->parentWidget()), model_(model), makeRow_(std::move(makeRow)), rows_(rows) {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    // Only top-level rows are mirrored; inserts under a child index are ignored.
                    if (!parent.isValid()) insert(first, last);
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid()) remove(first, last);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to) {
                    // Each changed row is rebuilt by removing its widget and asking the factory
                    // for a new one.
                    for (int row = from.row(); row <= to.row(); ++row) {
                        remove(row, row);
                        insert(row, row);
                    }
                });
        connect(model, &QAbstractItemModel::modelReset, this, &ModelRows::rebuild);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ModelRows::rebuild);
        connect(model, &QAbstractItemModel::rowsMoved, this, &ModelRows::rebuild);
        rebuild();
    }

private:
    void rebuild() {
        // count() - 2 leaves out the trailing stretch. Three rows plus the stretch give a count of
        // 4, so rows 0 to 2 go. An empty list gives remove(0, -1), which does nothing.
        remove(0, rows_->count() - 2);
        insert(0, model_->rowCount() - 1);
    }
    void insert(int first, int last) {
        for (int row = first; row <= last; ++row) {
            QWidget* widget = makeRow_(model_->index(row, 0), rows_->parentWidget());
            // Inserting at the row's index keeps the widgets in model order, ahead of the stretch.
            rows_->insertWidget(row, widget);
            widget->show();
        }
    }
    void remove(int first, int last) {
        // Removing from the last row backwards keeps the lower indices valid. Each widget is
        // hidden at once and deleted later, so it can safely finish handling any event still in
        // progress.
        for (int row = last; row >= first; --row) {
            QLayoutItem* item = rows_->takeAt(row);
            item->widget()->hide();
            item->widget()->deleteLater();
            delete item;
        }
    }

    QAbstractItemModel* model_;
    RowFactory makeRow_;
    QVBoxLayout* rows_;
};

} // namespace

QScrollArea* scrollingRows(QAbstractItemModel* model, RowFactory makeRow, int spacing,
                           QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    // The list follows the viewport's width; the stretch added below keeps the rows packed at the
    // top.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    auto* rows = new QVBoxLayout(list);
    rows->setSpacing(spacing);
    rows->addStretch(1);
    scroll->setWidget(list);
    new ModelRows(model, std::move(makeRow), rows);
    return scroll;
}

QDialog* openSheet(QWidget* parent, const QString& name, QWidget* content,
                   std::function<void()> onClosed) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    // Window-modal blocks only the parent's window. open() returns at once instead of running a
    // nested event loop.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(content, 1);
    // finished fires on accept, reject and close alike, so onClosed runs however the sheet ends.
    QObject::connect(dialog, &QDialog::finished, dialog, [onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
    dialog->open();
    return dialog;
}

void closeSheet(QWidget* content) {
    // Does nothing when the content is not inside a dialog.
    if (auto* dialog = qobject_cast<QDialog*>(content->window())) dialog->accept();
}

} // namespace sendrovi::panels

#include "PanelKit.moc"

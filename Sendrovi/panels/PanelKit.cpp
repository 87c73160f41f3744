#include "panels/PanelKit.h"

#include "kit/SymbolIcons.h"
#include "models/AppLanguage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QSaveFile>

namespace sendrovi::panels {

using app::localized;

namespace colours {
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
    return accent();
}
} // namespace colours

QLabel* plainTextLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void setFontScale(QWidget* widget, double scale, bool bold) {
    QFont font = widget->font();
    if (font.pointSizeF() > 0) font.setPointSizeF(QApplication::font().pointSizeF() * scale);
    font.setBold(bold);
    widget->setFont(font);
}

void setMonospaced(QWidget* widget, double scale, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(QApplication::font().pointSizeF() * scale);
    font.setBold(bold);
    widget->setFont(font);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QPushButton* symbolButton(const QString& symbol, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(shell::symbolIcons::icon(symbol), text, parent);
    button->setAutoDefault(false);
    return button;
}

PanelBox::PanelBox(double radius, QWidget* parent)
    : QFrame(parent), radius_(radius), fill_(colours::controlBackground()) {}

void PanelBox::setFill(const QColor& fill, const QColor& stroke, double width) {
    fill_ = fill;
    stroke_ = stroke;
    strokeWidth_ = width;
    update();
}

void PanelBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const double inset = strokeWidth_ / 2;
    shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius_, radius_);
    painter.fillPath(shape, fill_);
    if (strokeWidth_ > 0 && stroke_.alpha() > 0)
        painter.strokePath(shape, QPen(stroke_, strokeWidth_));
}

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    group_->setExclusive(true);
    // The chosen segment must stand out from the others in every style.
    setStyleSheet(
        QStringLiteral("QPushButton{padding:3px 10px;}"
                       "QPushButton:checked{background:%1;color:white;border:1px solid %1;"
                       "border-radius:3px;}")
            .arg(colours::accent().name()));
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new QPushButton(titles[i], this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        group_->addButton(button, i);
        row->addWidget(button);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (onChosen) onChosen(id);
    });
}

void SegmentedControl::setCurrentIndex(int index) {
    if (QAbstractButton* chosen = group_->button(index)) {
        const QSignalBlocker blocker(group_);
        chosen->setChecked(true);
    }
}

int SegmentedControl::currentIndex() const {
    return group_->checkedId();
}

QAbstractButton* SegmentedControl::button(int index) const {
    return group_->button(index);
}

namespace {
SaveFileChooser& installedChooser() {
    static SaveFileChooser chooser;
    return chooser;
}
} // namespace

void setSaveFileChooser(SaveFileChooser chooser) {
    installedChooser() = std::move(chooser);
}

std::optional<QString> chooseSaveFile(QWidget* parent, const QString& suggestedName,
                                      const QString& nameFilter) {
    if (installedChooser()) return installedChooser()(parent, suggestedName, nameFilter);
    const QString path = QFileDialog::getSaveFileName(parent, QString(), suggestedName, nameFilter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> writeTextAtomically(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

void savePGNText(QWidget* parent, const QString& text, const QString& suggestedName) {
    const auto path = chooseSaveFile(parent, suggestedName, localized("PGN-Dateien (*.pgn)"));
    if (!path) return;
    if (const auto error = writeTextAtomically(*path, text)) {
        auto* box = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Halvmark"),
            app::localizedFormat("Die Datei konnte nicht gesichert werden: %@", {*error}),
            QMessageBox::Ok, parent);
        box->setObjectName(QStringLiteral("saveFailedAlert"));
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
    }
}

void copyToClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace sendrovi::panels

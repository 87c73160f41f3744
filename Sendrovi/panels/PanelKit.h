#pragma once

// Small building blocks the play, analysis and editor panels share: named colours, labels
// that show data verbatim, a rounded box, a segmented control, and the save seam (file
// chooser + atomic UTF-8 write with a German message when it fails).

#include "panels/PanelFormatting.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace sendrovi::panels {

// The platform's named colours as these panels draw them.
namespace colours {
QColor accent();
QColor secondary();
QColor green();
QColor red();
QColor orange();
QColor yellow();
QColor controlBackground();
QColor textBackground();
QColor of(BannerTone tone);
} // namespace colours

// A label for text that comes from data: never read as rich text.
QLabel* plainTextLabel(const QString& text, QWidget* parent);
// Font helpers: scale relative to the application font, bold or monospaced.
void setFontScale(QWidget* widget, double scale, bool bold = false);
void setMonospaced(QWidget* widget, double scale = 1.0, bool bold = false);
void setTextColour(QWidget* widget, const QColor& colour);
QPushButton* symbolButton(const QString& symbol, const QString& text, QWidget* parent);

// A frame filled with a colour and rounded corners.
class PanelBox : public QFrame {
public:
    PanelBox(double radius, QWidget* parent);
    void setFill(const QColor& fill, const QColor& stroke = Qt::transparent, double width = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double radius_;
    QColor fill_;
    QColor stroke_;
    double strokeWidth_ = 0;
};

// Exclusive checkable buttons side by side; `onChosen` runs only on a user's click.
class SegmentedControl : public QWidget {
public:
    SegmentedControl(const QStringList& titles, QWidget* parent);
    void setCurrentIndex(int index); // never runs onChosen
    int currentIndex() const;
    QAbstractButton* button(int index) const;
    std::function<void(int)> onChosen;

private:
    QButtonGroup* group_;
};

// Where a save dialog asks for a target; tests install their own.
using SaveFileChooser = std::function<std::optional<QString>(
    QWidget* parent, const QString& suggestedName, const QString& nameFilter)>;
void setSaveFileChooser(SaveFileChooser chooser); // empty: the QFileDialog
std::optional<QString> chooseSaveFile(QWidget* parent, const QString& suggestedName,
                                      const QString& nameFilter);

// Writes `text` as UTF-8 through a temporary file that replaces the target; on failure the
// old file stays and the error text is returned.
std::optional<QString> writeTextAtomically(const QString& path, const QString& text);
// Asks for a PGN target, writes, and tells the user when the write fails.
void savePGNText(QWidget* parent, const QString& text, const QString& suggestedName);

void copyToClipboard(const QString& text);

} // namespace sendrovi::panels

#pragma once

// The widget kit every panel, card and sheet builds from: named colours, text styles, labels
// that show data verbatim, buttons, a rounded box, a segmented control, the banner, a stepper,
// and the pieces of a sheet (header, text field, the scrolling rows of a list model).

#include "panels/PanelFormatting.h"
#include "panels/ResultTexts.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;

class QAbstractButton;
class QAbstractItemModel;
class QButtonGroup;
class QPlainTextEdit;
class QDialog;
class QFrame;
class QHBoxLayout;
class QModelIndex;
class QScrollArea;
class QTimer;
class QToolButton;

namespace sendrovi::panels {

// ---- Colours

// The platform's named colours as the panels draw them.
namespace colours {
QColor accent();
QColor secondary(); // secondary text, symbols and captions
QColor green();
QColor red();
QColor orange();
QColor yellow();
QColor controlBackground();
QColor textBackground();
QColor of(BannerTone tone);
// The tones of the solver cards' banners and badges (light and dark windows alike):
// "yellow", "red", "orange", "green"; any other name is the text colour.
QColor cardTone(const char* name);
// The ring round a focused control (focusRingStyle): a darker accent.
QColor focusRing();
} // namespace colours

// Text in `colour` for labels, fields and buttons alike.
void setTextColor(QWidget* widget, const QColor& colour);
// Text in the secondary colour.
void makeSecondary(QWidget* widget);
// The style rule of the focus ring for controls whose own border hides the style's focus
// frame: two pixels of colours::focusRing, which shows on an accent-filled control too. `padding`
// (e.g. "0px") keeps the content in place inside the wider border.
QString focusRingStyle(const QString& selector, const QString& padding = {});
// The focus ring round a multi-line field, which the style does not draw for one (it does for a
// one-line field).
void markFocus(QPlainTextEdit* field);

// ---- Fonts

enum class TextStyle { title, title2, headline, subheadline, body, caption, caption2 };

// The application font scaled to the style; `monospaced` keeps the size.
QFont styledFont(TextStyle style, bool bold = false, bool monospaced = false);
void applyStyle(QWidget* widget, TextStyle style, bool bold = false, bool monospaced = false);
// The widget's own font at `scale` times the application's size.
void setFontScale(QWidget* widget, double scale, bool bold = false);
// The system's fixed-width font at `scale` times the application's size.
void setMonospaced(QWidget* widget, double scale = 1.0, bool bold = false);

// ---- Labels and buttons

// A label for text that comes from data: never read as rich text.
QLabel* plainTextLabel(const QString& text, QWidget* parent);
// A small caption in the secondary colour above or beside a control.
QLabel* caption(const QString& text, QWidget* parent, double scale = 0.85);
// A symbol icon drawn in a colour at a pixel size.
QLabel* iconLabel(const QString& symbol, const QColor& color, int size, QWidget* parent);
void setIcon(QLabel* label, const QString& symbol, const QColor& color, int size);
// A push button that Return never presses unless it is made the default on purpose; the
// symbol, when given, sits in front of the text.
QPushButton* plainButton(const QString& text, const QString& symbol, QWidget* parent);
// The choices of the Multi-PV setting ("1 Linie" …), each with its line count as data.
void addLineCountChoices(QComboBox* box);
// A horizontal line.
QWidget* divider(QWidget* parent);

// An icon followed by a text, in one colour.
class IconText : public QWidget {
    Q_OBJECT
public:
    IconText(QWidget* parent, TextStyle style, bool bold = false);
    void set(const QString& symbol, const QString& text, const QColor& color);
    QLabel* textLabel() const { return text_; }

private:
    QLabel* icon_;
    QLabel* text_;
    int iconSize_;
};

// ---- Boxes

// Paints a rounded rectangle in one colour (and an optional outline) behind its children;
// an invalid or clear fill paints nothing.
class RoundedBox : public QWidget {
    Q_OBJECT
public:
    explicit RoundedBox(QWidget* parent = nullptr, qreal radius = 6);
    void setFill(const QColor& fill, const QColor& stroke = Qt::transparent, qreal width = 0);
    const QColor& fill() const { return fill_; }
    // Corners as round as the height allows.
    void setCapsule(bool on) {
        capsule_ = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal radius_;
    QColor fill_;
    QColor stroke_;
    qreal strokeWidth_ = 0;
    bool capsule_ = false;
};

// A frame in `color` at `opacity` with rounded corners, drawn by a style sheet.
void tintFrame(QFrame* frame, const QColor& color, double opacity, int radius = 8);

// The problem and verdict banners: icon, title, subtitle on a tinted rounded rectangle.
class Banner : public RoundedBox {
    Q_OBJECT
public:
    explicit Banner(QWidget* parent = nullptr);
    void set(const CardBannerContent& content);
    QString title() const { return title_->text(); }
    QString subtitle() const { return subtitle_->text(); }
    QString symbol() const { return symbol_; }

private:
    QLabel* icon_;
    QLabel* title_;
    QLabel* subtitle_;
    QString symbol_;
};

// ---- Controls

// Exclusive checkable buttons side by side; `onChosen` runs only on a user's click.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    SegmentedControl(const QStringList& titles, QWidget* parent);
    void setCurrentIndex(int index); // never runs onChosen
    int currentIndex() const;
    QAbstractButton* button(int index) const;
    std::function<void(int)> onChosen;

private:
    QButtonGroup* group_;
};

// A title with minus and plus buttons over a range with a step (a compact stepper).
class Stepper final : public QWidget {
    Q_OBJECT
public:
    Stepper(double minimum, double maximum, double step, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    QString title() const;
    // Sets the value without a signal.
    void setValue(double value);
    double value() const { return value_; }
    void stepUp();
    void stepDown();
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void valueChanged(double value);

private:
    void change(double value);
    void refreshButtons();

    double minimum_, maximum_, step_, value_;
    QLabel* title_;
    QToolButton* down_;
    QToolButton* up_;
};

// An indeterminate spinner of the given diameter.
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    BusyIndicator(int diameter, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {diameter_, diameter_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter_;
    int angle_ = 0;
    QTimer* timer_;
};

// ---- Sheets

// Return in a dialog's text field would press the default button and close the sheet with
// the typed values: the field emits returnPressed and swallows the key.
class SheetField final : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A sheet's top line: its title, room for more buttons, and "Fertig", which closes the sheet.
struct SheetHeader {
    QHBoxLayout* line;
    QLabel* title;
    QPushButton* done;
};
struct SheetHeaderStyle {
    double titleScale = 1.4;
    bool doneIsDefault = true; // Return closes the sheet
};
SheetHeader sheetHeader(QWidget* sheet, const QString& title, SheetHeaderStyle style = {});

// A scrolling column holding one widget per row of `model`, made by `makeRow`. The column
// follows the model: inserted, removed and changed rows get, lose or rebuild their widget
// and every other row keeps its own. A removed widget is deleted later: the button being
// pressed may sit in it.
using RowFactory = std::function<QWidget*(const QModelIndex& index, QWidget* parent)>;
QScrollArea* scrollingRows(QAbstractItemModel* model, RowFactory makeRow, int spacing,
                           QWidget* parent);

// The window-modal dialog holding `content`; `onClosed` runs when it closes by any means.
QDialog* openSheet(QWidget* parent, const QString& name, QWidget* content,
                   std::function<void()> onClosed);
// Closes the sheet that holds `content`.
void closeSheet(QWidget* content);

} // namespace sendrovi::panels

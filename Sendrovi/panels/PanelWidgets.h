#pragma once

// Small building blocks the cards share: text styles, a rounded tinted box, an icon label,
// a busy indicator and the coloured banner.

#include "panels/ResultTexts.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

class QTimer;
class QToolButton;
class QHBoxLayout;

namespace sendrovi::panels {

enum class TextStyle { title, title2, headline, subheadline, body, caption, caption2 };

// The application font scaled to the style; `monospaced` keeps the size.
QFont styledFont(TextStyle style, bool bold = false, bool monospaced = false);
void applyStyle(QWidget* widget, TextStyle style, bool bold = false, bool monospaced = false);
void setTextColor(QWidget* widget, const QColor& color);
QColor secondaryColor();

// A widget that paints a rounded rectangle in one colour behind its children.
class RoundedBox : public QWidget {
public:
    explicit RoundedBox(QWidget* parent = nullptr, qreal radius = 6);
    void setFill(const QColor& color);
    const QColor& fill() const { return fill_; }
    void setCapsule(bool on) {
        capsule_ = on;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal radius_;
    QColor fill_;
    bool capsule_ = false;
};

// A symbol icon drawn in a colour at a pixel size.
QLabel* iconLabel(const QString& symbol, const QColor& color, int size, QWidget* parent);
void setIcon(QLabel* label, const QString& symbol, const QColor& color, int size);

// An icon followed by a text, in one colour (SwiftUI's Label).
class IconText : public QWidget {
public:
    IconText(QWidget* parent, TextStyle style, bool bold = false);
    void set(const QString& symbol, const QString& text, const QColor& color);
    QLabel* textLabel() const { return text_; }

private:
    QLabel* icon_;
    QLabel* text_;
    int iconSize_;
};

// An indeterminate spinner of the given diameter.
class BusyIndicator : public QWidget {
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

// The problem and verdict banners: icon, title, subtitle on a tinted rounded rectangle.
class Banner : public RoundedBox {
public:
    explicit Banner(QWidget* parent = nullptr);
    void set(const BannerContent& content);
    QString title() const { return title_->text(); }
    QString subtitle() const { return subtitle_->text(); }
    QString symbol() const { return symbol_; }

private:
    QLabel* icon_;
    QLabel* title_;
    QLabel* subtitle_;
    QString symbol_;
};

// A horizontal line.
QWidget* divider(QWidget* parent);

} // namespace sendrovi::panels

namespace sendrovi::panels {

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

} // namespace sendrovi::panels

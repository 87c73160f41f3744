#pragma once

// Small pieces shared by the trainer's sheets: a text field that keeps Return to itself,
// buttons that never become the dialog's default, tinted frames, and the sheet dialog.

#include "panels/PanelKit.h" // plainTextLabel, setFontScale

#include <QLineEdit>
#include <QPushButton>

#include <functional>

class QDialog;
class QFrame;
class QLabel;
class QVBoxLayout;

namespace sendrovi::panels {

// Return in a dialog's text field would press the default button and close the sheet with
// the typed values: the field emits returnPressed and swallows the key.
class SheetField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button that Return never presses unless it is made the default on purpose.
QPushButton* plainButton(const QString& text, const QString& symbol, QWidget* parent);
// A rounded frame in `color` at `opacity`.
void tintFrame(QFrame* frame, const QColor& color, double opacity, int radius = 8);
// The secondary text colour.
void makeSecondary(QWidget* widget);

// Removes the row widgets of a list layout whose last item is its stretch. The widgets are
// deleted later: the button being pressed may sit in one of them.
void clearRows(QVBoxLayout* rows);

// The window-modal dialog holding `content`; `onClosed` runs when it closes by any means.
QDialog* openSheet(QWidget* parent, const QString& name, QWidget* content,
                   std::function<void()> onClosed);
// Closes the sheet that holds `content`.
void closeSheet(QWidget* content);

} // namespace sendrovi::panels

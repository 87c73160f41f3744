/*
 * Helpers that build the pieces of the trainer's sheets: a line edit, push buttons, tinted frames,
 * a secondary text colour and a window-modal dialog. openSheet and closeSheet work as a pair.
 * closeSheet accepts the dialog that openSheet built around the content. Closing by any route
 * reaches the onClosed callback through the dialog's finished signal.
 */
#include "panels/SheetSupport.h"

#include "kit/SymbolIcons.h"

#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace sendrovi::panels {

void SheetField::keyPressEvent(QKeyEvent* event) {
    // The base class handles the key first, so returnPressed still fires; accepting it afterwards
    // stops the key from going on to the parent dialog.
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

QPushButton* plainButton(const QString& text, const QString& symbol, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    if (!symbol.isEmpty()) button->setIcon(shell::symbolIcons::icon(symbol));
    // With autoDefault off, a focused button does not become the dialog's default, so Return never
    // presses it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void tintFrame(QFrame* frame, const QColor& color, double opacity, int radius) {
    // The selector below needs a name to match. Naming the frame keeps the style on this frame and
    // off any child frames.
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

void makeSecondary(QWidget* widget) {
    widget->setForegroundRole(QPalette::PlaceholderText);
}

QDialog* openSheet(QWidget* parent, const QString& name, QWidget* content,
                   std::function<void()> onClosed) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    dialog->setWindowModality(Qt::WindowModal);
    // The dialog deletes itself once closed, so the returned pointer is good only until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(content, 1);
    QObject::connect(dialog, &QDialog::finished, dialog, [onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
    });
    // open() shows the dialog and returns at once instead of running a local event loop.
    dialog->open();
    return dialog;
}

void closeSheet(QWidget* content) {
    // content->window() reaches the dialog that openSheet put the content in; accepting it emits
    // finished and so runs onClosed.
    if (auto* dialog = qobject_cast<QDialog*>(content->window())) dialog->accept();
}

void clearRows(QVBoxLayout* rows) {
    // Stops at one item so the trailing stretch stays in place as the last item.
    while (rows->count() > 1) {
        QLayoutItem* item = rows->takeAt(0);
        // Hiding takes the row out of view at once, while the deletion waits for the event loop.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
}

} // namespace sendrovi::panels

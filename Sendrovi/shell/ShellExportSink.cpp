#include "shell/ShellExportSink.h"

#include "models/AppLanguage.h"
#include "models/DiagramExport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace sendrovi::shell {

namespace {

// Writes `text` as UTF-8 through a temporary file that replaces the target; on failure the
// old file stays and the error text is returned.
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

} // namespace

ShellExportSink::ShellExportSink(PagePrinter pagePrinter) : pagePrinter_(std::move(pagePrinter)) {
    if (!pagePrinter_)
        pagePrinter_ = [](QPrinter& printer, const app::PuzzleSheetContent& content,
                          app::BoardTheme theme) {
            // Nothing can be done about a printer that takes no painter; the dialog said enough.
            app::DiagramExport::paintPuzzleSheet(printer, content, theme);
        };
}

ShellExportSink::~ShellExportSink() = default;

void ShellExportSink::setSavePathChooser(SavePathChooser chooser) {
    chooseSavePath_ = std::move(chooser);
}

QWidget* ShellExportSink::dialogParent() const {
    if (QWidget* sheet = QApplication::activeModalWidget()) return sheet;
    return parent_;
}

std::optional<QString> ShellExportSink::chooseSavePath(const QString& suggestedName,
                                                       const QString& nameFilter) {
    if (chooseSavePath_) return chooseSavePath_(dialogParent(), suggestedName, nameFilter);
    const QString path =
        QFileDialog::getSaveFileName(dialogParent(), QString(), suggestedName, nameFilter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

QMessageBox* ShellExportSink::writeChosenFile(const QByteArray& data, const QString& path,
                                              QWidget* parent) {
    const auto failure = app::DiagramExport::saveToFile(data, path);
    if (!failure) return nullptr;
    auto* alert = new QMessageBox(QMessageBox::Warning, QStringLiteral("Halvmark"), *failure,
                                  QMessageBox::Ok, parent);
    alert->setObjectName(QStringLiteral("saveFailedAlert"));
    alert->setTextFormat(Qt::PlainText);
    return alert;
}

void ShellExportSink::save(const QByteArray& data, const QString& suggestedName,
                           const QString& fileExtension) {
    const QString filter =
        fileExtension.toUpper() + QStringLiteral(" (*.") + fileExtension + QLatin1Char(')');
    const auto path = chooseSavePath(QDir::home().filePath(suggestedName), filter);
    if (!path) return;
    if (QMessageBox* alert = writeChosenFile(data, *path, dialogParent())) {
        alert->setAttribute(Qt::WA_DeleteOnClose);
        alert->exec();
    }
}

void ShellExportSink::print(const app::PuzzleSheetContent& content, app::BoardTheme theme) {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
    }
    QPrintDialog dialog(printer_.get(), parent_);
    if (dialog.exec() != QDialog::Accepted) return;
    pagePrinter_(*printer_, content, theme);
}

void ShellExportSink::savePGN(const QString& text, const QString& suggestedName) {
    const auto path = chooseSavePath(suggestedName, app::localized("PGN-Dateien (*.pgn)"));
    if (!path) return;
    const auto error = writeTextAtomically(*path, text);
    if (!error) return;
    auto* alert = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Halvmark"),
        app::localizedFormat("Die Datei konnte nicht gesichert werden: %@", {*error}),
        QMessageBox::Ok, dialogParent());
    alert->setObjectName(QStringLiteral("saveFailedAlert"));
    alert->setTextFormat(Qt::PlainText);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->open();
}

void ShellExportSink::copyText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

void ShellExportSink::copyImage(const QByteArray& png) {
    app::DiagramExport::copyToClipboard(png);
}

} // namespace sendrovi::shell

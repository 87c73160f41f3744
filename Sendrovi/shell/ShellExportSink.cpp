#include "shell/ShellExportSink.h"

#include "models/DiagramExport.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace sendrovi::shell {

ShellExportSink::ShellExportSink(PagePrinter pagePrinter) : pagePrinter_(std::move(pagePrinter)) {
    if (!pagePrinter_)
        pagePrinter_ = [](QPrinter& printer, const app::PuzzleSheetContent& content,
                          app::BoardTheme theme) {
            // Nothing can be done about a printer that takes no painter; the dialog said enough.
            app::DiagramExport::paintPuzzleSheet(printer, content, theme);
        };
}

ShellExportSink::~ShellExportSink() = default;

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
    const QString path = QFileDialog::getSaveFileName(parent_, QString(),
                                                      QDir::home().filePath(suggestedName), filter);
    if (path.isEmpty()) return;
    if (QMessageBox* alert = writeChosenFile(data, path, parent_)) {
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

} // namespace sendrovi::shell

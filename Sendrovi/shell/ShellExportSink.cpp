#include "shell/ShellExportSink.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace sendrovi::shell {

void ShellExportSink::save(const QByteArray& data, const QString& suggestedName,
                           const QString& fileExtension) {
    const QString filter =
        fileExtension.toUpper() + QStringLiteral(" (*.") + fileExtension + QLatin1Char(')');
    const QString path = QFileDialog::getSaveFileName(parent_, QString(),
                                                      QDir::home().filePath(suggestedName), filter);
    if (path.isEmpty()) return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit()) return;
    QMessageBox::warning(parent_, QString(), file.errorString());
}

void ShellExportSink::print(const app::PuzzleSheetContent& content, app::BoardTheme theme) {
    if (!pagePrinter_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent_);
    if (dialog.exec() != QDialog::Accepted) return;
    pagePrinter_(printer, content, theme);
}

} // namespace sendrovi::shell

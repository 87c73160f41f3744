#pragma once

// Where the workspace's exports go in the desktop program: a save dialog for files and the
// print dialog for the puzzle sheet.

#include "viewmodel/ExportSink.h"

#include <functional>
#include <memory>

class QMessageBox;
class QPrinter;
class QWidget;

namespace sendrovi::shell {

class ShellExportSink final : public app::ExportSink {
public:
    // Paints the puzzle sheet's pages on the printer: the same page routine as the PDF export.
    using PagePrinter =
        std::function<void(QPrinter&, const app::PuzzleSheetContent&, app::BoardTheme)>;

    // Without a page printer the sheet is painted by the diagram export.
    explicit ShellExportSink(PagePrinter pagePrinter = {});
    ~ShellExportSink() override;
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    void save(const QByteArray& data, const QString& suggestedName,
              const QString& fileExtension) override;
    void print(const app::PuzzleSheetContent& content, app::BoardTheme theme) override;

    // Writes the data to the chosen path; a failure comes back as the warning to show.
    static QMessageBox* writeChosenFile(const QByteArray& data, const QString& path,
                                        QWidget* parent);

private:
    PagePrinter pagePrinter_;
    QWidget* parent_ = nullptr;
    // Kept for the session, so the next print starts with the paper and printer chosen last.
    std::unique_ptr<QPrinter> printer_;
};

} // namespace sendrovi::shell

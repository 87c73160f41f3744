#pragma once

// Where the workspace's exports go in the desktop program: a save dialog for files and the
// print dialog for the puzzle sheet.

#include "viewmodel/ExportSink.h"

#include <functional>

class QPrinter;
class QWidget;

namespace sendrovi::shell {

class ShellExportSink final : public app::ExportSink {
public:
    // Paints the puzzle sheet's pages on the printer: the same page routine as the PDF export.
    using PagePrinter =
        std::function<void(QPrinter&, const app::PuzzleSheetContent&, app::BoardTheme)>;

    explicit ShellExportSink(PagePrinter pagePrinter = {}) : pagePrinter_(std::move(pagePrinter)) {}
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    void save(const QByteArray& data, const QString& suggestedName,
              const QString& fileExtension) override;
    void print(const app::PuzzleSheetContent& content, app::BoardTheme theme) override;

private:
    PagePrinter pagePrinter_;
    QWidget* parent_ = nullptr;
};

} // namespace sendrovi::shell

#pragma once

// Where the workspace's exports go in the desktop program: a save dialog for files, the
// print dialog for the puzzle sheet and the system clipboard.

#include "viewmodel/ExportSink.h"

#include <functional>
#include <memory>
#include <optional>

class QMessageBox;
class QPrinter;
class QWidget;

namespace sendrovi::shell {

class ShellExportSink final : public app::ExportSink {
public:
    // Paints the puzzle sheet's pages on the printer: the same page routine as the PDF export.
    using PagePrinter =
        std::function<void(QPrinter&, const app::PuzzleSheetContent&, app::BoardTheme)>;
    // Asks where to save; none when the user cancels. Tests answer in the dialog's place.
    using SavePathChooser = std::function<std::optional<QString>(
        QWidget* parent, const QString& suggestedName, const QString& nameFilter)>;

    // Without a page printer the sheet is painted by the diagram export.
    explicit ShellExportSink(PagePrinter pagePrinter = {});
    ~ShellExportSink() override;
    void setDialogParent(QWidget* parent) { parent_ = parent; }
    void setSavePathChooser(SavePathChooser chooser); // empty: the QFileDialog

    void save(const QByteArray& data, const QString& suggestedName,
              const QString& fileExtension) override;
    void print(const app::PuzzleSheetContent& content, app::BoardTheme theme) override;
    void savePGN(const QString& text, const QString& suggestedName) override;
    void copyText(const QString& text) override;
    void copyImage(const QByteArray& png) override;

    // Writes the data to the chosen path; a failure comes back as the warning to show.
    static QMessageBox* writeChosenFile(const QByteArray& data, const QString& path,
                                        QWidget* parent);

private:
    // The open sheet when there is one (the save was asked for from it), else the window.
    QWidget* dialogParent() const;
    std::optional<QString> chooseSavePath(const QString& suggestedName, const QString& nameFilter);

    PagePrinter pagePrinter_;
    SavePathChooser chooseSavePath_;
    QWidget* parent_ = nullptr;
    // Kept for the session, so the next print starts with the paper and printer chosen last.
    std::unique_ptr<QPrinter> printer_;
};

} // namespace sendrovi::shell

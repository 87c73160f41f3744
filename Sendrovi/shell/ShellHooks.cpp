#include "shell/ShellHooks.h"

#include "models/UCIInstaller.h"
#include "update/UpdateController.h"
#include "update/UpdateRecords.h"
#include "update/UpdateSheet.h"

#include <QDir>
#include <QWidget>

namespace sendrovi::shell {

kit::EngineInstaller engineInstaller(const QString& sourcePath) {
    return [sourcePath] {
        const app::UCIInstallResult result =
            app::UCIInstaller::install(sourcePath, QDir::homePath());
        return std::pair{result.success, result.message};
    };
}

kit::UpdateHooks updateHooks(update::UpdateController& controller) {
    kit::UpdateHooks hooks;
    hooks.checkForUpdates = [&controller] { controller.checkForUpdates(false); };
    hooks.handleLaunch = [&controller](QObject* context) { controller.handleLaunch(context); };
    hooks.updatePageAddress = update::defaultUpdateHost() + QStringLiteral("/updates/Halvmark/");
    return hooks;
}

UpdateSheetPresenter::UpdateSheetPresenter(update::UpdateController& controller, QWidget* window)
    : QObject(window), controller_(controller), window_(window) {
    connect(&controller_, &update::UpdateController::changed, this, &UpdateSheetPresenter::sync);
    sync();
}

update::UpdateSheet* UpdateSheetPresenter::sheet() const {
    return sheet_ && sheet_->isVisible() ? sheet_.data() : nullptr;
}

void UpdateSheetPresenter::sync() {
    // A closed sheet is only deleted later; it no longer counts as shown.
    if (sheet_ && !sheet_->isVisible()) sheet_ = nullptr;
    if (controller_.showSheet() && !sheet_) {
        auto* sheet = new update::UpdateSheet(controller_, window_);
        sheet->setObjectName(QStringLiteral("updateSheet"));
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet_ = sheet;
        sheet->open();
    } else if (!controller_.showSheet() && sheet_) {
        QPointer<update::UpdateSheet> sheet = sheet_;
        sheet_ = nullptr;
        sheet->done(QDialog::Rejected);
    }
}

} // namespace sendrovi::shell

#pragma once

// What the main window's hooks are connected to in the program: the engine installer of the
// help menu and the update controller behind the header button, the menu item, the launch
// handling and the update sheet.

#include "kit/PanelSlots.h"
#include "update/UpdateSheet.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace sendrovi::update {
class UpdateController;
} // namespace sendrovi::update

namespace sendrovi::shell {

// Copies the helper at `sourcePath` to <home>/bin; the home folder is read when it runs.
kit::EngineInstaller engineInstaller(const QString& sourcePath);

// The button and the menu item check on request; every showing of the window takes over the
// outcome of the last installation and schedules the launch check, bound to the window.
kit::UpdateHooks updateHooks(update::UpdateController& controller);

// Presents the update sheet over `window` while the controller's `showSheet` holds: a fresh
// sheet each time, closed when the flag clears. A child of the window.
class UpdateSheetPresenter final : public QObject {
    Q_OBJECT
public:
    UpdateSheetPresenter(update::UpdateController& controller, QWidget* window);

    update::UpdateSheet* sheet() const;

private:
    void sync();

    update::UpdateController& controller_;
    QWidget* window_;
    QPointer<update::UpdateSheet> sheet_;
};

} // namespace sendrovi::shell

/*
 * Builds and tears down the widget fixture's objects. services() creates the INI settings file in
 * the temporary folder on first use and adds the fake timers once a test took them. makeViewModel
 * and makeWindow own what they build, and advanceTimers moves fake time.
 */
#include "WidgetFixture.h"

#include <QCoreApplication>

namespace sendrovi::testing {

// The window and widgets were built over the view model, so they are destroyed before it.
void WidgetFixture::TearDown() {
    window.reset();
    widgets.clear();
    viewModel.reset();
}

app::ViewModelServices WidgetFixture::services() {
    // Made once, so every view model in a test shares one file and a second one reads what the
    // first saved.
    if (!settings)
        settings = std::make_shared<QSettings>(folder.filePath(QStringLiteral("settings.ini")),
                                               QSettings::IniFormat);
    app::ViewModelServices services;
    services.settings = settings;
    services.storageDirectory = storageFolder();
    // Without fake timers the scheduler field keeps its default.
    if (timers) services.scheduler = timers;
    return services;
}

app::SolverViewModel& WidgetFixture::makeViewModel(app::ViewModelServices services) {
    viewModel = std::make_unique<app::SolverViewModel>(std::move(services));
    return *viewModel;
}

shell::MainWindow& WidgetFixture::makeWindow(kit::PanelSlots panelSlots, kit::UpdateHooks hooks,
                                             kit::EngineInstaller installer) {
    window = std::make_unique<shell::MainWindow>(*viewModel, std::move(panelSlots),
                                                 std::move(hooks), std::move(installer));
    window->show();
    // Lets the events from showing the window run before the test inspects it.
    QCoreApplication::processEvents();
    return *window;
}

void WidgetFixture::advanceTimers(double seconds) {
    // Needs useFakeTimers beforehand; with real timers this pointer is null.
    timers->advance(seconds);
    QCoreApplication::processEvents();
}

} // namespace sendrovi::testing

#pragma once

// A real view model on its own temporary settings file and storage folder, and the main
// window over it with empty stand-ins for the mode panels.

#include "shell/MainWindow.h"
#include "viewmodel/SolverViewModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sendrovi::shell::testing {

// Runs the event loop until `done` holds or `milliseconds` pass.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// An empty widget named after its slot in place of each mode's panel.
inline PanelSlots standInPanels() {
    const auto standIn = [](const char* name) -> PanelFactory {
        return [name](app::SolverViewModel&, QWidget* parent) {
            auto* widget = new QWidget(parent);
            widget->setObjectName(QLatin1String(name));
            return widget;
        };
    };
    PanelSlots panels;
    panels.trainerPanel = standIn("trainerPanel");
    panels.playPanel = standIn("playPanel");
    panels.editorPanel = standIn("editorPanel");
    return panels;
}

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::ViewModelServices services;
        services.settings =
            std::make_shared<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
        services.storageDirectory = folder.filePath("store");
        viewModel = std::make_unique<app::SolverViewModel>(std::move(services));
    }
    void TearDown() override {
        window.reset();
        viewModel.reset();
    }

    MainWindow& makeWindow(UpdateHooks hooks = {}, EngineInstaller installer = {}) {
        window = std::make_unique<MainWindow>(*viewModel, standInPanels(), std::move(hooks),
                                              std::move(installer));
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }

    QTemporaryDir folder;
    std::unique_ptr<app::SolverViewModel> viewModel;
    std::unique_ptr<MainWindow> window;
};

} // namespace sendrovi::shell::testing

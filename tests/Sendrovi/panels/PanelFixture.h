/*
 * Gives each panel test a real SolverViewModel whose settings file and storage folder sit inside a
 * fresh temporary directory. SetUp builds the view model from those services and clears the
 * clipboard. make() creates widgets bound to that view model and keeps them until TearDown, which
 * destroys the widgets before the view model. waitUntil pumps the event loop while it polls a
 * condition, so queued signals and results can arrive; solveAndWait builds on it.
 */
#pragma once

// A real view model on its own temporary settings file and storage folder.

#include "shell/ShellExportSink.h"
#include "viewmodel/SolverViewModel.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sendrovi::panels::testing {

// Runs the event loop until `done` holds or `milliseconds` pass.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        // Each pass handles events for at most 20 ms and then sleeps 5 ms. The timeout is checked
        // only between passes, so a wait can run over by about one pass.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::ViewModelServices services;
        settings =
            std::make_shared<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
        services.settings = settings;
        services.storageDirectory = folder.filePath("store");
        services.exportSink = exportSink;
        viewModel = std::make_unique<app::SolverViewModel>(std::move(services));
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        // Widgets go first because each was built on *viewModel; destroying the view model first
        // would leave them pointing at a dead object.
        widgets.clear();
        viewModel.reset();
    }

    // Keeps the widget until the test ends, shown.
    template <typename T, typename... Args> T& make(Args&&... args) {
        auto widget = std::make_unique<T>(*viewModel, std::forward<Args>(args)...);
        T& reference = *widget;
        // A fixed 560 px width, with the height the widget asks for, gives every test the same
        // geometry.
        reference.resize(560, reference.sizeHint().height());
        reference.show();
        widgets.push_back(std::move(widget));
        QCoreApplication::processEvents();
        return reference;
    }

    void solveAndWait() {
        viewModel->solve();
        // An ASSERT in a void helper leaves only this helper on failure; the calling test keeps
        // running.
        ASSERT_TRUE(waitUntil([&] { return !viewModel->isSolving(); }));
        QCoreApplication::processEvents();
    }

    // Declared first, so it is destroyed last, after the settings and the view model that use
    // files inside it.
    QTemporaryDir folder;
    std::shared_ptr<QSettings> settings;
    std::shared_ptr<shell::ShellExportSink> exportSink = std::make_shared<shell::ShellExportSink>();
    std::unique_ptr<app::SolverViewModel> viewModel;
    std::vector<std::unique_ptr<QWidget>> widgets;
};

} // namespace sendrovi::panels::testing

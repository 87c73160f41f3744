/*
 * Sets up a play-panel test: SetUp builds a SolverViewModel over a settings file and storage
 * folder inside a temporary directory, with a clock that returns the fixture's now field and a
 * shared export sink. makeWindow then wraps that view model in a MainWindow carrying the play
 * panels. Tests move time with advance. No event loop runs by itself here, so tests drive Qt with
 * waitUntil and pump.
 */
#pragma once

// A real view model on its own settings file and storage folder with a clock the test moves
// by hand, and the main window with the play panels plugged in.

#include "panels/PlayPanels.h"
#include "shell/MainWindow.h"
#include "shell/ShellExportSink.h"
#include "viewmodel/SolverViewModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sendrovi::panels::testing {

// Polls done between short event-loop turns. Returns true as soon as done holds, at once if it
// already does, and false once more than milliseconds have passed without it.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 8000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Runs the event loop for about milliseconds whatever happens, for work that has no condition to
// wait on.
inline void pump(int milliseconds = 30) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app::ViewModelServices services;
        services.settings =
            std::make_shared<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
        services.storageDirectory = folder.filePath("store");
        // Captures this, so the view model reads now on every call and advance changes what it
        // sees without rebuilding anything.
        services.now = [this] { return now; };
        services.exportSink = exportSink;
        viewModel = std::make_unique<app::SolverViewModel>(std::move(services));
    }
    // The window holds a reference to the view model, so it is destroyed first.
    void TearDown() override {
        window.reset();
        viewModel.reset();
    }

    shell::MainWindow& makeWindow() {
        shell::PanelSlots panelSlots;
        installPlayPanels(panelSlots);
        window = std::make_unique<shell::MainWindow>(*viewModel, std::move(panelSlots));
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    // Looks a child up by the type's kObjectName under the window. makeWindow must have run, or
    // window is null.
    template <typename T> T* find() const { return find<T>(window.get()); }
    template <typename T> static T* find(QObject* root) {
        return root->findChild<T*>(QString::fromLatin1(T::kObjectName));
    }
    // Fractions are cut to whole milliseconds: advance(1.5) moves now by 1500 ms, advance(0.0004)
    // not at all.
    void advance(double seconds) { now = now.addMSecs(static_cast<qint64>(seconds * 1000)); }

    // Declared first, so the folder exists before SetUp writes into it and is removed only after
    // the other members are gone.
    QTemporaryDir folder;
    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC);
    std::shared_ptr<shell::ShellExportSink> exportSink = std::make_shared<shell::ShellExportSink>();
    std::unique_ptr<app::SolverViewModel> viewModel;
    std::unique_ptr<shell::MainWindow> window;
};

} // namespace sendrovi::panels::testing

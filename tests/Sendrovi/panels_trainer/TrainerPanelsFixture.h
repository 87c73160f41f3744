/*
 * Sets up a trainer-panel test whose Lichess client points at a loopback HTTP server that answers
 * each request through the replaceable answer member, which by default returns a fixed JSON
 * answer. make builds the service and a SolverViewModel over a temporary settings file, storage
 * folder and the fixture's now clock. showWindow then wraps that view model in a MainWindow with
 * the trainer panels, so make must run before showWindow. store opens a separate
 * PuzzleLibraryStore on the same folder, for seeding or inspecting saved data.
 */
#pragma once

// A real view model on its own settings file, storage folder and fake clock, whose puzzle
// client talks to a loopback server, and the main window with the trainer panels plugged in.

#include "../LoopbackHttpServer.h"
#include "../models/LichessFixtures.h"
#include "kit/PanelSlots.h"
#include "models/LichessService.h"
#include "models/PuzzleLibraryStore.h"
#include "panels/TrainerPanels.h"
#include "shell/MainWindow.h"
#include "viewmodel/SolverViewModel.h"

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Lets gtest print QString values as quoted text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace sendrovi::panels::testing {

// Defaults to status 200 with no delay; every answer carries the JSON content type.
inline LoopbackResponse jsonAnswer(const QByteArray& body, int status = 200, int delayMs = 0) {
    return {status, {{"Content-Type", "application/json"}}, body, delayMs};
}

class TrainerPanelsFixture : public ::testing::Test {
protected:
    std::function<LoopbackResponse(const LoopbackRequest&)> answer = [](const LoopbackRequest&) {
        return jsonAnswer(fixtures::kFenAnswer);
    };
    QTemporaryDir folder;
    // The lambda reads answer at each request, so a test can reassign answer later without
    // rebuilding the server.
    LoopbackHttpServer server{[this](const LoopbackRequest& request) { return answer(request); }};
    std::unique_ptr<app::LichessService> service;
    // Built without a time spec, unlike the UTC clock of the play fixture.
    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
    std::unique_ptr<app::SolverViewModel> vm;
    std::unique_ptr<shell::MainWindow> window;

    QString storeFolder() const { return folder.filePath(QStringLiteral("store")); }
    app::PuzzleLibraryStore store() const { return app::PuzzleLibraryStore(storeFolder()); }

    app::SolverViewModel& make() {
        app::LichessService::Configuration configuration;
        configuration.baseURL = server.baseURL();
        service = std::make_unique<app::LichessService>(configuration);
        app::ViewModelServices services;
        services.settings = std::make_shared<QSettings>(
            folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        services.storageDirectory = storeFolder();
        services.now = [this] { return now; };
        services.lichessService = service.get();
        // services is copied here, not moved. The service stays owned by the fixture and outlives
        // vm, since TearDown resets vm and service is destroyed afterwards.
        vm = std::make_unique<app::SolverViewModel>(services);
        return *vm;
    }
    shell::MainWindow& showWindow() {
        shell::PanelSlots panelSlots;
        installTrainerPanels(panelSlots);
        window = std::make_unique<shell::MainWindow>(*vm, std::move(panelSlots));
        window->show();
        return *window;
    }
    void TearDown() override {
        window.reset();
        vm.reset();
    }

    // Processes pending events first so that widgets created or updated this turn exist. A missing
    // child is recorded as a non-fatal failure naming it, and nullptr is returned.
    template <typename T> static T* child(QWidget* in, const char* name) {
        QCoreApplication::processEvents(); // the widgets catch up at the end of the turn
        T* found = in->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

} // namespace sendrovi::panels::testing

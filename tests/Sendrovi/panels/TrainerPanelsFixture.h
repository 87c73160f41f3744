#pragma once

// A real view model on its own settings file, storage folder and fake clock, whose puzzle
// client talks to a loopback server, and the main window with the trainer panels plugged in.

#include "LichessFixtures.h"
#include "LoopbackHttpServer.h"
#include "WidgetFixture.h"
#include "models/LichessService.h"
#include "models/PuzzleLibraryStore.h"
#include "panels/TrainerPanels.h"

#include <QDialog>
#include <QTest>

namespace sendrovi::panels::testing {

inline LoopbackResponse jsonAnswer(const QByteArray& body, int status = 200, int delayMs = 0) {
    return {status, {{"Content-Type", "application/json"}}, body, delayMs};
}

class TrainerPanelsFixture : public sendrovi::testing::WidgetFixture {
protected:
    std::function<LoopbackResponse(const LoopbackRequest&)> answer = [](const LoopbackRequest&) {
        return jsonAnswer(fixtures::kFenAnswer);
    };
    LoopbackHttpServer server{[this](const LoopbackRequest& request) { return answer(request); }};
    std::unique_ptr<app::LichessService> service;
    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(9, 30));

    app::PuzzleLibraryStore store() const { return app::PuzzleLibraryStore(storageFolder()); }

    // Made when the test has filled the store.
    app::SolverViewModel& make() {
        app::LichessService::Configuration configuration;
        configuration.baseURL = server.baseURL();
        service = std::make_unique<app::LichessService>(configuration);
        auto services = this->services();
        services.now = [this] { return now; };
        services.lichessService = service.get();
        return makeViewModel(std::move(services));
    }
    shell::MainWindow& showWindow() {
        kit::PanelSlots panelSlots;
        installTrainerPanels(panelSlots);
        return makeWindow(std::move(panelSlots));
    }

    template <typename T> static T* child(QWidget* in, const char* name) {
        QCoreApplication::processEvents(); // the widgets catch up at the end of the turn
        T* found = in->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

} // namespace sendrovi::panels::testing

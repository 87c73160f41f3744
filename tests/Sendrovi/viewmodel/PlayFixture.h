#pragma once

// A view model on the manual runner and fake time, with a clock that tests move by hand and
// helpers that play moves through the board and let pending jobs finish.

#include "ViewModelHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace sendrovi::app::testing {

class PlayFixture {
public:
    ViewModelHarness harness;
    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC);
    std::unique_ptr<SolverViewModel> model;

    SolverViewModel::Services services() {
        auto services = harness.services();
        services.now = [this] { return now; };
        return services;
    }
    SolverViewModel& make() {
        model.reset();
        model = std::make_unique<SolverViewModel>(services());
        return *model;
    }
    SolverViewModel& vm() { return *model; }

    // Moves both the injected clock and the timers.
    void advance(double seconds) {
        now = now.addMSecs(static_cast<qint64>(seconds * 1000));
        harness.scheduler->advance(seconds);
    }
    // Runs pending work and delivers the completions until nothing is left.
    void settle() {
        for (int round = 0; round < 100; ++round) {
            const bool had = harness.runner->pendingCount() > 0;
            harness.runner->runAll();
            ViewModelHarness::deliver();
            if (!had && harness.runner->pendingCount() == 0) return;
        }
    }
    // A legal move of the side to move, played by two taps on the board.
    void tap(const char* uci) {
        const auto move = Move::fromUCI(uci, vm().displayedPosition());
        ASSERT_TRUE(move) << uci << " in " << vm().displayedPosition().fen();
        vm().onSquareTapped(move->from);
        vm().onSquareTapped(move->to);
    }
    std::string fen() const { return model->displayedPosition().fen(); }
    std::vector<std::string> moves() const {
        std::vector<std::string> texts;
        for (const Move& move : model->playedGameMoves())
            texts.push_back(move.uci());
        return texts;
    }
    QByteArray storedSession() {
        harness.settings_->sync();
        return harness.settings_->value(QStringLiteral("Sendrovi_ActiveGameSession")).toByteArray();
    }
    void storeSession(const QByteArray& json) {
        harness.settings_->setValue(QStringLiteral("Sendrovi_ActiveGameSession"), json);
        harness.settings_->sync();
    }
};

} // namespace sendrovi::app::testing

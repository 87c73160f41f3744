#pragma once

// A real view model on its own temporary settings file and storage folder, with the cards and
// windows a test makes over it.

#include "WidgetFixture.h"

#include <QApplication>
#include <QClipboard>

namespace sendrovi::panels::testing {

class PanelFixture : public sendrovi::testing::WidgetFixture {
protected:
    void SetUp() override {
        auto services = this->services();
        services.exportSink = exportSink;
        makeViewModel(std::move(services));
        QApplication::clipboard()->clear();
    }

    void solveAndWait() {
        viewModel->solve();
        ASSERT_TRUE(waitUntil([&] { return !viewModel->isSolving(); }, kEngineWaitMilliseconds));
        QCoreApplication::processEvents();
    }
};

} // namespace sendrovi::panels::testing

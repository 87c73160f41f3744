#pragma once

// A real view model on its own settings file and storage folder with a clock the test moves
// by hand, and the main window with the play panels plugged in.

#include "WidgetFixture.h"
#include "panels/PlayPanels.h"

#include <QDateTime>

namespace sendrovi::panels::testing {

class PlayPanelsFixture : public sendrovi::testing::WidgetFixture {
protected:
    void SetUp() override {
        auto services = this->services();
        services.now = [this] { return now; };
        services.exportSink = exportSink;
        makeViewModel(std::move(services));
    }

    shell::MainWindow& makeWindow() {
        kit::PanelSlots panelSlots;
        installPlayPanels(panelSlots);
        return WidgetFixture::makeWindow(std::move(panelSlots));
    }
    // Moves the view model's clock; the timers stay real.
    void advance(double seconds) { now = now.addMSecs(static_cast<qint64>(seconds * 1000)); }

    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC);
};

} // namespace sendrovi::panels::testing

#pragma once

// A real view model on its own temporary settings file and storage folder, and the main
// window over it with empty stand-ins for the mode panels.

#include "WidgetFixture.h"

namespace sendrovi::shell::testing {

// An empty widget named after its slot in place of each mode's panel.
inline kit::PanelSlots standInPanels() {
    const auto standIn = [](const char* name) -> kit::PanelFactory {
        return [name](app::SolverViewModel&, QWidget* parent) {
            auto* widget = new QWidget(parent);
            widget->setObjectName(QLatin1String(name));
            return widget;
        };
    };
    kit::PanelSlots panels;
    panels.trainerPanel = standIn("trainerPanel");
    panels.playPanel = standIn("playPanel");
    panels.editorPanel = standIn("editorPanel");
    return panels;
}

class ShellFixture : public sendrovi::testing::WidgetFixture {
protected:
    void SetUp() override { makeViewModel(); }

    // The main window with stand-ins for the panels.
    MainWindow& makeWindow(kit::UpdateHooks hooks = {}, kit::EngineInstaller installer = {}) {
        return WidgetFixture::makeWindow(standInPanels(), std::move(hooks), std::move(installer));
    }
};

} // namespace sendrovi::shell::testing

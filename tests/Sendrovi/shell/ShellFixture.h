#pragma once

// A real view model on its own temporary settings file and storage folder, and the main
// window over it.

#include "WidgetFixture.h"

namespace sendrovi::shell::testing {

class ShellFixture : public sendrovi::testing::WidgetFixture {
protected:
    void SetUp() override { makeViewModel(); }

    // The bare main window: no panels plugged in.
    MainWindow& makeWindow(UpdateHooks hooks = {}, EngineInstaller installer = {}) {
        return WidgetFixture::makeWindow({}, std::move(hooks), std::move(installer));
    }
};

} // namespace sendrovi::shell::testing

#pragma once

#include "evaluation/EndgameTablebase.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace sendrovi::testing {

// Starts the build of the built-in endgame tables (once per process) and waits until the
// table is stored; throws only when the build hangs.
template <typename Material> void waitForTable(Material material) {
    auto& tablebase = EndgameTablebase::shared();
    tablebase.prepare();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!tablebase.isReady(material)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("table build hangs");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace sendrovi::testing

#include "SendroviUpdater.h"

#include <csignal>
#include <cstdlib>

#ifndef HALVMARK_UPDATER_WAIT_PAUSE_MS
#define HALVMARK_UPDATER_WAIT_PAUSE_MS 250
#endif

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    halvmark::updater::UpdaterSettings settings;
    settings.keyring = &halvmark::bundle::builtInKeyring();
    settings.waitPauseMs = HALVMARK_UPDATER_WAIT_PAUSE_MS;
#ifdef HALVMARK_UPDATER_TEST_SEAMS
    // Only the tests' variant: get a signal at a named step (SIGKILL unless
    // HALVMARK_TEST_STOP_SIGNAL names another), or do without RENAME_EXCHANGE as on NFS.
    if (const char* step = std::getenv("HALVMARK_TEST_STOP_AT"); step && *step) {
        const char* number = std::getenv("HALVMARK_TEST_STOP_SIGNAL");
        const int signal = number && *number ? std::atoi(number) : SIGKILL;
        settings.hooks.beforeStep = [stop = std::string(step), signal](const std::string& name) {
            if (name == stop) std::raise(signal);
        };
    }
    if (const char* off = std::getenv("HALVMARK_TEST_NO_EXCHANGE"); off && *off == '1')
        settings.hooks.exchangeSupported = false;
#endif
    return halvmark::updater::SendroviUpdater::main(std::vector<std::string>(argv + 1, argv + argc),
                                                    settings);
}

#include "SendroviUpdater.h"

#include <csignal>

#ifndef HALVMARK_UPDATER_WAIT_PAUSE_MS
#define HALVMARK_UPDATER_WAIT_PAUSE_MS 250
#endif

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    halvmark::updater::UpdaterSettings settings;
    settings.keyring = &halvmark::bundle::builtInKeyring();
    settings.waitPauseMs = HALVMARK_UPDATER_WAIT_PAUSE_MS;
    return halvmark::updater::SendroviUpdater::main(std::vector<std::string>(argv + 1, argv + argc),
                                                    settings);
}

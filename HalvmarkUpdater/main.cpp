#include "SendroviUpdater.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#ifndef HALVMARK_UPDATER_WAIT_PAUSE_MS
#define HALVMARK_UPDATER_WAIT_PAUSE_MS 250
#endif

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    halvmark::updater::UpdaterSettings settings;
    settings.keyring = &halvmark::bundle::builtInKeyring();
    settings.waitPauseMs = HALVMARK_UPDATER_WAIT_PAUSE_MS;
#ifdef HALVMARK_UPDATER_TEST_SEAMS
    // Only the tests' variant: record the reopening in HALVMARK_TEST_LAUNCH_RECORD instead of
    // starting the program; get a signal at a named step or after the first file a tree
    // removal unlinked ("unlinked"), SIGKILL unless HALVMARK_TEST_STOP_SIGNAL names another; do
    // without RENAME_EXCHANGE as on NFS; or treat the files named HALVMARK_TEST_OPEN_FILE as
    // open in another process on a FUSE mount, where unlinking one leaves a ".fuse_hiddenN" in
    // its place (N counts them).
    if (const char* step = std::getenv("HALVMARK_TEST_STOP_AT"); step && *step) {
        const char* number = std::getenv("HALVMARK_TEST_STOP_SIGNAL");
        const int signal = number && *number ? std::atoi(number) : SIGKILL;
        settings.hooks.beforeStep = [stop = std::string(step), signal](const std::string& name) {
            if (name == stop) std::raise(signal);
        };
        if (std::string(step) == "unlinked")
            settings.hooks.unlinked = [signal](const std::string&) { std::raise(signal); };
    }
    if (const char* record = std::getenv("HALVMARK_TEST_LAUNCH_RECORD"); record && *record) {
        // Starts nothing; the line is written before the tool ends, so tests need not wait.
        settings.startProgram = [record = std::string(record)](const std::string& program) {
            std::ofstream(record, std::ios::app) << program << '\n';
        };
    }
    if (const char* off = std::getenv("HALVMARK_TEST_NO_EXCHANGE"); off && *off == '1')
        settings.hooks.exchangeSupported = false;
    if (const char* open = std::getenv("HALVMARK_TEST_OPEN_FILE"); open && *open) {
        settings.hooks.unlinked = [name = std::string(open),
                                   count = 0](const std::string& path) mutable {
            const size_t slash = path.rfind('/');
            const std::string leaf = path.substr(slash + 1);
            // Past 20000 the other process has ended, so that a test of a removal that would
            // never end still ends.
            if ((leaf != name && !leaf.starts_with(".fuse_hidden")) || count == 20000) return;
            std::ofstream(path.substr(0, slash) + "/.fuse_hidden" + std::to_string(++count));
        };
    }
#endif
    return halvmark::updater::SendroviUpdater::main(std::vector<std::string>(argv + 1, argv + argc),
                                                    settings);
}

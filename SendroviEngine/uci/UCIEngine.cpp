/*
 * Launches and shuts down the engine process and feeds its output into the line channel that
 * readUntil reads. It keeps options and timing under a mutex and looks for executable files on
 * disk. stop closes the channel's intake and the process reader before quitting the process, then
 * finishes the channel.
 */
#include "uci/UCIEngine.h"

#include <sys/stat.h>
#include <unistd.h>

namespace sendrovi {

UCIResult<std::unique_ptr<UCIEngine>> UCIEngine::launch(const std::string& path) {
    // Uses new rather than make_unique because the constructor is private.
    std::unique_ptr<UCIEngine> engine(new UCIEngine(path));
    UCILineChannel& channel = engine->channel_;
    // The reader callback writes into channel_, so the process must be gone before the channel,
    // which the destructor ensures.
    auto process = EngineProcess::launch(path, [&channel](std::string_view chunk) {
        channel.receive(chunk); // an empty chunk ends the output
    });
    // A failed launch returns its error; the half-built engine is freed on return.
    if (!process) return process.error();
    engine->process_ = std::move(process.value());
    return engine;
}

UCIEngine::~UCIEngine() {
    stop();
    process_.reset(); // joins the reader and reaps the process before the channel goes
}

std::vector<UCIOption> UCIEngine::options() const {
    std::lock_guard guard(lock_);
    return options_;
}

void UCIEngine::setTiming(Timing timing) {
    std::lock_guard guard(lock_);
    timing_ = timing;
}

UCIEngine::Timing UCIEngine::timing() const {
    std::lock_guard guard(lock_);
    return timing_;
}

void UCIEngine::send(std::string_view line) {
    std::string bytes(line);
    for (char& c : bytes) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    bytes.push_back('\n');
    if (process_) process_->write(bytes);
}

void UCIEngine::stop() {
    channel_.stopReceiving();
    if (!process_) return; // never launched
    process_->stopReading();
    // Only a process that is still running gets "quit", its input closed, and a terminate; an
    // exited one is just left to be reaped.
    if (!process_->hasExited()) {
        send("quit");
        process_->closeInput();
        process_->terminate();
    }
    // Runs even when the process had already exited, so the channel ends either way.
    channel_.finish();
}

UCIResult<UCILineChannel::Match> UCIEngine::readUntil(std::string_view prefix,
                                                      double timeoutSeconds,
                                                      std::stop_token cancel) {
    return channel_.readUntil(prefix, timeoutSeconds, std::move(cancel));
}

std::optional<UCIOption> UCIEngine::option(std::string_view name) const {
    // Folds only ASCII A–Z, so "uci_elo" matches "UCI_Elo"; other bytes must be equal as they
    // stand.
    auto equalIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    };
    std::lock_guard guard(lock_);
    for (const UCIOption& option : options_) {
        // The first matching option is returned as a copy taken under lock_.
        if (equalIgnoringCase(option.name, name)) return option;
    }
    return std::nullopt;
}

std::size_t UCIEngine::waitingRequests() const {
    std::lock_guard guard(queueLock_);
    return waiting_;
}

std::vector<std::string> UCIEngine::installedSuggestions() {
    return installedSuggestions({knownLocations.begin(), knownLocations.end()});
}

std::vector<std::string>
UCIEngine::installedSuggestions(const std::vector<std::string>& candidates) {
    std::vector<std::string> found;
    for (const std::string& path : candidates) {
        struct stat info {};
        // stat follows links and must report a regular file, so an executable directory is
        // excluded; access then checks execute permission for this process.
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(path.c_str(), X_OK) == 0)
            found.push_back(path);
    }
    return found;
}

} // namespace sendrovi

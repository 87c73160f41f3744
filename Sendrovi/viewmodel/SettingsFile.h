#pragma once

// The settings file, opened only once it is known to be a file: QSettings reads it as soon as
// it is made, and open() on a FIFO waits for a writer for ever, while a folder in its place
// takes no write and says nothing.

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace sendrovi::app {

struct OpenedSettings {
    std::shared_ptr<QSettings> settings;
    // German, for the user once: what stood at the path and where it went.
    std::optional<QString> problem;
};

// ~/.config/Sendrovi/Sendrovi.conf, or the same under $XDG_CONFIG_HOME: where QSettings keeps
// the organisation's and application's "Sendrovi" in the user scope.
QString standardSettingsPath();

// The INI settings at `path`. Anything there but a regular file (or a link to one) is moved
// aside as "<file>.defekt-<time>" first, so the settings start from their defaults and are
// kept again; when it cannot be moved, they live in a temporary file for this run only.
OpenedSettings openSettingsFile(const QString& path);

} // namespace sendrovi::app

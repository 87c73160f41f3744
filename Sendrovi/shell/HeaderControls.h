#pragma once

// The language menu and the settings button at the right end of the header bar.

#include "models/AppLanguage.h"

#include <QToolButton>

#include <functional>
#include <optional>

class QSettings;

namespace sendrovi::shell {

class HeaderLanguageMenu final : public QToolButton {
    Q_OBJECT
public:
    HeaderLanguageMenu(QSettings& settings, QWidget* parent = nullptr);

    app::AppLanguage language() const { return language_; }
    // Stores the choice and asks for the restart (`askRestart`, replaceable in tests).
    void choose(app::AppLanguage language);

    // Shows the question; true for "Jetzt neu starten".
    std::function<bool()> askRestart;
    // Starts the waiting relaunch; false when it could not start.
    std::function<bool()> relaunch;

private:
    void rebuild();
    QSettings& settings_;
    app::AppLanguage language_;
};

class HeaderSettingsButton final : public QToolButton {
    Q_OBJECT
public:
    explicit HeaderSettingsButton(QWidget* parent = nullptr);
};

} // namespace sendrovi::shell

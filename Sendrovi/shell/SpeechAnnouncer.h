#pragma once

// Speaks announcements through the system's speech engine (Qt Text-to-Speech). The engine is
// optional: without one installed, announcements are dropped without a word. The engine is
// made on a thread of its own at the first announcement: the speech-dispatcher plug-in starts
// its daemon then and waits for it, which must never hold up the window.

#include "viewmodel/Announcer.h"

#include <QLocale>
#include <QStringList>

class QThread;

namespace sendrovi::shell {

class SpeechVoice;

class SpeechAnnouncer final : public app::Announcer {
public:
    // `language` is the voice's language: the interface language the texts are written in;
    // `engines` the installed plug-ins (Qt's list by default).
    explicit SpeechAnnouncer(const QLocale& language = QLocale(QLocale::German, QLocale::Germany),
                             const QStringList& engines = availableEngines());
    ~SpeechAnnouncer() override;

    static QStringList availableEngines();
    // The plug-in to speak with: speech-dispatcher, whose voices speak all four interface
    // languages, before any other; empty when none is installed.
    static QString chooseEngine(const QStringList& engines);
    // What standard error says once when there is no plug-in, in the interface language.
    static QString missingEngineNote();

    // The chosen plug-in; empty when there is none and nothing will be spoken.
    const QString& engine() const { return engine_; }
    void announce(const QString& text) override;

private:
    QLocale language_;
    QString engine_;
    QThread* thread_ = nullptr;
    SpeechVoice* voice_ = nullptr; // lives on thread_
};

} // namespace sendrovi::shell

#pragma once

// Speaks announcements through the system's speech engine (Qt Text-to-Speech). The engine is
// optional: without one installed, announcements are dropped without a word.

#include "viewmodel/Announcer.h"

#include <QLocale>
#include <QPointer>

class QTextToSpeech;

namespace sendrovi::shell {

class SpeechAnnouncer final : public app::Announcer {
public:
    // `language` is the voice's language: the interface language the texts are written in.
    explicit SpeechAnnouncer(const QLocale& language = QLocale(QLocale::German, QLocale::Germany));
    ~SpeechAnnouncer() override;

    // True when a speech engine was found and is usable.
    bool canSpeak() const;
    void announce(const QString& text) override;

private:
    QPointer<QTextToSpeech> speech_;
};

} // namespace sendrovi::shell

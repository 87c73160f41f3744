#pragma once

// Speaks announcements through the system's speech engine (Qt Text-to-Speech). The engine is
// optional: without one installed, announcements are dropped without a word.

#include "viewmodel/Announcer.h"

#include <QPointer>

class QTextToSpeech;

namespace sendrovi::shell {

class SpeechAnnouncer final : public app::Announcer {
public:
    SpeechAnnouncer();
    ~SpeechAnnouncer() override;

    // True when a speech engine was found and is usable.
    bool canSpeak() const;
    void announce(const QString& text) override;

private:
    QPointer<QTextToSpeech> speech_;
};

} // namespace sendrovi::shell

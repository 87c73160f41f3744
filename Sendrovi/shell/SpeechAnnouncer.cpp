#include "shell/SpeechAnnouncer.h"

#include <QLocale>
#include <QTextToSpeech>

namespace sendrovi::shell {

SpeechAnnouncer::SpeechAnnouncer(const QLocale& language) {
    // Creating the object without any engine plug-in only yields an error state and a warning
    // on the console; ask first.
    if (QTextToSpeech::availableEngines().isEmpty()) return;
    auto* speech = new QTextToSpeech;
    if (speech->state() == QTextToSpeech::Error) {
        delete speech;
        return;
    }
    // The announcements are in the interface language ("Halvmark: Springer f3").
    speech->setLocale(language);
    speech_ = speech;
}

SpeechAnnouncer::~SpeechAnnouncer() {
    delete speech_.data();
}

bool SpeechAnnouncer::canSpeak() const {
    return speech_ && speech_->state() != QTextToSpeech::Error;
}

void SpeechAnnouncer::announce(const QString& text) {
    if (!canSpeak() || text.isEmpty()) return;
    // A new reply replaces one still being read: the board has moved on.
    speech_->stop();
    speech_->say(text);
}

} // namespace sendrovi::shell

#include "shell/SpeechAnnouncer.h"

#include "localization/LocalizedText.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>

namespace sendrovi::shell {

// The speech engine and its voice, on the announcer's thread.
class SpeechVoice final : public QObject {
    Q_OBJECT
public:
    SpeechVoice(QString engine, QLocale language)
        : engine_(std::move(engine)), language_(std::move(language)) {}

    void speak(const QString& text) {
        if (!speech_) {
            speech_ = new QTextToSpeech(engine_, this);
            // The announcements are in the interface language ("Halvmark: Springer f3").
            speech_->setLocale(language_);
        }
        // An engine without a working audio output ends in its error state: nothing to say.
        if (speech_->state() == QTextToSpeech::Error) return;
        // A new reply replaces one still being read: the board has moved on.
        speech_->stop();
        speech_->say(text);
    }

private:
    QString engine_;
    QLocale language_;
    QPointer<QTextToSpeech> speech_;
};

SpeechAnnouncer::SpeechAnnouncer(const QLocale& language, const QStringList& engines)
    : language_(language), engine_(chooseEngine(engines)) {}

SpeechAnnouncer::~SpeechAnnouncer() {
    if (!thread_) return;
    QObject::connect(thread_, &QThread::finished, voice_, &QObject::deleteLater);
    thread_->quit();
    // A speech daemon that does not answer keeps the thread in its connect; the process
    // ends without waiting for it.
    if (thread_->wait(QDeadlineTimer(1000))) delete thread_;
}

QStringList SpeechAnnouncer::availableEngines() {
    return QTextToSpeech::availableEngines();
}

QString SpeechAnnouncer::missingEngineNote() {
    // The package names stay as apt takes them.
    return app::localizedFormat(
        "Halvmark: Keine Sprachausgabe gefunden, Züge werden nicht vorgelesen. Abhilfe: %@",
        {QStringLiteral("sudo apt install qt6-speech-speechd-plugin speech-dispatcher "
                        "speech-dispatcher-espeak-ng")});
}

QString SpeechAnnouncer::chooseEngine(const QStringList& engines) {
    if (engines.contains(QStringLiteral("speechd"))) return QStringLiteral("speechd");
    return engines.value(0);
}

void SpeechAnnouncer::announce(const QString& text) {
    if (engine_.isEmpty() || text.isEmpty()) return;
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("speech"));
        voice_ = new SpeechVoice(engine_, language_);
        voice_->moveToThread(thread_);
        thread_->start();
    }
    QMetaObject::invokeMethod(voice_, [voice = voice_, text] { voice->speak(text); },
                              Qt::QueuedConnection);
}

} // namespace sendrovi::shell

#include "SpeechAnnouncer.moc"

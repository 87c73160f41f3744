#pragma once

// The one lookup of every user text. The German text is the key and the fallback; all keys
// live in the "Sendrovi" context of the string table. Format keys hold "%@" for an inserted
// text and "%lld" for an inserted integer; a translation may number them ("%2$@") to change
// their order.

#include <QList>
#include <QString>

#include <initializer_list>

namespace sendrovi::app {

inline constexpr const char* kTranslationContext = "Sendrovi";

QString localized(const char* germanKey);
QString localized(const QString& germanKey);
// Fills the placeholders of the translated format in order (integers arrive written in
// decimal); a numbered placeholder takes the argument of its number.
QString localizedFormat(const char* germanKey, std::initializer_list<QString> arguments);
QString localizedFormat(const char* germanKey, qint64 number);

// Fills a format that is already translated.
QString fillFormat(const QString& format, const QList<QString>& arguments);

} // namespace sendrovi::app

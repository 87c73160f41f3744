#pragma once

// The one lookup of every user text. The German text is the key and the fallback; all keys
// live in the "Sendrovi" context of the string table. Format keys hold "%@" for an inserted
// text and "%lld" for an inserted integer; a translation may number them ("%2$@") to change
// their order. A count is written "%n" and looked up with localizedCount().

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

// A count: "%n" in the key takes `count` in the plural form the language needs for it (Qt's
// numerus forms; German has its own table for them), the other placeholders take `arguments`.
// `disambiguation` stays nullptr: the extractor reads the count as the third argument.
QString localizedCount(const char* germanKey, const char* disambiguation, qint64 count,
                       std::initializer_list<QString> arguments = {});

// Fills a format that is already translated.
QString fillFormat(const QString& format, const QList<QString>& arguments);

} // namespace sendrovi::app

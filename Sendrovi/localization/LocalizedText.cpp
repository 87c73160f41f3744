/*
 * Wraps QCoreApplication::translate for the fixed context and fills the translated formats with
 * its own parser. fillFormat walks the format once, copying plain characters and substituting "%@"
 * and "%lld" placeholders, numbered or not, from the argument list. The localizedFormat and
 * localizedCount variants translate first and then fill.
 */
#include "localization/LocalizedText.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace sendrovi::app {

QString localized(const char* germanKey) {
    return QCoreApplication::translate(kTranslationContext, germanKey);
}

QString localized(const QString& germanKey) {
    // translate() takes the key as a UTF-8 char pointer; the byte array keeps it alive during the
    // call.
    const QByteArray key = germanKey.toUtf8();
    return QCoreApplication::translate(kTranslationContext, key.constData());
}

QString fillFormat(const QString& format, const QList<QString>& values) {
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != QLatin1Char('%')) {
            result += format[i];
            continue;
        }
        // "%N$" picks argument N; without it the placeholders take the arguments in turn.
        qsizetype j = i + 1;
        qsizetype position = -1;
        qsizetype digits = j;
        while (digits < format.size() && format[digits].isDigit())
            ++digits;
        // The number counts only when at least one digit is followed by '$'. In "%2$@", j points
        // at '2', digits stops at '$', position becomes 1 and j moves past the '$'. "%0$@" yields
        // position -1 and so takes the next argument in turn.
        if (digits > j && digits < format.size() && format[digits] == QLatin1Char('$')) {
            position = QStringView(format).mid(j, digits - j).toLongLong() - 1;
            j = digits + 1;
        }
        const QStringView rest = QStringView(format).mid(j);
        qsizetype length = 0;
        if (rest.startsWith(QLatin1String("@")))
            length = 1;
        else if (rest.startsWith(QLatin1String("lld")))
            length = 3;
        // A '%' that starts no known placeholder, such as "%n" or "50%", is copied as written and
        // scanning goes on after it.
        if (length == 0) {
            result += format[i];
            continue;
        }
        // Numbered placeholders do not advance next; only unnumbered ones consume arguments in
        // turn.
        const qsizetype index = position >= 0 ? position : next++;
        // An index beyond the arguments inserts nothing rather than failing.
        if (index < values.size()) result += values[index];
        // This skips the rest of the placeholder. For "%lld" at i, length is 3, so i becomes i + 3
        // and the loop's ++i resumes after the 'd'.
        i = j + length - 1;
    }
    return result;
}

QString localizedFormat(const char* germanKey, std::initializer_list<QString> arguments) {
    return fillFormat(localized(germanKey), QList<QString>(arguments));
}

QString localizedCount(const char* germanKey, const char* disambiguation, qint64 count,
                       std::initializer_list<QString> arguments) {
    // translate() takes an int count, so counts outside the int range are clamped to INT_MIN or
    // INT_MAX before the plural form is chosen.
    const int n = static_cast<int>(std::clamp<qint64>(count, INT_MIN, INT_MAX));
    return fillFormat(
        QCoreApplication::translate(kTranslationContext, germanKey, disambiguation, n),
        QList<QString>(arguments));
}

QString localizedFormat(const char* germanKey, qint64 number) {
    return fillFormat(localized(germanKey), {QString::number(number)});
}

} // namespace sendrovi::app

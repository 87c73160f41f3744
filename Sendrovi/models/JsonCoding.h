#pragma once

// Shared pieces of the application's JSON records: date codings, checked field readers and
// the atomic file writer the stores use. Readers never throw; a missing key or a value of
// the wrong kind gives an empty optional.

#include "models/JsonTypes.h"

#include <QDateTime>
#include <QTimeZone>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace sendrovi::app {

Json encodeDate(const QDateTime& date, DateCoding coding);
std::optional<QDateTime> decodeDate(const Json& value, DateCoding coding);

// "2025-03-14T09:26:53Z": UTC, whole seconds.
QString iso8601Text(const QDateTime& date);
std::optional<QDateTime> parseIso8601(const QString& text);

inline std::string utf8(const QString& text) { return text.toStdString(); }
inline QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Upper-case 36-character text without braces.
QString uuidText(const QUuid& id);
std::optional<QUuid> parseUuid(const QString& text);

// Checked readers of one member of a JSON object.
std::optional<QString> readString(const Json& object, const char* key);
std::optional<qint64> readInteger(const Json& object, const char* key);
// The same, and the value must lie in min...max.
std::optional<qint64> readInteger(const Json& object, const char* key, qint64 min, qint64 max);
std::optional<double> readNumber(const Json& object, const char* key);
std::optional<bool> readBool(const Json& object, const char* key);
std::optional<std::vector<QString>> readStringList(const Json& object, const char* key);
// Present and null count as absent; any other kind than a number is an error (outer empty).
std::optional<std::optional<qint64>> readOptionalInteger(const Json& object, const char* key);
std::optional<std::optional<qint64>> readOptionalInteger(const Json& object, const char* key,
                                                         qint64 min, qint64 max);
std::optional<std::optional<double>> readOptionalNumber(const Json& object, const char* key);

Json stringList(const std::vector<QString>& values);

// Pretty-printed text; nlohmann's object type keeps members sorted by key at every depth.
QByteArray prettyJson(const Json& value);

// Records nest a few levels; copying or walking a document nested far deeper recurses once
// per level and overflows the stack. parseJson refuses such text.
inline constexpr int kMaxJsonNesting = 64;
bool exceedsJsonNesting(const QByteArray& bytes, int maxDepth);

// Walks JSON text from `from` without reading it: `visit(index, character)` sees every byte
// outside the strings (their quotes included) and returns false to stop there. The result is
// the index it stopped at, or the size of the text.
template <typename Visit>
qsizetype scanOutsideStrings(const QByteArray& bytes, qsizetype from, Visit visit) {
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (!visit(i, c)) {
            return i;
        }
    }
    return bytes.size();
}
std::optional<Json> parseJson(const QByteArray& bytes);

} // namespace sendrovi::app

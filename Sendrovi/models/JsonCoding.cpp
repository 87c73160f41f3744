/*
 * Converts between Qt values and the JSON type: dates as ISO 8601 text or as seconds since
 * 2001-01-01 UTC, UUIDs as upper-case text, and typed reads of object fields that return nothing
 * instead of throwing on a missing or mistyped value. The readOptional functions return a nested
 * optional: an empty outer value means the field is present but invalid, and an empty inner value
 * means it is absent or null. parseJson first checks nesting depth with exceedsJsonNesting, then
 * parses with exceptions turned off.
 */
#include "models/JsonCoding.h"

#include <QTimeZone>

#include <cmath>
#include <cstdint>
#include <limits>

namespace sendrovi::app {

namespace {

// 2001-01-01T00:00:00Z in seconds since the Unix epoch.
constexpr qint64 kReferenceEpochSeconds = 978307200;

} // namespace

Json encodeDate(const QDateTime& date, DateCoding coding) {
    if (coding == DateCoding::iso8601) return utf8(iso8601Text(date));
    // One second after the reference instant gives 978307201000 ms / 1000 − 978307200 = 1.0;
    // milliseconds survive as the fraction.
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0 -
           static_cast<double>(kReferenceEpochSeconds);
}

std::optional<QDateTime> decodeDate(const Json& value, DateCoding coding) {
    if (coding == DateCoding::iso8601) {
        if (!value.is_string()) return std::nullopt;
        return parseIso8601(fromUtf8(value.get<std::string>()));
    }
    if (!value.is_number()) return std::nullopt;
    const double seconds = value.get<double>();
    // Rejects NaN and infinity; the 1e12-second bound keeps the millisecond count near 1e15, far
    // inside qint64.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12) return std::nullopt;
    // Rounds to the nearest millisecond, so 1.0004 seconds decodes to 1.000.
    const auto msecs = static_cast<qint64>(std::llround((seconds + kReferenceEpochSeconds) * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
}

QString iso8601Text(const QDateTime& date) {
    // Converting to UTC first makes the appended Z true; fractions of a second are dropped, so an
    // ISO round trip loses milliseconds.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

std::optional<QDateTime> parseIso8601(const QString& text) {
    // Only the form the writer produces: no fraction, explicit UTC. Date and time are read
    // apart: QDateTime::fromString reads local time, in which a spring-forward hour such as
    // 02:30 on the last Sunday of March does not exist in Berlin.
    if (text.size() != 20 || text[10] != QLatin1Char('T') || !text.endsWith(QLatin1Char('Z')))
        return std::nullopt;
    // The first ten characters hold the date; the time is the eight characters after the T at
    // index 10.
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(day, time, QTimeZone::utc());
}

// The result is the 36-character form without braces, which parseUuid expects.
QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

std::optional<QUuid> parseUuid(const QString& text) {
    if (text.size() != 36) return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // fromString returns the null UUID on failure, so the all-zero text has to be let through
    // explicitly.
    if (id.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

std::optional<QString> readString(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return fromUtf8(it->get<std::string>());
}

namespace {

// A JSON integer that fits qint64; an unsigned value above its range would wrap to a negative.
std::optional<qint64> integerValue(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // An unsigned 2^63 is rejected here instead of turning into a negative qint64.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return value.get<qint64>();
}

} // namespace

std::optional<qint64> readInteger(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return integerValue(*it);
}

std::optional<qint64> readInteger(const Json& object, const char* key, qint64 min, qint64 max) {
    const auto value = readInteger(object, key);
    // A value out of range reads the same as a missing one.
    if (!value || *value < min || *value > max) return std::nullopt;
    return value;
}

std::optional<double> readNumber(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    // Integers are accepted as well and read as doubles.
    return it->get<double>();
}

std::optional<bool> readBool(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

std::optional<std::vector<QString>> readStringList(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return std::nullopt;
    std::vector<QString> values;
    values.reserve(it->size());
    for (const auto& element : *it) {
        // A single non-string element makes the whole list unreadable.
        if (!element.is_string()) return std::nullopt;
        values.push_back(fromUtf8(element.get<std::string>()));
    }
    return values;
}

std::optional<std::optional<qint64>> readOptionalInteger(const Json& object, const char* key) {
    const auto it = object.find(key);
    // A missing key and an explicit null both read as a present "none".
    if (it == object.end() || it->is_null()) return std::optional<qint64>{};
    const auto value = integerValue(*it);
    if (!value) return std::nullopt;
    return std::optional<qint64>{*value};
}

std::optional<std::optional<qint64>> readOptionalInteger(const Json& object, const char* key,
                                                         qint64 min, qint64 max) {
    const auto value = readOptionalInteger(object, key);
    // The range is checked only when there is a value; a none passes unchanged.
    if (value && *value && (**value < min || **value > max)) return std::nullopt;
    return value;
}

std::optional<std::optional<double>> readOptionalNumber(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::optional<double>{};
    if (!it->is_number()) return std::nullopt;
    return std::optional<double>{it->get<double>()};
}

Json stringList(const std::vector<QString>& values) {
    Json array = Json::array();
    for (const auto& value : values) array.push_back(utf8(value));
    return array;
}

QByteArray prettyJson(const Json& value) {
    // Indents by two spaces, keeps non-ASCII characters as they are, and replaces invalid UTF-8
    // instead of throwing.
    const std::string text = value.dump(2, ' ', false, Json::error_handler_t::replace);
    return QByteArray::fromStdString(text);
}

bool exceedsJsonNesting(const QByteArray& bytes, int maxDepth) {
    int depth = 0;
    bool deeper = false;
    scanOutsideStrings(bytes, 0, [&](qsizetype, char c) {
        if (c == '[' || c == '{')
            deeper = ++depth > maxDepth;
        else if (c == ']' || c == '}')
            --depth;
        return !deeper;
    });
    return deeper;
}

std::optional<Json> parseJson(const QByteArray& bytes) {
    if (exceedsJsonNesting(bytes, kMaxJsonNesting)) return std::nullopt;
    // Passing false for allow_exceptions makes a syntax error return a discarded value instead of
    // throwing.
    Json value = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

} // namespace sendrovi::app

/*
 * Decodes the update feed entry and the installer's status file from JSON, encodes the install
 * plan, rewrites the legacy download path and turns update errors into localized messages. Parsing
 * uses nlohmann::json with exceptions turned off, so malformed input yields an empty optional
 * rather than a throw. Text from outside passes through the bundle library's shownText or
 * shownBlockText before it can reach a message.
 */
#include "UpdateRecords.h"

#include "localization/LocalizedText.h"

#include <QCoreApplication>

#include "bundle/OutsideText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#ifndef HALVMARK_UPDATE_HOST
// A build can set its own host with this macro; only the host compared in downloadURL depends on
// it.
#define HALVMARK_UPDATE_HOST "halvmark.app"
#endif

namespace sendrovi::update {

namespace {

using app::localized;
using app::localizedFormat;

// A missing or null key gives nothing and leaves ok as it was, while a value of another type
// clears ok. Callers read several keys and test ok only once at the end.
std::optional<QString> optionalString(const nlohmann::json& object, const char* key, bool& ok) {
    if (!object.contains(key) || object[key].is_null()) return std::nullopt;
    if (!object[key].is_string()) {
        ok = false;
        return std::nullopt;
    }
    return QString::fromStdString(object[key].get<std::string>());
}

// A report text of the installer tool ({"format", "parts"}): the German format is looked up,
// a part that is a string is data and shown as it is. Nothing when the form is not the tool's.
std::optional<QString> reportText(const nlohmann::json& value, int depth) {
    // A plain string at any depth is data and is not translated; only the "format" string goes
    // through localized.
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    // Nesting is limited to depth 4 and each level to 8 parts, so a hostile status file cannot
    // recurse without bound. Any malformed part makes the whole text fail, and the caller then
    // falls back to the German message.
    if (depth > 4 || !value.is_object() || !value.contains("format") ||
        !value["format"].is_string())
        return std::nullopt;
    QList<QString> parts;
    if (value.contains("parts")) {
        const auto& list = value["parts"];
        if (!list.is_array() || list.size() > 8) return std::nullopt;
        for (const auto& part : list) {
            auto text = reportText(part, depth + 1);
            if (!text) return std::nullopt;
            parts.push_back(*text);
        }
    }
    // Example: {"format": "A %@", "parts": ["x"]} returns the localized "A %@" with "x" filled in.
    return app::fillFormat(localized(QString::fromStdString(value["format"].get<std::string>())),
                           parts);
}

} // namespace

QString defaultUpdateHost() {
    return QStringLiteral(HALVMARK_UPDATE_HOST);
}

// A negative limit is clamped to 0 before it becomes a size_t, so it cannot wrap around to a huge
// value.
QString shownText(const QString& text, int maxCharacters) {
    return QString::fromStdString(halvmark::bundle::shownText(
        text.toStdString(), static_cast<size_t>(std::max(0, maxCharacters))));
}

std::optional<UpdateInfo> UpdateInfo::decode(const QByteArray& json) {
    // The null callback and false turn off exceptions, so invalid JSON gives a discarded value
    // that fails is_object on the next line.
    const auto object = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!object.is_object()) return std::nullopt;
    if (!object.contains("version") || !object["version"].is_string()) return std::nullopt;
    if (!object.contains("download_url") || !object["download_url"].is_string())
        return std::nullopt;
    UpdateInfo info;
    info.version = QString::fromStdString(object["version"].get<std::string>());
    const QString address = QString::fromStdString(object["download_url"].get<std::string>());
    info.feedDownloadURL = QUrl(address, QUrl::StrictMode);
    // An empty address is refused separately because an empty QUrl still counts as valid.
    if (address.isEmpty() || !info.feedDownloadURL.isValid()) return std::nullopt;
    bool ok = true;
    info.build = optionalString(object, "build", ok);
    info.releaseNotes = optionalString(object, "release_notes", ok);
    // Shown as a block of text: escape sequences and direction overrides must not reach it.
    if (info.releaseNotes)
        info.releaseNotes = QString::fromStdString(
            halvmark::bundle::shownBlockText(info.releaseNotes->toStdString()));
    info.publishedAt = optionalString(object, "published_at", ok);
    info.sha256 = optionalString(object, "sha256", ok);
    if (object.contains("size") && !object["size"].is_null()) {
        // The size must be an integer. An unsigned value larger than qint64 can hold is refused,
        // so get<qint64> cannot wrap it into a negative size.
        if (!object["size"].is_number_integer()) return std::nullopt;
        if (object["size"].is_number_unsigned() &&
            object["size"].get<unsigned long long>() > 9223372036854775807ULL)
            return std::nullopt;
        info.size = object["size"].get<qint64>();
    }
    // ok collects every optional key's type check, so a single wrongly typed optional key discards
    // the whole entry.
    if (!ok) return std::nullopt;
    return info;
}

QUrl UpdateInfo::downloadURL(const QString& updateHost) const {
    const QUrl& url = feedDownloadURL;
    // Anything that is not HTTPS on the update host is returned unchanged; the trust check later
    // decides about such URLs.
    if (!url.isValid() || url.scheme() != QLatin1String("https")) return url;
    if (url.host().isEmpty() || url.host().toLower() != updateHost.toLower()) return url;
    // The path is read fully encoded and set back in tolerant mode, so existing percent escapes
    // are kept rather than encoded twice.
    const QString path = url.path(QUrl::FullyEncoded);
    const QString legacy = QStringLiteral("/updates/sendrovi/");
    if (!path.startsWith(legacy)) return url;
    QUrl rewritten = url;
    // Example: the path /updates/sendrovi/a.dmg becomes /updates/Sendrovi/a.dmg. The prefix match
    // is case-sensitive, so a path that already has the new case is left as it is.
    rewritten.setPath(QStringLiteral("/updates/Sendrovi/") + path.mid(legacy.size()),
                      QUrl::TolerantMode);
    return rewritten.isValid() ? rewritten : url;
}

bool UpdateInfo::supportsAutomaticInstallation() const {
    if (!build || build->isEmpty()) return false;
    if (!size || *size <= 0) return false;
    // The length is counted in UTF-16 units, so exactly 64 characters are required before the
    // digit test.
    if (!sha256 || sha256->size() != 64) return false;
    // ASCII digits only: full-width forms would pass here and fail every checksum later.
    for (const QChar c : *sha256) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

std::optional<UpdateInstallResult> UpdateInstallResult::decode(const QByteArray& json) {
    const auto object = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!object.is_object() || !object.contains("succeeded") || !object["succeeded"].is_boolean() ||
        !object.contains("message") || !object["message"].is_string() ||
        !object.contains("version") || !object["version"].is_string())
        return std::nullopt;
    // The report in the interface language when the tool wrote its parts apart; reports of
    // older tools carry the German message only.
    std::optional<QString> translated;
    // The translated text wins whenever it decodes. A malformed "text" object falls back to
    // "message" instead of rejecting the report.
    if (object.contains("text") && object["text"].is_object())
        translated = reportText(object["text"], 0);
    return UpdateInstallResult{
        object["succeeded"].get<bool>(),
        translated.value_or(QString::fromStdString(object["message"].get<std::string>())),
        QString::fromStdString(object["version"].get<std::string>())};
}

QByteArray UpdateInstallPlan::encode() const {
    // ordered_json keeps the insertion order, which gives the field order the header promises.
    nlohmann::ordered_json object;
    object["dmgPath"] = dmgPath.toStdString();
    object["targetAppPath"] = targetAppPath.toStdString();
    object["expectedBundleIdentifier"] = expectedBundleIdentifier.toStdString();
    object["expectedTeamIdentifier"] = expectedTeamIdentifier.toStdString();
    object["expectedVersion"] = expectedVersion.toStdString();
    object["expectedBuild"] = expectedBuild.toStdString();
    object["expectedSHA256"] = expectedSHA256.toStdString();
    object["statusPath"] = statusPath.toStdString();
    // A solidus only occurs inside strings here, so escaping it keeps the JSON valid.
    QByteArray bytes = QByteArray::fromStdString(object.dump());
    bytes.replace("/", "\\/");
    return bytes;
}

QString NativeUpdateError::errorDescription() const {
    // Details may carry text from a server or an unsigned archive.
    const QString detail = shownText(text_, 300);
    // Most kinds use fixed messages. invalidFeed returns its text uncut because that text is built
    // in this program, while platform and the archive kinds show the outside detail cut to 300
    // characters.
    switch (kind_) {
    case Kind::invalidFeed:
        return text_;
    case Kind::platform:
        return detail;
    case Kind::sizeMismatch: {
        const QString address =
            url_ ? QStringLiteral(" (") + url_->toString() + QStringLiteral(")") : QString();
        // The size decides which message is shown. Example: expected 5000000 but 512 bytes
        // received gives the second message, while 70000 bytes gives the first. The two formats
        // list expected and received in opposite order.
        if (actual_ > 63999)
            return localizedFormat(
                "Das heruntergeladene Update hat die falsche Größe (erwartet %lld, "
                "erhalten %lld Bytes)%@.",
                {QString::number(expected_), QString::number(actual_), address});
        return localizedFormat(
            "Der Download ist kein Update-Archiv: Der Server lieferte %lld statt %lld "
            "Bytes%@. Bitte prüfen, ob das Archiv wirklich neben appcast.json liegt.",
            {QString::number(actual_), QString::number(expected_), address});
    }
    case Kind::invalidDiskImage:
        return localizedFormat("Das heruntergeladene Update-Archiv ist ungültig: %@", {detail});
    case Kind::invalidApplication:
        return localizedFormat("Das heruntergeladene Programm ist ungültig: %@", {detail});
    case Kind::installerPreparationFailed:
        return localizedFormat("Die Installation des Updates konnte nicht vorbereitet werden: %@",
                               {detail});
    case Kind::invalidDownloadURL:
        return localized("Die Update-Adresse muss HTTPS verwenden und auf demselben Server liegen "
                         "wie der Update-Feed.");
    case Kind::missingVerificationMetadata:
        return localized("Der Update-Feed enthält keine gültige Größe und SHA-256-Prüfsumme.");
    case Kind::unexpectedResponse:
        return localized("Der Update-Server hat unerwartet geantwortet.");
    case Kind::checksumMismatch:
        return localized("Die SHA-256-Prüfung des heruntergeladenen Updates ist fehlgeschlagen.");
    case Kind::appRunningFromDiskImage:
        // On Linux: the bundle lies on a file system mounted read-only.
        return localized("Halvmark liegt an einem schreibgeschützten Ort. Bitte zuerst in "
                         "einen beschreibbaren Ordner verschieben, dann funktionieren "
                         "automatische Updates.");
    case Kind::missingDeveloperSignature:
        return localized("Automatische Updates setzen voraus, dass Halvmark und das Update mit "
                         "einem Signaturschlüssel des Halvmark-Projekts signiert sind; diese "
                         "Halvmark-Version ist es nicht.");
    case Kind::missingInstallerHelper:
        return localized("Der Update-Helfer fehlt im Programmpaket von Halvmark.");
    }
    // Reached only for a kind value outside the enumerators.
    return text_;
}

} // namespace sendrovi::update

#pragma once

// The values self-update passes between its steps: one feed entry, the outcome of a check,
// a verified download, the installer's status, and the update errors with their German texts.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

namespace sendrovi::update {

// The host of the default feed; the legacy download path is rewritten only on this host.
QString defaultUpdateHost();

// Text from outside (a server, an archive, the feed) as a message shows it: control
// characters replaced, cut after `maxCharacters` characters with "…".
QString shownText(const QString& text, int maxCharacters = 80);

struct UpdateInfo {
    QString version;
    std::optional<QString> build;
    QUrl feedDownloadURL;
    std::optional<QString> releaseNotes;
    std::optional<QString> publishedAt;
    std::optional<qint64> size;
    std::optional<QString> sha256;

    bool operator==(const UpdateInfo&) const = default;

    // The feed object; nothing when a required key is missing or any key has a wrong type.
    static std::optional<UpdateInfo> decode(const QByteArray& json);

    // feedDownloadURL with the legacy prefix "/updates/sendrovi/" rewritten on the update host.
    QUrl downloadURL(const QString& updateHost = defaultUpdateHost()) const;
    // Build, positive size and 64 ASCII hexadecimal digits present.
    bool supportsAutomaticInstallation() const;
};

struct UpdateCheckResult {
    enum class Kind { upToDate, updateAvailable, failed };
    Kind kind = Kind::failed;
    QString current; // upToDate: the running version
    UpdateInfo info; // updateAvailable
    QString failure; // failed: the finished text

    static UpdateCheckResult upToDate(const QString& current) {
        return {Kind::upToDate, current, {}, {}};
    }
    static UpdateCheckResult updateAvailable(const UpdateInfo& info) {
        return {Kind::updateAvailable, {}, info, {}};
    }
    static UpdateCheckResult failed(const QString& text) { return {Kind::failed, {}, {}, text}; }
    bool operator==(const UpdateCheckResult&) const = default;
};

struct PreparedUpdate {
    UpdateInfo info;
    QString dmgPath; // the verified archive in the release folder
};

struct UpdateInstallResult {
    bool succeeded = false;
    QString message;
    QString version;
    // Not in the file: recovery at launch set aside the bundle this Halvmark runs from, so the
    // restored one must start in its place (UpdateServicing::relaunchInstalledApplication).
    bool restartRequired = false;
    bool operator==(const UpdateInstallResult&) const = default;

    // The installer's status file; nothing unless all three keys have the right types.
    static std::optional<UpdateInstallResult> decode(const QByteArray& json);
};

struct UpdateInstallPlan {
    QString dmgPath;
    QString targetAppPath;
    QString expectedBundleIdentifier;
    QString expectedTeamIdentifier;
    QString expectedVersion;
    QString expectedBuild;
    QString expectedSHA256;
    QString statusPath;

    // Compact JSON, keys in field order, "/" escaped as "\/".
    QByteArray encode() const;
};

class NativeUpdateError {
public:
    enum class Kind {
        invalidFeed,
        sizeMismatch,
        invalidDiskImage,
        invalidApplication,
        installerPreparationFailed,
        invalidDownloadURL,
        missingVerificationMetadata,
        unexpectedResponse,
        checksumMismatch,
        appRunningFromDiskImage,
        missingDeveloperSignature,
        missingInstallerHelper,
        platform, // a system or network error passed on with its own text
    };

    static NativeUpdateError make(Kind kind, const QString& text = {}) {
        return NativeUpdateError(kind, text);
    }
    static NativeUpdateError sizeMismatch(qint64 expected, qint64 actual, std::optional<QUrl> url) {
        NativeUpdateError error(Kind::sizeMismatch, {});
        error.expected_ = expected;
        error.actual_ = actual;
        error.url_ = std::move(url);
        return error;
    }

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; }
    QString errorDescription() const;

private:
    NativeUpdateError(Kind kind, QString text) : kind_(kind), text_(std::move(text)) {}
    Kind kind_;
    QString text_;
    qint64 expected_ = 0;
    qint64 actual_ = 0;
    std::optional<QUrl> url_;
};

using PrepareOutcome = std::variant<PreparedUpdate, NativeUpdateError>;

} // namespace sendrovi::update

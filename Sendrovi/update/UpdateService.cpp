/*
 * Performs the file, network and process work of self-update. A check fetches the feed over HTTPS
 * with an idle limit and a total limit, validates it in decodeFeed and compares versions.
 * prepareForInstallation downloads the archive into a private release folder, and verifyDownload
 * checks checksum, identifier, version and signature on a worker before giving the archive its
 * final name. scheduleInstallation writes an install plan and copies the helper, and
 * launchScheduledInstaller consumes those paths, guarded by lock_, exactly once. At launch
 * consumeInstallStatus settles an interrupted installation from its journal, returns the last
 * report and records installedBundle_, which relaunchInstalledApplication needs afterwards.
 */
#include "UpdateService.h"

#include "localization/LocalizedText.h"
#include "localization/NetworkErrorText.h"
#include "models/Relaunch.h"

#include "bundle/BundleError.h"
#include "bundle/CodeSignature.h"
#include "bundle/DiskImage.h"
#include "bundle/FileTree.h"
#include "bundle/InfoPlist.h"
#include "bundle/InstallJournal.h"
#include "bundle/InstallStatus.h"
#include "bundle/OutsideText.h"
#include "bundle/ProcessRunner.h"
#include "bundle/ReportText.h"
#include "bundle/Sha256.h"
#include "bundle/SystemText.h"
#include "bundle/UpdateFolders.h"
#include "bundle/VersionOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sendrovi::update {

namespace bundle = halvmark::bundle;

namespace {

using app::localized;
using app::localizedFormat;

// Converts to the file system's encoding for the POSIX and bundle calls, which take std::string
// paths.
std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
QString fromLocal(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// When the executable lies in Contents/bin, the bundle is two levels up. Example:
// /opt/X.app/Contents/bin gives /opt/X.app, and any other layout gives the executable's own
// folder.
QString defaultBundlePath() {
    const QString bin = QCoreApplication::applicationDirPath();
    QDir dir(bin);
    if (dir.dirName() == QLatin1String("bin") && dir.cdUp() &&
        dir.dirName() == QLatin1String("Contents") && dir.cdUp())
        return dir.absolutePath();
    return bin;
}

// Resolves a completion on the service's thread after the current call has returned.
template <typename Value>
void deliver(QObject* context, std::function<void(Value)> done, Value value) {
    // A queued call, so every completion runs after check or prepareForInstallation has returned,
    // the early failures as well as the network results.
    QMetaObject::invokeMethod(
        context,
        [done = std::move(done), value = std::move(value)]() mutable { done(std::move(value)); },
        Qt::QueuedConnection);
}

// Parameters are dropped. Example: "text/html; charset=utf-8" gives "text/html".
QString mimeTypeOf(QNetworkReply* reply) {
    const QString header = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    return header.section(QLatin1Char(';'), 0, 0).trimmed();
}

// A version or build this long names no release; it would only make a folder name the file
// system refuses.
std::optional<NativeUpdateError> overlongVersion(const UpdateInfo& info) {
    // A missing build passes the test, so only a present build is limited.
    const auto limit = static_cast<qsizetype>(bundle::shownVersionCharacters);
    if (info.version.size() <= limit && (!info.build || info.build->size() <= limit))
        return std::nullopt;
    return NativeUpdateError::make(
        NativeUpdateError::Kind::invalidFeed,
        localized("Die Versionsnummer oder der Build im Updatefeed ist länger als 40 Zeichen."));
}

NativeUpdateError invalidApplication(const QString& text) {
    return NativeUpdateError::make(NativeUpdateError::Kind::invalidApplication, text);
}

// The checks of the downloaded archive; runs on a worker thread with copies of what it needs.
// The archive keeps its temporary name until every check has passed, so that a Halvmark
// killed meanwhile leaves nothing that looks verified.
PrepareOutcome verifyOnWorker(const UpdateInfo& info, const std::string& bundlePath,
                              const bundle::Keyring& keyring, const std::string& folder,
                              const std::string& temporary, const std::string& image,
                              const bundle::ReplacementHooks& hooks) {
    using Kind = NativeUpdateError::Kind;
    std::string digest;
    try {
        digest = bundle::sha256OfFile(temporary);
    } catch (const bundle::BundleError& error) {
        return NativeUpdateError::make(Kind::platform, QString::fromStdString(error.what()));
    }
    auto fail = [&](NativeUpdateError error) -> PrepareOutcome {
        ::unlink(temporary.c_str());
        return error;
    };
    // Only the feed's checksum is lowered before the comparison.
    if (QString::fromStdString(digest) != info.sha256->toLower())
        return fail(NativeUpdateError::make(Kind::checksumMismatch));
    // The running bundle must itself carry a team identifier, and the update's signature is later
    // compared against it.
    bundle::SignatureInfo own;
    try {
        own = bundle::signatureInfo(bundlePath, keyring);
    } catch (const bundle::BundleError& error) {
        return fail(invalidApplication(QString::fromStdString(error.what())));
    }
    if (!own.teamIdentifier || own.teamIdentifier->empty())
        return fail(NativeUpdateError::make(Kind::missingDeveloperSignature));
    // Used when the running bundle's metadata cannot be read, so the search in the archive still
    // has an identifier to look for.
    std::string identifier = "local.ruvo.Sendrovi";
    try {
        identifier = bundle::applicationMetadata(bundlePath).identifier;
    } catch (const bundle::BundleError&) {
    }

    std::optional<bundle::AttachedImage> attached;
    if (hooks.beforeStep) hooks.beforeStep("unpackDownload");
    try {
        // The image is attached inside the release folder. Every failure from here on goes through
        // fail, which also removes the temporary archive.
        attached.emplace(bundle::attachDiskImage(temporary, folder));
    } catch (const bundle::BundleError& error) {
        return fail(
            NativeUpdateError::make(Kind::invalidDiskImage, QString::fromStdString(error.what())));
    }
    const auto app = bundle::findApplication(attached->path(), identifier);
    if (!app)
        return fail(invalidApplication(
            localizedFormat("Im Update-Archiv wurde kein Programm mit der Kennung %@ gefunden.",
                            {QString::fromStdString(identifier)})));
    bundle::ApplicationMetadata metadata;
    try {
        metadata = bundle::applicationMetadata(*app);
    } catch (const bundle::BundleError&) {
        return fail(invalidApplication(localized("Die Programmkennung stimmt nicht überein.")));
    }
    if (metadata.identifier != identifier)
        return fail(invalidApplication(localized("Die Programmkennung stimmt nicht überein.")));
    // The build is compared only when the feed names one; the version must always match.
    if (QString::fromStdString(metadata.version) != info.version ||
        (info.build && QString::fromStdString(metadata.build) != *info.build))
        return fail(invalidApplication(
            localized("Version oder Build stimmen nicht mit dem Update-Feed überein.")));
    bundle::SignatureInfo signature;
    try {
        signature = bundle::signatureInfo(*app, keyring);
    } catch (const bundle::BundleError& error) {
        return fail(invalidApplication(QString::fromStdString(error.what())));
    }
    // Both the identifier and the team must match the running bundle's, so an archive signed by
    // another team is rejected even if it is otherwise valid.
    if (signature.identifier != identifier || signature.teamIdentifier != own.teamIdentifier)
        return fail(invalidApplication(localized("Das Update ist nicht für die installierte "
                                                 "Halvmark-App oder nicht vom selben Team "
                                                 "signiert.")));
    // Ends the attachment before the archive is renamed, so the file that gets the final name is
    // no longer in use.
    attached.reset();
    // The rename is the last step, so only an archive that passed every check carries the .dmg
    // name.
    if (std::rename(temporary.c_str(), image.c_str()) != 0)
        return fail(NativeUpdateError::make(
            Kind::platform, QString::fromStdString(bundle::systemErrorText(errno))));
    return PreparedUpdate{info, fromLocal(image)};
}

} // namespace

UpdateService::UpdateService(Configuration configuration, QObject* parent)
    : QObject(parent), configuration_(std::move(configuration)) {
    // The fallback settings object is parented to the service and lives as long as it.
    if (!configuration_.settings) configuration_.settings = new QSettings(this);
    bundlePath_ =
        configuration_.bundlePath.isEmpty() ? defaultBundlePath() : configuration_.bundlePath;
    if (configuration_.cacheFolder.isEmpty())
        configuration_.cacheFolder = fromLocal(bundle::updatesCacheFolder());
    if (configuration_.statusFolder.isEmpty())
        configuration_.statusFolder = fromLocal(bundle::updatesStatusFolder());
    if (!configuration_.taskRunner)
        configuration_.taskRunner = std::make_shared<app::ThreadPoolTaskRunner>();
    // The folder descriptor is opened without following a symlink and kept open. Its device and
    // inode become runningBundle_, which recovery and leftover removal use to recognize the bundle
    // in use. If opening fails, runningBundle_ keeps its initial value.
    runningBundleFolder_ =
        ::open(local(bundlePath_).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (runningBundleFolder_ >= 0 && ::fstat(runningBundleFolder_, &info) == 0)
        runningBundle_ = bundle::FolderIdentity{info.st_dev, info.st_ino};
}

UpdateService::~UpdateService() {
    if (runningBundleFolder_ >= 0) ::close(runningBundleFolder_);
}

namespace {

// configureShared takes effect only before the first call to shared(). That call moves the stored
// configuration out, and later configurations are ignored.
std::optional<UpdateService::Configuration>& sharedConfiguration() {
    static std::optional<UpdateService::Configuration> configuration;
    return configuration;
}

} // namespace

void UpdateService::configureShared(Configuration configuration) {
    sharedConfiguration() = std::move(configuration);
}

UpdateService& UpdateService::shared() {
    static auto* service =
        new UpdateService(std::move(sharedConfiguration()).value_or(Configuration{}));
    return *service;
}

QString UpdateService::currentVersion() const {
    try {
        return QString::fromStdString(bundle::applicationMetadata(local(bundlePath_)).version);
    } catch (const bundle::BundleError&) {
        // Unreadable bundle metadata falls back to fixed version and build strings, so a check can
        // still compare against something.
        return QStringLiteral("1.0.1");
    }
}

QString UpdateService::currentBuild() const {
    try {
        return QString::fromStdString(bundle::applicationMetadata(local(bundlePath_)).build);
    } catch (const bundle::BundleError&) {
        return QStringLiteral("1");
    }
}

bool UpdateService::checksAtLaunch() const {
    if (checksUnavailableReason()) return false; // the stored choice stays for a build with a key
    const QVariant value = configuration_.settings->value(QLatin1String(checkAtLaunchKey));
    // An unset preference uses checksAtLaunchByDefault, and a stored value of any type is read as
    // a bool.
    return value.isValid() ? value.toBool() : checksAtLaunchByDefault;
}

// Written at once, as every setting is.
void UpdateService::setChecksAtLaunch(bool value) {
    configuration_.settings->setValue(QLatin1String(checkAtLaunchKey), value);
    configuration_.settings->sync();
}

QString UpdateService::feedURLString() const {
    const QVariant stored = configuration_.settings->value(QLatin1String(feedURLKey));
    // Both stored and default text are normalized on every read, so a legacy value kept in the
    // settings is corrected without being rewritten.
    const QString text = stored.isValid() ? stored.toString() : configuration_.defaultFeedURL;
    return normalizedFeedURL(text, configuration_.defaultFeedURL);
}

void UpdateService::setFeedURLString(const QString& value) {
    // The normalized form is what gets stored.
    configuration_.settings->setValue(QLatin1String(feedURLKey),
                                      normalizedFeedURL(value, configuration_.defaultFeedURL));
}

QString UpdateService::normalizedFeedURL(const QString& text, const QString& defaultFeedURL) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return defaultFeedURL;
    QUrl url(trimmed, QUrl::StrictMode);
    // Text that is not a valid URL is returned trimmed, and the trust check rejects it later.
    if (!url.isValid()) return trimmed;
    static const QStringList legacy = {QStringLiteral("/updates/sendrovi"),
                                       QStringLiteral("/updates/sendrovi/"),
                                       QStringLiteral("/updates/sendrovi/appcast.json"),
                                       QStringLiteral("/updates/trevolin"),
                                       QStringLiteral("/updates/trevolin/"),
                                       QStringLiteral("/updates/trevolin/appcast.json")};
    const QString defaultHost = QUrl(defaultFeedURL).host().toLower();
    // Legacy paths are rewritten only on the default feed's host, with host and path compared
    // without case.
    if (!url.host().isEmpty() && url.host().toLower() == defaultHost &&
        legacy.contains(url.path().toLower()))
        url.setPath(QStringLiteral("/updates/Halvmark/appcast.json"));
    QString path = url.path();
    // Any path not ending in .json is treated as a folder. Example: "/feeds/" gives
    // "/feeds/appcast.json", and an empty path gives "/appcast.json".
    if (!path.endsWith(QLatin1String(".json"))) {
        while (path.startsWith(QLatin1Char('/')))
            path.remove(0, 1);
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        url.setPath(QLatin1Char('/') + path + (path.isEmpty() ? QString() : QStringLiteral("/")) +
                    QStringLiteral("appcast.json"));
    }
    const QString result = url.toString();
    return result.isEmpty() ? trimmed : result;
}

bool UpdateService::isTrustedDownloadURL(const QUrl& url, const QString& feedURLString) {
    // Both URLs must use HTTPS with a host, and the hosts must match regardless of case. The path
    // is not compared.
    if (url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty()) return false;
    const QUrl feed(feedURLString, QUrl::StrictMode);
    if (!feed.isValid() || feed.scheme().toLower() != QLatin1String("https") ||
        feed.host().isEmpty())
        return false;
    return url.host().toLower() == feed.host().toLower();
}

// Callers treat a positive result as the left version being newer.
int UpdateService::compareVersions(const QString& left, const QString& right) {
    return bundle::compareVersions(left.toStdString(), right.toStdString());
}

// Example: version "2.0" with build "15" gives "2.0-15". When the build equals the version, only
// "2.0" is used.
QString UpdateService::releaseIdentifier(const UpdateInfo& info) {
    QString identifier = info.version;
    if (info.build && *info.build != info.version) identifier += QLatin1Char('-') + *info.build;
    // The identifier names a folder and a file: nothing from the feed may steer the path.
    return QString::fromStdString(bundle::safePathComponent(identifier.toStdString()));
}

std::variant<UpdateInfo, NativeUpdateError>
UpdateService::decodeFeed(const QByteArray& body, int status, const QString& mimeType,
                          const QUrl& finalURL, const QUrl& feedURL) {
    using Kind = NativeUpdateError::Kind;
    // The checks run in a fixed order. First the HTTP status, then the host the answer finally
    // came from, then a sniff for HTML, then the JSON, and last the version and download URL it
    // names.
    if (status == 0) return NativeUpdateError::make(Kind::unexpectedResponse);
    if (status == 404)
        return NativeUpdateError::make(
            Kind::invalidFeed,
            localized("Der Halvmark-Updatefeed ist noch nicht veröffentlicht: ") +
                feedURL.toString());
    if (status < 200 || status > 299)
        return NativeUpdateError::make(
            Kind::invalidFeed,
            localizedFormat(
                "Der Update-Server antwortet mit HTTP %lld. Bitte später erneut versuchen.",
                {QString::number(status)}));
    // When the reply carries no usable URL, the feed URL stands in as the final one.
    const QUrl final = finalURL.isValid() && !finalURL.isEmpty() ? finalURL : feedURL;
    if (!isTrustedDownloadURL(final, feedURL.toString()))
        return NativeUpdateError::make(Kind::invalidDownloadURL);
    // The first 512 bytes are sniffed, so a web page served with a non-HTML MIME type is
    // recognized by its leading "<".
    const QString head = QString::fromUtf8(body.left(512)).trimmed().toLower();
    if (mimeType.toLower() == QLatin1String("text/html") || head.startsWith(QLatin1Char('<')))
        return NativeUpdateError::make(
            Kind::invalidFeed,
            localizedFormat("Der Update-Server liefert eine Webseite statt des "
                            "Halvmark-Updatefeeds. appcast.json und das zugehörige "
                            "Update-Archiv müssen unter %@ veröffentlicht werden.",
                            {feedURL.adjusted(QUrl::RemoveFilename).toString()}));
    auto info = UpdateInfo::decode(body);
    if (!info)
        return NativeUpdateError::make(
            Kind::invalidFeed,
            localized("Der Updatefeed enthält kein gültiges Halvmark-JSON: ") + feedURL.toString());
    if (info->version.isEmpty())
        return NativeUpdateError::make(Kind::invalidFeed,
                                       localized("Im Updatefeed fehlt die Versionsnummer."));
    if (auto error = overlongVersion(*info)) return *error;
    if (!isTrustedDownloadURL(info->downloadURL(), feedURL.toString()))
        return NativeUpdateError::make(Kind::invalidDownloadURL);
    return *info;
}

QNetworkRequest UpdateService::request(const QUrl& url, int timeoutMs) const {
    // The cache is bypassed, so each check sees the server's current feed.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Qt follows redirects only when they do not lower security, so an HTTPS-to-HTTP redirect is
    // refused.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The transfer timeout is an idle limit; the total limits are enforced by the timers in check
    // and prepareForInstallation.
    request.setTransferTimeout(timeoutMs);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    // Extra CA certificates are added to the default set rather than replacing it.
    if (!configuration_.extraCaCertificates.isEmpty())
        ssl.addCaCertificates(configuration_.extraCaCertificates);
    request.setSslConfiguration(ssl);
    return request;
}

QString UpdateService::noReleaseKeyReason() {
    return localized("Dieser Build enthält keinen Release-Schlüssel und kann daher keine Updates "
                     "installieren; er sucht nicht nach Updates.");
}

std::optional<QString> UpdateService::checksUnavailableReason() const {
    // An empty keyring is what makes a build unable to check or install.
    if (!configuration_.keyring.entries().empty()) return std::nullopt;
    return noReleaseKeyReason();
}

void UpdateService::check(std::function<void(UpdateCheckResult)> done) {
    if (auto reason = checksUnavailableReason()) {
        deliver(this, std::move(done), UpdateCheckResult::failed(*reason));
        return;
    }
    const QString text = feedURLString();
    const QUrl url(text, QUrl::StrictMode);
    // The feed URL is compared with itself, which reduces the test to HTTPS and a non-empty host.
    if (!url.isValid() || !isTrustedDownloadURL(url, text)) {
        deliver(this, std::move(done),
                UpdateCheckResult::failed(localized("Ungültige Update-Adresse: ") + text));
        return;
    }
    QNetworkReply* reply = network_.get(request(url, configuration_.checkTimeoutMs));
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    // The idle limit alone lets a server that sends a byte now and then hold the check open.
    auto tooLong = std::make_shared<bool>(false);
    // The timer's context is the reply, so once the reply has been deleted the timer does not
    // fire.
    QTimer::singleShot(configuration_.checkTotalTimeoutMs, reply, [reply, tooLong] {
        *tooLong = true;
        reply->abort();
    });
    // Chunks are appended as they arrive, and the reply is aborted only once, at the first chunk
    // that takes the body past maxFeedBytes.
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, tooLarge] {
        body->append(reply->readAll());
        if (body->size() > maxFeedBytes && !*tooLarge) {
            *tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, body, tooLarge, tooLong, url, done = std::move(done)] {
                // The reply is deleted later, on every path through this handler.
                reply->deleteLater();
                // Each abort ends with a cancel error, so the flags are read first to tell the
                // total time limit and an oversized body apart from other cancellations.
                if (*tooLong) {
                    done(UpdateCheckResult::failed(
                        app::networkErrorReason(QNetworkReply::TimeoutError, url.host())));
                    return;
                }
                if (*tooLarge) {
                    done(UpdateCheckResult::failed(
                        localized("Der Updatefeed enthält kein gültiges Halvmark-JSON: ") +
                        url.toString()));
                    return;
                }
                // The idle limit aborts the reply as a cancel, also after the headers: then the
                // body is cut short and the reply closed.
                if (reply->error() == QNetworkReply::OperationCanceledError ||
                    reply->error() == QNetworkReply::TimeoutError) {
                    done(UpdateCheckResult::failed(
                        app::networkErrorReason(QNetworkReply::TimeoutError, url.host())));
                    return;
                }
                // An aborted reply is closed, so only a reply that finished normally has a
                // remainder to read.
                if (reply->isOpen()) body->append(reply->readAll());
                const int status =
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                // A status of 0 means no HTTP answer arrived at all, and the reply's network error
                // is shown instead.
                if (status == 0) {
                    done(UpdateCheckResult::failed(app::networkErrorReason(*reply)));
                    return;
                }
                QUrl finalURL = reply->url();
                // A redirect that was not followed still names where the feed wanted to go;
                // one away from HTTPS is refused before Qt records its target.
                QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
                // Example: a 302 answer whose target Qt did not record still yields one from its
                // Location header. That target is resolved against the reply's URL on the next
                // lines.
                if (target.isEmpty() && status >= 300 && status <= 399)
                    target = QUrl::fromEncoded(reply->rawHeader("Location"));
                const bool redirect =
                    status >= 300 && status <= 399 && target.isValid() && !target.isEmpty();
                if (redirect) finalURL = reply->url().resolved(target);
                // An insecure redirect, or a 3xx pointing to another host, gives
                // invalidDownloadURL before decodeFeed ever sees the body.
                const bool untrusted =
                    reply->error() == QNetworkReply::InsecureRedirectError ||
                    (redirect && !isTrustedDownloadURL(finalURL, url.toString()));
                const auto decoded =
                    untrusted ? std::variant<UpdateInfo, NativeUpdateError>(NativeUpdateError::make(
                                    NativeUpdateError::Kind::invalidDownloadURL))
                              : decodeFeed(*body, status, mimeTypeOf(reply), finalURL, url);
                if (const auto* error = std::get_if<NativeUpdateError>(&decoded)) {
                    done(UpdateCheckResult::failed(error->errorDescription()));
                    return;
                }
                const UpdateInfo& info = std::get<UpdateInfo>(decoded);
                const int order = compareVersions(info.version, currentVersion());
                // The build decides only when the versions are equal, and a feed without a build
                // counts as "0". Example: feed 2.0 build 12 against installed 2.0 build 11 reports
                // an update.
                if (order > 0 ||
                    (order == 0 &&
                     compareVersions(info.build.value_or(QStringLiteral("0")), currentBuild()) > 0))
                    done(UpdateCheckResult::updateAvailable(info));
                else
                    done(UpdateCheckResult::upToDate(currentVersion()));
            });
}

QString UpdateService::releaseFolder(const UpdateInfo& info) const {
    return configuration_.cacheFolder + QLatin1Char('/') + releaseIdentifier(info);
}

void UpdateService::prepareForInstallation(const UpdateInfo& info,
                                           std::function<void(PrepareOutcome)> done) {
    using Kind = NativeUpdateError::Kind;
    // done is moved, so each path through this function calls failNow at most once.
    auto failNow = [&](NativeUpdateError error) {
        deliver<PrepareOutcome>(this, std::move(done), std::move(error));
    };
    // A size beyond what an update can be is no valid size: nothing is fetched for it.
    if (!info.supportsAutomaticInstallation() ||
        static_cast<quint64>(*info.size) > bundle::maxUpdateArchiveBytes)
        return failNow(NativeUpdateError::make(Kind::missingVerificationMetadata));
    if (auto error = overlongVersion(info)) return failNow(*error);
    const QUrl downloadURL = info.downloadURL();
    if (!isTrustedDownloadURL(downloadURL, feedURLString()))
        return failNow(NativeUpdateError::make(Kind::invalidDownloadURL));
    // The system version is not checked here (the feed's minimum names another platform).
    if (bundle::isOnReadOnlyFileSystem(local(bundlePath_)))
        return failNow(NativeUpdateError::make(Kind::appRunningFromDiskImage));

    const QString folder = releaseFolder(info);
    try {
        // Both the cache folder and the release folder are created with private permissions before
        // anything is written into them.
        bundle::makePrivateDirectories(local(configuration_.cacheFolder));
        bundle::makePrivateDirectories(local(folder));
    } catch (const bundle::BundleError& error) {
        return failNow(
            NativeUpdateError::make(Kind::platform, QString::fromStdString(error.what())));
    }
    // Held through download and verification, so that a launching Halvmark leaves this
    // preparation's files alone.
    std::shared_ptr<bundle::InstallLock> preparing;
    // If another process holds prepare.lock, preparing stays empty and the download continues
    // without the lock.
    if (auto lock = bundle::InstallLock::tryTake(local(configuration_.cacheFolder), nullptr,
                                                 "prepare.lock"))
        preparing = std::make_shared<bundle::InstallLock>(std::move(*lock));
    const QString temporary = folder + QStringLiteral("/download.tmp");
    // A stale temporary file is removed first, because NewOnly makes the open fail if the file
    // still exists.
    QFile::remove(temporary);
    auto file = std::make_shared<QFile>(temporary);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failNow(NativeUpdateError::make(Kind::platform, file->errorString()));
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QNetworkReply* reply = network_.get(request(downloadURL, configuration_.downloadTimeoutMs));
    const qint64 expected = *info.size;
    // The progress state is shared by the total-time timer, readyRead and finished, which all run
    // on this thread.
    struct Progress {
        qint64 received = 0;
        bool tooLarge = false;
        bool tooLong = false;
        QString writeError;
    };
    auto progress = std::make_shared<Progress>();
    QTimer::singleShot(configuration_.downloadTotalTimeoutMs, reply, [reply, progress] {
        progress->tooLong = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, file, progress, expected] {
        if (progress->tooLarge || !progress->writeError.isEmpty()) return;
        const QByteArray data = reply->readAll();
        progress->received += data.size();
        // Past the announced size the answer cannot be the update: stop reading at once.
        if (progress->received > expected) {
            progress->tooLarge = true;
            reply->abort();
        } else if (file->write(data) != data.size()) {
            progress->writeError = file->errorString();
            reply->abort();
        }
    });
    connect(
        reply, &QNetworkReply::finished, this,
        [this, reply, file, progress, expected, info, folder, temporary, downloadURL, preparing,
         done = std::move(done)] {
            reply->deleteLater();
            // An aborted reply is closed: nothing is left to read.
            if (!progress->tooLarge && progress->writeError.isEmpty() && reply->isOpen()) {
                const QByteArray rest = reply->readAll();
                progress->received += rest.size();
                if (progress->received > expected)
                    progress->tooLarge = true;
                else
                    file->write(rest);
            }
            // The file is closed before the checks, so the size read from disk below includes
            // everything written.
            file->close();
            const QUrl finalURL = reply->url().isEmpty() ? downloadURL : reply->url();
            // Every failure removes the temporary file, so the next preparation starts afresh.
            auto fail = [&](NativeUpdateError error) {
                QFile::remove(temporary);
                done(std::move(error));
            };
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Flags set by this code are checked before the reply's own errors, because each of
            // them ends in a cancel.
            if (progress->tooLarge)
                return fail(
                    NativeUpdateError::sizeMismatch(expected, progress->received, finalURL));
            if (progress->tooLong)
                return fail(NativeUpdateError::make(
                    NativeUpdateError::Kind::platform,
                    localized("Der Download hat zu lange gedauert und wurde abgebrochen.")));
            // Nothing here aborts without saying why, so a cancelled transfer has stalled.
            if (reply->error() == QNetworkReply::OperationCanceledError &&
                progress->writeError.isEmpty())
                return fail(NativeUpdateError::make(
                    NativeUpdateError::Kind::platform,
                    localized("Der Download ist ins Stocken geraten und wurde abgebrochen.")));
            if (!progress->writeError.isEmpty())
                return fail(NativeUpdateError::make(NativeUpdateError::Kind::platform,
                                                    progress->writeError));
            if (status == 0)
                return fail(NativeUpdateError::make(NativeUpdateError::Kind::platform,
                                                    app::networkErrorReason(*reply)));
            // The final URL must still be HTTPS on the feed's host after any redirects.
            if (status < 200 || status > 299 || !isTrustedDownloadURL(finalURL, feedURLString()))
                return fail(NativeUpdateError::make(NativeUpdateError::Kind::unexpectedResponse));
            if (reply->error() != QNetworkReply::NoError)
                return fail(NativeUpdateError::make(NativeUpdateError::Kind::platform,
                                                    app::networkErrorReason(*reply)));
            // The size is read from disk rather than from the received counter, so a short write
            // also counts as a mismatch.
            const qint64 actual = QFileInfo(temporary).size();
            if (actual != expected)
                return fail(NativeUpdateError::sizeMismatch(expected, actual, finalURL));
            // The lock and done are handed to the worker, and the temporary file now belongs to
            // verifyOnWorker.
            verifyDownload(info, folder, temporary, preparing, done);
        });
}

void UpdateService::verifyDownload(const UpdateInfo& info, const QString& folder,
                                   const QString& temporary,
                                   std::shared_ptr<bundle::InstallLock> preparing,
                                   std::function<void(PrepareOutcome)> done) {
    const QString image =
        folder + QStringLiteral("/Halvmark-") + releaseIdentifier(info) + QStringLiteral(".dmg");
    QPointer<UpdateService> guard(this);
    // The worker gets copies converted to local paths and never touches the service itself.
    configuration_.taskRunner->start(
        [guard, info, bundlePath = local(bundlePath_), keyring = configuration_.keyring,
         folder = local(folder), temporary = local(temporary), image = local(image),
         hooks = configuration_.recoveryHooks, preparing, done]() mutable {
            PrepareOutcome outcome =
                verifyOnWorker(info, bundlePath, keyring, folder, temporary, image, hooks);
            // The prepare lock is released on the worker as soon as verification ends, before the
            // result is posted.
            preparing.reset();
            // The guard is asked on the GUI thread only: the service may go while this runs.
            app::postToGuiThread([guard, done, outcome] {
                if (guard) done(outcome);
            });
        });
}

std::optional<NativeUpdateError>
UpdateService::scheduleInstallation(const PreparedUpdate& prepared) {
    using Kind = NativeUpdateError::Kind;
    if (!prepared.info.sha256 || !prepared.info.build)
        return NativeUpdateError::make(Kind::missingVerificationMetadata);
    // The bundle path is resolved through symlinks, so both the signature check and the plan name
    // the real folder. The unresolved path is used if resolving fails.
    char* resolved = ::realpath(local(bundlePath_).c_str(), nullptr);
    const std::string appPath = resolved ? std::string(resolved) : local(bundlePath_);
    std::free(resolved);
    bundle::SignatureInfo own;
    try {
        own = bundle::signatureInfo(appPath, configuration_.keyring);
    } catch (const bundle::BundleError& error) {
        return invalidApplication(QString::fromStdString(error.what()));
    }
    if (!own.teamIdentifier || own.teamIdentifier->empty())
        return NativeUpdateError::make(Kind::missingDeveloperSignature);
    const std::string tool = appPath + "/Contents/Helpers/HalvmarkUpdater";
    struct stat toolInfo {};
    // The helper must be a regular, executable file inside the running bundle.
    if (::stat(tool.c_str(), &toolInfo) != 0 || !S_ISREG(toolInfo.st_mode) ||
        ::access(tool.c_str(), X_OK) != 0)
        return NativeUpdateError::make(Kind::missingInstallerHelper);

    // The helper copy and the plan are placed next to the verified archive, in its release folder.
    const std::string folder = bundle::parentPath(local(prepared.dmgPath));
    const std::string copy = folder + "/HalvmarkUpdater";
    const std::string planPath = folder + "/install-plan.json";
    // A copy left by an earlier attempt is removed before the new one is made.
    bundle::removeTree(copy);
    std::string identifier = "local.ruvo.Sendrovi";
    try {
        identifier = bundle::applicationMetadata(appPath).identifier;
    } catch (const bundle::BundleError&) {
    }
    try {
        bundle::copyTree(tool, copy);
        if (::chmod(copy.c_str(), 0755) != 0)
            bundle::throwSystemError("Rechte setzen", copy, errno);
        UpdateInstallPlan plan{prepared.dmgPath,
                               fromLocal(appPath),
                               QString::fromStdString(identifier),
                               QString::fromStdString(*own.teamIdentifier),
                               prepared.info.version,
                               *prepared.info.build,
                               prepared.info.sha256->toLower(),
                               statusFilePath()};
        // Written atomically with owner-only permissions, so the helper never reads a partial
        // plan.
        bundle::writeFileAtomically(planPath, plan.encode().toStdString(), 0600);
    } catch (const bundle::BundleError& error) {
        return NativeUpdateError::make(Kind::installerPreparationFailed,
                                       QString::fromStdString(error.what()));
    }
    // The paths are stored only after every step has succeeded, so a failure leaves no plan that
    // could be launched.
    std::lock_guard guard(lock_);
    scheduledPlanPath_ = fromLocal(planPath);
    scheduledHelperPath_ = fromLocal(copy);
    return std::nullopt;
}

std::optional<QString> UpdateService::launchScheduledInstaller(qint64 parentPID) {
    std::optional<QString> plan, helper;
    {
        std::lock_guard guard(lock_);
        // Swapping under the lock takes both paths and clears them, so each plan is launched at
        // most once. With nothing scheduled, no error is returned.
        plan.swap(scheduledPlanPath_);
        helper.swap(scheduledHelperPath_);
    }
    if (!plan || !helper) return std::nullopt;
    const std::vector<std::string> arguments = {"--plan", local(*plan), "--parent-pid",
                                                std::to_string(parentPID)};
    try {
        // A configured startInstaller replaces the detached start.
        if (configuration_.startInstaller)
            configuration_.startInstaller(local(*helper), arguments);
        else
            bundle::startDetached(local(*helper), arguments);
    } catch (const bundle::BundleError& error) {
        return QString::fromStdString(error.what());
    }
    return std::nullopt;
}

void UpdateService::cancelScheduledInstallation() {
    std::lock_guard guard(lock_);
    scheduledPlanPath_.reset();
    scheduledHelperPath_.reset();
}

QString UpdateService::statusFilePath() const {
    // A failure to create the folder is ignored; a later write then reports its own error.
    try {
        bundle::makePrivateDirectories(local(configuration_.statusFolder));
    } catch (const bundle::BundleError&) {
    }
    return configuration_.statusFolder + QStringLiteral("/last-install.json");
}

std::optional<UpdateInstallResult> UpdateService::consumeInstallStatus() {
    const QString path = statusFilePath();
    bool runsFromLeftover = false;
    // An outcome recovery could not write is shown from memory; any other is in the file.
    auto result = recoverInterruptedInstallation(runsFromLeftover);
    // An older report left in the file (a tool killed before clearing its journal) is this
    // outcome's too: shown once, from memory, or written anew by the restart from a set-aside
    // copy.
    if (result) QFile::remove(path);
    if (!result) {
        std::string bytes;
        try {
            // The status file is read with a 64 KiB cap. A missing, unreadable or malformed file
            // yields nothing.
            bytes = bundle::readSmallFile(local(path), 64 * 1024);
        } catch (const bundle::BundleError&) {
            return std::nullopt;
        }
        result = UpdateInstallResult::decode(QByteArray::fromStdString(bytes));
        if (!result) return std::nullopt;
        // A Halvmark that recovery set aside leaves the report to the restored one.
        if (!runsFromLeftover) QFile::remove(path);
    }
    // Set on either path, so the controller knows to relaunch the restored copy instead of staying
    // open.
    result->restartRequired = runsFromLeftover;
    return result;
}

std::optional<UpdateInstallResult>
UpdateService::recoverInterruptedInstallation(bool& runsFromLeftover) {
    const std::string folder = local(configuration_.statusFolder);
    // While the installer tool runs, it holds the lock and finishes its work itself.
    const auto lock = bundle::InstallLock::tryTake(folder);
    // Without the lock nothing is settled, and installedBundle_ is left as it was.
    if (!lock) return std::nullopt;
    char* resolved = ::realpath(local(bundlePath_).c_str(), nullptr);
    // The running bundle's real path is the default target; a journal replaces it with the target
    // it names.
    std::string target = resolved ? std::string(resolved) : local(bundlePath_);
    std::free(resolved);
    std::optional<UpdateInstallResult> unwritten;
    // The outcome goes to the status file before the journal says it was reported, as the
    // installer tool does it: a launch killed at any point of this recovery loses no report,
    // and a rewritten file is still one report.
    auto report = [&](bool succeeded, const bundle::ReportText& text, const std::string& version) {
        try {
            bundle::writeInstallStatus(local(statusFilePath()),
                                       bundle::InstallStatus::of(succeeded, text, version),
                                       configuration_.recoveryHooks);
        } catch (const bundle::BundleError&) {
            unwritten = UpdateInstallResult::decode(QByteArray::fromStdString(
                bundle::installStatusJSON(bundle::InstallStatus::of(succeeded, text, version))));
        }
    };
    std::vector<std::string> leftovers;
    if (auto journal = bundle::readJournal(folder)) {
        target = journal->target;
        const std::string version = journal->update.version;
        try {
            auto outcome = bundle::settleInstallation(
                *journal, folder, configuration_.recoveryHooks,
                [&](const bundle::RecoveryOutcome& settled) {
                    report(settled.committed,
                           settled.committed
                               ? bundle::ReportText{REPORT_TEXT("Halvmark wurde erfolgreich auf "
                                                                "Version %@ aktualisiert."),
                                                    {bundle::ReportText::data(version)}}
                               : bundle::ReportText{
                                     REPORT_TEXT("Das Update ist fehlgeschlagen: %@"),
                                     {REPORT_TEXT("Die Installation wurde unterbrochen und "
                                                  "rückgängig gemacht.")}},
                           version);
                },
                runningBundle_);
            leftovers = std::move(outcome.leftovers);
            // inUseSetAside means the bundle this process runs from was moved away during
            // recovery.
            runsFromLeftover = outcome.inUseSetAside;
        } catch (const std::exception& error) {
            // The journal stays for the next attempt; the failure is told once.
            if (!journal->failureReported) {
                report(false,
                       {REPORT_TEXT("Das Update ist fehlgeschlagen: %@"),
                        {bundle::ReportText::data(bundle::shownText(error.what(), 300))}},
                       version);
                journal->failureReported = true;
                try {
                    bundle::writeJournal(folder, *journal, configuration_.recoveryHooks);
                } catch (const bundle::BundleError&) {
                }
            }
        }
    }
    // relaunchInstalledApplication starts this bundle's program.
    installedBundle_ = target;
    removeNamedLeftovers(target, std::move(leftovers));
    return unwritten;
}

void UpdateService::removeNamedLeftovers(const std::string& target,
                                         std::vector<std::string> leftovers) {
    const std::string status = local(configuration_.statusFolder);
    // Leftovers named for the target and the status folder are always collected.
    for (auto& path : bundle::namedLeftovers(target, status))
        leftovers.push_back(std::move(path));
    // A preparation that runs in another Halvmark keeps its files; the removal holds the lock
    // until it ends.
    const std::string cache = local(configuration_.cacheFolder);
    std::shared_ptr<bundle::InstallLock> preparing;
    // Release-folder leftovers are collected only while prepare.lock can be taken. A running
    // preparation therefore keeps its files until a later launch.
    if (auto lock = bundle::InstallLock::tryTake(cache, nullptr, "prepare.lock")) {
        preparing = std::make_shared<bundle::InstallLock>(std::move(*lock));
        for (const auto& release : QDir(configuration_.cacheFolder)
                                       .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            for (auto& path : bundle::releaseFolderLeftovers(cache + "/" + local(release)))
                leftovers.push_back(std::move(path));
    }
    // Single files go at once: a fixed name such as "download.tmp" could otherwise be made anew
    // by a preparation of this Halvmark before the removal reaches it.
    const auto folders =
        std::stable_partition(leftovers.begin(), leftovers.end(), [](const std::string& path) {
            struct stat info {};
            return ::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
        });
    // Files are removed synchronously. The bundle in use is passed along, presumably so it is not
    // removed even when listed.
    bundle::removeLeftovers({leftovers.begin(), folders}, configuration_.recoveryHooks,
                            runningBundle_);
    leftovers.erase(leftovers.begin(), folders);
    if (leftovers.empty()) return;
    // A killed preparation's unpack folder can hold 100,000 entries: the first window does not
    // wait for its removal. Folder names are unique, so nothing made meanwhile is among them.
    configuration_.taskRunner->start([leftovers = std::move(leftovers),
                                      hooks = configuration_.recoveryHooks,
                                      inUse = runningBundle_, preparing]() mutable {
        bundle::removeLeftovers(leftovers, hooks, inUse);
        preparing.reset();
    });
}

bool UpdateService::relaunchInstalledApplication(const UpdateInstallResult& report,
                                                 qint64 processID) {
    const std::string status = local(statusFilePath());
    // Recovery left the report in the status file; one shown from memory is written now.
    if (::access(status.c_str(), F_OK) != 0) {
        try {
            bundle::writeInstallStatus(status,
                                       {report.succeeded, report.message.toStdString(),
                                        report.version.toStdString(), std::nullopt},
                                       configuration_.recoveryHooks);
        } catch (const bundle::BundleError&) {
            return false;
        }
    }
    // Started once this process has ended: then its folder can go, even on FUSE.
    if (app::startAfterProcessEnds(fromLocal(bundle::bundleProgram(installedBundle_)),
                                   processID))
        return true;
    // This Halvmark shows the report itself.
    ::unlink(status.c_str());
    // Returning false makes the controller show the report instead of quitting.
    return false;
}

} // namespace sendrovi::update

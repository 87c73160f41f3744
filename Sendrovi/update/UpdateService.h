#pragma once

// The non-visual half of self-update: the feed check over HTTPS, the download with its size,
// checksum, archive and signature checks, and the hand-over to the installer tool. Lives on
// the GUI thread; hashing, unpacking and verifying run on a worker thread.

#include "update/UpdateServicing.h"

#include "bundle/BundleReplacement.h"
#include "bundle/InstallJournal.h"
#include "bundle/Keyring.h"
#include "viewmodel/TaskRunner.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSettings>
#include <QSslCertificate>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sendrovi::update {

class UpdateService final : public QObject, public UpdateServicing {
    Q_OBJECT

public:
    struct Configuration {
        QString defaultFeedURL = QStringLiteral("https://") + defaultUpdateHost() +
                                 QStringLiteral("/updates/Halvmark/appcast.json");
        QSettings* settings = nullptr; // nothing: the application's QSettings
        QString bundlePath;            // nothing: the bundle the running program lies in
        QString cacheFolder;           // nothing: $XDG_CACHE_HOME/local.ruvo.Sendrovi/Updates
        QString statusFolder;          // nothing: $XDG_DATA_HOME/local.ruvo.Sendrovi/Updates
        halvmark::bundle::Keyring keyring = halvmark::bundle::builtInKeyring();
        QList<QSslCertificate> extraCaCertificates;
        int checkTimeoutMs = 15'000;            // the feed request may stay idle this long
        int checkTotalTimeoutMs = 60'000;       // and take this long in all
        int downloadTimeoutMs = 300'000;        // the download may stay idle this long
        int downloadTotalTimeoutMs = 1'800'000; // and take this long in all
        // How an interrupted installation is finished or reversed at launch, and where tests
        // reach into the file work (RENAME_EXCHANGE, named steps, each unlinked file).
        halvmark::bundle::ReplacementHooks recoveryHooks;
        // Where verification runs (nothing: a thread pool of its own).
        std::shared_ptr<app::TaskRunner> taskRunner;
        // Starts the installer tool without waiting for it (nothing: a detached process).
        std::function<void(const std::string& program, const std::vector<std::string>& arguments)>
            startInstaller;
    };

    static constexpr qint64 maxFeedBytes = 1024 * 1024;
    // The update settings, kept with the application's: only this service reads and writes
    // them (the settings window through the service).
    static constexpr const char* feedURLKey = "sendrovi_update_feed_url";
    static constexpr const char* checkAtLaunchKey = "sendrovi_update_check_at_launch";
    static constexpr bool checksAtLaunchByDefault = true;

    explicit UpdateService(Configuration configuration, QObject* parent = nullptr);
    ~UpdateService() override;
    static UpdateService& shared();
    // The configuration `shared()` is built with (the program gives it its own settings);
    // takes effect only when called before the first `shared()`.
    static void configureShared(Configuration configuration);

    QString currentVersion() const override;
    QString currentBuild() const;
    bool checksAtLaunch() const override;
    std::optional<QString> checksUnavailableReason() const override;
    // Why a build whose keyring holds no release key never asks the feed.
    static QString noReleaseKeyReason();
    void setChecksAtLaunch(bool value);
    QString feedURLString() const override;
    void setFeedURLString(const QString& value);
    QString bundlePath() const { return bundlePath_; }

    void check(std::function<void(UpdateCheckResult)> done) override;
    void prepareForInstallation(const UpdateInfo& info,
                                std::function<void(PrepareOutcome)> done) override;
    std::optional<NativeUpdateError> scheduleInstallation(const PreparedUpdate& prepared) override;
    std::optional<QString> launchScheduledInstaller(qint64 parentPID) override;
    void cancelScheduledInstallation() override;
    // Finishes or reverses an installation the installer tool did not end (killed, power
    // lost) and writes its outcome to the status file before it reads that. Never removes the
    // bundle the program was started from; when recovery sets it aside, the result asks for a
    // restart and the report stays for the restored Halvmark. Leftovers are removed later, on
    // the task runner.
    std::optional<UpdateInstallResult> consumeInstallStatus() override;
    bool relaunchInstalledApplication(const UpdateInstallResult& report, qint64 processID) override;

    QString statusFilePath() const;
    QString releaseFolder(const UpdateInfo& info) const;

    static QString normalizedFeedURL(const QString& text, const QString& defaultFeedURL);
    static bool isTrustedDownloadURL(const QUrl& url, const QString& feedURLString);
    static int compareVersions(const QString& left, const QString& right); // -1, 0, 1
    static QString releaseIdentifier(const UpdateInfo& info);
    // Judges the feed answer; `status` 0 means the answer was not HTTP.
    static std::variant<UpdateInfo, NativeUpdateError>
    decodeFeed(const QByteArray& body, int status, const QString& mimeType, const QUrl& finalURL,
               const QUrl& feedURL);

private:
    // Nothing unless an outcome could not be written to the status file.
    std::optional<UpdateInstallResult> recoverInterruptedInstallation(bool& runsFromLeftover);
    // Collects what killed runs left where only names tell (under the install lock) and
    // removes it on the task runner.
    void removeNamedLeftovers(const std::string& target, std::vector<std::string> leftovers);
    QNetworkRequest request(const QUrl& url, int timeoutMs) const;
    void verifyDownload(const UpdateInfo& info, const QString& folder, const QString& temporary,
                        std::shared_ptr<halvmark::bundle::InstallLock> preparing,
                        std::function<void(PrepareOutcome)> done);

    Configuration configuration_;
    QString bundlePath_;
    // The folder the program was started from, which nothing here may remove. It stays open,
    // so that its inode number cannot pass to another folder while the program runs.
    std::optional<halvmark::bundle::FolderIdentity> runningBundle_;
    int runningBundleFolder_ = -1;
    // The installed bundle as recovery last found it: where a restart goes.
    std::string installedBundle_;
    QNetworkAccessManager network_;
    mutable std::mutex lock_; // guards only the two scheduled paths
    std::optional<QString> scheduledPlanPath_;
    std::optional<QString> scheduledHelperPath_;
};

} // namespace sendrovi::update

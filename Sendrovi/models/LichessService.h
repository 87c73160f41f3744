#pragma once

// Client of the online puzzle service: the daily puzzle, a new puzzle by theme, difficulty
// and colour, and a puzzle by id. One request at a time (a new one cancels the old), and
// after an HTTP 429 answer requests are refused locally until the wait has passed.
// Lives on the GUI thread; completions are called there, always after the call returned.

#include "models/LichessPuzzle.h"
#include "models/LichessTheme.h"
#include "rules/ChessTypes.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace sendrovi::app {

// The request was cancelled (by the caller or by a newer request): show no message.
struct LichessCancelled {
    bool operator==(const LichessCancelled&) const = default;
};

using LichessFetchOutcome = std::variant<OnlinePuzzle, LichessPuzzleError, LichessCancelled>;

class LichessService final : public QObject {
    Q_OBJECT

public:
    struct Configuration {
        QUrl baseURL = QUrl(QStringLiteral("https://lichess.org"));
        QUrl updatePageURL = QUrl(QStringLiteral("https://halvmark.app/updates/Halvmark/"));
        int requestTimeoutMs = 15'000;  // no data for this long ends the request
        int resourceTimeoutMs = 30'000; // the whole exchange
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    };

    using Completion = std::function<void(LichessFetchOutcome)>;

    explicit LichessService(QObject* parent = nullptr);
    explicit LichessService(Configuration configuration, QObject* parent = nullptr);
    ~LichessService() override;

    // The application's instance, made on first use on the GUI thread.
    static LichessService& shared();

    void fetchDailyPuzzle(Completion completion);
    void fetchNextPuzzle(const std::optional<QString>& theme,
                         std::optional<LichessPuzzleDifficulty> difficulty,
                         std::optional<Color> color, Completion completion);
    // The id as typed: blanks at the ends and every "#" are removed; only letters and
    // digits are accepted.
    void fetchPuzzleById(const QString& id, Completion completion);
    void cancelCurrentRequest();

    const Configuration& configuration() const { return configuration_; }
    bool hasRequestInFlight() const { return current_ != nullptr; }
    std::optional<QDateTime> rateLimitResetDate() const { return rateLimitResetDate_; }

    // Seconds from a "Retry-After" value: a whole number as written, or an HTTP date
    // (seconds until then, rounded up; 60 when already past).
    static std::optional<qint64> parseRetryAfter(const std::optional<QString>& header,
                                                 const QDateTime& now);

private:
    struct Request;

    void executeRequest(const QUrl& url, Completion completion);
    void fail(Completion completion, LichessPuzzleError error);
    void onFinished(const std::shared_ptr<Request>& request);
    void finish(const std::shared_ptr<Request>& request, LichessFetchOutcome outcome);

    Configuration configuration_;
    QNetworkAccessManager network_;
    LichessPuzzleValidator validator_;
    std::shared_ptr<Request> current_;
    std::optional<QDateTime> rateLimitResetDate_;
};

} // namespace sendrovi::app

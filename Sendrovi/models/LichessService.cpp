/*
 * Fetches puzzles from the service over HTTP, one request at a time, and reports each as an
 * OnlinePuzzle, an error or a cancellation through the caller's completion. The fetch methods
 * build the address and hand it to executeRequest, which refuses early while a rate limit runs,
 * aborts the previous request and starts a reply under two timeouts. onFinished sorts the reply
 * into transport failure, rate limit, not found, server error or body, decodes and validates the
 * body, and finish runs the completion at most once per request.
 */
#include "models/LichessService.h"

#include "localization/NetworkErrorText.h"

#include "models/AppLanguage.h"
#include "models/LibraryPuzzle.h"

#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimeZone>
#include <QTimer>
#include <QUrlQuery>

#include <cmath>

namespace sendrovi::app {

namespace {

// The least wait after a 429: shorter, missing or past Retry-After values are raised to this.
constexpr qint64 kShortestRateLimitWait = 60;

qint64 secondsRoundedUp(const QDateTime& from, const QDateTime& to) {
    // Rounds up to whole seconds: 1500 ms gives 2, 200 ms gives 1, and a moment already past gives
    // 0 or less.
    return static_cast<qint64>(std::ceil(static_cast<double>(from.msecsTo(to)) / 1000.0));
}

} // namespace

// Shared by current_, the timeout timer and the finished handler; each holds its own pointer, so
// the record outlives whichever of them lets go first, and QPointer turns null if the reply is
// deleted.
struct LichessService::Request {
    QPointer<QNetworkReply> reply;
    Completion completion;
    QUrl url;
    bool cancelled = false;
    bool timedOut = false;
    bool finished = false;
};

LichessService::LichessService(QObject* parent) : LichessService(Configuration{}, parent) {}

LichessService::LichessService(Configuration configuration, QObject* parent)
    : QObject(parent), configuration_(std::move(configuration)) {
    validator_.siteURL = configuration_.baseURL;
    // The validator uses the same base address and clock as the requests, so puzzle pages and
    // fetchedAt follow the configuration.
    validator_.now = configuration_.now;
}

LichessService::~LichessService() { cancelCurrentRequest(); }

LichessService& LichessService::shared() {
    static LichessService* service = new LichessService(); // lives until the process ends
    return *service;
}

void LichessService::fail(Completion completion, LichessPuzzleError error) {
    // Queued, so the completion runs from the event loop after the fetch call returns, just as it
    // does for a network answer.
    QMetaObject::invokeMethod(
        this, [completion = std::move(completion), error = std::move(error)] { completion(error); },
        Qt::QueuedConnection);
}

void LichessService::fetchDailyPuzzle(Completion completion) {
    QUrl url = configuration_.baseURL;
    url.setPath(configuration_.baseURL.path() + QStringLiteral("/api/puzzle/daily"));
    if (!url.isValid())
        return fail(std::move(completion),
                    LichessPuzzleError::networkError(localized("Ungültige URL für Tagesaufgabe")));
    executeRequest(url, std::move(completion));
}

void LichessService::fetchNextPuzzle(const std::optional<QString>& theme,
                                     std::optional<LichessPuzzleDifficulty> difficulty,
                                     std::optional<Color> color, Completion completion) {
    QUrlQuery query;
    // An empty theme or "all" in any letter case sends no angle, asking for any theme.
    if (theme && !theme->isEmpty() && theme->toLower() != QLatin1String("all"))
        query.addQueryItem(QStringLiteral("angle"), *theme);
    if (difficulty) {
        if (const auto value = lichessPuzzleDifficulty::queryParameterValue(*difficulty))
            query.addQueryItem(QStringLiteral("difficulty"), *value);
    }
    if (color)
        query.addQueryItem(QStringLiteral("color"), *color == Color::white ? QStringLiteral("white")
                                                                           : QStringLiteral("black"));
    QUrl url = configuration_.baseURL;
    url.setPath(configuration_.baseURL.path() + QStringLiteral("/api/puzzle/next"));
    if (!query.isEmpty()) url.setQuery(query);
    if (!url.isValid())
        return fail(std::move(completion), LichessPuzzleError::networkError(
                                               localized("Ungültige URL-Parameter für nächste Aufgabe")));
    executeRequest(url, std::move(completion));
}

void LichessService::fetchPuzzleById(const QString& id, Completion completion) {
    QString cleaned = id.trimmed();
    // Every '#' is removed, not only a leading one: " #aB3c" becomes "aB3c".
    cleaned.remove(QLatin1Char('#'));
    if (cleaned.isEmpty())
        return fail(std::move(completion), LichessPuzzleError::networkError(localized(
                                               "Bitte gib eine gültige Lichess-Aufgaben-ID ein.")));
    // The id becomes one path segment: "/", "?", "%" or ".." must never reach the address.
    static const QRegularExpression plainId(QStringLiteral("^[A-Za-z0-9]+$"));
    if (!plainId.match(cleaned).hasMatch())
        return fail(std::move(completion),
                    LichessPuzzleError::networkError(
                        localizedFormat("Ungültige URL für Aufgaben-ID '%@'", {cleaned})));
    QUrl url = configuration_.baseURL;
    url.setPath(configuration_.baseURL.path() + QStringLiteral("/api/puzzle/") + cleaned);
    executeRequest(url, std::move(completion));
}

void LichessService::cancelCurrentRequest() {
    if (!current_) return;
    auto request = std::move(current_);
    // Marked before the abort so onFinished reports a cancellation rather than a network error.
    request->cancelled = true;
    if (request->reply) request->reply->abort();
}

void LichessService::executeRequest(const QUrl& url, Completion completion) {
    const QDateTime now = configuration_.now();
    // While a rate limit runs, a new fetch fails with the seconds left and the running request is
    // left alone; once the reset time has passed, the limit is dropped.
    if (rateLimitResetDate_) {
        const qint64 remaining = secondsRoundedUp(now, *rateLimitResetDate_);
        if (remaining >= 1)
            return fail(std::move(completion), LichessPuzzleError::rateLimited(remaining));
        rateLimitResetDate_.reset();
    }
    cancelCurrentRequest();

    QNetworkRequest networkRequest(url);
    // The transfer timeout aborts when no data arrives for that long; the timer below bounds the
    // whole request.
    networkRequest.setTransferTimeout(configuration_.requestTimeoutMs);
    networkRequest.setRawHeader("User-Agent",
                                "Halvmark/1.0.3 (Linux; Chess Tactics Trainer; +" +
                                    configuration_.updatePageURL.toEncoded() + ")");
    networkRequest.setRawHeader("Accept", "application/json");

    auto request = std::make_shared<Request>();
    request->completion = std::move(completion);
    request->url = url;
    request->reply = network_.get(networkRequest);
    current_ = request;

    QNetworkReply* reply = request->reply;
    // Parented to the reply, so the timer is deleted with it and cannot fire after the reply is
    // gone.
    auto* resourceTimer = new QTimer(reply);
    resourceTimer->setSingleShot(true);
    connect(resourceTimer, &QTimer::timeout, reply, [request] {
        request->timedOut = true;
        if (request->reply) request->reply->abort();
    });
    resourceTimer->start(configuration_.resourceTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, request] { onFinished(request); });
}

void LichessService::finish(const std::shared_ptr<Request>& request, LichessFetchOutcome outcome) {
    if (request->finished) return;
    // The flag makes later calls for the same request return, so the completion runs at most once.
    request->finished = true;
    // Only the request that is still current is forgotten: a replaced one that ends late
    // must not take the newer request's handle with it.
    if (current_ == request) current_.reset();
    if (request->reply) request->reply->deleteLater();
    // The completion runs last, when current_ no longer holds this request, so it may start the
    // next fetch at once.
    request->completion(std::move(outcome));
}

void LichessService::onFinished(const std::shared_ptr<Request>& request) {
    QNetworkReply* reply = request->reply;
    // A cancelled request or a reply already deleted ends as a cancellation, whatever the reply's
    // error.
    if (request->cancelled || !reply) return finish(request, LichessCancelled{});

    // An error without an HTTP status is a transport failure; an error that comes with a status,
    // such as a 404, falls through to the status checks below.
    if (reply->error() != QNetworkReply::NoError &&
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull()) {
        const bool timedOut = request->timedOut || reply->error() == QNetworkReply::TimeoutError ||
                              reply->error() == QNetworkReply::OperationCanceledError;
        const QString text =
            timedOut ? localized("Die Anfrage hat zu lange gedauert.") : networkErrorReason(*reply);
        return finish(request, LichessPuzzleError::networkError(text));
    }

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid())
        return finish(request, LichessPuzzleError::networkError(
                                   localized("Keine gültige HTTP-Antwort erhalten.")));
    const int status = statusAttribute.toInt();

    if (status == 429) {
        std::optional<QString> header;
        if (reply->hasRawHeader("Retry-After"))
            header = QString::fromLatin1(reply->rawHeader("Retry-After"));
        const QDateTime now = configuration_.now();
        const auto parsed = parseRetryAfter(header, now);
        // A Retry-After of 120 waits 120 s; 30, a negative value, an unreadable header or none
        // wait 60 s.
        const qint64 wait =
            parsed && *parsed > kShortestRateLimitWait ? *parsed : kShortestRateLimitWait;
        rateLimitResetDate_ = now.addSecs(wait);
        return finish(request, LichessPuzzleError::rateLimited(wait));
    }
    if (status == 404) {
        // The last path segment is reported: for a lookup it is the id, for the daily or next
        // address the segment "daily" or "next".
        const QString component = request->url.path().section(QLatin1Char('/'), -1);
        return finish(request, LichessPuzzleError::notFound(component));
    }
    if (status < 200 || status > 299) return finish(request, LichessPuzzleError::serverError(status));

    const auto decoded = LichessPuzzleResponse::decode(reply->readAll());
    if (const auto* error = std::get_if<LichessPuzzleResponse::DecodingError>(&decoded))
        return finish(request, LichessPuzzleError::networkError(localizedFormat(
                                   "Ungültige Datenstruktur von Lichess: %@", {error->description})));
    auto validated = validator_.validate(std::get<LichessPuzzleResponse>(decoded));
    if (auto* puzzle = std::get_if<OnlinePuzzle>(&validated)) return finish(request, std::move(*puzzle));
    finish(request, std::get<LichessPuzzleError>(validated));
}

std::optional<qint64> LichessService::parseRetryAfter(const std::optional<QString>& header,
                                                      const QDateTime& now) {
    if (!header) return std::nullopt;
    const QString text = trimBlanks(*header);
    if (text.isEmpty()) return std::nullopt;
    // A signed integer is returned as is, negative included; a value too large for qint64 fails
    // toLongLong and then fails the date pattern too.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (integer.match(text).hasMatch()) {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (ok) return value;
    }
    // HTTP date: "Wed, 21 Oct 2015 07:28:00 GMT".
    static const QRegularExpression httpDate(
        QStringLiteral("^([A-Za-z]{3}, \\d{2} [A-Za-z]{3} \\d{4} \\d{2}:\\d{2}:\\d{2}) (GMT|UTC)$"));
    const auto match = httpDate.match(text);
    if (!match.hasMatch()) return std::nullopt;
    QDateTime date =
        QLocale::c().toDateTime(match.captured(1), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!date.isValid()) return std::nullopt;
    date.setTimeZone(QTimeZone::utc());
    const qint64 seconds = secondsRoundedUp(now, date);
    // A date already past gives the shortest wait; one 90.4 s ahead gives 91.
    return seconds < 1 ? kShortestRateLimitWait : seconds;
}

} // namespace sendrovi::app

#pragma once

// The online puzzle service's answer records, the error of the online puzzle client, and the
// validator that rebuilds and checks a puzzle before it reaches the trainer.

#include "models/JsonTypes.h"
#include "models/OnlinePuzzle.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace sendrovi::app {

struct LichessPerf {
    std::optional<QString> key;
    std::optional<QString> name;
};

struct LichessPlayer {
    std::optional<QString> name;
    std::optional<QString> id;
    std::optional<QString> color;
    std::optional<qint64> rating;
    std::optional<QString> title;
};

struct LichessGame {
    QString id;
    std::optional<LichessPerf> perf;
    std::optional<bool> rated;
    std::optional<std::vector<LichessPlayer>> players;
    QString pgn;
    std::optional<QString> clock;
};

struct LichessPuzzleRaw {
    QString id;
    qint64 rating = 0;
    std::optional<qint64> plays;
    std::vector<QString> solution;
    std::vector<QString> themes;
    std::optional<qint64> initialPly;
    std::optional<QString> fen;
    std::optional<QString> lastMove;
};

struct LichessPuzzleResponse {
    LichessGame game;
    LichessPuzzleRaw puzzle;

    // The German reason when the JSON does not have the answer's form.
    struct DecodingError {
        QString description;
    };
    static std::variant<LichessPuzzleResponse, DecodingError> decode(const QByteArray& body);
};

class LichessPuzzleError {
public:
    enum class Kind {
        invalidFEN,
        pgnParseFailed,
        invalidInitialPly,
        illegalSolutionMove,
        rateLimited,
        networkError,
        notFound,
        serverError,
        emptySolution,
        missingFENAndPGN,
    };

    Kind kind = Kind::networkError;
    QString text; // FEN/PGN description, network text, not-found id, or the illegal move
    qint64 number = 0; // ply index, step, seconds or HTTP status
    qint64 available = 0;
    QString fen; // carried with illegalSolutionMove, not shown

    static LichessPuzzleError invalidFEN(QString description);
    static LichessPuzzleError pgnParseFailed(QString description);
    static LichessPuzzleError invalidInitialPly(qint64 ply, qint64 available);
    static LichessPuzzleError illegalSolutionMove(QString uci, qint64 step, QString fen);
    static LichessPuzzleError rateLimited(qint64 retryAfterSeconds);
    static LichessPuzzleError networkError(QString text);
    static LichessPuzzleError notFound(QString id);
    static LichessPuzzleError serverError(qint64 statusCode);
    static LichessPuzzleError emptySolution();
    static LichessPuzzleError missingFENAndPGN();

    QString errorDescription() const;

    bool operator==(const LichessPuzzleError&) const = default;
};

struct LichessPuzzleValidator {
    // The service's web site; the puzzle's page is this + "/training/" + id.
    QUrl siteURL = QUrl(QStringLiteral("https://lichess.org"));
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

    std::variant<OnlinePuzzle, LichessPuzzleError> validate(const LichessPuzzleResponse& response) const;
};

} // namespace sendrovi::app

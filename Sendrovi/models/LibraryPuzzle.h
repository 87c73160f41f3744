#pragma once

// One entry of the user's own puzzle library.

#include "models/JsonTypes.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

namespace sendrovi::app {

struct LibraryPuzzle {
    // The longest mate goal a file may hold; the mate prover searches no further.
    static constexpr qint64 maxMateIn = 10000;

    QUuid id;
    QString title;
    QString fen;
    QString author;
    QString source;
    std::vector<QString> motifs;
    std::optional<qint64> mateIn;
    QString notes;
    bool isFavorite = false;
    QDateTime createdAt;

    // "Taktik", or "Matt in N"; fixed text, not localized.
    QString goalLabel() const;
    // Case- and diacritic-insensitive substring search over title, author, source, notes,
    // goal label and motifs, joined by blanks.
    bool matches(const QString& query) const;
    // "Gabel, Spieß;; Fesselung ," gives the three names in input order.
    static std::vector<QString> parseMotifs(const QString& text);

    Json toJson(DateCoding coding = DateCoding::iso8601) const;
    // Nothing unless every key has its type, the FEN reads as a position and the mate goal
    // lies in 0...maxMateIn.
    static std::optional<LibraryPuzzle> fromJson(const Json& value,
                                                 DateCoding coding = DateCoding::iso8601);

    bool operator==(const LibraryPuzzle&) const = default;
};

// Blanks and tabs only (Unicode Zs and U+0009); line breaks stay.
QString trimBlanks(const QString& text);
// Lower case without diacritics, for searches that ignore both; every search of the
// application (library, game picker) folds query and text with it.
QString searchFolded(const QString& text);

} // namespace sendrovi::app

/*
 * Implements the library entry's search, motif parsing and JSON coding, and the blank trimming and
 * search folding that other searches reuse. fromJson reads every member with the checked readers
 * before it parses the id, the date and the FEN, so one member of the wrong kind rejects the whole
 * record. toJson writes the same keys, leaving out mateIn when there is no goal.
 */
#include "models/LibraryPuzzle.h"

#include "models/JsonCoding.h"
#include "rules/Position.h"

namespace sendrovi::app {

namespace {

// Line breaks are category Cc, not Zs, so they never count as blanks.
bool isBlank(QChar c) {
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    // With " ab\n\t", begin stops at 1 and end at 4, giving "ab\n"; an all-blank text gives the
    // empty string.
    return text.mid(begin, end - begin);
}

QString searchFolded(const QString& text) {
    // Compatibility decomposition splits an accented letter into its base and combining marks,
    // which the loop below drops, so "Éclair" folds to "eclair".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const auto category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        folded += c;
    }
    return folded.toCaseFolded();
}

QString LibraryPuzzle::goalLabel() const {
    if (!mateIn) return QStringLiteral(QT_TR_NOOP("Taktik"));
    return QStringLiteral("Matt in ") + QString::number(*mateIn);
}

bool LibraryPuzzle::matches(const QString& query) const {
    const QString trimmed = trimBlanks(query);
    // A query of blanks only matches every entry.
    if (trimmed.isEmpty()) return true;
    QStringList pieces{title, author, source, notes, goalLabel()};
    for (const QString& motif : motifs) pieces << motif;
    // Because the fields are joined by spaces, a query may span the end of one field and the start
    // of the next.
    return searchFolded(pieces.join(QLatin1Char(' '))).contains(searchFolded(trimmed));
}

std::vector<QString> LibraryPuzzle::parseMotifs(const QString& text) {
    std::vector<QString> names;
    QString current;
    auto flush = [&] {
        const QString trimmed = trimBlanks(current);
        // Empty pieces between adjacent separators are dropped; duplicates are kept.
        if (!trimmed.isEmpty()) names.push_back(trimmed);
        current.clear();
    };
    for (QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char(';'))
            flush();
        else
            current += c;
    }
    flush();
    return names;
}

Json LibraryPuzzle::toJson(DateCoding coding) const {
    Json object{{"id", utf8(uuidText(id))},
                {"title", utf8(title)},
                {"fen", utf8(fen)},
                {"author", utf8(author)},
                {"source", utf8(source)},
                {"motifs", stringList(motifs)},
                {"notes", utf8(notes)},
                {"isFavorite", isFavorite},
                {"createdAt", encodeDate(createdAt, coding)}};
    if (mateIn) object["mateIn"] = *mateIn;
    return object;
}

std::optional<LibraryPuzzle> LibraryPuzzle::fromJson(const Json& value, DateCoding coding) {
    if (!value.is_object()) return std::nullopt;
    const auto idText = readString(value, "id");
    const auto title = readString(value, "title");
    const auto fen = readString(value, "fen");
    const auto author = readString(value, "author");
    const auto source = readString(value, "source");
    const auto motifs = readStringList(value, "motifs");
    // The outer optional is empty for a wrong kind or a value outside 0...maxMateIn; a missing or
    // null key leaves only the inner one empty, so a puzzle without a goal still decodes.
    const auto mateIn = readOptionalInteger(value, "mateIn", 0, maxMateIn);
    const auto notes = readString(value, "notes");
    const auto favorite = readBool(value, "isFavorite");
    // createdAt is checked with contains because indexing a const object by a missing key is
    // undefined in nlohmann/json.
    if (!idText || !title || !fen || !author || !source || !motifs || !mateIn || !notes ||
        !favorite || !value.contains("createdAt"))
        return std::nullopt;
    const auto id = parseUuid(*idText);
    const auto createdAt = decodeDate(value["createdAt"], coding);
    if (!id || !createdAt || !Position::fromFEN(utf8(*fen))) return std::nullopt;
    return LibraryPuzzle{*id,     *title,  *fen,      *author,  *source,
                         *motifs, *mateIn, *notes,    *favorite, *createdAt};
}

} // namespace sendrovi::app

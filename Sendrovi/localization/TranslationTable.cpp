/*
 * Reads, writes, merges and checks Qt Linguist TS translation tables. parseTable turns TS XML into
 * entries deduplicated by source text and sorted, which is the order the binary search in find()
 * needs. serializeTable writes them back as one "Sendrovi" context. mergedTable rebuilds a table
 * from the texts found in code; activeSources, sourcesForTable and leftoverSources choose which
 * texts take part. tableProblems reports missing, unfinished and placeholder-mismatched
 * translations, comparing formats through formatArguments.
 */
#include "localization/TranslationTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

namespace sendrovi::localization {

namespace {

// IncludeChildElements returns the text of nested elements too, instead of stopping with an error
// on unexpected markup inside source or translation.
QString readElementText(QXmlStreamReader& reader) {
    return reader.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Escapes all five XML special characters, so the result can go into element text and into
// double-quoted attributes alike.
QString escaped(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '"':
            result += QLatin1String("&quot;");
            break;
        case '\'':
            result += QLatin1String("&apos;");
            break;
        default:
            result += c;
        }
    }
    return result;
}

struct Placeholder {
    qsizetype position = -1; // -1: the next argument in turn
    QString kind;            // "@", "lld", or a printf form a caller fills itself (".2f")
};

// Example: "%2$+.2f und %@" gives {position 1, kind "+.2f"} then {position -1, kind "@"}. "%n"
// does not match because 'n' is not among the allowed endings, so count markers are not counted as
// arguments.
std::vector<Placeholder> placeholdersOf(const QString& format) {
    // "%N$" numbers the argument; "%@" and "%lld" are the lookup's own, the printf forms
    // ("%.2f", "%+.2f", "%llu") are filled by their callers and must survive translation too.
    static const QRegularExpression pattern(
        QStringLiteral("%(?:(\\d+)\\$)?([-+#0]*\\d*(?:\\.\\d+)?(?:@|lld|llu|ld|lu|d|u|f|s))"));
    std::vector<Placeholder> found;
    auto matches = pattern.globalMatch(format);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        Placeholder placeholder;
        if (match.hasCaptured(1)) placeholder.position = match.captured(1).toLongLong() - 1;
        placeholder.kind = match.captured(2);
        found.push_back(placeholder);
    }
    return found;
}

} // namespace

// Any "%n" substring counts, including one followed by further letters.
bool isCount(const QString& source) {
    return source.contains(QLatin1String("%n"));
}

// Precondition: entries are sorted by source and unique, as parseTable and mergedTable leave them.
// The pointer refers into entries and is valid only until that vector changes.
const TranslationEntry* TranslationTable::find(const QString& source) const {
    const auto it = std::lower_bound(
        entries.begin(), entries.end(), source,
        [](const TranslationEntry& entry, const QString& key) { return entry.source < key; });
    if (it == entries.end() || it->source != source) return nullptr;
    return &*it;
}

std::optional<TranslationTable> parseTable(const QByteArray& xml, QString* error) {
    QXmlStreamReader reader(xml);
    TranslationTable table;
    std::map<QString, TranslationEntry> bySource;
    bool sawRoot = false;
    // Only start elements matter. TS and message are recognised at any depth; everything else is
    // stepped over.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("TS")) {
            sawRoot = true;
            // A missing language attribute leaves language empty.
            table.language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (reader.name() == QLatin1String("message")) {
            const bool numerus =
                reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            TranslationEntry entry;
            bool hasSource = false;
            // Reads only the direct children of message; the inner loop returns at </message>.
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("source")) {
                    entry.source = readElementText(reader);
                    hasSource = true;
                } else if (reader.name() == QLatin1String("translation")) {
                    // An empty type means finished. "unfinished" sets both finished and vanished
                    // to false.
                    const QString type =
                        reader.attributes().value(QLatin1String("type")).toString();
                    // lupdate's "vanished" was finished before its text left the code,
                    // "obsolete" was not.
                    entry.finished = type.isEmpty() || type == QLatin1String("vanished");
                    entry.vanished =
                        type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                    // A numerus translation collects its numerusform children in order, and other
                    // children are skipped. A plain one takes the whole element text.
                    if (numerus) {
                        while (reader.readNextStartElement()) {
                            if (reader.name() == QLatin1String("numerusform"))
                                entry.numerusForms << readElementText(reader);
                            else
                                reader.skipCurrentElement();
                        }
                    } else {
                        entry.translation = readElementText(reader);
                    }
                } else {
                    reader.skipCurrentElement();
                }
            }
            // A message without a source element is dropped.
            if (!hasSource) continue;
            // A text found in several contexts: the first finished translation wins.
            auto [it, inserted] = bySource.try_emplace(entry.source, entry);
            if (!inserted && !it->second.finished && entry.finished) it->second = entry;
            // The merged entry is vanished only if every copy is: one live copy clears the flag.
            if (!inserted && !entry.vanished) it->second.vanished = false;
        }
    }
    // Parsing fails on an XML error, or when no TS element appeared, for example with empty input.
    // The error text is written only if the caller passed a pointer.
    if (reader.hasError() || !sawRoot) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("no <TS> element");
        return std::nullopt;
    }
    // The map iterates in source order, so the entries come out sorted as find() requires.
    for (auto& [source, entry] : bySource)
        table.entries.push_back(std::move(entry));
    return table;
}

QByteArray serializeTable(const TranslationTable& table) {
    QString out;
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n");
    out += QLatin1String("<TS version=\"2.1\"");
    if (!table.language.isEmpty())
        out += QLatin1String(" language=\"") + escaped(table.language) + QLatin1Char('"');
    // Every entry is written into the single "Sendrovi" context, whatever contexts the parsed file
    // had.
    out += QLatin1String(">\n<context>\n    <name>Sendrovi</name>\n");
    for (const TranslationEntry& entry : table.entries) {
        // A text containing "%n" is always written as numerus, even before it has any forms.
        const bool numerus = isCount(entry.source) || !entry.numerusForms.isEmpty();
        out += numerus ? QLatin1String("    <message numerus=\"yes\">")
                       : QLatin1String("    <message>");
        out += QLatin1String("\n        <source>") + escaped(entry.source) +
               QLatin1String("</source>\n        <translation");
        // These types are the inverse of parseTable: vanished and finished gives "vanished",
        // vanished and unfinished gives "obsolete", a live unfinished entry gives "unfinished",
        // and a live finished one gets no type. Parsing them back yields the same two flags.
        if (entry.vanished)
            out += entry.finished ? QLatin1String(" type=\"vanished\"")
                                  : QLatin1String(" type=\"obsolete\"");
        else if (!entry.finished)
            out += QLatin1String(" type=\"unfinished\"");
        out += QLatin1Char('>');
        if (numerus) {
            // An untranslated count gets one empty numerusform, so the element exists for a
            // translator to fill. It is read back as one empty form.
            const QStringList forms =
                entry.numerusForms.isEmpty() ? QStringList{QString()} : entry.numerusForms;
            for (const QString& form : forms)
                out += QLatin1String("\n            <numerusform>") + escaped(form) +
                       QLatin1String("</numerusform>");
            out += QLatin1String("\n        ");
        } else {
            out += escaped(entry.translation);
        }
        out += QLatin1String("</translation>\n    </message>\n");
    }
    out += QLatin1String("</context>\n</TS>\n");
    // The bytes are UTF-8 to match the encoding declared in the first line.
    return out.toUtf8();
}

std::optional<TranslationTable> readTable(const QString& path, QString* error) {
    QFile file(path);
    // Open errors come from QFile; XML errors come from parseTable through the same error pointer.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return parseTable(file.readAll(), error);
}

bool writeTable(const TranslationTable& table, const QString& path, QString* error) {
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves the old file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(serializeTable(table)) < 0 ||
        !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

// Returns the texts still live in an extracted table, in table order.
QStringList activeSources(const TranslationTable& extracted) {
    QStringList sources;
    for (const TranslationEntry& entry : extracted.entries)
        if (!entry.vanished) sources << entry.source;
    return sources;
}

// A table whose language starts with "de" gets only the count texts. All other tables get every
// source unchanged.
QStringList sourcesForTable(const TranslationTable& table, const QStringList& sources) {
    if (!table.language.startsWith(QLatin1String("de"))) return sources;
    QStringList counts;
    for (const QString& source : sources)
        if (isCount(source)) counts << source;
    return counts;
}

TranslationTable mergedTable(const TranslationTable& table, const QStringList& sources) {
    TranslationTable result;
    result.language = table.language;
    // The set drops duplicate sources. Its iteration order is unspecified, which is why the
    // entries are sorted below for find().
    const QSet<QString> inCode(sources.begin(), sources.end());
    for (const QString& source : inCode) {
        TranslationEntry entry;
        entry.source = source;
        // Translation, finished flag and numerus forms are carried over. A source not yet in the
        // table gets a fresh entry with no translation.
        if (const TranslationEntry* known = table.find(source)) {
            entry.translation = known->translation;
            entry.finished = known->finished;
            entry.numerusForms = known->numerusForms;
        }
        result.entries.push_back(entry);
    }
    // Texts gone from the code leave the table: kept, they would be carried from merge to
    // merge and read by translators for nothing.
    std::sort(
        result.entries.begin(), result.entries.end(),
        [](const TranslationEntry& a, const TranslationEntry& b) { return a.source < b.source; });
    return result;
}

// Lists the live entries of the table that are missing from the code texts, which are the ones
// mergedTable would drop, sorted for stable output.
QStringList leftoverSources(const TranslationTable& table, const QStringList& sources) {
    const QSet<QString> inCode(sources.begin(), sources.end());
    QStringList leftover;
    for (const TranslationEntry& entry : table.entries)
        if (!entry.vanished && !inCode.contains(entry.source)) leftover << entry.source;
    leftover.sort();
    return leftover;
}

// Returns the placeholder kinds ordered by argument position, or nullopt when a position repeats
// or leaves a gap. Example: "%2$@ von %1$lld" gives ["lld", "@"]. "%2$@" alone fails because
// position 1 has no position 0 before it. "%@ %1$@" fails because both placeholders claim position
// 0.
std::optional<QStringList> formatArguments(const QString& format) {
    std::map<qsizetype, QString> byPosition;
    qsizetype next = 0;
    for (const Placeholder& placeholder : placeholdersOf(format)) {
        const qsizetype position = placeholder.position >= 0 ? placeholder.position : next++;
        if (!byPosition.emplace(position, placeholder.kind).second) return std::nullopt;
    }
    QStringList kinds;
    for (const auto& [position, kind] : byPosition) {
        if (position != kinds.size()) return std::nullopt;
        kinds << kind;
    }
    return kinds;
}

QStringList tableProblems(const TranslationTable& table, const QStringList& sources) {
    // Matches Qt's own "%1" style: a number not followed by another digit or '$', so "%1$@" is not
    // flagged.
    static const QRegularExpression qtStyle(QStringLiteral("%\\d+(?![\\d$])"));
    QStringList problems;
    QStringList sorted = sources;
    sorted.sort();
    // Sorting and removing duplicates reports each text once, in a stable order.
    sorted.removeDuplicates();
    for (const QString& source : sorted) {
        const QString quoted = QLatin1Char('"') + source + QLatin1Char('"');
        if (qtStyle.match(source).hasMatch())
            problems << QStringLiteral("uses %1-style placeholders instead of %@ or %lld: ") +
                            quoted;
        const TranslationEntry* entry = table.find(source);
        // A vanished entry counts as missing, because the text is in the sources while the table
        // marks it gone.
        if (!entry || entry->vanished) {
            problems << QStringLiteral("not in the table: ") + quoted;
            continue;
        }
        const bool count = isCount(source);
        // Every language of the application tells one from many, and no more.
        if (count && entry->finished && entry->numerusForms.size() != 2) {
            problems << QStringLiteral("a count needs its singular and plural form: ") + quoted;
            continue;
        }
        const QStringList translations =
            count ? entry->numerusForms : QStringList{entry->translation};
        // An empty translation or numerus form counts as unfinished even when the entry is marked
        // finished.
        if (!entry->finished || translations.contains(QString())) {
            problems << QStringLiteral("translation unfinished: ") + quoted;
            continue;
        }
        // Kinds are compared position by position, so a translation may reorder arguments by
        // numbering them but must keep each argument's kind. Example: "%@ hat %lld" expects ["@",
        // "lld"]. "%2$lld von %1$@" passes, while "%lld von %@" does not.
        const auto expected = formatArguments(source);
        for (const QString& translation : translations) {
            const auto actual = formatArguments(translation);
            if (!actual || expected != actual || qtStyle.match(translation).hasMatch())
                problems << QStringLiteral("placeholders differ: ") + quoted +
                                QStringLiteral(" -> \"") + translation + QLatin1Char('"');
        }
    }
    return problems;
}

} // namespace sendrovi::localization

#pragma once

// The translation tables (Qt Linguist .ts files) as the application keeps them: one context,
// the German text as source, sorted by source so that texts added on different branches
// rarely touch the same lines. Reads any .ts (all contexts merged), which is also how the
// extractor's output is read.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sendrovi::localization {

struct TranslationEntry {
    QString source;
    QString translation;
    bool finished = false;
    // No longer found in the code; kept with its translation in case the text comes back.
    bool vanished = false;
    // A count's forms, in the order of the language's plural rules (singular first); the
    // translation of every text whose source counts with "%n".
    QStringList numerusForms = {};
};

// A text that counts: Qt fills its "%n" in the plural form the number needs.
bool isCount(const QString& source);

struct TranslationTable {
    QString language;
    std::vector<TranslationEntry> entries;

    const TranslationEntry* find(const QString& source) const;
};

// Every message of every context; the same source in several contexts counts once. Returns
// nothing (and sets `error`) when the text is no .ts document.
std::optional<TranslationTable> parseTable(const QByteArray& xml, QString* error = nullptr);
QByteArray serializeTable(const TranslationTable& table);

std::optional<TranslationTable> readTable(const QString& path, QString* error = nullptr);
bool writeTable(const TranslationTable& table, const QString& path, QString* error = nullptr);

// The sources that are not vanished: what the extractor found in the code.
QStringList activeSources(const TranslationTable& extracted);

// The texts a table translates: all of them, or only the counts in the table of the language
// the sources are written in, which gives them their singular.
QStringList sourcesForTable(const TranslationTable& table, const QStringList& sources);

// The table brought up to date with the texts in the code: translations of known texts
// stay, new texts come in unfinished, texts gone from the code are dropped.
TranslationTable mergedTable(const TranslationTable& table, const QStringList& sources);

// The table's texts the code no longer looks up, sorted: a text replaced by another one for
// the same meaning leaves its old entry behind until "update" drops it.
QStringList leftoverSources(const TranslationTable& table, const QStringList& sources);

// The placeholders of a format as they are filled: for each argument in order, "@" for a
// text, "lld" for an integer, or the printf form a caller fills itself (".2f", "+.2f", "llu").
// Nothing when a numbered placeholder leaves a gap or repeats a number.
std::optional<QStringList> formatArguments(const QString& format);

// Why the table is not complete for the texts in the code: missing or unfinished
// translations, counts without their plural forms, placeholders that differ from the source,
// and sources written with Qt's numbered placeholders ("%1") instead of the lookup's "%@" and
// "%lld". Empty when complete.
QStringList tableProblems(const TranslationTable& table, const QStringList& sources);

} // namespace sendrovi::localization

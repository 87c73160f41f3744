/*
 * Tests the translation-table tools. parseTable and serializeTable read and write TS XML,
 * mergedTable rebuilds a table against the sources the code uses, formatArguments pulls out
 * placeholders, and tableProblems, leftoverSources and sourcesForTable check a table against those
 * sources. The local helpers build tables sorted by source, so their entry order matches what a
 * written and reread table holds. The last test reads the shipped tables and checks their wording.
 */
#include "localization/TranslationTable.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace sendrovi::localization;

namespace {

// Builds an English table from the entries, sorted by source. The round-trip test compares entries
// by index and relies on this order.
TranslationTable table(std::initializer_list<TranslationEntry> entries) {
    TranslationTable result;
    result.language = QStringLiteral("en");
    result.entries = entries;
    std::sort(result.entries.begin(), result.entries.end(),
              [](const auto& a, const auto& b) { return a.source < b.source; });
    return result;
}

// A finished entry, not vanished, with a plain translation.
TranslationEntry done(const char* source, const char* translation) {
    return {QString::fromUtf8(source), QString::fromUtf8(translation), true, false};
}

} // namespace

TEST(TranslationTable, ReadsEveryContextOfTheExtractorOutputOnce) {
    // lupdate names a context after the class or namespace a text stands in.
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>sendrovi::app</name>
    <message>
        <source>L&#xf6;sen &amp; &quot;mehr&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sendrovi::panels::Sheet</name>
    <message>
        <source>Lösen &amp; "mehr"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matt in %lld</source>
        <translation>Mate in %lld</translation>
    </message>
</context>
</TS>
)";
    const auto parsed = parseTable(xml);
    ASSERT_TRUE(parsed);
    // Two entries remain: the repeated text and "Matt in %lld", and only the latter has a finished
    // translation.
    ASSERT_EQ(parsed->entries.size(), 2u);
    EXPECT_EQ(activeSources(*parsed),
              (QStringList{QString::fromUtf8("Lösen & \"mehr\""), QStringLiteral("Matt in %lld")}));
    EXPECT_TRUE(parsed->find(QStringLiteral("Matt in %lld"))->finished);

    // Input that is not TS gives no table and fills in the error text.
    QString error;
    EXPECT_FALSE(parseTable("<html>", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TranslationTable, WritesOneSortedContextThatReadsBackTheSame) {
    // The entries cover characters that XML must escape in a source, an unfinished empty entry and
    // a vanished one, so all four fields must survive writing and reading.
    TranslationTable original = table({done("Zeit", "Time"),
                                       done("Ab & <zu> 'x' \"y\"", "A"),
                                       {QStringLiteral("Neu"), QString(), false, false},
                                       {QStringLiteral("Alt"), QStringLiteral("Old"), true, true}});
    const QByteArray xml = serializeTable(original);
    // All entries go into a single context named Sendrovi.
    EXPECT_EQ(xml.count("<context>"), 1);
    EXPECT_TRUE(xml.contains("<name>Sendrovi</name>"));
    EXPECT_TRUE(xml.contains("language=\"en\""));
    const auto back = parseTable(xml);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->entries.size(), original.entries.size());
    for (std::size_t i = 0; i < original.entries.size(); ++i) {
        EXPECT_EQ(back->entries[i].source, original.entries[i].source);
        EXPECT_EQ(back->entries[i].translation, original.entries[i].translation);
        EXPECT_EQ(back->entries[i].finished, original.entries[i].finished);
        EXPECT_EQ(back->entries[i].vanished, original.entries[i].vanished);
    }
}

TEST(TranslationTable, MergeKeepsTranslationsAddsNewTextsAndDropsGoneOnes) {
    // Merging against {Lösen, Neu}: Lösen keeps its finished translation and Neu arrives
    // unfinished. Weg and Leer are not in the list, so both are dropped, translated or not.
    const TranslationTable before = table({done("Lösen", "Solve"),
                                           done("Weg", "Gone"),
                                           {QStringLiteral("Leer"), QString(), false, false}});
    const TranslationTable after =
        mergedTable(before, {QStringLiteral("Lösen"), QStringLiteral("Neu")});
    ASSERT_EQ(after.entries.size(), 2u);
    const TranslationEntry* kept = after.find(QStringLiteral("Lösen"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->translation, QStringLiteral("Solve"));
    EXPECT_TRUE(kept->finished);
    const TranslationEntry* added = after.find(QStringLiteral("Neu"));
    ASSERT_TRUE(added);
    EXPECT_FALSE(added->finished);
    // Texts gone from the code, translated or not, are not carried on.
    EXPECT_FALSE(after.find(QStringLiteral("Weg")));
    EXPECT_FALSE(after.find(QStringLiteral("Leer")));
    // An obsolete entry read from a table is dropped too.
    TranslationTable obsolete = table({done("Alt", "Old")});
    obsolete.entries.front().vanished = true;
    EXPECT_TRUE(mergedTable(obsolete, {}).entries.empty());
}

TEST(TranslationTable, FormatArgumentsFollowTheLookup) {
    struct Case {
        const char* format;
        std::optional<QStringList> arguments;
    };
    // Placeholders come back in argument order, so "%2$lld of %1$@" gives {@, lld}. A % followed
    // by a space is plain text, and precision and sign flags stay in the specifier. A number used
    // twice, or a gap in the numbers, makes the format invalid (nullopt).
    const Case cases[] = {
        {"Matt in %lld", QStringList{"lld"}},
        {"%@ am Zug · %@", QStringList{"@", "@"}},
        {"%2$@ for %1$@", QStringList{"@", "@"}},
        {"%2$lld of %1$@", QStringList{"@", "lld"}},
        {"100 % sicher, 5 % der Züge", QStringList{}},
        {"%llu Knoten in %.2f s", QStringList{"llu", ".2f"}},
        {"Bewertung: %+.2f", QStringList{"+.2f"}},
        {"%1$@ and %1$@", std::nullopt}, // a number used twice
        {"%3$@", std::nullopt},          // a gap
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatArguments(QString::fromUtf8(c.format)), c.arguments) << c.format;
}

TEST(TranslationTable, ProblemsNameEveryTextThatIsNotReady) {
    // Among these entries, Verloren drops its placeholder, Zeit swaps %lld for %@, Offen is
    // unfinished and Weg has vanished. Reordering with %2$ and %1$ is accepted.
    const TranslationTable fr =
        table({done("Lösen", "Résoudre"),
               done("Matt in %lld", "Mat en %lld"),
               done("%@ am Zug", "Trait aux %@"),
               done("%@ gegen %@", "%2$@ contre %1$@"),
               done("Verloren %@", "Perdu"),
               done("Zeit %lld", "Temps %@"),
               {QStringLiteral("Offen"), QStringLiteral("Ouvert"), false, false},
               {QStringLiteral("Weg"), QStringLiteral("Parti"), true, true}});
    // Fehlt is not in the table, and "Version %1" uses the %1 style.
    const QStringList sources{"Lösen",       "Matt in %lld", "%@ am Zug", "%@ gegen %@",
                              "Verloren %@", "Zeit %lld",    "Offen",     "Weg",
                              "Fehlt",       "Version %1"};
    // Seven problems in all: two placeholder mismatches, one unfinished entry, Weg and Fehlt not
    // in the table, and "Version %1" both missing and in the wrong style. A vanished entry counts
    // as absent.
    const QStringList problems = tableProblems(fr, sources);
    // True if any problem line contains the text, so the checks do not depend on the order of the
    // list.
    const auto has = [&](const QString& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const QString& p) { return p.contains(text); });
    };
    EXPECT_TRUE(has(QStringLiteral("placeholders differ: \"Verloren %@\"")));
    EXPECT_TRUE(has(QStringLiteral("placeholders differ: \"Zeit %lld\"")));
    EXPECT_TRUE(has(QStringLiteral("unfinished: \"Offen\"")));
    EXPECT_TRUE(has(QStringLiteral("not in the table: \"Weg\"")));
    EXPECT_TRUE(has(QStringLiteral("not in the table: \"Fehlt\"")));
    EXPECT_TRUE(has(QStringLiteral("%1-style placeholders instead of %@ or %lld: \"Version %1\"")));
    EXPECT_EQ(problems.size(), 7); // Version %1 is also missing from the table

    // Sources whose entries are all in order give no problems.
    EXPECT_TRUE(tableProblems(fr, {"Lösen", "Matt in %lld", "%@ am Zug", "%@ gegen %@"}).isEmpty());
}

// A finished entry with plural forms and no plain translation.
TranslationEntry count(const char* source, QStringList forms) {
    return {QString::fromUtf8(source), QString(), true, false, std::move(forms)};
}

// Counts read "1 unlesbare Einträge": the tables had no plural forms to keep.
TEST(TranslationTable, CountsKeepTheirPluralFormsThroughWritingAndMerging) {
    const TranslationTable original =
        table({count("%n Partien", {"%n game", "%n games"}), done("Lösen", "Solve")});
    // Only the counted entry is written as a numerus message.
    const QByteArray xml = serializeTable(original);
    EXPECT_EQ(xml.count("<message numerus=\"yes\">"), 1);
    const auto back = parseTable(xml);
    ASSERT_TRUE(back);
    const TranslationEntry* games = back->find(QStringLiteral("%n Partien"));
    ASSERT_TRUE(games);
    EXPECT_EQ(games->numerusForms, (QStringList{"%n game", "%n games"}));
    EXPECT_TRUE(games->finished);
    EXPECT_EQ(back->find(QStringLiteral("Lösen"))->translation, QStringLiteral("Solve"));
    // Merging keeps the plural forms of a count that stays and adds a new count as unfinished.
    const TranslationTable merged = mergedTable(*back, {"%n Partien", "%n Züge"});
    EXPECT_EQ(merged.find(QStringLiteral("%n Partien"))->numerusForms, games->numerusForms);
    EXPECT_FALSE(merged.find(QStringLiteral("%n Züge"))->finished);
}

// A text replaced by another one for the same meaning stayed in the tables: the check passed
// with both entries, and translators kept both in step.
TEST(TranslationTable, TheCheckNamesEntriesTheCodeNoLongerLooksUp) {
    // The vanished entry is never a leftover. Leftovers are the live entries whose source the code
    // no longer lists.
    const TranslationEntry gone{QStringLiteral("Alt"), QStringLiteral("Old"), true, true};
    const TranslationTable en =
        table({count("%n Plies", {"%n ply", "%n plies"}),
               count("%n Halbzüge", {"%n ply", "%n plies"}), done("Lösen", "Solve"), gone});
    // Halbzüge and Lösen are still in use, so only %n Plies is left over. Extra sources such as
    // Neu change nothing, and with no sources every live entry is left over.
    EXPECT_EQ(leftoverSources(en, {"%n Halbzüge", "Lösen"}), QStringList{"%n Plies"});
    EXPECT_EQ(leftoverSources(en, {"%n Plies", "%n Halbzüge", "Lösen", "Neu"}), QStringList());
    EXPECT_EQ(leftoverSources(en, {}), (QStringList{"%n Halbzüge", "%n Plies", "Lösen"}));
}

TEST(TranslationTable, ACountNeedsItsSingularAndPluralWithTheSourcesPlaceholders) {
    // Partien is complete, Züge has only one form, the singular for Fehler loses %@, and Linien is
    // a plain entry for a %n source.
    const TranslationTable en = table(
        {count("%n Partien", {"%n game", "%n games"}), count("%n Züge", {"%n moves"}),
         count("%@: %n Fehler", {"%n mistake", "%@: %n mistakes"}), done("%n Linien", "%n lines")});
    const QStringList problems =
        tableProblems(en, {"%n Partien", "%n Züge", "%@: %n Fehler", "%n Linien"});
    EXPECT_EQ(problems, (QStringList{"placeholders differ: \"%@: %n Fehler\" -> \"%n mistake\"",
                                     "a count needs its singular and plural form: \"%n Linien\"",
                                     "a count needs its singular and plural form: \"%n Züge\""}));

    // German's own table gives only the counts their forms.
    TranslationTable de = en;
    de.language = QStringLiteral("de");
    // German takes only the counted source; English takes both.
    EXPECT_EQ(sourcesForTable(de, {"Lösen", "%n Partien"}), QStringList{"%n Partien"});
    EXPECT_EQ(sourcesForTable(en, {"Lösen", "%n Partien"}), (QStringList{"Lösen", "%n Partien"}));
}

// The terms of the shipped tables: one word per meaning, none that reads as another.
TEST(TranslationTable, ShippedTablesKeepOneTermPerMeaning) {
    // Reads a shipped table from the source tree next to the test data. A missing file fails the
    // test and yields an empty table, so later lookups give "<missing>".
    const auto shipped = [](const char* language) {
        const QString path = QStringLiteral(HALVMARK_TEST_DATA_DIR
                                            "/../../Sendrovi/resources/translations/sendrovi_") +
                             QLatin1String(language) + QStringLiteral(".ts");
        auto read = readTable(path);
        EXPECT_TRUE(read) << path.toStdString();
        return read.value_or(TranslationTable{});
    };
    const auto translation = [](const TranslationTable& t, const char* source) {
        const TranslationEntry* entry = t.find(QString::fromUtf8(source));
        return entry ? entry->translation.toStdString() : std::string("<missing>");
    };
    // Returns the source of the first entry whose translation or any plural form contains the
    // fragment, ignoring case, or an empty string. A failure therefore names the text at fault.
    const auto anyTranslation = [](const TranslationTable& t, const QString& fragment) {
        for (const TranslationEntry& entry : t.entries) {
            const QStringList texts = QStringList(entry.numerusForms) << entry.translation;
            for (const QString& text : texts)
                if (text.contains(fragment, Qt::CaseInsensitive)) return entry.source.toStdString();
        }
        return std::string();
    };
    // The trainer's "Gemerkte" and the sheet's "Gespeicherte Aufgaben" are one list, the
    // bookmarked puzzles: every text about it says so with one word, and bookmarking a puzzle
    // is not saving a file.
    const struct {
        const char* language;
        const char* bookmark;
        std::vector<const char*> save;
    } terms[] = {
        {"en", "bookmark", {"save"}},
        {"fr", "marqu", {"enregistr"}},
        {"nl", "bewa", {"opslaan", "opgeslagen"}},
    };
    const auto contains = [](const std::string& text, const char* word) {
        return QString::fromStdString(text).contains(QString::fromUtf8(word), Qt::CaseInsensitive);
    };
    // For each language, every text about the bookmarked puzzles must use the bookmark stem and
    // none of the save words. The translation of Speichern must use a save word and not the
    // bookmark stem.
    for (const auto& term : terms) {
        const TranslationTable t = shipped(term.language);
        SCOPED_TRACE(term.language);
        for (const char* source :
             {"Merken", "Gemerkt", "Gemerkte (%lld)", "Gespeicherte Aufgaben (%lld)",
              "Gespeicherte Aufgaben…", "Keine gespeicherten Aufgaben",
              "Aus gespeicherten Aufgaben entfernen", "Gespeicherte Offline-Aufgaben verwalten",
              "Aufgabe dauerhaft für Offline-Nutzung speichern",
              "Du kannst jede geladene Lichess-Aufgabe mit dem Lesezeichen-Symbol dauerhaft "
              "speichern. Gespeicherte Aufgaben sind auch offline vollständig spielbar."}) {
            const std::string text = translation(t, source);
            EXPECT_TRUE(contains(text, term.bookmark)) << source << " -> " << text;
            for (const char* save : term.save)
                EXPECT_FALSE(contains(text, save)) << source << " -> " << text;
        }
        const std::string save = translation(t, "Speichern");
        EXPECT_FALSE(contains(save, term.bookmark)) << save;
        // Dutch lists two save forms; for the other languages, front and back are the same word.
        EXPECT_TRUE(contains(save, term.save.front()) || contains(save, term.save.back())) << save;
    }
    const TranslationTable fr = shipped("fr");
    // These fragments must not appear in any translation of their table.
    EXPECT_EQ(anyTranslation(fr, QStringLiteral("Les échecs, les indices")), "");
    const TranslationTable nl = shipped("nl");
    for (const char* word : {" ply", "Eindspeldatabase", "(toeval)", "Ø"})
        EXPECT_EQ(anyTranslation(nl, QString::fromUtf8(word)), "") << word;
    EXPECT_EQ(anyTranslation(shipped("en"), QStringLiteral("Ø")), "");

    // Every count tells one from many in every language, German included.
    for (const char* language : {"de", "en", "fr", "nl"}) {
        // The count of skipped entries must have exactly two forms, and the two must differ, in
        // German too.
        const TranslationTable t = shipped(language);
        const TranslationEntry* skipped =
            t.find(QString::fromUtf8("%n unlesbare Einträge in „%@“ wurden übersprungen."));
        ASSERT_TRUE(skipped) << language;
        ASSERT_EQ(skipped->numerusForms.size(), 2) << language;
        EXPECT_NE(skipped->numerusForms[0].toStdString(), skipped->numerusForms[1].toStdString())
            << language;
    }
}

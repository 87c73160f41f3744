/*
 * Tests how the app's language is stored, read back and shown, and how German source texts are
 * turned into the chosen language. The choice lives in a QSettings value under "AppleLanguages",
 * which each test keeps in an ini file in a temporary folder. Once a TableTranslator is
 * constructed, lookups go through its table of German keys. The last test checks that
 * startAfterProcessEnds launches a program only after a watched process has gone.
 */
#include "TableTranslator.h"
#include "Waiting.h"

#include "models/AppLanguage.h"
#include "models/LichessTheme.h"
#include "models/OnlinePuzzle.h"
#include "models/Relaunch.h"
#include "rules/FEN.h"
#include "search/MateVerificationStatus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>

using namespace sendrovi::app;

// Each entry is the flag, two spaces, then the name. No translator is set up here, so the system
// entry keeps its German name.
TEST(AppLanguage, EntriesAreTheFlagBeforeTheName) {
    EXPECT_EQ(appLanguage::entryText(AppLanguage::system),
              QString::fromUtf8("\U0001F310  Wie das System"));
    EXPECT_EQ(appLanguage::entryText(AppLanguage::german),
              QString::fromUtf8("\U0001F1E9\U0001F1EA  Deutsch"));
    EXPECT_EQ(appLanguage::flag(AppLanguage::dutch), QString::fromUtf8("\U0001F1F3\U0001F1F1"));
}

// The choice is stored as a one-element list holding the language code. Choosing system removes
// the key rather than storing an empty value, and an absent key reads back as system.
TEST(AppLanguage, ChooseAndReadBack) {
    QTemporaryDir temp;
    QSettings settings(temp.path() + "/settings.ini", QSettings::IniFormat);
    EXPECT_EQ(appLanguage::current(settings), AppLanguage::system);
    appLanguage::choose(AppLanguage::dutch, settings);
    EXPECT_EQ(settings.value("AppleLanguages").toStringList(), QStringList{"nl"});
    EXPECT_EQ(appLanguage::current(settings), AppLanguage::dutch);
    appLanguage::choose(AppLanguage::system, settings);
    EXPECT_FALSE(settings.contains("AppleLanguages"));
    EXPECT_EQ(appLanguage::current(settings), AppLanguage::system);
}

// Only the first list entry counts, matched by its prefix before the hyphen. So "en-US","de" gives
// english, not german, and "de-AT" gives german. A code with no matching language, such as "es",
// and an empty list both give system.
TEST(AppLanguage, FirstEntryPrefixDecides) {
    QTemporaryDir temp;
    QSettings settings(temp.path() + "/settings.ini", QSettings::IniFormat);
    struct Case {
        QStringList list;
        AppLanguage expected;
    };
    for (const Case& c : {Case{{"en-US", "de"}, AppLanguage::english}, Case{{"de-AT"}, AppLanguage::german},
                          Case{{"es"}, AppLanguage::system}, Case{{}, AppLanguage::system}}) {
        settings.setValue("AppleLanguages", c.list);
        EXPECT_EQ(appLanguage::current(settings), c.expected) << c.list.join(',').toStdString();
    }
    // A stored value that is not a list, here an integer, also falls back to system.
    settings.setValue("AppleLanguages", 42);
    EXPECT_EQ(appLanguage::current(settings), AppLanguage::system);
}

TEST(AppLanguage, RawValuesAndNames) {
    // Raw values are case-sensitive: "FR" yields no language at all, while the empty string is the
    // raw value of system.
    EXPECT_EQ(appLanguage::fromRawValue("fr"), AppLanguage::french);
    EXPECT_EQ(appLanguage::fromRawValue(""), AppLanguage::system);
    EXPECT_FALSE(appLanguage::fromRawValue("FR"));
    EXPECT_EQ(appLanguage::displayName(AppLanguage::french), "Français");
    EXPECT_EQ(appLanguage::displayName(AppLanguage::system), "Wie das System");
}

TEST(PuzzleCategory, MateCategoriesShareOneKey) {
    EXPECT_EQ(puzzleCategory::displayName("Matt in 3"), "Matt in 3");
    // The "Matt in 3" entry is there on purpose, to show that the direct key is never used.
    const TableTranslator english({{"Matt in %lld", "Mate in %lld"},
                                   {"Gabel", "Fork"},
                                   {"Matt in 3", "wrong key"}});
    // Every mate length goes through the one key with a number, never through its own text.
    EXPECT_EQ(puzzleCategory::displayName("Matt in 3"), "Mate in 3");
    EXPECT_EQ(puzzleCategory::displayName("Matt in 12"), "Mate in 12");
    // Anything else is its own key; without a translation it stays German.
    EXPECT_EQ(puzzleCategory::displayName("Gabel"), "Fork");
    // A count that is not a number, or no count at all, does not use the mate key, so these stay
    // German.
    EXPECT_EQ(puzzleCategory::displayName("Matt in drei"), "Matt in drei");
    EXPECT_EQ(puzzleCategory::displayName("Matt in "), "Matt in ");
}

// The theme "mateIn7" goes through the "%@" mate key, which is not the "%lld" key that puzzle
// categories use. localizedFormat has no table entry for its format here, so it falls back to the
// German text and fills in the arguments in order.
TEST(AppLanguage, LocalizedTextsAreLookedUpWithTheirGermanKey) {
    const TableTranslator english({{"Wie das System", "As the system"},
                                   {"Matt in %@", "Mate in %@"},
                                   {"Normal (±0)", "Normal (±0) EN"},
                                   {"Taktikaufgabe", "Tactics puzzle"}});
    EXPECT_EQ(appLanguage::displayName(AppLanguage::system), "As the system");
    EXPECT_EQ(appLanguage::displayName(AppLanguage::french), "Français"); // never translated
    EXPECT_EQ(LichessTheme::localizedName("mateIn7"), "Mate in 7");
    EXPECT_EQ(lichessPuzzleDifficulty::localizedName(LichessPuzzleDifficulty::normal),
              "Normal (±0) EN");
    EXPECT_EQ(OnlinePuzzle().themeSummary(), "Tactics puzzle");
    EXPECT_EQ(localizedFormat("%@ und %@", {"A", "B"}), "A und B");
}

TEST(AppLanguage, EngineTextsTranslateTheirFormatAndTextPartsButNotTheirData) {
    using sendrovi::FENValidationError;
    using sendrovi::UserText;
    const TableTranslator english(
        {{"Ungültiges Zeichen '%@' in Reihe %lld.", "Invalid character '%@' in rank %lld."},
         {"Widerlegt: %@", "Refuted: %@"},
         {"Kein forciertes Matt in %lld Zügen gefunden", "No forced mate in %lld moves found"},
         {"Schwarz", "Black"},
         {"%@ ist schachmatt", "%@ is checkmated"}});
    // The offending character is data, not text, so "Schwarz" stays as given even though the table
    // maps it to "Black". Only the format is translated, and the rank 5 is filled in.
    EXPECT_EQ(localized(FENValidationError::invalidCharacter("Schwarz", 5).userText()),
              "Invalid character 'Schwarz' in rank 5.");
    // The summary wraps the refutation detail. Both levels are looked up, and the number 2 is
    // inserted into the inner format.
    const sendrovi::MateVerificationStatus refuted{sendrovi::MateRefuted{
        UserText("Kein forciertes Matt in %lld Zügen gefunden", {UserText::number(2)})}};
    EXPECT_EQ(localized(refuted.summaryText()), "Refuted: No forced mate in 2 moves found");
    // An argument given as a UserText counts as a text part, so it is translated as well, unlike
    // the plain character in the FEN error above.
    EXPECT_EQ(localized(UserText("%@ ist schachmatt", {UserText("Schwarz")})),
              "Black is checkmated");
    // A format the table lacks shows the German text, as the engine itself writes it.
    const UserText untranslated("%@ gewinnt in %lld", {UserText("Weiß"), UserText::number(3)});
    EXPECT_EQ(localized(untranslated), QString::fromStdString(untranslated.german()));
}

// Used by the language change and by the update: the program starts once the watched process
// has ended, from a path that reaches it as it is, however it would read as shell text.
TEST(Relaunch, StartsTheProgramOnceTheProcessHasEnded) {
    QTemporaryDir temp;
    // Quotes, $HOME and "; exit" in the folder name would change the command if the path were
    // passed through a shell unquoted.
    const QString folder = temp.path() + QStringLiteral("/Halvmark \"neu\" $HOME 'x'; exit");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString record = temp.path() + QStringLiteral("/started");
    QProcess watched;
    // The ten-minute sleep keeps the watched process alive until the test kills it.
    watched.start(QStringLiteral("/bin/sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(watched.waitForStarted());
    QFile program(folder + QStringLiteral("/Sendrovi"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The script checks with kill -0 whether the watched process still exists when it runs, and
    // writes "alive" or "ended" to the record file.
    program.write(QStringLiteral("#!/bin/sh\nif kill -0 %1 2>/dev/null; then echo alive; else echo "
                                 "ended; fi > '%2'\n")
                      .arg(watched.processId())
                      .arg(record)
                      .toUtf8());
    program.close();
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ExeOwner);

    // The call is made while the process still runs. Only after the kill may the program start, so
    // "ended" proves that it waited.
    ASSERT_TRUE(startAfterProcessEnds(program.fileName(), watched.processId()));
    watched.kill();
    ASSERT_TRUE(watched.waitForFinished());
    auto recorded = [&] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The program writes the record on its own schedule. Polling for the final newline avoids
    // reading an empty or half-written file.
    EXPECT_TRUE(waitUntil([&] { return recorded().endsWith('\n'); }));
    EXPECT_EQ(recorded(), QByteArray("ended\n"));
}

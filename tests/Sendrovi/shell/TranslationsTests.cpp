/*
 * Tests the translation setup. translationCode maps a language choice and the system locale to a
 * table code, with empty for German. Tables built into the app bundle translate interface texts,
 * file names and dates, and fall back to the German key. Counted texts take each language's plural
 * form, and the speech note follows the interface language. Qt's own tables are chosen separately,
 * German included. Each case installs a translator on the application, checks texts, then removes
 * and deletes it, so the next case starts with none installed.
 */
#include "shell/Translations.h"

#include "localization/LocalizedText.h"
#include "models/AppLanguage.h"
#include "models/DiagramExport.h"
#include "shell/SpeechAnnouncer.h"
#include "viewmodel/SolverViewModel.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTimeZone>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::shell;

// An explicit choice ignores the locale. `system` follows the locale's language for French or
// Dutch, so fr_CA gives "fr". German (de_AT) and an unsupported language (es_ES) both give the
// empty code.
TEST(Translations, CodeOfEachChoice) {
    using app::AppLanguage;
    struct Case {
        AppLanguage language;
        const char* systemLocale;
        const char* code;
    };
    for (const Case& c :
         {Case{AppLanguage::german, "en_US", ""}, Case{AppLanguage::english, "de_DE", "en"},
          Case{AppLanguage::french, "de_DE", "fr"}, Case{AppLanguage::dutch, "en_GB", "nl"},
          Case{AppLanguage::system, "fr_CA", "fr"}, Case{AppLanguage::system, "nl_BE", "nl"},
          Case{AppLanguage::system, "de_AT", ""}, Case{AppLanguage::system, "es_ES", ""}}) {
        EXPECT_EQ(translationCode(c.language, QLocale(c.systemLocale)), QString(c.code))
            << c.systemLocale;
    }
}

TEST(Translations, BuiltTablesTranslateAndFallBackToGerman) {
    // Tables are read from the build tree's bundle folder, so they must have been built before
    // this test runs.
    const QString directory =
        QStringLiteral(HALVMARK_BINARY_DIR "/Halvmark.app/Contents/Resources/translations");
    struct Case {
        app::AppLanguage language;
        const char* quit;
        const char* diagram;  // the image save dialog's suggested name
        const char* titleDate; // a library entry's default title
    };
    // A fixed wall-clock time in the system zone, so the formatted date is the same wherever the
    // test runs.
    const QDateTime saved(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::systemTimeZone());
    for (const Case& c :
         {Case{app::AppLanguage::english, "Quit", "Diagram.png", "Position of 15/12/2026 09:30"},
          Case{app::AppLanguage::french, "Quitter", "Diagramme.png",
               "Position du 15/12/2026 09:30"},
          Case{app::AppLanguage::dutch, "Afsluiten", "Diagram.png",
               "Stelling van 15-12-2026 09:30"}}) {
        QTranslator* translator =
            installTranslation(*QCoreApplication::instance(), c.language, directory);
        ASSERT_NE(translator, nullptr);
        // localized looks up the German text as its key in the installed table.
        EXPECT_EQ(app::localized("Beenden"), QString(c.quit));
        EXPECT_EQ(app::DiagramExport::diagramFileName(), QString(c.diagram));
        // shortDate's format also comes from the table: 15/12/2026 for English and French,
        // 15-12-2026 for Dutch. The result replaces %@.
        EXPECT_EQ(app::localizedFormat("Stellung vom %@", {app::SolverViewModel::shortDate(saved)}),
                  QString::fromUtf8(c.titleDate));
        // A key without an entry shows the German text.
        EXPECT_EQ(app::localized("Kein Text der Tabellen"),
                  QString::fromUtf8("Kein Text der Tabellen"));
        // Removing the translator before deleting it leaves the next case with only its own table.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // German's table holds only the counts' forms.
    QTranslator* german =
        installTranslation(*QCoreApplication::instance(), app::AppLanguage::german, directory);
    ASSERT_NE(german, nullptr);
    QCoreApplication::removeTranslator(german);
    delete german;
    // With no translator left, each text is its German key and shortDate gives 15.12.2026 09:30.
    EXPECT_EQ(app::localized("Beenden"), QString("Beenden"));
    EXPECT_EQ(app::DiagramExport::diagramFileName(), QString("Diagramm.png"));
    EXPECT_EQ(app::SolverViewModel::shortDate(saved), QString("15.12.2026 09:30"));
}

// "1 unlesbare Einträge … wurden übersprungen" takes its singular in every language, and the note
// on standard error about missing speech output is in the interface language.
TEST(Translations, CountsTakeTheirPluralFormAndTheSpeechNoteItsLanguage) {
    const QString directory =
        QStringLiteral(HALVMARK_BINARY_DIR "/Halvmark.app/Contents/Resources/translations");
    struct Case {
        app::AppLanguage language;
        const char* one;
        const char* two;
        const char* zero;
        const char* speechNote;
    };
    // German needs a table too: for a count of 1 it turns the plural key into "1 unlesbarer
    // Eintrag … wurde". French puts 0 in the singular, while English, Dutch and German put it in
    // the plural.
    for (const Case& c : {
             Case{app::AppLanguage::german, "1 unlesbarer Eintrag in „a.json“ wurde übersprungen.",
                  "2 unlesbare Einträge in „a.json“ wurden übersprungen.",
                  "0 unlesbare Einträge in „a.json“ wurden übersprungen.",
                  "Halvmark: Keine Sprachausgabe gefunden"},
             Case{app::AppLanguage::english, "1 unreadable entry in “a.json” was skipped.",
                  "2 unreadable entries in “a.json” were skipped.",
                  "0 unreadable entries in “a.json” were skipped.",
                  "Halvmark: no speech output found"},
             Case{app::AppLanguage::french, "1 entrée illisible dans « a.json » a été ignorée.",
                  "2 entrées illisibles dans « a.json » ont été ignorées.",
                  "0 entrée illisible dans « a.json » a été ignorée.",
                  "Halvmark : aucune synthèse vocale trouvée"},
             Case{app::AppLanguage::dutch, "1 onleesbaar item in ‘a.json’ is overgeslagen.",
                  "2 onleesbare items in ‘a.json’ zijn overgeslagen.",
                  "0 onleesbare items in ‘a.json’ zijn overgeslagen.",
                  "Halvmark: geen spraakuitvoer gevonden"},
         }) {
        QTranslator* translator =
            installTranslation(*QCoreApplication::instance(), c.language, directory);
        ASSERT_NE(translator, nullptr);
        const auto skipped = [](qint64 count) {
            // %n takes the count and %@ the file name from the argument list.
            return app::localizedCount("%n unlesbare Einträge in „%@“ wurden übersprungen.",
                                       nullptr, count, {QStringLiteral("a.json")});
        };
        EXPECT_EQ(skipped(1), QString::fromUtf8(c.one));
        EXPECT_EQ(skipped(2), QString::fromUtf8(c.two));
        EXPECT_EQ(skipped(0), QString::fromUtf8(c.zero));
        // The note is read while the table is installed. It starts with the language's text, and
        // every language ends it with the package name.
        const QString note = SpeechAnnouncer::missingEngineNote();
        EXPECT_TRUE(note.startsWith(QString::fromUtf8(c.speechNote))) << note.toStdString();
        EXPECT_TRUE(note.endsWith(QStringLiteral("speech-dispatcher-espeak-ng")))
            << note.toStdString();
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

TEST(Translations, QtsOwnTextsFollowTheInterfaceLanguageGermanIncluded) {
    using app::AppLanguage;
    // Unlike translationCode, German gives "de" here. An unsupported system language (es_ES) also
    // falls back to "de", matching the German interface it gets.
    EXPECT_EQ(qtTranslationCode(AppLanguage::german, QLocale("en_US")), QString("de"));
    EXPECT_EQ(qtTranslationCode(AppLanguage::system, QLocale("es_ES")), QString("de"));
    EXPECT_EQ(qtTranslationCode(AppLanguage::dutch, QLocale("de_DE")), QString("nl"));

    struct Case {
        AppLanguage language;
        const char* shortcut;
    };
    for (const Case& c :
         {Case{AppLanguage::german, "Strg+Umschalt+E"}, Case{AppLanguage::french, "Ctrl+Maj+E"}}) {
        // No folder is passed: Qt's installed tables are loaded, which is why a null result names
        // the package that provides them.
        QTranslator* translator = installQtTranslation(*QCoreApplication::instance(), c.language);
        ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed";
        // NativeText spells the modifiers with Qt's translated names: Strg+Umschalt in German and
        // Maj in French.
        EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Shift+E")).toString(QKeySequence::NativeText),
                  QString(c.shortcut));
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

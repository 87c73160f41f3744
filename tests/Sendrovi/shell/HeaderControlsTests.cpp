#include "shell/HeaderControls.h"
#include "shell/Mnemonics.h"
#include "shell/SpeechAnnouncer.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::shell;
using app::AppLanguage;

TEST(HeaderLanguageMenu, ChoosingAsksForTheRestartOnlyOnAChange) {
    QTemporaryDir temp;
    QSettings settings(temp.filePath("settings.ini"), QSettings::IniFormat);
    HeaderLanguageMenu menu(settings);
    int questions = 0, relaunches = 0;
    bool restartAnswer = false;
    menu.askRestart = [&] {
        ++questions;
        return restartAnswer;
    };
    menu.relaunch = [&] {
        ++relaunches;
        return true;
    };

    const QList<QAction*> entries = menu.menu()->actions();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[0]->text(), QString::fromUtf8("\U0001F310  &Wie das System"));
    EXPECT_EQ(entries[4]->text(), QString::fromUtf8("\U0001F1F3\U0001F1F1  &Nederlands"));
    EXPECT_FALSE(entries[0]->icon().isNull()); // the check mark sits on the current choice
    EXPECT_TRUE(entries[1]->icon().isNull());

    menu.choose(AppLanguage::system);
    EXPECT_EQ(questions, 0);

    // "Später": the choice is stored for the next start, the flag moves at once.
    menu.menu()->actions()[3]->trigger();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(relaunches, 0);
    EXPECT_EQ(app::appLanguage::current(settings), AppLanguage::french);
    EXPECT_EQ(menu.text(), QString::fromUtf8("\U0001F1EB\U0001F1F7"));
    EXPECT_FALSE(menu.menu()->actions()[3]->icon().isNull());
    EXPECT_TRUE(menu.menu()->actions()[0]->icon().isNull());

    restartAnswer = true;
    menu.choose(AppLanguage::system);
    EXPECT_EQ(relaunches, 1);
    EXPECT_FALSE(settings.contains("AppleLanguages"));
}

TEST(HeaderLanguageMenu, EntriesSpaceTheirWordsLikeTheInterfaceFont) {
    // A font that names the emoji family itself draws the spaces with that family's wide ones.
    QTemporaryDir temp;
    QSettings settings(temp.filePath("settings.ini"), QSettings::IniFormat);
    HeaderLanguageMenu menu(settings);
    const QString words = QStringLiteral("Wie das System");
    const double shown = QFontMetricsF(menu.menu()->font()).horizontalAdvance(words);
    const double plain = QFontMetricsF(QApplication::font()).horizontalAdvance(words);
    EXPECT_NEAR(shown, plain, 1.0);
}

TEST(Mnemonics, EachTextGetsAFreeLetterPreferablyAWordStart) {
    struct Case {
        QStringList texts;
        QStringList marked;
    };
    const Case cases[] = {
        {{"Datei", "Bearbeiten", "Modus", "Hilfe"}, {"&Datei", "&Bearbeiten", "&Modus", "&Hilfe"}},
        // A taken first letter passes to the next word's, then to any letter.
        {{"Diagramm kopieren", "Diagramm als Bild sichern …", "Dame"},
         {"&Diagramm kopieren", "Diagramm &als Bild sichern …", "Da&me"}},
        // Letter case does not make a second letter.
        {{"Modus", "mode", "M"}, {"&Modus", "m&ode", "M"}},
        // Letters every keyboard has come before accented ones, which stay the last resort.
        {{"Fichier", "Édition", "À propos", "Über Halvmark", "Ü"},
         {"&Fichier", "É&dition", "À &propos", "Über &Halvmark", "&Ü"}},
        // A digit only once the letters are taken.
        {{"Matt in 1", "Matt in 2", "Matt in 3", "Matt in 4", "Matt in 5", "Matt in 6"},
         {"&Matt in 1", "Matt &in 2", "M&att in 3", "Ma&tt in 4", "Matt i&n 5", "Matt in &6"}},
        // A literal "&" stays one.
        {{"Tom & Jerry", "Tim"}, {"&Tom && Jerry", "T&im"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withMnemonics(c.texts), c.marked) << c.texts.join(", ").toStdString();
}

TEST(SpeechAnnouncer, PrefersSpeechDispatcherAndIsSilentWithoutAnEngine) {
    EXPECT_EQ(SpeechAnnouncer::chooseEngine({"flite", "speechd"}), QString("speechd"));
    EXPECT_EQ(SpeechAnnouncer::chooseEngine({"flite"}), QString("flite"));
    EXPECT_EQ(SpeechAnnouncer::chooseEngine({}), QString());
    // No plug-in: nothing starts, announcing drops the text.
    SpeechAnnouncer silent(QLocale(QLocale::German), {});
    EXPECT_TRUE(silent.engine().isEmpty());
    silent.announce(QStringLiteral("Halvmark: Springer nach f3"));
}

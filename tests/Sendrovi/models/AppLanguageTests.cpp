#include "models/AppLanguage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sendrovi::app;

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
    settings.setValue("AppleLanguages", 42);
    EXPECT_EQ(appLanguage::current(settings), AppLanguage::system);
}

TEST(AppLanguage, RawValuesAndNames) {
    EXPECT_EQ(appLanguage::fromRawValue("fr"), AppLanguage::french);
    EXPECT_EQ(appLanguage::fromRawValue(""), AppLanguage::system);
    EXPECT_FALSE(appLanguage::fromRawValue("FR"));
    EXPECT_EQ(appLanguage::displayName(AppLanguage::french), "Français");
    EXPECT_EQ(appLanguage::displayName(AppLanguage::system), "Wie das System");
}

TEST(PuzzleCategory, MateCategoriesShareOneKey) {
    EXPECT_EQ(puzzleCategory::displayName("Matt in 3"), "Matt in 3");
    EXPECT_EQ(puzzleCategory::displayName("Matt in "), "Matt in ");
    EXPECT_EQ(puzzleCategory::displayName("Matt in drei"), "Matt in drei");
    EXPECT_EQ(puzzleCategory::displayName("Gabel"), "Gabel");
}

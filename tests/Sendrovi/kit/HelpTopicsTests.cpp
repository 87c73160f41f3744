/*
 * Checks the titles and order of the help topics, and that their texts name menus and shortcuts in
 * this platform's wording.
 */
#include "kit/HelpTopics.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::shell;

TEST(HelpTopics, ElevenTopicsInOrderWithLinuxKeys) {
    const auto topics = kit::helpTopics();
    QStringList titles;
    for (const auto& topic : topics)
        titles << topic.title;
    EXPECT_EQ(titles,
              (QStringList{"FEN", "PGN", "Suchgrenzen", "Aufgabenziele", "Taktik-Trainer",
                           "Gegen die Engine", "Endspieldatenbanken", "Externe Engine",
                           "Partieanalyse", QString::fromUtf8("Eröffnungsbuch"), "Tastatur"}));
    // Menus and keys are named as this platform shows them.
    EXPECT_TRUE(topics[1].text.contains(QString::fromUtf8("Datei > PGN-Datei öffnen (Strg+O)")));
    EXPECT_TRUE(topics[8].text.contains("(Strg+Umschalt+A)"));
    EXPECT_TRUE(topics[8].text.contains("Patzer (?"
                                        "?)"));
    for (const auto& topic : topics) {
        EXPECT_FALSE(topic.text.contains(QChar(0x2318))) << topic.title.toStdString();
        EXPECT_FALSE(topic.text.contains("Ablage")) << topic.title.toStdString();
    }
}

#include "localization/LocalizedText.h"

#include <gtest/gtest.h>

using sendrovi::app::fillFormat;

TEST(LocalizedText, FillsPlaceholdersInTurnOrByNumber) {
    struct Case {
        const char* format;
        QStringList arguments;
        const char* expected;
    };
    const Case cases[] = {
        {"%@ am Zug · %@", {"Weiß", "Matt in 2"}, "Weiß am Zug · Matt in 2"},
        {"Matt in %lld", {"3"}, "Matt in 3"},
        {"%@ in %lld", {"Hilfsmatt", "2"}, "Hilfsmatt in 2"},
        // A translation may put the parts in another order.
        {"%2$@ for %1$@", {"White", "won"}, "won for White"},
        {"%2$lld: %1$@", {"Mate", "4"}, "4: Mate"},
        // A percent sign that starts no placeholder stays.
        {"50 % von %@", {"x"}, "50 % von x"},
        // Missing arguments leave their placeholder empty; surplus ones are dropped.
        {"%@ und %@", {"eins"}, "eins und "},
        {"nur Text", {"zu viel"}, "nur Text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillFormat(QString::fromUtf8(c.format), c.arguments),
                  QString::fromUtf8(c.expected))
            << c.format;
}

TEST(LocalizedText, WithoutATableTheGermanKeyIsTheText) {
    EXPECT_EQ(sendrovi::app::localized("Lösen"), QString::fromUtf8("Lösen"));
    EXPECT_EQ(sendrovi::app::localizedFormat("Matt in %lld", 5), QStringLiteral("Matt in 5"));
}

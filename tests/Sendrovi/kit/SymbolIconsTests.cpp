/*
 * Checks that the icon name of every app mode has a drawing that renders visibly, and that an
 * unknown name gives a null icon.
 */
#include "kit/SymbolIcons.h"

#include "viewmodel/WorkspaceEnums.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::shell;

TEST(SymbolIcons, EveryModeSymbolHasADrawing) {
    for (app::AppMode mode : app::appMode::allCases) {
        const QString name = app::appMode::icon(mode);
        EXPECT_TRUE(kit::symbolIcons::has(name)) << name.toStdString();
        const QIcon icon = kit::symbolIcons::icon(name, Qt::black);
        ASSERT_FALSE(icon.isNull());
        // Drawn, not blank.
        const QImage image = icon.pixmap(24, 24).toImage();
        // Counts the pixels that are more than half opaque in the 24×24 render; more than 10 of
        // the 576 means something was drawn.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixelColor(x, y).alpha() > 128;
        EXPECT_GT(inked, 10) << name.toStdString();
    }
    EXPECT_TRUE(kit::symbolIcons::icon(QStringLiteral("no.such.symbol"), Qt::black).isNull());
}

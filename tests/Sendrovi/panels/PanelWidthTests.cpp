// Every mode's panel fits the panel column of the smallest window in every interface language:
// the column never scrolls sideways, so a panel wider than the column cuts off its right edge.
#include "PanelFixture.h"

#include "panels/PlayPanels.h"
#include "panels/SolverPanels.h"
#include "panels/TrainerPanels.h"
#include "shell/Translations.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QTranslator>

namespace sendrovi::app {

// A language is shown by its code, not by its bytes.
void PrintTo(AppLanguage language, std::ostream* out) {
    *out << appLanguage::rawValue(language).toStdString();
}

} // namespace sendrovi::app

namespace sendrovi::panels::testing {
namespace {

using app::AppLanguage;
using app::AppMode;

// Why a control in the column is cut: past the column's right edge, or narrower than its text.
QStringList cutControls(QScrollArea* column) {
    QStringList problems;
    QWidget* viewport = column->viewport();
    QWidget* content = column->widget();
    // A panel wider than the viewport is reported once as a whole; after that each visible label
    // and button is checked on its own.
    if (content->width() > viewport->width())
        problems << QStringLiteral("the panel needs %1 px, the column has %2 px")
                        .arg(content->width())
                        .arg(viewport->width());
    for (QWidget* control : content->findChildren<QWidget*>()) {
        // Skips controls hidden inside the panel, even while the panel itself is shown.
        if (!control->isVisibleTo(content)) continue;
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (!label && !button) continue;
        const QString text = label ? label->text() : button->text();
        // The control's top-right corner is mapped into viewport coordinates through all its
        // parents, so the offsets of nested layouts count.
        const int right = control->mapTo(viewport, QPoint(control->width(), 0)).x();
        if (right > viewport->width()) {
            problems << QStringLiteral("\"%1\" ends at %2 px, past the column's %3 px")
                            .arg(text)
                            .arg(right)
                            .arg(viewport->width());
        } else if (!(label && label->wordWrap()) &&
                   control->width() < control->minimumSizeHint().width()) {
            problems << QStringLiteral("\"%1\" is %2 px wide but needs %3 px")
                            .arg(text)
                            .arg(control->width())
                            .arg(control->minimumSizeHint().width());
        }
    }
    return problems;
}

class PanelWidth : public PanelFixture, public ::testing::WithParamInterface<AppLanguage> {
protected:
    void SetUp() override {
        const QString tables =
            QStringLiteral(HALVMARK_BINARY_DIR "/Halvmark.app/Contents/Resources/translations");
        // Installed before the fixture's SetUp, so the view model and every widget are created
        // under that language. German ships no table, so a null translator is accepted only for
        // German.
        translator_ = shell::installTranslation(*QCoreApplication::instance(), GetParam(), tables);
        if (GetParam() != AppLanguage::german) {
            ASSERT_NE(translator_, nullptr);
        }
        PanelFixture::SetUp();
    }
    // The translator is removed last, after the window and the fixture are gone, so the next
    // language starts from the built-in texts.
    void TearDown() override {
        window.reset();
        PanelFixture::TearDown();
        if (translator_) {
            QCoreApplication::removeTranslator(translator_);
            delete translator_;
        }
    }

private:
    QTranslator* translator_ = nullptr;
};

TEST_P(PanelWidth, EveryModeFitsTheColumnOfTheSmallestWindow) {
    kit::PanelSlots panelSlots;
    installSolverPanels(panelSlots);
    installTrainerPanels(panelSlots);
    installPlayPanels(panelSlots);
    shell::MainWindow& main = makeWindow(std::move(panelSlots));
    // Both window sizes are checked, and every mode is switched into the same window so each panel
    // is laid out in place.
    for (const QSize size : {QSize(920, 640), QSize(1040, 720)}) {
        main.resize(size);
        for (AppMode mode : app::appMode::allCases) {
            viewModel->setActiveMode(mode);
            QCoreApplication::processEvents();
            const QStringList problems = cutControls(main.panelArea());
            EXPECT_TRUE(problems.isEmpty())
                << app::rawValue(mode).toStdString() << " at " << size.width() << "x"
                << size.height() << ":\n  " << problems.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

// Each instance is named by the language's raw value, so a failure shows which language cut a
// control.
INSTANTIATE_TEST_SUITE_P(Languages, PanelWidth,
                         ::testing::Values(AppLanguage::german, AppLanguage::english,
                                           AppLanguage::french, AppLanguage::dutch),
                         [](const ::testing::TestParamInfo<AppLanguage>& language) {
                             return app::appLanguage::rawValue(language.param).toStdString();
                         });

} // namespace
} // namespace sendrovi::panels::testing

/*
 * Builds the button row under the board and keeps it in step with the view model. ToolbarState::of
 * reads the stepping rules and the current line position into a plain value, and refresh writes
 * that value onto the buttons, the step label and the icons. The constructor wires each button to
 * one view-model call and then calls refresh once. After that, the row only changes when refresh
 * is called again. Flipping can be taken over through onFlip.
 */
#include "shell/BoardToolbar.h"

#include "kit/SymbolIcons.h"
#include "models/AppLanguage.h"
#include "viewmodel/SolverViewModel.h"

#include <QFontDatabase>
#include <QHBoxLayout>

namespace sendrovi::shell {

using app::localized;

ToolbarState ToolbarState::of(const app::SolverViewModel& viewModel) {
    // The texts come first because texts() leaves every button disabled; the enabled flags are
    // filled in afterwards.
    ToolbarState state =
        texts(viewModel.activePvStep(), static_cast<int>(viewModel.currentPvMoves().size()),
              viewModel.isPlayingAutoplay(), viewModel.showArrow());
    state.startEnabled = viewModel.canStepBackward();
    // Start and back share one rule, as do forward and end below, so each pair is always enabled
    // or disabled together.
    state.backEnabled = state.startEnabled;
    // A running autoplay can always be stopped.
    state.autoplayEnabled = viewModel.isPlayingAutoplay() || viewModel.canStep();
    state.forwardEnabled = viewModel.canStepForward();
    state.endEnabled = state.forwardEnabled;
    return state;
}

ToolbarState ToolbarState::texts(int activeStep, int moveCount, bool autoplaying, bool showArrow) {
    ToolbarState state;
    const bool hasLine = moveCount > 0;
    // With a line, the label is "active / count": step 3 of a 7-move line gives "3 / 7". With no
    // moves, a localized fallback text is shown instead.
    state.stepLabel =
        hasLine ? QStringLiteral("%1 / %2").arg(activeStep).arg(moveCount) : localized("Anfang");
    // Only the symbol name is chosen here; refresh turns it into an icon.
    state.autoplaySymbol = autoplaying ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
    state.autoplayToolTip =
        autoplaying ? localized("Autoplay anhalten") : localized("Lösung automatisch abspielen");
    state.arrowSymbol =
        showArrow ? QStringLiteral("arrow.up.right") : QStringLiteral("arrow.up.right.slash");
    return state;
}

namespace {

// Makes a 16×16 symbol button that takes focus only by Tab, not by a click. The tool tip is
// optional: with null, the button gets neither a tool tip nor an accessible name here. The
// autoplay button relies on this and gets both from refresh. The accessible name is the same
// localized text as the tool tip.
QPushButton* symbolButton(const char* symbol, const char* toolTip, const char* name,
                          QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(kit::symbolIcons::icon(QLatin1String(symbol)));
    button->setIconSize(QSize(16, 16));
    if (toolTip) {
        button->setToolTip(localized(toolTip));
        button->setAccessibleName(localized(toolTip));
    }
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

BoardToolbar::BoardToolbar(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(8);
    flip_ = symbolButton("arrow.triangle.2.circlepath",
                         QT_TR_NOOP("Brett drehen (Schwarz / Weiß Ansicht)"), "flipButton", this);
    arrow_ = symbolButton("arrow.up.right", QT_TR_NOOP("Zug-Pfeil ein-/ausblenden"), "arrowButton",
                          this);
    row->addWidget(flip_);
    row->addWidget(arrow_);
    // The stretch pushes flip and arrow to the left edge and the navigation group to the right.
    row->addStretch(1);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(4);
    start_ =
        symbolButton("backward.end.fill", QT_TR_NOOP("Zum Anfang springen"), "startButton", this);
    back_ = symbolButton("backward.fill", QT_TR_NOOP("Ein Zug zurück"), "backButton", this);
    autoplay_ = symbolButton("play.fill", nullptr, "autoplayButton", this);
    step_ = new QLabel(this);
    step_->setObjectName(QStringLiteral("stepLabel"));
    step_->setMinimumWidth(50);
    step_->setAlignment(Qt::AlignCenter);
    // A fixed-width system font at 90% of the widget's size keeps the counter's width steady as
    // its digits change.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(font().pointSizeF() * 0.9);
    step_->setFont(mono);
    step_->setForegroundRole(QPalette::PlaceholderText);
    forward_ = symbolButton("forward.fill", QT_TR_NOOP("Ein Zug vorwärts"), "forwardButton", this);
    end_ = symbolButton("forward.end.fill", QT_TR_NOOP("Zum Ende springen"), "endButton", this);
    // Each pointer is cast to QWidget* so the braced list has a single element type.
    for (QWidget* widget : {static_cast<QWidget*>(start_), static_cast<QWidget*>(back_),
                            static_cast<QWidget*>(autoplay_), static_cast<QWidget*>(step_),
                            static_cast<QWidget*>(forward_), static_cast<QWidget*>(end_)})
        navigation->addWidget(widget);
    row->addLayout(navigation);

    connect(flip_, &QPushButton::clicked, this, [this] {
        // A set onFlip replaces the plain toggle, for example so the board can animate the turn.
        if (onFlip)
            onFlip();
        else
            viewModel_.setFlipBoard(!viewModel_.flipBoard());
    });
    connect(arrow_, &QPushButton::clicked, this,
            [this] { viewModel_.setShowArrow(!viewModel_.showArrow()); });
    connect(start_, &QPushButton::clicked, this, [this] { viewModel_.goToStart(); });
    connect(back_, &QPushButton::clicked, this, [this] { viewModel_.stepBackward(); });
    connect(autoplay_, &QPushButton::clicked, this, [this] { viewModel_.toggleAutoplay(); });
    connect(forward_, &QPushButton::clicked, this, [this] { viewModel_.stepForward(); });
    connect(end_, &QPushButton::clicked, this, [this] { viewModel_.goToEnd(); });
    // Gives the buttons their real enabled states, texts and icons, which symbolButton left at
    // their first values.
    refresh();
}

// Rebuilds the whole row from the view model on each call, so calling it again without a change
// alters nothing visible.
void BoardToolbar::refresh() {
    const auto state = ToolbarState::of(viewModel_);
    start_->setEnabled(state.startEnabled);
    back_->setEnabled(state.backEnabled);
    autoplay_->setEnabled(state.autoplayEnabled);
    forward_->setEnabled(state.forwardEnabled);
    end_->setEnabled(state.endEnabled);
    step_->setText(state.stepLabel);
    autoplay_->setIcon(kit::symbolIcons::icon(state.autoplaySymbol));
    autoplay_->setToolTip(state.autoplayToolTip);
    autoplay_->setAccessibleName(state.autoplayToolTip);
    // The accent colour marks the arrow as on, the secondary colour as off.
    arrow_->setIcon(kit::symbolIcons::icon(
        state.arrowSymbol,
        viewModel_.showArrow() ? QColor(0, 122, 255) : palette().color(QPalette::PlaceholderText)));
}

} // namespace sendrovi::shell

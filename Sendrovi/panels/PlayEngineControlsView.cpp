/*
 * Builds the play-against-engine panel: a header, a status banner, the game settings, two clocks
 * and the move list are made once in the constructor, and refresh() rewrites all of them from the
 * SolverViewModel whenever its observer reports a change. Input runs one way: control handlers
 * call the view model's setters, and the write-back in refreshSetup uses signal blockers,
 * user-only signals (activated, onChosen) or setCurrentIndex, so it does not echo into the view
 * model. A 100 ms timer redraws the clocks only while a clock exists and the panel is visible. A
 * window-modal message box mirrors the view model's new-game confirmation flag.
 */
#include "panels/PlayEngineControlsView.h"

#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "models/EngineStrength.h"
#include "models/TimeControl.h"
#include "panels/FlowLayout.h"
#include "panels/MoveStrip.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;
using app::SolverViewModel;

namespace {

// germanName gives the German colour name, which serves as the key for localized().
QString colourName(Color color) {
    return localized(QString::fromUtf8(germanName(color).data()));
}

// A time source set on the view model takes precedence over the system clock, so the clock faces
// read the same time as the view model's own clock; without one the current UTC time is used.
QDateTime nowOf(const SolverViewModel& viewModel) {
    return viewModel.now() ? viewModel.now()() : QDateTime::currentDateTimeUtc();
}

} // namespace

// Takes a snapshot of the view-model state that gameBanner turns into the banner; the side to move
// is taken from the displayed position.
BannerInput bannerInput(const SolverViewModel& viewModel) {
    const Position& position = viewModel.displayedPosition();
    BannerInput input;
    input.result = viewModel.gameResult();
    input.isGamePaused = viewModel.isGamePaused();
    input.isSolving = viewModel.isSolving();
    input.isEngineTurn = viewModel.isEngineTurn();
    input.isEngineMatch = viewModel.gameParticipants().isEngineMatch;
    input.inCheck = viewModel.isSideToMoveInCheck();
    input.playerSide = viewModel.playerSide();
    input.sideToMove = position.sideToMove;
    input.whiteName = viewModel.participantName(Color::white);
    input.blackName = viewModel.participantName(Color::black);
    input.opponentName = viewModel.opponentName();
    return input;
}

PlayEngineControlsView::PlayEngineControlsView(SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QLatin1String(kObjectName));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    column->addWidget(buildHeader());
    column->addWidget(divider(this));
    column->addWidget(buildBanner());
    column->addWidget(buildSetup());
    column->addWidget(buildClocks());
    column->addWidget(divider(this));
    column->addWidget(buildMoves());

    // Created stopped; syncClockTimer starts and stops it as the clock and the panel's visibility
    // change.
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(100);
    connect(clockTimer_, &QTimer::timeout, this, [this] { refreshClocks(); });

    // The observer is parented to this panel and lives as long as it does; the first refresh()
    // fills every label before the panel is shown.
    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    refresh();
}

QWidget* PlayEngineControlsView::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = plainTextLabel(QString(), header);
    title_->setObjectName(QStringLiteral("playTitle"));
    setFontScale(title_, 1.05, true);
    subtitle_ = plainTextLabel(QString(), header);
    subtitle_->setObjectName(QStringLiteral("playSubtitle"));
    subtitle_->setWordWrap(true);
    setFontScale(subtitle_, 0.85);
    setTextColor(subtitle_, colours::secondary());
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    row->addLayout(titles, 1);
    newGame_ = new QPushButton(localized("Neues Spiel"), header);
    newGame_->setObjectName(QStringLiteral("newGame"));
    // Without auto-default, Return pressed elsewhere in the panel does not start a new game.
    newGame_->setAutoDefault(false);
    newGame_->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:white;border-radius:5px;"
                       "padding:5px 12px;}QPushButton:pressed{background:%2;}")
            .arg(colours::accent().name(), colours::accent().darker(120).name()));
    connect(newGame_, &QPushButton::clicked, this,
            [this] { viewModel_.requestNewGameAgainstEngine(); });
    row->addWidget(newGame_);
    return header;
}

QWidget* PlayEngineControlsView::buildBanner() {
    // The grey fill only lasts until the first refresh, which tints the box from the banner's
    // tone.
    auto* box = new RoundedBox(this, 8);
    box->setFill(colours::controlBackground());
    box->setObjectName(QStringLiteral("gameStatusBanner"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    bannerIcon_ = new QLabel(box);
    bannerIcon_->setFixedSize(28, 28);
    row->addWidget(bannerIcon_);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    bannerTitle_ = plainTextLabel(QString(), box);
    bannerTitle_->setObjectName(QStringLiteral("bannerTitle"));
    bannerTitle_->setWordWrap(true);
    setFontScale(bannerTitle_, 1.05, true);
    bannerSubtitle_ = plainTextLabel(QString(), box);
    bannerSubtitle_->setObjectName(QStringLiteral("bannerSubtitle"));
    bannerSubtitle_->setWordWrap(true);
    setFontScale(bannerSubtitle_, 0.85);
    setTextColor(bannerSubtitle_, colours::secondary());
    texts->addWidget(bannerTitle_);
    texts->addWidget(bannerSubtitle_);
    row->addLayout(texts, 1);
    banner_ = box;
    return box;
}

QWidget* PlayEngineControlsView::buildSetup() {
    auto* setup = new QWidget(this);
    auto* column = new QVBoxLayout(setup);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* heading = new QLabel(localized("Einstellungen"), setup);
    setFontScale(heading, 0.95, true);
    column->addWidget(heading);

    auto* opponentGroup = new QVBoxLayout;
    opponentGroup->setSpacing(4);
    opponentGroup->addWidget(caption(localized("Gegner:"), setup));
    QStringList opponents;
    for (app::GameOpponent opponent : app::gameOpponent::allCases)
        opponents << app::localizedName(opponent);
    opponent_ = new SegmentedControl(opponents, setup);
    opponent_->setObjectName(QStringLiteral("opponent"));
    // The index is a position in allCases, the same order the titles were built in; refreshSetup
    // writes the enum value back as the index, so enum values and allCases positions must agree.
    opponent_->onChosen = [this](int index) {
        viewModel_.setGameOpponent(app::gameOpponent::allCases[static_cast<std::size_t>(index)]);
    };
    opponentGroup->addWidget(opponent_);
    noEngine_ = new QLabel(
        localized("Keine externe Engine gewählt (Einstellungen > Engine) – Halvmark spielt."),
        setup);
    noEngine_->setObjectName(QStringLiteral("noEngineWarning"));
    noEngine_->setWordWrap(true);
    setFontScale(noEngine_, 0.8);
    setTextColor(noEngine_, colours::orange());
    opponentGroup->addWidget(noEngine_);
    // The outside engine's problem: a warning sign before the text.
    engineMessageRow_ = new QWidget(setup);
    auto* messageLayout = new QHBoxLayout(engineMessageRow_);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->setSpacing(4);
    engineMessageIcon_ = new QLabel(engineMessageRow_);
    engineMessageIcon_->setObjectName(QStringLiteral("gameEngineMessageIcon"));
    engineMessageIcon_->setPixmap(
        kit::symbolIcons::icon(QStringLiteral("exclamationmark.triangle.fill"), colours::orange())
            .pixmap(12, 12));
    engineMessage_ = plainTextLabel(QString(), engineMessageRow_);
    engineMessage_->setObjectName(QStringLiteral("gameEngineMessage"));
    engineMessage_->setWordWrap(true);
    setFontScale(engineMessage_, 0.8);
    setTextColor(engineMessage_, colours::orange());
    messageLayout->addWidget(engineMessageIcon_, 0, Qt::AlignTop);
    messageLayout->addWidget(engineMessage_, 1);
    opponentGroup->addWidget(engineMessageRow_);
    column->addLayout(opponentGroup);

    // Elo row (external opponent) or strength group (built-in engine).
    eloRow_ = new QWidget(setup);
    auto* eloLayout = new QHBoxLayout(eloRow_);
    eloLayout->setContentsMargins(0, 0, 0, 0);
    eloToggle_ = new QCheckBox(localized("Stärke begrenzen"), eloRow_);
    eloToggle_->setObjectName(QStringLiteral("eloToggle"));
    setFontScale(eloToggle_, 0.85);
    // Checking the box starts the limit at externalEloLimitOnStart; unchecking clears it.
    // refreshSetup sets the box under a signal blocker, so only the user's clicks arrive here.
    connect(eloToggle_, &QCheckBox::toggled, this, [this](bool on) {
        viewModel_.setExternalEloLimit(
            on ? std::optional<int>(app::settingBounds::externalEloLimitOnStart) : std::nullopt);
    });
    elo_ = new QSpinBox(eloRow_);
    elo_->setObjectName(QStringLiteral("eloStepper"));
    elo_->setRange(app::settingBounds::externalEloLimit.lower,
                   app::settingBounds::externalEloLimit.upper);
    elo_->setSingleStep(app::settingBounds::externalEloLimitStep);
    // Without keyboard tracking, typing "1500" sends one value when editing ends rather than 1,
    // 15, 150 and 1500.
    elo_->setKeyboardTracking(false);
    elo_->setPrefix(localized("Elo "));
    setFontScale(elo_, 0.85);
    connect(elo_, &QSpinBox::valueChanged, this,
            [this](int value) { viewModel_.setExternalEloLimit(value); });
    eloLayout->addWidget(eloToggle_);
    eloLayout->addWidget(elo_);
    eloLayout->addStretch(1);
    column->addWidget(eloRow_);

    strengthGroup_ = new QWidget(setup);
    auto* strengthLayout = new QVBoxLayout(strengthGroup_);
    strengthLayout->setContentsMargins(0, 0, 0, 0);
    strengthLayout->setSpacing(4);
    strengthLayout->addWidget(caption(localized("Spielstärke:"), strengthGroup_));
    QStringList strengths;
    for (app::EngineStrength strength : app::engineStrength::allCases)
        strengths << app::localizedName(strength);
    strength_ = new SegmentedControl(strengths, strengthGroup_);
    strength_->setObjectName(QStringLiteral("strength"));
    strength_->onChosen = [this](int index) {
        viewModel_.setEngineStrength(
            app::engineStrength::allCases[static_cast<std::size_t>(index)]);
    };
    strengthLayout->addWidget(strength_);
    strengthSummary_ = caption(QString(), strengthGroup_, 0.8);
    strengthSummary_->setWordWrap(true);
    strengthLayout->addWidget(strengthSummary_);
    column->addWidget(strengthGroup_);

    // The three pickers wrap where a language's longer words need it.
    auto* pickers = new FlowLayout(nullptr, 16, 8);
    auto* colourBox = new QWidget(setup);
    auto* colourGroup = new QVBoxLayout(colourBox);
    colourGroup->setContentsMargins(0, 0, 0, 0);
    colourGroup->setSpacing(4);
    colourLabel_ = caption(QString(), setup);
    colourGroup->addWidget(colourLabel_);
    colour_ = new SegmentedControl({localized("Weiß"), localized("Schwarz")}, setup);
    colour_->setObjectName(QStringLiteral("playerColour"));
    // The side is stored first and onPlayerSideChanged runs after it, so that call sees the new
    // side.
    colour_->onChosen = [this](int index) {
        viewModel_.setPlayerSide(index == 0 ? Color::white : Color::black);
        viewModel_.onPlayerSideChanged();
    };
    colourGroup->addWidget(colour_);
    pickers->addWidget(colourBox);

    auto* timeBox = new QWidget(setup);
    auto* timeGroup = new QVBoxLayout(timeBox);
    timeGroup->setContentsMargins(0, 0, 0, 0);
    timeGroup->setSpacing(4);
    timeGroup->addWidget(caption(localized("Zeitkontrolle:"), setup));
    timeControl_ = new QComboBox(setup);
    timeControl_->setObjectName(QStringLiteral("timeControl"));
    timeControl_->addItem(localized("Ohne Uhr"));
    for (const app::TimeControl& control : app::TimeControl::presets())
        timeControl_->addItem(localizedFormat("%@ Min.", {control.label()}));
    timeControl_->setToolTip(localized("Gilt ab der nächsten Partie: Minuten pro Spieler + "
                                       "Sekunden Zeitgutschrift pro Zug"));
    // activated fires only on a user's choice, not on refreshSetup's setCurrentIndex. Entry 0
    // means no clock and entry n is preset n − 1, e.g. entry 2 is presets()[1].
    connect(timeControl_, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            viewModel_.setTimeControl(std::nullopt);
        else
            viewModel_.setTimeControl(
                app::TimeControl::presets()[static_cast<std::size_t>(index - 1)]);
    });
    timeGroup->addWidget(timeControl_);
    pickers->addWidget(timeBox);

    thinkingGroup_ = new QWidget(setup);
    auto* thinkingLayout = new QVBoxLayout(thinkingGroup_);
    thinkingLayout->setContentsMargins(0, 0, 0, 0);
    thinkingLayout->setSpacing(4);
    thinkingLayout->addWidget(caption(localized("Bedenkzeit Engine:"), thinkingGroup_));
    thinking_ = new QComboBox(thinkingGroup_);
    thinking_->setObjectName(QStringLiteral("thinkingTime"));
    for (const auto& time : SolverViewModel::engineThinkingTimes())
        thinking_->addItem(time.label, time.seconds);
    // Each entry carries its thinking time in seconds as item data, so the handler reads the
    // seconds rather than counting positions.
    connect(thinking_, &QComboBox::activated, this, [this](int index) {
        viewModel_.setEngineThinkingSeconds(thinking_->itemData(index).toDouble());
    });
    thinkingLayout->addWidget(thinking_);
    pickers->addWidget(thinkingGroup_);
    column->addLayout(pickers);
    return setup;
}

QWidget* PlayEngineControlsView::buildClocks() {
    clocks_ = new QWidget(this);
    clocks_->setObjectName(QStringLiteral("clocks"));
    auto* row = new QHBoxLayout(clocks_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Face 0 is White and face 1 Black; refreshClocks relies on the same order.
    for (int i = 0; i < 2; ++i) {
        ClockFace& face = faces_[static_cast<std::size_t>(i)];
        face.box = new RoundedBox(clocks_, 6);
        face.box->setFill(colours::controlBackground());
        face.box->setObjectName(i == 0 ? QStringLiteral("clockWhite")
                                       : QStringLiteral("clockBlack"));
        auto* content = new QVBoxLayout(face.box);
        content->setContentsMargins(10, 6, 10, 6);
        content->setSpacing(2);
        face.side = plainTextLabel(QString(), face.box);
        setFontScale(face.side, 0.8);
        setTextColor(face.side, colours::secondary());
        face.time = plainTextLabel(QString(), face.box);
        setMonospaced(face.time, 1.3, true);
        content->addWidget(face.side);
        content->addWidget(face.time);
        row->addWidget(face.box, 1);
    }
    return clocks_;
}

QWidget* PlayEngineControlsView::buildMoves() {
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    // The count above the four buttons: side by side they would not fit the panel's width.
    movesCount_ = caption(QString(), block, 0.95);
    movesCount_->setObjectName(QStringLiteral("movesCount"));
    column->addWidget(movesCount_);
    auto* actions = new FlowLayout(nullptr, 6, 6);
    // The four game actions share one look: small font and no auto-default, so Return never
    // triggers them.
    const auto small = [block](const QString& text, const char* name) {
        auto* button = new QPushButton(text, block);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        setFontScale(button, 0.85);
        return button;
    };
    takeBack_ = small(localized("Zug zurück"), "takeBack");
    connect(takeBack_, &QPushButton::clicked, this, [this] { viewModel_.undoGameMove(); });
    pause_ = small(localized("Pause"), "pause");
    // One button both pauses and resumes, chosen by the current state; refreshMoves swaps its text
    // to match.
    connect(pause_, &QPushButton::clicked, this, [this] {
        if (viewModel_.isGamePaused())
            viewModel_.resumeGame();
        else
            viewModel_.pauseGame();
    });
    draw_ = small(localized("Remis anbieten"), "offerDraw");
    connect(draw_, &QPushButton::clicked, this, [this] { viewModel_.offerDraw(); });
    resign_ = small(localized("Aufgeben"), "resign");
    // The red text applies only while the button is enabled, so a disabled resign button keeps the
    // style's disabled look.
    resign_->setStyleSheet(
        QStringLiteral("QPushButton:enabled{color:%1;}").arg(colours::red().name()));
    connect(resign_, &QPushButton::clicked, this, [this] { viewModel_.resignGame(); });
    for (QPushButton* button : {takeBack_, pause_, draw_, resign_})
        actions->addWidget(button);
    column->addLayout(actions);

    analyse_ =
        plainButton(localized("Partie analysieren"), QStringLiteral("chart.xyaxis.line"), block);
    analyse_->setObjectName(QStringLiteral("analyseGame"));
    setFontScale(analyse_, 0.85);
    connect(analyse_, &QPushButton::clicked, this, [this] { viewModel_.openGameAnalysis(); });
    column->addWidget(analyse_, 0, Qt::AlignLeft);

    drawAnswer_ = plainTextLabel(QString(), block);
    drawAnswer_->setObjectName(QStringLiteral("drawAnswer"));
    setFontScale(drawAnswer_, 0.85, true);
    setTextColor(drawAnswer_, colours::secondary());
    column->addWidget(drawAnswer_);

    emptyMoves_ = caption(
        localized("Noch keine Züge gespielt. Klicke auf deine Figur, um zu ziehen!"), block);
    emptyMoves_->setObjectName(QStringLiteral("emptyMoves"));
    emptyMoves_->setWordWrap(true);
    emptyMoves_->setContentsMargins(0, 8, 0, 8);
    column->addWidget(emptyMoves_);

    chipStrip_ = new MoveStrip(block);
    column->addWidget(chipStrip_);
    return block;
}

void PlayEngineControlsView::refresh() {
    const bool match = viewModel_.isEngineMatch();
    const bool external = viewModel_.usesExternalOpponent();
    // The title names the game on the board, which may be one that ended under other settings.
    title_->setText(viewModel_.gameParticipants().isEngineMatch
                        ? localizedFormat("Halvmark gegen %@", {viewModel_.opponentName()})
                        : localizedFormat("Partie gegen %@", {viewModel_.opponentName()}));
    // Precedence: an engine match first, then an external engine with an Elo limit, then one at
    // full strength, and otherwise the built-in engine.
    if (match)
        subtitle_->setText(localized("Beide Seiten ziehen selbst; du schaust zu."));
    else if (external && viewModel_.externalEloLimit())
        subtitle_->setText(localizedFormat("Externe UCI-Engine mit Elo %lld.",
                                           static_cast<qint64>(*viewModel_.externalEloLimit())));
    else if (external)
        subtitle_->setText(localized("Externe UCI-Engine mit voller Stärke."));
    else
        subtitle_->setText(localized("Spiele am Brett gegen Halvmark: klicke eine Figur an und "
                                     "dann ihr Zielfeld."));

    const BannerContent banner = gameBanner(bannerInput(viewModel_));
    // The banner is redrawn only when its content changed, or while the title is still empty,
    // which covers the first refresh when a default shownBanner_ may already equal the computed
    // banner.
    if (!(banner == shownBanner_) || bannerTitle_->text().isEmpty()) {
        shownBanner_ = banner;
        const QColor tone = colours::of(banner.tone);
        bannerIcon_->setPixmap(kit::symbolIcons::icon(banner.icon, tone).pixmap(28, 28));
        bannerTitle_->setText(banner.title);
        bannerSubtitle_->setText(banner.subtitle);
        QColor fill = tone;
        // A 12 % tint of the tone keeps the banner's text readable on its background.
        fill.setAlphaF(0.12);
        static_cast<RoundedBox*>(banner_)->setFill(fill);
    }

    refreshSetup();
    // The clock row is shown only for a game with a time control; refreshClocks does nothing
    // without one.
    clocks_->setVisible(viewModel_.clock().has_value());
    refreshClocks();
    syncClockTimer();
    refreshMoves();
    syncAlert();
}

void PlayEngineControlsView::refreshSetup() {
    const bool external = viewModel_.usesExternalOpponent();
    // setCurrentIndex never runs onChosen, so writing the stored choice back starts no new setter
    // call.
    opponent_->setCurrentIndex(static_cast<int>(viewModel_.gameOpponent()));
    noEngine_->setVisible(viewModel_.externalOpponentLacksEngine());
    engineMessageRow_->setVisible(viewModel_.gameEngineMessage().has_value());
    if (viewModel_.gameEngineMessage()) {
        engineMessage_->setText(*viewModel_.gameEngineMessage());
        engineMessage_->setToolTip(*viewModel_.gameEngineMessage());
    }

    eloRow_->setVisible(external);
    strengthGroup_->setVisible(!external);
    {
        // The braces end the blockers' scope, so both widgets send signals again after the Elo row
        // is written.
        const QSignalBlocker toggleBlocker(eloToggle_);
        const QSignalBlocker stepperBlocker(elo_);
        const auto limit = viewModel_.externalEloLimit();
        eloToggle_->setChecked(limit.has_value());
        elo_->setVisible(limit.has_value());
        // The spinner keeps its last value while no limit is set; it is hidden then and gets a new
        // value the next time a limit exists.
        if (limit) elo_->setValue(*limit);
    }
    strength_->setCurrentIndex(static_cast<int>(viewModel_.engineStrength()));
    strengthSummary_->setText(app::engineStrength::summary(viewModel_.engineStrength()));

    colourLabel_->setText(viewModel_.isEngineMatch() ? localized("Farbe von Halvmark:")
                                                     : localized("Deine Farbe:"));
    colour_->setCurrentIndex(viewModel_.playerSide() == Color::white ? 0 : 1);
    {
        const QSignalBlocker blocker(timeControl_);
        int index = 0;
        if (const auto& control = viewModel_.timeControl()) {
            const auto& presets = app::TimeControl::presets();
            for (std::size_t i = 0; i < presets.size(); ++i)
                if (presets[i] == *control) index = static_cast<int>(i) + 1;
        }
        timeControl_->setCurrentIndex(index);
    }
    thinkingGroup_->setVisible(viewModel_.usesEngineThinkingTime());
    {
        const QSignalBlocker blocker(thinking_);
        const int index = thinking_->findData(viewModel_.engineThinkingSeconds());
        // findData gives −1 for seconds not among the entries; the second entry is then shown.
        thinking_->setCurrentIndex(index >= 0 ? index : 1);
    }
}

void PlayEngineControlsView::refreshClocks() {
    const auto& clock = viewModel_.clock();
    // Without a clock there is nothing to draw; the row is already hidden by refresh().
    if (!clock) return;
    const QDateTime now = nowOf(viewModel_);
    for (Color color : {Color::white, Color::black}) {
        ClockFace& face = faces_[color == Color::white ? 0 : 1];
        // Both faces are computed at the same instant `now`, so the running side's time is current
        // to within the 100 ms timer step.
        const double remaining = clock->remaining(color, now);
        face.running = clock->runningSide && *clock->runningSide == color;
        face.low = clockIsLow(remaining);
        face.side->setText(
            localizedFormat("%@ · %@", {colourName(color), viewModel_.participantName(color)}));
        face.time->setText(clockText(remaining));
        // A low clock is red; otherwise the text uses the panel's own text colour, so a face
        // returns to normal when time is added.
        setTextColor(face.time, face.low ? colours::red() : palette().color(QPalette::WindowText));
        QColor tint = colours::accent();
        tint.setAlphaF(0.18);
        // Only the side whose clock is running gets the 18 % accent tint; the other face uses the
        // text background.
        face.box->setFill(face.running ? tint : colours::textBackground());
        // The accessible name joins side, player and time, since the two labels alone would be
        // read apart.
        face.box->setAccessibleName(face.side->text() + QLatin1Char(' ') + face.time->text());
    }
}

void PlayEngineControlsView::syncClockTimer() {
    // Called from refresh, showEvent and hideEvent, so the timer runs only while there is a clock
    // and the panel can be seen.
    const bool wanted = viewModel_.clock().has_value() && isVisible();
    if (wanted && !clockTimer_->isActive())
        clockTimer_->start();
    else if (!wanted && clockTimer_->isActive())
        clockTimer_->stop();
}

void PlayEngineControlsView::refreshMoves() {
    const int played = static_cast<int>(viewModel_.playedGameMoves().size());
    const bool movesPlayed = played > 0;
    const bool paused = viewModel_.isGamePaused();
    movesCount_->setText(localizedFormat("Gespielte Züge (%lld):", static_cast<qint64>(played)));
    takeBack_->setEnabled(viewModel_.canTakeBack());
    pause_->setText(paused ? localized("Fortsetzen") : localized("Pause"));
    pause_->setEnabled(viewModel_.canTogglePause());
    draw_->setEnabled(viewModel_.canOfferDraw());
    resign_->setEnabled(viewModel_.canResign());
    analyse_->setVisible(viewModel_.offersFinishedGameAnalysis());
    drawAnswer_->setVisible(viewModel_.drawOfferMessage().has_value());
    if (viewModel_.drawOfferMessage()) drawAnswer_->setText(*viewModel_.drawOfferMessage());
    // Exactly one of the empty-game hint and the move strip is visible.
    emptyMoves_->setVisible(!movesPlayed);
    chipStrip_->setVisible(movesPlayed);

    const Position& start = viewModel_.playInitialPosition();
    // The strip numbers moves from the start position's move number and side to move, so a game
    // begun with Black to move starts on a Black move.
    chipStrip_->setMoves(viewModel_.gameMoveSANs(), start.fullmoveNumber, start.sideToMove);
}

const std::vector<QWidget*>& PlayEngineControlsView::chips() const {
    return chipStrip_->chips();
}

void PlayEngineControlsView::syncAlert() {
    const bool wanted = viewModel_.showNewGameConfirmation();
    // At most one box exists at a time; alert_ holds it only while it is open.
    if (wanted && !alert_) {
        // The question is the box's bold text; a narrow box would cut it as a window title.
        alert_ = new QMessageBox(QMessageBox::Question, QStringLiteral("Halvmark"), QString(),
                                 QMessageBox::NoButton, this);
        alert_->setObjectName(QStringLiteral("newGameAlert"));
        alert_->setText(localized("Laufende Partie neu starten?"));
        alert_->setInformativeText(localized("Die aktuelle Partie ist noch im Gange. Möchtest du "
                                             "sie wirklich verwerfen und eine neue Partie "
                                             "beginnen?"));
        QPushButton* cancel = alert_->addButton(localized("Abbrechen"), QMessageBox::RejectRole);
        QPushButton* restart =
            alert_->addButton(localized("Neue Partie beginnen"), QMessageBox::DestructiveRole);
        restart->setObjectName(QStringLiteral("restartGame"));
        // Return and Escape both cancel, so only a click on the restart button discards the
        // running game.
        alert_->setDefaultButton(cancel);
        alert_->setEscapeButton(cancel);
        // The box deletes itself after closing, and open() returns at once instead of running a
        // nested event loop.
        alert_->setAttribute(Qt::WA_DeleteOnClose);
        alert_->setWindowModality(Qt::WindowModal);
        QMessageBox* shown = alert_;
        // `shown` is captured because alert_ may already be cleared when the box finishes. The
        // flag is cleared only if still set, and the restart runs only when the restart button was
        // the one clicked.
        connect(alert_, &QMessageBox::finished, this, [this, shown, restart] {
            const bool confirmed = shown->clickedButton() == restart;
            if (alert_ == shown) alert_ = nullptr;
            if (viewModel_.showNewGameConfirmation()) viewModel_.setShowNewGameConfirmation(false);
            if (confirmed) viewModel_.startNewGameAgainstEngine(true, std::nullopt);
        });
        alert_->open();
    } else if (!wanted && alert_) {
        // alert_ is cleared before reject(), so the finished handler finds the flag already false
        // and no restart button clicked, and changes nothing.
        QMessageBox* shown = alert_;
        alert_ = nullptr;
        shown->reject();
    }
}

// Paints the panel's own rounded 10 px background in the control colour behind all its children.
void PlayEngineControlsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(shape, colours::controlBackground());
}

// Showing and hiding the panel starts and stops the clock timer, so a hidden panel does no clock
// work.
void PlayEngineControlsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    syncClockTimer();
}

void PlayEngineControlsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    syncClockTimer();
}

} // namespace sendrovi::panels

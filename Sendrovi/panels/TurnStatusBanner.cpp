/*
 * Builds the banner row: a painted side dot, the turn text, a FEN copy button and, pushed right by
 * a stretch, a red check badge. An observer subscribed only to the displayed-position signal calls
 * refresh, which reads the side to move and the check state from the view model. The copy button
 * has its own copied_ flag: copyFEN sets it and shows a checkmark with text, and a single-shot
 * reset clears it after kCopiedMilliseconds.
 */
#include "panels/TurnStatusBanner.h"

#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;

namespace {

// The side to move as a filled circle with a gray rim.
class SideDot final : public QWidget {
    Q_OBJECT
public:
    // 14 px fits the 13 px circle drawn from 0.5 together with its one-pixel rim.
    explicit SideDot(QWidget* parent) : QWidget(parent) { setFixedSize(14, 14); }
    void setBlack(bool black) {
        black_ = black;
        // update schedules a repaint so the new colour shows.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x8E, 0x8E, 0x93), 1));
        painter.setBrush(black_ ? Qt::black : Qt::white);
        // The half-pixel offset puts the 1 px pen on whole pixels: the rect spans 0.5 to 13.5, and
        // half the pen on each side reaches exactly 0 to 14.
        painter.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    }

private:
    bool black_ = false;
};

} // namespace

TurnStatusBanner::TurnStatusBanner(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("turnBanner"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0); // the main window's banner slot pads 6 on each side
    sideDot_ = new SideDot(this);
    turn_ = new QLabel(this);
    turn_->setObjectName(QStringLiteral("turnText"));
    applyStyle(turn_, TextStyle::subheadline, true);
    copyButton_ = new QToolButton(this);
    copyButton_->setObjectName(QStringLiteral("copyFEN"));
    copyButton_->setAutoRaise(true);
    copyButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    copyButton_->setToolTip(localized("Aktuelle FEN kopieren"));
    copyButton_->setFont(styledFont(TextStyle::caption2, true));
    connect(copyButton_, &QToolButton::clicked, this, &TurnStatusBanner::copyFEN);

    // The fill is the red tone at 12% opacity, while the text and icon use the full tone.
    checkBadge_ = new RoundedBox(this);
    checkBadge_->setObjectName(QStringLiteral("checkBadge"));
    checkBadge_->setCapsule(true);
    QColor badgeFill = colours::cardTone("red");
    badgeFill.setAlphaF(0.12f);
    checkBadge_->setFill(badgeFill);
    auto* badgeRow = new QHBoxLayout(checkBadge_);
    badgeRow->setContentsMargins(8, 3, 8, 3);
    badgeRow->setSpacing(4);
    auto* badgeText = new QLabel(localized("SCHACH"), checkBadge_);
    applyStyle(badgeText, TextStyle::caption, true);
    setTextColor(badgeText, colours::cardTone("red"));
    badgeRow->addWidget(iconLabel(QStringLiteral("exclamationmark.triangle.fill"),
                                  colours::cardTone("red"),
                                  QFontMetrics(badgeText->font()).height(), checkBadge_));
    badgeRow->addWidget(badgeText);

    row->addWidget(sideDot_);
    row->addWidget(turn_);
    row->addWidget(copyButton_);
    row->addStretch(1);
    row->addWidget(checkBadge_);

    // Subscribes to displayedPositionChanged only, so other view-model changes leave the banner as
    // it is.
    new kit::ViewModelObserver(viewModel_, this, {&app::SolverViewModel::displayedPositionChanged},
                               [this] { refresh(); });
    refresh();
    // Run once here; refresh never touches the copy button, which only copyFEN and its timer
    // change.
    refreshCopyButton();
}

QString TurnStatusBanner::turnText() const {
    return turn_->text();
}

bool TurnStatusBanner::showsCheck() const {
    // Uses isHidden rather than isVisible, so the answer reflects the badge's own state even while
    // the banner itself is not shown.
    return !checkBadge_->isHidden();
}

void TurnStatusBanner::refresh() {
    const Position& position = viewModel_.displayedPosition();
    const Color side = position.sideToMove;
    // sideDot_ is declared as a QWidget but constructed as a SideDot, and this static_cast relies
    // on that.
    static_cast<SideDot*>(sideDot_)->setBlack(side == Color::black);
    // The side's name is turned into a QString from its data and size, localized as a whole, then
    // put into the "%@ am Zug" pattern.
    const auto name = germanName(side);
    turn_->setText(localizedFormat(
        "%@ am Zug", {localized(QString::fromUtf8(name.data(), qsizetype(name.size())))}));
    checkBadge_->setVisible(viewModel_.isSideToMoveInCheck());
}

void TurnStatusBanner::refreshCopyButton() {
    copyButton_->setIcon(kit::symbolIcons::icon(copied_ ? QStringLiteral("checkmark")
                                                          : QStringLiteral("doc.on.doc")));
    copyButton_->setText(copied_ ? localized("Kopiert!") : QString());
    copyButton_->setToolButtonStyle(copied_ ? Qt::ToolButtonTextBesideIcon
                                            : Qt::ToolButtonIconOnly);
}

void TurnStatusBanner::copyFEN() {
    // Without an export sink nothing is copied, yet the confirmation is still shown.
    if (app::ExportSink* sink = viewModel_.exportSink())
        sink->copyText(QString::fromStdString(viewModel_.displayedPosition().fen()));
    copied_ = true;
    refreshCopyButton();
    // Bound to this widget: a banner that is gone gets no call.
    viewModel_.scheduler()->startSingleShotFor(this, kCopiedMilliseconds / 1000.0, [this] {
        copied_ = false;
        refreshCopyButton();
    });
}

} // namespace sendrovi::panels

#include "TurnStatusBanner.moc"

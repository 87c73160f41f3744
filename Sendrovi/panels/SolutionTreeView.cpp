/*
 * Draws a mate search's solution tree as a tinted panel. setRoot discards the previous content
 * widget and builds a new one. The new content holds a header with the key move, then either a
 * note that no defence exists or one toggle button per defence with its reply list. The reply list
 * starts hidden. Each toggle's checked state shows or hides its replies and swaps its arrow.
 * groups_ holds the toggles in the order of the root's children and is rebuilt together with the
 * content.
 */
#include "panels/SolutionTreeView.h"

#include "models/AppLanguage.h"
#include "panels/PanelKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;

SolutionTreeView::SolutionTreeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("solutionTree"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    // The margins leave the rounded background from paintEvent visible around the content.
    column->setSpacing(8);
}

void SolutionTreeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the background is painted here: the whole widget rect with 8-pixel corners, filled with
    // the accent colour at 6% alpha; child widgets draw over it.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    QColor fill = colours::accent();
    fill.setAlphaF(0.06f);
    painter.fillPath(shape, fill);
}

void SolutionTreeView::setRoot(SolutionTreeNode::Ptr root) {
    // A repeat of the shown root is ignored, but only once content exists, so the very first call
    // builds even for a null root.
    if (root == root_ && content_) return;
    root_ = std::move(root);
    // The old toggles are children of content_ and are destroyed with it on the next line, so
    // their pointers are dropped first.
    groups_.clear();
    delete content_;
    content_ = new QWidget(this);
    // A fresh content widget is added even for a null root, which leaves the panel blank.
    layout()->addWidget(content_);
    if (!root_) return;

    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const QString keySan = QString::fromStdString(root_->san());

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* title =
        new QLabel(localized("Vollständiger Lösungsbaum mit allen Verteidigungen"), content_);
    applyStyle(title, TextStyle::subheadline, true);
    title->setWordWrap(true);
    // The branch icon is sized to the title font's line height so it lines up with the text.
    header->addWidget(iconLabel(QStringLiteral("arrow.triangle.branch"), colours::accent(),
                                QFontMetrics(title->font()).height(), content_));
    header->addWidget(title, 1);
    auto* keyCapsule = new RoundedBox(content_);
    keyCapsule->setCapsule(true);
    QColor capsuleFill = colours::accent();
    capsuleFill.setAlphaF(0.15f);
    // The key-move capsule uses the accent colour at 15% alpha, a stronger tint than the 6% panel
    // behind it.
    keyCapsule->setFill(capsuleFill);
    auto* keyRow = new QHBoxLayout(keyCapsule);
    keyRow->setContentsMargins(8, 3, 8, 3);
    auto* key = new QLabel(localized("Schlüsselzug: ") + keySan, keyCapsule);
    key->setObjectName(QStringLiteral("keyMove"));
    applyStyle(key, TextStyle::caption, true);
    keyRow->addWidget(key);
    header->addWidget(keyCapsule);
    column->addLayout(header);

    // A key move with no defence mates at once, so the panel ends after the note.
    if (root_->children().empty()) {
        auto* text = new QLabel(localized("Keine Verteidigung möglich: Sofortiges Matt nach ") +
                                    keySan + QStringLiteral("!"),
                                content_);
        text->setObjectName(QStringLiteral("noDefence"));
        applyStyle(text, TextStyle::caption);
        setTextColor(text, colours::secondary());
        text->setWordWrap(true);
        column->addWidget(text);
        return;
    }

    auto* body = new RoundedBox(content_, 6);
    body->setFill(palette().color(QPalette::Base));
    auto* groups = new QVBoxLayout(body);
    groups->setContentsMargins(8, 8, 8, 8);
    groups->setSpacing(6);
    // One group per defence, in the order of root_->children(): a checkable toggle, then the
    // widget with its replies.
    for (const SolutionTreeNode::Ptr& defence : root_->children()) {
        auto* toggle = new QToolButton(body);
        toggle->setObjectName(QStringLiteral("defence"));
        toggle->setAutoRaise(true);
        toggle->setCheckable(true);
        toggle->setArrowType(Qt::RightArrow);
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toggle->setText(localized("Verteidigung: ") + QString::fromStdString(defence->san()));
        toggle->setFont(styledFont(TextStyle::caption, true, true));
        groups->addWidget(toggle, 0, Qt::AlignLeft);

        auto* replies = new QWidget(body);
        replies->setObjectName(QStringLiteral("replies"));
        auto* rows = new QVBoxLayout(replies);
        // Replies are indented 24 pixels (8 plus 16) so they sit in under their toggle.
        rows->setContentsMargins(8 + 16, 0, 0, 0);
        rows->setSpacing(4);
        for (const SolutionTreeNode::Ptr& reply : defence->children()) {
            auto* row = new QHBoxLayout;
            row->setSpacing(6);
            row->setContentsMargins(0, 2, 0, 2);
            auto* move = new QLabel(
                localized("Erwiderung: ") + QString::fromStdString(reply->san()), replies);
            move->setObjectName(QStringLiteral("reply"));
            applyStyle(move, TextStyle::caption, true, true);
            setTextColor(move, colours::accent());
            row->addWidget(iconLabel(QStringLiteral("arrow.turn.down.right"), colours::secondary(),
                                     QFontMetrics(styledFont(TextStyle::caption2)).height(),
                                     replies));
            row->addWidget(move);
            // Only replies that give checkmate carry the mark.
            if (reply->isCheckmate()) {
                auto* mate = new QLabel(localized("Schachmatt #"), replies);
                mate->setObjectName(QStringLiteral("mateMark"));
                applyStyle(mate, TextStyle::caption2, true);
                setTextColor(mate, colours::cardTone("yellow"));
                row->addWidget(mate);
            }
            row->addStretch(1);
            rows->addLayout(row);
        }
        // Groups start collapsed. The toggled lambda below is the only thing that shows a reply
        // list.
        replies->setVisible(false);
        groups->addWidget(replies);
        // The lambda uses replies as its context, so the connection goes away when the content is
        // deleted.
        connect(toggle, &QToolButton::toggled, replies, [toggle, replies](bool open) {
            toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            replies->setVisible(open);
        });
        // The toggle is recorded in the same order the groups were added to the layout.
        groups_.push_back(toggle);
    }
    column->addWidget(body);
}

} // namespace sendrovi::panels

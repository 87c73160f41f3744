/*
 * Builds the editor side panel in the constructor and keeps it in step with the view model through
 * refresh(). refresh() runs once at the end of construction and again whenever the view model
 * signals a change. Every control handler only calls a view-model operation, and refresh() then
 * rewrites every control from the displayed position and the view model's queries. It blocks
 * signals wherever setting a value would otherwise call back into the view model. Piece buttons
 * and castling boxes are addressed by index, and paletteP and castlingOrder give an index the same
 * meaning in both places.
 */
#include "panels/BoardEditorControlsView.h"

#include "kit/ChessGlyphPainter.h"
#include "kit/ChoiceKeys.h"
#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/FlowLayout.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;

namespace {

// Order of the palette buttons within each row; paletteP indexes it modulo 6.
constexpr std::array<PieceType, 6> kPaletteOrder{PieceType::king,   PieceType::queen,
                                                 PieceType::rook,   PieceType::bishop,
                                                 PieceType::knight, PieceType::pawn};

// Index i here is the right of checkbox castling_[i] and of castlingTitles[i] in the constructor,
// so the three must keep the same order.
const std::array<CastlingRights, 4>& castlingOrder() {
    static const std::array<CastlingRights, 4> order{
        CastlingRights::whiteKingside, CastlingRights::whiteQueenside,
        CastlingRights::blackKingside, CastlingRights::blackQueenside};
    return order;
}

// Indices 0...5 are white and 6...11 black, each in kPaletteOrder's order. For example, index 7
// fails 7 < 6, so the piece is black, and 7 % 6 = 1 gives the queen.
Piece paletteP(int index) {
    return Piece(index < 6 ? Color::white : Color::black, kPaletteOrder[index % 6]);
}

// The board's own drawing of the piece: white pieces filled and outlined, as on the board.
QIcon glyphIcon(Piece piece) {
    // The glyph is drawn at 52 px on a 64 px pixmap and shown at 32 px on the buttons, so the icon
    // is scaled down, never up.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    kit::paintGlyph(painter, QRectF(0, 0, 64, 64), piece, 52,
                      kit::boardGlyphStyle(piece.color));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

// Builds the controls top to bottom in one column. Only here are handlers connected, and each of
// them changes state only through the view model, whose change notification then reaches
// refresh().
BoardEditorControlsView::BoardEditorControlsView(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QLatin1String(kObjectName));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);

    auto* title = new QLabel(localized("Figuren-Palette"), this);
    setFontScale(title, 1.05, true);
    column->addWidget(title);

    // Palette box.
    auto* palette = new RoundedBox(this, 8);
    // One tool at a time; clicking the chosen one again keeps it (the view model, holding the
    // same tool, has nothing to signal).
    auto* tools = new QButtonGroup(palette);
    // The group unchecks the other buttons on a click. refresh() still sets every button's checked
    // state from the view model's tool, so the group only shapes clicks between refreshes.
    tools->setExclusive(true);
    palette->setFill(colours::textBackground());
    auto* rows = new QVBoxLayout(palette);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->setSpacing(8);
    for (int r = 0; r < 2; ++r) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        // Row r holds palette indices r*6 ... r*6+5: white on the first row, black on the second.
        for (int i = r * 6; i < r * 6 + 6; ++i) {
            const Piece piece = paletteP(i);
            auto* button = new QPushButton(palette);
            // Each button is named "piece" followed by the piece's FEN character, which gives
            // tests a stable handle per piece.
            button->setObjectName(
                QStringLiteral("piece%1").arg(QChar::fromLatin1(piece.fenChar())));
            button->setFixedSize(40, 40);
            button->setCheckable(true);
            button->setAutoDefault(false);
            button->setFlat(true);
            button->setIcon(glyphIcon(piece));
            button->setIconSize(QSize(32, 32));
            button->setToolTip(localizedFormat(
                piece.color == Color::white ? QT_TR_NOOP("Weiß: %@") : QT_TR_NOOP("Schwarz: %@"),
                {localized(QString::fromUtf8(germanName(piece.type).data()))}));
            // The piece is captured by value, so each button selects its own piece after the loop
            // has moved on.
            connect(button, &QPushButton::clicked, this,
                    [this, piece] { viewModel_.setEditorSelectedPiece(piece); });
            // Stored at the palette index, so refresh() finds the button for paletteP(i) at
            // pieceButtons_[i].
            pieceButtons_[static_cast<std::size_t>(i)] = button;
            tools->addButton(button);
            row->addWidget(button);
        }
        rows->addLayout(row);
    }
    eraser_ = plainButton(localized("Feld leeren / Löschen"), QStringLiteral("trash"), palette);
    eraser_->setObjectName(QStringLiteral("eraser"));
    eraser_->setCheckable(true);
    tools->addButton(eraser_);
    setFontScale(eraser_, 0.85, true);
    eraser_->setToolTip(localized("Klicke auf Felder, um Figuren zu entfernen. Ein Klick mit "
                                  "derselben Figur entfernt sie ebenfalls."));
    // An empty selection means erasing; refresh() reads an empty tool the same way and checks the
    // eraser.
    connect(eraser_, &QPushButton::clicked, this,
            [this] { viewModel_.setEditorSelectedPiece(std::nullopt); });
    rows->addWidget(eraser_);
    // One Tab stop on the chosen tool; the arrows move through the rows of pieces.
    kit::chooseWithArrowKeys(tools);
    column->addWidget(palette);
    column->addWidget(divider(this));

    // Position block.
    auto* properties = new QLabel(localized("Stellungseigenschaften"), this);
    setFontScale(properties, 0.95, true);
    column->addWidget(properties);

    auto* sideRow = new QHBoxLayout;
    sideRow->addWidget(new QLabel(localized("Am Zug:"), this));
    side_ = new SegmentedControl({localized("Weiß"), localized("Schwarz")}, this);
    side_->setObjectName(QStringLiteral("editorSide"));
    // Segment 0 is White and segment 1 is Black, matching the index refresh() sets from the side
    // to move.
    side_->onChosen = [this](int index) {
        viewModel_.setEditorSideToMove(index == 0 ? Color::white : Color::black);
    };
    sideRow->addWidget(side_);
    sideRow->addStretch(1);
    column->addLayout(sideRow);

    column->addWidget(caption(localized("Rochaderechte:"), this));
    // Rows of several controls wrap where a language's longer words need it.
    auto* castlingRow = new FlowLayout(nullptr, 12, 6);
    // QT_TR_NOOP only marks the titles for translation; localized translates each one when its box
    // is made. The order must match castlingOrder().
    const char* castlingTitles[] = {QT_TR_NOOP("W 0-0"), QT_TR_NOOP("W 0-0-0"), QT_TR_NOOP("S 0-0"),
                                    QT_TR_NOOP("S 0-0-0")};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(localized(castlingTitles[i]), this);
        setFontScale(box, 0.85);
        const CastlingRights right = castlingOrder()[i];
        // clicked fires only on user clicks, not on setChecked, so refresh() updating the box
        // never toggles the right again. The handler toggles rather than sets, so the view model's
        // current rights decide the result.
        connect(box, &QCheckBox::clicked, this,
                [this, right] { viewModel_.toggleEditorCastling(right); });
        castling_[i] = box;
        castlingRow->addWidget(box);
    }
    column->addLayout(castlingRow);

    auto* epRow = new QHBoxLayout;
    epRow->addWidget(caption(localized("En passant:"), this));
    enPassant_ = new QComboBox(this);
    enPassant_->setObjectName(QStringLiteral("enPassant"));
    enPassant_->setMaximumWidth(120);
    // activated fires only for a user choice. The first item, "keins", carries no data, so its
    // QVariant is invalid, the square stays empty and en passant is cleared. Every other item
    // carries its square's index.
    connect(enPassant_, &QComboBox::activated, this, [this](int index) {
        const QVariant squareData = enPassant_->itemData(index);
        std::optional<Square> square;
        if (squareData.isValid()) square = Square(squareData.toInt());
        viewModel_.setEditorEnPassantSquare(square);
    });
    epRow->addWidget(enPassant_);
    epRow->addStretch(1);
    column->addLayout(epRow);

    auto* counters = new FlowLayout(nullptr, 16, 6);
    halfmoves_ = new QSpinBox(this);
    halfmoves_->setObjectName(QStringLiteral("halfmoves"));
    // The spin boxes limit the halfmove clock to 0...150 and the move number to 1...999.
    halfmoves_->setRange(0, 150);
    // With keyboard tracking off, valueChanged fires only when an edit is committed (Enter, the
    // arrows or focus loss), not on each typed digit. This keeps partial numbers from reaching the
    // view model.
    halfmoves_->setKeyboardTracking(false);
    halfmoves_->setPrefix(localized("Halbzüge (50-Züge-Regel): "));
    setFontScale(halfmoves_, 0.85);
    // The view model sets both counters together, so the other counter is read back from the
    // displayed position to leave it unchanged.
    connect(halfmoves_, &QSpinBox::valueChanged, this, [this](int value) {
        viewModel_.setEditorMoveCounters(value, viewModel_.displayedPosition().fullmoveNumber);
    });
    moveNumber_ = new QSpinBox(this);
    moveNumber_->setObjectName(QStringLiteral("moveNumber"));
    moveNumber_->setRange(1, 999);
    moveNumber_->setKeyboardTracking(false);
    moveNumber_->setPrefix(localized("Zugnummer: "));
    setFontScale(moveNumber_, 0.85);
    connect(moveNumber_, &QSpinBox::valueChanged, this, [this](int value) {
        viewModel_.setEditorMoveCounters(viewModel_.displayedPosition().halfmoveClock, value);
    });
    counters->addWidget(halfmoves_);
    counters->addWidget(moveNumber_);
    column->addLayout(counters);

    auto* fenRow = new QHBoxLayout;
    fen_ = plainTextLabel(QString(), this);
    fen_->setObjectName(QStringLiteral("editorFen"));
    fen_->setWordWrap(true);
    // Selectable so the FEN can also be copied by hand.
    fen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setMonospaced(fen_, 0.85);
    fenRow->addWidget(fen_, 1);
    copyFen_ = plainButton(QString(), QStringLiteral("doc.on.doc"), this);
    copyFen_->setObjectName(QStringLiteral("copyFen"));
    copyFen_->setFlat(true);
    copyFen_->setToolTip(localized("FEN kopieren"));
    copyFen_->setAccessibleName(localized("FEN kopieren"));
    // Without an export sink the click does nothing. The copied FEN is recomputed from the
    // displayed position, not read from the label.
    connect(copyFen_, &QPushButton::clicked, this, [this] {
        if (app::ExportSink* sink = viewModel_.exportSink())
            sink->copyText(QString::fromStdString(viewModel_.displayedPosition().fen()));
    });
    fenRow->addWidget(copyFen_);
    column->addLayout(fenRow);
    column->addWidget(divider(this));

    // Action block.
    auto* undoRow = new QHBoxLayout;
    undoRow->setSpacing(10);
    undo_ = plainButton(localized("Rückgängig"), QStringLiteral("arrow.uturn.backward"), this);
    undo_->setObjectName(QStringLiteral("editorUndo"));
    undo_->setToolTip(localized("Bearbeiten > Widerrufen (Strg+Z)"));
    connect(undo_, &QPushButton::clicked, this, [this] { viewModel_.undoEditorChange(); });
    redo_ = plainButton(localized("Wiederholen"), QStringLiteral("arrow.uturn.forward"), this);
    redo_->setObjectName(QStringLiteral("editorRedo"));
    redo_->setToolTip(localized("Bearbeiten > Wiederholen (Strg+Umschalt+Z)"));
    connect(redo_, &QPushButton::clicked, this, [this] { viewModel_.redoEditorChange(); });
    undoRow->addWidget(undo_);
    undoRow->addWidget(redo_);
    undoRow->addStretch(1);
    column->addLayout(undoRow);

    auto* boardRow = new FlowLayout(nullptr, 10, 6);
    clear_ = plainButton(localized("Brett leeren"), QString(), this);
    connect(clear_, &QPushButton::clicked, this, [this] { viewModel_.clearEditorBoard(); });
    start_ = plainButton(localized("Startaufstellung"), QString(), this);
    connect(start_, &QPushButton::clicked, this, [this] { viewModel_.resetEditorToInitial(); });
    library_ = plainButton(localized("In Bibliothek speichern …"), QString(), this);
    connect(library_, &QPushButton::clicked, this,
            [this] { viewModel_.setShowLibrarySheet(true); });
    boardRow->addWidget(clear_);
    boardRow->addWidget(start_);
    boardRow->addWidget(library_);
    column->addLayout(boardRow);

    auto* validityRow = new QHBoxLayout;
    validityRow->setSpacing(6);
    validityIcon_ = new QLabel(this);
    validity_ = plainTextLabel(QString(), this);
    validity_->setObjectName(QStringLiteral("editorValidity"));
    validity_->setWordWrap(true);
    setFontScale(validity_, 0.85);
    validityRow->addWidget(validityIcon_);
    validityRow->addWidget(validity_, 1);
    column->addLayout(validityRow);

    // "&" would turn into a keyboard mnemonic on a button.
    solve_ =
        plainButton(localized("Stellung übernehmen & lösen").replace(u'&', QStringLiteral("&&")),
                    QStringLiteral("brain.head.profile"), this);
    solve_->setObjectName(QStringLiteral("editorSolve"));
    solve_->setMinimumHeight(34);
    connect(solve_, &QPushButton::clicked, this, [this] { viewModel_.applyEditorAndSolve(); });
    column->addWidget(solve_);
    play_ = plainButton(localized("Aus dieser Stellung gegen Halvmark spielen"),
                        QStringLiteral("gamecontroller.fill"), this);
    play_->setObjectName(QStringLiteral("editorPlay"));
    play_->setToolTip(localized("Du spielst die unter „Deine Farbe“ (Gegen Engine) gewählte "
                                "Seite; wer am Zug ist, beginnt."));
    connect(play_, &QPushButton::clicked, this,
            [this] { viewModel_.playEditorPositionAgainstEngine(); });
    column->addWidget(play_);

    // Parented to this widget, so the observer lives as long as the panel and calls refresh()
    // after each view-model change.
    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    // Fills every control once, before any change notification arrives.
    refresh();
}

// Rewrites every control from the view model and writes nothing back. Signals that would reach the
// view model are blocked while values are set.
void BoardEditorControlsView::refresh() {
    const Position& position = viewModel_.displayedPosition();
    const std::optional<Piece> tool = viewModel_.editorSelectedPiece();
    for (int i = 0; i < 12; ++i) {
        QPushButton* button = pieceButtons_[static_cast<std::size_t>(i)];
        const Piece piece = paletteP(i);
        // With no tool (the eraser), no piece button counts as selected.
        const bool selected = tool && *tool == piece;
        button->setChecked(selected);
        // Selected buttons get the accent fill and a white ring. The others get the palette's
        // button colour and a transparent border of the same width, so every button keeps the same
        // size.
        const QString fill =
            selected ? colours::accent().name() : QStringLiteral("palette(button)");
        // The style's focus frame does not show through the border: a darker ring marks it.
        button->setStyleSheet(
            QStringLiteral("QPushButton{background:%1;border-radius:6px;border:1.5px solid %2;}")
                .arg(fill, selected ? QStringLiteral("#ffffff") : QStringLiteral("transparent")) +
            focusRingStyle(QStringLiteral("QPushButton:focus")));
    }
    const bool erasing = !tool.has_value();
    eraser_->setChecked(erasing);
    // The trash icon is recoloured white to stand on the red eraser fill; otherwise it takes the
    // palette's button text colour.
    eraser_->setIcon(kit::symbolIcons::icon(QStringLiteral("trash"),
                                              erasing ? QColor(Qt::white)
                                                      : palette().color(QPalette::ButtonText)));
    eraser_->setStyleSheet(
        (erasing ? QStringLiteral("QPushButton{background:rgba(224,46,42,217);"
                                  "color:white;border-radius:6px;padding:6px;}")
                 : QStringLiteral("QPushButton{border-radius:6px;padding:6px;}")) +
        focusRingStyle(QStringLiteral("QPushButton:focus"), QStringLiteral("4px")));

    side_->setCurrentIndex(position.sideToMove == Color::white ? 0 : 1);

    for (std::size_t i = 0; i < 4; ++i) {
        const CastlingRights right = castlingOrder()[i];
        QCheckBox* box = castling_[i];
        // The blocker suppresses any signal from setChecked while this box is updated.
        const QSignalBlocker blocker(box);
        box->setChecked(position.castlingRights.contains(right));
        // A box the view model does not allow to toggle is disabled but still shows whether the
        // right is set.
        const bool enabled = viewModel_.canToggleEditorCastling(right);
        box->setEnabled(enabled);
        box->setToolTip(enabled ? localized("Rochaderecht setzen oder entfernen")
                                : localized("Nur möglich, wenn König und Turm auf ihren "
                                            "Ausgangsfeldern stehen"));
    }

    {
        // Blocking keeps clear() and the new current index from being reported as choices. The
        // list is rebuilt each time because the candidate squares depend on the position.
        const QSignalBlocker blocker(enPassant_);
        enPassant_->clear();
        enPassant_->addItem(localized("keins"));
        const std::vector<Square> squares = viewModel_.editorEnPassantCandidates();
        for (Square square : squares)
            enPassant_->addItem(QString::fromStdString(square.name()), square.index());
        // Defaults to "keins" at index 0, so a set square that is missing from the candidates also
        // shows as "keins".
        int current = 0;
        if (position.enPassantSquare) {
            const int found = enPassant_->findData(position.enPassantSquare->index());
            if (found >= 0) current = found;
        }
        enPassant_->setCurrentIndex(current);
        // The whole box, "keins" included, is disabled when the view model allows no choice.
        const bool choosable = viewModel_.canChooseEditorEnPassantSquare();
        enPassant_->setEnabled(choosable);
        enPassant_->setToolTip(
            !choosable
                ? localized("Kein Bauer des Gegners kann gerade einen Doppelschritt gemacht haben")
                : localized("Feld, auf dem en passant geschlagen werden darf"));
    }
    {
        // Blocked so that setValue does not emit valueChanged and send the counters back to the
        // view model.
        const QSignalBlocker halfBlocker(halfmoves_);
        const QSignalBlocker numberBlocker(moveNumber_);
        halfmoves_->setValue(position.halfmoveClock);
        moveNumber_->setValue(position.fullmoveNumber);
    }
    fen_->setText(QString::fromStdString(position.fen()));

    undo_->setEnabled(viewModel_.canUndoEditorChange());
    redo_->setEnabled(viewModel_.canRedoEditorChange());

    // A green check or an orange triangle, shown next to the view model's message in the same
    // colour.
    const app::EditorValidation validation = viewModel_.validateEditorPosition();
    const QColor tone = validation.isValid ? colours::green() : colours::orange();
    validityIcon_->setPixmap(
        kit::symbolIcons::icon(validation.isValid
                                     ? QStringLiteral("checkmark.circle.fill")
                                     : QStringLiteral("exclamationmark.triangle.fill"),
                                 tone)
            .pixmap(16, 16));
    validity_->setText(validation.message);
    setTextColor(validity_, tone);
    // Both ways out of the editor depend on this one condition.
    const bool leaves = viewModel_.canLeaveEditorWithPosition();
    solve_->setEnabled(leaves);
    play_->setEnabled(leaves);
}

// Fills the widget as a rounded rectangle of radius 10 in the control background colour; the
// corners outside it are left unpainted.
void BoardEditorControlsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(shape, colours::controlBackground());
}

} // namespace sendrovi::panels

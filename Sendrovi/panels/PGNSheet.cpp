/*
 * Offers a position and game exchange sheet with two pages under a segmented control. The export
 * page shows the displayed position's FEN and the full PGN export, with copy and save buttons and
 * the diagram and puzzle-sheet actions. The import page takes pasted text or a chosen file and
 * hands it to the view model. A view model observer calls refresh, which rewrites the FEN every
 * time and the PGN only while the export page is shown. Both copy buttons share one feedback flag
 * that the scheduler resets after kFeedbackSeconds, and a load waits on a single-shot
 * pgnOpenFinished to close the sheet or show the error.
 */
#include "panels/PGNSheet.h"

#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::SolverViewModel;

namespace {

// How long both copy buttons show their "copied" text and checkmark.
constexpr double kFeedbackSeconds = 2.0;

} // namespace

PGNSheet::PGNSheet(SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QLatin1String(kObjectName));
    setMinimumSize(480, 400);
    // Resizes the window holding the sheet, not the sheet itself; without a parent nothing is
    // resized.
    if (parent) parent->window()->resize(560, 500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* headerBar = new RoundedBox(this, 0);
    headerBar->setFill(colours::controlBackground());
    auto* header = new QHBoxLayout(headerBar);
    header->setContentsMargins(14, 10, 14, 10);
    auto* icon = new QLabel(headerBar);
    icon->setPixmap(
        kit::symbolIcons::icon(QStringLiteral("arrow.left.arrow.right")).pixmap(18, 18));
    auto* title = new QLabel(localized("PGN & FEN Austausch"), headerBar);
    setFontScale(title, 1.05, true);
    header->addWidget(icon);
    header->addWidget(title);
    header->addStretch(1);
    auto* closeButton = new QPushButton(localized("Schließen"), headerBar);
    closeButton->setObjectName(QStringLiteral("closePGNSheet"));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
    header->addWidget(closeButton);
    column->addWidget(headerBar);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);

    tabs_ = new SegmentedControl(
        {localized("Exportieren (PGN / FEN)"), localized("Importieren (PGN)")}, this);
    tabs_->setObjectName(QStringLiteral("pgnTabs"));
    tabs_->setCurrentIndex(0);
    // The control's choice goes through selectTab, which keeps control and pages in step.
    tabs_->onChosen = [this](int index) { selectTab(index); };
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(14, 12, 14, 0);
    tabRow->addWidget(tabs_);
    column->addLayout(tabRow);

    pages_ = new QStackedLayout;
    column->addLayout(pages_, 1);

    // Export tab.
    auto* exportPage = new QWidget(this);
    auto* exportColumn = new QVBoxLayout(exportPage);
    exportColumn->setContentsMargins(14, 14, 14, 14);
    exportColumn->setSpacing(14);
    auto* fenBlock = new QVBoxLayout;
    fenBlock->setSpacing(6);
    fenBlock->addWidget(caption(localized("FEN-Zeichenkette der aktuellen Stellung:"), exportPage));
    auto* fenRow = new QHBoxLayout;
    auto* fenBox = new RoundedBox(exportPage, 6);
    fenBox->setFill(colours::textBackground());
    auto* fenLayout = new QHBoxLayout(fenBox);
    fenLayout->setContentsMargins(8, 8, 8, 8);
    fen_ = plainTextLabel(QString(), fenBox);
    fen_->setObjectName(QStringLiteral("pgnSheetFen"));
    fen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fen_->setWordWrap(true);
    setMonospaced(fen_, 0.85);
    fenLayout->addWidget(fen_);
    fenRow->addWidget(fenBox, 1);
    copyFen_ = plainButton(localized("Kopieren"), QStringLiteral("doc.on.doc"), exportPage);
    copyFen_->setObjectName(QStringLiteral("copyFenButton"));
    connect(copyFen_, &QPushButton::clicked, this, [this] {
        // Copies the FEN of the position displayed at the moment of the click, freshly computed
        // rather than taken from the label.
        if (app::ExportSink* sink = viewModel_.exportSink())
            sink->copyText(QString::fromStdString(viewModel_.displayedPosition().fen()));
        triggerCopyFeedback();
    });
    fenRow->addWidget(copyFen_);
    fenBlock->addLayout(fenRow);
    exportColumn->addLayout(fenBlock);

    auto* pgnBlock = new QVBoxLayout;
    pgnBlock->setSpacing(6);
    pgnBlock->addWidget(
        caption(localized("Vollständige PGN (inkl. Analyse / Lösung):"), exportPage));
    pgn_ = new QPlainTextEdit(exportPage);
    pgn_->setObjectName(QStringLiteral("pgnExport"));
    pgn_->setReadOnly(true);
    pgn_->setMaximumHeight(180);
    setMonospaced(pgn_, 0.85);
    markFocus(pgn_);
    pgnBlock->addWidget(pgn_);
    exportColumn->addLayout(pgnBlock);

    auto* pgnButtons = new QHBoxLayout;
    copyPgn_ = plainButton(localized("PGN in Zwischenablage kopieren"),
                           QStringLiteral("doc.on.doc"), exportPage);
    copyPgn_->setObjectName(QStringLiteral("copyPgnButton"));
    connect(copyPgn_, &QPushButton::clicked, this, [this] {
        // Copies shownPGN_, the text refresh last put into the export view.
        if (app::ExportSink* sink = viewModel_.exportSink()) sink->copyText(shownPGN_);
        triggerCopyFeedback();
    });
    savePgn_ = new QPushButton(localized("Als .pgn speichern …"), exportPage);
    savePgn_->setObjectName(QStringLiteral("savePgnButton"));
    savePgn_->setAutoDefault(false);
    connect(savePgn_, &QPushButton::clicked, this, [this] {
        if (app::ExportSink* sink = viewModel_.exportSink())
            sink->savePGN(shownPGN_, QStringLiteral("analyse.pgn"));
    });
    pgnButtons->addWidget(copyPgn_);
    pgnButtons->addStretch(1);
    pgnButtons->addWidget(savePgn_);
    exportColumn->addLayout(pgnButtons);
    auto* rule = new QFrame(exportPage);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    exportColumn->addWidget(rule);

    // The caption stands above the four buttons so that none of them is clipped.
    exportColumn->addWidget(caption(localized("Diagramm & Aufgabenblatt:"), exportPage));
    auto* diagramRow = new QHBoxLayout;
    // Takes text marked with QT_TR_NOOP and localizes it when the button is made.
    const auto smallButton = [exportPage](const char* text, const char* name) {
        auto* button = new QPushButton(localized(text), exportPage);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        setFontScale(button, 0.85);
        return button;
    };
    QPushButton* saveImage = smallButton(QT_TR_NOOP("Bild sichern …"), "saveDiagram");
    connect(saveImage, &QPushButton::clicked, this, [this] { viewModel_.saveDiagramImage(); });
    QPushButton* copyImage = smallButton(QT_TR_NOOP("Bild kopieren"), "copyDiagram");
    connect(copyImage, &QPushButton::clicked, this,
            [this] { viewModel_.copyDiagramToClipboard(); });
    QPushButton* pdf = smallButton(QT_TR_NOOP("Aufgabenblatt als PDF …"), "savePuzzleSheet");
    connect(pdf, &QPushButton::clicked, this, [this] { viewModel_.savePuzzleSheetPDF(); });
    QPushButton* print = smallButton(QT_TR_NOOP("Drucken …"), "printPuzzleSheet");
    connect(print, &QPushButton::clicked, this, [this] { viewModel_.printPuzzleSheet(); });
    for (QPushButton* button : {saveImage, copyImage, pdf, print})
        diagramRow->addWidget(button);
    diagramRow->addStretch(1);
    exportColumn->addLayout(diagramRow);
    exportColumn->addStretch(1);
    pages_->addWidget(exportPage);

    // Import tab.
    auto* importPage = new QWidget(this);
    auto* importColumn = new QVBoxLayout(importPage);
    importColumn->setContentsMargins(14, 14, 14, 14);
    importColumn->setSpacing(12);
    importColumn->addWidget(
        caption(localized("Füge hier eine PGN-Notation oder ein Schachspiel ein:"), importPage));
    editor_ = new QPlainTextEdit(importPage);
    editor_->setObjectName(QStringLiteral("pgnInput"));
    setMonospaced(editor_);
    markFocus(editor_);
    // A tab means nothing in PGN; Tab must lead on to the load button for keyboard users.
    editor_->setTabChangesFocus(true);
    // Load is enabled only for text that is not blank; a text of spaces and newlines keeps it
    // disabled.
    connect(editor_, &QPlainTextEdit::textChanged, this,
            [this] { load_->setEnabled(!editor_->toPlainText().trimmed().isEmpty()); });
    importColumn->addWidget(editor_, 1);
    errorRow_ = new QWidget(importPage);
    auto* errorLayout = new QHBoxLayout(errorRow_);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    errorLayout->setSpacing(4);
    auto* errorIcon = new QLabel(errorRow_);
    errorIcon->setPixmap(
        kit::symbolIcons::icon(QStringLiteral("exclamationmark.circle.fill"), colours::red())
            .pixmap(14, 14));
    error_ = plainTextLabel(QString(), errorRow_);
    error_->setObjectName(QStringLiteral("pgnImportErrorLine"));
    error_->setWordWrap(true);
    setFontScale(error_, 0.85);
    setTextColor(error_, colours::red());
    errorLayout->addWidget(errorIcon, 0, Qt::AlignTop);
    errorLayout->addWidget(error_, 1);
    // Hidden until a load fails.
    errorRow_->hide();
    importColumn->addWidget(errorRow_);
    auto* importButtons = new QHBoxLayout;
    paste_ = new QPushButton(localized("Aus Zwischenablage einfügen"), importPage);
    paste_->setObjectName(QStringLiteral("pasteButton"));
    paste_->setAutoDefault(false);
    connect(paste_, &QPushButton::clicked, this, [this] {
        const QString text = QGuiApplication::clipboard()->text();
        // Null clipboard text leaves the editor untouched; an empty but non-null text still
        // replaces its contents.
        if (!text.isNull()) editor_->setPlainText(text);
    });
    openFile_ = new QPushButton(localized("PGN-Datei öffnen …"), importPage);
    openFile_->setObjectName(QStringLiteral("openFileButton"));
    openFile_->setAutoDefault(false);
    connect(openFile_, &QPushButton::clicked, this, [this] { viewModel_.choosePGNFile(); });
    load_ = new QPushButton(localized("PGN Laden"), importPage);
    load_->setObjectName(QStringLiteral("loadButton"));
    load_->setAutoDefault(false);
    // Disabled at the start because the editor starts empty.
    load_->setEnabled(false);
    connect(load_, &QPushButton::clicked, this, [this] { loadText(); });
    importButtons->addWidget(paste_);
    importButtons->addWidget(openFile_);
    importButtons->addStretch(1);
    importButtons->addWidget(load_);
    importColumn->addLayout(importButtons);
    pages_->addWidget(importPage);

    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    // Sets FEN, PGN and button texts once for the initial state.
    refresh();
}

void PGNSheet::selectTab(int index) {
    // Any index other than 0 selects the import page; control and pages are set together so they
    // agree even when called from code.
    tabs_->setCurrentIndex(index == 0 ? 0 : 1);
    pages_->setCurrentIndex(index == 0 ? 0 : 1);
    refresh();
}

void PGNSheet::refresh() {
    fen_->setText(QString::fromStdString(viewModel_.displayedPosition().fen()));
    // The PGN export is fetched only while the export page is shown; switching back runs refresh
    // through selectTab.
    if (pages_->currentIndex() == 0) {
        const QString pgn = viewModel_.currentPGNExport();
        // Rewrites only when the export changed or the view no longer holds it, since setPlainText
        // resets the view's cursor and scroll position.
        if (pgn != shownPGN_ || pgn_->toPlainText() != pgn) {
            shownPGN_ = pgn;
            pgn_->setPlainText(pgn);
        }
    }
    // Reapplies the button texts so they match copyFeedback_.
    showFeedback();
}

void PGNSheet::showFeedback() {
    // Both copy buttons show the feedback together, whichever one was clicked.
    copyFen_->setText(copyFeedback_ ? localized("Kopiert!") : localized("Kopieren"));
    copyFen_->setIcon(kit::symbolIcons::icon(copyFeedback_ ? QStringLiteral("checkmark")
                                                             : QStringLiteral("doc.on.doc")));
    copyPgn_->setText(copyFeedback_ ? localized("PGN kopiert!")
                                    : localized("PGN in Zwischenablage kopieren"));
    copyPgn_->setIcon(kit::symbolIcons::icon(copyFeedback_ ? QStringLiteral("checkmark")
                                                             : QStringLiteral("doc.on.doc")));
}

void PGNSheet::triggerCopyFeedback() {
    copyFeedback_ = true;
    showFeedback();
    // Never postponed by a later copy; bound to this sheet, so it is dropped with it.
    viewModel_.scheduler()->startSingleShotFor(this, kFeedbackSeconds, [this] {
        copyFeedback_ = false;
        showFeedback();
    });
}

// The text is split off the GUI thread; one game loads here, several open the game picker
// in this sheet's place (the view model closes the sheet for it).
void PGNSheet::loadText() {
    // Disabled while the text is being read, so it cannot be sent twice; the handler re-enables it
    // according to the editor's contents.
    load_->setEnabled(false);
    connect(
        &viewModel_, &SolverViewModel::pgnOpenFinished, this,
        [this](bool loaded) {
            load_->setEnabled(!editor_->toPlainText().trimmed().isEmpty());
            if (loaded) {
                // Success clears any earlier error before closing.
                errorRow_->hide();
                error_->clear();
                close();
            } else {
                // Falls back to a generic message when the view model gives no error text.
                error_->setText(viewModel_.pgnImportError().value_or(
                    localized("PGN konnte nicht gelesen werden. Bitte überprüfe das Format.")));
                errorRow_->show();
            }
        },
        Qt::SingleShotConnection);
    // The localized label is passed with the text as the name of its source.
    viewModel_.openPGNText(editor_->toPlainText(), localized("Eingefügter Text"));
}

void PGNSheet::close() {
    // Does not close the widget itself; it asks the view model to stop showing the sheet.
    viewModel_.setShowPGNSheet(false);
}

} // namespace sendrovi::panels

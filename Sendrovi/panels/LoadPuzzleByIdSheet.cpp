/*
 * Builds the sheet that loads an online puzzle by its id. It has a heading with a cancel button,
 * an id field with a Load button, a busy row, an error line and a note with an example link. The
 * field text goes through cleanedPuzzleId before it enables Load and before load() hands it to the
 * view model. refresh() reads the view model's fetch permission, loading flag and error; it runs
 * at construction, on every text change and on each observer callback.
 */
#include "panels/LoadPuzzleByIdSheet.h"

#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/PanelKit.h"
#include "panels/TrainerPanelTexts.h"
#include "viewmodel/SolverViewModel.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;

LoadPuzzleByIdSheet::LoadPuzzleByIdSheet(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("loadPuzzleByIdSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 4, 10, 10);
    column->setSpacing(14);

    auto* top = new QHBoxLayout;
    auto* heading = new QLabel(localized("Aufgabe über ID laden"), this);
    setFontScale(heading, 1.1, true);
    auto* cancel = plainButton(localized("Abbrechen"), {}, this);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Closing never cancels the fetch: a puzzle that arrives later is still started.
    connect(cancel, &QPushButton::clicked, this, [this] {
        // window() is the top-level widget. If the sheet is itself top-level, window() is the
        // sheet and the button does nothing; otherwise the enclosing window closes.
        if (auto* dialog = window(); dialog != this) dialog->close();
    });
    top->addWidget(heading);
    top->addStretch(1);
    top->addWidget(cancel);
    column->addLayout(top);

    auto* intro =
        new QLabel(localized("Gib die Kennung einer Lichess-Aufgabe ein, um sie direkt zu "
                             "laden und im Trainer zu lösen:"),
                   this);
    intro->setWordWrap(true);
    makeSecondary(intro);
    column->addWidget(intro);

    auto* entry = new QHBoxLayout;
    field_ = new SheetField(this);
    field_->setObjectName(QStringLiteral("puzzleId"));
    field_->setPlaceholderText(localized("Aufgaben-ID (z. B. 0TUB0 oder eabgq)"));
    // Uses the system fixed-width font for the id.
    field_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Return runs the same load() as the button.
    connect(field_, &QLineEdit::returnPressed, this, [this] { load(); });
    connect(field_, &QLineEdit::textChanged, this, [this] { refresh(); });
    loadButton_ = plainButton(localized("Laden"), {}, this);
    loadButton_->setObjectName(QStringLiteral("load"));
    connect(loadButton_, &QPushButton::clicked, this, [this] { load(); });
    entry->addWidget(field_, 1);
    entry->addWidget(loadButton_);
    column->addLayout(entry);

    loadingRow_ = new QWidget(this);
    auto* loading = new QHBoxLayout(loadingRow_);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->setSpacing(8);
    auto* spinner = new QProgressBar(loadingRow_);
    // A 0 to 0 range makes QProgressBar run as an endless busy bar.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(40, 8);
    loadingText_ = plainTextLabel({}, loadingRow_);
    loadingText_->setObjectName(QStringLiteral("loadingText"));
    setFontScale(loadingText_, 0.85);
    makeSecondary(loadingText_);
    loading->addWidget(spinner);
    loading->addWidget(loadingText_, 1);
    column->addWidget(loadingRow_);

    error_ = plainTextLabel({}, this);
    error_->setObjectName(QStringLiteral("error"));
    error_->setWordWrap(true);
    setFontScale(error_, 0.85);
    // Only the text colour changes, to the red tint, as in the library sheet.
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, tintColor(BannerTint::red));
    error_->setPalette(red);
    column->addWidget(error_);

    auto* note = new QFrame(this);
    note->setObjectName(QStringLiteral("note"));
    note->setStyleSheet(
        QStringLiteral("QFrame#note { background: palette(base); border-radius: 8px; }"));
    auto* noteColumn = new QVBoxLayout(note);
    noteColumn->setContentsMargins(10, 10, 10, 10);
    noteColumn->setSpacing(6);
    auto* noteTitle = new QLabel(localized("Hinweis:"), note);
    setFontScale(noteTitle, 0.85, true);
    auto* noteText = plainTextLabel(
        localized("Die Aufgaben-ID findest du am Ende jedes Lichess-Trainingslinks, z. B. ") +
            viewModel_.puzzleServiceHost() + QStringLiteral("/training/0TUB0."),
        note);
    noteText->setObjectName(QStringLiteral("noteText"));
    noteText->setWordWrap(true);
    setFontScale(noteText, 0.85);
    makeSecondary(noteText);
    noteColumn->addWidget(noteTitle);
    noteColumn->addWidget(noteText);
    column->addWidget(note);
    column->addStretch(1);

    new kit::ViewModelObserver(viewModel_, this, [this] { refresh(); });
    refresh();
}

void LoadPuzzleByIdSheet::refresh() {
    const QString id = cleanedPuzzleId(field_->text());
    // Load is enabled only for a non-empty cleaned id while the view model allows a fetch.
    loadButton_->setEnabled(!id.isEmpty() && viewModel_.canFetchOnlinePuzzle());
    // The busy row shows only while the view model reports a load in progress.
    loadingRow_->setVisible(viewModel_.isOnlineLoading());
    loadingText_->setText(localizedFormat("Lade Aufgabe '%@' von Lichess...", {id}));
    const auto& error = viewModel_.onlineErrorMessage();
    // The error line follows the view model's error: shown with its text when there is one, hidden
    // and emptied otherwise.
    error_->setVisible(error.has_value());
    error_->setText(error.value_or(QString()));
}

void LoadPuzzleByIdSheet::load() {
    const QString id = cleanedPuzzleId(field_->text());
    // An empty cleaned id is ignored, so Return in an empty field starts no fetch.
    if (id.isEmpty()) return;
    viewModel_.loadLichessPuzzleById(id);
}

} // namespace sendrovi::panels

/*
 * Edits the solver position as FEN text and keeps the text field, the view model's FEN text and
 * the loaded position in step. Keystrokes go to setFenText with typing_ set. The view model's
 * fenTextChanged normally copies its text back into the field, but while typing_ is set it leaves
 * the field alone until editing finishes. fenTextChanged then loads the text through onFENChanged;
 * a load that rewrites the text again is handled by looping rather than by recursing. An observer
 * refreshes the validity line and the save button whenever validity, the error message or the
 * position changes.
 */
#include "panels/FenInputCard.h"

#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/FlowLayout.h"
#include "panels/PanelKit.h"
#include "viewmodel/SolverViewModel.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;

namespace {
// Shared look of the three header buttons: auto-raised, caption font, object name taken from the C
// string.
QToolButton* headerButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setAutoRaise(true);
    button->setFont(styledFont(TextStyle::caption));
    return button;
}
} // namespace

FenInputCard::FenInputCard(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("fenInputCard"));
    // The card frame aligns its content; the card still takes the full width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // A flow layout lets the title and buttons wrap onto a further line in a narrow panel.
    auto* header = new FlowLayout(nullptr, 8, 4);
    auto* title = new QLabel(localized("Stellung (FEN)"), this);
    applyStyle(title, TextStyle::headline, true);
    paste_ = headerButton(localized("Einfügen"), "paste", this);
    start_ = headerButton(localized("Startaufstellung"), "startPosition", this);
    save_ = headerButton(localized("In Bibliothek speichern …"), "saveToLibrary", this);
    header->addWidget(title);
    header->addWidget(paste_);
    header->addWidget(start_);
    header->addWidget(save_);
    column->addLayout(header);

    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("fenField"));
    field_->setPlaceholderText(localized("FEN-Zeichenkette eingeben oder einfügen..."));
    field_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    field_->setText(viewModel_.fenText());
    // Cursor at 0, so a long FEN shows its start rather than its end.
    field_->setCursorPosition(0);
    column->addWidget(field_);

    validity_ = new IconText(this, TextStyle::caption);
    validity_->setObjectName(QStringLiteral("validity"));
    column->addWidget(validity_);

    connect(paste_, &QToolButton::clicked, this, &FenInputCard::paste);
    connect(start_, &QToolButton::clicked, this, &FenInputCard::loadStartPosition);
    connect(save_, &QToolButton::clicked, this, [this] { viewModel_.setShowLibrarySheet(true); });
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Loading normalises the view model's text; the field keeps what the user is typing
        // until the edit ends, or the next keystrokes would land in a rewritten text.
        const bool outer = !typing_;
        // outer is false when this handler runs inside an earlier one; only the outermost call
        // clears typing_, so a nested call cannot end the typing state early.
        typing_ = true;
        viewModel_.setFenText(text);
        if (outer) typing_ = false;
    });
    // When the edit ends, the field takes the view model's text, which may differ from what was
    // typed once it has been normalised.
    connect(field_, &QLineEdit::editingFinished, this, &FenInputCard::showViewModelText);
    connect(&viewModel_, &app::SolverViewModel::fenTextChanged, this,
            &FenInputCard::fenTextChanged);
    new kit::ViewModelObserver(viewModel_, this,
                               {&app::SolverViewModel::isFENValidChanged,
                                &app::SolverViewModel::fenErrorMessageChanged,
                                &app::SolverViewModel::currentPositionChanged},
                               [this] { refreshValidity(); });
    refreshValidity();
}

QString FenInputCard::validityText() const {
    return validity_->textLabel()->text();
}

void FenInputCard::paste() {
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // No clipboard data or no text leaves everything unchanged; otherwise surrounding whitespace
    // is trimmed before the text is set and loaded.
    if (!mime || !mime->hasText()) return;
    viewModel_.setFenText(mime->text().trimmed());
    viewModel_.onFENChanged();
}

void FenInputCard::loadStartPosition() {
    // The last sample preset is the one loaded; samplePresets must not be empty, since back() on
    // an empty vector is undefined.
    const app::PuzzlePreset preset = app::SolverViewModel::samplePresets().back();
    viewModel_.setCurrentPreset(preset);
    viewModel_.setFenText(preset.fen);
    viewModel_.loadFEN(preset.fen);
}

void FenInputCard::showViewModelText() {
    // Equal text is left alone, so the cursor is not reset to 0 on every change.
    if (field_->text() == viewModel_.fenText()) return;
    // The blocker keeps the field from emitting its signals while the text is replaced by code.
    const QSignalBlocker blocker(field_);
    field_->setText(viewModel_.fenText());
    field_->setCursorPosition(0);
}

void FenInputCard::fenTextChanged() {
    // Skipped while typing so the field is not rewritten under the user's cursor; this runs before
    // the mode and reentry checks, so even a nested call mirrors the newest text.
    if (!typing_) showViewModelText();
    // The card exists in solver mode only; a change arriving while the mode switches away
    // is not loaded.
    if (viewModel_.activeMode() != app::AppMode::solver) return;
    // A change arriving during onFENChanged only marks pending_, and the outer loop then loads
    // again. Example: a load that normalises the text sets pending_ once; the second pass loads
    // the normalised text and changes nothing, so the loop ends.
    if (handling_) {
        pending_ = true;
        return;
    }
    handling_ = true;
    do {
        pending_ = false;
        viewModel_.onFENChanged();
    } while (pending_);
    handling_ = false;
}

void FenInputCard::refreshValidity() {
    if (viewModel_.isFENValid()) {
        validity_->set(QStringLiteral("checkmark.circle.fill"), localized("Gültige Stellung"),
                       colours::cardTone("green"));
    } else {
        // Without an error message from the view model, the generic invalid-FEN text is shown.
        validity_->set(QStringLiteral("xmark.circle.fill"),
                       viewModel_.fenErrorMessage().value_or(localized("Ungültige FEN")),
                       colours::cardTone("red"));
    }
    // The library's save follows the same rule; the line above says why it refuses.
    save_->setEnabled(!viewModel_.librarySaveRefusal());
}

} // namespace sendrovi::panels

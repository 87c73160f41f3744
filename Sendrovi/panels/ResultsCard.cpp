/*
 * Builds the solver's result card: tablebase verdict, problem banner, line chips, verdict banner,
 * solution tree, the move sequence with its copyable text, the statistics row, and a prompt shown
 * while there is no result. All fixed blocks are created once in the constructor. `refresh` hides
 * every result block, deletes all chips and recreates only what the current view-model state
 * needs, while `refreshHighlights` only recolours the chips that already exist. View-model signals
 * just set a pending flag, and the callback handed to the observer then runs either the full
 * refresh or the highlight update.
 */
#include "panels/ResultsCard.h"

#include "kit/SymbolIcons.h"
#include "kit/ViewModelObserver.h"
#include "models/AppLanguage.h"
#include "panels/FlowLayout.h"
#include "panels/PanelFormatting.h"
#include "panels/PanelKit.h"
#include "panels/ResultTexts.h"
#include "panels/SolutionTreeView.h"
#include "viewmodel/SolverViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace sendrovi::panels {

using app::localized;
using app::localizedFormat;

namespace {

// A chip: two texts on a rounded, highlightable background.
class Chip final : public QPushButton {
    Q_OBJECT
public:
    // `vertical` is the top and bottom margin. `smallAlwaysSecondary` keeps the small label in the
    // secondary colour even when the chip is highlighted.
    Chip(const QString& small, const QString& main, TextStyle smallStyle, TextStyle mainStyle,
         bool mainMonospaced, bool smallAlwaysSecondary, int vertical, QWidget* parent)
        : QPushButton(parent), smallAlwaysSecondary_(smallAlwaysSecondary) {
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, vertical, 10, vertical);
        row->setSpacing(4);
        small_ = new QLabel(small, this);
        main_ = new QLabel(main, this);
        applyStyle(small_, smallStyle);
        applyStyle(main_, mainStyle, true, mainMonospaced);
        for (QLabel* label : {small_, main_}) {
            // This lets presses on the labels reach the chip button, so `clicked` fires wherever
            // the chip is hit.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(label);
        }
        // An empty small text hides its label, so no empty slot or spacing sits before the main
        // text.
        small_->setVisible(!small.isEmpty());
        // For tests and accessibility; not drawn.
        setText(small.isEmpty() ? main : small + QLatin1Char(' ') + main);
        setHighlighted(false);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Both size hints come from the layout of the two labels rather than from QPushButton's own
    // text, which `paintEvent` never draws.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->sizeHint(); }
    void setHighlighted(bool on) {
        // The early return skips repeated calls. The property check still lets the constructor's
        // first call apply the colours, even though `highlighted_` already starts false.
        if (on == highlighted_ && property("highlighted").isValid()) return;
        highlighted_ = on;
        setProperty("highlighted", on);
        const QColor text = on ? QColor(Qt::white) : palette().color(QPalette::WindowText);
        setTextColor(main_, text);
        setTextColor(small_, smallAlwaysSecondary_ ? colours::secondary() : text);
        update();
    }
    bool highlighted() const { return highlighted_; }

protected:
    // Only the rounded background is painted here, in accent colour when highlighted and in the
    // palette's button colour otherwise; the labels draw themselves as child widgets.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(shape,
                         highlighted_ ? colours::accent() : palette().color(QPalette::Button));
    }

private:
    QLabel* small_;
    QLabel* main_;
    bool smallAlwaysSecondary_;
    bool highlighted_ = false;
};

// Takes items from the front until none remain, deleting each item's widget (null for stretches
// and spacers, where delete does nothing) and then the item itself.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

ResultsCard::ResultsCard(app::SolverViewModel& viewModel, QWidget* parent)
    : QWidget(parent), viewModel_(viewModel) {
    setObjectName(QStringLiteral("resultsCard"));
    // The card frame aligns its content; the card still takes the full width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* title = new QLabel(localized("Lösung & Hauptvariante (PV)"), this);
    applyStyle(title, TextStyle::headline, true);
    column->addWidget(title);

    // A tinted box with the accent colour at 12 % opacity; `refresh` shows or hides this box as a
    // whole.
    auto* tablebaseBox = new RoundedBox(this, 8);
    QColor tablebaseFill = colours::accent();
    tablebaseFill.setAlphaF(0.12f);
    tablebaseBox->setFill(tablebaseFill);
    auto* tablebaseRow = new QHBoxLayout(tablebaseBox);
    tablebaseRow->setContentsMargins(10, 10, 10, 10);
    tablebase_ = new IconText(tablebaseBox, TextStyle::subheadline, true);
    tablebase_->setObjectName(QStringLiteral("tablebaseVerdict"));
    tablebaseRow->addWidget(tablebase_);
    column->addWidget(tablebaseBox);

    problemBanner_ = new Banner(this);
    problemBanner_->setObjectName(QStringLiteral("problemBanner"));
    column->addWidget(problemBanner_);

    // Stays hidden unless the current result has at least two lines.
    lineRow_ = new QWidget(this);
    lineChipsLayout_ = new QHBoxLayout(lineRow_);
    lineChipsLayout_->setContentsMargins(0, 0, 0, 0);
    lineChipsLayout_->setSpacing(8);
    column->addWidget(lineRow_);

    verdictBanner_ = new Banner(this);
    verdictBanner_->setObjectName(QStringLiteral("verdictBanner"));
    column->addWidget(verdictBanner_);

    tree_ = new SolutionTreeView(this);
    column->addWidget(tree_);

    sequence_ = new QWidget(this);
    auto* sequence = new QVBoxLayout(sequence_);
    sequence->setContentsMargins(0, 0, 0, 0);
    sequence->setSpacing(8);
    auto* sequenceTitle = new QLabel(sequence_);
    sequenceTitle->setObjectName(QStringLiteral("sequenceTitle"));
    sequenceTitle_ = sequenceTitle;
    applyStyle(sequenceTitle, TextStyle::subheadline);
    setTextColor(sequenceTitle, colours::secondary());
    sequenceTitle->setWordWrap(true);
    sequence->addWidget(sequenceTitle);
    // The moves wrap onto further lines: a long line stays readable in a narrow panel.
    auto* chips = new QWidget(sequence_);
    chips->setAutoFillBackground(false);
    moveChipsLayout_ = new FlowLayout(chips, 8, 8);
    moveChipsLayout_->setContentsMargins(0, 4, 0, 4);
    sequence->addWidget(chips);
    movesScroll_ = chips;
    auto* pvRow = new QHBoxLayout;
    auto* pvBox = new RoundedBox(sequence_, 6);
    // `darker(104)` makes the box slightly darker than the base colour, so the sequence text
    // stands apart from the background.
    pvBox->setFill(palette().color(QPalette::Base).darker(104));
    auto* pvBoxLayout = new QHBoxLayout(pvBox);
    pvBoxLayout->setContentsMargins(10, 10, 10, 10);
    pvText_ = new QLabel(pvBox);
    pvText_->setObjectName(QStringLiteral("formattedPV"));
    pvText_->setWordWrap(true);
    pvText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    applyStyle(pvText_, TextStyle::body, false, true);
    pvBoxLayout->addWidget(pvText_);
    copy_ = new QToolButton(sequence_);
    copy_->setObjectName(QStringLiteral("copyPV"));
    copy_->setAutoRaise(true);
    copy_->setIcon(kit::symbolIcons::icon(QStringLiteral("doc.on.doc")));
    copy_->setToolTip(localized("Zugfolge kopieren"));
    pvRow->addWidget(pvBox, 1);
    pvRow->addWidget(copy_);
    sequence->addLayout(pvRow);
    column->addWidget(sequence_);

    noMoves_ = new QLabel(localized("Keine Züge oder Partie bereits beendet."), this);
    noMoves_->setObjectName(QStringLiteral("noMoves"));
    setTextColor(noMoves_, colours::secondary());
    column->addWidget(noMoves_);

    divider_ = divider(this);
    column->addWidget(divider_);

    statistics_ = new QWidget(this);
    statistics_->setObjectName(QStringLiteral("statistics"));
    auto* stats = new QHBoxLayout(statistics_);
    stats->setContentsMargins(0, 0, 0, 0);
    stats->setSpacing(16);
    // `QT_TR_NOOP` only marks the names for translation and leaves the raw strings;
    // `localized(name)` translates them. The cards enter `statValues_` in this order, so index 0
    // is nodes, 1 depth, 2 time and 3 speed, which `refresh` and `statistic()` rely on.
    for (const char* name :
         {QT_TR_NOOP("Knoten"), QT_TR_NOOP("Tiefe"), QT_TR_NOOP("Zeit"), QT_TR_NOOP("Speed")}) {
        auto* card = new RoundedBox(statistics_, 6);
        QColor fill = palette().color(QPalette::Base).darker(104);
        fill.setAlphaF(0.6f);
        card->setFill(fill);
        auto* cardColumn = new QVBoxLayout(card);
        cardColumn->setContentsMargins(4, 6, 4, 6);
        cardColumn->setSpacing(2);
        auto* statTitle = new QLabel(localized(name), card);
        applyStyle(statTitle, TextStyle::caption2);
        setTextColor(statTitle, colours::secondary());
        auto* value = new QLabel(card);
        applyStyle(value, TextStyle::subheadline, true, true);
        for (QLabel* label : {statTitle, value}) {
            label->setAlignment(Qt::AlignCenter);
            cardColumn->addWidget(label);
        }
        statValues_.push_back(value);
        stats->addWidget(card, 1);
    }
    column->addWidget(statistics_);

    prompt_ = new QWidget(this);
    prompt_->setObjectName(QStringLiteral("prompt"));
    auto* prompt = new QVBoxLayout(prompt_);
    prompt->setContentsMargins(0, 28, 0, 28);
    prompt->setSpacing(8);
    QColor promptIcon = colours::secondary();
    promptIcon.setAlphaF(0.7f);
    prompt->addWidget(iconLabel(QStringLiteral("magnifyingglass"), promptIcon, 28, prompt_), 0,
                      Qt::AlignHCenter);
    auto* promptText = new QLabel(
        localized("Wähle eine Aufgabe oder gib eine FEN ein, dann klicke auf Lösen."), prompt_);
    applyStyle(promptText, TextStyle::subheadline);
    setTextColor(promptText, colours::secondary());
    promptText->setAlignment(Qt::AlignCenter);
    promptText->setWordWrap(true);
    prompt->addWidget(promptText);
    column->addWidget(prompt_);

    connect(copy_, &QToolButton::clicked, this, [this] {
        // Copying does nothing without an export sink; otherwise it copies exactly the text shown
        // in the sequence box.
        if (app::ExportSink* sink = viewModel_.exportSink()) sink->copyText(pvText_->text());
    });

    // The chips are rebuilt once per turn, and only when what they show changed; a step alone
    // moves the highlight.
    using VM = app::SolverViewModel;
    // An initializer list of member-function pointers, shared by the connections below and by the
    // observer.
    const auto shownResult = {&VM::searchResultChanged,      &VM::problemSolutionChanged,
                              &VM::mateVerificationChanged,  &VM::solutionTreeChanged,
                              &VM::activePvLineIndexChanged, &VM::currentPositionChanged,
                              &VM::syzygyLargestChanged,     &VM::syzygyPathChanged};
    for (auto signal : shownResult)
        connect(&viewModel_, signal, this, [this] { rebuildPending_ = true; });
    auto* observer = new kit::ViewModelObserver(viewModel_, this, shownResult, [this] {
        if (rebuildPending_)
            refresh();
        else
            refreshHighlights();
    });
    // `activePvStepChanged` is not in `shownResult`, so it never sets `rebuildPending_` and is
    // forwarded to the observer's relay instead.
    connect(&viewModel_, &VM::activePvStepChanged, observer, &kit::ViewModelObserver::relay);
    // The initial refresh makes the card match the view model right after construction.
    refresh();
}

QString ResultsCard::statistic(int index) const {
    // `at()` throws `std::out_of_range` for any index outside 0 to 3.
    return statValues_.at(std::size_t(index))->text();
}

void ResultsCard::refresh() {
    // The flag is cleared first, so a direct call also consumes a pending rebuild.
    rebuildPending_ = false;
    const auto verdict = viewModel_.tablebaseVerdict();
    // Toggling the parent shows or hides the whole tinted tablebase box, not just the text.
    tablebase_->parentWidget()->setVisible(verdict.has_value());
    if (verdict)
        tablebase_->set(QStringLiteral("books.vertical.fill"), *verdict,
                        palette().color(QPalette::WindowText));

    const auto& problem = viewModel_.problemSolution();
    problemBanner_->setVisible(problem.has_value());
    if (problem) problemBanner_->set(panels::problemBanner(*problem));

    const auto& result = viewModel_.searchResult();
    const bool hasResult = result.has_value();
    prompt_->setVisible(!hasResult);
    // Every result block starts hidden; the steps below switch on only what the current result
    // needs.
    for (QWidget* block : std::initializer_list<QWidget*>{
             lineRow_, verdictBanner_, tree_, sequence_, noMoves_, divider_, statistics_})
        block->setVisible(false);
    // Clearing the layouts deletes the chip widgets, and the vectors are emptied right after, so
    // no stale pointers remain for `refreshHighlights`.
    clearLayout(lineChipsLayout_);
    clearLayout(moveChipsLayout_);
    lineChips_.clear();
    moveChips_.clear();
    // Without a result, only the prompt and possibly the tablebase box and the problem banner
    // remain visible.
    if (!hasResult) return;

    // A result may hold no line at all (a problem without solution): no chips then, but the
    // statistics and a verification banner still show.
    const SearchLine* line = chosenLine(*result, viewModel_.activePvLineIndex());
    // Line chips are numbered from 1, so index 1 reads "Linie 2:" followed by that line's score
    // text.
    if (result->lines.size() >= 2) {
        for (std::size_t i = 0; i < result->lines.size(); ++i) {
            auto* chip = new Chip(localizedFormat("Linie %lld:", qint64(i + 1)),
                                  lineScoreText(result->lines[i]), TextStyle::caption2,
                                  TextStyle::caption, false, false, 5, lineRow_);
            chip->setObjectName(QStringLiteral("lineChip"));
            connect(chip, &QPushButton::clicked, this,
                    [this, i] { viewModel_.selectPvLine(int(i)); });
            lineChipsLayout_->addWidget(chip);
            lineChips_.push_back(chip);
        }
        lineChipsLayout_->addStretch(1);
        lineRow_->setVisible(true);
    }

    // A game's moves (loaded or analysed) carry no evaluation and no search statistics.
    const bool isGame = viewModel_.searchResultIsGame();
    // For a game no verdict banner is built at all.
    const auto banner = isGame ? std::nullopt
                               : panels::verdictBanner(problem, viewModel_.mateVerification(), line,
                                                       viewModel_.currentPosition().sideToMove);
    verdictBanner_->setVisible(banner.has_value());
    if (banner) verdictBanner_->set(*banner);

    tree_->setVisible(viewModel_.solutionTree() != nullptr);
    // `setRoot` also receives null when there is no tree.
    tree_->setRoot(viewModel_.solutionTree());

    // Without a line or with an empty variation, the "no moves" label is shown instead of the
    // sequence.
    if (line && !line->principalVariation.empty()) {
        // Numbered from the position the line was written from, as its text below is.
        const Position& start = viewModel_.searchResultStart();
        for (std::size_t i = 0; i < line->pvSAN.size(); ++i) {
            // A missing move number becomes an empty string, which hides the chip's small label.
            const auto number = panels::chipNumber(int(i), start.fullmoveNumber, start.sideToMove);
            auto* chip =
                new Chip(number.value_or(QString()), QString::fromStdString(line->pvSAN[i]),
                         TextStyle::caption2, TextStyle::body, true, true, 6, sequence_);
            chip->setObjectName(QStringLiteral("moveChip"));
            connect(chip, &QPushButton::clicked, this,
                    [this, i] { viewModel_.goToStep(int(i) + 1); });
            moveChipsLayout_->addWidget(chip);
            moveChips_.push_back(chip);
        }
        pvText_->setText(QString::fromStdString(line->formattedPV));
        sequenceTitle_->setText(
            isGame ? localized("Züge der Partie (Klicke auf einen Zug zum Springen):")
                   : localized("Forcierte Zugfolge (Klicke auf einen Zug zum Springen):"));
        sequence_->setVisible(true);
    } else {
        noMoves_->setVisible(true);
    }
    // The statistics are filled in even when hidden for a game, so they are already current when
    // the next search result shows them.
    divider_->setVisible(!isGame);
    statistics_->setVisible(!isGame);
    statValues_[0]->setText(nodesText(result->nodesSearched));
    statValues_[1]->setText(depthText(result->depthReached));
    statValues_[2]->setText(durationText(result->duration));
    statValues_[3]->setText(speedText(result->nodesSearched, result->duration));
    refreshHighlights();
}

void ResultsCard::refreshHighlights() {
    for (std::size_t i = 0; i < lineChips_.size(); ++i)
        static_cast<Chip*>(lineChips_[i])->setHighlighted(int(i) == viewModel_.activePvLineIndex());
    for (std::size_t i = 0; i < moveChips_.size(); ++i)
        static_cast<Chip*>(moveChips_[i])->setHighlighted(int(i) + 1 == viewModel_.activePvStep());
}

} // namespace sendrovi::panels

#include "ResultsCard.moc"

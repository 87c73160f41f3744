// Diagram and puzzle-sheet exports of the workspace: what the diagram shows, the sheet's
// title, task and solution lines, and the commands that hand them to the export sink.
#include "viewmodel/SolverViewModel.h"

#include "models/AppLanguage.h"
#include "models/DiagramExport.h"

#include <algorithm>

namespace sendrovi::app {

namespace {

// Caps on sheet length: at most 30 solved-problem lines and 20 listed defences.
constexpr std::size_t kMaxSheetProblemLines = 30;
constexpr std::size_t kMaxSheetDefences = 20;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// "Matt in 3" → 3; anything else is no mate category.
std::optional<int> mateCategoryMoves(const QString& category) {
    const QString prefix = QStringLiteral("Matt in ");
    if (!category.startsWith(prefix)) return std::nullopt;
    const QString rest = category.mid(prefix.size());
    if (rest.isEmpty() || !std::all_of(rest.begin(), rest.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    bool ok = false;
    const int moves = rest.toInt(&ok);
    return ok ? std::optional<int>(moves) : std::nullopt;
}

} // namespace

// Play and editor modes show the board being stepped or edited; every other mode shows the
// workspace position.
Position SolverViewModel::diagramPosition() const {
    return activeMode_ == AppMode::play || activeMode_ == AppMode::editor ? displayedPosition_
                                                                          : currentPosition_;
}

PuzzleSheetContent SolverViewModel::puzzleSheetContent() const {
    const Position position = diagramPosition();
    const QString fen = text(position.fen());

    // Title precedence: the active library puzzle by ID, then an online puzzle whose start FEN
    // equals the diagram, then a preset with that FEN, else the generic title.
    QString title = localized("Stellung");
    const auto library = activeLibraryPuzzleID_
                             ? std::find_if(libraryPuzzles_.begin(), libraryPuzzles_.end(),
                                            [this](const LibraryPuzzle& p) {
                                                return p.id == *activeLibraryPuzzleID_;
                                            })
                             : libraryPuzzles_.end();
    if (library != libraryPuzzles_.end())
        title = library->title;
    else if (activeOnlinePuzzle_ && activeOnlinePuzzle_->initialFEN == fen)
        title = localizedFormat("Lichess-Aufgabe #%@", {activeOnlinePuzzle_->id});
    else if (currentPreset_.fen == fen)
        title = currentPreset_.title;

    // Task precedence: a proven mate in any mode, a solved problem in solver mode, the search
    // goal's label in solver mode unless the result is a game, a "Matt in" preset matching the
    // FEN, else "find the best move".
    const bool solver = activeMode_ == AppMode::solver;
    QString task;
    const auto* proven =
        mateVerification_ ? std::get_if<MateProven>(&mateVerification_->value) : nullptr;
    if (proven) {
        task = localizedFormat("Matt in %lld", proven->mateInMoves);
    } else if (problemSolution_ && problemSolution_->status == ProblemSolution::Status::solved &&
               solver) {
        task = localizedFormat(
            "%@ in %lld",
            {localized(QString::fromUtf8(std::string(localizedName(problemSolution_->type)))),
             QString::number(problemSolution_->moves)});
    } else if (const auto label = goalLabel(searchGoal_); label && solver && !searchResultIsGame_) {
        task = *label;
    } else if (const auto moves = mateCategoryMoves(currentPreset_.category);
               moves && currentPreset_.fen == fen) {
        task = localizedFormat("Matt in %lld", *moves);
    } else {
        task = localized("Finde den besten Zug");
    }
    const QString side = localized(text(std::string(germanName(position.sideToMove))));

    QStringList lines;
    for (const QString& line : solutionLines(position))
        lines << line;
    return {title, position, flipBoard_, localizedFormat("%@ am Zug · %@", {side, task}), lines};
}

// Workspace results are used only when the diagram FEN equals the workspace position. Otherwise
// only the trainer's solution line can appear. Checks run in a fixed order: solved problem, mate
// verification with a tree, search result, and the first that applies returns.
std::vector<QString> SolverViewModel::solutionLines(const Position& position) const {
    std::vector<QString> lines;
    const bool isWorkspacePosition = currentPosition_.fen() == position.fen();
    const auto format = [this](const std::vector<Move>& moves, const Position& from) {
        return text(notation_.formatPV(moves, from).formattedString);
    };

    if (isWorkspacePosition && problemSolution_ &&
        problemSolution_->status == ProblemSolution::Status::solved) {
        lines.push_back(localized(problemSolution_->summaryText()));
        const std::size_t count = std::min(problemSolution_->lines.size(), kMaxSheetProblemLines);
        for (std::size_t i = 0; i < count; ++i)
            lines.push_back(format(problemSolution_->lines[i], position));
        return lines;
    }
    if (isWorkspacePosition && mateVerification_ && solutionTree_) {
        lines.push_back(localized(mateVerification_->summaryText()));
        lines.push_back(localized("Hauptvariante: ") +
                        format(solutionTree_->principalVariation(), position));
        const auto& children = solutionTree_->children();
        if (!children.empty()) {
            lines.push_back(
                localizedFormat("Alle Verteidigungen nach %@:", {text(solutionTree_->san())}));
            // The defences' variations start after the key move, so they are formatted from a copy
            // with that move played.
            Position afterKey = position;
            afterKey.makeMove(solutionTree_->move());
            const std::size_t shown = std::min(children.size(), kMaxSheetDefences);
            for (std::size_t i = 0; i < shown; ++i)
                lines.push_back(QStringLiteral("  ") +
                                format(children[i]->principalVariation(), afterKey));
            // Example: 25 defences list the first 20 and then "… und 5 weitere".
            if (children.size() > kMaxSheetDefences)
                lines.push_back(
                    localizedFormat("  … und %lld weitere",
                                    static_cast<qint64>(children.size() - kMaxSheetDefences)));
        }
        return lines;
    }
    if (isWorkspacePosition && searchResult_ && !searchResult_->principalVariation.empty()) {
        for (const SearchLine& line : searchResult_->lines)
            lines.push_back(text(line.formattedPV));
        if (searchResultIsGame_) return lines; // a game's moves: no evaluation, no depth
        // Mates show the absolute move count; otherwise the score in centipawns divided by 100, so
        // 135 prints "+1.35".
        const QString evaluation =
            searchResult_->isMate
                ? localizedFormat("Matt in %lld", std::abs(searchResult_->mateInMoves.value_or(0)))
                : QString::asprintf(localized("Bewertung %+.2f").toUtf8().constData(),
                                    searchResult_->score / 100.0);
        lines.push_back(QStringLiteral("(") + evaluation + localized(", Tiefe ") +
                        QString::number(searchResult_->depthReached) + QStringLiteral(")"));
        return lines;
    }
    if (activeMode_ == AppMode::trainer && !trainerSolutionPv_.empty())
        lines.push_back(format(trainerSolutionPv_, position));
    return lines;
}

void SolverViewModel::saveDiagramImage() {
    // If rendering fails or no sink is set, nothing is saved and nothing is reported.
    const auto png = DiagramExport::pngData(diagramPosition(), flipBoard_, boardTheme_,
                                            DiagramExport::diagramSize);
    if (!png || !exportSink()) return;
    exportSink()->save(*png, DiagramExport::diagramFileName(), QStringLiteral("png"));
}

void SolverViewModel::copyDiagramToClipboard() {
    const auto png = DiagramExport::pngData(diagramPosition(), flipBoard_, boardTheme_,
                                            DiagramExport::diagramSize);
    if (!png || !exportSink()) return;
    exportSink()->copyImage(*png);
}

void SolverViewModel::savePuzzleSheetPDF() {
    // The file name is derived from the sheet title, so the library, online-puzzle or preset title
    // chosen above names the file.
    const PuzzleSheetContent content = puzzleSheetContent();
    const auto pdf = DiagramExport::puzzleSheetPDF(content, boardTheme_);
    if (!pdf || !exportSink()) return;
    exportSink()->save(*pdf, DiagramExport::puzzleSheetFileName(content.title),
                       QStringLiteral("pdf"));
}

void SolverViewModel::printPuzzleSheet() {
    // The printer gets the same pages as the PDF: the sink paints them with
    // DiagramExport::paintPuzzleSheet on its printer.
    if (exportSink()) exportSink()->print(puzzleSheetContent(), boardTheme_);
}

} // namespace sendrovi::app

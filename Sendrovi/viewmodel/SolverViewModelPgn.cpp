// PGN into and out of the workspace. Files are read and texts split and summarised on a
// worker; the games come back to the GUI thread, where the chosen one is loaded.
#include "viewmodel/SolverViewModel.h"

#include "models/AppLanguage.h"
#include "models/PGNFileText.h"
#include "rules/PGN.h"

#include <QFileInfo>

#include <algorithm>

namespace sendrovi::app {

namespace {

// What the worker hands back: the games of the text and, for several, their summaries.
struct SplitText {
    std::vector<QString> games;
    // Filled only when the text holds more than one game, because only the game picker uses
    // summaries.
    std::vector<PGNGameSummary> summaries;
};

SplitText splitText(const std::string& text) {
    SplitText split;
    for (std::string& game : PGN::splitGames(text))
        split.games.push_back(QString::fromStdString(game));
    // Summaries are built from the whole text, separately from the split games, and only when the
    // picker will be shown.
    if (split.games.size() > 1) split.summaries = PGN::summarize(text);
    return split;
}

std::optional<QString> evaluationComment(const std::optional<MateVerificationStatus>& mate,
                                         const std::optional<SearchResult>& result) {
    // A mate verification takes precedence over the search result. A mate found by search reports
    // its move count, printing 0 if the count is missing.
    if (mate) return localized(mate->summaryText());
    if (result && result->isMate)
        return localizedFormat("Matt in %lld", result->mateInMoves.value_or(0));
    if (result)
        return QString::asprintf(localized("Bewertung: %+.2f").toUtf8().constData(),
                                 result->score / 100.0);
    return std::nullopt;
}

// The side to move wins a mate it gives and loses one it receives; anything else is open.
QString searchedLineResult(const SearchResult& result, Color sideToMove) {
    // Without a mate, or without a mate count, the line's result stays open as "*".
    if (!result.isMate || !result.mateInMoves) return QStringLiteral("*");
    // A positive count means the side to move mates; zero or less means it is mated. For example,
    // black to move with mateInMoves -2 gives moverWins false, so whiteWins is (false == false),
    // which is true, and the result is 1-0.
    const bool moverWins = *result.mateInMoves >= 1;
    const bool whiteWins = moverWins == (sideToMove == Color::white);
    return whiteWins ? QStringLiteral("1-0") : QStringLiteral("0-1");
}

std::optional<std::string> utf8(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdString();
}

} // namespace

// The GUI-thread half of opening a text: no game, one game loaded, or the picker.
bool SolverViewModel::takeSplitText(std::vector<QString> games,
                                    std::vector<PGNGameSummary> summaries, const QString& name) {
    // An empty split sets an import error naming the text and reports failure. The file name and
    // game list are left unchanged.
    if (games.empty()) {
        setPgnImportError(localizedFormat("„%@“ enthält keine Partie.", {name}));
        return false;
    }
    // The name is recorded before the game count is known, so a single game loaded directly also
    // keeps it.
    setPgnFileName(name);
    // A single game is loaded at once and its parse result is returned. The picker state is not
    // touched.
    if (games.size() == 1) return loadPGN(games.front());
    setPgnFileGames(std::move(games));
    setPgnFileSummaries(std::move(summaries));
    // The picker takes the PGN sheet's place: one sheet at a time.
    setShowPGNSheet(false);
    setShowPGNGamePicker(true);
    // Showing the picker counts as success for pgnOpenFinished, although no game is loaded yet.
    return true;
}

void SolverViewModel::openPGNText(const QString& text, const QString& name) {
    // An open still in progress is cancelled, and pgnOpenTask_ then holds the new job.
    if (pgnOpenTask_) pgnOpenTask_->cancel();
    const JobHandle job = registerJob();
    pgnOpenTask_ = job;
    QPointer<SolverViewModel> self(this);
    // The text is converted to a std::string before the worker starts, so the worker gets its own
    // string to split.
    services_.taskRunner->start([self, job, text = text.toStdString(), name] {
        // A job cancelled before the worker runs does no splitting and publishes nothing.
        if (job->isCancelled()) return;
        SplitText split = splitText(text);
        publish(self, job, std::nullopt,
                [split = std::move(split), name](SolverViewModel& model) mutable {
                    // The task slot is cleared on the GUI thread before the result is applied.
                    model.pgnOpenTask_.reset();
                    const bool loaded = model.takeSplitText(std::move(split.games),
                                                            std::move(split.summaries), name);
                    emit model.pgnOpenFinished(loaded);
                });
    });
}

void SolverViewModel::openPGNFile(const QString& path) {
    if (pgnOpenTask_) pgnOpenTask_->cancel();
    const JobHandle job = registerJob();
    pgnOpenTask_ = job;
    // The bare file name is taken here and used in the error messages and as the PGN file name.
    const QString name = QFileInfo(path).fileName();
    QPointer<SolverViewModel> self(this);
    services_.taskRunner->start([self, job, path, name] {
        if (job->isCancelled()) return;
        // Only a regular file is read: a FIFO or a device would keep the worker waiting.
        const std::optional<QString> text = PGNFileText::read(path);
        std::optional<SplitText> split;
        // An unreadable file leaves split empty. The GUI half reports that as a read error rather
        // than as a text with no game.
        if (text) split = splitText(text->toStdString());
        publish(self, job, std::nullopt,
                [split = std::move(split), name](SolverViewModel& model) mutable {
                    model.pgnOpenTask_.reset();
                    if (!split) {
                        model.setPgnImportError(
                            localizedFormat("Die Datei „%@“ konnte nicht gelesen werden.", {name}));
                        emit model.pgnOpenFinished(false);
                        return;
                    }
                    const bool loaded = model.takeSplitText(std::move(split->games),
                                                            std::move(split->summaries), name);
                    emit model.pgnOpenFinished(loaded);
                });
    });
}

void SolverViewModel::choosePGNFile() {
    setShowPGNSheet(false);
    setShowPGNFileImporter(true);
}

bool SolverViewModel::importPGNGame(int index) {
    // An index outside the stored games returns false and leaves the picker open.
    if (index < 0 || static_cast<std::size_t>(index) >= pgnFileGames_.size()) return false;
    setShowPGNGamePicker(false);
    return loadPGN(pgnFileGames_[static_cast<std::size_t>(index)]);
}

bool SolverViewModel::loadPGN(const QString& text) {
    // Parsing errors are shown through their localized user text, and the board is left as it was.
    auto parsed = PGN::parseResult(text.toStdString());
    if (!parsed) {
        setPgnImportError(localized(parsed.error().userText()));
        return false;
    }
    const PGNGame game = parsed.value();
    setImportedGame(game);
    // A running solve and autoplay are stopped, and the selection, promotion and earlier analysis
    // are cleared, before the board becomes the game's start position.
    cancelSolve();
    stopAutoplay();
    setSelectedSquare(std::nullopt);
    setLegalMovesForSelectedSquare({});
    setPendingPromotion(std::nullopt);
    setCurrentPosition(game.initialPosition);
    setDisplayedPosition(game.initialPosition);
    setFenText(fenOf(game.initialPosition));
    setIsFENValid(true);
    setFenErrorMessage(std::nullopt);
    setHighlightedMove(std::nullopt);
    setArrowMove(std::nullopt);
    setPgnImportError(std::nullopt);
    setMateVerification(std::nullopt);
    setProblemSolution(std::nullopt);
    setSolutionTree(nullptr);

    // In play mode the imported moves become the game against the engine, which continues from its
    // last position.
    if (activeMode_ == AppMode::play) {
        startNewGameFromPGN(game);
        return true;
    }
    // Elsewhere the game becomes the solver's line, shown at its end in the solver.
    showGameLine(game.initialPosition, game.moves);
    setActivePvStep(0);
    setActivePvLineIndex(0);
    // The step equals the number of moves in the line, so the board shows the final position. For
    // example, a 40-move line goes to step 40.
    goToStep(static_cast<int>(currentPvMoves().size()));
    return true;
}

QString SolverViewModel::currentPGNExport() const {
    const bool play = activeMode_ == AppMode::play;
    // A game shown as the line carries no evaluation of its own.
    const std::optional<QString> comment =
        searchResultIsGame_ ? std::nullopt : evaluationComment(mateVerification_, searchResult_);

    if (importedGame_) {
        const PGNGame& imported = *importedGame_;
        const std::string importedFEN = imported.initialPosition.fen();
        // The imported game continued in play mode keeps its tags and the comments of the
        // moves that still agree with it.
        if (play && playInitialPosition_.fen() == importedFEN) {
            const auto mismatch = std::mismatch(playedGameMoves_.begin(), playedGameMoves_.end(),
                                                imported.moves.begin(), imported.moves.end());
            // This counts the leading moves both games share. For example, imported e4 e5 Nf3 and
            // played e4 e5 Nc3 give common 2, so only the first two moves keep their annotations.
            const auto common = static_cast<int>(mismatch.first - playedGameMoves_.begin());
            // A played game that differs from the first move is exported without the imported
            // tags, unless the import had no moves at all.
            if (common > 0 || imported.moves.empty()) {
                PGNGame continued = imported;
                continued.moves = playedGameMoves_;
                // SAN is worked out again for the played moves, from the imported start position.
                continued.sanMoves =
                    notation_.formatPV(playedGameMoves_, imported.initialPosition).sanMoves;
                continued.annotations = imported.annotations.truncated(common);
                return QString::fromStdString(PGN::exportGame(continued, gameResult_.pgnResult()));
            }
        }
        // Outside play, the import is exported unchanged only while the current position is its
        // start and the search line equals its move list.
        if (!play && currentPosition_.fen() == importedFEN && searchResult_ &&
            searchResult_->principalVariation == imported.moves)
            return QString::fromStdString(PGN::exportGame(imported));
    }

    const QString site = QStringLiteral("Halvmark für Linux");
    if (play) {
        return QString::fromStdString(PGN::exportLine(
            playInitialPosition_, playedGameMoves_, gameEventName().toStdString(),
            site.toStdString(), std::nullopt, "1", pgnName(Color::white).toStdString(),
            pgnName(Color::black).toStdString(), gameResult_.pgnResult(), utf8(comment)));
    }
    const QString white = localized("Weiß");
    const QString black = localized("Schwarz");
    // A searched line takes its result from the mate status, as decided in searchedLineResult.
    if (searchResult_ && !searchResult_->principalVariation.empty()) {
        return QString::fromStdString(PGN::exportLine(
            currentPosition_, searchResult_->principalVariation,
            localized("Halvmark Problemanalyse").toStdString(), site.toStdString(), std::nullopt,
            "1", white.toStdString(), black.toStdString(),
            searchedLineResult(*searchResult_, currentPosition_.sideToMove).toStdString(),
            utf8(comment)));
    }
    // With no line to export, only the position is written, with no moves and an open result.
    return QString::fromStdString(PGN::exportLine(
        currentPosition_, {}, localized("Halvmark Stellung").toStdString(), site.toStdString(),
        std::nullopt, "1", white.toStdString(), black.toStdString(), "*", utf8(comment)));
}

} // namespace sendrovi::app

// The outside UCI engine in the solver: analysing the position and testing the engine. Each
// request starts its own engine process on a worker and retires it on every path.
#include "viewmodel/SolverViewModel.h"

#include "uci/UCIEngine.h"
#include "viewmodel/OutsideEngine.h"

namespace sendrovi::app {

namespace {

QString describe(const UCIError& error) {
    return localized(error.userText());
}

} // namespace

// Needs a configured engine path, solver mode and a valid FEN field.
bool SolverViewModel::canAnalyzeWithExternalEngine() const {
    return uciEnginePath_.has_value() && activeMode_ == AppMode::solver && isFENValid_;
}

void SolverViewModel::analyzeWithExternalEngine() {
    if (!canAnalyzeWithExternalEngine()) return;
    // Only one outside-engine task runs at a time: a newer request cancels the older one.
    if (externalTask_) externalTask_->cancel();
    setExternalError(std::nullopt);
    setExternalAnalysis({});
    setIsExternalAnalyzing(true);

    // Every input is copied into plain values here, because the worker lambda must not read model
    // members from another thread.
    const std::string path = uciEnginePath_->toStdString();
    const std::string options = uciEngineOptions_.toStdString();
    const Position position = currentPosition_;
    const std::optional<double> timeLimit =
        searchMode_ == SearchMode::time ? std::optional<double>(searchTimeLimit_) : std::nullopt;
    // Time and depth are exclusive: in time mode depth stays empty, otherwise the search is
    // bounded by maxDepth_.
    const std::optional<int> depth = timeLimit ? std::nullopt : std::optional<int>(maxDepth_);
    const int lines = multiPV_;
    JobHandle job = registerJob();
    externalTask_ = job;
    // A QPointer, which Qt nulls if the model is destroyed, goes to the worker instead of a raw
    // this.
    QPointer<SolverViewModel> self(this);

    services_.taskRunner->start([self, job, path, options, position, timeLimit, depth,
                                 lines]() mutable {
        // Every failure publishes a localized error and clears the analysing flag.
        const auto fail = [&self, job](const UCIError& error) {
            publish(std::move(self), job, std::nullopt,
                    [text = describe(error)](SolverViewModel& model) {
                        model.setExternalError(text);
                        model.setIsExternalAnalyzing(false);
                    });
        };
        const std::stop_token stop = job->stopToken();
        // The job's stop token reaches engine start-up and analysis, so cancelling the job can
        // interrupt either.
        auto started = startOutsideEngine(path, options, stop);
        if (!started) {
            fail(started.error());
            return;
        }
        const std::string fen = position.fen();
        auto analysis = started->engine->analyze(fen, timeLimit, depth, lines, started->name, stop);
        // The engine is retired before the result is checked, so success and failure both give it
        // up.
        EngineRetirement::shared().retire(std::move(started->engine));
        if (!analysis) {
            fail(analysis.error());
            return;
        }
        publish(std::move(self), job, std::nullopt,
                [position, fen, engineName = started->name,
                 result = std::move(analysis.value())](SolverViewModel& model) {
                    // Compared at publish time: the workspace may have moved on while the engine
                    // was thinking.
                    if (model.currentPosition_.fen() != fen) {
                        // A result for another position shows nothing, but the analysis is over.
                        model.setIsExternalAnalyzing(false);
                        return;
                    }
                    std::vector<ExternalAnalysisLine> shown;
                    shown.reserve(result.lines.size());
                    for (const UCILine& line : result.lines)
                        shown.push_back(ExternalAnalysisLine::make(line, position));
                    model.setExternalEngineName(QString::fromStdString(engineName));
                    model.setExternalAnalysis(std::move(shown));
                    model.setIsExternalAnalyzing(false);
                });
    });
}

// Cancels and forgets the running task; the flag is cleared even when no task exists.
void SolverViewModel::cancelExternalAnalysis() {
    if (externalTask_) {
        externalTask_->cancel();
        externalTask_.reset();
    }
    setIsExternalAnalyzing(false);
}

// Turns one engine line into a one-line search result: earlier mate proof, problem solution and
// tree are cleared, and the board steps back to the start of the line.
void SolverViewModel::showExternalLine(const ExternalAnalysisLine& line) {
    if (line.moves.empty()) return;
    const auto formatted = notation_.formatPV(line.moves, currentPosition_);
    setMateVerification(std::nullopt);
    setProblemSolution(std::nullopt);
    setSolutionTree(nullptr);
    SearchLine shown;
    shown.rank = 1;
    shown.bestMove = line.moves.front();
    shown.principalVariation = line.moves;
    shown.pvSAN = formatted.sanMoves;
    shown.formattedPV = formatted.formattedString;
    // The engine's own score of the line, a mate as a mate.
    shown.isMate = line.mateIn.has_value();
    shown.mateInMoves = line.mateIn;
    // Mates map to a fixed ±30000: mate in 3 gives 30000, mate in -2 gives -30000; a line with
    // neither mate nor centipawns scores 0.
    shown.score = line.mateIn ? (*line.mateIn >= 1 ? 30000 : -30000) : line.centipawns.value_or(0);
    setSearchResult(SearchResult(line.moves.front(), line.moves, shown.score, shown.isMate,
                                 shown.mateInMoves, line.depth, 0, 0, formatted.sanMoves,
                                 formatted.formattedString, {shown}),
                    currentPosition_);
    setActivePvLineIndex(0);
    goToStep(0);
}

void SolverViewModel::removeExternalEngine() {
    if (!canRemoveExternalEngine()) return;
    setUciEnginePath(std::nullopt);
}

void SolverViewModel::removeSyzygyFolder() {
    if (!canRemoveSyzygyFolder()) return;
    setSyzygyPath(std::nullopt);
}

// Starts the engine only to read its name and announced options. It then reports unknown
// configured options as a warning. Any running analysis is cancelled first.
void SolverViewModel::testExternalEngine() {
    if (!canTestExternalEngine()) return;
    if (externalTask_) {
        externalTask_->cancel();
        externalTask_.reset();
    }
    // A cancelled analysis would otherwise never clear its flag.
    if (isExternalAnalyzing_) setIsExternalAnalyzing(false);
    setExternalError(std::nullopt);
    setExternalEngineName(std::nullopt);
    setExternalOptionWarning(std::nullopt);

    const std::string path = uciEnginePath_->toStdString();
    const std::string options = uciEngineOptions_.toStdString();
    JobHandle job = registerJob();
    externalTask_ = job;
    QPointer<SolverViewModel> self(this);

    services_.taskRunner->start([self, job, path, options]() mutable {
        const auto fail = [&self, job](const UCIError& error) {
            publish(
                std::move(self), job, std::nullopt,
                [text = describe(error)](SolverViewModel& model) { model.setExternalError(text); });
        };
        auto started = startOutsideEngine(path, options, job->stopToken());
        if (!started) {
            fail(started.error());
            return;
        }
        // Read before retiring, since the engine is moved away on the next line.
        std::vector<UCIOption> announced = started->engine->options();
        EngineRetirement::shared().retire(std::move(started->engine));
        std::vector<QString> unknownNames;
        for (const auto& unknownName : started->unknownOptions)
            unknownNames.push_back(QString::fromStdString(unknownName));
        publish(std::move(self), job, std::nullopt,
                [engineName = started->name, announced = std::move(announced),
                 unknownNames](SolverViewModel& model) {
                    model.setExternalEngineName(QString::fromStdString(engineName));
                    model.setExternalEngineOptions(announced);
                    model.setExternalOptionWarning(unknownOptionsNote(unknownNames));
                });
    });
}

} // namespace sendrovi::app

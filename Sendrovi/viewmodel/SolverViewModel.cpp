// Construction, statics, the mode switch and the job plumbing of the workspace view model.
#include "viewmodel/SolverViewModel.h"

#include "models/AppLanguage.h"
#include "models/JsonCoding.h"
#include "models/LichessService.h"
#include "models/PuzzleLibraryStore.h"
#include "models/PuzzleStore.h"
#include "search/SearchEngine.h"
#include "uci/UCIEngine.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <random>
#include <thread>

#include <sched.h>

namespace sendrovi::app {

namespace {

// Counts the processors the calling thread may run on, not the machine's total. A process pinned
// to 4 of 16 cores gets 4. If the affinity call fails or reports none, it falls back to
// hardware_concurrency, which may itself report 0; the max then turns that into 1.
int activeProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The generator is thread_local and seeded once per thread from random_device. Callers on
// different threads therefore never share generator state.
double systemRandomUnit() {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

} // namespace

OpenedSettings ViewModelServices::openStandardSettings() {
    return openSettingsFile(standardSettingsPath());
}

// Fills every empty service with its default before anything uses it. The settings and
// processorCount_ must be in place before applySettingDefaults and loadSettings, since the thread
// count and every stored setting depend on them.
SolverViewModel::SolverViewModel(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    if (!services_.taskRunner) services_.taskRunner = std::make_shared<ThreadPoolTaskRunner>();
    if (!services_.scheduler) services_.scheduler = std::make_shared<QtScheduler>();
    if (!services_.now) services_.now = [] { return QDateTime::currentDateTime(); };
    if (!services_.randomUnit) services_.randomUnit = systemRandomUnit;
    if (!services_.settings) {
        // This is reached only when no settings were supplied. A settingsProblem given by the
        // caller wins over the one found while opening.
        OpenedSettings opened = Services::openStandardSettings();
        services_.settings = std::move(opened.settings);
        if (!services_.settingsProblem) services_.settingsProblem = std::move(opened.problem);
    }
    if (!services_.solverBackend) services_.solverBackend = std::make_shared<EngineSolverBackend>();
    if (!services_.trainerProofBudget) services_.trainerProofBudget = TrainerProofBudget{};
    // A processor count of zero or below asks the system for the active processors.
    processorCount_ = services_.processorCount > 0 ? services_.processorCount : activeProcessors();
    lichessService_ =
        services_.lichessService ? services_.lichessService : &LichessService::shared();

    // The settings' initial values (the thread count depends on the services), set silently
    // like the other initial values.
    applySettingDefaults();

    libraryStore_ = std::make_unique<PuzzleLibraryStore>(services_.storageDirectory);
    puzzleStore_ = std::make_unique<PuzzleStore>(
        services_.storageDirectory
            ? std::optional<QString>(QDir(*services_.storageDirectory)
                                         .filePath(QString::fromLatin1(PuzzleStore::kFileName)))
            : std::nullopt);
    // The message is built up in steps: first the settings problem, then each store's problem,
    // joined as separate paragraphs. The two flags record which kinds it names, for
    // storeProblemHeadline.
    storeProblemMessage_ = services_.settingsProblem;
    storeProblemNamesSettings_ = services_.settingsProblem.has_value();
    setLibraryPuzzles(libraryStore_->loadLibrary());
    if (const auto problem = libraryStore_->lastLoadProblem()) {
        storeProblemMessage_ = joinedProblems(storeProblemMessage_, *problem);
        storeProblemNamesData_ = true;
    }
    setTrainingRecords(libraryStore_->loadTraining());
    // lastLoadProblem is read right after each load, so it refers to that load: the library above,
    // the training records here.
    if (const auto problem = libraryStore_->lastLoadProblem()) {
        storeProblemMessage_ = joinedProblems(storeProblemMessage_, *problem);
        storeProblemNamesData_ = true;
    }

    // Reads all twenty settings, engine strength and time control last.
    loadSettings();

    // Index 3 of samplePresets (the Légal-Matt position) is the starting board. The FEN is loaded
    // after loadSettings, so the board is set up with the settings already in place.
    const PuzzlePreset start = samplePresets()[3];
    setCurrentPreset(start);
    setFenText(start.fen);
    loadFEN(start.fen);

    setSavedPuzzles(puzzleStore_->loadSavedPuzzles());
    if (const auto problem = puzzleStore_->lastLoadProblem()) {
        storeProblemMessage_ = joinedProblems(storeProblemMessage_, *problem);
        storeProblemNamesData_ = true;
    }
}

// Order matters. Outside engines are stopped first, so no worker stays blocked on one. Then every
// job slot, every live job, the solver engine and the timers are cancelled. waitForAll then blocks
// until the workers have returned. Results they posted are dropped later, because their QPointer
// is null by the time they run.
SolverViewModel::~SolverViewModel() {
    stopOutsideEngines();
    for (JobHandle* slot :
         {&searchTask_, &externalTask_, &onlineFetchTask_, &analysisTask_, &trainerReplyTask_}) {
        if (*slot) (*slot)->cancel();
    }
    for (const auto& weak : liveJobs_) {
        if (const auto job = weak.lock()) job->cancel();
    }
    if (engine_) engine_->cancel();
    if (autoplayTimer_) services_.scheduler->cancel(autoplayTimer_);
    if (clockTimer_) services_.scheduler->cancel(clockTimer_);
    if (trainerWaitTimer_) services_.scheduler->cancel(trainerWaitTimer_);
    services_.taskRunner->waitForAll();
}

// ---- Statics

const std::vector<PuzzlePreset>& SolverViewModel::samplePresets() {
    // Built once, on the first call (a function-local static), so localized() runs only then. The
    // titles and subtitles keep the interface language of that moment. QT_TR_NOOP only marks
    // strings for translation. Categories pass through fromUtf8 untranslated, including
    // "Allgemein".
    static const std::vector<PuzzlePreset> presets = [] {
        std::vector<PuzzlePreset> list;
        const auto add = [&list](const char* title, const char* subtitle, const char* category,
                                 const char* fen) {
            list.emplace_back(localized(title), localized(subtitle), QString::fromUtf8(category),
                              QString::fromUtf8(fen));
        };
        add(QT_TR_NOOP("Schäfermatt"), QT_TR_NOOP("Matt in 1 • Damenangriff auf f7"), "Matt in 1",
            "r1bqkb1r/pppp1ppp/2n5/4p3/2B1n3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 0 4");
        add(QT_TR_NOOP("Morphys Opernpartie"),
            QT_TR_NOOP("Matt in 2 • Damenopfer und Grundreihenmatt (Paris 1858)"), "Matt in 2",
            "4kb1r/p2n1ppp/4q3/4p1B1/4P3/1Q6/PPP2PPP/2KR4 w k - 1 17");
        add(QT_TR_NOOP("Anastasia-Matt"),
            QT_TR_NOOP("Matt in 3 • Springerschach, Damenopfer, Turm auf der h-Linie"), "Matt in 3",
            "r4rk1/pp3ppp/8/3N4/8/3QR3/PP3PPP/6K1 w - - 0 1");
        add(QT_TR_NOOP("Légal-Matt"), QT_TR_NOOP("Matt in 2 • Schönes Damenopfer"), "Matt in 2",
            "r2qkb1r/pp2nppp/3p4/2pNN3/2BnP3/3P4/PPP2PPP/R1BbK2R w KQkq - 0 1");
        add(QT_TR_NOOP("Grundreihenmatt"), QT_TR_NOOP("Matt in 1 • Turm auf die offene Grundreihe"),
            "Matt in 1", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
        add(QT_TR_NOOP("Abzugsschach Matt"),
            QT_TR_NOOP("Matt in 3 • Turm zieht ab, Läufer gibt Schach"), "Matt in 3",
            "r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1");
        add(QT_TR_NOOP("Doppelschach Matt"),
            QT_TR_NOOP("Matt in 3 • Réti gegen Tartakower, Wien 1910"), "Matt in 3",
            "rnb1kb1r/pp3ppp/2p5/4q3/4n3/3Q4/PPPB1PPP/2KR1BNR w kq - 0 9");
        add(QT_TR_NOOP("Ersticktes Matt"), QT_TR_NOOP("Matt in 4 • Philidors Vermächtnis"),
            "Matt in 4", "r6k/6pp/8/6N1/2Q5/8/5PPP/6K1 w - - 0 1");
        add(QT_TR_NOOP("Ausgangsstellung"), QT_TR_NOOP("Reguläre Startposition"),
            QT_TR_NOOP("Allgemein"), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        return list;
    }();
    return presets;
}

// Like the presets, the labels are localized once, on the first call.
const std::vector<SolverViewModel::AnalysisDuration>& SolverViewModel::analysisDurations() {
    static const std::vector<AnalysisDuration> durations{
        {0.2, localized("Schnell (0,2 s pro Stellung)")},
        {0.5, localized("Normal (0,5 s pro Stellung)")},
        {1.5, localized("Gründlich (1,5 s pro Stellung)")},
    };
    return durations;
}

// Pairs each label with the thinking time at the same index in
// settingBounds::engineThinkingSeconds. The two hold three entries each.
const std::vector<SolverViewModel::AnalysisDuration>& SolverViewModel::engineThinkingTimes() {
    static const std::vector<AnalysisDuration> times = [] {
        const std::array<QString, 3> labels{localized("Schnell (0,5 s)"),
                                            localized("Standard (1,5 s)"), localized("Tief (3 s)")};
        std::vector<AnalysisDuration> list;
        for (std::size_t i = 0; i < labels.size(); ++i)
            list.push_back({settingBounds::engineThinkingSeconds[i], labels[i]});
        return list;
    }();
    return times;
}

// Zero or a negative count still allows one search thread.
int SolverViewModel::maxSearchThreadsFor(int processors) {
    return std::max(1, processors);
}

// The default is half the limit, at least one, and 8 from 16 processors up. For example, 1 gives
// 1, 4 gives 2, 15 gives 7, 16 gives 8 and 64 gives 8.
int SolverViewModel::defaultSearchThreadsFor(int processors) {
    const int limit = maxSearchThreadsFor(processors);
    if (limit >= 16) return 8;
    return std::max(1, limit / 2);
}

// The value is computed once per process, from the affinity at the first call. Later changes to
// the affinity are not seen.
int SolverViewModel::maxSearchThreads() {
    static const int value = maxSearchThreadsFor(activeProcessors());
    return value;
}

int SolverViewModel::defaultSearchThreads() {
    // maxSearchThreads is already at least 1, and maxSearchThreadsFor leaves such values
    // unchanged. The result therefore equals defaultSearchThreadsFor(activeProcessors()).
    static const int value = defaultSearchThreadsFor(maxSearchThreads());
    return value;
}

// ---- Mode switch and the trainer-state observer

void SolverViewModel::didSetActiveMode(const AppMode& oldValue) {
    modeSwitched(oldValue);
}

void SolverViewModel::modeSwitched(AppMode previous) {
    const AppMode mode = activeMode_;
    // A call with an unchanged mode does nothing.
    if (mode == previous) return;
    // The running solve and autoplay stop before any board changes, so no late result or tick
    // lands on the new mode's board.
    cancelSolve();
    stopAutoplay();
    if (previous == AppMode::solver) {
        // The snapshot is taken before clearSolverResult wipes the line. restoreSolverWorkspace
        // brings it back when the solver returns.
        solverWorkspace_ = solverWorkspace();
        // The solver's line and its step stay with the solver; they come back with it.
        clearSolverResult();
    }
    setSelectedSquare(std::nullopt);
    setPendingPromotion(std::nullopt);
    setLegalMovesForSelectedSquare({});
    setArrowMove(std::nullopt);
    if (previous == AppMode::trainer) abandonTrainerAttempt();
    if (mode == AppMode::editor) {
        setEditorUndoStack({});
        setEditorRedoStack({});
        setHighlightedMove(std::nullopt);
        setTrainerHintSquare(std::nullopt);
        // The FEN the editor opens with. It is compared on leaving to tell an edited board from an
        // unchanged one.
        editorOpeningFen_ = displayedPosition_.fen();
    }
    if (previous == AppMode::play) {
        // Only a game still in progress, with a clock and not yet paused, is paused. Its clock
        // then does not run while another mode is shown.
        if (gameResult_ == GameResult::inProgress() && clock_ && !isGamePaused_) pauseGame();
    } else if (previous == AppMode::editor) {
        const std::string shown = displayedPosition_.fen();
        // A missing opening FEN counts as edited. The shown position then always becomes the
        // solver's.
        const bool edited = !editorOpeningFen_ || *editorOpeningFen_ != shown;
        editorOpeningFen_.reset();
        // A result belongs to the position it was found for.
        if (currentPosition_.fen() != shown) clearSolverResult();
        setCurrentPosition(displayedPosition_);
        setFenText(QString::fromStdString(shown));
        validateCurrentPosition(displayedPosition_);
        // The edited position is the solver's from now on; a board opened in the editor and
        // left unchanged (a game's, the trainer's, a step of a line) does not replace it.
        if (edited || !solverWorkspace_) solverWorkspace_ = solverWorkspace();
    }
    // The trainer, a game and a look at their boards in the editor put other positions on the
    // board; the solver's comes back.
    if (mode == AppMode::solver && solverWorkspace_) restoreSolverWorkspace(*solverWorkspace_);
    // Skipped while isStartingNewGame_ is set.
    if (mode == AppMode::play && !isStartingNewGame_) restoreOrStartPlayGame();
    if (mode == AppMode::trainer) {
        // An active online puzzle takes precedence over the current built-in preset.
        if (activeOnlinePuzzle_)
            startTrainer(*activeOnlinePuzzle_);
        else
            startTrainer(currentPreset_);
    }
}

// The brace list is positional. Its order must match SolverWorkspace's fields, or a value lands in
// the wrong one.
SolverWorkspace SolverViewModel::solverWorkspace() const {
    return {currentPosition_,    displayedPosition_, fenText_,
            isFENValid_,         fenErrorMessage_,   searchResult_,
            searchResultIsGame_, searchResultStart_, mateVerification_,
            problemSolution_,    solutionTree_,      activePvStep_,
            activePvLineIndex_,  highlightedMove_,   arrowMove_,
            flipBoard_,          externalAnalysis_,  externalError_};
}

void SolverViewModel::restoreSolverWorkspace(const SolverWorkspace& workspace) {
    setCurrentPosition(workspace.currentPosition);
    setDisplayedPosition(workspace.displayedPosition);
    setFenText(workspace.fenText);
    setIsFENValid(workspace.isFENValid);
    setFenErrorMessage(workspace.fenErrorMessage);
    setLiveProgress(std::nullopt);
    // The three result fields are stored directly, followed by a single signal. setSearchResult
    // would clear searchResultIsGame_ and take the start position from elsewhere. The signal fires
    // even when nothing changed.
    searchResult_ = workspace.searchResult;
    searchResultIsGame_ = workspace.searchResultIsGame;
    searchResultStart_ = workspace.searchResultStart;
    emit searchResultChanged();
    setMateVerification(workspace.mateVerification);
    setProblemSolution(workspace.problemSolution);
    setSolutionTree(workspace.solutionTree);
    setActivePvLineIndex(workspace.activePvLineIndex);
    setActivePvStep(workspace.activePvStep);
    setHighlightedMove(workspace.highlightedMove);
    setArrowMove(workspace.arrowMove);
    setFlipBoard(workspace.flipBoard);
    setExternalAnalysis(workspace.externalAnalysis);
    setExternalError(workspace.externalError);
}

// Resets the line to its first line and step 0. Positions, FEN text and the board orientation stay
// as they are.
void SolverViewModel::clearSolverResult() {
    setSearchResult(std::nullopt);
    setLiveProgress(std::nullopt);
    setMateVerification(std::nullopt);
    setProblemSolution(std::nullopt);
    setSolutionTree(nullptr);
    setExternalAnalysis({});
    setExternalError(std::nullopt);
    setHighlightedMove(std::nullopt);
    setArrowMove(std::nullopt);
    setActivePvStep(0);
    setActivePvLineIndex(0);
}

// Only the transition into solved finishes the attempt. Leaving solved, or any other change, does
// nothing here.
void SolverViewModel::didSetTrainerState(const TrainerState& oldValue) {
    if (trainerState_ == TrainerState::solved && oldValue != TrainerState::solved)
        finishTrainerAttempt();
}

// Three cases. Settings only, both settings and data, or data only; the last is also returned when
// neither flag is set.
QString SolverViewModel::storeProblemHeadline() const {
    // Of the settings nothing was read: their path held no file.
    if (storeProblemNamesSettings_ && !storeProblemNamesData_)
        return localized("Die Einstellungen konnten nicht gelesen werden.");
    if (storeProblemNamesSettings_)
        return localized("Die Einstellungen und gespeicherte Daten konnten nicht vollständig "
                         "gelesen werden.");
    return localized("Gespeicherte Daten konnten nicht vollständig gelesen werden.");
}

QString SolverViewModel::joinedProblems(const std::optional<QString>& told,
                                        const QString& problem) {
    // Paragraphs are separated by a blank line. For example, a settings problem "A" followed by a
    // library problem "B" gives "A\n\nB".
    return told ? *told + QStringLiteral("\n\n") + problem : problem;
}

QString SolverViewModel::fenOf(const Position& position) {
    return QString::fromStdString(position.fen());
}

// ---- Jobs

JobHandle SolverViewModel::registerJob() {
    // Expired entries are pruned on every registration, so the list only holds jobs that still
    // have an owner. It keeps weak references only; ownership stays with the slots and the
    // workers.
    std::erase_if(liveJobs_, [](const std::weak_ptr<JobControl>& job) { return job.expired(); });
    auto job = std::make_shared<JobControl>();
    liveJobs_.push_back(job);
    return job;
}

void SolverViewModel::postToGui(QPointer<SolverViewModel> target,
                                std::function<void(SolverViewModel&)> completion) {
    postToGuiThread([target = std::move(target), completion = std::move(completion)] {
        // The QPointer is checked when the call runs on the GUI thread. A view model destroyed
        // after posting simply drops the completion.
        if (SolverViewModel* model = target.data()) completion(*model);
    });
}

bool SolverViewModel::isCurrent(const JobHandle& job,
                                const std::optional<QUuid>& generation) const {
    // A job with no generation does not depend on the position; only its cancellation counts.
    return !job->isCancelled() && (!generation || positionGeneration_ == *generation);
}

void SolverViewModel::publish(QPointer<SolverViewModel> target, JobHandle job,
                              std::optional<QUuid> generation,
                              std::function<void(SolverViewModel&)> publication) {
    postToGui(std::move(target), [job = std::move(job), generation,
                                  publication = std::move(publication)](SolverViewModel& model) {
        // The check runs on the GUI thread at delivery, not when the job posts. A cancel or a new
        // position that arrives in between still drops the result.
        if (model.isCurrent(job, generation)) publication(model);
    });
}

} // namespace sendrovi::app

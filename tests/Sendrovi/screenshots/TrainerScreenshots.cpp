// The trainer panel in its local and online forms and with each banner, and every sheet of
// the trainer and the puzzle library, on a view model whose puzzle client talks to a
// loopback server standing in for Lichess.

#include "LichessFixtures.h"
#include "LoopbackHttpServer.h"
#include "Waiting.h"
#include "kit/PanelSlots.h"
#include "localization/LocalizedText.h"
#include "models/AppLanguage.h"
#include "models/LichessPuzzle.h"
#include "models/LichessService.h"
#include "models/PuzzleLibraryStore.h"
#include "panels/TacticsTrainerView.h"
#include "panels/TrainerPanels.h"
#include "rules/Square.h"
#include "shell/MainWindow.h"
#include "viewmodel/SolverViewModel.h"

#include <QApplication>
#include <QDialog>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace sendrovi;
using namespace sendrovi::literals;

namespace {

// Gives the trainer widgets 200 ms of event processing before a shot.
void settleTrainer() {
    pump(200);
}

// A null widget, such as a sheet that was not found, counts as a failed shot and is not grabbed.
void shoot(const QString& directory, QWidget* widget, const QString& name) {
    settleTrainer();
    const QString path = directory + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = widget && widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
}

// failures is derived: 5 attempts with 3 clean and 1 helped solve give 1 failure. The reference is
// always a preset of the title, and lastPlayed is always the same fixed time.
app::TrainingRecord record(const QString& key, const QString& title, qint64 attempts, qint64 clean,
                           qint64 helped, app::TrainingOutcome last, std::vector<QString> motifs,
                           std::optional<double> best) {
    app::TrainingRecord r;
    r.key = key;
    r.title = title;
    r.motifs = std::move(motifs);
    r.reference = app::TrainingReference::preset(title);
    r.attempts = attempts;
    r.cleanSolves = clean;
    r.helpedSolves = helped;
    r.failures = attempts - clean - helped;
    r.lastOutcome = last;
    r.bestSeconds = best;
    r.lastPlayed = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    return r;
}

} // namespace

// What a user of the picture's language would have typed into the library form.
QString userWords(app::AppLanguage language, const char* de, const char* en, const char* fr,
                  const char* nl) {
    // Any other language, system included, falls back to the German words.
    switch (language) {
    case app::AppLanguage::english: return QString::fromUtf8(en);
    case app::AppLanguage::french: return QString::fromUtf8(fr);
    case app::AppLanguage::dutch: return QString::fromUtf8(nl);
    default: return QString::fromUtf8(de);
    }
}

// Builds its own store, view model and window at windowSize, apart from the main run, and writes
// every shot into directory.
void shootTrainerPanels(const QString& directory, QSize windowSize, app::AppLanguage language) {
    QTemporaryDir temp;
    int delayMs = 0;
    // Every request gets the same game answer. delayMs is captured by reference, so setting it
    // later changes the delay of the following answers.
    LoopbackHttpServer server([&delayMs](const LoopbackRequest&) {
        return LoopbackResponse{
            200, {{"Content-Type", "application/json"}}, fixtures::kGameAnswer, delayMs};
    });
    // The server answers as the network's proxy: the pictures show the address users see, not
    // the loopback one.
    struct ProxyScope {
        // Remembers the proxy in force and restores it when the scope ends, however the function
        // is left.
        QNetworkProxy previous = QNetworkProxy::applicationProxy();
        explicit ProxyScope(quint16 port) {
            QNetworkProxy::setApplicationProxy(
                QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
        }
        ~ProxyScope() { QNetworkProxy::setApplicationProxy(previous); }
    } proxy(server.port());
    app::LichessService::Configuration configuration;
    // The service targets the public host name. With the proxy set, its requests reach the
    // loopback server instead.
    configuration.baseURL = QUrl(QStringLiteral("http://lichess.org"));
    app::LichessService service(configuration);

    // A small library and training history.
    app::PuzzleLibraryStore store(temp.filePath("store"));
    app::LibraryPuzzle loyd;
    loyd.id = QUuid::createUuid();
    loyd.title = userWords(language, "Königsjagd im Mittelspiel", "King hunt in the middlegame",
                           "Chasse au roi en milieu de partie", "Koningsjacht in het middenspel");
    const QString backRank =
        userWords(language, "Grundreihe", "Back rank", "Dernière rangée", "Onderste rij");
    loyd.fen = QStringLiteral("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
    loyd.author = QStringLiteral("Sam Loyd");
    loyd.source = QStringLiteral("Chess Strategy, 1878");
    loyd.motifs = {backRank,
                   userWords(language, "Ablenkung", "Deflection", "Déviation", "Afleiding")};
    loyd.mateIn = 2;
    loyd.isFavorite = true;
    loyd.createdAt = QDateTime(QDate(2026, 2, 1), QTime(12, 0));
    // A copy of the first puzzle with a new id and no author, source, motifs, mate count or
    // favorite flag, titled by a formatted short date.
    app::LibraryPuzzle own = loyd;
    own.id = QUuid::createUuid();
    own.title = app::localizedFormat(
        "Stellung vom %@",
        {app::SolverViewModel::shortDate(QDateTime(QDate(2026, 3, 3), QTime(18, 40)))});
    own.author.clear();
    own.source.clear();
    own.motifs.clear();
    own.mateIn.reset();
    own.isFavorite = false;
    store.saveLibrary({loyd, own});
    store.saveTraining({
        record(QStringLiteral("library:") + loyd.id.toString(QUuid::WithoutBraces).toUpper(),
               loyd.title, 5, 3, 1, app::TrainingOutcome::withHelp,
               {backRank, QStringLiteral("Matt in 2")}, 14.2),
        // A built-in puzzle trained in German: shown under its title in the sheet's language.
        record(QStringLiteral("preset:") + app::SolverViewModel::samplePresets()[7].fen,
               QStringLiteral("Ersticktes Matt"), 8, 1, 0, app::TrainingOutcome::failed,
               {QStringLiteral("Matt in 4")}, std::nullopt),
        record(QStringLiteral("preset:y"), QStringLiteral("Damenopfer"), 3, 3, 0,
               app::TrainingOutcome::clean, {QStringLiteral("Matt in 3")}, 41.0),
    });

    app::ViewModelServices services;
    services.settings =
        std::make_shared<QSettings>(temp.filePath("settings.ini"), QSettings::IniFormat);
    services.storageDirectory = temp.filePath("store");
    services.lichessService = &service;
    app::SolverViewModel viewModel(std::move(services));

    kit::PanelSlots panelSlots;
    panels::installTrainerPanels(panelSlots);
    shell::MainWindow window(viewModel, std::move(panelSlots));
    window.resize(windowSize);
    window.show();
    viewModel.setActiveMode(app::AppMode::trainer);
    shoot(directory, &window, QStringLiteral("trainer-local"));

    const std::pair<app::TrainerState, const char*> states[] = {
        {app::TrainerState::correctMove, "correct"},
        {app::TrainerState::alternativeCorrectMove, "alternative"},
        {app::TrainerState::solved, "solved"},
        {app::TrainerState::wrongMove, "wrong"},
        {app::TrainerState::stalemate, "stalemate"},
        {app::TrainerState::hintActive, "hint"},
    };
    // Each banner state is set directly and shot, and the state is reset to ready at the end.
    for (const auto& [state, name] : states) {
        viewModel.setTrainerState(state);
        shoot(directory, &window, QStringLiteral("trainer-banner-") + QLatin1String(name));
    }
    viewModel.setTrainerState(app::TrainerState::ready);

    // The puzzle solved on the board: the key move, the defence the trainer answers with, mate.
    const auto waitWhile = [&](const std::function<bool()>& condition) {
        // Gives up after 300 settles, about a minute, even if the condition still holds; the next
        // step then runs anyway.
        for (int i = 0; i < 300 && condition(); ++i)
            settleTrainer();
    };
    const auto state = [&] { return viewModel.trainerState(); };
    // Two taps play d5 to f6. The wait ends once the state is back to ready and g7 is empty.
    viewModel.onSquareTapped("d5"_sq);
    viewModel.onSquareTapped("f6"_sq);
    // The trainer answers gxf6 after a short pause.
    waitWhile([&] {
        return state() != app::TrainerState::ready || viewModel.currentPosition().piece("g7"_sq);
    });
    viewModel.onSquareTapped("c4"_sq);
    viewModel.onSquareTapped("f7"_sq);
    waitWhile([&] { return state() != app::TrainerState::solved; });
    shoot(directory, &window, QStringLiteral("trainer-solved-on-board"));
    viewModel.resetCurrentTrainerPuzzle();

    // The loading shot is taken with delayMs at -1; an error text for a rate limit of 60 is set by
    // hand on top.
    delayMs = -1;
    viewModel.loadDailyLichessPuzzle();
    viewModel.setOnlineErrorMessage(app::LichessPuzzleError::rateLimited(60).errorDescription());
    shoot(directory, &window, QStringLiteral("trainer-loading-and-error"));
    viewModel.cancelOnlineFetch();
    viewModel.setOnlineErrorMessage(std::nullopt);

    delayMs = 0;
    viewModel.loadDailyLichessPuzzle();
    // Waits up to 200 settles for the online puzzle to arrive.
    for (int i = 0; i < 200 && !viewModel.activeOnlinePuzzle(); ++i)
        settleTrainer();
    // Saves the online puzzle, so the saved-puzzles sheet lists it.
    viewModel.toggleSaveCurrentPuzzle();
    shoot(directory, &window, QStringLiteral("trainer-online"));

    auto* trainer = window.findChild<panels::TacticsTrainerView*>();
    viewModel.setShowLoadByIdSheet(true);
    settleTrainer();
    shoot(directory, trainer ? trainer->loadByIdSheet() : nullptr,
          QStringLiteral("sheet-load-by-id"));
    viewModel.setShowLoadByIdSheet(false);

    viewModel.refreshSavedPuzzles();
    viewModel.setShowSavedPuzzlesSheet(true);
    settleTrainer();
    shoot(directory, trainer ? trainer->savedPuzzlesSheet() : nullptr,
          QStringLiteral("sheet-saved-puzzles"));
    viewModel.setShowSavedPuzzlesSheet(false);
    settleTrainer();
    // Toggling again removes it, so the reopened sheet shows the empty list.
    viewModel.toggleSaveCurrentPuzzle();
    viewModel.setShowSavedPuzzlesSheet(true);
    settleTrainer();
    shoot(directory, trainer ? trainer->savedPuzzlesSheet() : nullptr,
          QStringLiteral("sheet-saved-puzzles-empty"));
    viewModel.setShowSavedPuzzlesSheet(false);

    viewModel.setShowLibrarySheet(true);
    settleTrainer();
    // May be null; the shot then reports a failure, and the form step is skipped.
    QDialog* library = window.sheet(QStringLiteral("showLibrarySheet"));
    shoot(directory, library, QStringLiteral("sheet-library"));
    if (library)
        if (auto* form = library->findChild<QPushButton*>(QStringLiteral("formButton"))) {
            // Clicking the form button switches the open library sheet to its form for the second
            // shot.
            form->click();
            shoot(directory, library, QStringLiteral("sheet-library-form"));
        }
    viewModel.setShowLibrarySheet(false);

    viewModel.setShowTrainingSheet(true);
    settleTrainer();
    shoot(directory, window.sheet(QStringLiteral("showTrainingSheet")),
          QStringLiteral("sheet-training-progress"));
    viewModel.setShowTrainingSheet(false);
    settleTrainer();
}

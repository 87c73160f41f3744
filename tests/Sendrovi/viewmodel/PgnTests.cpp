// PGN texts and files into the workspace (read and split on the task runner), the game
// picker, loading per mode, and the export of the workspace as PGN.
#include "ViewModelHarness.h"

#include "rules/PGN.h"
#include "TestMoves.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

#include <sys/stat.h>

namespace sendrovi::app::testing {
namespace {

// HALVMARK_TEST_DATA_DIR is joined to the relative path by string literal concatenation.
const QString kThreeGames = QStringLiteral(HALVMARK_TEST_DATA_DIR "/pgn/drei-partien.pgn");

QString readFixture() {
    QFile file(kThreeGames);
    // EXPECT rather than ASSERT: if the file cannot be opened, the test goes on with empty text,
    // which fails the checks that follow.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The truth values pgnOpenFinished reports.
struct OpenOutcomes {
    explicit OpenOutcomes(SolverViewModel& model) {
        // The model is the context object, so the connection is dropped when the model is
        // destroyed.
        QObject::connect(&model, &SolverViewModel::pgnOpenFinished, &model,
                         [this](bool loaded) { values << loaded; });
    }
    QList<bool> values;
};

// Runs the queued worker and delivers its result; the outcomes reported since the last call.
QList<bool> finish(ViewModelHarness& harness, OpenOutcomes& outcomes) {
    // runAll runs every queued worker task. deliver then hands the results to the model. exchange
    // empties the list, so each call reports only new outcomes.
    harness.runner->runAll();
    ViewModelHarness::deliver();
    return std::exchange(outcomes.values, {});
}

QString fixtureGame(std::size_t index) {
    // splitGames divides the fixture into one text per game. at throws for an index past the end.
    return QString::fromStdString(PGN::splitGames(readFixture().toStdString()).at(index));
}

QString tag(const SolverViewModel& model, const char* name) {
    // Gives an empty QString both when no game is imported and when the tag is missing.
    if (!model.importedGame()) return {};
    const auto& tags = model.importedGame()->tags;
    const auto found = tags.find(name);
    return found == tags.end() ? QString() : QString::fromStdString(found->second);
}

TEST(Pgn, SeveralGamesOpenThePickerAndLoadNothing) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    OpenOutcomes spy(model);
    const std::string before = model.currentPosition().fen();

    model.openPGNFile(kThreeGames);
    // Opening the file only queues a worker, so the picker cannot appear before finish runs it.
    EXPECT_EQ(harness.runner->pendingCount(), 1u); // reading waits for the worker
    EXPECT_FALSE(model.showPGNGamePicker());
    EXPECT_EQ(finish(harness, spy), QList<bool>{true});

    EXPECT_TRUE(model.showPGNGamePicker());
    EXPECT_EQ(model.pgnFileName(), QStringLiteral("drei-partien.pgn"));
    ASSERT_EQ(model.pgnFileSummaries().size(), 3u);
    // "Claßen" checks that the file's text survives decoding.
    EXPECT_EQ(model.pgnFileSummaries()[1].white, "Claßen, Clara");
    EXPECT_EQ(model.pgnFileSummaries()[2].result, "1/2-1/2");
    EXPECT_EQ(model.pgnFileGames().size(), 3u);
    // With several games, the picker alone is shown; the board and the imported game stay
    // untouched.
    EXPECT_EQ(model.currentPosition().fen(), before);
    EXPECT_FALSE(model.importedGame());

    // With three games, indices 3 and -1 are out of range: both fail and the picker stays open.
    EXPECT_FALSE(model.importPGNGame(3));
    EXPECT_FALSE(model.importPGNGame(-1));
    EXPECT_TRUE(model.showPGNGamePicker());

    ASSERT_TRUE(model.importPGNGame(1));
    EXPECT_FALSE(model.showPGNGamePicker());
    EXPECT_EQ(tag(model, "White"), QStringLiteral("Claßen, Clara"));
    // The solver shows the end of the game; the workspace position is its start.
    EXPECT_EQ(model.currentPosition().fen(), std::string(Position::startFEN));
    // This is the position after all four moves, shown while the PV has its four moves and the
    // active step is the last one.
    EXPECT_EQ(model.displayedPosition().fen(),
              "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
    ASSERT_TRUE(model.searchResult());
    EXPECT_EQ(model.searchResult()->principalVariation.size(), 4u);
    EXPECT_EQ(model.searchResult()->depthReached, 4);
    EXPECT_EQ(model.searchResult()->score, 0);
    EXPECT_EQ(model.activePvStep(), 4);
    // The highlighted move is the final PV move, the one that matches step 4.
    EXPECT_EQ(model.highlightedMove(), model.searchResult()->principalVariation.back());
    EXPECT_FALSE(model.pgnImportError());
    EXPECT_EQ(model.pgnFileSummaries().size(), 3u); // the picker's list stays
}

TEST(Pgn, PastedGamesReplaceThePGNSheetWithThePickerOnlyWhenSeveral) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    OpenOutcomes spy(model);
    model.setShowPGNSheet(true);
    model.openPGNText(readFixture(), QStringLiteral("Eingefügter Text"));
    // The sheet stays open until the worker has split the text.
    EXPECT_TRUE(model.showPGNSheet()) << "the sheet waits for the split";
    EXPECT_EQ(finish(harness, spy), QList<bool>{true});
    // Several pasted games replace the sheet with the picker.
    EXPECT_FALSE(model.showPGNSheet());
    EXPECT_TRUE(model.showPGNGamePicker());

    model.setShowPGNGamePicker(false);
    model.setShowPGNSheet(true);
    model.openPGNText(fixtureGame(0), QStringLiteral("Eingefügter Text"));
    EXPECT_EQ(finish(harness, spy), QList<bool>{true});
    // A single game loads directly; the sheet is not closed by the view model here, and no picker
    // opens.
    EXPECT_TRUE(model.showPGNSheet()) << "one game: the sheet closes itself on success";
    EXPECT_FALSE(model.showPGNGamePicker());

    // Choosing a file swaps the sheet for the file importer.
    model.choosePGNFile();
    EXPECT_FALSE(model.showPGNSheet());
    EXPECT_TRUE(model.showPGNFileImporter());
}

TEST(Pgn, FileInWindows1252KeepsItsUmlauts) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    OpenOutcomes spy(model);
    const QString path = harness.folder.filePath(QStringLiteral("müller.pgn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text is written in a single-byte encoding, not UTF-8. The checks below expect the
    // umlauts and ß to come back correctly.
    file.write("[Event \"Br\xFC"
               "cke\"]\n[White \"M\xFCller, J\xF6rg\"]\n[Black \"Stra\xDF"
               "e\"]\n[Result \"*\"]\n\n1. e4 e5 *\n");
    file.close();

    model.openPGNFile(path);
    EXPECT_EQ(finish(harness, spy), QList<bool>{true});
    EXPECT_EQ(tag(model, "White"), QStringLiteral("Müller, Jörg"));
    EXPECT_EQ(tag(model, "Black"), QStringLiteral("Straße"));
    EXPECT_EQ(model.pgnFileName(), QStringLiteral("müller.pgn"));
    EXPECT_FALSE(model.showPGNGamePicker());
}

TEST(Pgn, UnreadableFilesAndEmptyTextsReportAndChangeNothing) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    OpenOutcomes spy(model);
    const std::string before = model.currentPosition().fen();
    const QString fifo = harness.folder.filePath(QStringLiteral("fifo.pgn"));
    // mkfifo creates a named pipe, owner read and write only, with no writer attached.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        const char* name;
        std::function<void()> open;
        QString error;
    };
    // Each case opens one bad source. The illegal-move case leaves its message empty, so only the
    // presence of an error is checked.
    const Case cases[] = {
        {"missing file",
         [&] { model.openPGNFile(harness.folder.filePath(QStringLiteral("partie.pgn"))); },
         QStringLiteral("Die Datei „partie.pgn“ konnte nicht gelesen werden.")},
        // A FIFO without a writer would block a plain read for ever.
        {"FIFO", [&] { model.openPGNFile(fifo); },
         QStringLiteral("Die Datei „fifo.pgn“ konnte nicht gelesen werden.")},
        {"folder", [&] { model.openPGNFile(harness.folder.path()); },
         QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.")
             .arg(QFileInfo(harness.folder.path()).fileName())},
        {"blank text", [&] { model.openPGNText(QStringLiteral("  \n\n\t \n"), "Eingefügt"); },
         QStringLiteral("„Eingefügt“ enthält keine Partie.")},
        {"illegal move",
         [&] { model.openPGNText(QStringLiteral("[Event \"x\"]\n\n1. e4 e4 *\n"), "Zug"); },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // Every failure reports false exactly once and leaves the position and imported game as
        // before.
        EXPECT_EQ(finish(harness, spy), QList<bool>{false});
        ASSERT_TRUE(model.pgnImportError());
        if (!c.error.isEmpty()) {
            EXPECT_EQ(*model.pgnImportError(), c.error);
        }
        EXPECT_EQ(model.currentPosition().fen(), before);
        EXPECT_FALSE(model.importedGame());
    }
    // Only a text with a game names itself; the illegal one did.
    EXPECT_EQ(model.pgnFileName(), QStringLiteral("Zug"));
}

TEST(Pgn, ANewerOpenReplacesAnOlderOneAndALoadClearsTheError) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    OpenOutcomes spy(model);
    // Both texts are queued before any worker runs. Only the newer one is applied, and a single
    // true is reported.
    model.openPGNText(readFixture(), QStringLiteral("alt"));
    model.openPGNText(QStringLiteral("1. d4 d5 *"), QStringLiteral("neu"));
    EXPECT_EQ(finish(harness, spy), QList<bool>{true});
    EXPECT_EQ(model.pgnFileName(), QStringLiteral("neu"));
    EXPECT_FALSE(model.showPGNGamePicker());
    // After 1. d4 d5 the board shows the end of the loaded game.
    EXPECT_EQ(model.displayedPosition().fen(),
              "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq d6 0 2");

    // A view model gone before the worker returns gets nothing.
    model.openPGNText(QStringLiteral("1. e4 *"), QStringLiteral("spät"));
    // The worker finishes, then release hands the model out of the harness and reset destroys it
    // before the result is delivered.
    harness.runner->runAll();
    harness.release().reset();
    ViewModelHarness::deliver();
}

TEST(Pgn, LoadingInTheEditorKeepsTheBoardOnTheStart) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.setActiveMode(AppMode::editor);
    // In editor mode the moves go into the PV, here three, while the board stays on the start.
    ASSERT_TRUE(model.loadPGN(QStringLiteral("1. e4 e5 2. Nf3 *")));
    EXPECT_EQ(model.displayedPosition().fen(), std::string(Position::startFEN));
    EXPECT_EQ(model.searchResult()->principalVariation.size(), 3u);

    model.setActiveMode(AppMode::solver);
    // A FEN tag with no moves shows that position, with an empty PV at step 0.
    ASSERT_TRUE(model.loadPGN(QStringLiteral("[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 0 1\"]\n\n*")));
    EXPECT_EQ(model.displayedPosition().fen(), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_TRUE(model.searchResult()->principalVariation.empty());
    EXPECT_EQ(model.activePvStep(), 0);
}

// ---- Export

SearchResult mateResult(const Position& from, std::vector<Move> line, int mateIn) {
    SearchResult result;
    result.bestMove = line.front();
    result.principalVariation = line;
    result.isMate = true;
    result.mateInMoves = mateIn;
    // For mate in 2 the score is 30000 - 4 + 1 = 29997. For mate in -1 (being mated) it is -30000
    // + 2 * 1 = -29998. The from argument is unused.
    result.score = mateIn > 0 ? 30000 - 2 * mateIn + 1 : -30000 + 2 * -mateIn;
    result.depthReached = 5;
    (void)from;
    return result;
}

TEST(Pgn, ExportOutsidePlayMode) {
    // With Black to move, a3a1 mates the g1 king shut in by its f2, g2 and h2 pawns. The export
    // writes it as "1... Ra1#".
    const Position blackToMove = *Position::fromFEN("6k1/8/8/8/8/r7/5PPP/6K1 b - - 0 1");
    const Move rook = uci("a3a1", blackToMove);
    struct Case {
        const char* name;
        std::function<void(SolverViewModel&)> setUp;
        std::vector<QString> contains;
        std::vector<QString> absent;
    };
    const Case cases[] = {
        {"right after loading a game: the game itself",
         [](SolverViewModel& m) { ASSERT_TRUE(m.loadPGN(fixtureGame(0))); },
         {"[Event \"Vereinsmeisterschaft\"]", "[White \"Albers, Anna\"]", "4. Qxf7# 1-0"},
         {"Halvmark für Linux"}},
        {"a new line of the loaded position: composed anew",
         [&](SolverViewModel& m) {
             ASSERT_TRUE(m.loadPGN(fixtureGame(0)));
             const Position start;
             // Replacing the search result on a loaded game makes the export build a new problem
             // PGN instead of reusing the game's tags.
             m.setSearchResult(mateResult(start, {uci("g1f3", start)}, 2));
         },
         {"[Event \"Halvmark Problemanalyse\"]", "[Site \"Halvmark für Linux\"]", "[Round \"1\"]",
          "[White \"Weiß\"]", "[Black \"Schwarz\"]", "[Result \"1-0\"]", "{ Matt in 2 }", "1. Nf3"},
         {"Albers"}},
        {"Black mates",
         [&](SolverViewModel& m) {
             m.loadFEN(QString::fromStdString(blackToMove.fen()));
             m.setSearchResult(mateResult(blackToMove, {rook}, 2));
         },
         {"[Result \"0-1\"]", "1... Ra1#"},
         {}},
        {"Black is mated",
         [&](SolverViewModel& m) {
             m.loadFEN(QString::fromStdString(blackToMove.fen()));
             // A negative mate count means the side to move, Black here, is mated, so the result
             // tag becomes 1-0.
             m.setSearchResult(mateResult(blackToMove, {rook}, -1));
         },
         {"[Result \"1-0\"]", "{ Matt in -1 }"},
         {}},
        {"an evaluation",
         [&](SolverViewModel& m) {
             m.loadFEN(QString::fromStdString(blackToMove.fen()));
             SearchResult result = mateResult(blackToMove, {rook}, 1);
             result.isMate = false;
             result.mateInMoves.reset();
             // The score is in hundredths of a pawn: -150 is exported as "-1.50".
             result.score = -150;
             m.setSearchResult(result);
         },
         {"[Result \"*\"]", "{ Bewertung: -1.50 }"},
         {}},
        {"no result: the position alone",
         [&](SolverViewModel& m) { m.loadFEN(QString::fromStdString(blackToMove.fen())); },
         {"[Event \"Halvmark Stellung\"]", "[Result \"*\"]",
          "[FEN \"6k1/8/8/8/8/r7/5PPP/6K1 b - - 0 1\"]"},
         {"{"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewModelHarness harness;
        SolverViewModel& model = harness.make();
        c.setUp(model);
        const QString pgn = model.currentPGNExport();
        for (const QString& part : c.contains)
            EXPECT_TRUE(pgn.contains(part)) << part.toStdString() << "\n" << pgn.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(pgn.contains(part)) << part.toStdString() << "\n" << pgn.toStdString();
    }
}

TEST(Pgn, ExportOfAnImportedGameContinuedInPlayMode) {
    // Game 2: 1. f3 e5 {Schwach.} 2. g4 Qh4# with the comment after Black's first move.
    const QString game = fixtureGame(1);
    const Position start;
    Position position = start;
    std::vector<Move> moves;
    // Each move is parsed against the position it is played from, so the copy advances after every
    // push.
    for (const char* text : {"f2f3", "e7e5", "g2g4"}) {
        moves.push_back(uci(text, position));
        position.makeMove(moves.back());
    }
    struct Case {
        const char* name;
        std::vector<Move> played;
        std::vector<QString> contains;
        std::vector<QString> absent;
    };
    // Each case continues the imported game 2 with a different list of played moves. The export
    // keeps the imported tags only while the played moves are a beginning of that game, dropping
    // comments on moves not played.
    const Case cases[] = {
        {"a shorter beginning keeps tags and the comments of those moves",
         {moves[0], moves[1]},
         {"[White \"Claßen, Clara\"]", "{Schwach.}", "[Result \"*\"]"},
         {"Qh4"}},
        {"one move only: the later comment goes",
         {moves[0]},
         {"[White \"Claßen, Clara\"]", "1. f3 *"},
         {"Schwach"}},
        {"a different first move: composed anew",
         {uci("e2e4", start)},
         {"[Site \"Halvmark für Linux\"]", "1. e4"},
         {"Claßen", "Schwach"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewModelHarness harness;
        SolverViewModel& model = harness.make();
        ASSERT_TRUE(model.loadPGN(game));
        model.setActiveMode(AppMode::play);
        // Play mode gets the start position and the case's moves. The export compares these moves
        // against the game loaded just before.
        model.setPlayInitialPosition(start);
        model.setPlayedGameMoves(c.played);
        const QString pgn = model.currentPGNExport();
        for (const QString& part : c.contains)
            EXPECT_TRUE(pgn.contains(part)) << part.toStdString() << "\n" << pgn.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(pgn.contains(part)) << part.toStdString() << "\n" << pgn.toStdString();
    }
}

} // namespace
} // namespace sendrovi::app::testing

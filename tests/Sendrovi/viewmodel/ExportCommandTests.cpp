// The workspace's diagram and puzzle-sheet exports: which position and sheet content they
// take, and what reaches the export sink (files, prints, clipboard copies).
#include "RecordingExportSink.h"
#include "SignalCounter.h"
#include "ViewModelHarness.h"

#include "models/DiagramExport.h"
#include "TestMoves.h"

#include <QDir>
#include <QImage>

namespace sendrovi::app::testing {
namespace {

// ExportFixture builds its own SolverViewModel from the harness services, with the recording sink
// swapped in. The sink is assigned into the services before the model is constructed because the
// model receives the services at construction. Every export the model makes therefore lands in
// sink, where the tests read it back.
struct ExportFixture {
    ExportFixture() {
        auto services = harness.services();
        services.exportSink = sink;
        model = std::make_unique<SolverViewModel>(services);
    }
    // Declaration order matters here: members are destroyed in reverse, so model goes first,
    // before the sink and the harness it was built from.
    ViewModelHarness harness;
    std::shared_ptr<RecordingExportSink> sink = std::make_shared<RecordingExportSink>();
    std::unique_ptr<SolverViewModel> model;
};

// Renders the expected bytes independently through DiagramExport at 480 pixels, so a test can
// compare them byte for byte with what reached the sink. Calling value() turns a failed render
// into an exception instead of a comparison against empty data.
QByteArray pngOf(const Position& position, bool flip, BoardTheme theme) {
    return DiagramExport::pngData(position, flip, theme, 480).value();
}

// Each UCI text is parsed against the position it is played in, because position advances after
// every move. The SAN and display string are then formatted from the original position. For
// example, {"a1a7", "e8f8"} from kRookAndKings becomes "1. Ra7 Kf8". The 12 passed here reaches
// the sheet as "Tiefe 12". moves must not be empty, since line.front() is taken.
SearchResult lineResult(const Position& from, const std::vector<const char*>& moves) {
    Position position = from;
    std::vector<Move> line;
    for (const char* text : moves) {
        line.push_back(uci(text, position));
        position.makeMove(line.back());
    }
    const auto formatted = Notation().formatPV(line, from);
    return SearchResult(line.front(), line, 0, false, std::nullopt, 12, 1000, 0.5,
                        formatted.sanMoves, formatted.formattedString, {});
}

// White rook a1 and king e1 against a lone black king on e8, White to move; several tests below
// share it.
const char* const kRookAndKings = "4k3/8/8/8/8/8/8/R3K3 w - - 0 1";

// A flip and a theme are set first, so the byte comparison shows that both settings reach the
// saved image. The file name, extension and 480×480 size are checked separately.
TEST(ExportCommands, DiagramImageGoesToTheSinkAsDiagrammPng) {
    ExportFixture f;
    f.model->setFlipBoard(true);
    f.model->setBoardTheme(BoardTheme::wood);
    f.model->saveDiagramImage();
    ASSERT_EQ(f.sink->saved.size(), 1u);
    EXPECT_EQ(f.sink->saved[0].name, QStringLiteral("Diagramm.png"));
    EXPECT_EQ(f.sink->saved[0].extension, QStringLiteral("png"));
    EXPECT_EQ(QImage::fromData(f.sink->saved[0].data, "PNG").size(), QSize(480, 480));
    EXPECT_EQ(f.sink->saved[0].data, pngOf(f.model->currentPosition(), true, BoardTheme::wood));
}

// The first save happens while the displayed and current positions differ, and its expected image
// is the start position. The second save follows an editor tap and must match the displayed
// position at that moment.
TEST(ExportCommands, DiagramShowsTheSolverPositionWhileSteppingAndTheBoardElsewhere) {
    ExportFixture f;
    ASSERT_TRUE(f.model->loadPGN(QStringLiteral("1. e4 e5 2. Nf3 *")));
    ASSERT_NE(f.model->displayedPosition().fen(), f.model->currentPosition().fen());
    f.model->saveDiagramImage();
    f.model->setActiveMode(AppMode::editor);
    f.model->setEditorSelectedPiece(std::nullopt);
    f.model->onSquareTapped(*Square::fromName("a2"));
    f.model->saveDiagramImage();
    ASSERT_EQ(f.sink->saved.size(), 2u);
    const Position start;
    // Both expected images use the defaults of no flip and the green theme, because this test sets
    // neither.
    EXPECT_EQ(f.sink->saved[0].data, pngOf(start, false, BoardTheme::green));
    EXPECT_EQ(f.sink->saved[1].data, pngOf(f.model->displayedPosition(), false, BoardTheme::green));
}

// A clipboard copy must produce the same PNG bytes as a default render, and it must write no file
// at all.
TEST(ExportCommands, CopiedDiagramGoesToTheSinkAsPng) {
    ExportFixture f;
    f.model->copyDiagramToClipboard();
    ASSERT_EQ(f.sink->copiedImages.size(), 1u);
    EXPECT_EQ(f.sink->copiedImages[0], pngOf(f.model->currentPosition(), false, BoardTheme::green));
    EXPECT_TRUE(f.sink->saved.empty());
}

// The title contains a slash, which must not reach the file name. The saved file is "Studie
// 3-4.pdf", while the printed content keeps "Studie 3/4". The PDF is checked only by its "%PDF"
// header.
TEST(ExportCommands, SheetIsSavedUnderItsTitleAndPrintedWithTheTheme) {
    ExportFixture f;
    LibraryPuzzle puzzle;
    puzzle.id = QUuid::createUuid();
    puzzle.title = QStringLiteral("Studie 3/4");
    puzzle.fen = QString::fromLatin1(kRookAndKings);
    f.model->setLibraryPuzzles({puzzle});
    f.model->setActiveLibraryPuzzleID(puzzle.id);
    // The library puzzle is registered and made active before its FEN is loaded; the sheet title
    // is expected to come from that puzzle.
    f.model->loadFEN(puzzle.fen);
    f.model->setBoardTheme(BoardTheme::blue);

    f.model->savePuzzleSheetPDF();
    ASSERT_EQ(f.sink->saved.size(), 1u);
    EXPECT_EQ(f.sink->saved[0].name, QStringLiteral("Studie 3-4.pdf"));
    EXPECT_EQ(f.sink->saved[0].extension, QStringLiteral("pdf"));
    EXPECT_TRUE(f.sink->saved[0].data.startsWith("%PDF"));

    f.model->printPuzzleSheet();
    ASSERT_EQ(f.sink->printed.size(), 1u);
    // The printed pair carries the same content puzzleSheetContent() returns, together with the
    // theme set above.
    EXPECT_EQ(f.sink->printed[0].first, f.model->puzzleSheetContent());
    EXPECT_EQ(f.sink->printed[0].first.title, QStringLiteral("Studie 3/4"));
    EXPECT_EQ(f.sink->printed[0].second, BoardTheme::blue);
}

// With no sink, none of the four export commands may leave a trace. There must be no signal, no
// queued job, no change to the stored keys and no new file in the harness folder. Each snapshot is
// taken before the commands run.
TEST(ExportCommands, WithoutASinkNothingHappens) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    ASSERT_EQ(model.exportSink(), nullptr);
    const QDir folder(harness.folder.path());
    const QStringList files = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList stored = harness.storedKeys();
    SignalCounter counter(model);
    model.saveDiagramImage();
    model.savePuzzleSheetPDF();
    model.printPuzzleSheet();
    model.copyDiagramToClipboard();
    // Delivers anything queued, so a late signal from the commands would still be counted before
    // the check.
    ViewModelHarness::deliver();
    EXPECT_EQ(counter.total(), 0) << counter.describe();
    EXPECT_EQ(harness.runner->pendingCount(), 0u);
    EXPECT_EQ(harness.storedKeys(), stored);
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
}

// A table of workspace set-ups and the sheet title and task each must produce. The side to move in
// the task follows the FEN. A proven mate must override a mate goal: the goal of 4 gives "Matt in
// 4", but proven gives "Matt in 3".
TEST(ExportCommands, SheetTitleAndTaskFollowTheWorkspace) {
    const Position kings = *Position::fromFEN(kRookAndKings);
    MateVerificationStatus proven;
    // kings is needed only to parse a1a8; the 3 surfaces in the expected task as "Matt in 3".
    proven.value = MateProven{3, uci("a1a8", kings), true, {}};
    struct Case {
        const char* name;
        std::function<void(SolverViewModel&)> setUp;
        QString title;
        QString task;
    };
    const Case cases[] = {
        {"the start preset with its mate category", [](SolverViewModel&) {},
         QStringLiteral("Légal-Matt"), QStringLiteral("Weiß am Zug · Matt in 2")},
        {"another position", [](SolverViewModel& m) { m.loadFEN(QString::fromLatin1(kRookAndKings)); },
         QStringLiteral("Stellung"), QStringLiteral("Weiß am Zug · Finde den besten Zug")},
        {"a mate goal in the solver",
         [](SolverViewModel& m) {
             m.loadFEN(QStringLiteral("4k3/8/8/8/8/8/8/R3K3 b - - 0 1"));
             m.setGoalKind(GoalKind::mate);
             m.setGoalMoves(4);
         },
         QStringLiteral("Stellung"), QStringLiteral("Schwarz am Zug · Matt in 4")},
        {"a proven mate wins over the goal",
         [&](SolverViewModel& m) {
             m.loadFEN(QString::fromLatin1(kRookAndKings));
             m.setGoalKind(GoalKind::mate);
             m.setMateVerification(proven);
         },
         QStringLiteral("Stellung"), QStringLiteral("Weiß am Zug · Matt in 3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewModelHarness harness;
        SolverViewModel& model = harness.make();
        c.setUp(model);
        const PuzzleSheetContent content = model.puzzleSheetContent();
        EXPECT_EQ(content.title, c.title);
        EXPECT_EQ(content.task, c.task);
        // In every case the sheet must show the current position, whatever decides its title.
        EXPECT_EQ(content.position.fen(), model.currentPosition().fen());
    }
}

// Each case starts from kRookAndKings and checks the solution lines. A score of -125 is expected
// as "-1.25", that is, divided by 100. A mate distance of -3 shows as "Matt in 3", without its
// sign. A result set while the board differed is not shown, even after the board is set back to
// kings.
TEST(ExportCommands, SheetSolutionLinesFromTheResults) {
    const Position kings = *Position::fromFEN(kRookAndKings);
    struct Case {
        const char* name;
        std::function<void(SolverViewModel&)> setUp;
        QStringList lines;
    };
    const Case cases[] = {
        {"no results", [](SolverViewModel&) {}, {}},
        {"an evaluated line",
         [&](SolverViewModel& m) {
             SearchResult result = lineResult(kings, {"a1a7", "e8f8"});
             // Both the result score and its first line's score are set to -125, so the expected
             // text does not depend on which of the two the sheet reads.
             result.score = -125;
             result.lines[0].score = -125;
             m.setSearchResult(result);
         },
         {QStringLiteral("1. Ra7 Kf8"), QStringLiteral("(Bewertung -1.25, Tiefe 12)")}},
        {"a mate line shows the distance without sign",
         [&](SolverViewModel& m) {
             SearchResult result = lineResult(kings, {"a1a7"});
             result.isMate = true;
             result.mateInMoves = -3;
             m.setSearchResult(result);
         },
         {QStringLiteral("1. Ra7"), QStringLiteral("(Matt in 3, Tiefe 12)")}},
        {"results of another position count for nothing",
         [&](SolverViewModel& m) {
             m.setSearchResult(lineResult(kings, {"a1a7"}));
             m.setActiveMode(AppMode::editor);
             m.setEditorSelectedPiece(std::nullopt);
             m.onSquareTapped(*Square::fromName("a1")); // clears the results too
             m.setSearchResult(lineResult(kings, {"a1a7"}));
             m.setCurrentPosition(kings);
         },
         {}},
        {"the trainer's line",
         [&](SolverViewModel& m) {
             // Entering the trainer opens its first puzzle; the sheet follows the shown board.
             m.setActiveMode(AppMode::trainer);
             m.setCurrentPosition(kings);
             m.setTrainerSolutionPv({uci("a1a8", kings)});
         },
         {QStringLiteral("1. Ra8+")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewModelHarness harness;
        SolverViewModel& model = harness.make();
        // Each case runs in a fresh harness with this position loaded first, so one case's results
        // cannot leak into the next.
        model.loadFEN(QString::fromLatin1(kRookAndKings));
        c.setUp(model);
        EXPECT_EQ(model.puzzleSheetContent().solutionLines, c.lines);
    }
}

// The proof tree is built by hand from every legal reply to Kd1 rather than taken from a search,
// so the count of 26 is exact. The expected sheet has three heading lines, 20 defences and one
// line counting the remaining 26 − 20 = 6. The main variation pairs the key with the first
// defence.
TEST(ExportCommands, SheetOfAMateProofListsTwentyDefences) {
    // After the quiet key 1. Kd1 Black has 26 replies; the sheet names 20 and counts the rest.
    const Position position = *Position::fromFEN("r3k2r/8/8/8/8/8/8/4K3 w kq - 0 1");
    const Move key = uci("e1d1", position);
    Position afterKey = position;
    afterKey.makeMove(key);
    const Notation notation;
    std::vector<SolutionTreeNode::Ptr> defences;
    for (const Move& defence : MoveGenerator().generateLegalMoves(afterKey))
        defences.push_back(std::make_shared<SolutionTreeNode>(
            SolutionTreeNode::Id{}, defence, notation.moveToSAN(defence, afterKey), Color::black,
            false, 2, std::vector<SolutionTreeNode::Ptr>{}));
    ASSERT_EQ(defences.size(), 26u);
    const auto root = std::make_shared<SolutionTreeNode>(SolutionTreeNode::Id{}, key, "Kd1",
                                                         Color::white, false, 1, defences);
    MateVerificationStatus proven;
    proven.value = MateProven{2, key, true, {}};

    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    model.loadFEN(QString::fromStdString(position.fen()));
    model.setMateVerification(proven);
    model.setSolutionTree(root);
    const QStringList lines = model.puzzleSheetContent().solutionLines;
    // 3 + 20 + 1 = 24 lines.
    ASSERT_EQ(lines.size(), 3 + 20 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Matt in 2 bewiesen (eindeutiger Schlüsselzug)"));
    EXPECT_EQ(lines[1], QStringLiteral("Hauptvariante: 1. Kd1 ") +
                            QString::fromStdString(defences[0]->san()));
    EXPECT_EQ(lines[2], QStringLiteral("Alle Verteidigungen nach Kd1:"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("  1... "))) << lines[3].toStdString();
    EXPECT_EQ(lines.back(), QStringLiteral("  … und 6 weitere"));
    // The task reads "Matt in 2" from the proven mate, not from any goal setting.
    EXPECT_EQ(model.puzzleSheetContent().task, QStringLiteral("Weiß am Zug · Matt in 2"));
}

} // namespace
} // namespace sendrovi::app::testing

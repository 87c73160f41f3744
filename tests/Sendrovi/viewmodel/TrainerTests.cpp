#include "PlayFixture.h"

#include "viewmodel/TrainerRules.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::testing;

namespace {

// A puzzle as the validator would hand it over; `line` alternates the user's moves and replies.
OnlinePuzzle puzzle(const char* id, const char* fen, std::vector<const char*> line,
                    std::vector<QString> themes) {
    OnlinePuzzle p;
    p.id = QString::fromUtf8(id);
    p.provider = QStringLiteral("lichess");
    p.initialFEN = QString::fromUtf8(fen);
    p.rating = 1500;
    p.themes = std::move(themes);
    auto position = Position::fromFEN(fen);
    EXPECT_TRUE(position) << fen;
    for (const char* text : line) {
        p.solutionUCI.push_back(QString::fromUtf8(text));
        const auto move = position ? Move::fromUCI(text, *position) : std::nullopt;
        // A move that does not fit stays in the line as written: broken data for a test.
        const Move made = move.value_or(Move(Square(static_cast<std::uint8_t>(text[0] - 'a') +
                                                    8 * static_cast<std::uint8_t>(text[1] - '1')),
                                             Square(static_cast<std::uint8_t>(text[2] - 'a') +
                                                    8 * static_cast<std::uint8_t>(text[3] - '1'))));
        p.solutionMoves.push_back(made);
        if (move && position) position->makeMove(*move);
    }
    p.playerSide = Position::fromFEN(fen)->sideToMove;
    return p;
}

const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* kBackRank = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";

} // namespace

TEST(Trainer, LineMovesGetTheirReplyAfterTheWaitAndSolveCleanly) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("line1", kStart, {"e2e4", "e7e5", "g1f3"}, {QStringLiteral("opening")}));
    ASSERT_EQ(vm.activeMode(), AppMode::trainer);
    EXPECT_EQ(vm.currentPreset().title, "Lichess #line1");
    EXPECT_TRUE(vm.currentPreset().subtitle.endsWith(" • Wertung: 1500"));
    f.tap("e2e4");
    EXPECT_EQ(vm.trainerState(), TrainerState::correctMove);
    f.advance(0.39);
    EXPECT_EQ(vm.displayedPosition().sideToMove, Color::black) << "no reply yet";
    f.advance(0.02);
    EXPECT_EQ(vm.trainerState(), TrainerState::ready);
    ASSERT_TRUE(vm.lastAnnouncement());
    EXPECT_TRUE(vm.lastAnnouncement()->startsWith("Halvmark: "));
    f.tap("g1f3");
    EXPECT_EQ(vm.trainerState(), TrainerState::solved);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::lineCompleted);
    ASSERT_EQ(vm.trainingRecords().size(), 1u);
    EXPECT_EQ(vm.trainingRecords()[0].key, "lichess:line1");
    EXPECT_EQ(vm.trainingRecords()[0].lastOutcome, TrainingOutcome::clean);
    EXPECT_TRUE(QFile::exists(f.harness.folder.filePath("storage/training.json")));
}

TEST(Trainer, AWrongMoveCountsStaysAndCanBeTakenBack) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("line2", kStart, {"e2e4", "e7e5"}, {QStringLiteral("opening")}));
    f.tap("d2d4");
    EXPECT_EQ(vm.trainerState(), TrainerState::wrongMove);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::notReference);
    EXPECT_EQ(vm.displayedPosition().sideToMove, Color::black) << "the wrong move stays";
    vm.undoTrainerWrongMove();
    EXPECT_EQ(vm.trainerState(), TrainerState::ready);
    EXPECT_EQ(f.fen(), kStart);
    f.tap("e2e4");
    f.advance(0.4); // the reply ends the line
    EXPECT_EQ(vm.trainerState(), TrainerState::solved);
    ASSERT_EQ(vm.trainingRecords().size(), 1u);
    EXPECT_EQ(vm.trainingRecords()[0].lastOutcome, TrainingOutcome::withHelp);
    EXPECT_EQ(vm.trainingRecords()[0].mistakes, 1);
}

TEST(Trainer, LeavingAfterAMistakeRecordsAFailureAndUntouchedPuzzlesNothing) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("a", kStart, {"e2e4", "e7e5"}, {}));
    vm.startTrainer(puzzle("b", kStart, {"e2e4", "e7e5"}, {}));
    EXPECT_TRUE(vm.trainingRecords().empty());
    EXPECT_FALSE(QFile::exists(f.harness.folder.filePath("storage/training.json")));
    f.tap("d2d4");
    vm.resetCurrentTrainerPuzzle();
    ASSERT_EQ(vm.trainingRecords().size(), 1u);
    EXPECT_EQ(vm.trainingRecords()[0].key, "lichess:b");
    EXPECT_EQ(vm.trainingRecords()[0].failures, 1);
    EXPECT_EQ(vm.trainingRecords()[0].bestSeconds, std::nullopt);
}

TEST(Trainer, HelpWaitsWhileAMoveIsBeingVerified) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("mate1", kBackRank, {"d1d8"}, {QStringLiteral("mateIn1")}));
    EXPECT_EQ(vm.trainerMateMovesLeft(), 1);
    f.tap("g1f1"); // off the line: searched
    ASSERT_TRUE(vm.isSolving());
    EXPECT_EQ(f.fen(), kBackRank) << "the board waits for the verdict";
    vm.showTrainerSolution();
    vm.showTrainerHint();
    EXPECT_EQ(f.fen(), kBackRank) << "no help while the verdict is pending";
    EXPECT_EQ(vm.trainerHintSquare(), std::nullopt);
    f.settle();
    EXPECT_EQ(vm.trainerState(), TrainerState::wrongMove);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::noMate);
    EXPECT_EQ(vm.highlightedMove(), Move::fromUCI("g1f1", *Position::fromFEN(kBackRank)));

    vm.showTrainerHint();
    EXPECT_EQ(vm.trainerHintSquare(), std::nullopt) << "the wrong move is still on the board";
    vm.undoTrainerWrongMove();
    vm.showTrainerHint();
    EXPECT_EQ(vm.trainerState(), TrainerState::hintActive);
    vm.showTrainerSolution();
    EXPECT_EQ(vm.trainerState(), TrainerState::solved);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::mate);
    EXPECT_EQ(vm.trainingRecords()[0].hints, 2);
    EXPECT_EQ(vm.trainingRecords()[0].lastOutcome, TrainingOutcome::withHelp);
}

TEST(Trainer, AReplyThatDoesNotFitTheBoardIsNotPlayed) {
    PlayFixture f;
    auto& vm = f.make();
    // The reply starts on an empty square.
    vm.startTrainer(puzzle("broken", kStart, {"e2e4", "a3a4", "g1f3"}, {}));
    f.tap("e2e4");
    const std::string after = f.fen();
    f.advance(0.5);
    EXPECT_EQ(f.fen(), after);
    EXPECT_EQ(vm.trainerState(), TrainerState::ready);
}

TEST(Trainer, ASwitchBeforeTheReplyPreventsIt) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("one", kStart, {"e2e4", "e7e5", "g1f3"}, {}));
    f.tap("e2e4");
    vm.startTrainer(puzzle("two", kBackRank, {"d1d8"}, {QStringLiteral("mateIn1")}));
    f.advance(0.5);
    EXPECT_EQ(f.fen(), kBackRank);
}

TEST(Trainer, PresetsGetTheirLineFromASearchAndAnyMateSolves) {
    PlayFixture f;
    auto& vm = f.make();
    const PuzzlePreset backRank = SolverViewModel::samplePresets()[4];
    vm.startTrainer(backRank);
    EXPECT_EQ(vm.activeMode(), AppMode::trainer);
    EXPECT_TRUE(vm.isSolving());
    f.settle();
    EXPECT_FALSE(vm.isSolving());
    ASSERT_FALSE(vm.trainerSolutionPv().empty());
    EXPECT_EQ(vm.trainerSolutionPv().front().uci(), "d1d8");
    f.tap("d1d8");
    EXPECT_EQ(vm.trainerState(), TrainerState::solved);
    ASSERT_EQ(vm.trainingRecords().size(), 1u);
    EXPECT_EQ(vm.trainingRecords()[0].key, "preset:" + backRank.fen);

    // "Next" goes through the samples in order.
    vm.loadNextTrainerPuzzle();
    EXPECT_EQ(vm.currentPreset(), SolverViewModel::samplePresets()[5]);
}

TEST(Trainer, LibraryPuzzlesTrainUnderTheirOwnKey) {
    PlayFixture f;
    auto& vm = f.make();
    vm.loadFEN(QString::fromUtf8(kBackRank));
    const auto entry = vm.saveCurrentPositionToLibrary(QStringLiteral("  "), {}, {},
                                                       QStringLiteral("Grundreihe; ,Turm"), 1, {});
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->title.startsWith("Stellung vom ")) << entry->title.toStdString();
    EXPECT_EQ(entry->motifs, (std::vector<QString>{"Grundreihe", "Turm"}));
    vm.trainLibraryPuzzle(*entry);
    EXPECT_EQ(vm.currentPreset().subtitle, "Matt in 1 • Grundreihe • Turm");
    f.settle();
    f.tap("d1d8");
    ASSERT_EQ(vm.trainingRecords().size(), 1u);
    EXPECT_EQ(vm.trainingRecords()[0].key, "library:" + uuidText(entry->id));
    EXPECT_EQ(vm.trainingRecords()[0].motifs,
              (std::vector<QString>{"Grundreihe", "Turm", "Matt in 1"}));
    // The library sheet finds the record by the entry's id.
    ASSERT_TRUE(vm.libraryTrainingRecord(entry->id));
    EXPECT_EQ(vm.libraryTrainingRecord(entry->id)->attempts, 1);
    EXPECT_FALSE(vm.libraryTrainingRecord(QUuid::createUuid()));

    EXPECT_TRUE(vm.trainMotif(QStringLiteral("Matt in 3")));
    EXPECT_EQ(vm.currentPreset().title, SolverViewModel::samplePresets()[2].title)
        << "the first untrained sample of the motif";
    EXPECT_FALSE(vm.trainMotif(QStringLiteral("Unbekannt")));
}

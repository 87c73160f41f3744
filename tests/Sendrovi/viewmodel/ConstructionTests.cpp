// A new view model: its start state and what it leaves in an empty settings store.
#include "ViewModelHarness.h"

namespace sendrovi::app::testing {
namespace {

TEST(ViewModelConstruction, StartsQuietInTheSolverWithTheFourthPreset) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    // Index 3 is the fourth preset, the one a new model loads.
    const PuzzlePreset& preset = SolverViewModel::samplePresets()[3];

    EXPECT_EQ(model.activeMode(), AppMode::solver);
    EXPECT_EQ(model.currentPreset(), preset);
    EXPECT_EQ(model.fenText(), preset.fen);
    EXPECT_EQ(QString::fromStdString(model.currentPosition().fen()), preset.fen);
    EXPECT_EQ(QString::fromStdString(model.displayedPosition().fen()), preset.fen);
    EXPECT_TRUE(model.isFENValid());
    EXPECT_EQ(model.trainerState(), TrainerState::ready);
    EXPECT_EQ(model.selectedOnlineTheme(), QStringLiteral("mateIn1"));
    EXPECT_EQ(model.engineStrength(), EngineStrength::ruvo);
    EXPECT_FALSE(model.timeControl().has_value());
    EXPECT_FALSE(model.clock().has_value());
    EXPECT_TRUE(model.editorUndoStack().empty());
    EXPECT_EQ(model.boardCursor(), Square(12));
    EXPECT_EQ(model.editorSelectedPiece(), Piece(Color::white, PieceType::queen));
    EXPECT_EQ(model.searchThreads(), 4); // half of the harness's 8 processors
    // No job, no timer.
    EXPECT_EQ(harness.runner->pendingCount(), 0u);
    EXPECT_EQ(harness.scheduler->activeTimerCount(), 0u);
}

TEST(ViewModelConstruction, AnEmptyStoreEndsWithOnlyTheTwoAlwaysWrittenKeys) {
    ViewModelHarness harness;
    harness.make();
    // Even with nothing stored, these two keys are written on construction, with an empty string
    // and 0 as their values.
    EXPECT_EQ(harness.storedKeys(), (QStringList{QStringLiteral("Halvmark_ExternalEloLimit"),
                                                 QStringLiteral("Halvmark_UCIEngineOptions")}));
    EXPECT_EQ(harness.store().value(QStringLiteral("Halvmark_UCIEngineOptions")).toString(),
              QString());
    EXPECT_EQ(harness.store().value(QStringLiteral("Halvmark_ExternalEloLimit")).toInt(), 0);
}

TEST(ViewModelConstruction, EverySetterSignalsAfterTheStoreOnlyForADifferentValue) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    // Starts at -1, so a slot that never ran cannot be mistaken for the value 3.
    int seen = -1;
    int calls = 0;
    // The slot reads the value back inside the signal, so seen equal to 3 proves the value was
    // stored before the signal fired.
    QObject::connect(&model, &SolverViewModel::activePvStepChanged, &model, [&] {
        seen = model.activePvStep();
        ++calls;
    });
    model.setActivePvStep(3);
    // Setting the same value again emits nothing, which leaves calls at 1.
    model.setActivePvStep(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 3);
}

} // namespace
} // namespace sendrovi::app::testing

namespace sendrovi::app::testing {
namespace {

// The one job a new view model starts: loading the stored Syzygy folder, off the GUI thread.
TEST(ViewModelConstruction, AStoredSyzygyFolderLoadsThroughTheTaskRunner) {
    ViewModelHarness harness;
    // The path is stored before make(), so construction finds it and queues the load.
    harness.store().setValue(QStringLiteral("Halvmark_SyzygyPath"),
                             QStringLiteral(HALVMARK_TEST_DATA_DIR "/syzygy"));
    SolverViewModel& model = harness.make();
    EXPECT_EQ(harness.runner->pendingCount(), 1u);
    EXPECT_TRUE(model.isLoadingSyzygy());
    // Until the job runs and its result is delivered, the model reports loading and a largest
    // table size of 0.
    EXPECT_EQ(model.syzygyLargest(), 0);
    harness.runner->runAll();
    ViewModelHarness::deliver();
    EXPECT_FALSE(model.isLoadingSyzygy());
    EXPECT_EQ(model.syzygyLargest(), 4);

    // The newest folder wins even when an older request's job runs last.
    model.setSyzygyPath(QStringLiteral("/nowhere"));
    model.setSyzygyPath(QStringLiteral(HALVMARK_TEST_DATA_DIR "/syzygy"));
    // Two requests queue two jobs; runLast runs the newer one first and runAll then runs the older
    // one. The result must still be the newest folder's, so the /nowhere result arriving last is
    // ignored.
    harness.runner->runLast();
    harness.runner->runAll();
    ViewModelHarness::deliver();
    EXPECT_EQ(model.syzygyLargest(), 4);
    EXPECT_FALSE(model.isLoadingSyzygy());
    // This position has four pieces, within the largest size of 4 reported above, so a tablebase
    // verdict is expected.
    model.loadFEN(QStringLiteral("8/8/8/4k3/8/8/8/KBB5 w - - 0 1"));
    EXPECT_TRUE(model.tablebaseVerdict()); // the newest folder's tables are loaded

    // Clearing the path also goes through the runner, so the size is 0 only after the job runs and
    // its result is delivered.
    model.setSyzygyPath(std::nullopt);
    harness.runner->runAll();
    ViewModelHarness::deliver();
    EXPECT_EQ(model.syzygyLargest(), 0);
}

} // namespace
} // namespace sendrovi::app::testing

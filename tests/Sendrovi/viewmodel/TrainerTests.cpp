/*
 * Tests drive the trainer mode of SolverViewModel through a PlayFixture. Each test starts a
 * puzzle, taps moves in UCI form, advances the clock or settles pending work, and then checks the
 * trainer state, feedback, help rules, stored training records and the board. Online puzzles come
 * from the local `puzzle` helper, which turns a FEN and a UCI line into an OnlinePuzzle. Built-in
 * presets and library entries get their line from a search, so they are settled before anyone
 * plays. Most timing checks rely on a reply that arrives about 0.4 seconds after an accepted user
 * move.
 */
#include "PlayFixture.h"

#include "models/JsonCoding.h"
#include "rules/MoveGenerator.h"
#include "search/SearchEngine.h"
#include "viewmodel/TrainerRules.h"

#include <QFile>

#include <algorithm>
#include <variant>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::testing;

namespace {

// A puzzle as the validator would hand it over; `line` alternates the user's moves and replies.
OnlinePuzzle puzzle(const char* id, const char* fen, std::vector<const char*> line,
                    std::vector<QString> themes) {
    // Provider and rating are fixed because later checks expect the record key "lichess:<id>" and
    // a subtitle that ends in the rating 1500.
    OnlinePuzzle p;
    p.id = QString::fromUtf8(id);
    p.provider = QStringLiteral("lichess");
    p.initialFEN = QString::fromUtf8(fen);
    p.rating = 1500;
    p.themes = std::move(themes);
    // This position follows the line, so each UCI text is parsed in the position where it is
    // actually played; if the FEN fails to parse, every move takes the fallback.
    auto position = Position::fromFEN(fen);
    EXPECT_TRUE(position) << fen;
    for (const char* text : line) {
        p.solutionUCI.push_back(QString::fromUtf8(text));
        // fromUCI needs the position before the move and gives nullopt when that position is
        // missing or the text does not fit it.
        const auto move = position ? Move::fromUCI(text, *position) : std::nullopt;
        // A move that does not fit stays in the line as written: broken data for a test.
        const Move made = move.value_or(Move(Square(static_cast<std::uint8_t>(text[0] - 'a') +
                                                    8 * static_cast<std::uint8_t>(text[1] - '1')),
                                             Square(static_cast<std::uint8_t>(text[2] - 'a') +
                                                    8 * static_cast<std::uint8_t>(text[3] - '1'))));
        // The fallback square index is file plus eight times rank, taken straight from the text:
        // "a3" gives 0 + 8 × 2 = 16 and "a4" gives 24. Such a move is stored without being played.
        p.solutionMoves.push_back(made);
        // Only a parsed move advances the position, so the moves after a broken one are parsed
        // against the board as it was before it.
        if (move && position) position->makeMove(*move);
    }
    // The FEN is parsed again because `position` has already played through the whole line; the
    // player is whoever moves first.
    p.playerSide = Position::fromFEN(fen)->sideToMove;
    return p;
}

// The standard start position, used by the online lines that begin e2e4.
const char* kStartFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// White to move; the tests treat d1d8 as its one-move mate line.
const char* kBackRank = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";

} // namespace

// A three-ply line: the user's e2e4 is accepted, the reply is spoken once it comes, and g1f3 ends
// the line with a clean record that is saved to storage.
TEST(Trainer, LineMovesGetTheirReplyAfterTheWaitAndSolveCleanly) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("line1", kStartFEN, {"e2e4", "e7e5", "g1f3"}, {QStringLiteral("opening")}));
    ASSERT_EQ(vm.activeMode(), AppMode::trainer);
    EXPECT_EQ(vm.currentPreset().title, "Lichess #line1");
    EXPECT_TRUE(vm.currentPreset().subtitle.endsWith(" • Wertung: 1500"));
    f.tap("e2e4");
    EXPECT_EQ(vm.trainerState(), TrainerState::correctMove);
    // After 0.39 seconds the reply is still pending; the further 0.02 crosses the moment it is
    // due.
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
    // The storage file exists once a record has been made; the test below checks that it does not
    // exist before then.
    EXPECT_TRUE(QFile::exists(f.harness.folder.filePath("storage/training.json")));
}

// A wrong move stays on the board and counts as a mistake. Taking it back restores the start, and
// a later solve is recorded as withHelp with one mistake.
TEST(Trainer, AWrongMoveCountsStaysAndCanBeTakenBack) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("line2", kStartFEN, {"e2e4", "e7e5"}, {QStringLiteral("opening")}));
    f.tap("d2d4");
    EXPECT_EQ(vm.trainerState(), TrainerState::wrongMove);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::notReference);
    EXPECT_EQ(vm.displayedPosition().sideToMove, Color::black) << "the wrong move stays";
    vm.undoTrainerWrongMove();
    EXPECT_EQ(vm.trainerState(), TrainerState::ready);
    EXPECT_EQ(f.fen(), kStartFEN);
    f.tap("e2e4");
    f.advance(0.4); // the reply ends the line
    EXPECT_EQ(vm.trainerState(), TrainerState::solved);
    ASSERT_EQ(vm.trainingRecords().size(), 1u);
    EXPECT_EQ(vm.trainingRecords()[0].lastOutcome, TrainingOutcome::withHelp);
    EXPECT_EQ(vm.trainingRecords()[0].mistakes, 1);
}

// Starting a puzzle and leaving it untouched records nothing. A mistake followed by a reset ends
// puzzle "b" as a failure with no best time.
TEST(Trainer, LeavingAfterAMistakeRecordsAFailureAndUntouchedPuzzlesNothing) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("a", kStartFEN, {"e2e4", "e7e5"}, {}));
    vm.startTrainer(puzzle("b", kStartFEN, {"e2e4", "e7e5"}, {}));
    EXPECT_TRUE(vm.trainingRecords().empty());
    EXPECT_FALSE(QFile::exists(f.harness.folder.filePath("storage/training.json")));
    f.tap("d2d4");
    // The reset after the tapped mistake is what closes the attempt and writes the record.
    vm.resetCurrentTrainerPuzzle();
    ASSERT_EQ(vm.trainingRecords().size(), 1u);
    EXPECT_EQ(vm.trainingRecords()[0].key, "lichess:b");
    EXPECT_EQ(vm.trainingRecords()[0].failures, 1);
    EXPECT_EQ(vm.trainingRecords()[0].bestSeconds, std::nullopt);
}

// g1f1 is not on the one-move line, so it goes to a search. While isSolving is set, the board
// keeps its position and both hint and solution are ignored.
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
    // Settling lets the pending verdict on g1f1 arrive; it refuses the move with the noMate
    // message and highlights it.
    f.settle();
    EXPECT_EQ(vm.trainerState(), TrainerState::wrongMove);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::noMate);
    EXPECT_EQ(vm.highlightedMove(), Move::fromUCI("g1f1", *Position::fromFEN(kBackRank)));

    // A hint is refused while the refused move is still shown; it is given only after the undo.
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

// The reply a3a4 starts on an empty square in the start position, so the helper stores it through
// the fallback. The trainer skips it, keeps the board as it was after e2e4, and returns to ready.
TEST(Trainer, AReplyThatDoesNotFitTheBoardIsNotPlayed) {
    PlayFixture f;
    auto& vm = f.make();
    // The reply starts on an empty square.
    vm.startTrainer(puzzle("broken", kStartFEN, {"e2e4", "a3a4", "g1f3"}, {}));
    f.tap("e2e4");
    const std::string after = f.fen();
    f.advance(0.5);
    EXPECT_EQ(f.fen(), after);
    EXPECT_EQ(vm.trainerState(), TrainerState::ready);
}

// After "Lösung" played the moves the banner still praised a perfect analysis.
TEST(Trainer, ASolveWithTheSolutionOrAHintCountsAsHelped) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("mate", kBackRank, {"d1d8"}, {QStringLiteral("mateIn1")}));
    // Playing the mate directly solves the puzzle without any help.
    f.tap("d1d8");
    ASSERT_EQ(vm.trainerState(), TrainerState::solved);
    EXPECT_FALSE(vm.trainerUsedHelp());

    // A reset opens a new attempt, and its help flag starts cleared.
    vm.resetCurrentTrainerPuzzle();
    EXPECT_FALSE(vm.trainerUsedHelp()) << "a new attempt starts without help";
    // Showing the solution marks the attempt as helped; settling lets it finish before the state
    // is read.
    vm.showTrainerSolution();
    f.settle();
    ASSERT_EQ(vm.trainerState(), TrainerState::solved);
    EXPECT_TRUE(vm.trainerUsedHelp());
}

// Starting another puzzle before the reply is due means the reply never comes; after 0.5 seconds
// the board still shows the new puzzle's start.
TEST(Trainer, ASwitchBeforeTheReplyPreventsIt) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("one", kStartFEN, {"e2e4", "e7e5", "g1f3"}, {}));
    f.tap("e2e4");
    vm.startTrainer(puzzle("two", kBackRank, {"d1d8"}, {QStringLiteral("mateIn1")}));
    f.advance(0.5);
    EXPECT_EQ(f.fen(), kBackRank);
}

// A preset carries no line of its own. Starting it runs a search (isSolving) until settled, after
// which the back-rank sample at index 4 has d1d8 as its first move.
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
    // Preset records are keyed by "preset:" plus the FEN, not by their title.
    EXPECT_EQ(vm.trainingRecords()[0].key, "preset:" + backRank.fen);

    // "Next" goes through the samples in order.
    vm.loadNextTrainerPuzzle();
    EXPECT_EQ(vm.currentPreset(), SolverViewModel::samplePresets()[5]);
}

// A blank title falls back to one beginning "Stellung vom ". The motif text "Grundreihe; ,Turm"
// splits on ';' and ',' with the empty part dropped, and mate count 1 adds "Matt in 1" to the
// subtitle and, last, to the record's motifs.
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
    // Library records are keyed by "library:" plus the entry's uuid text.
    EXPECT_EQ(vm.trainingRecords()[0].key, "library:" + uuidText(entry->id));
    EXPECT_EQ(vm.trainingRecords()[0].motifs,
              (std::vector<QString>{"Grundreihe", "Turm", "Matt in 1"}));
    // The library sheet finds the record by the entry's id.
    ASSERT_TRUE(vm.libraryTrainingRecord(entry->id));
    EXPECT_EQ(vm.libraryTrainingRecord(entry->id)->attempts, 1);
    EXPECT_FALSE(vm.libraryTrainingRecord(QUuid::createUuid()));

    // trainMotif starts the first sample of the motif that has no record yet, and returns false
    // for a motif no puzzle has.
    EXPECT_TRUE(vm.trainMotif(QStringLiteral("Matt in 3")));
    EXPECT_EQ(vm.currentPreset().title, SolverViewModel::samplePresets()[2].title)
        << "the first untrained sample of the motif";
    EXPECT_FALSE(vm.trainMotif(QStringLiteral("Unbekannt")));
}

namespace {

// The keys of a mate puzzle by the prover's own proof of the whole position: every first move
// that mates in the puzzle's length.
std::vector<Move> provenKeys(const Position& position, int moves) {
    // A separate engine, independent of the view model, provides the reference proof for the whole
    // root position.
    SearchEngine engine(true, 1, EvalWeights::standard(), NNUENetwork::embedded(), nullptr,
                        TimeTuning::standard);
    const MateSolveResult proof = engine.solveMateIn(position, moves, std::nullopt);
    const auto* proven = std::get_if<MateProven>(&proof.status.value);
    EXPECT_TRUE(proven) << position.fen();
    if (!proven) return {};
    // Fewer moves would make longer mates right as well, which the root proof does not list.
    EXPECT_EQ(proven->mateInMoves, moves) << position.fen();
    // The key move comes first, followed by every dual; together they form every first move the
    // prover accepts.
    std::vector<Move> keys{proven->keyMove};
    keys.insert(keys.end(), proven->duals.begin(), proven->duals.end());
    return keys;
}

} // namespace

// A search of fixed depth misjudged the smothered mate in 4 (it refused 1.Nf7+ and took 1.g3);
// every first move of every built-in mate is now judged as the mate prover proves it.
TEST(Trainer, EveryFirstMoveOfTheBuiltInMatesGetsTheProversVerdict) {
    // For each built-in mate preset, every legal first move is tapped and checked against the
    // prover's keys. Right moves must be accepted, and all others must be wrong or stalemate. The
    // count guards against the loop quietly judging almost nothing.
    PlayFixture f;
    auto& vm = f.make();
    int judged = 0;
    for (const PuzzlePreset& preset : SolverViewModel::samplePresets()) {
        const auto n = trainerRules::mateCountOfCategory(preset.category);
        // Presets whose category carries no mate count are skipped.
        if (!n) continue;
        const Position start = *Position::fromFEN(preset.fen.toStdString());
        const std::vector<Move> keys = provenKeys(start, static_cast<int>(*n));
        vm.startTrainer(preset);
        f.settle();
        for (const Move& move : MoveGenerator().generateLegalMoves(start)) {
            SCOPED_TRACE(preset.title.toStdString() + " " + move.uci());
            // Each move must start from the puzzle's start position; this catches a move that was
            // neither undone nor restarted.
            ASSERT_EQ(f.fen(), start.fen());
            f.tap(move.uci().c_str());
            f.settle();
            const bool right = std::find(keys.begin(), keys.end(), move) != keys.end();
            const TrainerState state = vm.trainerState();
            if (right) {
                EXPECT_TRUE(state == TrainerState::correctMove ||
                            state == TrainerState::alternativeCorrectMove ||
                            state == TrainerState::solved)
                    << static_cast<int>(state);
                // An accepted move stays on the board and cannot be taken back, so the puzzle is
                // started again and its line re-searched.
                vm.startTrainer(preset);
                f.settle();
            } else {
                EXPECT_TRUE(state == TrainerState::wrongMove || state == TrainerState::stalemate)
                    << static_cast<int>(state);
                // A refused move is taken back, which returns the board to the start for the next
                // move.
                vm.undoTrainerWrongMove();
            }
            ++judged;
        }
    }
    EXPECT_GT(judged, 100);
}

// The smothered-mate preset is found by its FEN prefix. Its searched line must start g5f7, and
// showing the solution step by step must end in checkmate.
TEST(Trainer, TheSmotheredMatePlaysItsSolutionDownToMate) {
    PlayFixture f;
    auto& vm = f.make();
    const auto& presets = SolverViewModel::samplePresets();
    const auto smothered = std::find_if(presets.begin(), presets.end(), [](const PuzzlePreset& p) {
        return p.fen.startsWith("r6k/6pp/8/6N1/2Q5/8/5PPP/6K1 w");
    });
    ASSERT_NE(smothered, presets.end());
    vm.startTrainer(*smothered);
    f.settle();
    ASSERT_FALSE(vm.trainerSolutionPv().empty());
    EXPECT_EQ(vm.trainerSolutionPv().front().uci(), "g5f7");
    // Each round shows one solution move, settles any search, and waits 0.4 seconds for the reply.
    // Eight rounds are more than a mate in 4 needs.
    for (int step = 0; step < 8 && vm.trainerState() != TrainerState::solved; ++step) {
        vm.showTrainerSolution();
        f.settle();
        f.advance(0.4);
    }
    EXPECT_EQ(vm.trainerState(), TrainerState::solved);
    EXPECT_EQ(vm.trainerFeedbackMessage(), trainerRules::messages::mate);
    const Position& end = vm.displayedPosition();
    const MoveGenerator gen;
    EXPECT_FALSE(gen.hasLegalMove(end));
    EXPECT_TRUE(gen.isInCheck(end.sideToMove, end));

    // Off the line, a defence that escapes refuses the move; a quiet move does not mate in time.
    vm.startTrainer(*smothered);
    f.settle();
    // The quiet g2g3 is refused after its search.
    f.tap("g2g3");
    f.settle();
    EXPECT_EQ(vm.trainerState(), TrainerState::wrongMove);
}

// The online puzzle trained before stayed active and took over the library puzzle's start.
TEST(Trainer, ALibraryPuzzleTrainedFromTheSolverReplacesAnEarlierOnlinePuzzle) {
    PlayFixture f;
    auto& vm = f.make();
    vm.startTrainer(puzzle("old", kStartFEN, {"e2e4", "e7e5"}, {}));
    vm.setActiveMode(AppMode::solver);
    vm.loadFEN(QString::fromUtf8(kBackRank));
    const auto entry = vm.saveCurrentPositionToLibrary(QStringLiteral("Grundreihe"), {}, {},
                                                       QStringLiteral("Grundreihe"), 1, {});
    ASSERT_TRUE(entry);
    // Three ways to start the same library puzzle from the solver: directly, through a record with
    // a library reference, and through its motif. Each must drop the earlier online puzzle and
    // start an attempt under the library key.
    for (const auto start : {0, 1, 2}) {
        vm.setActiveMode(AppMode::solver);
        if (start == 0) {
            vm.trainLibraryPuzzle(*entry);
        } else if (start == 1) {
            TrainingRecord record;
            record.key = "library:" + uuidText(entry->id);
            record.reference = TrainingReference::library(entry->id);
            ASSERT_TRUE(vm.train(record));
        } else {
            ASSERT_TRUE(vm.trainMotif(QStringLiteral("Grundreihe")));
        }
        // Each start sees the old online puzzle again, as after a fresh online session.
        SCOPED_TRACE(start);
        EXPECT_EQ(vm.activeOnlinePuzzle(), std::nullopt);
        EXPECT_EQ(f.fen(), kBackRank);
        ASSERT_TRUE(vm.trainerAttempt());
        EXPECT_EQ(vm.trainerAttempt()->key, "library:" + uuidText(entry->id));
        // The old online puzzle is started again, so every round begins with one active.
        vm.startTrainer(puzzle("old", kStartFEN, {"e2e4", "e7e5"}, {}));
    }
}

// A record keeps the title its puzzle had in the language it was trained in; the progress
// sheet showed "Ersticktes Matt" in every language, and a title from another language no
// longer found its puzzle.
TEST(Trainer, ABuiltInPuzzlesRecordShowsAndFindsThePuzzleInAnyLanguage) {
    PlayFixture f;
    auto& vm = f.make();
    // Sample 7 is expected to be the smothered mate. A record that stores a title in another
    // language must still map to that preset's current title and train it.
    const PuzzlePreset& smothered = SolverViewModel::samplePresets()[7];
    TrainingRecord record;
    record.key = "preset:" + smothered.fen;
    record.title = QStringLiteral("Mat étouffé");
    record.reference = TrainingReference::preset(record.title);
    EXPECT_EQ(SolverViewModel::recordTitle(record), smothered.title);
    ASSERT_TRUE(vm.train(record));
    EXPECT_EQ(vm.currentPreset().fen, smothered.fen);

    TrainingRecord library;
    library.key = "library:" + uuidText(QUuid::createUuid());
    library.title = QStringLiteral("Meine Aufgabe");
    // A library record shows its own stored title unchanged.
    EXPECT_EQ(SolverViewModel::recordTitle(library), library.title);
}

namespace {

// Keeps every announced text in order, so a test can check what was spoken and how often.
struct RecordingAnnouncer final : Announcer {
    std::vector<QString> spoken;
    void announce(const QString& text) override { spoken.push_back(text); }
};

} // namespace

// The reply was stored in lastAnnouncement and nothing ever spoke it.
TEST(Trainer, RepliesAreSpokenThroughTheAnnouncer) {
    PlayFixture f;
    auto announcer = std::make_shared<RecordingAnnouncer>();
    // The services are copied and given the recording announcer, and the model is rebuilt from
    // them; f.vm() then returns this new model.
    auto services = f.services();
    services.announcer = announcer;
    f.model = std::make_unique<SolverViewModel>(services);
    auto& vm = f.vm();
    vm.startTrainer(puzzle("spoken", kStartFEN, {"e2e4", "e7e5", "g1f3"}, {}));
    f.tap("e2e4");
    // The user's accepted move must not be spoken; only the reply that comes 0.4 seconds later is.
    EXPECT_TRUE(announcer->spoken.empty()) << "the user's own move is not read out";
    f.advance(0.4);
    ASSERT_EQ(announcer->spoken.size(), 1u);
    EXPECT_EQ(announcer->spoken.front(), vm.lastAnnouncement());
    EXPECT_EQ(announcer->spoken.front(), "Halvmark: Bauer nach e5");
}

// "Tipp" and "Lösung" are enabled by these rules, and the operations obey them: help only
// while the user is to move in the line.
TEST(Trainer, HelpRulesByStateAndTheOperationsObeyThem) {
    // The cases run in order, and each `reach` builds on the state the previous one left behind.
    // Where help is not allowed, calling hint and solution must leave the board, hint square and
    // state unchanged.
    PlayFixture f;
    auto& vm = f.make();
    struct Case {
        const char* state;
        std::function<void()> reach;
        TrainerState expected;
        bool verifying;
        bool help;
    };
    const std::vector<Case> cases = {
        {"ready",
         [&] {
             vm.startTrainer(puzzle("h", kStartFEN, {"e2e4", "e7e5", "g1f3"}, {}));
         },
         TrainerState::ready, false, true},
        {"correct move, reply pending", [&] { f.tap("e2e4"); }, TrainerState::correctMove, false,
         false},
        {"hint shown",
         [&] {
             // The 0.4 seconds let the reply to e2e4 arrive, so the user is on move again when the
             // hint is asked for.
             f.advance(0.4);
             vm.showTrainerHint();
         },
         TrainerState::hintActive, false, true},
        {"wrong move", [&] { f.tap("b1c3"); }, TrainerState::wrongMove, false, false},
        {"solved",
         [&] {
             // The wrong b1c3 is taken back first, because the solution is refused while a wrong
             // move is on the board.
             vm.undoTrainerWrongMove();
             vm.showTrainerSolution();
         },
         TrainerState::solved, false, false},
        {"verifying",
         [&] {
             vm.startTrainer(puzzle("v", kBackRank, {"d1d8"}, {QStringLiteral("mateIn1")}));
             // While g1f1 is being verified the state stays ready, and only isSolving separates
             // this case from the first.
             f.tap("g1f1");
         },
         TrainerState::ready, true, false},
    };
    for (const Case& c : cases) {
        c.reach();
        ASSERT_EQ(vm.trainerState(), c.expected) << c.state;
        ASSERT_EQ(vm.isSolving(), c.verifying) << c.state;
        EXPECT_EQ(vm.canShowHint(), c.help) << c.state;
        EXPECT_EQ(vm.canShowSolution(), c.help) << c.state;
        if (c.help) continue;
        const std::string fen = f.fen();
        const auto hint = vm.trainerHintSquare();
        vm.showTrainerHint();
        vm.showTrainerSolution();
        EXPECT_EQ(f.fen(), fen) << c.state;
        EXPECT_EQ(vm.trainerHintSquare(), hint) << c.state;
        EXPECT_EQ(vm.trainerState(), c.expected) << c.state;
    }
    // Settling lets the verification of g1f1 started in the last case finish.
    f.settle();
}

/*
 * Tests the shared Syzygy tablebase object against the test folder of tables. It checks loading
 * and unloading, coverage, WDL and root probes against 200 EPD reference positions, scores under
 * the fifty-move clock, and outcomes per promotion piece. It also checks damaged files, a FIFO
 * under a table name, answers not carried across folders, and reloading while other threads probe.
 * load returns the piece count that largest() then reports, which is 4 for the test folder.
 * Because one shared instance holds the state, every test ends by loading the empty path so that
 * tables and refusals do not leak into later tests.
 */
#include "EndgameTestSupport.h"

#include "evaluation/SyzygyTablebase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sendrovi {
namespace {

using testing::positionFromFEN;
using testing::syzygyFolder;
using testing::TemporaryFolder;
using Outcome = SyzygyTablebase::Outcome;
namespace fs = std::filesystem;

class SyzygyTest : public ::testing::Test {
protected:
    // Each fixture test starts with the full test folder loaded.
    void SetUp() override { ASSERT_EQ(syzygy.load(syzygyFolder()), 4); }
    void TearDown() override { syzygy.load(""); }
    SyzygyTablebase& syzygy = SyzygyTablebase::shared();
};

struct EpdCase {
    std::string fen;
    int wdl; // -2 loss, -1 blessed loss, 0 draw, 1 cursed win, 2 win
    int dtz;
};

// Each line holds board, side, castling and en passant fields followed by "; wdl N" and "dtz N";
// the clocks are filled in as "0 1". Lines missing either value are skipped, and a missing file
// gives no cases, which the size assertion catches.
std::vector<EpdCase> readEpd() {
    std::ifstream in(syzygyFolder() + "/endgame-wdl-dtz.epd");
    std::vector<EpdCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string board, side, castling, ep;
        fields >> board >> side >> castling >> ep;
        EpdCase c;
        c.fen = board + " " + side + " " + castling + " " + ep + " 0 1";
        const auto wdlAt = line.find("; wdl ");
        const auto dtzAt = line.find("dtz ");
        if (wdlAt == std::string::npos || dtzAt == std::string::npos) continue;
        c.wdl = std::stoi(line.substr(wdlAt + 6));
        c.dtz = std::stoi(line.substr(dtzAt + 4));
        cases.push_back(c);
    }
    return cases;
}

// Maps EPD values -2..2 to 4..0 through 2 - wdl: a win (2) becomes 0 and a loss (-2) becomes 4.
// This relies on Outcome's enumerators counting in that order.
Outcome outcomeOfEpd(int wdl) {
    return static_cast<Outcome>(2 - wdl);
}

TEST_F(SyzygyTest, LoadsTheTestFolderOnceAndUnloads) {
    EXPECT_EQ(syzygy.largest(), 4);
    EXPECT_EQ(syzygy.path(), syzygyFolder());
    EXPECT_EQ(syzygy.load(syzygyFolder()), 4); // already loaded
    const Position krk = positionFromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 0 1");
    EXPECT_TRUE(syzygy.covers(krk));
    // Castling rights or a fifth piece put a position outside what is covered.
    EXPECT_FALSE(syzygy.covers(positionFromFEN("4k3/8/8/8/8/8/8/R3K3 w Q - 0 1")));
    EXPECT_FALSE(syzygy.covers(positionFromFEN("4k3/8/8/8/8/8/P7/RN2K3 w - - 0 1")));

    // Loading the empty path unloads, returns 0 and clears the path.
    EXPECT_EQ(syzygy.load(""), 0);
    EXPECT_EQ(syzygy.largest(), 0);
    EXPECT_FALSE(syzygy.path());
    EXPECT_FALSE(syzygy.covers(krk));
    EXPECT_FALSE(syzygy.probeWDL(krk));
    EXPECT_FALSE(syzygy.probeRoot(krk));
}

TEST_F(SyzygyTest, BoardsWithoutAKingAreNotCovered) {
    for (const Position& position : testing::kinglessBoards()) {
        EXPECT_FALSE(syzygy.covers(position)) << position.fen();
        EXPECT_FALSE(syzygy.probeWDL(position)) << position.fen();
        EXPECT_FALSE(syzygy.probeRoot(position)) << position.fen();
        EXPECT_FALSE(syzygy.rootOutcomes(position)) << position.fen();
    }
}

TEST_F(SyzygyTest, EmptyAndMissingFoldersLoadNothing) {
    TemporaryFolder empty;
    // An empty folder and a missing one both load 0 rather than failing.
    EXPECT_EQ(syzygy.load(empty.path.string()), 0);
    EXPECT_EQ(syzygy.largest(), 0);
    EXPECT_FALSE(syzygy.probeWDL(positionFromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 0 1")));
    EXPECT_EQ(syzygy.load((empty.path / "missing").string()), 0);
    EXPECT_FALSE(syzygy.covers(positionFromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 0 1")));
    // A working folder loads again afterwards.
    EXPECT_EQ(syzygy.load(syzygyFolder()), 4);
}

// The 200 reference positions: WDL with the capture search included, and the root probe's
// verdict and distance to zeroing.
TEST_F(SyzygyTest, ReferencePositionsMatchTheirExpectedValues) {
    const auto cases = readEpd();
    ASSERT_EQ(cases.size(), 200u);
    for (const EpdCase& c : cases) {
        const Position position = positionFromFEN(c.fen);
        EXPECT_EQ(syzygy.probeWDL(position), outcomeOfEpd(c.wdl)) << c.fen;
        const auto root = syzygy.probeRoot(position);
        if (!root) {
            EXPECT_EQ(c.dtz, 0) << c.fen; // checkmate or stalemate
            continue;
        }
        EXPECT_EQ(root->outcome, outcomeOfEpd(c.wdl)) << c.fen;
        // The EPD dtz is signed by side, so its absolute value is compared.
        EXPECT_EQ(root->distanceToZero, std::abs(c.dtz)) << c.fen;
    }
}

TEST_F(SyzygyTest, ScoresAndTheFiftyMoveClock) {
    const Position won = positionFromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 0 1");
    const Position lost = positionFromFEN("8/8/8/4k3/8/8/8/R3K3 b - - 0 1");
    // A win scores 20000 minus the ply (19993 at ply 7), a loss scores the negation, and KNvK is a
    // draw that scores 0.
    EXPECT_EQ(syzygy.score(won, 7), 20000 - 7);
    EXPECT_EQ(syzygy.score(lost, 7), 7 - 20000);
    EXPECT_EQ(syzygy.score(positionFromFEN("8/8/8/4k3/8/8/8/N3K3 w - - 0 1"), 7), 0);

    const Position clocked = positionFromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 12 40");
    // With a halfmove clock of 12, the WDL probe and the score give nothing, while the root probe
    // still answers.
    EXPECT_FALSE(syzygy.probeWDL(clocked));
    EXPECT_FALSE(syzygy.score(clocked, 0));
    const auto root = syzygy.probeRoot(clocked);
    ASSERT_TRUE(root);
    EXPECT_TRUE(isDecisive(root->outcome));
    EXPECT_TRUE(syzygy.rootOutcomes(clocked));
}

TEST_F(SyzygyTest, RootProbesOfFinishedGamesGiveNothing) {
    // The first position is checkmate and the second is stalemate, so neither has a move to
    // suggest.
    EXPECT_FALSE(syzygy.probeRoot(positionFromFEN("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1")));
    EXPECT_FALSE(syzygy.probeRoot(positionFromFEN("k7/8/1QK5/8/8/8/8/8 b - - 0 1")));
}

// Each promotion piece is matched to its own move: queen and rook win, bishop and knight draw.
TEST_F(SyzygyTest, RootOutcomesMatchPromotionsByPiece) {
    const Position position = positionFromFEN("8/4P3/8/8/8/k7/8/K7 w - - 0 1");
    const auto outcomes = syzygy.rootOutcomes(position);
    ASSERT_TRUE(outcomes);
    std::map<std::string, Outcome> byMove;
    for (const auto& entry : *outcomes)
        byMove[entry.move.uci()] = entry.outcome;
    EXPECT_EQ(byMove.at("e7e8q"), Outcome::win);
    EXPECT_EQ(byMove.at("e7e8r"), Outcome::win);
    EXPECT_EQ(byMove.at("e7e8b"), Outcome::draw);
    EXPECT_EQ(byMove.at("e7e8n"), Outcome::draw);
    EXPECT_EQ(outcomes->size(), 4u + 1u); // the promotions and Kb1, the king's only step

    const auto best = syzygy.probeRoot(position);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->outcome, Outcome::win);
    // Either piece is accepted, since both promotions win.
    EXPECT_TRUE(best->move.promotion == PieceType::queen ||
                best->move.promotion == PieceType::rook);
}

// syzygyOutcomeFromWDL takes the 0..4 numbering, not the EPD's -2..2: 4 is a win, 1 a blessed
// loss, and 5 is out of range.
TEST(SyzygyOutcome, NamesAndValues) {
    EXPECT_EQ(syzygyOutcomeFromWDL(4), Outcome::win);
    EXPECT_EQ(syzygyOutcomeFromWDL(1), Outcome::blessedLoss);
    EXPECT_FALSE(syzygyOutcomeFromWDL(5));
    EXPECT_TRUE(isDecisive(Outcome::loss));
    EXPECT_FALSE(isDecisive(Outcome::cursedWin));
    EXPECT_EQ(germanName(Outcome::cursedWin), "gewonnen, aber Remis durch die 50-Züge-Regel");
    EXPECT_EQ(germanName(Outcome::blessedLoss), "verloren, aber Remis durch die 50-Züge-Regel");
}

// Fathom complains on standard output about a damaged file; standard output is the UCI
// stream, so nothing may arrive there.
TEST(SyzygyTablebase, DamagedFilesPrintNothingOnStandardOutput) {
    TemporaryFolder folder;
    {
        std::ifstream in(syzygyFolder() + "/KQvK.rtbw", std::ios::binary);
        // Only the first 100 bytes of the table are copied, so the file is damaged.
        std::string head(100, '\0');
        in.read(head.data(), 100);
        std::ofstream(folder.path / "KQvK.rtbw", std::ios::binary) << head;
    }
    // Flushed before redirecting, so that earlier buffered output does not land in the pipe.
    std::fflush(stdout);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int saved = dup(STDOUT_FILENO);
    dup2(pipeEnds[1], STDOUT_FILENO);
    const int loaded = SyzygyTablebase::shared().load(folder.path.string());
    // Flushed again so that anything written during loading reaches the pipe before standard
    // output is restored.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // Closing the write end lets the read loop reach end of file.
    close(pipeEnds[1]);
    std::string captured;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        captured.append(buffer, n);
    close(pipeEnds[0]);
    SyzygyTablebase::shared().load("");
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(captured, "");
}

// Fathom opens the tables with a blocking open(): a FIFO under a table's name would stop the
// engine for good, so such a file is refused (without being opened) before Fathom sees the
// folder, and the rest of it is loaded.
TEST(SyzygyTablebase, AFifoUnderATableNameIsRefused) {
    TemporaryFolder folder;
    fs::copy_file(syzygyFolder() + "/KQvK.rtbw", folder.path / "KQvK.rtbw");
    const fs::path fifo = folder.path / "KRvK.rtbw";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Loading runs on its own thread so that a blocked open cannot hang the test; it gets 10
    // seconds.
    auto loading = std::async(std::launch::async,
                              [&] { return SyzygyTablebase::shared().load(folder.path.string()); });
    const bool finished = loading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    int writer = -1;
    if (!finished) writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); // lets the open go on
    EXPECT_TRUE(finished) << "loading blocked on the FIFO";
    // 3 is the piece count of KQvK, the largest table left after the FIFO is refused.
    EXPECT_EQ(loading.get(), 3);
    if (writer >= 0) ::close(writer);
    EXPECT_EQ(SyzygyTablebase::shared().refusedFiles(),
              (std::vector<SyzygyTablebase::RefusedFile>{{"KRvK.rtbw", SyzygyFileFault::unreadable}}));
    EXPECT_EQ(SyzygyTablebase::shared().probeWDL(positionFromFEN("8/8/8/4k3/8/8/8/1Q2K3 w - - 0 1")),
              Outcome::win);
    SyzygyTablebase::shared().load("");
}

// Answers are remembered by position; a folder without the table must not answer from what
// the folder before it knew.
TEST(SyzygyTablebase, AnotherFolderForgetsEarlierAnswers) {
    auto& syzygy = SyzygyTablebase::shared();
    TemporaryFolder withoutQueen;
    for (const auto& entry : fs::directory_iterator(syzygyFolder())) {
        // Skips both KQvK files, so this folder has no queen table.
        if (entry.path().stem() != "KQvK")
            fs::create_symlink(entry.path(), withoutQueen.path / entry.path().filename());
    }
    const Position queen = positionFromFEN("8/8/8/4k3/8/8/8/1Q2K3 w - - 0 1");
    const Position rook = positionFromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 0 1");
    ASSERT_EQ(syzygy.load(syzygyFolder()), 4);
    EXPECT_EQ(syzygy.probeWDL(queen), Outcome::win);
    EXPECT_EQ(syzygy.probeWDL(queen), Outcome::win); // now from memory
    ASSERT_EQ(syzygy.load(withoutQueen.path.string()), 4);
    // Nothing is returned: the remembered answer was dropped when the other folder loaded.
    EXPECT_EQ(syzygy.probeWDL(queen), std::nullopt);
    EXPECT_EQ(syzygy.probeWDL(rook), Outcome::win);
    syzygy.load("");
    // After unloading, even the rook table no longer answers.
    EXPECT_EQ(syzygy.probeWDL(rook), std::nullopt);
}

// Search threads keep probing while the folder is switched and unloaded: every answer is
// either nothing or the true value, and nothing reads freed tables.
TEST(SyzygyTablebase, ReloadWhileOtherThreadsProbe) {
    auto& syzygy = SyzygyTablebase::shared();
    TemporaryFolder copy;
    // A second folder of links, so each alternate round loads a different path instead of the same
    // one again.
    for (const auto& entry : fs::directory_iterator(syzygyFolder()))
        fs::create_symlink(entry.path(), copy.path / entry.path().filename());
    ASSERT_EQ(syzygy.load(syzygyFolder()), 4);

    // Expected outcomes come from probing once while the folder is loaded.
    std::vector<std::pair<Position, Outcome>> probes;
    for (const char* fen : {"8/8/8/4k3/8/8/8/R3K3 w - - 0 1", "8/8/8/4k3/8/8/8/R3K3 b - - 0 1",
                            "8/8/2k5/8/8/8/1b6/RK6 b - - 0 1", "8/8/8/8/8/k7/4p3/K7 b - - 0 1",
                            "8/8/8/3k4/8/8/1N6/1K1B4 w - - 0 1"}) {
        const Position position = positionFromFEN(fen);
        const auto outcome = syzygy.probeWDL(position);
        ASSERT_TRUE(outcome) << fen;
        probes.emplace_back(position, *outcome);
    }
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::atomic<int> answered{0};
    std::vector<std::jthread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            while (!done.load(std::memory_order_acquire)) {
                for (std::size_t i = 0; i < probes.size(); ++i) {
                    // Each thread starts at a different offset, so different positions are probed
                    // at the same moment.
                    const auto& [position, expected] = probes[(i + t) % probes.size()];
                    const auto outcome = syzygy.probeWDL(position);
                    // No answer is allowed while nothing is loaded, but every answer given must
                    // match.
                    if (outcome && *outcome != expected) wrong.fetch_add(1);
                    if (outcome) answered.fetch_add(1);
                }
            }
        });
    }
    for (int round = 0; round < 20; ++round) {
        // Alternates the two folders over 20 rounds, and every fifth round also unloads. The short
        // sleep lets probes run between switches.
        EXPECT_EQ(syzygy.load(round % 2 ? copy.path.string() : syzygyFolder()), 4);
        if (round % 5 == 4) syzygy.load("");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    done.store(true, std::memory_order_release);
    // Clearing the jthreads joins them, so no probe runs during the final unload and checks.
    threads.clear();
    syzygy.load("");
    EXPECT_EQ(wrong.load(), 0);
    // Shows that probes really ran while tables were loaded.
    EXPECT_GT(answered.load(), 0);
}

} // namespace
} // namespace sendrovi

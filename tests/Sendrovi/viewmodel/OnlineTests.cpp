/*
 * Tests online puzzle fetching against a loopback HTTP server whose base URL is given to the
 * Lichess service. Each fixture wires the server, service and model together, and handlers choose
 * the status, body and delay of every answer. The tests wait for the real asynchronous traffic
 * with waitUntil. They check that only one fetch runs at a time, that a not-found error keeps the
 * id sheet open, that a Black puzzle flips the board, and that loading a position abandons a
 * fetch.
 */
#include "PlayFixture.h"

#include "LichessFixtures.h"
#include "LoopbackHttpServer.h"
#include "Waiting.h"
#include "models/LichessService.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;
using namespace sendrovi::app::testing;

namespace {

// Builds a JSON answer with a status and a delay in milliseconds; a delay of -1 holds the answer
// back.
LoopbackResponse json(const QByteArray& body, int status = 200, int delayMs = 0) {
    return {status, {{"Content-Type", "application/json"}}, body, delayMs};
}

// A back-rank mate for Black: the board is shown from Black's side.
QByteArray blackPuzzle() {
    QByteArray body = fixtures::kFenAnswer;
    body.replace("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "6K1/5PPP/8/8/8/8/8/r5k1 b - - 0 1");
    body.replace("\"Ab12C\"", "\"Bl4ck\"");
    return body;
}

// The server comes first so its base URL exists when the service is configured. The model gets
// only a raw pointer to the service, so the destructor releases the model before the members go.
struct OnlineFixture {
    LoopbackHttpServer server;
    std::unique_ptr<LichessService> service;
    PlayFixture f;

    explicit OnlineFixture(LoopbackHttpServer::Handler handler) : server(std::move(handler)) {
        LichessService::Configuration configuration;
        configuration.baseURL = server.baseURL();
        service = std::make_unique<LichessService>(configuration);
    }
    SolverViewModel& make() {
        auto services = f.services();
        services.lichessService = service.get();
        f.model = std::make_unique<SolverViewModel>(services);
        return *f.model;
    }
    ~OnlineFixture() { f.model.reset(); }
};

} // namespace

// One fetch at a time: while a puzzle loads, every way to fetch another is refused and sends
// nothing; the puzzle that loads arrives. Once it is there, fetching is allowed again.
TEST(Online, WhileAPuzzleLoadsEveryFetchIsRefused) {
    // Every route that can start a fetch, each tried while another fetch is already in flight.
    const std::vector<std::pair<const char*, std::function<void(SolverViewModel&)>>> fetches = {
        {"daily", [](SolverViewModel& m) { m.loadDailyLichessPuzzle(); }},
        {"next", [](SolverViewModel& m) { m.loadNextLichessPuzzle(); }},
        {"by id", [](SolverViewModel& m) { m.loadLichessPuzzleById(QStringLiteral("Ab12C")); }},
        {"menu: daily", [](SolverViewModel& m) { m.openDailyPuzzleInTrainer(); }},
        {"menu: next", [](SolverViewModel& m) { m.openNextOnlinePuzzleInTrainer(); }},
        {"next trainer puzzle", [](SolverViewModel& m) { m.loadNextTrainerPuzzle(); }},
    };
    // Every answer is delayed by 300 ms, which keeps the first fetch in flight while the second
    // route is tried.
    OnlineFixture o([](const LoopbackRequest&) { return json(fixtures::kGameAnswer, 200, 300); });
    auto& vm = o.make();
    for (const auto& [name, fetch] : fetches) {
        SCOPED_TRACE(name);
        vm.setActiveMode(AppMode::solver); // a puzzle of the trainer from a clean slate
        ASSERT_TRUE(vm.canFetchOnlinePuzzle());
        // The request count is taken per round. Exactly one more request after the round shows
        // that the refused fetch sent nothing.
        const auto requests = o.server.requests().size();
        vm.openDailyPuzzleInTrainer();
        ASSERT_TRUE(vm.isOnlineLoading());
        // The request is at the server, so another one would be seen there.
        ASSERT_TRUE(waitUntil([&] { return o.server.requests().size() == requests + 1; }));
        EXPECT_FALSE(vm.canFetchOnlinePuzzle());
        EXPECT_FALSE(vm.canLoadNextTrainerPuzzle());
        const PuzzlePreset preset = vm.currentPreset();
        fetch(vm);
        EXPECT_TRUE(vm.isOnlineLoading());
        // A refused fetch must not fall back to a built-in puzzle either, so the preset stays
        // unchanged.
        EXPECT_EQ(vm.currentPreset(), preset) << "no built-in puzzle either";
        ASSERT_TRUE(waitUntil([&] { return !vm.isOnlineLoading(); }));
        ASSERT_TRUE(vm.activeOnlinePuzzle());
        EXPECT_EQ(vm.activeOnlinePuzzle()->id, "K69di");
        EXPECT_EQ(vm.onlineErrorMessage(), std::nullopt);
        EXPECT_TRUE(vm.canFetchOnlinePuzzle());
        EXPECT_EQ(o.server.requests().size(), requests + 1);
    }
}

// A 404 answer must produce the service's not-found text for the requested id. It must also leave
// the id sheet open and no puzzle active.
TEST(Online, AnUnknownIdLeavesTheSheetOpenWithTheServiceText) {
    OnlineFixture o([](const LoopbackRequest&) { return json("{}", 404); });
    auto& vm = o.make();
    vm.setShowLoadByIdSheet(true);
    vm.loadLichessPuzzleById(QStringLiteral("zzzzz"));
    ASSERT_TRUE(waitUntil([&] { return !vm.isOnlineLoading(); }));
    ASSERT_TRUE(vm.onlineErrorMessage());
    EXPECT_EQ(*vm.onlineErrorMessage(),
              LichessPuzzleError::notFound(QStringLiteral("zzzzz")).errorDescription());
    EXPECT_TRUE(vm.showLoadByIdSheet());
    EXPECT_FALSE(vm.activeOnlinePuzzle());
}

TEST(Online, APuzzleByIdClosesTheSheetAndShowsTheBoardFromItsSide) {
    OnlineFixture o([](const LoopbackRequest&) { return json(blackPuzzle()); });
    auto& vm = o.make();
    vm.setShowLoadByIdSheet(true);
    // The id is entered with a leading # and a trailing space.
    vm.loadLichessPuzzleById(QStringLiteral("#Bl4ck "));
    ASSERT_TRUE(waitUntil([&] { return vm.activeOnlinePuzzle().has_value(); }));
    EXPECT_FALSE(vm.showLoadByIdSheet());
    // Black is to move in this puzzle, so the board must be flipped and the trainer must count one
    // mate move left.
    EXPECT_TRUE(vm.flipBoard());
    EXPECT_EQ(vm.activeMode(), AppMode::trainer);
    EXPECT_EQ(vm.trainerMateMovesLeft(), 1);

    // Saving twice must round-trip: saved, then removed again.
    vm.toggleSaveCurrentPuzzle();
    EXPECT_TRUE(vm.isCurrentPuzzleSaved());
    EXPECT_EQ(vm.savedPuzzles().size(), 1u);
    vm.toggleSaveCurrentPuzzle();
    EXPECT_FALSE(vm.isCurrentPuzzleSaved());
    EXPECT_TRUE(vm.savedPuzzles().empty());
}

TEST(Online, ANewPositionDuringAFetchEndsItSilently) {
    // The answer is held back: only the client can end the exchange.
    OnlineFixture o([](const LoopbackRequest&) { return json(fixtures::kGameAnswer, 200, -1); });
    auto& vm = o.make();
    vm.loadDailyLichessPuzzle();
    ASSERT_TRUE(waitUntil([&] { return o.server.requests().size() == 1; }));
    // Loading a position while the answer is held back must end the loading at once, without an
    // error message, and leave the solver active. hangUps shows that the client dropped the
    // connection.
    vm.loadFEN(QStringLiteral("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"));
    EXPECT_FALSE(vm.isOnlineLoading());
    // The request is given up, so no answer can come any more.
    ASSERT_TRUE(waitUntil([&] { return o.server.hangUps() == 1; }));
    EXPECT_FALSE(vm.activeOnlinePuzzle());
    EXPECT_EQ(vm.onlineErrorMessage(), std::nullopt);
    EXPECT_EQ(vm.activeMode(), AppMode::solver);
}

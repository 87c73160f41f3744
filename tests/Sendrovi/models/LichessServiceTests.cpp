/*
 * Runs LichessService against a local loopback HTTP server whose handler each test chooses, and
 * checks the requests sent and the outcomes delivered. Each fetch takes a completion; Outcome
 * stores what arrives and waits for it, and the server records every request so tests can count
 * them and read their targets. The service keeps one request in flight and cancels an older one
 * when a newer starts. It turns status codes into error kinds, and it remembers a 429 reset time
 * on the clock the Fixture injects, refusing requests locally until that time has passed.
 */
#include "../LoopbackHttpServer.h"
#include "LichessFixtures.h"
#include "models/JsonCoding.h"
#include "models/LichessService.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

namespace {

// Members are built in declaration order, so the server exists and has its base URL before
// configuration reads it for service.
struct Fixture {
    LoopbackHttpServer server;
    QDateTime now = QDateTime(QDate(2026, 5, 1), QTime(12, 0), QTimeZone::utc());
    LichessService service;

    explicit Fixture(LoopbackHttpServer::Handler handler, int requestTimeoutMs = 15'000)
        : server(std::move(handler)), service(configuration(requestTimeoutMs)) {}

    LichessService::Configuration configuration(int requestTimeoutMs) {
        LichessService::Configuration c;
        c.baseURL = server.baseURL();
        c.requestTimeoutMs = requestTimeoutMs;
        // The clock is read through this on every call, so tests move time by changing now, and
        // the Fixture must stay where it was built.
        c.now = [this] { return now; };
        return c;
    }
};

// The completion captures this, so an Outcome must outlive the fetch it was handed to.
struct Outcome {
    std::optional<LichessFetchOutcome> value;
    LichessService::Completion completion() {
        return [this](LichessFetchOutcome outcome) { value = std::move(outcome); };
    }
    bool wait() {
        // Returns true once the completion has stored a value, as far as waitUntil lets it run.
        return waitUntil([this] { return value.has_value(); });
    }
    // Dereferences value, so call it only after wait returned true. Returns null when the outcome
    // is not an error.
    const LichessPuzzleError* error() const { return std::get_if<LichessPuzzleError>(&*value); }
};

LoopbackResponse json(const QByteArray& body, int status = 200) {
    // The last field is delayMs, here 0.
    return {status, {{"Content-Type", "application/json"}}, body, 0};
}

} // namespace

TEST(LichessService, DailyPuzzleIsFetchedAndValidated) {
    Fixture f([](const LoopbackRequest&) { return json(fixtures::kGameAnswer); });
    Outcome outcome;
    f.service.fetchDailyPuzzle(outcome.completion());
    ASSERT_TRUE(outcome.wait());
    ASSERT_TRUE(std::holds_alternative<OnlinePuzzle>(*outcome.value));
    EXPECT_EQ(std::get<OnlinePuzzle>(*outcome.value).id, "K69di");
    ASSERT_EQ(f.server.requests().size(), 1);
    EXPECT_EQ(f.server.requests()[0].target, "/api/puzzle/daily");
    EXPECT_EQ(f.server.requests()[0].header("Accept"), "application/json");
    // Once the completion has run, nothing is left in flight.
    EXPECT_FALSE(f.service.hasRequestInFlight());
}

TEST(LichessService, NextPuzzleQueryItemsInOrder) {
    Fixture f([](const LoopbackRequest&) { return json(fixtures::kGameAnswer); });
    struct Case {
        std::optional<QString> theme;
        std::optional<LichessPuzzleDifficulty> difficulty;
        std::optional<Color> color;
        const char* target;
    };
    // Query items follow the order angle, difficulty, color. The ALL theme and the all difficulty
    // add no item.
    for (const Case& c : {Case{std::nullopt, std::nullopt, std::nullopt, "/api/puzzle/next"},
                          Case{QString("ALL"), LichessPuzzleDifficulty::all, std::nullopt,
                               "/api/puzzle/next"},
                          Case{QString("fork"), LichessPuzzleDifficulty::harder, Color::black,
                               "/api/puzzle/next?angle=fork&difficulty=harder&color=black"}}) {
        // One Fixture serves all cases, so only the last recorded request belongs to this case.
        Outcome outcome;
        f.service.fetchNextPuzzle(c.theme, c.difficulty, c.color, outcome.completion());
        ASSERT_TRUE(outcome.wait());
        EXPECT_EQ(f.server.requests().back().target, c.target);
    }
}

TEST(LichessService, PuzzleIdIsCleanedAndMustBeOnePlainSegment) {
    Fixture f([](const LoopbackRequest&) { return json(fixtures::kGameAnswer); });
    Outcome good;
    // Blanks and a leading hash are stripped before the id goes into the path.
    f.service.fetchPuzzleById(" #abc12 ", good.completion());
    ASSERT_TRUE(good.wait());
    EXPECT_EQ(f.server.requests().back().target, "/api/puzzle/abc12");

    // Some ids are empty after cleaning; others hold slashes, dots, a query mark, an escape or a
    // blank. Each fails at once with a network error and sends nothing, which the count of one
    // request confirms below.
    for (const char* id : {"#", "   ", "../admin", "abc?x=1", "a/b", "a%2Fb", "ab c"}) {
        Outcome outcome;
        f.service.fetchPuzzleById(QString::fromUtf8(id), outcome.completion());
        ASSERT_TRUE(outcome.wait());
        ASSERT_TRUE(outcome.error()) << id;
        EXPECT_EQ(outcome.error()->kind, LichessPuzzleError::Kind::networkError) << id;
    }
    EXPECT_EQ(f.server.requests().size(), 1);
    // A refused id leaves the rate-limit state untouched.
    EXPECT_FALSE(f.service.rateLimitResetDate());
}

TEST(LichessService, StatusAnswers) {
    struct Case {
        LoopbackResponse response;
        LichessPuzzleError::Kind kind;
        qint64 number;
    };
    // 404 gives notFound with the requested id as text, and 500 gives serverError with the status.
    // A 204 with an empty body and a 200 with a non-JSON body both give a network error.
    const Case cases[] = {
        {json("{}", 404), LichessPuzzleError::Kind::notFound, 0},
        {json("oops", 500), LichessPuzzleError::Kind::serverError, 500},
        {json("", 204), LichessPuzzleError::Kind::networkError, 0},
        {json("<html>kein JSON</html>"), LichessPuzzleError::Kind::networkError, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh server. The handler captures c by reference, which stays valid
        // for the loop body.
        Fixture f([&](const LoopbackRequest&) { return c.response; });
        Outcome outcome;
        f.service.fetchDailyPuzzle(outcome.completion());
        ASSERT_TRUE(outcome.wait());
        ASSERT_TRUE(outcome.error()) << c.response.status;
        EXPECT_EQ(outcome.error()->kind, c.kind) << c.response.status;
        if (c.kind == LichessPuzzleError::Kind::notFound) {
            EXPECT_EQ(outcome.error()->text, "daily");
        }
        if (c.kind == LichessPuzzleError::Kind::serverError) {
            EXPECT_EQ(outcome.error()->number, 500);
        }
    }
}

TEST(LichessService, RateLimitIsRememberedAndRefusedLocally) {
    struct Case {
        std::optional<QByteArray> retryAfter;
        qint64 wait;
    };
    // A Retry-After of 120 is kept. Values below 60, zero, negative or unreadable values, and a
    // missing header all give 60.
    for (const Case& c : {Case{"120", 120}, Case{"30", 60}, Case{"0", 60}, Case{"-5", 60},
                          Case{"bald", 60}, Case{std::nullopt, 60}}) {
        Fixture f([&](const LoopbackRequest&) {
            LoopbackResponse response = json("{}", 429);
            if (c.retryAfter) response.headers.append({"Retry-After", *c.retryAfter});
            return response;
        });
        Outcome first;
        f.service.fetchDailyPuzzle(first.completion());
        ASSERT_TRUE(first.wait());
        ASSERT_TRUE(first.error());
        EXPECT_EQ(*first.error(), LichessPuzzleError::rateLimited(c.wait));

        // Moves the clock to 10.5 s before the reset; for a 120 s wait that is now + 109.5 s. The
        // local refusal reports 11 s, so the remaining time is rounded up, and no second request
        // reaches the server.
        f.now = f.now.addMSecs(c.wait * 1000 - 10'500);
        Outcome refused;
        f.service.fetchDailyPuzzle(refused.completion());
        ASSERT_TRUE(refused.wait());
        EXPECT_EQ(*refused.error(), LichessPuzzleError::rateLimited(11));
        EXPECT_EQ(f.server.requests().size(), 1);

        // After the reset time the next request goes out normally.
        f.now = f.now.addSecs(11);
        // Eleven more seconds put the clock 0.5 s past the reset. The swapped handler answers with
        // a puzzle, and that success clears the stored reset date.
        f.server.setHandler([](const LoopbackRequest&) { return json(fixtures::kGameAnswer); });
        Outcome after;
        f.service.fetchDailyPuzzle(after.completion());
        ASSERT_TRUE(after.wait());
        EXPECT_TRUE(std::holds_alternative<OnlinePuzzle>(*after.value));
        EXPECT_FALSE(f.service.rateLimitResetDate());
    }
}

TEST(LichessService, RetryAfterParsing) {
    const QDateTime now(QDate(2015, 10, 21), QTime(7, 26, 29, 800), QTimeZone::utc());
    struct Case {
        std::optional<QString> header;
        std::optional<qint64> seconds;
    };
    // parseRetryAfter trims blanks, accepts a leading plus and returns negative numbers unchanged;
    // the floor of 60 seen above is applied elsewhere. An HTTP date counts up from now: 07:28:00
    // minus 07:26:29.8 is 90.2 s, rounded up to 91, and a date already past gives 60. Empty or
    // unreadable text gives nothing.
    for (const Case& c : {Case{std::nullopt, std::nullopt}, Case{QString(""), std::nullopt},
                          Case{QString(" 120\t"), 120}, Case{QString("+7"), 7}, Case{QString("-5"), -5},
                          Case{QString("Wed, 21 Oct 2015 07:28:00 GMT"), 91},
                          Case{QString("Wed, 21 Oct 2015 07:00:00 GMT"), 60},
                          Case{QString("morgen"), std::nullopt}}) {
        EXPECT_EQ(LichessService::parseRetryAfter(c.header, now), c.seconds)
            << c.header.value_or("<none>").toStdString();
    }
}

TEST(LichessService, NewerRequestCancelsTheOlderOneAndStaysCancellable) {
    // The daily answer comes after 300 ms. Any other request gets delay -1, as in the
    // silent-server test, so it is still open when cancelled.
    Fixture f([](const LoopbackRequest& request) {
        LoopbackResponse response = json(fixtures::kGameAnswer);
        response.delayMs = request.target.endsWith("daily") ? 300 : -1;
        return response;
    });
    Outcome first;
    Outcome second;
    f.service.fetchDailyPuzzle(first.completion());
    // Starting the next-puzzle fetch while the daily one is open cancels the daily one.
    f.service.fetchNextPuzzle(std::nullopt, std::nullopt, std::nullopt, second.completion());
    ASSERT_TRUE(first.wait());
    EXPECT_TRUE(std::holds_alternative<LichessCancelled>(*first.value));
    // The replaced request's end must not take the newer request's handle with it.
    EXPECT_TRUE(f.service.hasRequestInFlight());
    // Cancelling explicitly delivers LichessCancelled to the remaining request's completion.
    f.service.cancelCurrentRequest();
    ASSERT_TRUE(second.wait());
    EXPECT_TRUE(std::holds_alternative<LichessCancelled>(*second.value));
}

TEST(LichessService, TwoQuickFetchesDeliverTheSecond) {
    Fixture f([](const LoopbackRequest&) {
        LoopbackResponse response = json(fixtures::kGameAnswer);
        response.delayMs = 50;
        return response;
    });
    Outcome first;
    Outcome second;
    // Both answers come after 50 ms, and the second fetch replaces the first before either
    // answers, so only the second delivers a puzzle.
    f.service.fetchDailyPuzzle(first.completion());
    f.service.fetchDailyPuzzle(second.completion());
    ASSERT_TRUE(second.wait());
    ASSERT_TRUE(first.wait());
    EXPECT_TRUE(std::holds_alternative<LichessCancelled>(*first.value));
    EXPECT_TRUE(std::holds_alternative<OnlinePuzzle>(*second.value));
}

TEST(LichessService, SilentServerTimesOutWithANetworkError) {
    // A 200 ms timeout with a silent server makes the request end as a network error instead of
    // hanging the test.
    Fixture f(
        [](const LoopbackRequest&) {
            LoopbackResponse response;
            response.delayMs = -1;
            return response;
        },
        200);
    Outcome outcome;
    f.service.fetchDailyPuzzle(outcome.completion());
    ASSERT_TRUE(outcome.wait());
    ASSERT_TRUE(outcome.error());
    EXPECT_EQ(outcome.error()->kind, LichessPuzzleError::Kind::networkError);
}

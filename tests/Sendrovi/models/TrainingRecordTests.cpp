/*
 * Tests TrainingRecord, the per-puzzle log of attempts and outcomes, its JSON coding with its
 * range checks, and the trainingStatistics functions that group records by motif and pick those to
 * repeat. The record helper derives failures from the other counters and gives a preset reference
 * named after the key, so each test states only the counters it needs. day(n) gives noon UTC on
 * day n of one month, so a larger n means later play.
 */
#include "models/JsonCoding.h"
#include "models/TrainingRecord.h"

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

namespace {

QDateTime day(int n) { return QDateTime(QDate(2025, 1, n), QTime(12, 0), QTimeZone::utc()); }

TrainingRecord record(QString key, std::vector<QString> motifs, qint64 attempts, qint64 clean,
                      qint64 helped, TrainingOutcome last = TrainingOutcome::clean,
                      QDateTime played = day(1)) {
    TrainingRecord r;
    r.key = key;
    r.title = key;
    r.motifs = std::move(motifs);
    r.reference = TrainingReference::preset(key);
    r.attempts = attempts;
    r.cleanSolves = clean;
    r.helpedSolves = helped;
    // Failures are derived, so the four counters always add up to attempts.
    r.failures = attempts - clean - helped;
    r.lastPlayed = played;
    r.lastOutcome = last;
    return r;
}

OnlinePuzzle onlinePuzzle() {
    OnlinePuzzle puzzle;
    puzzle.id = "abc12";
    puzzle.provider = "Lichess";
    puzzle.initialFEN = "8/8/8/8/8/8/8/K6k w - - 0 1";
    puzzle.rating = 1500;
    puzzle.themes = {"fork"};
    puzzle.sourceURL = QUrl("https://lichess.org/training/abc12");
    puzzle.fetchedAt = day(3);
    return puzzle;
}

} // namespace

TEST(TrainingRecord, RatesAndRepetition) {
    // Zero attempts yields 0 instead of a division by zero; helped solves count as success, so (1
    // + 2) / 4 = 0.75. A last outcome of withHelp or failed asks for repetition, while clean does
    // not.
    EXPECT_EQ(record("a", {}, 0, 0, 0).successRate(), 0.0);
    EXPECT_DOUBLE_EQ(record("a", {}, 4, 1, 2).successRate(), 0.75);
    EXPECT_FALSE(record("a", {}, 1, 1, 0, TrainingOutcome::clean).needsRepetition());
    EXPECT_TRUE(record("a", {}, 1, 0, 1, TrainingOutcome::withHelp).needsRepetition());
    EXPECT_TRUE(record("a", {}, 1, 0, 0, TrainingOutcome::failed).needsRepetition());
}

TEST(TrainingRecord, JsonRoundTripForEveryReferenceKind) {
    // One record is tried with each reference kind: without times, bestSeconds is left out of the
    // JSON, and with times set the round trip must still be exact.
    for (const TrainingReference& reference :
         {TrainingReference::preset("Matt in 2 #1"), TrainingReference::online(onlinePuzzle()),
          TrainingReference::library(QUuid::createUuid())}) {
        TrainingRecord r = record("k", {"Gabel"}, 2, 1, 0, TrainingOutcome::failed);
        r.reference = reference;
        const Json json = r.toJson();
        EXPECT_FALSE(json.contains("bestSeconds"));
        EXPECT_EQ(TrainingRecord::fromJson(json), r);
        r.bestSeconds = 12.5;
        r.lastSeconds = 20;
        EXPECT_EQ(TrainingRecord::fromJson(r.toJson()), r);
    }
    TrainingRecord online = record("k", {}, 1, 1, 0);
    online.reference = TrainingReference::online(onlinePuzzle());
    // An online puzzle's fetchedAt is written here as an ISO 8601 UTC text ending in Z, with the
    // reference payload under "_0".
    EXPECT_EQ(online.toJson()["reference"]["online"]["_0"]["fetchedAt"], "2025-01-03T12:00:00Z");
}

TEST(TrainingRecord, RejectsAmbiguousReferencesAndUnknownOutcomes) {
    const Json good = record("k", {}, 1, 1, 0).toJson();
    // Refused references: no kind at all, two kinds at once, a preset with a wrong field name, and
    // a library id that is not a UUID.
    for (const char* reference :
         {R"({})", R"({"preset":{"title":"a"},"library":{"_0":"6F1C2B8E-3D4A-4B5C-9D8E-7F6A5B4C3D2E"}})",
          R"({"preset":{"name":"a"}})", R"({"library":{"_0":"nicht-uuid"}})"}) {
        Json json = good;
        json["reference"] = Json::parse(reference);
        EXPECT_FALSE(TrainingRecord::fromJson(json)) << reference;
    }
    Json json = good;
    // Outcome names must match exactly, so a capitalised Clean is refused.
    json["lastOutcome"] = "Clean";
    EXPECT_FALSE(TrainingRecord::fromJson(json));
}

TEST(TrainingRecord, CountersAndTimesOutsideTheirRangeAreNotRead) {
    const Json good = record("k", {}, 3, 1, 1, TrainingOutcome::withHelp).toJson();
    ASSERT_TRUE(TrainingRecord::fromJson(good));
    for (const char* key :
         {"attempts", "cleanSolves", "helpedSolves", "failures", "mistakes", "hints"}) {
        // Each counter refuses a negative number, the largest unsigned 64-bit value, maxCount + 1
        // and a fraction, while maxCount itself is still accepted.
        for (const Json& value : {Json(-1), Json(18446744073709551615ull),
                                  Json(TrainingRecord::maxCount + 1), Json(1.5)}) {
            Json json = good;
            json[key] = value;
            EXPECT_FALSE(TrainingRecord::fromJson(json)) << key << " " << value.dump();
        }
        Json json = good;
        json[key] = TrainingRecord::maxCount;
        EXPECT_TRUE(TrainingRecord::fromJson(json)) << key;
    }
    for (const char* key : {"bestSeconds", "lastSeconds"}) {
        Json json = good;
        // Times may be zero but not negative.
        json[key] = -0.5;
        EXPECT_FALSE(TrainingRecord::fromJson(json)) << key;
        json[key] = 0;
        EXPECT_TRUE(TrainingRecord::fromJson(json)) << key;
    }
}

TEST(TrainingStatistics, MotifsWeakestFirstWithDistinctNamesPerRecord) {
    const auto statistics = trainingStatistics::motifStatistics(
        {record("A", {"Gabel", "Gabel"}, 2, 1, 1), record("B", {"Gabel", "Spieß"}, 1, 0, 0)});
    ASSERT_EQ(statistics.size(), 2u);
    EXPECT_EQ(statistics[0], (MotifStatistic{"Spieß", 1, 0, 0}));
    EXPECT_EQ(statistics[1], (MotifStatistic{"Gabel", 3, 1, 2}));
}

TEST(TrainingStatistics, TiesGoByAttemptsThenByName) {
    const auto statistics = trainingStatistics::motifStatistics(
        {record("A", {"klein"}, 2, 1, 0), record("B", {"groß"}, 4, 2, 0),
         record("C", {"gabel"}, 2, 1, 0), record("D", {"Gabel"}, 2, 1, 0), record("E", {}, 5, 0, 0)});
    QStringList order;
    for (const auto& s : statistics) order << s.motif;
    EXPECT_EQ(order.join(','), "groß,Gabel,gabel,klein");
    EXPECT_TRUE(trainingStatistics::motifStatistics({}).empty());
}

TEST(TrainingStatistics, DifficultOldestFirstKeepingListOrderOnTies) {
    // The clean record is left out; the rest sort by last play, oldest first, and old1 and old2,
    // both played on day 2, keep their list order.
    const std::vector<TrainingRecord> records{
        record("new", {}, 1, 0, 0, TrainingOutcome::failed, day(5)),
        record("clean", {}, 1, 1, 0, TrainingOutcome::clean, day(1)),
        record("old1", {}, 1, 0, 1, TrainingOutcome::withHelp, day(2)),
        record("old2", {}, 1, 0, 0, TrainingOutcome::failed, day(2))};
    QStringList keys;
    for (const auto& r : trainingStatistics::difficult(records)) keys << r.key;
    EXPECT_EQ(keys.join(','), "old1,old2,new");
}

#include "models/JsonCoding.h"
#include "models/PuzzleStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sendrovi;
using namespace sendrovi::app;

namespace {

OnlinePuzzle onlinePuzzle(const QString& id, const QString& provider = "Lichess", int second = 0) {
    OnlinePuzzle p;
    p.id = id;
    p.provider = provider;
    p.initialFEN = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
    p.solutionUCI = {"a1a8"};
    p.solutionMoves = {Move(Square(0), Square(56))};
    p.rating = 1500;
    p.themes = {"backRankMate"};
    p.sourceURL = QUrl("https://lichess.org/training/" + id);
    p.fetchedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'250 + second * 1000, QTimeZone::utc());
    return p;
}

QStringList ids(const std::vector<OnlinePuzzle>& puzzles) {
    QStringList list;
    for (const auto& p : puzzles) list << p.provider + ":" + p.id;
    return list;
}

} // namespace

TEST(PuzzleStore, MissingFileSaveOrderAndReplace) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/neu/saved_puzzles.json");
    EXPECT_TRUE(store.loadSavedPuzzles().empty());
    EXPECT_FALSE(store.isSaved("A", "Lichess"));
    EXPECT_FALSE(store.deletePuzzle("A", "Lichess"));
    EXPECT_FALSE(QFile::exists(store.filePath()));

    for (const char* id : {"A", "B", "C"}) ASSERT_FALSE(store.savePuzzle(onlinePuzzle(id)));
    EXPECT_EQ(ids(store.loadSavedPuzzles()).join(','), "Lichess:C,Lichess:B,Lichess:A");

    const OnlinePuzzle newerB = onlinePuzzle("B", "Lichess", 60);
    ASSERT_FALSE(store.savePuzzle(newerB));
    const auto list = store.loadSavedPuzzles();
    EXPECT_EQ(ids(list).join(','), "Lichess:C,Lichess:B,Lichess:A");
    EXPECT_EQ(list[1], newerB);
}

TEST(PuzzleStore, IdentityIsProviderAndId) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/saved_puzzles.json");
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A", "Lichess")));
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A", "Andere")));
    EXPECT_EQ(store.loadSavedPuzzles().size(), 2u);
    ASSERT_FALSE(store.deletePuzzle("A", "Andere"));
    EXPECT_EQ(ids(store.loadSavedPuzzles()).join(','), "Lichess:A");
    EXPECT_TRUE(store.isSaved("A", "Lichess"));
    EXPECT_FALSE(store.isSaved("A", "Andere"));
}

TEST(PuzzleStore, DatesAreSecondsSince2001WithFractions) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/saved_puzzles.json");
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A")));
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Json json = Json::parse(file.readAll().toStdString());
    ASSERT_TRUE(json[0]["fetchedAt"].is_number_float());
    EXPECT_DOUBLE_EQ(json[0]["fetchedAt"].get<double>(), 1'700'000'000.25 - 978'307'200.0);
    EXPECT_EQ(store.loadSavedPuzzles().front(), onlinePuzzle("A"));
}

TEST(PuzzleStore, DamagedFileIsBackedUpBeforeASaveReplacesIt) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/saved_puzzles.json");
    {
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[{\"id\":\"kaputt\"}");
    }
    EXPECT_TRUE(store.loadSavedPuzzles().empty());
    EXPECT_FALSE(store.deletePuzzle("x", "Lichess")); // left alone
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A")));
    const QStringList backups = QDir(temp.path()).entryList({"*.defekt-*"}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    QFile backup(temp.path() + "/" + backups.front());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "[{\"id\":\"kaputt\"}");
    EXPECT_EQ(store.loadSavedPuzzles().size(), 1u);
}

TEST(PuzzleStore, OneBadElementKeepsTheOthers) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/saved_puzzles.json");
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A")));
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("B")));
    QFile file(store.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Json json = Json::parse(file.readAll().toStdString());
    file.close();
    json[0].erase("rating");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(json.dump()));
    file.close();
    EXPECT_EQ(ids(store.loadSavedPuzzles()).join(','), "Lichess:A");
}

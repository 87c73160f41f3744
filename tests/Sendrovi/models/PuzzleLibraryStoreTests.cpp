#include "models/PuzzleLibraryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sendrovi::app;

namespace {

LibraryPuzzle puzzle(const QString& title) {
    return LibraryPuzzle{QUuid::createUuid(), title, QStringLiteral("8/8/8/8/8/8/8/K6k w - - 0 1"),
                         {}, {}, {}, std::nullopt, {}, false,
                         QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), QTimeZone::utc())};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList backups(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.defekt-*")}, QDir::Files);
}

} // namespace

TEST(PuzzleLibraryStore, FirstStartCreatesTheFolderAndTheFirstSaveTheFile) {
    QTemporaryDir temp;
    const QString folder = temp.path() + "/a/b/Sendrovi";
    PuzzleLibraryStore store(folder);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(store.loadLibrary().empty());
    EXPECT_TRUE(store.loadTraining().empty());
    EXPECT_FALSE(store.lastLoadProblem());

    const std::vector<LibraryPuzzle> list{puzzle("Zwei"), puzzle("Eins")};
    EXPECT_FALSE(store.saveLibrary(list));
    EXPECT_EQ(store.loadLibrary(), list);
    EXPECT_FALSE(store.saveLibrary({}));
    EXPECT_TRUE(store.loadLibrary().empty());
}

TEST(PuzzleLibraryStore, WritesSortedKeysAndIsoDates) {
    QTemporaryDir temp;
    PuzzleLibraryStore store(temp.path());
    ASSERT_FALSE(store.saveLibrary({puzzle("Eins")}));
    QFile file(temp.path() + "/library.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("\"createdAt\": \"2025-03-14T09:26:53Z\""));
    EXPECT_LT(text.indexOf("\"author\""), text.indexOf("\"createdAt\""));
    EXPECT_LT(text.indexOf("\"source\""), text.indexOf("\"title\""));
}

TEST(PuzzleLibraryStore, DamagedFileIsBackedUpBeforeTheNextSaveReplacesIt) {
    QTemporaryDir temp;
    PuzzleLibraryStore store(temp.path());
    writeFile(temp.path() + "/library.json", "kein JSON");
    EXPECT_TRUE(store.loadLibrary().empty());
    ASSERT_TRUE(store.lastLoadProblem());
    EXPECT_TRUE(backups(temp.path()).isEmpty());
    ASSERT_FALSE(store.saveLibrary({puzzle("Neu")}));
    EXPECT_EQ(store.loadLibrary().size(), 1u);
    // A second save after a clean load makes no further copy.
    ASSERT_FALSE(store.saveLibrary({}));
    const QStringList saved = backups(temp.path());
    ASSERT_EQ(saved.size(), 1);
    QFile backup(temp.path() + "/" + saved.front());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "kein JSON");
}

TEST(PuzzleLibraryStore, OneBadEntryDoesNotWipeTheOthers) {
    QTemporaryDir temp;
    PuzzleLibraryStore store(temp.path());
    const LibraryPuzzle good = puzzle("Gut");
    Json bad = puzzle("Schlecht").toJson();
    bad.erase("notes");
    writeFile(temp.path() + "/library.json",
              prettyJson(Json::array({good.toJson(), bad})));
    const auto loaded = store.loadLibrary();
    EXPECT_EQ(loaded, std::vector<LibraryPuzzle>{good});
    EXPECT_TRUE(store.lastLoadProblem());
    ASSERT_FALSE(store.saveLibrary(loaded));
    EXPECT_EQ(backups(temp.path()).size(), 1);
}

TEST(PuzzleLibraryStore, DeletedFolderIsCreatedAgainAndWriteFailuresAreReported) {
    QTemporaryDir temp;
    const QString folder = temp.path() + "/Sendrovi";
    PuzzleLibraryStore store(folder);
    QDir(folder).removeRecursively();
    EXPECT_FALSE(store.saveLibrary({puzzle("Eins")}));
    EXPECT_EQ(store.loadLibrary().size(), 1u);

    // A plain file where the folder should be: the save must fail and say so.
    writeFile(temp.path() + "/datei", "x");
    PuzzleLibraryStore blocked(temp.path() + "/datei/Sendrovi");
    const auto error = blocked.saveTraining({});
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->isEmpty());
}

TEST(PuzzleLibraryStore, TrainingRecordWithUnknownOutcomeIsSkipped) {
    QTemporaryDir temp;
    PuzzleLibraryStore store(temp.path());
    TrainingRecord record;
    record.key = "preset:A";
    record.title = "A";
    record.reference = TrainingReference::preset("A");
    record.lastPlayed = QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());
    ASSERT_FALSE(store.saveTraining({record}));
    EXPECT_EQ(store.loadTraining(), std::vector<TrainingRecord>{record});

    Json json = record.toJson();
    json["lastOutcome"] = "Clean";
    writeFile(temp.path() + "/training.json", prettyJson(Json::array({json})));
    EXPECT_TRUE(store.loadTraining().empty());
    EXPECT_TRUE(store.lastLoadProblem());
}

// What the view model makes of its stored data: the library, training and saved-puzzle files
// when they are damaged or written by another process at the same time.
#include "OnlinePuzzleFixture.h"
#include "ViewModelHarness.h"
#include "models/JsonArrayFile.h"
#include "models/PuzzleLibraryStore.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace sendrovi::app::testing {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString storage(ViewModelHarness& harness) {
    return harness.folder.filePath(QStringLiteral("storage"));
}

QStringList titles(const std::vector<LibraryPuzzle>& puzzles) {
    QStringList list;
    for (const auto& puzzle : puzzles) list << puzzle.title;
    return list;
}

// Something other than a regular file where a file belongs; each must neither block nor be
// followed into a device.
struct Intruder {
    const char* name;
    std::function<void(const QString& path)> make;
};

const Intruder kIntruders[] = {
    {"FIFO", [](const QString& path) { ASSERT_EQ(::mkfifo(qPrintable(path), 0600), 0); }},
    {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
    {"link to an endless device",
     [](const QString& path) { ASSERT_EQ(::symlink("/dev/zero", qPrintable(path)), 0); }},
};

// ---- Two processes on one stores folder

// Instance A saved a puzzle, then B saved another: the file held only B's, and A deleting its
// own entry emptied it.
TEST(StoredData, TwoViewModelsOnOneFolderKeepEachOthersLibraryEntries) {
    ViewModelHarness harnessA;
    ViewModelHarness harnessB;
    SolverViewModel& a = harnessA.make();
    auto servicesB = harnessB.services();
    servicesB.storageDirectory = storage(harnessA);
    SolverViewModel b(servicesB);

    const auto fromA = a.saveCurrentPositionToLibrary("Von A", {}, {}, {}, std::nullopt, {});
    ASSERT_TRUE(fromA);
    ASSERT_TRUE(b.saveCurrentPositionToLibrary("Von B", {}, {}, {}, std::nullopt, {}));
    EXPECT_EQ(titles(b.libraryPuzzles()), QStringList({"Von B", "Von A"}));

    a.deleteLibraryPuzzle(*fromA);
    EXPECT_FALSE(a.libraryWriteError());
    EXPECT_EQ(titles(a.libraryPuzzles()), QStringList({"Von B"})) << "A now shows B's entry";
    PuzzleLibraryStore reader(storage(harnessA));
    EXPECT_EQ(titles(reader.loadLibrary()), QStringList({"Von B"}));
}

// ---- Damaged stores

// One number beyond a double's range made the whole library unreadable.
TEST(StoredData, ALibraryEntryWithAnUnreadableNumberIsSkippedAlone) {
    ViewModelHarness harness;
    LibraryPuzzle puzzle;
    puzzle.fen = QString::fromLatin1(Position::startFEN.data());
    puzzle.createdAt = QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), QTimeZone::utc());
    QByteArray entries;
    for (const char* title : {"Eins", "Zwei", "Drei"}) {
        puzzle.id = QUuid::createUuid();
        puzzle.title = QString::fromLatin1(title);
        QByteArray text = QByteArray::fromStdString(puzzle.toJson().dump());
        if (puzzle.title == "Zwei") text.replace("{", "{\"rating\": 1e400, ");
        entries += (entries.isEmpty() ? "" : ",\n") + text;
    }
    writeFile(storage(harness) + "/library.json", "[" + entries + "]");

    const SolverViewModel& model = harness.make();
    EXPECT_EQ(titles(model.libraryPuzzles()), QStringList({"Eins", "Drei"}));
    ASSERT_TRUE(model.storeProblemMessage());
    EXPECT_TRUE(model.storeProblemMessage()->contains(
        QString::fromUtf8("1 unlesbare Einträge in „library.json“")))
        << model.storeProblemMessage()->toStdString();
}

// Saved online puzzles went missing without a word.
TEST(StoredData, DamagedSavedPuzzlesAreReportedLikeTheOtherStores) {
    const auto savedFile = [](ViewModelHarness& harness) {
        return storage(harness) + "/saved_puzzles.json";
    };
    {
        SCOPED_TRACE("one of three entries damaged");
        ViewModelHarness harness;
        Json array = Json::array();
        for (const char* id : {"AAAAA", "BBBBB", "CCCCC"}) {
            Json puzzle = fixtures::onlinePuzzle(QString::fromLatin1(id)).toJson(DateCoding::secondsSince2001);
            if (std::string(id) == "BBBBB") puzzle.erase("rating");
            array.push_back(puzzle);
        }
        writeFile(savedFile(harness), prettyJson(array));
        SolverViewModel& model = harness.make();
        EXPECT_EQ(model.savedPuzzles().size(), 2u);
        ASSERT_TRUE(model.storeProblemMessage());
        EXPECT_TRUE(model.storeProblemMessage()->contains(
            QString::fromUtf8("1 unlesbare Einträge in „saved_puzzles.json“")))
            << model.storeProblemMessage()->toStdString();
        EXPECT_TRUE(model.storeProblemMessage()->contains("aufbewahrt"));

        // Told once: the file now holds what could be read.
        model.setStoreProblemMessage(std::nullopt);
        model.refreshSavedPuzzles();
        EXPECT_EQ(model.savedPuzzles().size(), 2u);
        EXPECT_FALSE(model.storeProblemMessage());
    }
    {
        SCOPED_TRACE("truncated");
        ViewModelHarness harness;
        writeFile(savedFile(harness), "[{\"id\": \"AAA");
        const SolverViewModel& model = harness.make();
        EXPECT_TRUE(model.savedPuzzles().empty());
        ASSERT_TRUE(model.storeProblemMessage());
        EXPECT_TRUE(model.storeProblemMessage()->contains(
            QString::fromUtf8("„saved_puzzles.json“ ist beschädigt")));
    }
    for (const Intruder& intruder : kIntruders) {
        SCOPED_TRACE(intruder.name);
        ViewModelHarness harness;
        intruder.make(savedFile(harness));
        const SolverViewModel& model = harness.make();
        EXPECT_TRUE(model.savedPuzzles().empty());
        ASSERT_TRUE(model.storeProblemMessage());
        EXPECT_TRUE(model.storeProblemMessage()->contains("Keine reguläre Datei"))
            << model.storeProblemMessage()->toStdString();
    }
}

// A file damaged while the application runs is reported when the list is next read.
TEST(StoredData, SavedPuzzlesDamagedWhileRunningAreReportedOnRefresh) {
    ViewModelHarness harness;
    SolverViewModel& model = harness.make();
    EXPECT_FALSE(model.storeProblemMessage());
    writeFile(storage(harness) + "/saved_puzzles.json", "kein JSON");
    model.refreshSavedPuzzles();
    ASSERT_TRUE(model.storeProblemMessage());
    EXPECT_TRUE(model.storeProblemMessage()->contains("saved_puzzles.json"));
}

} // namespace
} // namespace sendrovi::app::testing

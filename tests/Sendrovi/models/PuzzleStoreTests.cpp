/*
 * Tests PuzzleStore, which keeps saved online puzzles in one JSON array file, and readJsonArray,
 * the reader that splits such a file into elements. Each test points a store at a path inside a
 * QTemporaryDir and calls savePuzzle, deletePuzzle, isSaved and loadSavedPuzzles, then checks both
 * the returned list and the bytes on disk. editFile lets a test damage the saved text between
 * calls, and ids turns a list into one comparable string of provider:id pairs. A false result from
 * savePuzzle or deletePuzzle is treated as no error. lastLoadProblem holds a message after a load
 * that met damage, and the next load clears it.
 */
#include "OnlinePuzzleFixture.h"
#include "models/JsonArrayFile.h"
#include "models/JsonCoding.h"
#include "models/PuzzleStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace sendrovi;
using namespace sendrovi::app;

namespace {

using fixtures::onlinePuzzle;

// Rewrites the file with what `edit` makes of its text.
void editFile(const QString& path, const std::function<void(QByteArray&)>& edit) {
    // The file is closed and reopened with Truncate, so edited text shorter than the old text
    // leaves no stale tail; an ASSERT here ends only this helper, not the calling test.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    edit(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Each entry becomes provider:id, for example Lichess:A, so order and identity are checked in one
// comparison.
QStringList ids(const std::vector<OnlinePuzzle>& puzzles) {
    QStringList list;
    for (const auto& p : puzzles) list << p.provider + ":" + p.id;
    return list;
}

} // namespace

TEST(PuzzleStore, MissingFileSaveOrderAndReplace) {
    QTemporaryDir temp;
    // The folder neu does not exist yet: reading, checking and deleting against a missing file
    // give empty or false results and must not create the file.
    PuzzleStore store(temp.path() + "/neu/saved_puzzles.json");
    EXPECT_TRUE(store.loadSavedPuzzles().empty());
    EXPECT_FALSE(store.isSaved("A", "Lichess"));
    EXPECT_FALSE(store.deletePuzzle("A", "Lichess"));
    EXPECT_FALSE(QFile::exists(store.filePath()));

    // Each new save goes to the front, so saving A, B, C reads back C, B, A.
    for (const char* id : {"A", "B", "C"}) ASSERT_FALSE(store.savePuzzle(onlinePuzzle(id)));
    EXPECT_EQ(ids(store.loadSavedPuzzles()).join(','), "Lichess:C,Lichess:B,Lichess:A");

    // Saving B again with a different fixture value replaces the entry where it stands: the order
    // stays C, B, A and the middle element is the new B.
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
    // The same id under another provider is a separate entry, so deleting the Andere one leaves
    // the Lichess one saved.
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
    // The expected value 1,700,000,000.25 − 978,307,200 = 721,692,800.25 keeps its quarter second,
    // so the field must be written as a floating number, and reading it back must give the
    // fixture's value unchanged.
    EXPECT_DOUBLE_EQ(json[0]["fetchedAt"].get<double>(), 1'700'000'000.25 - 978'307'200.0);
    EXPECT_EQ(store.loadSavedPuzzles().front(), onlinePuzzle("A"));
}

// A damaged file used to show as an empty or shorter list without a word.
TEST(PuzzleStore, DamagedFileIsKeptAsideAtOnceAndReported) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/saved_puzzles.json");
    {
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The array never closes, so the file as a whole cannot be parsed.
        file.write("[{\"id\":\"kaputt\"}");
    }
    EXPECT_FALSE(store.isSaved("kaputt", "Lichess"));
    EXPECT_FALSE(store.lastLoadProblem()) << "the saved test only reads";
    EXPECT_TRUE(store.loadSavedPuzzles().empty());
    // The load has moved the damaged file aside under a *.defekt-* name with its bytes intact, and
    // its message names that backup's full path.
    const QStringList backups = QDir(temp.path()).entryList({"*.defekt-*"}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    ASSERT_TRUE(store.lastLoadProblem());
    EXPECT_TRUE(store.lastLoadProblem()->contains(temp.path() + "/" + backups.front()))
        << store.lastLoadProblem()->toStdString();
    QFile backup(temp.path() + "/" + backups.front());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "[{\"id\":\"kaputt\"}");

    // With the file moved away, the second load sees no file and reports nothing; a later save
    // writes a fresh file and makes no second backup.
    EXPECT_TRUE(store.loadSavedPuzzles().empty());
    EXPECT_FALSE(store.lastLoadProblem()) << "told once";
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A")));
    EXPECT_EQ(store.loadSavedPuzzles().size(), 1u);
    EXPECT_EQ(QDir(temp.path()).entryList({"*.defekt-*"}, QDir::Files).size(), 1);
}

// A save finds the file damaged since it was last loaded: the file is copied before it is
// replaced.
TEST(PuzzleStore, FileDamagedSinceTheLoadIsBackedUpBeforeASaveReplacesIt) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/saved_puzzles.json");
    // This first load finds no file, so the damage written below appears only after the store last
    // read it.
    EXPECT_TRUE(store.loadSavedPuzzles().empty());
    {
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[{\"id\":\"kaputt\"}");
    }
    EXPECT_FALSE(store.deletePuzzle("x", "Lichess")); // left alone
    // The save must notice the unreadable file and copy it to a *.defekt-* backup before writing
    // the list that holds only A.
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A")));
    const QStringList backups = QDir(temp.path()).entryList({"*.defekt-*"}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    QFile backup(temp.path() + "/" + backups.front());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "[{\"id\":\"kaputt\"}");
    EXPECT_EQ(store.loadSavedPuzzles().size(), 1u);
}

// A number beyond a double's range is a JSON parse error: it made the whole file unreadable.
TEST(PuzzleStore, AnElementWithAnUnreadableNumberIsSkippedAlone) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/saved_puzzles.json");
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A")));
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("B")));
    // Replaces the first rating 1500 in the text with 1e400, beyond a double's range; this relies
    // on the fixture writing that rating with exactly this spacing.
    editFile(store.filePath(), [](QByteArray& text) {
        const QByteArray rating = "\"rating\": 1500";
        text.replace(text.indexOf(rating), rating.size(), "\"rating\": 1e400");
    });
    // B was saved last and stands first in the file, so its element is the edited one; A alone is
    // read back, and the message counts one skipped entry.
    EXPECT_EQ(ids(store.loadSavedPuzzles()).join(','), "Lichess:A");
    ASSERT_TRUE(store.lastLoadProblem());
    EXPECT_TRUE(store.lastLoadProblem()->startsWith(
        QString::fromUtf8("1 unlesbarer Eintrag in „saved_puzzles.json“ wurde übersprungen.")))
        << store.lastLoadProblem()->toStdString();
}

// Element texts are cut apart at the commas of the top level only.
TEST(PuzzleStore, ElementsAreCutApartOnlyAtTheirOwnCommas) {
    struct Case {
        const char* text;
        std::size_t read;
        std::size_t unreadable;
        bool damaged;
    };
    // In the first case the commas inside [1, 2] and inside the string "x,]}\"" with its escaped
    // quote must not split, giving three elements: 1e400 is unreadable and two are read. In
    // "[1e400,]" the empty piece after the trailing comma counts as a second unreadable element.
    // Text that never closes, text after the array, or a top level that is not an array marks the
    // whole file damaged with nothing read.
    const Case cases[] = {
        {"[1e400, {\"a\": [1, 2], \"b\": \"x,]}\\\"\"}, 3]", 2, 1, true},
        {" [ ] ", 0, 0, false},
        {"[1e400,]", 0, 2, true},
        {"[1e400, {\"a\": 1}", 0, 0, true}, // does not close: the whole file is damaged
        {"[1e400, 2] x", 0, 0, true},       // text after the array
        {"{\"a\": 1e400}", 0, 0, true},     // no array at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QTemporaryDir temp;
        const QString path = temp.path() + "/list.json";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        const RawJsonArray raw = readJsonArray(path);
        EXPECT_EQ(raw.elements.size(), c.read);
        EXPECT_EQ(raw.unreadable, c.unreadable);
        EXPECT_EQ(raw.isDamaged, c.damaged);
    }
}

TEST(PuzzleStore, OneBadElementKeepsTheOthers) {
    QTemporaryDir temp;
    PuzzleStore store(temp.path() + "/saved_puzzles.json");
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("A")));
    ASSERT_FALSE(store.savePuzzle(onlinePuzzle("B")));
    // Removes rating from B, the first element, through a real JSON rewrite; B then fails to
    // decode while A still loads.
    editFile(store.filePath(), [](QByteArray& text) {
        Json json = Json::parse(text.toStdString());
        json[0].erase("rating");
        text = QByteArray::fromStdString(json.dump());
    });
    EXPECT_EQ(ids(store.loadSavedPuzzles()).join(','), "Lichess:A");
}

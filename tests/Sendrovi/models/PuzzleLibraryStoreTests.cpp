/*
 * Checks PuzzleLibraryStore, which keeps the puzzle library and the training records as JSON
 * arrays in library.json and training.json in one folder. Loading returns what could be read and
 * sets lastLoadProblem. A file that is damaged, too large, too deeply nested or not a regular file
 * is kept aside under a name containing .defekt-, and the message names that copy. Saving creates
 * the folder if needed and reports failures in its error. It also merges with whatever another
 * store wrote since this one loaded, and returns the merged items.
 */
#include "models/PuzzleLibraryStore.h"

#include "models/JsonArrayFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

using namespace sendrovi::app;

namespace {

LibraryPuzzle libraryPuzzle(const QString& title) {
    // Each call draws a fresh random id, so puzzles with the same title still differ. The date is
    // fixed to whole seconds, as JSON stores it.
    return LibraryPuzzle{QUuid::createUuid(), title, QStringLiteral("8/8/8/8/8/8/8/K6k w - - 0 1"),
                         {}, {}, {}, std::nullopt, {}, false,
                         QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), QTimeZone::utc())};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT in a void helper returns only from the helper; the calling test goes on, marked as
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs the test body in another local time zone and restores the old one afterwards.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone) {
        // Saves any previous TZ so the destructor can put it back; tzset makes the C library read
        // the new value.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalTimeZone() {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // Not copyable, so the old zone is restored exactly once.
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

QStringList backups(const QString& folder) {
    // Lists plain files only.
    return QDir(folder).entryList({QStringLiteral("*.defekt-*")}, QDir::Files);
}

} // namespace

TEST(PuzzleLibraryStore, FirstStartCreatesTheFolderAndTheFirstSaveTheFile) {
    QTemporaryDir temp;
    const QString folder = temp.path() + "/a/b/Sendrovi";
    // The constructor creates the missing nested folders; the files themselves only appear on the
    // first save.
    PuzzleLibraryStore store(folder);
    EXPECT_TRUE(QDir(folder).exists());
    // Missing files load as empty lists without a problem.
    EXPECT_TRUE(store.loadLibrary().empty());
    EXPECT_TRUE(store.loadTraining().empty());
    EXPECT_FALSE(store.lastLoadProblem());

    const std::vector<LibraryPuzzle> list{libraryPuzzle("Zwei"), libraryPuzzle("Eins")};
    EXPECT_FALSE(store.saveLibrary(list).error);
    EXPECT_EQ(store.loadLibrary(), list);
    // Saving an empty list leaves a file that loads as empty.
    EXPECT_FALSE(store.saveLibrary({}).error);
    EXPECT_TRUE(store.loadLibrary().empty());
}

TEST(PuzzleLibraryStore, WritesSortedKeysAndIsoDates) {
    QTemporaryDir temp;
    PuzzleLibraryStore store(temp.path());
    ASSERT_FALSE(store.saveLibrary({libraryPuzzle("Eins")}).error);
    QFile file(temp.path() + "/library.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("\"createdAt\": \"2025-03-14T09:26:53Z\""));
    // Keys are written in sorted order, so author comes before createdAt and source before title.
    EXPECT_LT(text.indexOf("\"author\""), text.indexOf("\"createdAt\""));
    EXPECT_LT(text.indexOf("\"source\""), text.indexOf("\"title\""));
}

// A damaged file used to be copied aside only by the next save, and nobody was told.
TEST(PuzzleLibraryStore, DamagedFileIsKeptAsideAtOnceAndTheProblemNamesTheCopy) {
    QTemporaryDir temp;
    PuzzleLibraryStore store(temp.path());
    // A cut-off array: loading it must keep the original bytes in a copy at once.
    writeFile(temp.path() + "/library.json", "[{\"author\": \"abgeschnit");
    EXPECT_TRUE(store.loadLibrary().empty());
    const QStringList saved = backups(temp.path());
    ASSERT_EQ(saved.size(), 1);
    ASSERT_TRUE(store.lastLoadProblem());
    EXPECT_TRUE(store.lastLoadProblem()->contains("„library.json“ ist beschädigt"))
        << store.lastLoadProblem()->toStdString();
    EXPECT_TRUE(store.lastLoadProblem()->contains(temp.path() + "/" + saved.front()));
    QFile backup(temp.path() + "/" + saved.front());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "[{\"author\": \"abgeschnit");

    // The file now holds what could be read: the next start loads it without a word.
    EXPECT_TRUE(store.loadLibrary().empty());
    EXPECT_FALSE(store.lastLoadProblem());
    ASSERT_FALSE(store.saveLibrary({libraryPuzzle("Neu")}).error);
    EXPECT_EQ(store.loadLibrary().size(), 1u);
    EXPECT_EQ(backups(temp.path()).size(), 1) << "no further copy";
}

TEST(PuzzleLibraryStore, OneBadEntryDoesNotWipeTheOthers) {
    QTemporaryDir temp;
    PuzzleLibraryStore store(temp.path());
    const LibraryPuzzle good = libraryPuzzle("Gut");
    // Removing the required notes key makes this entry unreadable, while the array itself still
    // parses.
    Json bad = libraryPuzzle("Schlecht").toJson();
    bad.erase("notes");
    writeFile(temp.path() + "/library.json",
              prettyJson(Json::array({good.toJson(), bad})));
    const auto loaded = store.loadLibrary();
    // Only the bad entry is dropped: the good one loads, and a problem is still reported.
    EXPECT_EQ(loaded, std::vector<LibraryPuzzle>{good});
    EXPECT_TRUE(store.lastLoadProblem());
    ASSERT_FALSE(store.saveLibrary(loaded).error);
    // The copy made while loading is the only one; saving the reduced list adds none.
    EXPECT_EQ(backups(temp.path()).size(), 1);
}

TEST(PuzzleLibraryStore, DeletedFolderIsCreatedAgainAndWriteFailuresAreReported) {
    QTemporaryDir temp;
    const QString folder = temp.path() + "/Sendrovi";
    PuzzleLibraryStore store(folder);
    // The folder vanishes after the constructor made it, so the save has to create it again.
    QDir(folder).removeRecursively();
    EXPECT_FALSE(store.saveLibrary({libraryPuzzle("Eins")}).error);
    EXPECT_EQ(store.loadLibrary().size(), 1u);

    // A plain file where the folder should be: the save must fail and say so.
    writeFile(temp.path() + "/datei", "x");
    // The folder path runs through a regular file, so it cannot be created.
    PuzzleLibraryStore blocked(temp.path() + "/datei/Sendrovi");
    const auto error = blocked.saveTraining({}).error;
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
    // A valid record round-trips unchanged.
    ASSERT_FALSE(store.saveTraining({record}).error);
    EXPECT_EQ(store.loadTraining(), std::vector<TrainingRecord>{record});

    Json json = record.toJson();
    // An outcome name the store does not know makes it skip the record and report a problem.
    json["lastOutcome"] = "Clean";
    writeFile(temp.path() + "/training.json", prettyJson(Json::array({json})));
    EXPECT_TRUE(store.loadTraining().empty());
    EXPECT_TRUE(store.lastLoadProblem());
}

TEST(PuzzleLibraryStore, UtcDatesReadTheSameInEveryLocalTimeZone) {
    // 02:30 on the last Sunday of March does not exist as Berlin local time; as UTC it does.
    const LocalTimeZone berlin("Europe/Berlin");
    QTemporaryDir temp;
    PuzzleLibraryStore store(temp.path());
    LibraryPuzzle entry = libraryPuzzle("Zeitumstellung");
    entry.createdAt = QDateTime(QDate(2025, 3, 30), QTime(2, 30), QTimeZone::utc());
    Json json = entry.toJson();
    ASSERT_EQ(json["createdAt"], "2025-03-30T02:30:00Z");
    writeFile(temp.path() + "/library.json", prettyJson(Json::array({json})));
    EXPECT_EQ(store.loadLibrary(), std::vector<LibraryPuzzle>{entry});
    EXPECT_FALSE(store.lastLoadProblem());
    // Round trips across the spring and autumn clock changes and a leap day must give the same
    // text back.
    for (const char* text :
         {"2025-03-30T02:30:00Z", "2025-10-26T02:30:00Z", "2024-02-29T23:59:59Z"}) {
        const auto date = parseIso8601(QString::fromLatin1(text));
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(iso8601Text(*date), QString::fromLatin1(text));
    }
    // An impossible date, hour 24 and a space instead of T are refused.
    for (const char* text :
         {"2025-02-30T12:00:00Z", "2025-03-30T24:00:00Z", "2025-03-30 02:30:00Z"})
        EXPECT_FALSE(parseIso8601(QString::fromLatin1(text))) << text;
}

// What stands at "library.json" instead of a list the application wrote. None may crash,
// block or exhaust the start; each loads as an empty library with a German reason and is kept
// aside, and the next save writes a fresh file.
TEST(PuzzleLibraryStore, HostileFilesLoadEmptyAndAreKeptAsideOnSave) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* reason;
    };
    // A million nested brackets are refused by the nesting check. /dev/zero behind a link, a FIFO
    // and a folder are refused as not regular files, so nothing endless is read and nothing waits
    // for a writer.
    const Case cases[] = {
        {"deeply nested array",
         [](const QString& path) {
             writeFile(path, QByteArray(1'000'000, '[') + QByteArray(1'000'000, ']'));
         },
         "verschachtelt"},
        {"link to an endless device",
         [](const QString& path) { ASSERT_EQ(::symlink("/dev/zero", qPrintable(path)), 0); },
         "Keine reguläre Datei"},
        {"FIFO without a writer",
         [](const QString& path) { ASSERT_EQ(::mkfifo(qPrintable(path), 0600), 0); },
         "Keine reguläre Datei"},
        // Not readable even with every access right: a folder where the file belongs.
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
         "Keine reguläre Datei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        const QString path = temp.path() + "/library.json";
        c.make(path);
        PuzzleLibraryStore store(temp.path());
        EXPECT_TRUE(store.loadLibrary().empty());
        const auto problem = store.lastLoadProblem();
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains("library.json")) << problem->toStdString();
        EXPECT_TRUE(problem->contains(QString::fromUtf8(c.reason))) << problem->toStdString();

        const std::vector<LibraryPuzzle> list{libraryPuzzle("Neu")};
        ASSERT_FALSE(store.saveLibrary(list).error);
        EXPECT_EQ(store.loadLibrary(), list);
        EXPECT_FALSE(store.lastLoadProblem());
        // All entry kinds are counted, since what was kept may be a link, a FIFO or a folder
        // rather than a plain file.
        const QStringList kept = QDir(temp.path())
                                     .entryList({QStringLiteral("library.json.defekt-*")},
                                                QDir::AllEntries | QDir::System);
        EXPECT_EQ(kept.size(), 1);
    }
}

TEST(PuzzleLibraryStore, FileAboveTheSizeCapIsNotRead) {
    QTemporaryDir temp;
    QFile file(temp.path() + "/training.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the cap is enough to refuse the file; resize makes a sparse file, so no data
    // is written.
    ASSERT_TRUE(file.resize(qint64(kMaxStoreFileBytes) + 1)); // sparse: costs no disk
    file.close();
    PuzzleLibraryStore store(temp.path());
    EXPECT_TRUE(store.loadTraining().empty());
    ASSERT_TRUE(store.lastLoadProblem());
    // The message names the file, the limit and the name the file was kept as.
    EXPECT_TRUE(store.lastLoadProblem()->startsWith(
        QString::fromUtf8("„training.json“ konnte nicht gelesen werden: Datei ist größer als "
                          "64 MB. Die Datei wurde unverändert als „")))
        << store.lastLoadProblem()->toStdString();
}

TEST(PuzzleLibraryStore, NestingUpToTheCapStillReads) {
    // The depth here is exactly kMaxJsonNesting: one outer bracket plus kMaxJsonNesting - 1 inner
    // ones. It passes the check and still parses.
    QByteArray nested =
        "[" + QByteArray(kMaxJsonNesting - 1, '[') + QByteArray(kMaxJsonNesting - 1, ']') + "]";
    EXPECT_FALSE(exceedsJsonNesting(nested, kMaxJsonNesting));
    EXPECT_TRUE(parseJson(nested));
    // One more outer pair exceeds the cap. In the next check the escaped quote does not end the
    // string, so the hundred brackets stay inside it and the depth stays 1, within a cap of 2.
    EXPECT_TRUE(exceedsJsonNesting("[" + nested + "]", kMaxJsonNesting));
    // Brackets inside strings do not count.
    EXPECT_FALSE(exceedsJsonNesting("[\"" + QByteArray(100, '[') + "\\\"\"]", 2));
}

// Another process saved the file between this store's load and its save: the save used to
// write the caller's list over it, dropping what the other one added.
TEST(PuzzleLibraryStore, ASaveKeepsWhatAnotherWriterChangedSinceItWasRead) {
    using List = std::vector<LibraryPuzzle>;
    // Returns a reference into list, so the title must be present.
    const auto find = [](List& list, const char* title) -> LibraryPuzzle& {
        return *std::find_if(list.begin(), list.end(),
                             [&](const LibraryPuzzle& p) { return p.title == title; });
    };
    const auto erase = [](List& list, const char* title) {
        std::erase_if(list, [&](const LibraryPuzzle& p) { return p.title == title; });
    };
    struct Case {
        const char* name;
        std::function<void(List&)> other; // saved first, by another store
        std::function<void(List&)> ours;  // saved next, from the list read before
        const char* written;
    };
    // The file starts as X, Y. The expected merges: our new entries come first, then the other
    // writer's, then the old order. The other's deletion holds although our list still has X.
    // Changes to different entries are both kept, and on the same entry ours wins. Our deletion
    // holds, and with no other writer our list is written as is.
    const Case cases[] = {
        {"both add", [](List& l) { l.insert(l.begin(), libraryPuzzle("Z")); },
         [](List& l) { l.insert(l.begin(), libraryPuzzle("W")); }, "W,Z,X,Y"},
        {"the other deletes, we add", [&](List& l) { erase(l, "X"); },
         [](List& l) { l.insert(l.begin(), libraryPuzzle("W")); }, "W,Y"},
        {"each changes another entry", [&](List& l) { find(l, "X").notes = "B"; },
         [&](List& l) { find(l, "Y").notes = "A"; }, "X:B,Y:A"},
        {"both change one entry: ours wins", [&](List& l) { find(l, "X").notes = "B"; },
         [&](List& l) { find(l, "X").notes = "A"; }, "X:A,Y"},
        {"we delete, the other changes another", [&](List& l) { find(l, "Y").notes = "B"; },
         [&](List& l) { erase(l, "X"); }, "Y:B"},
        {"nobody else wrote", [](List&) {}, [&](List& l) { erase(l, "Y"); }, "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        ASSERT_FALSE(PuzzleLibraryStore(temp.path())
                         .saveLibrary({libraryPuzzle("X"), libraryPuzzle("Y")})
                         .error);
        PuzzleLibraryStore ours(temp.path());
        PuzzleLibraryStore other(temp.path());
        // Both stores read the same X, Y before either saves, so our save works from a stale list.
        List mine = ours.loadLibrary();
        List theirs = other.loadLibrary();
        c.other(theirs);
        ASSERT_FALSE(other.saveLibrary(theirs).error);
        c.ours(mine);
        const auto saved = ours.saveLibrary(mine);
        ASSERT_FALSE(saved.error);

        QStringList written;
        // Each entry is written as its title, or title:notes when notes are set, so order and
        // content compare in one string.
        for (const LibraryPuzzle& p : PuzzleLibraryStore(temp.path()).loadLibrary())
            written << (p.notes.isEmpty() ? p.title : p.title + ":" + p.notes);
        EXPECT_EQ(written.join(','), c.written);
        EXPECT_EQ(saved.items, PuzzleLibraryStore(temp.path()).loadLibrary())
            << "the caller learns what the file holds";
    }
}

TEST(PuzzleLibraryStore, TrainingRecordsOfTwoWritersAreBothKept) {
    QTemporaryDir temp;
    const auto record = [](const char* title) {
        TrainingRecord r;
        r.key = QStringLiteral("preset:") + title;
        r.title = title;
        r.reference = TrainingReference::preset(title);
        r.attempts = 1;
        r.lastPlayed = QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());
        return r;
    };
    // Both stores load the empty file, then each saves one record.
    PuzzleLibraryStore a(temp.path());
    PuzzleLibraryStore b(temp.path());
    EXPECT_TRUE(a.loadTraining().empty());
    EXPECT_TRUE(b.loadTraining().empty());
    ASSERT_FALSE(a.saveTraining({record("A")}).error);
    const auto saved = b.saveTraining({record("B")});
    ASSERT_FALSE(saved.error);
    // The second save keeps the first writer's record and puts its own before it.
    ASSERT_EQ(saved.items.size(), 2u);
    EXPECT_EQ(saved.items[0].key, "preset:B") << "the newest first";
    EXPECT_EQ(saved.items[1].key, "preset:A");
}

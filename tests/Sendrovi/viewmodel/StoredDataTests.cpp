// What the view model makes of its stored data: the settings file and its numbers, the
// library, training and saved-puzzle files when they are damaged or written by another
// process at the same time.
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
    for (const auto& puzzle : puzzles)
        list << puzzle.title;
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

// ---- The settings file

TEST(StoredData, SomethingElseAtTheSettingsPathIsMovedAsideAndToldOnce) {
    for (const Intruder& intruder : kIntruders) {
        SCOPED_TRACE(intruder.name);
        ViewModelHarness harness;
        const QString path = harness.folder.filePath(QStringLiteral("config/Sendrovi.conf"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        intruder.make(path);

        OpenedSettings opened = openSettingsFile(path);
        ASSERT_TRUE(opened.problem);
        auto services = harness.services();
        services.settings = opened.settings;
        services.settingsProblem = opened.problem;
        auto model = std::make_unique<SolverViewModel>(services);
        ASSERT_TRUE(model->storeProblemMessage());
        EXPECT_TRUE(model->storeProblemMessage()->contains(path))
            << model->storeProblemMessage()->toStdString();
        EXPECT_TRUE(model->storeProblemMessage()->contains("Standardwerten"));
        EXPECT_EQ(model->maxDepth(), 8);

        // The settings are kept again, in a regular file; the next start says nothing.
        model->setMaxDepth(12);
        model.reset();
        EXPECT_TRUE(QFileInfo(path).isFile());
        const OpenedSettings again = openSettingsFile(path);
        EXPECT_FALSE(again.problem);
        EXPECT_EQ(again.settings->value("Halvmark_MaxDepth").toInt(), 12);
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                      .entryList({"Sendrovi.conf.defekt-*"}, QDir::AllEntries | QDir::System)
                      .size(),
                  1);
    }
}

// The alert's headline names what could not be read: the settings, whose path held no file,
// the other stored data, or both; once told, a later problem is told by its own kind.
TEST(StoredData, TheHeadlineNamesWhatCouldNotBeRead) {
    const QString settingsOnly = QStringLiteral("Die Einstellungen konnten nicht gelesen werden.");
    const QString dataOnly =
        QStringLiteral("Gespeicherte Daten konnten nicht vollständig gelesen werden.");
    const QString both = QStringLiteral(
        "Die Einstellungen und gespeicherte Daten konnten nicht vollständig gelesen werden.");
    for (const bool settingsDamaged : {false, true})
        for (const bool libraryDamaged : {false, true}) {
            if (!settingsDamaged && !libraryDamaged) continue;
            SCOPED_TRACE(std::string(settingsDamaged ? "settings " : "") +
                         (libraryDamaged ? "library" : ""));
            ViewModelHarness harness;
            auto services = harness.services();
            if (settingsDamaged) {
                const QString path = harness.folder.filePath(QStringLiteral("Sendrovi.conf"));
                ASSERT_TRUE(QDir().mkpath(path));
                OpenedSettings opened = openSettingsFile(path);
                services.settings = opened.settings;
                services.settingsProblem = opened.problem;
            }
            ASSERT_TRUE(QDir().mkpath(storage(harness)));
            if (libraryDamaged) writeFile(storage(harness) + "/library.json", "kein JSON");
            services.storageDirectory = storage(harness);
            SolverViewModel model(services);
            ASSERT_TRUE(model.storeProblemMessage());
            EXPECT_EQ(model.storeProblemHeadline(),
                      settingsDamaged ? (libraryDamaged ? both : settingsOnly) : dataOnly);

            // Told; saved puzzles damaged later are stored data alone.
            model.setStoreProblemMessage(std::nullopt);
            writeFile(storage(harness) + "/saved_puzzles.json", "kein JSON");
            model.refreshSavedPuzzles();
            ASSERT_TRUE(model.storeProblemMessage());
            EXPECT_EQ(model.storeProblemHeadline(), dataOnly);
        }
}

// A FIFO whose name leaves no room for the backup's suffix: not even root can move it aside.
TEST(StoredData, SettingsThatCannotBeMovedAsideLiveForThisRunOnly) {
    ViewModelHarness harness;
    const QString path = harness.folder.filePath(QString(240, QLatin1Char('s')));
    ASSERT_EQ(::mkfifo(qPrintable(path), 0600), 0);

    OpenedSettings opened = openSettingsFile(path);
    ASSERT_TRUE(opened.problem);
    EXPECT_TRUE(opened.problem->contains("nicht gespeichert")) << opened.problem->toStdString();
    opened.settings->setValue("Halvmark_MaxDepth", 12);
    opened.settings->sync();
    EXPECT_EQ(opened.settings->value("Halvmark_MaxDepth").toInt(), 12);
}

// "nan" read as a number ran a time-limited search for ever; "inf" clamped to the limit's top;
// a number too large for its type ("1e400", beyond 64 bits) read as 0 and took the lowest bound.
TEST(StoredData, NumbersThatAreNoneTakeTheInitialValue) {
    struct Case {
        const char* key;
        const char* stored;
        std::function<bool(const SolverViewModel&)> property;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"Halvmark_SearchTimeLimit", "nan",
         [](const SolverViewModel& m) { return m.searchTimeLimit() == 2.0; }, "2"},
        {"Halvmark_SearchTimeLimit", "inf",
         [](const SolverViewModel& m) { return m.searchTimeLimit() == 2.0; }, "2"},
        {"Halvmark_SearchTimeLimit", "-inf",
         [](const SolverViewModel& m) { return m.searchTimeLimit() == 2.0; }, "2"},
        {"Halvmark_MaxDepth", "inf", [](const SolverViewModel& m) { return m.maxDepth() == 8; },
         "8"},
        {"Halvmark_AnalysisSecondsPerMove", "nan",
         [](const SolverViewModel& m) { return m.analysisSecondsPerMove() == 0.5; }, "0.5"},
        {"Halvmark_MaxDepth", "1e400", [](const SolverViewModel& m) { return m.maxDepth() == 8; },
         "8"},
        {"Halvmark_MaxDepth", "99999999999999999999999",
         [](const SolverViewModel& m) { return m.maxDepth() == 8; }, "8"},
        {"Halvmark_SearchTimeLimit", "1e400",
         [](const SolverViewModel& m) { return m.searchTimeLimit() == 2.0; }, "2"},
        {"Halvmark_SearchTimeLimit", "-1e400",
         [](const SolverViewModel& m) { return m.searchTimeLimit() == 2.0; }, "2"},
        {"Halvmark_MaxDepth", "-99999999999999999999999",
         [](const SolverViewModel& m) { return m.maxDepth() == 8; }, "8"},
        {"Halvmark_SearchThreads", "1e400",
         [](const SolverViewModel& m) { return m.searchThreads() == m.searchThreadDefault(); },
         nullptr},
        // No limit, not the largest one.
        {"Halvmark_ExternalEloLimit", "1e400",
         [](const SolverViewModel& m) { return !m.externalEloLimit(); }, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        ViewModelHarness harness;
        harness.store().setValue(QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
        harness.store().sync();
        const SolverViewModel& model = harness.make();
        EXPECT_TRUE(c.property(model));
        harness.store().sync();
        if (c.storedAfter) {
            EXPECT_EQ(harness.store().value(QString::fromLatin1(c.key)).toString(), c.storedAfter);
        }
    }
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
        QString::fromUtf8("1 unlesbarer Eintrag in „library.json“ wurde übersprungen.")))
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
            Json puzzle = fixtures::onlinePuzzle(QString::fromLatin1(id))
                              .toJson(DateCoding::secondsSince2001);
            if (std::string(id) == "BBBBB") puzzle.erase("rating");
            array.push_back(puzzle);
        }
        writeFile(savedFile(harness), prettyJson(array));
        SolverViewModel& model = harness.make();
        EXPECT_EQ(model.savedPuzzles().size(), 2u);
        ASSERT_TRUE(model.storeProblemMessage());
        EXPECT_TRUE(model.storeProblemMessage()->contains(
            QString::fromUtf8("1 unlesbarer Eintrag in „saved_puzzles.json“ wurde übersprungen.")))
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

// Fathom trusts its files: a damaged header made it read outside the mapping, recurse for
// ever or trip an assertion, which ended the program. Every table is now checked before
// Fathom may open it; damaged ones are named and left out, the rest of the folder is used.

#include "EndgameTestSupport.h"

#include "evaluation/SyzygyFileCheck.h"
#include "evaluation/SyzygyTablebase.h"
#include "rules/MoveGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace sendrovi {
namespace {

using testing::positionFromFEN;
using testing::syzygyFolder;
using testing::TemporaryFolder;
using Fault = SyzygyFileFault;
using RefusedFile = SyzygyTablebase::RefusedFile;
namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<fs::path> testTables() {
    std::vector<fs::path> tables;
    for (const auto& entry : fs::directory_iterator(syzygyFolder()))
        if (isSyzygyTableName(entry.path().filename().string())) tables.push_back(entry.path());
    std::sort(tables.begin(), tables.end());
    return tables;
}

// A copy of the test folder: links to its files, with the damaged ones as real copies.
void copyTestFolder(const fs::path& target,
                    const std::function<bool(const std::string& name, std::string& bytes)>& damage) {
    for (const fs::path& table : testTables()) {
        std::string bytes = readBytes(table);
        if (damage(table.filename().string(), bytes))
            writeBytes(target / table.filename(), bytes);
        else
            fs::create_symlink(table, target / table.filename());
    }
}

// A random legal position of the material of a table name ("KRvKP"), or none.
std::optional<Position> randomPosition(const std::string& material, std::mt19937& random, bool white) {
    std::string board(64, ' ');
    const std::size_t split = material.find('v');
    for (std::size_t i = 0; i < material.size(); ++i) {
        if (i == split) continue;
        const char piece = i < split ? material[i] : static_cast<char>(std::tolower(material[i]));
        int square = 0;
        do square = static_cast<int>(random() % 64);
        while (board[square] != ' ' || (std::toupper(piece) == 'P' && (square < 8 || square >= 56)));
        board[square] = piece;
    }
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int empty = 0;
        for (int file = 0; file < 8; ++file) {
            const char piece = board[rank * 8 + file];
            if (piece == ' ') {
                ++empty;
                continue;
            }
            if (empty) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += piece;
        }
        if (empty) fen += static_cast<char>('0' + empty);
        if (rank) fen += '/';
    }
    auto position = Position::fromFEN(fen + (white ? " w - - 0 1" : " b - - 0 1"));
    if (!position || MoveGenerator().isInCheck(opposite(position->sideToMove), *position))
        return std::nullopt;
    return position;
}

// Probes every material of the test folder the way the search and the solver do.
void probeEveryMaterial(int positionsEach) {
    auto& syzygy = SyzygyTablebase::shared();
    std::mt19937 random(7);
    for (const fs::path& table : testTables()) {
        if (table.extension() != ".rtbw") continue;
        for (int i = 0; i < positionsEach; ++i) {
            if (const auto position = randomPosition(table.stem().string(), random, i % 2 == 0)) {
                (void)syzygy.probeWDL(*position);
                if (i % 4 == 0) (void)syzygy.probeRoot(*position);
            }
        }
    }
}

// Every test table is accepted, and its header accounts for its length to the byte.
TEST(SyzygyFileCheck, EveryTestTableIsWhole) {
    const auto tables = testTables();
    ASSERT_EQ(tables.size(), 70u);
    for (const fs::path& table : tables) {
        SCOPED_TRACE(table.filename().string());
        const SyzygyFileInspection inspection = inspectSyzygyFile(table.string());
        EXPECT_FALSE(inspection.fault);
        EXPECT_EQ(((inspection.tableBytes + 63) & ~std::uint64_t{63}) + 16, fs::file_size(table));
        EXPECT_GT(inspection.headerBytes, 4u);
        EXPECT_LT(inspection.headerBytes, inspection.tableBytes);
    }
}

TEST(SyzygyFileCheck, NamesOfTables) {
    for (const char* name : {"KQvK.rtbw", "KPvKP.rtbz", "KRBNvKQP.rtbw"}) EXPECT_TRUE(isSyzygyTableName(name)) << name;
    for (const char* name : {"KQvK.txt", "KQvK", "QvK.rtbw", "KQKvK.rtbw", "KvKvK.rtbw", "KXvK.rtbw",
                             "KQRBNPvKQ.rtbw", "README.md"})
        EXPECT_FALSE(isSyzygyTableName(name)) << name;
}

// Damages of the kinds that ended the program in Fathom, each to one table: every one is
// refused for its reason, the rest of the folder still loads, and probing goes on.
TEST(SyzygyFileCheck, DamagedTablesAreRefusedAndTheRestLoads) {
    // KQvK.rtbw: a constant first table, then a compressed one at byte 12 (maximal code length
    // at 20, minimal at 21, 16 bytes of offsets, the symbol count at 38, the symbols from 40).
    struct Case {
        const char* file;
        const char* damage;
        std::function<void(std::string&)> apply;
        Fault fault;
    };
    const std::vector<Case> cases = {
        {"KQvK.rtbw", "magic zeroed", [](std::string& b) { b.replace(0, 4, 4, '\0'); }, Fault::wrongMagic},
        {"KQvK.rtbw", "random first 64 bytes",
         [](std::string& b) {
             std::mt19937 random(3);
             for (int i = 0; i < 64; ++i) b[i] = static_cast<char>(random());
         },
         Fault::wrongMagic},
        {"KQvK.rtbw", "65535 symbols claimed", [](std::string& b) { b[38] = '\xff'; b[39] = '\xff'; }, Fault::damagedHeader},
        {"KQvK.rtbw", "4095 symbols claimed", [](std::string& b) { b[38] = '\xff'; b[39] = '\x0f'; }, Fault::truncated},
        {"KQvK.rtbw", "a symbol made of itself", [](std::string& b) { b.replace(40, 3, 3, '\0'); }, Fault::damagedHeader},
        {"KQvK.rtbw", "a symbol made of a missing one", [](std::string& b) { b[40] = '\x40'; b[41] = '\x00'; b[42] = '\x00'; }, Fault::damagedHeader},
        {"KQvK.rtbw", "shortest code longer than the longest", [](std::string& b) { b[21] = 9; }, Fault::damagedHeader},
        {"KQvK.rtbw", "a won value of 250", [](std::string& b) { b[11] = '\xfa'; }, Fault::damagedHeader},
        {"KQvK.rtbw", "a piece that is not in the name", [](std::string& b) { b[8] = '\x44'; }, Fault::damagedHeader},
        {"KQvK.rtbw", "no table for Black to move", [](std::string& b) { b[4] = '\x30'; }, Fault::damagedHeader},
        {"KQvK.rtbw", "64 bytes appended", [](std::string& b) { b.append(64, '\0'); }, Fault::damagedHeader},
        {"KRvKP.rtbz", "cut by 64 bytes (Fathom's own length test passes)",
         [](std::string& b) { b.resize(b.size() - 64); }, Fault::truncated},
        {"KRvKP.rtbw", "cut to its first half", [](std::string& b) { b.resize(b.size() / 2); }, Fault::truncated},
        {"KBvK.rtbz", "empty", [](std::string& b) { b.clear(); }, Fault::wrongMagic},
    };
    auto& syzygy = SyzygyTablebase::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.damage);
        TemporaryFolder folder;
        copyTestFolder(folder.path, [&](const std::string& name, std::string& bytes) {
            if (name != c.file) return false;
            c.apply(bytes);
            return true;
        });
        EXPECT_EQ(checkSyzygyFile((folder.path / c.file).string()), c.fault);
        EXPECT_EQ(syzygy.load(folder.path.string()), 4);
        EXPECT_EQ(syzygy.refusedFiles(), (std::vector<RefusedFile>{{c.file, c.fault}}));
        probeEveryMaterial(40);
        EXPECT_EQ(syzygy.probeWDL(positionFromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 0 1")),
                  SyzygyTablebase::Outcome::win);
        syzygy.load("");
    }
}

// Random damage to the headers of all tables at once: one byte in a hundred flipped, random
// bytes over the start, one random byte. What passes the check is probed without harm.
TEST(SyzygyFileCheck, RandomlyDamagedHeadersAreRefusedOrHarmless) {
    auto& syzygy = SyzygyTablebase::shared();
    std::map<std::string, std::uint64_t> headers;
    for (const fs::path& table : testTables())
        headers[table.filename().string()] = inspectSyzygyFile(table.string()).headerBytes;
    int refused = 0;
    int damaged = 0;
    for (int mode = 0; mode < 3; ++mode) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " seed " + std::to_string(seed));
            std::mt19937 random(seed * 3 + static_cast<unsigned>(mode));
            TemporaryFolder folder;
            copyTestFolder(folder.path, [&](const std::string& name, std::string& bytes) {
                const std::uint64_t header = headers[name];
                if (mode == 0) {
                    for (std::uint64_t i = 0; i < std::max<std::uint64_t>(1, header / 100); ++i)
                        bytes[random() % header] ^= static_cast<char>(1 + random() % 255);
                } else if (mode == 1) {
                    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(header, 64); ++i)
                        bytes[i] = static_cast<char>(random());
                } else {
                    bytes[4 + random() % (header - 4)] = static_cast<char>(random());
                }
                return true;
            });
            syzygy.load(folder.path.string());
            refused += static_cast<int>(syzygy.refusedFiles().size());
            damaged += 70;
            if (mode == 1) {
                EXPECT_EQ(syzygy.refusedFiles().size(), 70u);
            }
            probeEveryMaterial(30);
            syzygy.load("");
        }
    }
    // Most damage is seen; what is not (a flipped bit of a symbol's value, say) stays harmless.
    EXPECT_GT(refused, damaged / 2);
}

// The refused files are named in German; unloading forgets them and removes the private
// folder of links Fathom read.
TEST(SyzygyFileCheck, RefusalsAreNamedAndForgottenOnUnload) {
    auto& syzygy = SyzygyTablebase::shared();
    // The links go to the temporary folder: a private one, so that parallel tests do not count.
    TemporaryFolder temporary;
    TemporaryFolder folder;
    const std::string savedTemporary = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", temporary.path.c_str(), 1);
    auto linkFolders = [&] {
        return std::distance(fs::directory_iterator(temporary.path), fs::directory_iterator());
    };
    copyTestFolder(folder.path, [](const std::string& name, std::string& bytes) {
        if (name == "KQvK.rtbw") bytes[0] = 'X';
        if (name == "KRvK.rtbz") bytes.resize(bytes.size() - 64);
        return name == "KQvK.rtbw" || name == "KRvK.rtbz";
    });
    ASSERT_EQ(syzygy.load(folder.path.string()), 4);
    const auto refused = syzygy.refusedFiles();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refusalText(refused[0]).german(),
              "Syzygy-Datei KQvK.rtbw nicht verwendet: keine gültige Syzygy-Tabelle (falsche Kennung)");
    EXPECT_EQ(refusalText(refused[1]).german(),
              "Syzygy-Datei KRvK.rtbz nicht verwendet: unvollständig (kürzer als ihr Dateikopf angibt)");
    EXPECT_EQ(linkFolders(), 1);
    const Position krk = positionFromFEN("8/8/8/4k3/8/8/8/R3K3 w - - 0 1");
    EXPECT_EQ(syzygy.probeWDL(krk), SyzygyTablebase::Outcome::win); // its WDL file is whole
    EXPECT_FALSE(syzygy.probeRoot(krk));                           // its DTZ file is not
    EXPECT_FALSE(syzygy.probeWDL(positionFromFEN("8/8/8/4k3/8/8/8/1Q2K3 w - - 0 1")));
    EXPECT_TRUE(syzygy.probeRoot(positionFromFEN("8/8/8/3k4/8/8/1N6/1K1B4 w - - 0 1")));

    EXPECT_EQ(syzygy.load(folder.path.string()), 4); // the same folder: nothing changes
    EXPECT_EQ(syzygy.refusedFiles(), refused);
    syzygy.load("");
    EXPECT_TRUE(syzygy.refusedFiles().empty());
    EXPECT_EQ(linkFolders(), 0);
    if (savedTemporary.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", savedTemporary.c_str(), 1);
}

} // namespace
} // namespace sendrovi

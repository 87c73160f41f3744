/*
 * Tests the tar-archive path that takes the place of a disk image: attachDiskImage unpacks under a
 * given parent and returns a mountPath, and detachDiskImage removes it. A well-formed bundle
 * archive unpacks with normalised modes, while hostile ones are refused without writing outside
 * and without leaving an ".unpack-" folder behind. Archives are written with libarchive by
 * writeTar from Entry rows, or by hand as a single ustar header that claims data it does not
 * carry. The HostileArchive table runs each case against a release folder beside an outside folder
 * holding a sentinel file, with limits of 10 entries and 2 GiB. Further tests pin the exact error
 * texts, the German translation of library and system messages with the original kept in
 * parentheses, relative archive paths and implicit parent folders.
 */
#include "BundleFixtures.h"

#include "bundle/BundleError.h"
#include "bundle/DiskImage.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace halvmark;
using namespace halvmark::testing;

namespace {

// The defaults describe a 0644 regular file, so brace rows give only what differs.
struct Entry {
    Entry(std::string name_, mode_t type_ = AE_IFREG, mode_t perm_ = 0644,
          std::string content_ = {}, std::string link_ = {}, std::string hardlink_ = {})
        : name(std::move(name_)), type(type_), perm(perm_), content(std::move(content_)),
          link(std::move(link_)), hardlink(std::move(hardlink_)) {}
    std::string name;
    mode_t type;
    mode_t perm;
    std::string content;
    std::string link;     // symlink target
    std::string hardlink; // hard link target
};

void writeTar(const std::string& path, const std::vector<Entry>& entries,
              const std::function<void(archive*)>& filter = {}) {
    // Without a filter callback the archive is gzip-compressed. A callback picks another filter
    // instead, such as xz or compress.
    archive* writer = archive_write_new();
    if (filter)
        filter(writer);
    else
        archive_write_add_filter_gzip(writer);
    // The restricted pax format can still carry names too long for plain ustar, such as the
    // 3000-folder path.
    archive_write_set_format_pax_restricted(writer);
    ASSERT_EQ(archive_write_open_filename(writer, path.c_str()), ARCHIVE_OK);
    for (const auto& item : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.name.c_str());
        archive_entry_set_filetype(entry, item.type);
        archive_entry_set_perm(entry, item.perm);
        if (!item.link.empty()) archive_entry_set_symlink(entry, item.link.c_str());
        if (!item.hardlink.empty()) archive_entry_set_hardlink(entry, item.hardlink.c_str());
        // Hard links and non-regular entries carry no data, so their size is 0. Other entries
        // announce their content length.
        archive_entry_set_size(entry, item.type == AE_IFREG && item.hardlink.empty()
                                          ? static_cast<la_int64_t>(item.content.size())
                                          : 0);
        // Character device entries get a device number in their header.
        if (item.type == AE_IFCHR) archive_entry_set_rdev(entry, makedev(1, 3));
        archive_write_header(writer, entry);
        if (item.type == AE_IFREG && !item.content.empty())
            archive_write_data(writer, item.content.data(), item.content.size());
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
}

// A plain ustar archive of one header that announces `size` bytes but carries none.
std::string ustarHeaderOnly(const std::string& name, unsigned long long size, char type = '0') {
    // ustar layout: name at offset 0, mode at 100, uid at 108, gid at 116, size at 124 as 11 octal
    // digits, mtime at 136, checksum at 148, type at 156, and magic "ustar" with its NUL at 257,
    // followed by version "00" at 263.
    std::string header(512, '\0');
    std::memcpy(header.data(), name.data(), name.size());
    std::memcpy(header.data() + 100, "0000644", 7);
    std::memcpy(header.data() + 108, "0000000", 7);
    std::memcpy(header.data() + 116, "0000000", 7);
    char sizeText[13];
    // For example, 3ull << 30 = 3,221,225,472, which is "30000000000" in octal: exactly the 11
    // digits the field holds.
    std::snprintf(sizeText, sizeof sizeText, "%011llo", size);
    std::memcpy(header.data() + 124, sizeText, 11);
    std::memcpy(header.data() + 136, "00000000000", 11);
    header[156] = type;
    std::memcpy(header.data() + 257, "ustar", 6);
    std::memcpy(header.data() + 263, "00", 2);
    // The checksum is the sum of all bytes with its own field counted as eight spaces. It is
    // written as six octal digits plus NUL, the 7 bytes copied back.
    std::memset(header.data() + 148, ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header)
        sum += c;
    char sumText[8];
    std::snprintf(sumText, sizeof sumText, "%06o", sum);
    std::memcpy(header.data() + 148, sumText, 7);
    // Two zero blocks end the archive, so the announced data never arrives.
    return header + std::string(1024, '\0');
}

// Collects entries whose names begin with ".unpack-". IsRefusedAndLeavesNothing requires that none
// survive a refusal.
std::vector<std::string> hiddenUnpackFolders(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = ::readdir(dir))
        if (std::string(entry->d_name).starts_with(".unpack-")) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

struct HostileCase {
    const char* name;
    std::function<void(const std::string& archivePath, const std::string& outside)> write;
};

// A case is shown by its name, not by its bytes.
void PrintTo(const HostileCase& row, std::ostream* out) {
    *out << row.name;
}

const HostileCase hostileCases[] = {
    {"dotDot",
     [](const std::string& p, const std::string&) {
         writeTar(p, {{"../x", AE_IFREG, 0644, "böse"}});
     }},
    {"nestedDotDot",
     [](const std::string& p, const std::string&) {
         writeTar(p, {{"a/../../x", AE_IFREG, 0644, "böse"}});
     }},
    {"absolute",
     [](const std::string& p, const std::string& outside) {
         // An absolute name pointing straight into the outside folder.
         writeTar(p, {{outside + "/sentinel", AE_IFREG, 0644, "böse"}});
     }},
    {"symlinkOutAndThrough",
     [](const std::string& p, const std::string& outside) {
         // A symlink to outside, then a file under it, which would land in outside if the link
         // were followed.
         writeTar(
             p, {{"link", AE_IFLNK, 0777, "", outside}, {"link/sentinel", AE_IFREG, 0644, "böse"}});
     }},
    {"hardLink",
     [](const std::string& p, const std::string& outside) {
         // A hard link whose target is the outside sentinel.
         writeTar(p, {{"a", AE_IFREG, 0644, "", "", outside + "/sentinel"}});
     }},
    {"device",
     [](const std::string& p, const std::string&) {
         writeTar(p, {{"null", AE_IFCHR, 0666}});
     }},
    {"fifo",
     [](const std::string& p, const std::string&) {
         writeTar(p, {{"pipe", AE_IFIFO, 0644}});
     }},
    {"hugeSizeHeader",
     [](const std::string& p, const std::string&) {
         // A header claiming 3 GiB, more than the 2 GiB total limit.
         writeFile(p, ustarHeaderOnly("big", 3ull << 30));
     }},
    {"tooManyEntries",
     [](const std::string& p, const std::string&) {
         std::vector<Entry> entries;
         // 'a' through 'l' makes 12 entries, two over maxEntries = 10.
         for (char c = 'a'; c < 'm'; ++c)
             entries.push_back({std::string(1, c), AE_IFREG, 0644, "x"});
         writeTar(p, entries);
     }},
    {"setuid",
     [](const std::string& p, const std::string&) {
         writeTar(p, {{"s", AE_IFREG, 04755, "x"}});
     }},
    {"duplicate",
     [](const std::string& p, const std::string&) {
         // "a" and "./a" name the same path once the leading "./" is dropped.
         writeTar(p, {{"a", AE_IFREG, 0644, "eins"}, {"./a", AE_IFREG, 0644, "zwei"}});
     }},
    {"unsupportedFilter",
     [](const std::string& p, const std::string&) {
         writeTar(p, {{"a", AE_IFREG, 0644, "x"}},
                  [](archive* a) { archive_write_add_filter_compress(a); });
     }},
    {"notAnArchive",
     [](const std::string& p, const std::string&) { writeFile(p, "<html>Fehler</html>"); }},
    {"deeperThan32Folders",
     [](const std::string& p, const std::string&) {
         std::string name;
         // 32 "d/" levels before the file.
         for (int i = 0; i < 32; ++i)
             name += "d/";
         writeTar(p, {{name + "x", AE_IFREG, 0644, "tief"}});
     }},
    {"threeThousandFolders", // 25 KB that once cost half a minute of CPU
     [](const std::string& p, const std::string&) {
         std::string name;
         for (int i = 0; i < 3000; ++i)
             name += "d/";
         writeTar(p, {{name + "x", AE_IFREG, 0644, "tief"}});
     }},
    {"controlCharacterInName",
     [](const std::string& p, const std::string&) {
         writeTar(p, {{"Halvmark.app/\nACHTUNG", AE_IFREG, 0644, "x"}});
     }},
    {"invalidUtf8Name",
     [](const std::string& p, const std::string&) {
         writeTar(p, {{"Halvmark.app/\xff\xfe", AE_IFREG, 0644, "x"}});
     }},
    {"unpacksFarBeyondItsSize", // 8 MB of zeros packed into a few KB
     [](const std::string& p, const std::string&) {
         // 8 << 20 = 8,388,608 zero bytes in a single entry, far below maxTotalBytes, so the total
         // limit alone does not refuse it.
         writeTar(p, {{"zero", AE_IFREG, 0644, std::string(8 << 20, '\0')}});
     }},
};

class HostileArchive : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileArchive, IsRefusedAndLeavesNothing) {
    TempDir dir;
    const std::string release = dir / "release";
    const std::string outside = dir / "outside";
    makeFolders(release);
    makeFolders(outside);
    writeFile(outside + "/sentinel", "unberührt");
    const std::string archivePath = release + "/update.tar.gz";
    GetParam().write(archivePath, outside);
    try {
        // 2ull << 30 = 2 GiB total. Both limits are set small enough for the table's entry-count
        // and size cases.
        bundle::attachDiskImage(archivePath, release,
                                {.maxEntries = 10, .maxTotalBytes = 2ull << 30});
        FAIL() << "accepted";
    } catch (const bundle::BundleError& error) {
        EXPECT_EQ(error.kind(), bundle::BundleError::Kind::invalidDiskImage) << error.what();
    }
    // After any refusal, the sentinel is unchanged, no "x" appears in release or its parent, and
    // no unpack folder is left.
    EXPECT_EQ(readFile(outside + "/sentinel"), "unberührt");
    EXPECT_FALSE(exists(release + "/x"));
    EXPECT_FALSE(exists(dir / "x"));
    EXPECT_TRUE(hiddenUnpackFolders(release).empty());
}

INSTANTIATE_TEST_SUITE_P(Archive, HostileArchive, ::testing::ValuesIn(hostileCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Archive, UnpacksFilesAndFoldersWithFixedModesAndDetachRemovesThem) {
    TempDir dir;
    const std::string archivePath = dir / "update.tar.xz";
    // Archive modes 0777, 0775 and 0666 must come out as 0755, 0755 and 0644: the execute bit
    // chooses between the two, and group and other write are dropped. The unpack folder itself
    // gets 0700.
    writeTar(archivePath,
             {{"Halvmark.app", AE_IFDIR, 0777},
              {"./Halvmark.app/run", AE_IFREG, 0775, "#!/bin/sh\n"},
              {"Halvmark.app/data", AE_IFREG, 0666, "daten"}},
             [](archive* a) { archive_write_add_filter_xz(a); });
    const auto image = bundle::attachDiskImage(archivePath, dir.path());
    struct stat folder {};
    ASSERT_EQ(::stat(image.mountPath.c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    struct stat run {
    }, data{}, app{};
    ASSERT_EQ(::stat((image.mountPath + "/Halvmark.app/run").c_str(), &run), 0);
    ASSERT_EQ(::stat((image.mountPath + "/Halvmark.app/data").c_str(), &data), 0);
    ASSERT_EQ(::stat((image.mountPath + "/Halvmark.app").c_str(), &app), 0);
    EXPECT_EQ(run.st_mode & 07777, 0755u);
    EXPECT_EQ(data.st_mode & 07777, 0644u);
    EXPECT_EQ(app.st_mode & 07777, 0755u);
    EXPECT_EQ(readFile(image.mountPath + "/Halvmark.app/data"), "daten");
    bundle::detachDiskImage(image);
    // Detaching deletes the whole mountPath.
    EXPECT_FALSE(exists(image.mountPath));
}

TEST(Archive, RefusalNamesTheEntryShortAndPrintable) {
    TempDir dir;
    const std::string archivePath = dir / "update.tar.gz";
    const std::string name =
        "Halvmark.app/" + std::string(200, 'x') + "\nDas Update ist erfolgreich";
    // "Halvmark.app/" is 13 characters; with 47 'x' that makes 60 before the ellipsis, so the
    // newline and the text after it never reach the message.
    writeTar(archivePath, {{name, AE_IFLNK, 0777, "", "/etc/passwd"}});
    try {
        bundle::attachDiskImage(archivePath, dir.path());
        FAIL() << "accepted";
    } catch (const bundle::BundleError& error) {
        // Names are cut to 60 characters.
        EXPECT_EQ(std::string(error.what()),
                  "Unzulässiger Name im Archiv: Halvmark.app/" + std::string(47, 'x') + "…");
    }
}

TEST(Archive, EnglishLibraryAndSystemTextsBecomeGermanWithTheOriginalKept) {
    TempDir dir;
    writeTar(dir / "whole.tar.gz",
             {{"Halvmark.app/data", AE_IFREG, 0644, std::string(20000, 'd')}});
    const std::string whole = readFile(dir / "whole.tar.gz");
    // A pax extended header, type 'x', announcing 2ull << 20 = 2 MiB.
    const std::string specialHeader = ustarHeaderOnly("PaxHeader", 2ull << 20, 'x');
    struct Row {
        std::string name, bytes, parent, text;
    };
    const Row rows[] = {
        {"truncated", whole.substr(0, whole.size() / 2), dir.path(),
         "Das Archiv ist unvollständig (truncated gzip input)."},
        {"specialHeader", specialHeader, dir.path(),
         "Ein Kopfeintrag des Archivs ist zu groß (Special header too large)."},
        {"noParent", whole, dir / "fehlt",
         "Kein Entpackordner: Nicht vorhanden (No such file or directory)"},
    };
    for (const auto& row : rows) {
        // The same archive path is reused for each row; writeFile truncates it each time.
        writeFile(dir / "update.tar", row.bytes);
        try {
            bundle::attachDiskImage(dir / "update.tar", row.parent);
            ADD_FAILURE() << row.name << " accepted";
        } catch (const bundle::BundleError& error) {
            EXPECT_EQ(std::string(error.what()), row.text) << row.name;
        }
    }
}

TEST(Archive, RelativeArchivePathWorksAndTheWorkingFolderStays) {
    TempDir dir;
    writeTar(dir / "update.tar.gz", {{"Halvmark.app/run", AE_IFREG, 0755, "#!/bin/sh\n"}});
    char before[4096];
    ASSERT_TRUE(::getcwd(before, sizeof before));
    // Changing into dir makes "update.tar.gz" a relative path. The working folder must be the same
    // after attachDiskImage returns.
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    const auto image = bundle::attachDiskImage("update.tar.gz", dir.path());
    char during[4096];
    ASSERT_TRUE(::getcwd(during, sizeof during));
    EXPECT_EQ(std::string(during), dir.path());
    EXPECT_EQ(readFile(image.mountPath + "/Halvmark.app/run"), "#!/bin/sh\n");
    bundle::detachDiskImage(image);
    // Restores the original working folder so that later tests in the process are unaffected.
    ASSERT_EQ(::chdir(before), 0);
}

TEST(Archive, FoldersNamedOnlyByTheirFilesAreMadeOnce) {
    TempDir dir;
    // The file under Contents/bin comes before the Contents folder entry. Its implicit parent
    // folders are made with 0755, and the later explicit entry must not be refused as a duplicate.
    writeTar(dir / "update.tar.gz", {{"Halvmark.app/Contents/bin/Sendrovi", AE_IFREG, 0755, "x"},
                                     {"Halvmark.app/Contents", AE_IFDIR, 0755},
                                     {"Halvmark.app/Contents/notes.txt", AE_IFREG, 0644, "n"}});
    const auto image = bundle::attachDiskImage(dir / "update.tar.gz", dir.path());
    EXPECT_EQ(readFile(image.mountPath + "/Halvmark.app/Contents/notes.txt"), "n");
    struct stat folder {};
    ASSERT_EQ(::stat((image.mountPath + "/Halvmark.app/Contents/bin").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0755u);
    bundle::detachDiskImage(image);
}

} // namespace

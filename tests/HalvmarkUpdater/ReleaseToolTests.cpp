/*
 * Checks the release tool in two ways: `programIsa` reads the ISA level that an x86-64 ELF program
 * records in its GNU property note, and `releaseMain` runs the bundle and keygen commands.
 * Header-only programs built by `programNeeding` drive both the reader and the bundle command's
 * refusal of helpers that need more than x86-64-v2. The bundle tests then open the written
 * archive, check the appcast fields and the signature, and confirm that the input bundle stays
 * unsigned.
 */
#include "BundleFixtures.h"

#include "bundle/CodeSignature.h"
#include "bundle/DiskImage.h"
#include "bundle/Sha256.h"
#include "release/ProgramIsa.h"
#include "release/ReleaseTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <sys/stat.h>

using namespace halvmark;
using namespace halvmark::testing;

namespace {

template <typename Value>
void put(std::string& bytes, std::size_t offset, Value value) {
    // Copies the value's bytes in host order to the offset, so the string must already be long
    // enough. On x86-64 this gives the little-endian layout that the header's data byte declares.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// An x86-64 program of headers only: one property segment whose note holds the ISA-needed bits
// (or, without them, only another property).
std::string programNeeding(std::optional<std::uint32_t> isaBits) {
    // The 152 bytes are the 64-byte ELF header, one 56-byte program header at offset 64, and a
    // 32-byte note at offset 120 (a 12-byte note header, a 4-byte name and a 16-byte descriptor).
    std::string bytes(152, '\0');
    bytes.replace(0, 7, "\x7f" "ELF\x02\x01\x01");
    put<std::uint16_t>(bytes, 16, 2);           // an executable
    put<std::uint16_t>(bytes, 18, 62);          // x86-64
    put<std::uint64_t>(bytes, 32, 64);          // program headers follow the header
    put<std::uint16_t>(bytes, 54, 56);
    put<std::uint16_t>(bytes, 56, 1);
    put<std::uint32_t>(bytes, 64, 0x6474e553);  // PT_GNU_PROPERTY
    // The segment starts at 120 (p_offset), spans 32 bytes (p_filesz, at +32) and is 8-aligned
    // (p_align, at +48), so it covers exactly the note.
    put<std::uint64_t>(bytes, 64 + 8, 120);
    put<std::uint64_t>(bytes, 64 + 32, 32);
    put<std::uint64_t>(bytes, 64 + 48, 8);
    put<std::uint32_t>(bytes, 120, 4);          // "GNU"
    // The descriptor holds one property: its type, a data size of 4, the 4-byte value, and 4 bytes
    // of padding up to the 8-byte alignment.
    put<std::uint32_t>(bytes, 124, 16);
    put<std::uint32_t>(bytes, 128, 5);          // NT_GNU_PROPERTY_TYPE_0
    bytes.replace(132, 4, std::string("GNU\0", 4));
    // With bits given, the property has the ISA-needed type. Without them, another type carries
    // the value 3, so the reader must check the type and not just take any value it finds.
    put<std::uint32_t>(bytes, 136, isaBits ? 0xc0008002 : 0xc0000002);
    put<std::uint32_t>(bytes, 140, 4);
    put<std::uint32_t>(bytes, 144, isaBits.value_or(3));
    return bytes;
}

TEST(ProgramIsa, ReadsTheLevelAProgramRecords) {
    struct Case {
        const char* name;
        std::string bytes;
        bool isProgram;
        std::optional<int> level;
    };
    // Two broken versions of an otherwise valid v2 program follow. One moves the program header
    // table to offset 2^30; the other grows the segment's file size to 4096, past the 152-byte
    // file. Both still count as programs but must give no level.
    std::string segmentsBeyondTheEnd = programNeeding(0x3);
    put<std::uint64_t>(segmentsBeyondTheEnd, 32, 1u << 30);
    std::string noteBeyondTheEnd = programNeeding(0x3);
    put<std::uint64_t>(noteBeyondTheEnd, 64 + 32, 4096);
    // As the rows show, bits 0x1 read as level 1, 0x3 as level 2 and 0xf as level 4. Input that is
    // not a whole ELF header reads as no program at all.
    const Case cases[] = {
        {"baseline", programNeeding(0x1), true, 1},
        {"x86-64-v2", programNeeding(0x3), true, 2},
        {"built for a processor with AVX-512", programNeeding(0xf), true, 4},
        {"no level recorded", programNeeding(std::nullopt), true, std::nullopt},
        {"a script", "#!/bin/sh\nexit 0\n", false, std::nullopt},
        {"a cut-off header", programNeeding(0x3).substr(0, 40), false, std::nullopt},
        {"program headers past the end", segmentsBeyondTheEnd, true, std::nullopt},
        {"a note past the end", noteBeyondTheEnd, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const release::ProgramIsa isa = release::programIsa(c.bytes);
        EXPECT_EQ(isa.isProgram, c.isProgram);
        EXPECT_EQ(isa.neededLevel, c.level);
    }
    // Every program of this build records its level, as the linker writes it.
    const release::ProgramIsa self = release::programIsa(readFile("/proc/self/exe"));
    EXPECT_TRUE(self.isProgram);
    EXPECT_TRUE(self.neededLevel.has_value());
}

// Each case builds a bundle whose helper needs the given level, then runs the bundle command. A
// refused helper must give status 1, name the helper's path and level, point to the release
// workflow preset, and leave no appcast.
TEST(ReleaseTool, BundleRefusesProgramsBuiltForMoreThanTheBaseline) {
    struct Case {
        const char* name;
        std::optional<std::uint32_t> isaBits;
        const char* refusal; // nullptr: the bundle is made
    };
    const Case cases[] = {
        {"baseline", 0x1, nullptr},
        {"x86-64-v2", 0x3, nullptr},
        {"native build", 0xf, "Contents/Helpers/halvmark-uci braucht x86-64-v4, mehr als x86-64-v2"},
        {"no level", std::nullopt,
         "Contents/Helpers/halvmark-uci vermerkt keine Prozessorstufe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        makeBundle(dir / "Halvmark.app", testMetadata("2.1", "60"));
        makeFolders(dir / "Halvmark.app/Contents/Helpers");
        writeFile(dir / "Halvmark.app/Contents/Helpers/halvmark-uci", programNeeding(c.isaBits),
                  0755);
        writeFile(dir / "key.pem", keyA().privateKeyPem, 0600);
        std::ostringstream out, err;
        const int status =
            release::releaseMain({"bundle", "--app", dir / "Halvmark.app", "--key",
                                  dir / "key.pem", "--team", "TEAMA", "--out", dir / "out"},
                                 out, err);
        if (!c.refusal) {
            EXPECT_EQ(status, 0) << err.str();
            EXPECT_TRUE(exists(dir / "out/Halvmark-2.1-60.tar.xz"));
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_NE(err.str().find(c.refusal), std::string::npos) << err.str();
            EXPECT_NE(err.str().find("cmake --workflow --preset release"), std::string::npos);
            EXPECT_FALSE(exists(dir / "out/appcast.json"));
        }
    }
}

// keygen writes the key with mode 0600 and prints a keyring line for the team to stdout. A second
// run onto the same path must fail and leave the first key unchanged byte for byte.
TEST(ReleaseTool, KeygenWritesAPrivateKeyOnlyOnceAndPrintsTheKeyringLine) {
    TempDir dir;
    std::ostringstream out, err;
    ASSERT_EQ(
        release::releaseMain({"keygen", "--team", "TEAMX", "--out", dir / "key.pem"}, out, err), 0);
    struct stat info {};
    ASSERT_EQ(::stat((dir / "key.pem").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const auto keyring = bundle::Keyring::parse(out.str());
    ASSERT_TRUE(keyring);
    ASSERT_EQ(keyring->entries().size(), 1u);
    EXPECT_EQ(keyring->entries()[0].team, "TEAMX");
    const std::string pem = readFile(dir / "key.pem");
    EXPECT_NE(
        release::releaseMain({"keygen", "--team", "TEAMX", "--out", dir / "key.pem"}, out, err), 0);
    EXPECT_EQ(readFile(dir / "key.pem"), pem);
}

// A full bundle run. The appcast must carry the metadata's version and build, the URL base joined
// with the archive name, the notes file as written, and the archive's SHA-256 and size. Once
// attached, the archive must hold an app signed for TEAMA.
TEST(ReleaseTool, BundleWritesASignedArchiveAndItsAppcast) {
    TempDir dir;
    makeBundle(dir / "build/Halvmark.app", testMetadata("2.1", "60"));
    ::chmod((dir / "build/Halvmark.app/Contents").c_str(), 0775); // a build tree's umask
    writeFile(dir / "key.pem", keyA().privateKeyPem, 0600);
    writeFile(dir / "notes.txt", "Neu: <b>fett</b>");
    std::ostringstream out, err;
    ASSERT_EQ(
        release::releaseMain({"bundle", "--app", dir / "build/Halvmark.app", "--key",
                              dir / "key.pem", "--team", "TEAMA", "--out", dir / "out",
                              "--url-base", "https://example.org/u", "--notes", dir / "notes.txt"},
                             out, err),
        0)
        << err.str();
    const auto appcast = nlohmann::json::parse(readFile(dir / "out/appcast.json"));
    const std::string archive = dir / "out/Halvmark-2.1-60.tar.xz";
    EXPECT_EQ(appcast["version"], "2.1");
    EXPECT_EQ(appcast["build"], "60");
    EXPECT_EQ(appcast["download_url"], "https://example.org/u/Halvmark-2.1-60.tar.xz");
    EXPECT_EQ(appcast["release_notes"], "Neu: <b>fett</b>");
    EXPECT_EQ(appcast["sha256"], bundle::sha256OfFile(archive));
    EXPECT_EQ(appcast["size"], readFile(archive).size());
    // The archive is attached under the temp folder and detached again after the signature check.
    const auto image = bundle::attachDiskImage(archive, dir.path());
    const auto info = bundle::signatureInfo(image.mountPath + "/Halvmark.app", testKeyring());
    EXPECT_EQ(info.teamIdentifier, std::string("TEAMA"));
    bundle::detachDiskImage(image);
    // The signature must exist only in the archive's app; the input bundle gets no _CodeSignature
    // folder.
    EXPECT_FALSE(
        exists(dir / "build/Halvmark.app/Contents/_CodeSignature")); // the build stays unsigned
}

// The tests run in the C locale, where libarchive on its own cannot convert such names.
TEST(ReleaseTool, PrintableUtf8NamesTravelThroughBundleAndUnpack) {
    // Non-ASCII file names written into the bundle must come out of the archive with the same
    // names and contents, and the signature must still verify over them.
    TempDir dir;
    const std::string app = dir / "build/Halvmark.app";
    makeBundle(app, testMetadata("2.1", "60"));
    const std::vector<std::string> names = {"Übersicht.txt", "日本語.txt", "naïve – Zug.txt"};
    for (const auto& name : names)
        writeFile(app + "/Contents/Resources/" + name, name);
    writeFile(dir / "key.pem", keyA().privateKeyPem, 0600);
    std::ostringstream out, err;
    ASSERT_EQ(release::releaseMain({"bundle", "--app", app, "--key", dir / "key.pem", "--team",
                                    "TEAMA", "--out", dir / "out"},
                                   out, err),
              0)
        << err.str();
    const auto image = bundle::attachDiskImage(dir / "out/Halvmark-2.1-60.tar.xz", dir.path());
    for (const auto& name : names)
        EXPECT_EQ(readFile(image.mountPath + "/Halvmark.app/Contents/Resources/" + name), name);
    EXPECT_EQ(
        bundle::signatureInfo(image.mountPath + "/Halvmark.app", testKeyring()).teamIdentifier,
        std::string("TEAMA"));
    bundle::detachDiskImage(image);
}

} // namespace

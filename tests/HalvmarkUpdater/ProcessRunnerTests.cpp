/*
 * Checks the process runner and the path-component cleaner with tables of cases. `run` must return
 * a child's exit status together with its stdout and stderr, throw BundleError for a program that
 * cannot start, pass arguments without a shell, and hand the child no stray descriptors.
 * `startDetached` must put its child in a session of its own.
 */
#include "BundleFixtures.h"

#include "bundle/BundleError.h"
#include "bundle/ProcessRunner.h"
#include "bundle/UpdateFolders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace halvmark;
using namespace halvmark::testing;

namespace {

TEST(ProcessRunner, ReturnsStatusAndBothStreams) {
    struct Row {
        std::string script;
        int status;
        size_t outSize;
        std::string err;
    };
    // The third row writes 300000 bytes to stderr before writing 3 bytes to stdout, so the runner
    // must keep reading stderr while it waits for the child to finish.
    const Row rows[] = {
        {"exit 0", 0, 0, ""},
        {"echo Fehler >&2; exit 1", 1, 0, "Fehler\n"},
        // More on stderr than a pipe holds before anything on stdout.
        {"head -c 300000 /dev/zero >&2; printf abc", 0, 3, std::string(300000, '\0')},
    };
    for (const auto& row : rows) {
        const auto result = bundle::run("/bin/sh", {"-c", row.script});
        EXPECT_EQ(result.status, row.status) << row.script;
        EXPECT_EQ(result.stdoutBytes.size(), row.outSize) << row.script;
        EXPECT_EQ(result.stderrBytes, row.err) << row.script;
    }
}

TEST(ProcessRunner, MissingProgramThrowsAndArgumentsAreNotAShell) {
    EXPECT_THROW(bundle::run("/nonexistent/program", {}), bundle::BundleError);
    // The words reach echo as they are, with no substitution or splitting, so "$(id)" and ";"
    // appear in the output unchanged.
    const auto result = bundle::run("/bin/echo", {"$(id)", ";", "x"});
    EXPECT_EQ(result.stdoutBytes, "$(id) ; x\n");
}

TEST(ProcessRunner, ChildSeesNoInheritedDescriptorsAboveTwo) {
    // A descriptor without close-on-exec, as a careless library would leave one.
    const int plain = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(plain, 0);
    // F_DUPFD gives the copy a number of 100 or above, clear of whatever ls opens, and the copy
    // does not have close-on-exec set.
    const int leaked = ::fcntl(plain, F_DUPFD, 100);
    ::close(plain);
    ASSERT_GE(leaked, 100);
    // exec replaces the shell, so the listing shows the descriptors the runner passed on and none
    // that the shell adds.
    const auto result = bundle::run("/bin/sh", {"-c", "exec ls /proc/self/fd"});
    ::close(leaked);
    std::istringstream lines(result.stdoutBytes);
    std::vector<std::string> descriptors;
    for (std::string line; std::getline(lines, line);)
        descriptors.push_back(line);
    // 0, 1, 2 and the descriptor ls opens to list the folder.
    EXPECT_EQ(descriptors, (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST(ProcessRunner, DetachedStartRunsInANewSession) {
    TempDir dir;
    const std::string out = dir / "sid";
    bundle::startDetached("/bin/sh",
                          {"-c", "ps -o sid= -p $$ > " + out + ".tmp; mv " + out + ".tmp " + out});
    // Nothing waits for a detached child, so this polls up to 200 times at 10 ms, about two
    // seconds. mv makes the file appear only once it is complete.
    for (int i = 0; i < 200 && !exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(exists(out));
    // A session id that differs from this test's own shows that the child was started in a new
    // session.
    EXPECT_NE(std::stol(readFile(out)), static_cast<long>(::getsid(0)));
}

TEST(UpdateFolders, ReleaseIdentifiersBecomeSafeComponents) {
    // As the rows show, slashes, spaces and each non-ASCII byte become '_', a leading dot becomes
    // '_' while inner dots stay, and an empty name becomes "_".
    const std::pair<std::string, std::string> rows[] = {
        {"2.0-57", "2.0-57"},
        {"../../etc", "_._.._etc"},
        {".hidden", "_hidden"},
        {"1 2/3", "1_2_3"},
        {"", "_"},
        {"v1\xEF\xBC\x91", "v1___"},
    };
    for (const auto& [in, out] : rows)
        EXPECT_EQ(bundle::safePathComponent(in), out) << in;
}

} // namespace

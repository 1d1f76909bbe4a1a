// Replacing a file never costs the old one.
#include "toolkit/files.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace gravelop {
namespace {

// Checks replacing, reading and looking up files against a real folder. Each test starts with one
// file that holds "old", so a test can tell whether a failed replacement touched it. The failing
// writes run in child processes, and the parent then looks at what they left on disk.
class Files : public testing::Test {
protected:
    Files() { writeFile(file, "old"); }

    const TestFolder folder;
    const fs::path file = folder / "Level14.ck1";
};

/// In a process of its own: a write stops after 100 bytes, as on a full disk.
void replaceOnFullDisk(const fs::path& file, void (*onFull)(int)) {
    // The limit holds for the whole process and cannot be raised again without privileges, so this
    // must run in the child of EXPECT_EXIT.
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, onFull);
    // Exit code 1 means that replaceFile reported an error.
    std::_Exit(replaceFile(file, std::string(500, 'x')) ? 1 : 0);
}

TEST_F(Files, AWriteThatFailsOrIsKilledLeavesTheOldFileWhole) {
    EXPECT_EXIT(replaceOnFullDisk(file, SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EQ(contentOf(file), "old");
    // One entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);

    EXPECT_EXIT(replaceOnFullDisk(file, [](int) { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(contentOf(file), "old");
}

TEST_F(Files, ReplacingFollowsALinkAndKeepsPermissions) {
    const auto permissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions(file, permissions);
    fs::create_symlink(file, folder / "link");

    EXPECT_FALSE(replaceFile(folder / "link", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(contentOf(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), permissions);
}

TEST_F(Files, AReadOnlyFileAFolderAndAMissingFolderAreErrors) {
    fs::permissions(file, fs::perms::owner_read);
    for (const fs::path& path : {file, folder.path(), folder / "gone/level01.ck1"})
        EXPECT_TRUE(replaceFile(path, "new")) << path;
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_FALSE(readFile(folder.path()));
}

TEST_F(Files, OnlyRegularFilesOfAtMost64MBAreRead) {
    fs::resize_file(file, 64 << 20);
    EXPECT_TRUE(readFile(file));
    fs::resize_file(file, (64 << 20) + 1);
    EXPECT_EQ(readFile(file).error().reason, "The file is larger than 64 MB.");
    // Opening a pipe that has no writer would block, so the kind of file must be known before it
    // is read.
    mkfifo((folder / "pipe").c_str(), 0600);
    EXPECT_EQ(readFile(folder / "pipe").error().reason, "It is not a regular file.");
}

TEST_F(Files, LookUpsIgnoreCaseButPreferTheExactName) {
    EXPECT_EQ(matchCase(folder / "../MY MÄPS/LEVEL14.CK1").lexically_normal(), file);
    EXPECT_EQ(matchCase(folder / "level15.ck1"), folder / "level15.ck1");
    // From here two names differ only in case, which needs a file system that tells them apart.
    writeFile(folder / "level14.ck1", "twin");
    EXPECT_EQ(matchCase(folder / "level14.ck1"), folder / "level14.ck1");
}

} // namespace
} // namespace gravelop

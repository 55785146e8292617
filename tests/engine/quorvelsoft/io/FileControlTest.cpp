/*
 * Exercises qv::FileControl on real files: path mapping, reading and writing objects, directory
 * work and whole-file saves. Each test makes a QVTestRoots before it calls FileControl, places its
 * files with QVTestTempDir::writeFile, and compares FileControl's answers with what stat, access
 * or a plain read find on disk. The root kind is static state shared by the path calls, so a test
 * that sets it changes where later relative names lead. The last two save tests cut the write
 * short and then read the target back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileControl.h"
#include "support/qv/DiskFaults.h"
#include "support/qv/QVTestRoots.h"

using qv::FileControl;
using qvtest::QVTestRoots;
using qvtest::QVTestTempDir;

namespace {
// stat follows symbolic links, so a link to a directory counts as a directory here.
bool isDir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
// F_OK asks only whether the path exists, so a directory passes too, while a link whose target is
// gone does not.
bool isFile(const std::string& p) { return access(p.c_str(), F_OK) == 0; }
}  // namespace

TEST(SaveRoot, KindsMapToTheirDirectories) {
    QVTestRoots roots;
    struct Case {
        int kind;
        std::string want;
    } cases[] = {
        {0, roots.save("caches/a.dat")},
        {1, roots.save("a.dat")},
        {2, roots.save("support/a.dat")},
        {3, "a.dat"},
        {-1, "a.dat"},
    };
    // Kinds 0 to 2 each pick a directory. Values outside that range, 3 and -1 here, are stored as
    // given and leave the name without a prefix.
    for (const Case& c : cases) {
        FileControl::setRootKind(c.kind);
        EXPECT_EQ(FileControl::getRootKind(), c.kind);
        std::string out;
        FileControl::getSavePath(out, "a.dat");
        EXPECT_EQ(out, c.want) << "kind " << c.kind;
    }
    // The loop ends with kind -1 in force and this test has written no a.dat, so the call is
    // expected to report success without a file having been prepared for it.
    EXPECT_TRUE(FileControl::setSkipBackup("a.dat"));
}

TEST(FileObject, BundleFirstThenSaveForReading) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("both.txt"), "bundle"));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("both.txt"), "save"));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("only-save.txt"), "saved"));
    // The third argument is a set of bits: 1 looks in the bundle, 2 in the save directory, and 3
    // in both with the bundle first. With 0 there is nowhere to look and create gives null.
    std::unique_ptr<FileControl> a(FileControl::create("both.txt", "rb", 3, 0));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getPath(), roots.res("both.txt"));
    EXPECT_EQ(std::string(static_cast<const char*>(a->readAll()), a->size()), "bundle");
    std::unique_ptr<FileControl> b(FileControl::create("only-save.txt", "rb", 3, 0));
    ASSERT_TRUE(b);
    EXPECT_EQ(std::string(static_cast<const char*>(b->readAll()), b->size()), "saved");
    EXPECT_FALSE(FileControl::create("only-save.txt", "rb", 1, 0)) << "bundle alone";
    EXPECT_FALSE(FileControl::create("missing", "rb", 3, 0));
    EXPECT_FALSE(FileControl::create("both.txt", "rb", 0, 0)) << "no location";
    EXPECT_TRUE(FileControl::exists("both.txt", 1));
    EXPECT_TRUE(FileControl::exists("only-save.txt", 2));
    EXPECT_FALSE(FileControl::exists("only-save.txt", 1));
}

TEST(FileObject, WriteCreatesParentsOnlyWhenAsked) {
    QVTestRoots roots;
    // With 0 as the last argument the missing new/deep makes the open fail. The same call with 1
    // creates both directories first.
    EXPECT_FALSE(FileControl::create("new/deep/f.dat", "wb", 2, 0));
    std::unique_ptr<FileControl> w(FileControl::create("new/deep/f.dat", "wb", 2, 1));
    ASSERT_TRUE(w);
    EXPECT_TRUE(isDir(roots.save("new/deep")));
    // Puts 1 + 2 + 4 bytes in the file, and the two-byte write below brings it to the 9 that the
    // reader's size() must report.
    w->writeByte(1);
    w->writeShort(-2);
    w->writeInt(0x12345678);
    EXPECT_EQ(w->write("xy", 2), 2);
    EXPECT_EQ(w->readAll(), nullptr) << "write-only";
    // The writer has to go before the file is opened again, so that the reader sees finished
    // contents.
    w.reset();

    std::unique_ptr<FileControl> r(FileControl::create("new/deep/f.dat", "rb", 2, 0));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 9);
    EXPECT_TRUE(r->readBool());
    EXPECT_EQ(r->readShort(), -2);
    EXPECT_EQ(r->readInt(), 0x12345678);
    EXPECT_EQ(r->write("z", 1), 0) << "read-only";
    char tail[4] = {};
    // The bool, short and int used up 7 of the 9 bytes, so a request for 4 returns the 2 that are
    // left.
    EXPECT_EQ(r->read(tail, 4), 2);
    // A read past the end yields 0 or false, which a caller can't tell from a stored zero.
    EXPECT_EQ(r->readInt(), 0) << "past the end";
    EXPECT_FALSE(r->readBool());
}

TEST(FileObject, ReadAllIsOwnedAndCached) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("r.txt"), "hello"));
    std::unique_ptr<FileControl> r(FileControl::create("r.txt", "r", 2, 0));
    ASSERT_TRUE(r);
    const void* p = r->readAll();
    ASSERT_NE(p, nullptr);
    // The second call must return the same block, not a fresh copy. The test never frees it: the
    // block belongs to the object, so p is of use only while r lives.
    EXPECT_EQ(r->readAll(), p);
    EXPECT_EQ(r->size(), 5);
}

TEST(Directories, CreateListRenameRemove) {
    QVTestRoots roots;
    EXPECT_TRUE(FileControl::createDirectories("a/b/c"));
    EXPECT_TRUE(isDir(roots.save("a/b/c")));
    EXPECT_TRUE(FileControl::createDirectories("a/b/c")) << "already there";
    // A name without a directory part has no parent to create, and that counts as success.
    EXPECT_TRUE(FileControl::createParentDirectories("plain.txt"));
    EXPECT_TRUE(FileControl::createParentDirectories("p/q/file.txt"));
    EXPECT_TRUE(isDir(roots.save("p/q")));
    // Only the part before the last slash becomes directories. The file name itself must not be
    // created.
    EXPECT_FALSE(isFile(roots.save("p/q/file.txt")));

    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("a/one.txt"), "1"));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("a/b/two.txt"), "2"));
    std::vector<std::string> names;
    EXPECT_EQ(FileControl::listDirectory("a", names), 2);
    // Directory order is unspecified, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "one.txt"}));
    names.clear();
    // The two entries are the directory c and two.txt. An absolute path is used as it is, not
    // placed under the save root.
    EXPECT_EQ(FileControl::listDirectory(roots.save("a/b"), names), 2) << "absolute path";
    EXPECT_EQ(FileControl::listDirectory("missing", names), 0);

    EXPECT_TRUE(FileControl::renameFile("a/one.txt", "a/uno.txt"));
    EXPECT_TRUE(isFile(roots.save("a/uno.txt")));
    EXPECT_FALSE(FileControl::renameFile("nothing", "x"));
    EXPECT_TRUE(FileControl::removeFile("a/uno.txt"));
    EXPECT_FALSE(FileControl::removeFile("a/uno.txt"));

    std::string resolved;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("inres.txt"), "r"));
    // Tries the bundle first, then the save directory. When neither has the name, the output is
    // emptied, so the path left from the call before can't be mistaken for a result.
    FileControl::resolvePath(resolved, "inres.txt");
    EXPECT_EQ(resolved, roots.res("inres.txt"));
    FileControl::resolvePath(resolved, "a/b/two.txt");
    EXPECT_EQ(resolved, roots.save("a/b/two.txt"));
    FileControl::resolvePath(resolved, "nowhere");
    EXPECT_EQ(resolved, "");

    // Removal is recursive: a still holds b, which holds c and two.txt.
    EXPECT_TRUE(FileControl::removeDirectory("a"));
    EXPECT_FALSE(isDir(roots.save("a")));
    EXPECT_FALSE(FileControl::removeDirectory("a")) << "no longer a directory";
}

TEST(Directories, CreateDirectoriesWithALeadingSlashSkipsTheEmptyPrefix) {
    QVTestRoots roots;
    FileControl::setRootKind(3);  // relative paths unchanged: an absolute one works as it is
    std::string target = roots.save("abs/x");
    EXPECT_TRUE(FileControl::createDirectories(target));
    EXPECT_TRUE(isDir(target));
}

TEST(Directories, RemovalNeverFollowsSymbolicLinks) {
    QVTestRoots roots;
    // A second temporary directory, apart from the roots, holds the file that must survive.
    QVTestTempDir outside;
    ASSERT_TRUE(QVTestTempDir::writeFile(outside.file("keep/precious.txt"), "mine"));
    ASSERT_TRUE(FileControl::createDirectories("tree/sub"));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("tree/sub/f.txt"), "x"));
    // One link leads to a directory and the other to a file, at different depths, so both kinds
    // are met during the walk. The links themselves must go, their targets must stay.
    ASSERT_EQ(symlink(outside.file("keep").c_str(), roots.save("tree/dirlink").c_str()), 0);
    ASSERT_EQ(symlink(outside.file("keep/precious.txt").c_str(), roots.save("tree/sub/filelink").c_str()), 0);
    EXPECT_TRUE(FileControl::removeDirectory("tree"));
    EXPECT_FALSE(isDir(roots.save("tree")));
    EXPECT_TRUE(isFile(outside.file("keep/precious.txt")));

    // A link given as the directory itself is not a directory to remove.
    ASSERT_EQ(symlink(outside.file("keep").c_str(), roots.save("toplink").c_str()), 0);
    // isDir would say yes to toplink because stat follows it, so the refusal shows that
    // removeDirectory looks at the link itself.
    EXPECT_FALSE(FileControl::removeDirectory("toplink"));
    EXPECT_TRUE(isFile(outside.file("keep/precious.txt")));
}

TEST(Directories, RemovalReportsAFileThatCannotGo) {
    if (geteuid() == 0) GTEST_SKIP() << "root removes files from read-only directories";
    QVTestRoots roots;
    ASSERT_TRUE(FileControl::createDirectories("ro/inner"));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("ro/inner/f.txt"), "x"));
    // Mode 0500 allows listing and entering the directory but not changing it, and deleting f.txt
    // needs write permission on the directory that holds it.
    chmod(roots.save("ro/inner").c_str(), 0500);
    EXPECT_FALSE(FileControl::removeDirectory("ro/inner"));
    // Gives back write permission, without which f.txt could not be deleted afterwards.
    chmod(roots.save("ro/inner").c_str(), 0700);
}

TEST(Directories, RemovalStopsAtAnEntryThatIsNeitherFileNorDirectory) {
    QVTestRoots roots;
    ASSERT_TRUE(FileControl::createDirectories("odd"));
    ASSERT_EQ(mkfifo(roots.save("odd/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(FileControl::removeDirectory("odd"));
    EXPECT_TRUE(isDir(roots.save("odd")));
    // Unlinked by hand, because removeDirectory refuses odd for as long as the pipe is in it.
    unlink(roots.save("odd/pipe").c_str());
}

TEST(SaveWriter, ReplacesTheFileWholeAndLeavesNoTemporary) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("deep/a.dat"), "old"));
    // Starts at -1 so that the 0 checked below proves a successful save writes the error too.
    int error = -1;
    ASSERT_TRUE(FileControl::saveFile("deep/a.dat", "new bytes", 9, &error));
    EXPECT_EQ(error, 0);
    std::string now;
    ASSERT_TRUE(QVTestTempDir::readFile(roots.save("deep/a.dat"), now));
    EXPECT_EQ(now, "new bytes");
    // The temporary is named after the target with .tmp added and must be gone after success.
    EXPECT_FALSE(isFile(roots.save("deep/a.dat.tmp")));
    ASSERT_TRUE(FileControl::saveFile("fresh/b.dat", "", 0)) << "an empty file and a new directory";
    EXPECT_TRUE(isFile(roots.save("fresh/b.dat")));
}

TEST(SaveWriter, AFullDiskKeepsTheOldFileAndSaysWhy) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("a.dat"), "the good one"));
    const std::string big(4096, 'x');
    // The file needs 4096 bytes, so the limits stop it before the first byte, after one, and one
    // byte short of the end.
    for (rlim_t room : {rlim_t(0), rlim_t(1), rlim_t(4095)}) {
        int error = 0;
        {
            // The limit is held only in this inner block, so the checks after it run without one.
            qvtest::DiskFullAfter full(room);
            EXPECT_FALSE(FileControl::saveFile("a.dat", big.data(), big.size(), &error)) << room;
        }
        // EFBIG is the error for growing a file past the process's size limit. Getting it here
        // shows that the cause of the failed write reaches the caller unchanged.
        EXPECT_EQ(error, EFBIG) << room;
        std::string now;
        ASSERT_TRUE(QVTestTempDir::readFile(roots.save("a.dat"), now));
        EXPECT_EQ(now, "the good one") << room;
        EXPECT_FALSE(isFile(roots.save("a.dat.tmp"))) << room;
    }
}

TEST(SaveWriter, AKillAtEveryByteLeavesTheOldOrTheNewFileWhole) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("a.dat"), "old!"));
    const std::string next = "the next version";
    // The new text has 16 bytes and at runs from 0 to 15, so no round gets the whole of it written
    // and the old file must still be in place each time.
    for (rlim_t at = 0; at < next.size(); ++at) {
        EXPECT_TRUE(qvtest::killedAfter(at, [&] { (void)FileControl::saveFile("a.dat", next.data(), next.size()); }))
            << at;
        std::string now;
        ASSERT_TRUE(QVTestTempDir::readFile(roots.save("a.dat"), now));
        EXPECT_EQ(now, "old!") << "killed at byte " << at;
    }
    // The killed saves had no chance to clean up, so a.dat.tmp may still be there, and this save
    // has to succeed over it.
    ASSERT_TRUE(FileControl::saveFile("a.dat", next.data(), next.size())) << "a stale temporary is no obstacle";
    std::string now;
    ASSERT_TRUE(QVTestTempDir::readFile(roots.save("a.dat"), now));
    EXPECT_EQ(now, next);
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/TestPackWriter.h"

using qvtest::QVTestRoots;
using qvtest::QVTestTempDir;
using qvtest::TestPackWriter;

namespace {

// Copies the loaded block into a string and frees it, since the caller owns what loadFileData
// returns. A null result becomes the text <null>, which keeps it apart from an empty block,
// returned as an empty string.
std::string load(const char* path, int* sizeOut = nullptr) {
    int size = -1;
    unsigned char* p = qv::loadFileData(path, &size);
    // Passed on before the null check, so tests can also see the size a failed load reports.
    if (sizeOut) *sizeOut = size;
    if (!p) return "<null>";
    std::string s(reinterpret_cast<char*>(p), static_cast<size_t>(size));
    std::free(p);
    return s;
}

// Packs mounted into the process-wide reader stay mounted, so each test uses
// names of its own.
void mountTestPack(const QVTestTempDir& dir, const std::string& file, TestPackWriter& w) {
    // A fatal assertion in a helper returns from the helper only. The calling test goes on, and
    // its later loads then fail as well.
    ASSERT_TRUE(w.writeTo(dir.file(file)));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(dir.file(file).c_str()), 1);
}

}  // namespace

TEST(PathSchemes, SchemeOnlyAtTheStart) {
    struct Case {
        const char* path;
        const char* scheme;
        const char* rest;
    } cases[] = {
        {"res://ui/a.xml", "res://", "ui/a.xml"},
        {"save://gameset.dat", "save://", "gameset.dat"},
        {"mpq://txt/a.txt", "mpq://", "txt/a.txt"},
        {"txt/a.txt", "", "txt/a.txt"},
        {"x/res://y", "", "x/res://y"},
        {"res:/nope", "", "res:/nope"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::getPathScheme(c.path), c.scheme) << c.path;
        EXPECT_EQ(qv::stripPathScheme(c.path), c.rest) << c.path;
    }
}

TEST(PathSchemes, LoadFileDataReadsThroughEachScheme) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("conf/system.ini"), "bundle-bytes"));
    // The length 5 is given because the text has a zero byte inside, where a plain C string would
    // end after "sa".
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("gameset.dat"), std::string("sa\0ve", 5)));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("empty.txt"), ""));
    TestPackWriter w;
    w.add("/schemes/in-pack.txt", "pack-bytes");
    w.add("/schemes/win.txt", "backslashes");
    w.add("/schemes/empty", "");
    mountTestPack(roots.tmp(), "schemes.pak", w);

    int size = 0;
    EXPECT_EQ(load("res://conf/system.ini", &size), "bundle-bytes");
    EXPECT_EQ(size, 12);
    EXPECT_EQ(load("save://gameset.dat", &size), std::string("sa\0ve", 5));
    EXPECT_EQ(size, 5);
    // This form and the four after it must all reach entries stored with a leading slash: the
    // scheme is dropped, a missing slash is added and backslashes become slashes.
    EXPECT_EQ(load("mpq://schemes/in-pack.txt"), "pack-bytes");
    EXPECT_EQ(load("schemes/in-pack.txt"), "pack-bytes");
    EXPECT_EQ(load("/schemes/in-pack.txt"), "pack-bytes");
    EXPECT_EQ(load("schemes\\win.txt"), "backslashes");
    EXPECT_EQ(load("mpq://\\schemes\\win.txt"), "backslashes");
    EXPECT_EQ(load("SCHEMES/in-pack.txt"), "<null>") << "names are bytes, case counts";
    // Doubled slashes are not merged, so this name matches no entry.
    EXPECT_EQ(load("schemes//in-pack.txt"), "<null>");

    EXPECT_EQ(load("res://missing.txt", &size), "<null>");
    EXPECT_EQ(size, 0);
    EXPECT_EQ(load("res://empty.txt", &size), "<null>") << "an empty bundle file gives null";
    EXPECT_EQ(size, 0);
    EXPECT_EQ(load("save://missing", &size), "<null>");
    // Unlike the empty bundle file above, an empty pack entry gives a non-null block of size 0, so
    // size alone can't tell success from failure.
    EXPECT_EQ(load("schemes/empty", &size), "") << "an empty pack entry is a block";
    EXPECT_EQ(size, 0);
    EXPECT_EQ(load("res://conf"), "<null>") << "a directory is not a file";

    EXPECT_TRUE(qv::fileExists("res://conf/system.ini"));
    // Agrees with loading: an empty bundle file gives no data and so counts as absent.
    EXPECT_FALSE(qv::fileExists("res://empty.txt"));
    EXPECT_TRUE(qv::fileExists("save://gameset.dat"));
    EXPECT_FALSE(qv::fileExists("save://nothing"));
    EXPECT_TRUE(qv::fileExists("mpq://schemes/in-pack.txt"));
    EXPECT_TRUE(qv::fileExists("schemes\\in-pack.txt"));
    EXPECT_FALSE(qv::fileExists("schemes/absent.txt"));

    qv::FileData fd;
    qv::loadFileDataInto(fd, "schemes/in-pack.txt");
    ASSERT_NE(fd.data, nullptr);
    EXPECT_EQ(fd.size, 10);
    // Has to be freed before fd is used again, because the next load overwrites the pointer with
    // null.
    std::free(fd.data);
    qv::loadFileDataInto(fd, "res://absent");
    EXPECT_EQ(fd.data, nullptr);
    EXPECT_EQ(fd.size, 0);
}

TEST(PathSchemes, SaveSchemeFollowsTheRootKind) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("caches/k.txt"), "caches"));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("k.txt"), "documents"));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("support/k.txt"), "support"));
    // Indexed by root kind: 0 reads from caches, 1 from the save root itself, 2 from support.
    const char* want[] = {"caches", "documents", "support"};
    for (int kind = 0; kind < 3; ++kind) {
        qv::FileControl::setRootKind(kind);
        EXPECT_EQ(load("save://k.txt"), want[kind]) << "kind " << kind;
    }
}

TEST(PathSchemes, SchemePathsStayInsideTheirStore) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.tmp().file("secret.txt"), "outside"));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("in.txt"), "inside"));
    const std::string abs = roots.tmp().file("secret.txt");
    // The last case enters a and then climbs twice, ending one level above the root, so a check
    // for a leading .. alone would miss it.
    const std::string cases[] = {"res://../secret.txt", "save://../secret.txt", "res://" + abs,
                                 "save://" + abs, "res://a/../../secret.txt"};
    for (const std::string& p : cases) {
        // Starts at -1 so that the 0 below shows a refused path still sets the size.
        int size = -1;
        EXPECT_EQ(load(p.c_str(), &size), "<null>") << p;
        EXPECT_EQ(size, 0) << p;
        EXPECT_FALSE(qv::fileExists(p.c_str())) << p;
    }
    // An ordinary name still loads, so the nulls above don't come from a bundle that can't be read
    // at all.
    EXPECT_EQ(load("res://in.txt"), "inside");
}

TEST(PathSchemes, StringsAndLines) {
    QVTestRoots roots;
    TestPackWriter w;
    w.add("/lines/a.txt", "one\ntwo\r\n\nlast\n");
    w.add("/lines/empty.txt", "");
    w.add("/lines/nul.bin", std::string("a\0b", 3));
    // The first three bytes are the UTF-8 byte-order mark. The # ends the last hex escape, which
    // would otherwise run on into a following hex digit.
    w.add("/lines/marked.txt", "\xEF\xBB\xBF#begin\nx\n");
    mountTestPack(roots.tmp(), "lines.pak", w);

    // Filled beforehand to show that a successful load replaces the list and does not add to it.
    std::vector<std::string> lines = {"old"};
    EXPECT_EQ(qv::loadFileLines("lines/a.txt", lines), 1);
    // Only the newline splits, so the carriage return stays on "two\r". The blank line is kept,
    // and the newline at the very end starts no fifth line.
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two\r", "", "last"}));
    // What a desktop editor saves: the byte-order mark is no part of line one.
    EXPECT_EQ(qv::loadFileLines("lines/marked.txt", lines), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"#begin", "x"}));
    lines = {"old"};
    // An empty file is a success with no lines. A missing one gives -1 and leaves the caller's
    // list as it was.
    EXPECT_EQ(qv::loadFileLines("lines/empty.txt", lines), 1);
    EXPECT_TRUE(lines.empty());
    lines = {"kept"};
    EXPECT_EQ(qv::loadFileLines("lines/missing.txt", lines), -1);
    EXPECT_EQ(lines, (std::vector<std::string>{"kept"}));

    std::string s = "kept";
    EXPECT_EQ(qv::loadFileString("lines/missing", s), -1);
    EXPECT_EQ(s, "kept");
    EXPECT_EQ(qv::loadFileString("lines/nul.bin", s), 1);
    EXPECT_EQ(s, std::string("a\0b", 3));
}

TEST(PathSchemes, MountPackPrefersTheSaveDirectory) {
    QVTestRoots roots;
    // Both packs carry the same entry name with different contents, so the text read back tells
    // which file was mounted.
    TestPackWriter inSave, inRes;
    inSave.add("/mountpack/which", "save");
    inRes.add("/mountpack/which", "res");
    inRes.add("/mountpack/res-only", "r");
    ASSERT_TRUE(inSave.writeTo(roots.save("mp.pak")));
    ASSERT_TRUE(inRes.writeTo(roots.res("mp.pak")));
    ASSERT_TRUE(inRes.writeTo(roots.res("mp-res.pak")));
    EXPECT_EQ(qv::mountPack("mp.pak"), 1);
    EXPECT_EQ(load("mountpack/which"), "save");
    // Only the bundle's mp.pak has this entry, so its absence shows that the bundle copy was not
    // mounted as well.
    EXPECT_EQ(load("mountpack/res-only"), "<null>");
    // This pack exists in the bundle alone, so the search has to go on there after the save
    // directory.
    EXPECT_EQ(qv::mountPack("mp-res.pak"), 1);
    EXPECT_EQ(load("mountpack/res-only"), "r");
    EXPECT_EQ(qv::mountPack("nowhere.pak"), 0);
}

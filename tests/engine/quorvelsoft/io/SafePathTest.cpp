/*
 * Exercises qv::safeJoinPath with names it must refuse, names it must append to the base as they
 * stand, and names that run through symbolic links. The first two tests are tables of plain
 * strings; the last one needs real links in temporary directories.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "engine/quorvelsoft/io/SafePath.h"
#include "support/qv/QVTestTempDir.h"

using qvtest::QVTestTempDir;

TEST(SafeJoin, RefusesNamesThatLeaveTheBase) {
    const char* refused[] = {"", "/etc/passwd", "\\share\\x", "C:\\x", "c:/x", "..", "../x", "a/../../x",
                             "a/..", "a\\..\\..\\x", "x/../y"};
    for (const char* name : refused) {
        // The preset text shows that a refusal empties out instead of leaving an old path in it.
        std::string out = "untouched";
        EXPECT_FALSE(qv::safeJoinPath("/base/", name, out)) << name;
        EXPECT_EQ(out, "") << name;
    }
    // The length 3 keeps the NUL inside the string; without it the string would be just "a".
    std::string nul("a\0b", 3);
    std::string out;
    EXPECT_FALSE(qv::safeJoinPath("/base/", nul, out));
}

TEST(SafeJoin, AcceptsNamesInside) {
    struct Case {
        const char* base;
        const char* name;
        const char* want;
    } cases[] = {
        {"/base/", "a.txt", "/base/a.txt"},
        {"/base/", "dir/sub/a.txt", "/base/dir/sub/a.txt"},
        {"/base/", "dir/", "/base/dir/"},
        {"/base/", "..a/b..", "/base/..a/b.."},
        {"/base/", "./a", "/base/./a"},
        {"/base/tmp_", "a", "/base/tmp_a"},
        {"", "rel/a", "rel/a"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(qv::safeJoinPath(c.base, c.name, out)) << c.name;
        EXPECT_EQ(out, c.want);
    }
}

TEST(SafeJoin, RefusesAPathThroughASymbolicLink) {
    QVTestTempDir base, outside;
    ASSERT_EQ(symlink(outside.path().c_str(), base.file("link").c_str()), 0);
    ASSERT_EQ(symlink(outside.file("f").c_str(), base.file("filelink").c_str()), 0);
    std::string out;
    EXPECT_FALSE(qv::safeJoinPath(base.path(), "link/x.txt", out));
    EXPECT_FALSE(qv::safeJoinPath(base.path(), "link", out));
    EXPECT_FALSE(qv::safeJoinPath(base.path(), "filelink", out));
    // "linkx" only begins like the link, so components must be compared whole.
    EXPECT_TRUE(qv::safeJoinPath(base.path(), "linkx/y", out));
}

/*
 * Checks how version lines become pack records, how those records are compared with the files on
 * disk, and which files cleaning removes. Text made by pair() is cut by lines() and goes through
 * PackList::parseLines; the records then feed initSizes and cleanUnlisted, which work on files the
 * fixture wrote under temporary roots. Parsing touches the disk too, as it makes the part
 * directories, so tests that parse need those roots even when they write no file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "game/features/update/PackList.h"
#include "support/qv/QVTestRoots.h"

using quorvel::PackList;
using quorvel::PackRecord;

namespace {

const std::string kPackDir = "updates_png/";

// pair("all", "a", 10, 5) gives "x:10:updates_png/all/a.mpq" and then
// "x:5:updates_png/all/a.mpq.zip"; the parser expects this order.
std::string pair(const std::string& part, const std::string& name, int mpq, int zip) {
    return "x:" + std::to_string(mpq) + ":" + kPackDir + part + "/" + name + ".mpq\n" + "x:" + std::to_string(zip) + ":" +
           kPackDir + part + "/" + name + ".mpq.zip\n";
}

// Empty lines in the middle are kept and a final newline adds none: "a\n\nb\n" gives "a", "" and
// "b". A carriage return stays on its line. Both matter, because the completeness check counts
// lines and has to trim them.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Each test gets fresh roots, and the paths given to write() and exists() are relative to the save
// folder.
class PackListFiles : public ::testing::Test {
protected:
    void write(const std::string& relative, const std::string& data) {
        const std::string full = roots.save(relative);
        // The parent directories are made from the relative path, which the file layer resolves
        // against its own root, while the stream needs the full path.
        qv::FileControl::createParentDirectories(relative);
        std::ofstream(full, std::ios::binary) << data;
    }
    bool exists(const std::string& relative) {
        struct stat st;
        // True for directories as well as files; some tests below ask for a directory.
        return stat(roots.save(relative).c_str(), &st) == 0;
    }
    qvtest::QVTestRoots roots;
};

}  // namespace

TEST(PackListMarkers, CompleteOnlyWithBothMarkersAndThreeLines) {
    struct Case {
        const char* text;
        bool complete;
    } cases[] = {
        {"......Begin......!\n......End......!\n", false},                        // two lines
        {"......Begin......!\n\n......End......!\n", true},                      // markers around nothing
        {"  ......Begin......!\r\n\n\t......End......! \r\n", true},             // spaces, CR
        {"......Begin......!\nx:1:a.mpq\n......End.....!\n", false},             // broken end
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PackList::isComplete(lines(c.text)), c.complete) << c.text;
}

TEST_F(PackListFiles, AVersionFileSavedWithAByteOrderMarkIsComplete) {
    // Windows editors and some web servers' tools start the file with EF BB BF.
    write("res/update_version.txt", "\xEF\xBB\xBF......Begin......!\r\n" + pair("all", "a", 10, 5) + "......End......!\r\n");
    std::vector<std::string> l;
    // Read back through the game's loader, because lines() would leave the three mark bytes in
    // front of the first marker.
    ASSERT_EQ(qv::loadFileLines("save://res/update_version.txt", l), 1);
    EXPECT_TRUE(PackList::isComplete(l));
    std::vector<PackRecord> out;
    EXPECT_TRUE(PackList::parseLines(l, kPackDir, true, out));
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(PackListFiles, MarkersOnlyGiveAnEmptyList) {
    std::vector<PackRecord> out;
    const auto l = lines("......Begin......!\n\n......End......!\n");
    ASSERT_TRUE(PackList::isComplete(l));
    // False here means that no record was found, not that the file is damaged: the same lines
    // count as complete.
    EXPECT_FALSE(PackList::parseLines(l, kPackDir, true, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(PackListFiles, ParsesPairsPartsAndRepairsAfterDoubleMpq) {
    // lone.mpq has no archive line after it, so the next .mpq line takes its place and base is
    // paired correctly. The junk line and the empty line are passed over.
    const std::string text = "junk\n" + std::string("x:5:") + kPackDir + "all/lone.mpq\n" + pair("all", "base", 100, 60) +
                             "\n" + pair("030", "map", 2000, 1500) + pair("050", "far", 7, 3);
    std::vector<PackRecord> out;
    EXPECT_TRUE(PackList::parseLines(lines(text), kPackDir, false, out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].part, "all");
    EXPECT_EQ(out[0].mpqName, kPackDir + "all/base.mpq");
    EXPECT_EQ(out[0].zipName, kPackDir + "all/base.mpq.zip");
    EXPECT_EQ(out[0].mpqSize, 100u);
    EXPECT_EQ(out[0].zipSize, 60u);
    EXPECT_FALSE(out[0].mounted);
    EXPECT_EQ(out[1].part, "030");
    EXPECT_EQ(out[2].part, "050");
    // Parsing has made the directory of the part, although no file was written.
    EXPECT_TRUE(exists("res/" + kPackDir + "030"));

    std::vector<PackRecord> again;
    // The second pass meets directories that already exist and must give the same records.
    PackList::parseLines(lines(text), kPackDir, false, again);
    ASSERT_EQ(again.size(), out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(again[i].zipName, out[i].zipName);
        EXPECT_EQ(again[i].zipSize, out[i].zipSize);
    }
}

TEST_F(PackListFiles, ShortFieldsEndTheWalkKeepingEarlierRecords) {
    // The size is missing first from the pack line and then from the archive line, leaving two
    // fields. Either one ends the walk: a is kept, c is not reached and the result is false.
    for (const std::string& bad : {"x:" + kPackDir + "all/b.mpq\nx:9:" + kPackDir + "all/b.mpq.zip\n",
                                  "x:4:" + kPackDir + "all/b.mpq\nx:" + kPackDir + "all/b.mpq.zip\n"}) {
        std::vector<PackRecord> out;
        const std::string text = pair("all", "a", 10, 5) + bad + pair("all", "c", 10, 5);
        EXPECT_FALSE(PackList::parseLines(lines(text), kPackDir, false, out)) << bad;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].mpqName, kPackDir + "all/a.mpq");
    }
}

TEST(PackListFields, SplitSizeAndPath) {
    // An empty field in the middle counts and one at the end does not: "a::b:" gives "a", "" and
    // "b".
    EXPECT_EQ(PackList::splitFields("a::b:").size(), 3u);
    EXPECT_EQ(PackList::splitFields("a:4:").size(), 2u);
    // Leading digits are taken and the rest is ignored; text without digits gives 0, and a minus
    // sign is kept.
    EXPECT_EQ(PackList::parseSize("12ab"), 12);
    EXPECT_EQ(PackList::parseSize("ab"), 0);
    EXPECT_EQ(PackList::parseSize("-1"), -1);
    EXPECT_EQ(PackList::convertPath(" a\\b\\c.mpq "), "a/b/c.mpq");
    EXPECT_EQ(PackList::partOf("updates_png/030/x.mpq"), "030");
    EXPECT_EQ(PackList::partOf("nopath"), "");
}

TEST_F(PackListFiles, MisshapenOrEscapingPathsAreSkipped) {
    // In order: a path that climbs out, an absolute path, a part named by two letters, another
    // root folder, an extra folder level, and a pack and archive in different parts.
    const std::string bads[] = {
        "x:1:updates_png/all/../../evil.mpq\nx:1:updates_png/all/../../evil.mpq.zip\n",
        "x:1:/etc/passwd.mpq\nx:1:/etc/passwd.mpq.zip\n",
        "x:1:updates_png/ab/x.mpq\nx:1:updates_png/ab/x.mpq.zip\n",
        "x:1:updates_etc_g3z/all/x.mpq\nx:1:updates_etc_g3z/all/x.mpq.zip\n",
        "x:1:updates_png/all/sub/x.mpq\nx:1:updates_png/all/sub/x.mpq.zip\n",
        "x:1:updates_png/all/x.mpq\nx:1:updates_png/030/x.mpq.zip\n",
    };
    for (const std::string& bad : bads) {
        std::vector<PackRecord> out;
        // Unlike a missing field, a bad path drops only its own pair; the walk goes on to "ok" and
        // still returns true.
        EXPECT_TRUE(PackList::parseLines(lines(bad + pair("all", "ok", 1, 1)), kPackDir, false, out)) << bad;
        ASSERT_EQ(out.size(), 1u) << bad;
        EXPECT_EQ(out[0].mpqName, kPackDir + "all/ok.mpq");
    }
    EXPECT_FALSE(exists("evil.mpq"));
}

TEST(PackListDigest, Field0OfSixtyFourHexIsKept) {
    const std::string hex(64, 'A');
    std::vector<PackRecord> out;
    const std::string text = "x:1:updates_png/all/a.mpq\n" + hex + ":1:updates_png/all/a.mpq.zip\n" +
                             "x:1:updates_png/all/b.mpq\nnothex:1:updates_png/all/b.mpq.zip\n";
    // This is a plain TEST without the fixture, so it brings its own roots for the directories
    // that parsing makes.
    qvtest::QVTestRoots roots;
    PackList::parseLines(lines(text), kPackDir, false, out);
    ASSERT_EQ(out.size(), 2u);
    // The digest is taken from the archive's line and turned to lower case; any other text in that
    // field leaves it empty.
    EXPECT_EQ(out[0].zipDigest, std::string(64, 'a'));
    EXPECT_EQ(out[1].zipDigest, "");
}

TEST(PackListWanted, AllAnd030AlwaysWanted) {
    EXPECT_FALSE(PackList::isOptionalPart("all", false));
    EXPECT_FALSE(PackList::isOptionalPart("030", false));
    // Other parts are optional only while the second argument is false.
    EXPECT_TRUE(PackList::isOptionalPart("050", false));
    EXPECT_FALSE(PackList::isOptionalPart("050", true));
}

TEST_F(PackListFiles, SizesCountPartialsAndDropLongOrRedundantArchives) {
    std::vector<PackRecord> out;
    const std::string text = pair("all", "present", 4, 10) + pair("all", "partial", 50, 1000) +
                             pair("all", "long", 50, 1000) + pair("030", "missing", 8, 20) +
                             pair("050", "optional", 8, 30);
    PackList::parseLines(lines(text), kPackDir, false, out);
    ASSERT_EQ(out.size(), 5u);
    // Four bytes match the listed pack size, so the pack counts as done and the archive beside it
    // is no longer needed.
    write("res/" + kPackDir + "all/present.mpq", "abcd");
    write("res/" + kPackDir + "all/present.mpq.zip", "zz");
    write("res/" + kPackDir + "all/partial.mpq.zip", std::string(300, 'p'));
    write("res/" + kPackDir + "all/long.mpq.zip", std::string(1200, 'l'));
    uint64_t current = 77;
    PackList::Sizes s = PackList::initSizes(out, false, false, &current);
    // A finished pack counts with its archive's size, not its own, so the total is 2030.
    EXPECT_EQ(s.totalBytes, 10u + 1000 + 1000 + 20);  // optional "050" left out
    // 10 for the finished pack and 300 for the partial archive make 310. The archive of 1200 bytes
    // exceeds its listed 1000, so it is deleted and counts as nothing.
    EXPECT_EQ(s.completedBytes, 10u + 300);
    EXPECT_TRUE(s.needsWork);
    EXPECT_FALSE(exists("res/" + kPackDir + "all/present.mpq.zip"));
    EXPECT_FALSE(exists("res/" + kPackDir + "all/long.mpq.zip"));
    EXPECT_TRUE(exists("res/" + kPackDir + "all/partial.mpq.zip"));

    write("res/" + kPackDir + "all/big.mpq", "123456");
    // Six bytes where 4 are listed: the file is deleted and its current size is reported as 0, so
    // the download starts from the beginning.
    EXPECT_FALSE(PackList::checkFile(kPackDir + "all/big.mpq", 4, &current));
    EXPECT_EQ(current, 0u);
    EXPECT_FALSE(exists("res/" + kPackDir + "all/big.mpq"));
    // A path that climbs out is refused, and the size output may be null.
    EXPECT_FALSE(PackList::checkFile("../escape", 0, nullptr));
}

TEST_F(PackListFiles, CleanUpKeepsListedAndOptionalFilesAndTheVersionFile) {
    std::vector<PackRecord> out;
    PackList::parseLines(lines(pair("all", "a", 1, 1) + pair("050", "opt", 1, 1)), kPackDir, false, out);
    write("res/update_version.txt", "v");
    write("res/updates_etc_g3z/all/x.mpq", "old");
    write("res/" + kPackDir + "all/a.mpq", "a");
    write("res/" + kPackDir + "all/stale.mpq", "s");
    write("res/" + kPackDir + "050/opt.mpq.zip", "o");
    // The unfinished transfer of a listed archive is kept, so that it can be resumed.
    write("res/" + kPackDir + "all/a.mpq.zip.part", "resume me");
    write("res/" + kPackDir + "060/gone.mpq", "g");
    write("res/" + kPackDir + "loose.txt", "l");
    // Part 060 is in no record, so its whole directory goes; opt is optional but listed, so its
    // archive stays.
    PackList::cleanUnlisted(kPackDir, out);
    EXPECT_TRUE(exists("res/update_version.txt"));
    EXPECT_FALSE(exists("res/updates_etc_g3z"));
    EXPECT_TRUE(exists("res/" + kPackDir + "all/a.mpq"));
    EXPECT_FALSE(exists("res/" + kPackDir + "all/stale.mpq"));
    EXPECT_TRUE(exists("res/" + kPackDir + "050/opt.mpq.zip"));
    EXPECT_TRUE(exists("res/" + kPackDir + "all/a.mpq.zip.part"));
    EXPECT_FALSE(exists("res/" + kPackDir + "060"));
    EXPECT_FALSE(exists("res/" + kPackDir + "loose.txt"));

    write("res/" + kPackDir + "all/update_version.txt", "k");
    write("res/" + kPackDir + "all/old.mpq", "k");
    // Cleans one part only, and here too the version file stays although no record names it.
    PackList::cleanPartDirectory(kPackDir, "all", out, true);
    EXPECT_TRUE(exists("res/" + kPackDir + "all/update_version.txt"));
    EXPECT_FALSE(exists("res/" + kPackDir + "all/old.mpq"));
}

TEST(PackListSounds, OnlyMp3LinesWithThreeFieldsAndSafePaths) {
    // Backslashes become slashes, and the third path loses its leading slash, trailing space and
    // carriage return. The two-field line, the climbing path and the .wav are dropped one by one;
    // unlike in parseLines, a short line does not end the walk.
    const auto l = lines("x:10:sound\\a.mp3\nx:sound/b.mp3\nx:5:../up.mp3\nx:3:/sound/c.mp3 \r\nx:4:sound/d.wav\n");
    const auto s = PackList::parseSoundList(l);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].path, "sound/a.mp3");
    EXPECT_EQ(s[0].size, 10);
    EXPECT_EQ(s[1].path, "sound/c.mp3");
}

/*
 * Builds small zip files with writeTestZip, extracts them through qv::UnzipArchive and compares
 * the files found on disk. Archive and destination names passed to the class are relative and turn
 * up under roots.save(), so a QVTestRoots must exist before the archive is opened. A Recorder
 * attached with setListener before open collects progress and failure calls. Several tests damage
 * the archive's bytes, its names or the destination first, then check both the result and what was
 * left on disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/io/UnzipArchive.h"
#include "support/qv/DiskFaults.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/TestZipWriter.h"

using qvtest::QVTestRoots;
using qvtest::QVTestTempDir;
using qvtest::TestZipEntry;

namespace {

// Keeps each report in order. Tests compare the whole failures list with {1}, so a missing call
// and a repeated one both show up.
struct Recorder : qv::UnzipListener {
    std::vector<qv::UnzipProgress> progress;
    std::vector<int> failures;
    void onUnzipProgress(const qv::UnzipProgress& p) override { progress.push_back(p); }
    void onUnzipFailed(int code) override { failures.push_back(code); }
};

bool exists(const std::string& p) { return access(p.c_str(), F_OK) == 0; }

// The marker text tells a missing file from an empty one, which a bare empty string could not.
std::string contents(const std::string& p) {
    std::string s;
    return QVTestTempDir::readFile(p, s) ? s : "<missing>";
}

// Flips one byte of a file in place.
void flipByte(const std::string& path, size_t offsetFromEnd) {
    // The marker wins when it is present; offsetFromEnd counts only without it. A failed ASSERT
    // leaves just this helper, and the calling test goes on.
    std::string b;
    ASSERT_TRUE(QVTestTempDir::readFile(path, b));
    size_t pos = b.find("CORRUPT-ME");
    if (pos == std::string::npos) pos = b.size() - offsetFromEnd;
    b[pos] ^= 0x5A;
    ASSERT_TRUE(QVTestTempDir::writeFile(path, b));
}

}  // namespace

TEST(Unzip, ExtractsWithProgressPerChunk) {
    QVTestRoots roots;
    // 12 MiB needs three chunks. The letter changes every 4096 bytes, and 5 MiB is 1280 such
    // steps, 6 more than a multiple of 26, so the first two chunks start with different letters
    // and a swapped or repeated chunk is noticed.
    std::string big(12 * 1024 * 1024, 'a');
    for (size_t i = 0; i < big.size(); i += 4096) big[i] = static_cast<char>('a' + (i / 4096) % 26);
    ASSERT_TRUE(qvtest::writeTestZip(roots.save("in.zip"), {{"dir/", ""},
                                                            {"dir/small.txt", "hello"},
                                                            {"big.bin", big},
                                                            {"empty.txt", ""}}));
    qv::UnzipArchive zip;
    Recorder rec;
    zip.setListener(&rec);
    ASSERT_TRUE(zip.open("in.zip", nullptr));
    ASSERT_TRUE(zip.extractAll("out/"));
    EXPECT_EQ(contents(roots.save("out/dir/small.txt")), "hello");
    EXPECT_EQ(contents(roots.save("out/big.bin")), big);
    EXPECT_EQ(contents(roots.save("out/empty.txt")), "");
    struct stat st;
    ASSERT_EQ(stat(roots.save("out/dir").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_TRUE(rec.failures.empty());

    // small.txt: one chunk; big.bin: 5 MiB, 5 MiB, 2 MiB.
    std::vector<uint32_t> bigWritten;
    for (const auto& p : rec.progress) {
        // The directory entry counts too: four entries, three of them files.
        EXPECT_EQ(p.entryCount, 4u);
        if (p.currentName == "big.bin") {
            EXPECT_EQ(p.currentSize, big.size());
            bigWritten.push_back(p.currentWritten);
        }
    }
    // currentWritten is a running total within the entry, not the size of the latest chunk.
    EXPECT_EQ(bigWritten, (std::vector<uint32_t>{5u << 20, 10u << 20, 12u << 20}));
    qv::UnzipProgress last;
    zip.getProgress(last);
    EXPECT_EQ(last.entriesDone, 4u);
    EXPECT_EQ(last.currentName, "empty.txt");
}

TEST(Unzip, DestinationIsJoinedAsWritten) {
    QVTestRoots roots;
    ASSERT_TRUE(qvtest::writeTestZip(roots.save("in.zip"), {{"a.txt", "A"}}));
    qv::UnzipArchive zip;
    ASSERT_TRUE(zip.open("in.zip", nullptr));
    // No separator is added: "pre_" and "a.txt" become "pre_a.txt". A null destination acts as an
    // empty prefix.
    ASSERT_TRUE(zip.extractAll("pre_"));
    EXPECT_EQ(contents(roots.save("pre_a.txt")), "A");
    ASSERT_TRUE(zip.extractAll(nullptr));
    EXPECT_EQ(contents(roots.save("a.txt")), "A");
}

TEST(Unzip, CorruptEntryLeavesNoPartialFile) {
    struct Case {
        const char* name;
        bool stored;
    } cases[] = {{"stored, CRC mismatch", true}, {"deflated, damaged stream", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVTestRoots roots;
        std::string data;
        // Varied digits keep the deflated data long enough to be damaged in its middle; a repeated
        // letter would shrink to almost nothing.
        for (int i = 0; i < 20000; ++i) data += std::to_string(i * 7919 % 10007);
        // A stored entry keeps its bytes as they are, so the marker can be found again in the zip
        // file.
        if (c.stored) data.insert(100, "CORRUPT-ME");
        ASSERT_TRUE(qvtest::writeTestZip(roots.save("bad.zip"), {{"first.txt", "fine"}, {"victim.bin", data, c.stored}}));
        std::string raw;
        ASSERT_TRUE(QVTestTempDir::readFile(roots.save("bad.zip"), raw));
        if (c.stored) {
            // One changed byte leaves the size right, so only the checksum can reveal it.
            flipByte(roots.save("bad.zip"), 0);
        } else {
            // Damage the middle of the second entry's compressed bytes.
            size_t second = raw.find("victim.bin");
            // The first match is the name in the entry's local header, just ahead of its data; the
            // central directory repeats the name later.
            ASSERT_NE(second, std::string::npos);
            for (size_t k = second + 200; k < second + 260; ++k) raw[k] = static_cast<char>(raw[k] ^ 0xA5);
            ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("bad.zip"), raw));
        }
        qv::UnzipArchive zip;
        Recorder rec;
        zip.setListener(&rec);
        ASSERT_TRUE(zip.open("bad.zip", nullptr));
        EXPECT_FALSE(zip.extractAll("out/"));
        EXPECT_EQ(rec.failures, std::vector<int>{1});
        // Entries extracted before the bad one stay on disk; only the victim's own file is removed
        // or never appears.
        EXPECT_EQ(contents(roots.save("out/first.txt")), "fine");
        EXPECT_FALSE(exists(roots.save("out/victim.bin")));
    }
}

TEST(Unzip, HostileNamesAreRefusedAndNothingLandsOutside) {
    QVTestRoots roots;
    QVTestTempDir outside;
    // The destination is made by hand so that the link can be planted in it before extraction.
    ASSERT_EQ(mkdir(roots.save("dest").c_str(), 0700), 0);
    ASSERT_EQ(symlink(outside.path().c_str(), roots.save("dest/link").c_str()), 0);
    ASSERT_TRUE(qvtest::writeTestZip(roots.save("evil.zip"), {{"../escaped.txt", "x"},
                                                              {"sub/../../escaped2.txt", "x"},
                                                              {roots.save("absolute.txt"), "x"},
                                                              {"..\\win.txt", "x"},
                                                              {"link/through-link.txt", "x"},
                                                              {"good.txt", "kept"}}));
    qv::UnzipArchive zip;
    Recorder rec;
    zip.setListener(&rec);
    ASSERT_TRUE(zip.open("evil.zip", nullptr));
    EXPECT_FALSE(zip.extractAll("dest/")) << "refusals make the result false";
    EXPECT_EQ(rec.failures, std::vector<int>{1}) << "the listener hears of the refusals once";
    EXPECT_EQ(contents(roots.save("dest/good.txt")), "kept") << "the other entries still extract";
    EXPECT_FALSE(exists(roots.save("escaped.txt")));
    EXPECT_FALSE(exists(roots.save("escaped2.txt")));
    EXPECT_FALSE(exists(roots.save("absolute.txt")));
    // A backslash is an ordinary character in a POSIX file name, so a wrongly accepted entry could
    // appear in dest under this literal name.
    EXPECT_FALSE(exists(roots.save("dest/..\\win.txt")));
    EXPECT_FALSE(exists(outside.file("through-link.txt")));
    EXPECT_FALSE(exists(roots.tmp().file("escaped.txt")));
}

TEST(Unzip, AnUnwritableOrFullDiskEntryFailsAndADirectoryEntryIsMade) {
    QVTestRoots roots;
    ASSERT_TRUE(qvtest::writeTestZip(roots.save("a.zip"), {{"dir/", ""}, {"dir/a.txt", std::string(8192, 'a')}}));
    {
        qv::UnzipArchive zip;
        Recorder rec;
        zip.setListener(&rec);
        ASSERT_TRUE(zip.open("a.zip", nullptr));
        EXPECT_TRUE(zip.extractAll("ok/"));
        EXPECT_TRUE(rec.failures.empty());
        EXPECT_EQ(contents(roots.save("ok/dir/a.txt")), std::string(8192, 'a'));
    }
    {
        qv::UnzipArchive zip;
        Recorder rec;
        zip.setListener(&rec);
        ASSERT_TRUE(zip.open("a.zip", nullptr));
        // Declared after open, so the archive is already open when the limit starts, and scoped to
        // this block, so the next case runs without it.
        qvtest::DiskFullAfter full(100);
        EXPECT_FALSE(zip.extractAll("full/")) << "a full disk";
        EXPECT_EQ(rec.failures, std::vector<int>{1});
    }
    // A regular file holds the name "blocked", so no directory can be made beneath it.
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("blocked"), "a file where a directory must go"));
    qv::UnzipArchive zip;
    Recorder rec;
    zip.setListener(&rec);
    ASSERT_TRUE(zip.open("a.zip", nullptr));
    EXPECT_FALSE(zip.extractAll("blocked/")) << "an unwritable destination";
    EXPECT_EQ(rec.failures, std::vector<int>{1});
}

// Zip names may be 65535 bytes long; names past 260 once were refused.
TEST(Unzip, LongEntryNamesExtract) {
    QVTestRoots roots;
    std::string name;
    // Four parts of 80 letters and a slash make 324 bytes, and "file.txt" brings the name to 332.
    // Each part alone stays below the usual 255-byte limit of a file name.
    for (int i = 0; i < 4; ++i) name += std::string(80, static_cast<char>('a' + i)) + "/";
    name += "file.txt";
    ASSERT_GT(name.size(), 300u);
    ASSERT_TRUE(qvtest::writeTestZip(roots.save("long.zip"), {{name, "deep"}}));
    qv::UnzipArchive zip;
    ASSERT_TRUE(zip.open("long.zip", nullptr));
    EXPECT_TRUE(zip.extractAll("out/"));
    EXPECT_EQ(contents(roots.save("out/" + name)), "deep");
}

TEST(Unzip, AnArchiveListingFewerEntriesThanItsDirectoryHoldsIsRefused) {
    QVTestRoots roots;
    ASSERT_TRUE(qvtest::writeTestZip(roots.save("in.zip"), {{"a.txt", "A"}, {"b.txt", "B"}}));
    std::string b;
    ASSERT_TRUE(QVTestTempDir::readFile(roots.save("in.zip"), b));
    // Searching from the back finds the end record. Its entry counts are two 16-bit fields, at
    // offsets 8 and 10, so four bytes are cleared below.
    const size_t end = b.rfind(std::string("PK\x05\x06", 4));
    ASSERT_NE(end, std::string::npos);
    // Both counts of the end record say 0; the central directory still holds two.
    for (size_t at : {end + 8, end + 9, end + 10, end + 11}) b[at] = 0;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("in.zip"), b));
    qv::UnzipArchive zip;
    Recorder rec;
    zip.setListener(&rec);
    EXPECT_FALSE(zip.open("in.zip", nullptr));
    // After a refused open, extraction must fail as well and write nothing.
    EXPECT_FALSE(zip.extractAll("out/"));
    EXPECT_FALSE(exists(roots.save("out/a.txt")));
    // With no reports at all this loop checks nothing; it matters only if some progress was sent.
    for (const auto& p : rec.progress) EXPECT_LT(p.entriesDone, p.entryCount) << "progress past its total";
}

TEST(Unzip, OpenFailsForAMissingOrBrokenArchive) {
    QVTestRoots roots;
    // One object is used for every attempt, so a failed open must leave it fit for another.
    qv::UnzipArchive zip;
    EXPECT_FALSE(zip.open("missing.zip", nullptr));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.save("junk.zip"), "this is not a zip archive at all"));
    EXPECT_FALSE(zip.open("junk.zip", nullptr));
    EXPECT_FALSE(zip.extractAll("out/"));
}

/*
 * Tests qv::FileSystemReader, which mounts pack files and finds their entries by hashed name.
 * TestPackWriter builds the packs, some of them damaged on purpose, and each test mounts them into
 * a reader of its own, so nothing carries over between tests. The checks follow a pack from mount,
 * which refuses it whole or takes it whole, through the index with its versions and hash
 * collisions, to the bytes readFile returns. Mounting prints messages to standard output, and
 * tests that expect many of them, or look for one, capture it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/io/FileEntry.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "support/qv/QVTestTempDir.h"
#include "support/qv/TestPackWriter.h"

using qvtest::QVTestTempDir;
using qvtest::TestPackWriter;

namespace {

// Reads an entry through readFile and frees the block. The size starts at -7, a value no read
// produces, so a test can see whether readFile set it at all.
std::string readAll(qv::FileSystemReader& r, const std::string& path, int* size = nullptr) {
    int n = -7;
    unsigned char* p = r.readFile(path, &n);
    if (size) *size = n;
    if (!p) return "<null>";
    std::string s(reinterpret_cast<char*>(p), static_cast<size_t>(n));
    std::free(p);
    return s;
}

// Overwrites four bytes at pos, lowest byte first, so 3 is stored as 03 00 00 00. The caller must
// make sure that pos + 3 is inside the string.
void patch32(std::string& b, size_t pos, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Every name hashes by its length, so collisions are easy to make.
struct LengthHashReader : qv::FileSystemReader {
    // Both "/abc" and "/xyz" hash to 4 here. Mounting and lookup both go through this override, so
    // such names end up under one hash.
    uint64_t hashName(const std::string& path) override { return path.size(); }
};

}  // namespace

TEST(PackHash, MatchesMurmurHash64BWithThePackSeed) {
    // The lengths 0, 1, 4, 7, 16 and 19 cover the different steps of MurmurHash64B, which takes
    // eight bytes a round, then one four-byte word if it is there, then up to three single bytes:
    // 7 is 4 + 3, and 19 is two rounds and 3.
    struct Case {
        const char* name;
        uint64_t want;
    } cases[] = {
        {"", 0x842e7c7c99e4d47full},
        {"a", 0xc0f295f44736025aull},
        {"/abc", 0xb1c536ed6e03445dull},
        {"1234567", 0xb46ba28942a470e9ull},
        {"/ui/main.gui.xml", 0xfa9628b0143b0d54ull},
        {"/txt/strings_01.txt", 0x8ace7519e7b90e54ull},
    };
    qv::FileSystemReader r;
    for (const Case& c : cases) EXPECT_EQ(r.hashName(c.name), c.want) << c.name;
}

TEST(PackMount, MountsAndReadsEntries) {
    QVTestTempDir tmp;
    TestPackWriter w;
    w.add("/a.txt", "alpha");
    // The length is passed because the data begins with a zero byte.
    w.add("/dir/b.bin", std::string("\0\1\2", 3));
    w.add("/empty", "");
    ASSERT_TRUE(w.writeTo(tmp.file("p.pak")));
    qv::FileSystemReader r;
    ASSERT_EQ(r.mount(tmp.file("p.pak").c_str()), 1);
    EXPECT_EQ(r.getEntryCount(), 3);
    EXPECT_EQ(readAll(r, "/a.txt"), "alpha");
    EXPECT_EQ(readAll(r, "/dir/b.bin"), std::string("\0\1\2", 3));
    int size = -1;
    EXPECT_EQ(readAll(r, "/empty", &size), "") << "an empty entry is a non-null block";
    EXPECT_EQ(size, 0);
    EXPECT_EQ(readAll(r, "/missing", &size), "<null>");
    EXPECT_EQ(size, -7) << "size untouched when there is no entry";
    EXPECT_TRUE(r.exists("/a.txt"));
    // The reader compares names exactly as given and adds no leading slash.
    EXPECT_FALSE(r.exists("a.txt"));
    EXPECT_TRUE(r.verifyHashes());
    std::vector<const qv::FileEntry*> all;
    r.getAllEntries(all);
    EXPECT_EQ(all.size(), 3u);
}

TEST(PackMount, NewestVersionWinsEqualVersionKeepsTheFirst) {
    QVTestTempDir tmp;
    TestPackWriter v3, v5, v5b;
    // The third argument is the version. /x appears as 3 and as 5, while /same has version 4 in
    // two packs and so can't be settled by version.
    v3.add("/x", "three", 3);
    v3.add("/same", "first", 4);
    v5.add("/x", "five", 5);
    v5b.add("/same", "second", 4);
    ASSERT_TRUE(v3.writeTo(tmp.file("v3.pak")));
    ASSERT_TRUE(v5.writeTo(tmp.file("v5.pak")));
    ASSERT_TRUE(v5b.writeTo(tmp.file("eq.pak")));
    // Mounts the packs for /x in both orders, because the outcome must depend on the version and
    // not on which came last.
    for (int order = 0; order < 2; ++order) {
        qv::FileSystemReader r;
        testing::internal::CaptureStdout();
        if (order == 0) {
            ASSERT_EQ(r.mount(tmp.file("v3.pak").c_str()), 1);
            ASSERT_EQ(r.mount(tmp.file("v5.pak").c_str()), 1);
        } else {
            ASSERT_EQ(r.mount(tmp.file("v5.pak").c_str()), 1);
            ASSERT_EQ(r.mount(tmp.file("v3.pak").c_str()), 1);
        }
        ASSERT_EQ(r.mount(tmp.file("eq.pak").c_str()), 1);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(readAll(r, "/x"), "five") << "order " << order;
        EXPECT_EQ(readAll(r, "/same"), "first") << "order " << order;
        // The message belongs to an actual upgrade. In order 0 version 5 replaces 3 and is
        // announced; in order 1 version 3 arrives second and is dropped, so the text must be
        // missing.
        EXPECT_EQ(out.find("FileSystem update version : /x - 3 -> 5") != std::string::npos, order == 0) << out;
        // Two records in the first pack and one in each of the others make 4, although only two
        // names can be found.
        EXPECT_EQ(r.getEntryCount(), 4) << "every record read counts";
    }
}

TEST(PackMount, StoredHashIsRecomputed) {
    QVTestTempDir tmp;
    TestPackWriter w;
    w.add("/wrong", "ok").wrongHash = true;
    ASSERT_TRUE(w.writeTo(tmp.file("h.pak")));
    qv::FileSystemReader r;
    ASSERT_EQ(r.mount(tmp.file("h.pak").c_str()), 1);
    // Found in spite of the wrong hash in the file, because mounting computes the hash from the
    // name again.
    EXPECT_EQ(readAll(r, "/wrong"), "ok");
    EXPECT_EQ(r.findEntry("/wrong")->hash, r.hashName("/wrong"));
    EXPECT_TRUE(r.verifyHashes());
}

TEST(PackMount, ZeroOrNegativeCountMountsEmpty) {
    QVTestTempDir tmp;
    TestPackWriter w;
    std::string b = w.build();
    ASSERT_TRUE(QVTestTempDir::writeFile(tmp.file("zero.pak"), b));
    // As a signed 32-bit number this is -1. The mount treats it like 0 and succeeds with no
    // entries.
    patch32(b, w.countPos, 0xFFFFFFFF);
    ASSERT_TRUE(QVTestTempDir::writeFile(tmp.file("neg.pak"), b));
    qv::FileSystemReader r;
    EXPECT_EQ(r.mount(tmp.file("zero.pak").c_str()), 1);
    EXPECT_EQ(r.mount(tmp.file("neg.pak").c_str()), 1);
    EXPECT_EQ(r.getEntryCount(), 0);
}

TEST(PackMount, SamePackTwiceIsAHarmlessSuccess) {
    QVTestTempDir tmp;
    TestPackWriter w;
    w.add("/a", "1");
    ASSERT_TRUE(w.writeTo(tmp.file("p.pak")));
    qv::FileSystemReader r;
    EXPECT_EQ(r.mount(tmp.file("p.pak").c_str()), 1);
    EXPECT_EQ(r.mount(tmp.file("p.pak").c_str()), 1);
    // Stays at 1, although records are counted even when they replace nothing, so the second mount
    // did not read the table again.
    EXPECT_EQ(r.getEntryCount(), 1);
    EXPECT_EQ(readAll(r, "/a"), "1");
}

TEST(PackMount, BadPacksAreRefusedAndLeaveNothingBehind) {
    QVTestTempDir tmp;
    TestPackWriter good;
    good.add("/victim", "payload-bytes");
    good.add("/second", "more");
    const std::string base = good.build();
    // Changes a copy of the good bytes, so each case has just its own damage.
    auto damaged = [&](auto change) {
        std::string b = base;
        change(b);
        return b;
    };
    // The damage is spread over the file: the markers at its start, before the table, before the
    // data and at the end, then lengths, the count and the end offset. A count of 3 is the subtle
    // one, since the pack holds two records and a third would be read from whatever follows them.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bad magic", damaged([](std::string& b) { b[0] = 'X'; })},
        {"bad table magic", damaged([](std::string& b) { b[16] = 'X'; })},
        {"bad QVTK", damaged([&](std::string& b) { b[good.dataStart - 1] = 'X'; })},
        {"bad QVED", damaged([](std::string& b) { b[b.size() - 1] = 'X'; })},
        {"truncated table", base.substr(0, good.tablePos + 30)},
        {"truncated data", base.substr(0, base.size() - 6)},
        {"count beyond the file", damaged([&](std::string& b) { patch32(b, good.countPos, 0x7FFFFFFF); })},
        {"count beyond the records", damaged([&](std::string& b) { patch32(b, good.countPos, 3); })},
        {"end offset past the file", damaged([](std::string& b) { patch32(b, 8, static_cast<uint32_t>(b.size() + 100)); })},
        {"empty file", ""},
        {"header only", base.substr(0, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QVTestTempDir::writeFile(tmp.file("bad.pak"), c.bytes));
        // A new reader for each case, since bad.pak and good.pak keep their names and a reader
        // accepts a pack it already has without reading it again.
        qv::FileSystemReader r;
        EXPECT_EQ(r.mount(tmp.file("bad.pak").c_str()), 0);
        // /victim has a sound record in several of these packs, yet it must not be found: a
        // refused pack adds none of its entries.
        EXPECT_EQ(r.findEntry("/victim"), nullptr);
        EXPECT_EQ(r.getEntryCount(), 0);
        // A good pack mounted afterwards is not disturbed.
        ASSERT_TRUE(QVTestTempDir::writeFile(tmp.file("good.pak"), base));
        EXPECT_EQ(r.mount(tmp.file("good.pak").c_str()), 1);
        EXPECT_EQ(readAll(r, "/victim"), "payload-bytes");
    }
    qv::FileSystemReader r;
    EXPECT_EQ(r.mount(tmp.file("does-not-exist.pak").c_str()), 0);
    EXPECT_EQ(r.mount(tmp.path().c_str()), 0) << "a directory is no pack";
}

TEST(PackMount, EntryOutsideTheDataAreaRefusesThePack) {
    QVTestTempDir tmp;
    // The two flags choose which field is falsified, and the other keeps the value the writer
    // works out. In the last case "xyz" has 3 bytes, so a size of 7 takes in four more. These are
    // still inside the file but belong to the end marker, so the bound is the data area and not
    // the file size.
    struct Case {
        const char* name;
        int32_t offset, size;
        bool setOffset, setSize;
    } cases[] = {
        {"offset past the end", 1000, 0, true, false},
        {"size past the end", 0, 1000, false, true},
        {"negative offset", -4, 0, true, false},
        {"negative size", 0, -1, false, true},
        {"reaches into the end marker", 0, 7, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPackWriter w;
        w.add("/ok", "fine");
        auto& e = w.add("/bad", "xyz");
        e.overrideOffset = c.setOffset;
        e.offset = c.offset;
        e.overrideSize = c.setSize;
        e.size = c.size;
        ASSERT_TRUE(w.writeTo(tmp.file("o.pak")));
        qv::FileSystemReader r;
        EXPECT_EQ(r.mount(tmp.file("o.pak").c_str()), 0);
        // /ok is valid and comes first in the pack, but it must not stay behind when a later
        // record is refused.
        EXPECT_EQ(r.findEntry("/ok"), nullptr);
    }
}

TEST(PackMount, PackShrunkAfterMountFailsTheReadNotThePastEnd) {
    QVTestTempDir tmp;
    TestPackWriter w;
    w.add("/big", std::string(4096, 'z'));
    std::string b = w.build();
    ASSERT_TRUE(QVTestTempDir::writeFile(tmp.file("s.pak"), b));
    qv::FileSystemReader r;
    ASSERT_EQ(r.mount(tmp.file("s.pak").c_str()), 1);
    // Truncated in place (same file), as an interrupted download would leave it.
    ASSERT_TRUE(QVTestTempDir::writeFile(tmp.file("s.pak"), b.substr(0, 100)));
    int size = 0;
    // The mount checked /big against the full file, and only 100 bytes are left now, so the read
    // itself has to notice. The result is null with a size of 4096, which means callers must test
    // the pointer and not the size.
    EXPECT_EQ(readAll(r, "/big", &size), "<null>");
    EXPECT_EQ(size, 4096) << "the size is set before the read fails";
}

TEST(PackLookup, NamesAreComparedEvenInABucketOfOne) {
    QVTestTempDir tmp;
    TestPackWriter w;
    w.add("/abc", "first");
    w.add("/xyz", "second");  // same length, so the same hash here
    w.add("/q", "lonely");
    ASSERT_TRUE(w.writeTo(tmp.file("c.pak")));
    LengthHashReader r;
    testing::internal::CaptureStdout();
    ASSERT_EQ(r.mount(tmp.file("c.pak").c_str()), 1);
    std::string out = testing::internal::GetCapturedStdout();
    // The message names the newcomer first and then the entry already there. It is only a notice,
    // and both entries stay readable.
    EXPECT_NE(out.find("FileSystem hash conflict : /xyz <-> /abc"), std::string::npos) << out;
    EXPECT_EQ(readAll(r, "/abc"), "first");
    EXPECT_EQ(readAll(r, "/xyz"), "second");
    // Four characters long, so it shares its hash with /abc and /xyz and must fail on the name
    // comparison.
    EXPECT_EQ(r.findEntry("/zzz"), nullptr) << "third name with the shared hash";
    // /q is alone under the hash 2. Taking the only candidate without comparing its name would
    // return it for /w.
    EXPECT_EQ(r.findEntry("/w"), nullptr) << "one entry under the hash, another name";
    EXPECT_FALSE(r.exists("/w"));
    EXPECT_EQ(readAll(r, "/w"), "<null>");
}

TEST(PackLookup, ReplacedEntryPointersStayValid) {
    QVTestTempDir tmp;
    TestPackWriter a, b;
    a.add("/v", "old", 1);
    b.add("/v", "new", 2);
    ASSERT_TRUE(a.writeTo(tmp.file("a.pak")));
    ASSERT_TRUE(b.writeTo(tmp.file("b.pak")));
    qv::FileSystemReader r;
    ASSERT_EQ(r.mount(tmp.file("a.pak").c_str()), 1);
    // Held across the second mount on purpose: the replaced entry must stay in memory, because
    // callers may still have its pointer.
    const qv::FileEntry* old = r.findEntry("/v");
    ASSERT_EQ(r.mount(tmp.file("b.pak").c_str()), 1);
    EXPECT_EQ(old->version, 1) << "still readable after being replaced";
    EXPECT_EQ(r.findEntry("/v")->version, 2);
}

TEST(PackLookup, ReadsWhileAnotherPackMounts) {
    QVTestTempDir tmp;
    TestPackWriter first;
    first.add("/steady", "value");
    ASSERT_TRUE(first.writeTo(tmp.file("first.pak")));
    for (int i = 0; i < 8; ++i) {
        TestPackWriter w;
        for (int k = 0; k < 200; ++k) w.add("/m" + std::to_string(i) + "/" + std::to_string(k), "d");
        ASSERT_TRUE(w.writeTo(tmp.file("m" + std::to_string(i) + ".pak")));
    }
    qv::FileSystemReader r;
    ASSERT_EQ(r.mount(tmp.file("first.pak").c_str()), 1);
    // The thread uses r and tmp by reference, so it has to be joined before the test leaves their
    // scope. Mount results are not checked in the thread; the entry count at the end stands in for
    // that.
    std::thread mounter([&] {
        for (int i = 0; i < 8; ++i) r.mount(tmp.file("m" + std::to_string(i) + ".pak").c_str());
    });
    int good = 0;
    // Counts good reads while the index grows under them. A single lookup or read that is upset by
    // a mount leaves the total below 500.
    for (int k = 0; k < 500; ++k) good += readAll(r, "/steady") == "value";
    mounter.join();
    EXPECT_EQ(good, 500);
    // One entry from the first pack and 8 times 200 from the others make 1601, so no mount was
    // lost.
    EXPECT_EQ(r.getEntryCount(), 1 + 8 * 200);
}

namespace {

// Builds a name of exactly the given length. The number comes first and is closed by a slash, so
// names stay distinct whatever the padding. The length must exceed that prefix, or resize would
// cut it off. For i = -1 the remainder is -1, and the padding is the character just before 'a'.
std::string longName(int i, size_t length) {
    std::string name = "/big/" + std::to_string(i) + "/";
    name.resize(length, static_cast<char>('a' + i % 26));
    return name;
}

}  // namespace

// The table is read a block at a time: records (and one name of nearly the
// largest length) that straddle block ends must come out whole, and a table
// cut short far past the first block is still refused.
TEST(PackMount, ATableLongerThanManyReadBlocksMountsWholeOrIsRefused) {
    QVTestTempDir tmp;
    TestPackWriter w;
    // Name lengths run from 90 to 159, so record ends fall at shifting places relative to the
    // block ends.
    for (int i = 0; i < 3000; ++i) w.add(longName(i, 90 + i % 70), "d" + std::to_string(i), 1 + i % 3);
    w.add(longName(-1, 65000), "huge name");
    for (int i = 3000; i < 3500; ++i) w.add(longName(i, 120), "d" + std::to_string(i));
    std::string bytes = w.build();
    // 4 << 17 is 524288 bytes. If shorter names ever brought the table below that, the test would
    // stop here and not pass without testing its point.
    ASSERT_GT(w.dataStart, size_t(4) << 17) << "the table spans several read blocks";
    ASSERT_TRUE(QVTestTempDir::writeFile(tmp.file("big.pak"), bytes));

    qv::FileSystemReader r;
    testing::internal::CaptureStdout();
    ASSERT_EQ(r.mount(tmp.file("big.pak").c_str()), 1);
    testing::internal::GetCapturedStdout();
    // 3000 entries, the huge one and 500 more.
    EXPECT_EQ(r.getEntryCount(), 3501);
    // Mismatches are added up and checked once, so a broken index gives one failure and not
    // thousands.
    int wrong = 0;
    for (int i = 0; i < 3500; ++i) {
        const size_t length = i < 3000 ? 90 + i % 70 : 120;
        wrong += readAll(r, longName(i, length)) != "d" + std::to_string(i);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(readAll(r, longName(-1, 65000)), "huge name");
    // An existing name with one letter more, which must not match on its beginning.
    EXPECT_EQ(r.findEntry(longName(1, 91) + "x"), nullptr);
    std::vector<const qv::FileEntry*> all;
    r.getAllEntries(all);
    EXPECT_EQ(all.size(), 3501u);
    EXPECT_TRUE(r.verifyHashes());

    // Cut inside the table, well after the first block.
    std::string cut = bytes.substr(0, w.dataStart - 5000);
    ASSERT_TRUE(QVTestTempDir::writeFile(tmp.file("cut.pak"), cut));
    qv::FileSystemReader s;
    testing::internal::CaptureStdout();
    EXPECT_EQ(s.mount(tmp.file("cut.pak").c_str()), 0);
    testing::internal::GetCapturedStdout();
    // Thousands of complete records come before the cut, and still none may be counted.
    EXPECT_EQ(s.getEntryCount(), 0);
    EXPECT_EQ(s.findEntry(longName(0, 90)), nullptr) << "a refused pack leaves nothing behind";
}

// Long runs of one hash across several index growths: every name still finds
// its own entry, newer versions replace older ones in place, and entries given
// to registerEntry join the same index.
TEST(PackLookup, ManyEntriesSharingHashesSurviveIndexGrowth) {
    QVTestTempDir tmp;
    TestPackWriter a, b;
    // The number always has five digits, so names have 7 characters for even i and 8 for odd i.
    for (int i = 0; i < 1500; ++i) a.add("/n" + std::to_string(10000 + i) + (i % 2 ? "x" : ""), "a", 1);
    // Every third name gets version 2. As i goes 0, 3, 6, 9 it is even and odd by turns, so
    // entries are replaced under both hashes.
    for (int i = 0; i < 1500; i += 3) b.add("/n" + std::to_string(10000 + i) + (i % 2 ? "x" : ""), "b", 2);
    ASSERT_TRUE(a.writeTo(tmp.file("a.pak")));
    ASSERT_TRUE(b.writeTo(tmp.file("b.pak")));
    LengthHashReader r;  // two name lengths: two hashes for 1,500 names
    testing::internal::CaptureStdout();
    ASSERT_EQ(r.mount(tmp.file("a.pak").c_str()), 1);
    ASSERT_EQ(r.mount(tmp.file("b.pak").c_str()), 1);
    // These names have 6 to 9 characters. Those numbered 10 to 999 have 7 or 8 and so join the two
    // long runs that the packs made.
    for (int i = 0; i < 1200; ++i) {
        auto* e = new qv::FileEntry();
        e->name = "/reg/" + std::to_string(i);
        // The hash comes from r.hashName so that it is the length-based one that lookups on this
        // reader use.
        e->hash = r.hashName(e->name);
        e->version = 1;
        r.registerEntry(e);
    }
    testing::internal::GetCapturedStdout();
    int wrong = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string name = "/n" + std::to_string(10000 + i) + (i % 2 ? "x" : "");
        const qv::FileEntry* e = r.findEntry(name);
        // Checks the name as well as the version, since a wrong neighbour from the same run would
        // often have the right version. Version 2 is expected where i divides by 3, and 1
        // elsewhere.
        wrong += e == nullptr || e->name != name || e->version != (i % 3 == 0 ? 2 : 1);
    }
    for (int i = 0; i < 1200; ++i) {
        const qv::FileEntry* e = r.findEntry("/reg/" + std::to_string(i));
        wrong += e == nullptr || e->name != "/reg/" + std::to_string(i);
    }
    EXPECT_EQ(wrong, 0);
    // Has 7 characters, so the search goes through a long run of entries with the same hash before
    // it may report nothing.
    EXPECT_EQ(r.findEntry("/n99999"), nullptr);
    std::vector<const qv::FileEntry*> all;
    r.getAllEntries(all);
    // The 500 replaced entries are not listed again: 1500 names from the packs and 1200 registered
    // ones make 2700.
    EXPECT_EQ(all.size(), 1500u + 1200u);
    // Only a lower bound of 2700 times 16, or 43200 bytes, so the index is free to have spare
    // room.
    EXPECT_GE(r.indexMemory(), (1500u + 1200u) * 16u);
}

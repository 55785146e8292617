/*
 * Tests TextTable at two levels: parseBytes turns raw "id=text" lines into a map, and getString
 * finds a text by table index and id. The tables are static and are read from the resource tree on
 * first use, so the lookup tests call clearAll before and after themselves and work in a temporary
 * tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/ui/TextTable.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/net/NetTestSupport.h"

using quorvel::TextTable;

namespace {

// The size is passed along, so the parser does not depend on a closing zero byte.
std::map<int32_t, std::string> parsed(const std::string& text) {
    std::map<int32_t, std::string> map;
    TextTable::parseBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size(), map);
    return map;
}

struct ParseCase {
    std::string name;
    std::string file;
    std::map<int32_t, std::string> expected;
};

class TextTableParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TextTableParse, GivesTheEntriesOfTheFile) {
    // Whole maps are compared, so an extra entry fails as well as a missing one.
    EXPECT_EQ(parsed(GetParam().file), GetParam().expected);
}

// An empty definition is stored but can still be filled: "5=" followed by "5=x" gives x, while
// "5=x" followed by "5=y" stays x. In "4=ab\rcd" the text ends at the CR, and the rest defines
// nothing because it has no "=". The byte order mark is a literal of its own, since a 7 right
// after \xBF would be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTableParse,
    ::testing::Values(
        ParseCase{"LfCrLfAndEndOfFileEndEntries", "1=A\n2=B\r\n3=C", {{1, "A"}, {2, "B"}, {3, "C"}}},
        ParseCase{"EmptyDefinitionDoesNotBlockALaterOne", "5=\n5=x\n", {{5, "x"}}},
        ParseCase{"FirstNonEmptyDefinitionWins", "5=x\n5=y\n", {{5, "x"}}},
        ParseCase{"EqualsInsideATextStays", "5=a=b", {{5, "a=b"}}},
        ParseCase{"LineWithoutANumberDefinesIdZero", "abc=z\n", {{0, "z"}}},
        ParseCase{"LineWithoutEqualsDefinesNothing", "# comment\n7=q\n", {{7, "q"}}},
        ParseCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBF" "7=q", {{7, "q"}}},
        ParseCase{"LeadingBlanksAndSignOfTheId", "  12=a\n-3=b\n", {{12, "a"}, {-3, "b"}}},
        ParseCase{"ALoneCrEndsTheText", "4=ab\rcd\n", {{4, "ab"}}},
        ParseCase{"BackslashesReachTheCaller", "8=a\\nb", {{8, "a\\nb"}}},
        // An "=" after non-ASCII text belongs to its own line, never to the
        // file's first id.
        ParseCase{"EqualsAfterUtf8TextKeepsItsLine", "1=\n2=\xE4\xB8\xAD=x\n", {{1, ""}, {2, "\xE4\xB8\xAD=x"}}},
        ParseCase{"UnnumberedUtf8LineDoesNotFillTheFirstId", "1=\n\xE4\xB8\xAD=x\n", {{1, ""}, {0, "x"}}},
        ParseCase{"EmptyFile", "", {}},
        ParseCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", {}}),
    nettest::CaseName());

class TextTableLookup : public ::testing::Test {
protected:
    // Without this a table kept by an earlier test would answer in place of this test's files.
    void SetUp() override { TextTable::clearAll(); }
    void TearDown() override { TextTable::clearAll(); }
    qvtest::QVTestRoots roots;
};

TEST_F(TextTableLookup, MissingIdGivesTheNotFoundText) {
    EXPECT_EQ(TextTable::getString(6, 99), "not found string index=6 , pos=99");
    EXPECT_EQ(TextTable::getString(40, 1), "not found string index=40 , pos=1");
}

TEST_F(TextTableLookup, ReadsTheResourceTreeTableOnceAndKeepsIt) {
    // Index 9 reads download.txt at the root of the resource tree.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("download.txt"), "37=big parts\n38=level {0%d}\n"));
    EXPECT_EQ(TextTable::getString(9, 37), "big parts");
    EXPECT_EQ(TextTable::getString(9, 38), "level {0%d}");
    // The file changes, the table does not: it was read on first use.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("download.txt"), "37=changed\n"));
    EXPECT_EQ(TextTable::getString(9, 37), "big parts");
    EXPECT_EQ(TextTable::getString(9, 1), "not found string index=9 , pos=1");
}

TEST_F(TextTableLookup, AWideTableIsRefusedWithItsNameAndEncoding) {
    // What Notepad's "Unicode" and iconv -t UTF-16 write.
    for (bool mark : {true, false}) {
        // Makes the second pass read the file again, not reuse the outcome of the first.
        TextTable::clearAll();
        std::string wide = mark ? "\xFF\xFE" : "";
        for (char c : std::string("37=big parts\n")) {
            // A zero byte after each ASCII character gives little-endian UTF-16. It is appended as
            // a char because a string literal would end at the zero.
            wide += c;
            wide += '\0';
        }
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("download.txt"), wide));
        testing::internal::CaptureStdout();
        // EXPECT and not ASSERT: an early return here would leave the stdout capture open.
        EXPECT_EQ(TextTable::getString(9, 37), "not found string index=9 , pos=37") << mark;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("download.txt is UTF-16"), std::string::npos) << log;
    }
}

// The failed read is remembered, so a file that turns up later is not seen while the tables are
// kept.
TEST_F(TextTableLookup, AMissingFileIsTriedOnce) {
    EXPECT_EQ(TextTable::getString(15, 2), "not found string index=15 , pos=2");
    std::filesystem::create_directories(roots.res("txt"));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("txt/loadingres.txt"), "2=late\n"));
    EXPECT_EQ(TextTable::getString(15, 2), "not found string index=15 , pos=2");
}

}  // namespace

// The tests of one process each start on an empty pack index: two tests,
// each mounting the same name. Whichever runs second finds the first one's
// pack gone (in one process, in either order; alone, each trivially).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "support/qv/QVTestTempDir.h"
#include "support/qv/TestPackWriter.h"

namespace {

void mountAndReadBack(const std::string& text) {
    qv::FileSystemReader* reader = qv::FileSystemReader::getInstance();
    EXPECT_EQ(reader->getEntryCount(), 0) << "a pack of an earlier test is still mounted";
    EXPECT_FALSE(reader->exists("/reset/word.txt"));
    qvtest::QVTestTempDir dir;
    qvtest::TestPackWriter w;
    w.add("/reset/word.txt", text);
    ASSERT_TRUE(w.writeTo(dir.file("word.pak")));
    ASSERT_EQ(reader->mount(dir.file("word.pak").c_str()), 1);
    int size = 0;
    unsigned char* bytes = reader->readFile("/reset/word.txt", &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size_t(size)), text) << "this test's own pack answers";
    std::free(bytes);
}

TEST(PackIndexReset, AFirstTestsPackIsGoneForTheNext) { mountAndReadBack("first"); }

TEST(PackIndexReset, ASecondTestsPackIsGoneForTheNext) { mountAndReadBack("second"); }

}  // namespace

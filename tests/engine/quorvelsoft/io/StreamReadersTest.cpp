/*
 * Feeds hand-written bytes to the field readers and to the two input streams, one over memory and
 * one over a std::istream. The field readers take a stream and advance it, so a test calls them in
 * the order of its bytes. Success is judged by value, by tell() and by failed(). The stream tests
 * then fix what read, seek and skip return at and beyond the end.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "engine/quorvelsoft/io/FileInputStream.h"
#include "engine/quorvelsoft/io/StreamReaders.h"

namespace {

// Appends one char at a time, so zero bytes stay in the string.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

const unsigned char* u(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

TEST(FieldReaders, LittleEndianValuesFromMemory) {
    // In reading order: 34 12 gives 0x1234, FF FF gives -1, 00 00 80 3F is 1.0f, 80 as a signed
    // byte is -128, and 2 counts as true.
    std::string d = bytes({0x34, 0x12, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF,
                           1, 2, 3, 4, 5, 6, 7, 8, 0x00, 0x00, 0x80, 0x3F, 0x80, 2, 0});
    qv::ByteArrayInputStream in(u(d), static_cast<int>(d.size()));
    EXPECT_EQ(qv::readShort(in), 0x1234);
    EXPECT_EQ(qv::readShort(in), -1);
    EXPECT_EQ(qv::readInt(in), 0x12345678);
    EXPECT_EQ(qv::readUInt(in), 0xFFFFFFFEu);
    EXPECT_EQ(qv::readLong(in), 0x0807060504030201LL);
    EXPECT_FLOAT_EQ(qv::readFloat(in), 1.0f);
    EXPECT_EQ(qv::readByte(in), -128);
    EXPECT_TRUE(qv::readBool(in));
    EXPECT_FALSE(qv::readBool(in));
    EXPECT_FALSE(in.failed());
}

TEST(FieldReaders, StringStopsAtNulAndConsumesTheRest) {
    // The count 03 00 covers 61 00 62. The text ends at the NUL, yet all three bytes are consumed:
    // 2 + 3 = 5, so the next byte is 7A.
    std::string d = bytes({0x03, 0x00, 0x61, 0x00, 0x62, 0x7A});
    qv::ByteArrayInputStream in(u(d), static_cast<int>(d.size()));
    EXPECT_EQ(qv::readString(in), "a");
    EXPECT_EQ(in.tell(), 5);
    EXPECT_EQ(qv::readByte(in), 0x7A);
}

TEST(FieldReaders, EmptyStringReadsOnlyItsCount) {
    std::string d = bytes({0, 0, 0x41});
    qv::ByteArrayInputStream in(u(d), 3);
    EXPECT_EQ(qv::readString(in), "");
    EXPECT_EQ(in.tell(), 2);
}

TEST(FieldReaders, ShortReadFailsStickilyAndReturnsZero) {
    // A table of the readers, each given one byte less than it needs.
    struct Case {
        const char* name;
        std::string data;
        void (*read)(qv::InputStream&);
    } cases[] = {
        {"short", bytes({1}), [](qv::InputStream& in) { EXPECT_EQ(qv::readShort(in), 0); }},
        {"int", bytes({1, 2, 3}), [](qv::InputStream& in) { EXPECT_EQ(qv::readInt(in), 0); }},
        {"long", bytes({1, 2, 3, 4, 5, 6, 7}), [](qv::InputStream& in) { EXPECT_EQ(qv::readLong(in), 0); }},
        {"string body", bytes({5, 0, 'a', 'b'}), [](qv::InputStream& in) { EXPECT_EQ(qv::readString(in), ""); }},
        {"string count", bytes({5}), [](qv::InputStream& in) { EXPECT_EQ(qv::readString(in), ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv::ByteArrayInputStream in(u(c.data), static_cast<int>(c.data.size()));
        c.read(in);
        EXPECT_TRUE(in.failed());
        EXPECT_LE(in.tell(), static_cast<int>(c.data.size()));
    }
}

TEST(FieldReaders, AfterFailureNothingMoreIsRead) {
    std::string d = bytes({9, 8, 7});
    qv::ByteArrayInputStream in(u(d), 3);
    // One byte is left, and a short needs two.
    in.skip(2);
    EXPECT_EQ(qv::readShort(in), 0);
    EXPECT_TRUE(in.failed());
    // Byte 9 is in reach again, but the failure outlives the seek, so the reader gives 0.
    in.seek(0);
    EXPECT_EQ(qv::readByte(in), 0) << "a failed stream stays failed";
}

TEST(FieldReaders, FileStreamReportsShortReads) {
    // The count says 16, and three bytes follow.
    std::istringstream s(bytes({0x10, 0x00, 'a', 'b', 'c'}));
    qv::FileInputStream in(&s);
    EXPECT_EQ(qv::readString(in), "");
    EXPECT_TRUE(in.failed());
}

TEST(ByteArrayInputStream, BlockReadIsBoundedAndSeekToEndReportsMinusOne) {
    std::string d = "0123456789";
    qv::ByteArrayInputStream in(u(d), 10);
    EXPECT_EQ(in.seek(6), 6);
    char buf[10] = {};
    EXPECT_EQ(in.read(buf, 10), 4);
    EXPECT_EQ(std::string(buf, 4), "6789");
    EXPECT_EQ(in.read(), -1);
    EXPECT_EQ(in.tell(), 10);
    EXPECT_EQ(in.read(buf, 3), 0);
    // Seeking exactly to the size moves there but returns -1, while a seek beyond it returns the
    // position asked for.
    EXPECT_EQ(in.seek(10), -1);
    EXPECT_EQ(in.tell(), 10);
    EXPECT_EQ(in.seek(50), 50);
    EXPECT_EQ(in.read(), -1) << "a position past the end reads nothing";
    EXPECT_EQ(in.read(buf, 3), 0);
    EXPECT_EQ(in.seek(2), 2);
    EXPECT_EQ(in.skip(3), 5);
    EXPECT_EQ(in.read(), '5');
}

TEST(FileInputStream, ReadsSeeksAndEndsAtMinusOne) {
    std::istringstream s("abcdef");
    qv::FileInputStream in(&s);
    EXPECT_EQ(in.read(), 'a');
    EXPECT_EQ(in.seek(4), 4);
    EXPECT_EQ(in.tell(), 4);
    char buf[4];
    // From position 4 just "ef" is left, and this short read puts the istream in its end state,
    // which the later seek must clear.
    EXPECT_EQ(in.read(buf, 4), 2) << "the count actually read";
    EXPECT_EQ(in.read(), -1);
    EXPECT_EQ(in.seek(1), 1) << "seeking clears the end state";
    EXPECT_EQ(in.skip(1), 2);
    EXPECT_EQ(in.read(), 'c');
}

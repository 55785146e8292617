/*
 * Checks the conversions between UTF-8 bytes and 32-bit code points, and the Base64 output. Tables
 * pair an input with the exact result, while the range test appends to the same strings over
 * several calls, which makes the order of those calls part of the expected value. Decoding reports
 * no error: bad bytes become a question mark or are dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/text/Encodings.h"

using qv::U32String;

TEST(Utf8, DecodesLenientlyWithQuestionMarks) {
    struct Case {
        const char* name;
        std::string bytes;
        U32String want;
    } cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"three-byte", "\xE4\xB8\xAD", {0x4E2D}},
        {"four-byte", "\xF0\x9F\x98\x80", {0x1F600}},
        {"lone continuation", "\x80", {'?'}},
        {"lead then ascii", "\xC3" "A", {'?', 'A'}},
        {"lead dropped by lead", "\xC3\xE4\xB8\xAD", {0x4E2D}},
        {"unfinished at end", "a\xE4\xB8", {'a', '?'}},
        {"invalid byte", "\xFE" "a", {'?', 'a'}},
        {"overlong kept", "\xC0\xAF", {0x2F}},
        {"empty", "", {}},
    };
    // A pending lead byte depends on what follows: ASCII after C3 gives a question mark and the
    // letter, while a new lead E4 replaces C3 without a trace.
    for (const Case& c : cases) EXPECT_EQ(qv::utf8ToUtf32(c.bytes), c.want) << c.name;
}

TEST(Utf8, EncodesEveryRange) {
    struct Case {
        unsigned cp;
        std::string want;
    } cases[] = {
        {0x41, "A"},
        {0xE9, "\xC3\xA9"},
        {0x4E2D, "\xE4\xB8\xAD"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x200000, "\xF8\x88\x80\x80\x80"},
        {0x4000000, "\xFC\x84\x80\x80\x80\x80"},
        {0x80000000u, "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(qv::utf32ToUtf8(U32String(1, c.cp)), c.want) << std::hex << c.cp;
    std::string zh = "\xE4\xB8\xAD\xE6\x96\x87 ok";
    EXPECT_EQ(qv::utf32ToUtf8(qv::utf8ToUtf32(zh)), zh);
}

TEST(Utf8, RangesStayInsideTheString) {
    U32String out;
    // Start 2 and count 2 pick c and d; a count past the end is clipped, and a start past the end
    // adds nothing.
    qv::appendUtf32("abcdef", 2, 2, out);
    EXPECT_EQ(out, (U32String{'c', 'd'}));
    qv::appendUtf32("abc", 2, 100, out);
    qv::appendUtf32("abc", 10, 1, out);
    EXPECT_EQ(out, (U32String{'c', 'd', 'c'}));
    std::string bytes;
    qv::appendUtf8(U32String{'x', 'y', 'z'}, 1, 50, bytes);
    EXPECT_EQ(bytes, "yz");
}

TEST(Base64, PadsToFour) {
    struct Case {
        std::string in, want;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\xFE\x00", 3), "//4A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::base64Encode(c.in), c.want) << c.want;
        int len = static_cast<int>(c.in.size());
        EXPECT_EQ(qv::base64EncodedLength(len), static_cast<int>(c.want.size()));
        // One more than the encoded length, because the block encoder also writes a terminating
        // zero; the X filling shows if it does not.
        std::string buf(static_cast<size_t>(qv::base64EncodedLength(len)) + 1, 'X');
        EXPECT_EQ(qv::base64EncodeBlock(buf.data(), c.in.data(), len), static_cast<int>(c.want.size()));
        EXPECT_EQ(buf.back(), '\0');
    }
}

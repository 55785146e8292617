/*
 * Checks the conversion of UTF-8 text to 16-bit units, the helpers on unit strings, the
 * white-space test and the trimming of trailing space. The conversion and trim tests run from
 * tables, so a new case is one more row. Malformed input is expected to yield the unit 0xFFFF, and
 * the character count must agree with the number of units produced.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/support/SGUtf8.h"

using namespace sg2d;

namespace {

using Units = std::vector<unsigned short>;

// Copies the result into a vector and frees the array, which the caller of the conversion owns.
// The length -1 means the text runs to its terminating zero, and the unit after the last one must
// be zero as well.
Units convert(const char* text, int* count = nullptr) {
    int n = -1;
    unsigned short* u = sg_utf8_to_utf16(text, -1, &n);
    Units out(u, u + n);
    EXPECT_EQ(u[n], 0);
    delete[] u;
    if (count) *count = n;
    return out;
}

struct Utf8Case {
    const char* text;
    Units units;
};

class Utf8ToUnits : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToUnits, Converts) {
    int count = -1;
    EXPECT_EQ(convert(GetParam().text, &count), GetParam().units);
    EXPECT_EQ(count, static_cast<int>(GetParam().units.size()));
    // Counting alone must agree with converting, broken sequences included.
    EXPECT_EQ(sg_utf8_strlen(GetParam().text, -1), static_cast<long>(GetParam().units.size()));
}

// Two bytes join as (0x03 << 6) | 0x29 = 0xE9. U+1F600 does not fit in 16 bits and keeps its low
// part, 0xF600.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToUnits,
    ::testing::Values(Utf8Case{"A\xC3\xA9\xE4\xB8\xAD", {0x41, 0xE9, 0x4E2D}},
                      Utf8Case{"\xF0\x9F\x98\x80", {0xF600}},          // above U+FFFF: truncated
                      Utf8Case{"\x80" "A", {0xFFFF, 0x41}},             // stray continuation byte
                      Utf8Case{"\xC3(", {0xFFFF}},                      // broken pair: skip 2
                      Utf8Case{"\xFF" "B", {0xFFFF, 0x42}},
                      Utf8Case{"", {}},
                      // Sequences cut short by the end of the text stop there.
                      Utf8Case{"A\xE4\xB8", {0x41, 0xFFFF}},
                      Utf8Case{"\xF0", {0xFFFF}}));

TEST(Utf8, NullTextCountsZero) {
    EXPECT_EQ(sg_utf8_strlen(nullptr, -1), 0);
    int n = -1;
    unsigned short* u = sg_utf8_to_utf16(nullptr, -1, &n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(u[0], 0);
    // Even null text yields an allocated array holding just the terminator, which must be freed.
    delete[] u;
}

TEST(Utf8, UnitStringHelpers) {
    const unsigned short units[] = {0x41, 0x42, 0x43, 0};
    EXPECT_EQ(sg_wcslen(units), 3);
    EXPECT_EQ(sg_utf16_vec_from_utf16_str(units), (Units{0x41, 0x42, 0x43}));
    EXPECT_EQ(sg_utf8_find_last_not_char(Units{1, 2, 2}, 2), 0);
    // -1 means that no unit differs from the given one, as in an empty string.
    EXPECT_EQ(sg_utf8_find_last_not_char(Units{2, 2}, 2), -1);
    EXPECT_EQ(sg_utf8_find_last_not_char(Units{}, 2), -1);
}

TEST(Utf8, UnicodeWhiteSpace) {
    for (unsigned short c : {9, 10, 13, 32, 0x85, 0xA0, 0x1680, 0x2000, 0x200A, 0x2028, 0x2029,
                             0x202F, 0x205F, 0x3000}) {
        EXPECT_TRUE(isspace_unicode(c)) << c;
    }
    // These lie close to the accepted values: 0x200B directly follows the space 0x200A but does
    // not count as one.
    for (unsigned short c : {8, 14, 0x41, 0x200B, 0x2FFF, 0xFEFF}) EXPECT_FALSE(isspace_unicode(c)) << c;
}

struct TrimCase {
    Units in;
    Units out;
};

class Utf8Trim : public ::testing::TestWithParam<TrimCase> {};

// Trimming works in place and stops at the first unit from the end that is not white space, so
// inner spaces stay.
TEST_P(Utf8Trim, RemovesOnlyTheTrailingRun) {
    Units v = GetParam().in;
    sg_utf8_trim_ws(&v);
    EXPECT_EQ(v, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Trim,
                         ::testing::Values(TrimCase{{'a', ' ', ' '}, {'a'}},
                                           TrimCase{{'a', ' ', 'b'}, {'a', ' ', 'b'}},
                                           TrimCase{{' ', 0x3000}, {}},
                                           TrimCase{{}, {}}));

}  // namespace

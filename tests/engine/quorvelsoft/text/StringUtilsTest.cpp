/*
 * Checks the string helpers and the small text scanner. Number reading comes in two styles: the
 * parse functions return a bool and, as the int, hex and float checks show, leave their output
 * alone on failure, while the to functions return a fixed fallback, -1 for int and 0 for hex and
 * float. The scanner tests call reads in order on one object, because a read starts where the
 * previous one stopped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/TextScanner.h"

using Pieces = std::vector<std::string>;

TEST(Split, CutsByTheRules) {
    struct Case {
        std::string text, delim;
        int maxCuts;
        Pieces want;
    } cases[] = {
        {"a,,b", ",", 100, {"a", "", "b"}},
        {"a,b,", ",", 100, {"a", "b"}},
        {",a", ",", 100, {"", "a"}},
        {"a%b%c", "%", 2, {"a", "b", "c"}},
        {"a%b%", "%", 2, {"a", "b"}},
        {"a,b,c,d", ",", 1, {"a", "b,c,d"}},
        {"abc", ",", 5, {"abc"}},
        {"", ",", 5, {}},
        {"a::b::", "::", 10, {"a", "b"}},
        {"a,b", ",", 0, {"a,b"}},
    };
    for (const Case& c : cases) {
        Pieces out;
        // The limit counts cuts, not pieces: one cut of a,b,c,d gives a and b,c,d. An empty last
        // piece is dropped, so a,b, gives two pieces, while empty pieces at the front or in the
        // middle are kept.
        int n = qv::splitInto(out, c.text, c.delim, c.maxCuts);
        EXPECT_EQ(out, c.want) << c.text;
        EXPECT_EQ(n, static_cast<int>(c.want.size())) << c.text;
    }
    EXPECT_EQ(qv::split("1 2 3", " "), (Pieces{"1", "2", "3"}));
    EXPECT_EQ(qv::split("1 2 3", " ", 1), (Pieces{"1", "2 3"}));
    Pieces keep = {"x"};
    qv::splitInto(keep, "y", ",", 3);
    EXPECT_EQ(keep, (Pieces{"x", "y"})) << "pieces are appended";
}

TEST(Strings, TrimReplaceAndTests) {
    EXPECT_EQ(qv::trim(" \t\r\n a b \n"), "a b");
    EXPECT_EQ(qv::trim(" \t \t"), "");
    EXPECT_EQ(qv::trim("\va\v"), "\va\v");
    EXPECT_EQ(qv::replaceAll("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(qv::replace("aaaa", "a", "b", 2), "bbaa");
    EXPECT_EQ(qv::replaceAll("aa", "a", "aa"), "aaaa") << "inserted text is not searched again";
    EXPECT_EQ(qv::replaceAll("xyz", "q", "r"), "xyz");
    // An empty search text matches at the same place each time, so what ends the work is the cap
    // of 65535 replacements.
    EXPECT_EQ(qv::replaceAll("ab", "", "-"), std::string(65535, '-') + "ab");
    EXPECT_EQ(qv::replaceAll("a\\b\\c", "\\", "/"), "a/b/c");
    EXPECT_TRUE(qv::startsWith("res://x", "res://"));
    EXPECT_TRUE(qv::startsWith("abc", ""));
    EXPECT_FALSE(qv::startsWith("ab", "abc"));
    EXPECT_TRUE(qv::endsWith("file.png", ".png"));
    EXPECT_TRUE(qv::endsWith("x", ""));
    EXPECT_FALSE(qv::endsWith("png", ".png"));
    EXPECT_FALSE(qv::endsWith(".pngx", ".png"));
    EXPECT_TRUE(qv::bytesEqual("QVFSxx", "QVFS", 4));
    EXPECT_FALSE(qv::bytesEqual("QVFT", "QVFS", 4));
    EXPECT_EQ(qv::toUpper("aZ9\xc3\xa9"), "AZ9\xc3\xa9");
    EXPECT_EQ(qv::toLower("AbC-\xc3\x89"), "abc-\xc3\x89");
    EXPECT_EQ(qv::numericChars("v-1.5kg2"), "-1.52");
    // The end index is exclusive, so 1 to 4 takes positions 1, 2 and 3; an end past the text is
    // cut to its length.
    EXPECT_EQ(qv::substring("abcdef", 1, 4), "bcd");
    EXPECT_EQ(qv::substring("abc", 2, 99), "c");
    EXPECT_EQ(qv::substring("abc", 5, 9), "");
}

TEST(Strings, KeyValueLines) {
    std::map<std::string, std::string> m;
    int lines = qv::parseKeyValueLines(m, "a = 1\nb=2=3\nnoseparator\nc=\n = 5\nd=x\r\nd=y", "=");
    // The count is of lines read, not of pairs stored. b=2=3 has two separators, noseparator has
    // none, c= has no value and = 5 has no key, so these four are skipped; d appears twice and the
    // later y replaces x.
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(m, (std::map<std::string, std::string>{{"a", "1"}, {"d", "y"}}));
    // A byte-order mark is no part of the first key.
    std::map<std::string, std::string> marked;
    qv::parseKeyValueLines(marked, "\xEF\xBB\xBFport:18702\nhost:a", ":");
    EXPECT_EQ(marked, (std::map<std::string, std::string>{{"port", "18702"}, {"host", "a"}}));
}

TEST(NumberParsing, DecimalRule) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"-12", true, -12}, {"12", true, 12}, {"", true, 0}, {"0", true, 0},
        {"+5", false, 0},   {" 5", false, 0}, {"5a", false, 0}, {"1-2", true, 8},
        {"2147483647", true, 2147483647},
    };
    for (const Case& c : cases) {
        int v = 777;
        // 1-2 is accepted: the inner minus takes no digit place, so the result is 1*10 - 2 = 8.
        // Empty text is accepted as 0, but a leading plus sign or space is not.
        EXPECT_EQ(qv::parseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 777) << "written only on success: " << c.text;
        EXPECT_EQ(qv::toInt(c.text), c.ok ? c.value : -1) << c.text;
    }
    EXPECT_EQ(qv::toInt("abc"), -1);
    // 99999999999 minus 23 times 4294967296 leaves 1215752191, the low 32 bits.
    EXPECT_EQ(qv::toInt("99999999999"), static_cast<int>(99999999999LL & 0xFFFFFFFF)) << "wraps, no crash";
}

TEST(NumberParsing, HexUnsignedAndReal) {
    EXPECT_EQ(qv::toHex("ffffffff"), 4294967295u);
    EXPECT_EQ(qv::toHex("FF00ff00"), 0xFF00FF00u);
    EXPECT_EQ(qv::toHex("0x10"), 0u);
    EXPECT_EQ(qv::toHex(""), 0u);
    uint64_t h = 5;
    EXPECT_TRUE(qv::parseHex64("123456789abcdef0", h));
    EXPECT_EQ(h, 0x123456789ABCDEF0ull);
    uint32_t h32 = 9;
    EXPECT_TRUE(qv::parseHex32("1ffffffff", h32));
    EXPECT_EQ(h32, 0xFFFFFFFFu);
    EXPECT_FALSE(qv::parseHex32("g", h32));
    EXPECT_EQ(h32, 0xFFFFFFFFu);
    int n = 3;
    EXPECT_TRUE(qv::parseUnsigned("", n));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(qv::parseUnsigned("-1", n));
    uint64_t big = 0;
    EXPECT_TRUE(qv::parseUnsigned64("18446744073709551615", big));
    EXPECT_EQ(big, 18446744073709551615ull);

    struct Real {
        const char* text;
        bool ok;
        double value;
    } reals[] = {
        {"2.5", true, 2.5},     {"-0.5", true, -0.5}, {"-1.25", true, -1.25}, {".5", true, 0.5},
        {"5.", false, 0},       {"1.2.3", true, 1.2}, {"7", true, 7},         {"abc", false, 0},
        {"1.x", false, 0},      {"0.05", true, 0.05},
        // Exponent forms as Python's str and C's %g write them.
        {"1.5e-06", true, 1.5e-6}, {"5e-05", true, 5e-5},  {"2.5E-4", true, 2.5e-4},
        {"1e+6", true, 1e6},       {"-2.5e3", true, -2500}, {"3e0", true, 3},
        {"e5", false, 0},          {"1e", false, 0},        {"1e-", false, 0},
        {"1e5x", false, 0},        {"1e400", false, 0},     {"1e-400", true, 0},
    };
    for (const Real& r : reals) {
        double d = 99;
        // Digits are needed after a point and after an e, so 5. and 1e fail, while .5 passes. In
        // 1.2.3 reading ends at the second point with success. An exponent too large for a double
        // fails, but one too small gives 0.
        EXPECT_EQ(qv::parseDouble(r.text, d), r.ok) << r.text;
        if (r.ok) {
            EXPECT_NEAR(d, r.value, 1e-9) << r.text;
        }
        // The float nearest 1.2 is off by about 5e-8, which is why this tolerance is wider than
        // the 1e-9 used for the double.
        EXPECT_NEAR(qv::toFloat(r.text), r.ok ? r.value : 0.0, 1e-6) << r.text;
    }
    float f = 4;
    EXPECT_FALSE(qv::parseFloat("5.", f));
    EXPECT_EQ(f, 4.0f);
    EXPECT_TRUE(qv::isTrueText("True"));
    EXPECT_TRUE(qv::isTrueText("t"));
    EXPECT_FALSE(qv::isTrueText("yes"));
    EXPECT_FALSE(qv::isTrueText(""));
}

TEST(Random, StaysInRange) {
    for (int i = 0; i < 200; ++i) {
        // The upper bound is excluded for ints, so the range 5 to 6 can give nothing but 5; for
        // floats the bound itself is allowed.
        EXPECT_EQ(qv::randomInt(5, 6), 5);
        int v = qv::randomInt(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        float f = qv::randomFloat(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_EQ(qv::randomInt(3, 3), 3) << "an empty range gives min, not a division by zero";
}

TEST(TextScanner, ReadsTokensAndLengthPrefixedValues) {
    // A value is stored as its length, a comma, that many characters and a closing comma, which
    // may be missing at the end of the text.
    qv::TextScanner s("3,abc,2,de,");
    std::vector<std::string> values;
    while (s.remaining() > 0) values.push_back(s.readString());
    EXPECT_EQ(values, (std::vector<std::string>{"abc", "de"}));

    qv::TextScanner c("5,a,b,c,1,x");
    EXPECT_EQ(c.readString(), "a,b,c") << "a value may contain commas";
    EXPECT_EQ(c.readString(), "x");
    EXPECT_EQ(c.remaining(), 0);

    qv::TextScanner t("12,-4,zz,last");
    EXPECT_EQ(t.readInt(), 12);
    EXPECT_EQ(t.readInt(), -4);
    // zz is no number, so -1 comes back, but the token is used up and the next read gives last.
    EXPECT_EQ(t.readInt(), -1);
    EXPECT_EQ(t.readToken(), "last");
    EXPECT_EQ(t.readToken(), "");

    qv::TextScanner r("ab");
    std::string out;
    // Asking for 5 characters succeeds with the 2 that are left; failure is reported once none
    // remain.
    EXPECT_TRUE(r.readChars(5, out));
    EXPECT_EQ(out, "ab");
    EXPECT_FALSE(r.readChars(1, out));
    EXPECT_FALSE(r.nextChar(out));
}

TEST(TextScanner, MalformedCountsStillEnd) {
    const char* cases[] = {"x,abc,", "99,ab", "-5,abc", ",,,", "1"};
    for (const char* text : cases) {
        qv::TextScanner s(text);
        // The guard turns an endless loop into a failed check. The longest text has 6 characters,
        // so if a call consumes at least one, the loop ends within 6 passes.
        int guard = 0;
        while (s.remaining() > 0 && guard < 100) {
            s.readString();
            ++guard;
        }
        EXPECT_LT(guard, 100) << text;
        EXPECT_EQ(s.remaining(), 0) << text;
    }
}

/*
 * Checks the template formatter and the printf-style helpers beside it. A placeholder such as
 * {0%d} names an argument and one conversion; when the argument exists and its type fits, the
 * value is written, otherwise the placeholder is copied unchanged. Argument text goes into the
 * result without being read as a template. The helpers at the end write into limited buffers and
 * cut what does not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/quorvelsoft/text/Format.h"
#include "engine/quorvelsoft/text/StringUtils.h"

using qv::formatPlaceholders;

TEST(Formatter, FillsTypedPlaceholders) {
    EXPECT_EQ(formatPlaceholders("{0%d}/{1%d}", 3, 10), "3/10");
    EXPECT_EQ(formatPlaceholders("{0%06d}", 42), "000042");
    EXPECT_EQ(formatPlaceholders("{0%.2f}M/S", 1.5), "1.50M/S");
    EXPECT_EQ(formatPlaceholders("<f color=\"{0%s}\">{1%s}</f>", "ff0000", std::string("Hi")),
              "<f color=\"ff0000\">Hi</f>");
    EXPECT_EQ(formatPlaceholders("name={0%s}|r={1%d}|f={2%d}|server={3%d}|", "bob", 1, 2, 3),
              "name=bob|r=1|f=2|server=3|");
    EXPECT_EQ(formatPlaceholders("{0%x}", 255), "ff");
    EXPECT_EQ(formatPlaceholders("{0%x}", -1), "ffffffff") << "an int keeps its 32-bit width";
    EXPECT_EQ(formatPlaceholders("{0%u}", 4000000000u), "4000000000");
    // 1 shifted left by 40 does not fit 32 bits, so this fails if the value passes through an int
    // on its way.
    EXPECT_EQ(formatPlaceholders("{0%lld}", static_cast<long long>(1) << 40), "1099511627776");
    EXPECT_EQ(formatPlaceholders("{0%c}", 'A'), "A");
    EXPECT_EQ(formatPlaceholders("<{0%s}>", std::string_view("view")), "<view>");
    EXPECT_EQ(formatPlaceholders("{0%-4s}|", "ab"), "ab  |");
    EXPECT_EQ(formatPlaceholders("{0%.1f}", 2), "2.0") << "an integer may fill a real conversion";
}

TEST(Formatter, ArgumentsGoByPlaceholderNumber) {
    EXPECT_EQ(formatPlaceholders("{1%s} before {0%s}", "zero", "one"), "one before zero");
    EXPECT_EQ(formatPlaceholders("{2%s}-{0%s}-{1%s}", "a", "b", "c"), "c-a-b");
}

TEST(Formatter, TextWithoutPlaceholdersStaysAsItIs) {
    const char* cases[] = {"plain text", "{no percent}", "{x%d}", "{}", "a{1%d", "a}b{", ""};
    // An int is passed, yet these texts lack a placeholder number, a percent sign or a closing
    // brace, so nothing is replaced.
    for (const char* t : cases) EXPECT_EQ(formatPlaceholders(t, 1), t) << t;
    EXPECT_EQ(formatPlaceholders("{%d} apples", 7), "7 apples") << "an empty number counts as 0";
}

TEST(Formatter, ArgumentTextIsNeverAFormat) {
    EXPECT_EQ(formatPlaceholders("[{0%s}]", "a|b}c"), "[a|b}c]");
    EXPECT_EQ(formatPlaceholders("[{0%s}]", ""), "[]");
    EXPECT_EQ(formatPlaceholders("[{0%s}]", "%s%n%x{1%d}"), "[%s%n%x{1%d}]");
    // Argument 0 is itself {1%s}. A second pass over the result would turn it into x and give xx.
    EXPECT_EQ(formatPlaceholders("{0%s}{1%s}", "{1%s}", "x"), "{1%s}x");
}

TEST(Formatter, MismatchedOrUnsafeConversionsStayLiteral) {
    struct Case {
        const char* tmpl;
        std::string got;
        const char* want;
    } cases[] = {
        {"{0%d}", formatPlaceholders("{0%d}", "text"), "{0%d}"},      // text for a number
        {"{0%s}", formatPlaceholders("{0%s}", 5), "{0%s}"},           // number for text
        {"{0%d}", formatPlaceholders("{0%d}", 1.5), "{0%d}"},         // real for an integer
        {"{0%n}", formatPlaceholders("{0%n}", 1), "{0%n}"},           // never a write
        {"{0%p}", formatPlaceholders("{0%p}", 1), "{0%p}"},
        {"{0%*d}", formatPlaceholders("{0%*d}", 1), "{0%*d}"},        // no width from arguments
        {"{0%d%d}", formatPlaceholders("{0%dd}", 1), "{0%dd}"},       // one conversion only
        {"{0%99999d}", formatPlaceholders("{0%99999d}", 1), "{0%99999d}"},
        {"{1%d}", formatPlaceholders("{0%d}+{1%d}", 1), "1+{1%d}"},    // argument not passed
        {"{-1%d}", formatPlaceholders("{-1%d}", 1), "{-1%d}"},
        {"none", formatPlaceholders("{0%d}"), "{0%d}"},
    };
    // The formatter calls ran while the table was built, since their arguments differ in type;
    // this loop just compares the stored results.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.tmpl;
}

// NUL bytes in an outside template's conversion once passed as flags or
// as the letter, and snprintf got a bare "%".
TEST(Formatter, ConversionsHoldingNulAreRefused) {
    // The lengths are given because a string built from the bare literal would stop at the first
    // zero byte.
    const std::string cases[] = {
        std::string("{0%\0\0d}", 7),
        std::string("{0%\0}", 5),
        std::string("{0%5\0d}", 7),
        std::string("{0%l\0d}", 7),
        std::string("{0%s\0}", 6),
    };
    for (const std::string& t : cases) {
        EXPECT_EQ(formatPlaceholders(t, 7), t) << "stays as it stands";
        // A number and a text are both tried, so neither kind of argument may let such a
        // conversion through.
        EXPECT_EQ(formatPlaceholders(t, "x"), t);
    }
    // The expected literal is split before the 7 because \07 would be read as one octal escape.
    EXPECT_EQ(formatPlaceholders(std::string("a\0{0%d}", 7), 7), std::string("a\0" "7", 3))
        << "a NUL outside a placeholder is plain text";
}

TEST(Formatter, LongValuesAreNotCut) {
    std::string big(3000, 'x');
    EXPECT_EQ(formatPlaceholders("<{0%s}>", big), "<" + big + ">");
}

TEST(Formatter, FixedBufferHelpers) {
    std::string out = "n=";
    qv::appendFormat(out, "%d,%s", 5, "x");
    EXPECT_EQ(out, "n=5,x");
    std::string big(2000, 'y');
    std::string cut;
    qv::appendFormat(cut, "%s", big.c_str());
    // One call appends at most 999 characters here, although 2000 were offered.
    EXPECT_EQ(cut.size(), 999u);
    qv::Format<char, 1024> f("%s-%d", "a", 7);
    EXPECT_STREQ(f, "a-7");
    qv::Format<char, 1024> g("%s", big.c_str());
    // A 1024-character Format holds 1023 characters and the terminator, so 977 of the 2000 are
    // lost.
    EXPECT_EQ(std::string(g).size(), 1023u);
    EXPECT_EQ(qv::intToString(-12), "-12");
    EXPECT_EQ(qv::uintToString(4000000000u), "4000000000");
    EXPECT_EQ(qv::hexToString(0xABCu), "abc");
}

#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/text/TextClusters.h"

using qv::U32String;

TEST(TextClusters, ThaiAndVietnameseClusters) {
    struct Case {
        U32String text;
        int index;
        bool found;
        U32String cluster;
    } cases[] = {
        // KO KAI + MAI EK + SARA I: one cluster of three
        {{0x0E01, 0x0E48, 0x0E34, 0x0E02}, 0, true, {0x0E01, 0x0E48, 0x0E34}},
        {{0x0E01, 0x0E48, 0x0E34}, 1, false, {}},       // a mark begins none
        {{0x0E32, 0x0E49}, 0, true, {0x0E32, 0x0E49}},  // SARA AA is a base
        {{0x0E30, 0x0E48}, 0, true, {0x0E30}},          // SARA A stands alone
        {{0x0E01}, 0, true, {0x0E01}},
        {{'a', 0x0E48}, 0, false, {}},
        {{'a', 0x0301, 'b'}, 0, true, {'a', 0x0301}},   // Vietnamese mark
        {{'a', 0x0302}, 0, false, {}},                  // not one of the five
        {{'a'}, 0, false, {}},                          // last position
        {{'a'}, 5, false, {}},
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(qv::getCluster(c.text, c.index, out), c.found) << c.index;
        if (c.found) {
            EXPECT_EQ(out, qv::utf32ToUtf8(c.cluster));
        }
    }
    std::string out;
    EXPECT_FALSE(qv::getVietnameseCluster({0x0E01, 0x0E48}, 0, out));
    EXPECT_FALSE(qv::getThaiCluster({'a', 0x0301}, 0, out));
    EXPECT_FALSE(qv::getThaiCluster({0x0E01}, -1, out));
}

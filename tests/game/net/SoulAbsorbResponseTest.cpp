// The kept souls (0x335f): the records and the limit in wire order, a soul
// listed twice keeping its last level, and every body that cannot hold what
// its count says refused with nothing kept.
#include <gtest/gtest.h>

#include <map>

#include "game/net/SoulAbsorbResponse.h"
#include "tests/game/net/TestBody.h"

namespace {

TEST(SoulAbsorbResponse, TheRecordsAndTheLimitDecodeOrTheBodyIsRefused) {
    struct Case {
        const char* name;
        nettest::Body body;
        bool ok;
        std::map<int, uint8_t> records;
        uint8_t count;
        uint16_t limit;
    } cases[] = {
        {"two souls", nettest::Body().u8(2).u32(7).u8(3).u32(9).u8(1).u16(4), true, {{7, 3}, {9, 1}}, 2, 4},
        {"none kept", nettest::Body().u8(0).u16(2), true, {}, 0, 2},
        {"a soul twice", nettest::Body().u8(2).u32(7).u8(1).u32(7).u8(5).u16(3), true, {{7, 5}}, 2, 3},
        {"no limit", nettest::Body().u8(1).u32(7).u8(3), false, {}, 0, 0},
        {"half a limit", nettest::Body().u8(1).u32(7).u8(3).u8(4), false, {}, 0, 0},
        {"a count past the body", nettest::Body().u8(200).u32(7).u8(3).u16(4), false, {}, 0, 0},
        {"empty", nettest::Body(), false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nettest::PacketPtr p = nettest::reply(0x335f, c.body);
        quorvel::SoulAbsorbResponse r;
        EXPECT_EQ(r.decode(p.get()), c.ok);
        EXPECT_EQ(r.records, c.records);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.limit, c.limit);
    }
}

}  // namespace

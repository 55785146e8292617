// The field-list reader: fields come off the wire in the order named, each
// at its type's width; a body cut short leaves zeroes and empty strings from
// where it ran out and the packet invalid; the list reader stops there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/ReplyOf.h"
#include "game/net/WireFields.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using quorvel::NetPackage;
namespace wire = quorvel::wire;

struct Record {
    uint8_t a = 7;
    uint16_t b = 7;
    std::string c = "seven";
    uint32_t d = 7;
    int32_t e = 7;
    uint64_t f = 7;
    int8_t g = 7;
};

Body recordBody() {
    return Body().u8(0x12).u16(0x3456).str("north").u32(0x789abcde).u32(0xfffffffe).u64(0x0102030405060708ull).u8(
        0xff);
}

TEST(WireFields, FieldsAreReadInTheOrderNamedAtTheirTypesWidths) {
    nettest::PacketPtr p = nettest::reply(0x7001, recordBody());
    Record r;
    wire::readFields(p.get(), r.a, r.b, r.c, r.d, r.e, r.f, r.g);
    EXPECT_TRUE(p->isValid());
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(r.a, 0x12);
    EXPECT_EQ(r.b, 0x3456);
    EXPECT_EQ(r.c, "north");
    EXPECT_EQ(r.d, 0x789abcdeu);
    EXPECT_EQ(r.e, -2);
    EXPECT_EQ(r.f, 0x0102030405060708ull);
    EXPECT_EQ(r.g, -1);
}

TEST(WireFields, ABodyCutShortReadsNothingPastWhereItEnds) {
    // Cut inside the string: the string and everything after it read empty.
    const Body whole = recordBody();
    nettest::PacketPtr p = nettest::reply(0x7001, whole.prefix(1 + 2 + 4));
    Record r;
    wire::readFields(p.get(), r.a, r.b, r.c, r.d, r.e, r.f, r.g);
    EXPECT_FALSE(p->isValid());
    EXPECT_EQ(r.a, 0x12);
    EXPECT_EQ(r.b, 0x3456);
    EXPECT_EQ(r.c, "");
    EXPECT_EQ(r.d, 0u);
    EXPECT_EQ(r.e, 0);
    EXPECT_EQ(r.f, 0u);
    EXPECT_EQ(r.g, 0);
}

TEST(WireFields, TheListReaderStopsAtTheFirstEntryPastTheBody) {
    struct Pair {
        uint16_t id = 0;
        std::string name;
    };
    // Three entries announced, two and a half sent.
    const Body body = Body().u16(1).str("one").u16(2).str("two").u16(3);
    nettest::PacketPtr p = nettest::reply(0x7001, body);
    std::vector<Pair> list(1);  // what the list held stays in front
    int calls = 0;
    wire::readEach(p.get(), 5, list, [&](Pair& e) {
        ++calls;
        wire::readFields(p.get(), e.id, e.name);
    });
    EXPECT_FALSE(p->isValid());
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].id, 1);
    EXPECT_EQ(list[1].name, "one");
    EXPECT_EQ(list[2].name, "two");
    EXPECT_EQ(list[3].id, 3);
    EXPECT_EQ(list[3].name, "");
}

class SampleReply : public quorvel::ReplyOf<0x7003> {
public:
    void read(NetPackage* packet) override { wire::readFields(packet, value); }
    uint32_t value = 0;
};

TEST(WireFields, AReplyOfATypeIsMadeWithItAndDecodesItsFields) {
    SampleReply r;
    EXPECT_EQ(r.getType(), 0x7003);
    EXPECT_EQ(SampleReply::kTypeField, 0x7003);
    nettest::PacketPtr whole = nettest::reply(0x7003, Body().u32(41));
    EXPECT_TRUE(r.decode(whole.get()));
    EXPECT_EQ(r.value, 41u);
    nettest::PacketPtr cut = nettest::reply(0x7003, Body().u16(41));
    EXPECT_FALSE(r.decode(cut.get()));
}

// A reply that names itself is put back as it was made by a failed decode,
// each field to its own first value, whatever the good decode before held.
class SampleListReply : public quorvel::ReplyOf<0x7004, SampleListReply> {
public:
    void read(NetPackage* packet) override {
        wire::readFields(packet, mark, name);
        const uint32_t n = packet->readByte();
        wire::readEach(packet, n, ids, [packet](uint16_t& id) { wire::readFields(packet, id); });
    }
    int32_t mark = -1;
    std::string name = "none";
    std::vector<uint16_t> ids;
};

TEST(WireFields, AFailedDecodePutsASelfNamedReplyBackAsItWasMade) {
    SampleListReply r;
    const Body whole = Body().u32(9).str("list").u8(2).u16(4).u16(5);
    nettest::PacketPtr good = nettest::reply(0x7004, whole);
    ASSERT_TRUE(r.decode(good.get()));
    EXPECT_EQ(r.mark, 9);
    EXPECT_EQ(r.ids, (std::vector<uint16_t>{4, 5}));
    nettest::PacketPtr cut = nettest::reply(0x7004, whole.prefix(whole.size() - 1));
    EXPECT_FALSE(r.decode(cut.get()));
    EXPECT_EQ(r.mark, -1);
    EXPECT_EQ(r.name, "none");
    EXPECT_TRUE(r.ids.empty());
    EXPECT_EQ(r.getType(), 0x7004) << "the reply stays what it is";
    EXPECT_EQ(r.retainCount(), 1u);
}

}  // namespace

// The small item services' replies: each golden body reads its fields, and
// every shorter prefix of it is refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/net/ItemServiceReplies.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// type and flag go into the packet, body is what follows. The flag matters as much as the type,
// since the same type can carry fields under one flag and only a text under another.
struct ItemServiceCase {
    const char* name;
    uint16_t type;
    uint8_t flag;
    Body body;
    // Reads the packet; checks the fields when `check` is set.
    std::function<bool(NetPackage*, bool check)> read;
};

// Wraps a check on one reply class as a function that no longer names the class, so that different
// replies fit in one table. R cannot be deduced from a lambda and has to be written out, as in
// reader<RepairCostReply>. expect is captured by value because the returned function outlives this
// call.
template <class R>
std::function<bool(NetPackage*, bool)> reader(std::function<void(const R&)> expect) {
    return [expect](NetPackage* p, bool check) {
        R r;
        const bool ok = r.read(p);
        // The fields mean something only after a successful read. Prefix runs pass false, so a
        // prefix wrongly accepted is reported once, by the caller, and not again for each field.
        if (ok && check) expect(r);
        return ok;
    };
}

TEST(ItemServiceReplies, GoldenBodiesReadAndEveryPrefixIsRefused) {
    // 0x280b reads a cost and a byte under flag 0 but one text under flag 2. The refused rename
    // has two texts, and the message is the second, "taken", not "x". 0x2817 and 0x2820 share one
    // reply class.
    const ItemServiceCase cases[] = {
        {"engraving question", 0x2b61, 0, Body().u8(1).str("Engrave <b>?"),
         reader<LetteringReply>([](const LetteringReply& r) {
             EXPECT_EQ(r.needConfirm, 1);
             EXPECT_EQ(r.question, "Engrave <b>?");
         })},
        {"engraving refused", 0x2b61, 3, Body().str("no"),
         reader<LetteringReply>([](const LetteringReply& r) { EXPECT_EQ(r.message, "no"); })},
        {"rename refused", 0x2a06, 1, Body().str("x").str("taken").id(0x0700000000000a42ull),
         reader<RenameReply>([](const RenameReply& r) {
             EXPECT_EQ(r.message, "taken");
             EXPECT_EQ(r.itemId.toU64(), 0x0700000000000a42ull);
         })},
        {"repair cost", 0x280b, 0, Body().u32(1500).u8(7),
         reader<RepairCostReply>([](const RepairCostReply& r) {
             EXPECT_EQ(r.cost, 1500u);
             EXPECT_EQ(r.value, 7);
         })},
        {"repair cost refused", 0x280b, 2, Body().str("poor"),
         reader<RepairCostReply>([](const RepairCostReply& r) { EXPECT_EQ(r.message, "poor"); })},
        {"repairer place", 0x2817, 0, Body().u32(0x10005).u8(12).u8(9).u32(301),
         reader<WalkPlaceReply>([](const WalkPlaceReply& r) {
             // 0x10005 needs more than 16 bits; a map id cut to 16 would read as 5.
             EXPECT_EQ(r.mapId, 0x10005u);
             EXPECT_EQ(r.x, 12);
             EXPECT_EQ(r.y, 9);
             EXPECT_EQ(r.targetId, 301u);
         })},
        {"suggestion place", 0x2820, 0, Body().u32(4).u8(3).u8(5).u32(0),
         reader<WalkPlaceReply>([](const WalkPlaceReply& r) { EXPECT_EQ(r.mapId, 4u); })},
        {"repair refused", 0x280d, 1, Body().str("later"),
         reader<PlainResultReply>([](const PlainResultReply& r) { EXPECT_EQ(r.message, "later"); })},
    };
    for (const ItemServiceCase& c : cases) {
        nettest::PacketPtr whole = nettest::reply(c.type, c.body, c.flag);
        EXPECT_TRUE(c.read(whole.get(), true)) << c.name;
        // The empty prefix is included, the full body is not. For the engraving question, n = 1
        // leaves a needConfirm of 1 with no question after it, which must fail.
        for (size_t n = 0; n < c.body.size(); ++n) {
            nettest::PacketPtr cut = nettest::reply(c.type, c.body.prefix(n), c.flag);
            EXPECT_FALSE(c.read(cut.get(), false)) << c.name << " prefix " << n;
        }
    }
}

TEST(ItemServiceReplies, FlagsThatCarryNoBody) {
    // An empty body is complete under this flag, though under flag 0 the same type needs its cost
    // and value.
    nettest::PacketPtr elsewhere = nettest::reply(0x280b, Body(), msg::itemservices::kNotAtRepairer);
    RepairCostReply cost;
    EXPECT_TRUE(cost.read(elsewhere.get())) << "flag 10: the player is away from a repairer";
    // With needConfirm at 0 no question follows, so this single byte is a whole body, while a
    // single byte of 1 is refused in the table above.
    nettest::PacketPtr done = nettest::reply(0x2b61, Body().u8(0));
    LetteringReply engraved;
    EXPECT_TRUE(engraved.read(done.get()));
    EXPECT_EQ(engraved.needConfirm, 0);
    EXPECT_TRUE(engraved.question.empty());
}

}  // namespace

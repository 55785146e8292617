// The soul skill, soul stone and constellation star replies: the grid's
// derived slot counts (never below 0), the tree's counts one past the last
// index, the star items' kinds, the stone detail's lists, and every body
// cut short or with a count its bytes cannot hold failing its decode.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/SoulSkillMessages.h"
#include "game/net/SoulStoneMessages.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using quorvel::NetPackage;

// Entry i gets id 500 + i, icon i + 1 and level i + 2. No two fields of an entry share a value, so
// fields read in the wrong order show up: entry 1 is 501, 2, 3.
Body grid(uint32_t opened, uint32_t total, uint32_t skills) {
    Body b;
    b.u32(opened).u32(total).u32(skills);
    for (uint32_t i = 0; i < skills; ++i) b.u32(500 + i).u16(i + 1).u16(i + 2);
    return b;
}

// Grows the caller's body in place; the returned Body is a copy that tree() ignores. The
// prerequisite is id - 1, so node 601 names 600.
Body node(Body& b, uint8_t column, uint8_t row, uint32_t id, uint8_t available) {
    return b.u8(column).u8(row).u32(id).str("Node").u16(7).u8(2).u8(5).u32(id - 1).u8(available);
}

// The header carries the last column and row index, not the counts, then a u32 node count. Ids are
// raised before use, so the first node is 601. Each element of availables makes one node with that
// raw byte.
Body tree(uint8_t lastColumn, uint8_t lastRow, const std::vector<uint8_t>& availables) {
    Body b;
    b.u32(120).u32(300).u8(lastColumn).u8(lastRow).u32(uint32_t(availables.size()));
    uint32_t id = 600;
    for (uint8_t a : availables) node(b, 1, 2, ++id, a);
    return b;
}

// One attribute record without a count in front; first is the number the tests find again in
// value1.
Body attr(Body& b, uint16_t first) { return b.u16(first).str("Might").u32(40).str("+40").u16(1).u16(2); }

Body stoneDetail() {
    Body b;
    // After the header come two attribute lists, each behind its own u32 count, here 2 and 1. The
    // material list follows: a count of 1, two u16 and then the item record that ends the body.
    b.u16(3).u32(9).str("Jade seal").u32(4);
    b.u32(2);
    attr(b, 1);
    attr(b, 2);
    b.u32(1);
    attr(b, 3);
    b.u32(1).u16(5).u16(6);
    nettest::ItemFields item;
    return nettest::itemRecord(b, item, false);
}

Body starInfo(uint32_t result, const std::vector<uint8_t>& kinds) {
    Body b;
    b.u32(1).u32(result);
    // The text is on the wire only for result 0. Any other result goes straight on to the item
    // count.
    if (result == 0) b.str("Stars align.");
    b.u32(uint32_t(kinds.size()));
    uint32_t id = 0;
    for (uint8_t k : kinds) {
        b.u32(++id).u8(k);
        // The kind byte decides what follows the id: a u32 for kind 1, a string for the others.
        // "A" and "B" differ so that a string put in the wrong field is noticed.
        if (k == 1) {
            b.u32(77);
        } else {
            b.str(k == 0 ? "A" : "B");
        }
    }
    // The tail comes after the items, so its values are right only if each item took exactly its
    // own bytes.
    return b.u32(8).u16(2).str("one").str("two").str("after").u8(9);
}

// True only if the decode succeeds and uses up the body. A decoder that stops early would
// otherwise pass, its unread fields still at their defaults.
template <class T>
bool soulDecodes(uint16_t type, const std::vector<uint8_t>& bytes, T* out = nullptr) {
    nettest::PacketPtr p = nettest::reply(type, bytes);
    T local;
    // Without out the result goes into a local that is dropped; pass out when the fields are to be
    // checked as well.
    T& r = out != nullptr ? *out : local;
    return r.decode(p.get()) && p->remaining() == 0;
}

TEST(SoulMessages, TheGridsFreeAndLockedSlotsNeverGoBelowZero) {
    struct Case {
        uint32_t opened, total, skills, free, locked;
    };
    // Free is opened - skills and locked is total - opened, each stopped at 0. With 6, 10, 4 that
    // gives 2 and 4. With 2, 1, 4 both differences are negative and would wrap to huge values in
    // unsigned arithmetic.
    const Case cases[] = {{6, 10, 4, 2, 4}, {4, 8, 2, 2, 4}, {2, 1, 4, 0, 0}, {0, 0, 0, 0, 0}, {3, 3, 3, 0, 0}};
    for (const Case& c : cases) {
        quorvel::SoulSkillListResponse r;
        ASSERT_TRUE(soulDecodes(0x3351, grid(c.opened, c.total, c.skills).bytes(), &r)) << c.opened << "/" << c.total;
        EXPECT_EQ(r.entries.size(), c.skills);
        EXPECT_EQ(r.freeSlots, c.free) << c.opened << "/" << c.total;
        EXPECT_EQ(r.lockedSlots, c.locked) << c.opened << "/" << c.total;
    }
    quorvel::SoulSkillListResponse r;
    ASSERT_TRUE(soulDecodes(0x3351, grid(4, 6, 2).bytes(), &r));
    EXPECT_EQ(r.entries[1].skillId, 501u);
    EXPECT_EQ(r.entries[1].iconId, 2);
    EXPECT_EQ(r.entries[1].level, 3);
    // One slot moves from locked to free, so 2 and 2 become 3 and 1.
    r.onSlotsOpened(1);
    EXPECT_EQ(r.freeSlots, 3u);
    EXPECT_EQ(r.lockedSlots, 1u);
    // Asks for 5 when one is locked: free goes from 3 to 4, not to 8, and locked stops at 0.
    r.onSlotsOpened(5);
    EXPECT_EQ(r.freeSlots, 4u) << "only the locked slots there were can open";
    EXPECT_EQ(r.lockedSlots, 0u);
}

TEST(SoulMessages, TheTreeKeepsCountsOnePastTheLastIndex) {
    quorvel::SoulSkillResponse r;
    // The index bytes hold their largest value, so the counts need a type wider than a byte. The
    // third node's 2 checks that availability is a comparison with 1 and not a test for non-zero.
    ASSERT_TRUE(soulDecodes(0x3381, tree(255, 255, {1, 0, 2}).bytes(), &r));
    EXPECT_EQ(r.columnCount, 256) << "a last index of 255 is 256 columns, not 0";
    EXPECT_EQ(r.rowCount, 256);
    EXPECT_EQ(r.soulExp, 120u);
    EXPECT_EQ(r.soulExpMax, 300u);
    ASSERT_EQ(r.nodes.size(), 3u);
    EXPECT_TRUE(r.nodes[0].available);
    EXPECT_FALSE(r.nodes[1].available);
    EXPECT_FALSE(r.nodes[2].available) << "only the byte 1 is learnable";
    EXPECT_EQ(r.nodes[0].skillId, 601u);
    EXPECT_EQ(r.nodes[0].prerequisiteId, 600u);
    EXPECT_EQ(r.nodes[0].column, 1);
    EXPECT_EQ(r.nodes[0].row, 2);
    EXPECT_EQ(r.nodes[0].iconId, 7);

    quorvel::SoulSkillResponse two;
    // The size comes from the header and not from the nodes: last indexes 2 and 1 give 3 columns
    // and 2 rows with no node at all.
    ASSERT_TRUE(soulDecodes(0x3381, tree(2, 1, {}).bytes(), &two));
    EXPECT_EQ(two.columnCount, 3);
    EXPECT_EQ(two.rowCount, 2);
    EXPECT_TRUE(two.nodes.empty());
}

TEST(SoulMessages, StarItemsReadTheValueTheirKindNames) {
    quorvel::StarInfoResponse r;
    // One item of each kind. The value a kind carries lands in its own field, and the fields of
    // the other kinds keep their defaults.
    ASSERT_TRUE(soulDecodes(0x7a04, starInfo(0, {0, 1, 2}).bytes(), &r));
    EXPECT_EQ(r.text, "Stars align.");
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_EQ(r.items[0]->textA, "A");
    EXPECT_TRUE(r.items[0]->textB.empty());
    EXPECT_EQ(r.items[1]->number, 77u);
    EXPECT_TRUE(r.items[1]->textA.empty());
    EXPECT_EQ(r.items[2]->textB, "B");
    EXPECT_EQ(r.items[2]->number, 0u);
    EXPECT_EQ(r.strings, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(r.secondText, "after");
    EXPECT_EQ(r.value10, 9);

    // If a text were read here regardless, it would swallow the item count and the tail would no
    // longer line up; finding "after" shows that it does.
    quorvel::StarInfoResponse refused;
    ASSERT_TRUE(soulDecodes(0x7a04, starInfo(1, {}).bytes(), &refused)) << "a result of 1 has no text after it";
    EXPECT_TRUE(refused.text.empty());
    EXPECT_EQ(refused.secondText, "after");
}

TEST(SoulMessages, AStoneDetailHoldsItsTwoAttributeListsAndMaterials) {
    quorvel::SoulStoneDetailResponse r;
    ASSERT_TRUE(soulDecodes(0x6703, stoneDetail().bytes(), &r));
    ASSERT_NE(r.detail, nullptr);
    EXPECT_EQ(r.detail->name, "Jade seal");
    ASSERT_EQ(r.detail->firstAttrs.size(), 2u);
    EXPECT_EQ(r.detail->firstAttrs[1]->value1, 2);
    EXPECT_EQ(r.detail->firstAttrs[1]->text2, "+40");
    ASSERT_EQ(r.detail->secondAttrs.size(), 1u);
    ASSERT_EQ(r.detail->materials.size(), 1u);
    // The item is built from the default ItemFields, which is where the name "Potion" comes from.
    ASSERT_NE(r.detail->materials[0]->item, nullptr);
    EXPECT_EQ(r.detail->materials[0]->item->name, "Potion");

    Body update;
    // An update is one operation number and a single attribute, with no count between them.
    update.u16(12);
    attr(update, 4);
    quorvel::SoulStoneAttrUpdate u;
    ASSERT_TRUE(soulDecodes(0x6705, update.bytes(), &u));
    EXPECT_EQ(u.operation, 12);
    EXPECT_EQ(u.attr.value1, 4);

    Body list;
    list.u32(1).u32(2).u8(3).u8(4).str("Stones").u32(2);
    // Two stones of three u16 and two strings each. The second one's last string comes out as "d"
    // only if the first was read at its full length.
    list.u16(1).u16(2).u16(3).str("a").str("b").u16(4).u16(5).u16(6).str("c").str("d");
    quorvel::SoulStoneListResponse stones;
    ASSERT_TRUE(soulDecodes(0x6701, list.bytes(), &stones));
    ASSERT_EQ(stones.stones.size(), 2u);
    EXPECT_EQ(stones.stones[1].text2, "d");

    // A refusal is a reply with flag 1 whose body is a text and a pop-up byte. Both byte values
    // are tried, so a constant answer cannot pass.
    for (uint8_t popUp : {0, 1}) {
        Body refusal;
        refusal.str("Not yet.").u8(popUp);
        nettest::PacketPtr p = nettest::reply(0x6701, refusal, 1);
        std::string text;
        bool inPopUp = false;
        ASSERT_TRUE(quorvel::SoulStoneListResponse::readRefusal(p.get(), &text, &inPopUp));
        EXPECT_EQ(text, "Not yet.");
        EXPECT_EQ(inPopUp, popUp == 1);
    }
    // The pop-up byte is missing, so the read must report failure, here with null for both
    // results.
    nettest::PacketPtr cut = nettest::reply(0x6701, Body().str("Not yet."), 1);
    EXPECT_FALSE(quorvel::SoulStoneListResponse::readRefusal(cut.get(), nullptr, nullptr));
}

// Each decoder with a whole body: every shorter prefix fails.
TEST(SoulMessages, EveryBodyCutShortFails) {
    Body update;
    update.u16(1);
    attr(update, 1);
    Body oneAttr;
    attr(oneAttr, 1);
    Body material;
    material.u16(1).u16(2);
    nettest::itemRecord(material, nettest::ItemFields(), false);
    Body list;
    list.u32(1).u32(2).u8(3).u8(4).str("S").u32(1).u16(1).u16(2).u16(3).str("a").str("b");
    struct Case {
        const char* name;
        Body body;
        // Wraps each decoder in one signature, so that replies and the bare attribute and material
        // records share a table.
        std::function<bool(NetPackage*)> decode;
    };
    const Case cases[] = {
        {"grid", grid(6, 10, 4), [](NetPackage* p) { return quorvel::SoulSkillListResponse().decode(p); }},
        {"tree", tree(2, 2, {1, 0}), [](NetPackage* p) { return quorvel::SoulSkillResponse().decode(p); }},
        {"stones", list, [](NetPackage* p) { return quorvel::SoulStoneListResponse().decode(p); }},
        {"stone", stoneDetail(), [](NetPackage* p) { return quorvel::SoulStoneDetailResponse().decode(p); }},
        {"attribute", update, [](NetPackage* p) { return quorvel::SoulStoneAttrUpdate().decode(p); }},
        {"attr", oneAttr, [](NetPackage* p) { return quorvel::SoulStoneAttr().decode(p); }},
        {"material", material, [](NetPackage* p) { return quorvel::SoulStoneMaterial().decode(p); }},
        {"stars", starInfo(0, {0, 1, 2}), [](NetPackage* p) { return quorvel::StarInfoResponse().decode(p); }},
    };
    for (const Case& c : cases) {
        // The packet type is the grid's for every case. It does not matter, because each case
        // calls its decoder directly.
        nettest::PacketPtr whole = nettest::reply(0x3351, c.body);
        // Without this check a decoder that refuses everything would pass the loop below.
        EXPECT_TRUE(c.decode(whole.get())) << c.name;
        // Starts at the empty body and stops one byte short of the whole. A field added as
        // optional at the end of a body would make its longest prefixes decode and break this
        // loop.
        for (size_t n = 0; n < c.body.size(); ++n) {
            nettest::PacketPtr p = nettest::reply(0x3351, c.body.prefix(n));
            EXPECT_FALSE(c.decode(p.get())) << c.name << " cut to " << n;
        }
    }
}

TEST(SoulMessages, ACountItsBytesCannotHoldFailsBeforeAnythingIsRead) {
    struct Case {
        const char* name;
        Body body;
        std::function<bool(NetPackage*, size_t*)> decode;
    };
    // Hands back the number of entries held after the decode as well as its result, so a failed
    // decode can be shown to have kept none.
    auto list = [](NetPackage* p, size_t* n) {
        quorvel::SoulSkillListResponse r;
        const bool ok = r.decode(p);
        *n = r.entries.size();
        return ok;
    };
    auto nodes = [](NetPackage* p, size_t* n) {
        quorvel::SoulSkillResponse r;
        const bool ok = r.decode(p);
        *n = r.nodes.size();
        return ok;
    };
    auto stars = [](NetPackage* p, size_t* n) {
        quorvel::StarInfoResponse r;
        const bool ok = r.decode(p);
        *n = r.items.size();
        return ok;
    };
    Body forgedStars;
    // Result 1 leaves out the text. One complete item follows the huge count, so a decoder that
    // reads items before it checks the count would be caught holding one.
    forgedStars.u32(1).u32(1).u32(0xFFFFFFFFu).u32(1).u8(1).u32(2);
    const Case cases[] = {
        {"grid", Body().u32(1).u32(2).u32(0xFFFFFFFFu).u32(5).u16(1).u16(1), list},
        {"tree", Body().u32(1).u32(2).u8(1).u8(1).u32(0x40000000u).u8(0).u8(0), nodes},
        {"stars", forgedStars, stars},
    };
    for (const Case& c : cases) {
        nettest::PacketPtr p = nettest::reply(0x3351, c.body);
        // Starts at a value that is not 0, so the check below cannot pass unless the case really
        // wrote its count.
        size_t read = 99;
        EXPECT_FALSE(c.decode(p.get(), &read)) << c.name;
        EXPECT_EQ(read, 0u) << c.name << ": nothing read for a forged count";
    }
}

}  // namespace

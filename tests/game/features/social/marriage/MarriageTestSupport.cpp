/*
 * Builds the reply bodies that the marriage tests deliver and runs their shared fixture. The
 * builders write the fields in wire order, so a change of layout has to be made here and in the
 * decoders together. The fixture raises the HUD before a test, opens windows on its stack, and
 * clears the stack and the process-wide share state afterwards.
 */
#include "tests/game/features/social/marriage/MarriageTestSupport.h"

#include <cstdio>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/SdkMicroblog.h"
#include "game/ui/MenuManage.h"

namespace marriagetest {

nettest::Body options(const std::vector<std::vector<Item>>& items) {
    nettest::Body b;
    b.u32(uint32_t(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        b.u8(uint8_t(i)).u32(uint32_t(10 * (i + 1))).u32(uint32_t(items[i].size()));
        for (const Item& it : items[i]) b.u32(it.goodsId).u32(it.iconId).u32(it.count).u8(it.quality);
    }
    return b;
}

nettest::Body sampleOptions() {
    // Goods id 3001 stands in both the first and the third option, with counts 2 and 9. The test
    // of replaced cells needs that overlap.
    return options({{{3001, 3001, 2, 1}, {3002, 3002, 1, 2}, {4001, 4001, 5, 3}, {5001, 3, 1, 4}},
                    {{1201, 1, 1, 5}, {1301, 2, 1, 2}},
                    {{5001, 3, 3, 4}, {3001, 3001, 9, 1}, {1101, 1101, 1, 3}}});
}

nettest::Body halls(const std::vector<Hall>& list) {
    nettest::Body b;
    b.u32(uint32_t(list.size()));
    for (const Hall& h : list) b.id(h.id).str(h.first).str(h.second).str(h.start).str(h.end);
    return b;
}

const std::vector<Hall>& threeHalls() {
    static const std::vector<Hall> three = {{0x0c00000000000061ull, "Rose Hall", "Aster", "18:00", "19:00"},
                                            {0x0c00000000000062ull, "Lily Hall", "Wren", "19:30", "20:30"},
                                            {0x0c00000000000063ull, "Moon Hall", "Mira", "21:00", "22:00"}};
    return three;
}

std::string idHex(uint64_t id) {
    char out[17];
    // Bytes go out lowest first, as in a sent body: 0x0c00000000000061 gives "610000000000000c".
    // Each write ends with a terminator that the next one overwrites; the last falls on out[16].
    for (int i = 0; i < 8; ++i) std::snprintf(out + 2 * i, 3, "%02x", unsigned((id >> (8 * i)) & 0xff));
    return out;
}

nettest::Body intimacyItem(uint16_t held, uint32_t each) {
    nettest::Body b;
    return b.u32(8801).str("Red rose").u16(3).u8(2).u16(held).u32(each);
}

namespace {

// Writes the part that the list and the detail share and returns the same body, so each caller can
// chain its own closing bytes.
nettest::Body& cardBody(nettest::Body& b, const Card& c) {
    return b.u64(c.id).str(c.name).u16(1).u8(7).u8(30).u8(c.grade).u32(40).u32(55).str("Calm").u32(900).u8(0)
        .u8(c.active).u8(c.locked).u32(0).u8(0).u32(0).str("Wood").u8(1).u32(0).u32(2301).u32(0);
}

}  // namespace

std::string cardList(uint16_t capacity, const std::vector<Card>& cards) {
    nettest::Body b;
    b.u16(capacity).u16(uint16_t(cards.size()));
    for (const Card& c : cards) cardBody(b, c).u8(0).u8(0);
    const std::vector<uint8_t> bytes = b.bytes();
    // The string is built from a range because the body contains zero bytes, at which a C string
    // would end.
    return std::string(bytes.begin(), bytes.end());
}

nettest::Body cardDetail(const Card& card) {
    nettest::Body b;
    b.u8(0);
    cardBody(b, card).u8(1).u8(1);
    for (int i = 0; i < 4; ++i) b.str("Bite").u16(1).u16(5).str("Bites").u8(0);
    return b.u16(15).str("");
}

void MarriageTest::SetUp() {
    SocialTest::SetUp();
    ASSERT_TRUE(openHud());
}

void MarriageTest::TearDown() {
    // The windows close and settle while the test bed is still up. The flag and the shares are
    // process-wide and would otherwise reach the next test.
    hudStack()->closeMenu();
    settle();
    quorvel::PublicConst::getInstance()->setPlatformFlag("microblog_sdk", false);
    quorvel::SdkChannel::forgetMicroblogShares();
    SocialTest::TearDown();
}

quorvel::MenuController* MarriageTest::open(const std::string& name, const quorvel::MenuArgs& args) {
    // Forgetting comes before the opening, so a request that the window sends as it opens is still
    // there for sentOfType().
    forget();
    quorvel::MenuController* w = quorvel::MenuOpeners::open(hudStack(), name, args);
    frame();
    return w;
}

bool MarriageTest::shown(ui::UESurfaceNode* surface, const std::string& name) {
    // A missing surface or an unknown name also answers false, so false alone does not prove that
    // the control exists.
    qv_uiedit::UEComponent* c = surface != nullptr ? surface->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

std::vector<std::string> MarriageTest::sentOfType(uint16_t type, size_t atLeast) {
    std::vector<std::string> out;
    char t[8];
    std::snprintf(t, sizeof t, "%04x:", type);
    for (const worldtest::Sent& s : sentOf(type, atLeast)) out.push_back(t + s.body);
    return out;
}

}  // namespace marriagetest

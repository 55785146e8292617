#include <gtest/gtest.h>

#include <string>

#include "game/net/NetPackage.h"
#include "game/net/PersonalAttributeRequest.h"
#include "game/net/PersonalAttributeResponse.h"
#include "game/net/PersonalDetailResponse.h"
#include "game/net/TitleListResponse.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

Body attributeBody() {
    Body b;
    b.str("Arwen").str("c2").str("c3").str("Hero").str("JX");  // 5 strings
    b.u32(6).u32(777).u32(8).u32(1500).u32(900);               // 5 u32
    b.u16(42);                                                 // level
    b.u32(12);                                                 // 1 u32
    b.u16(10).u16(11).u16(12).u16(13);                         // 4 u16
    b.u32(100).u32(200).u32(300).u32(400).u32(50).u32(60);     // 6 u32
    b.u16(1234).u16(567).u16(25).u16(26);                      // 4 u16
    b.u32(2700);                                               // 1 u32
    b.str("PO");                                               // 1 string
    b.u8(23);                                                  // 1 u8
    b.u32(3000);                                               // 1 u32
    return b;
}

TEST(PersonalAttributeResponse, ReadsItsThirtyFieldsInOrder) {
    nettest::PacketPtr packet = nettest::reply(0x3501, attributeBody());
    PersonalAttributeResponse r;
    ASSERT_TRUE(r.decode(packet.get()));
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r.getType(), 0x3501);
    EXPECT_EQ(r.roleName, "Arwen");
    EXPECT_EQ(r.carriedText2, "c2");
    EXPECT_EQ(r.carriedText3, "c3");
    EXPECT_EQ(r.title, "Hero");
    EXPECT_EQ(r.jxzText, "JX");
    EXPECT_EQ(r.carried6, 6u);
    EXPECT_EQ(r.honour, 777u);
    EXPECT_EQ(r.carried8, 8u);
    EXPECT_EQ(r.hitPoints, 1500u);
    EXPECT_EQ(r.spiritPoints, 900u);
    EXPECT_EQ(r.level, 42);
    EXPECT_EQ(r.carried12, 12u);
    EXPECT_EQ(r.strength, 10);
    EXPECT_EQ(r.agility, 11);
    EXPECT_EQ(r.intelligence, 12);
    EXPECT_EQ(r.spirit, 13);
    EXPECT_EQ(r.physicalAttackMin, 100u);
    EXPECT_EQ(r.physicalAttackMax, 200u);
    EXPECT_EQ(r.magicalAttackMin, 300u);
    EXPECT_EQ(r.magicalAttackMax, 400u);
    EXPECT_EQ(r.physicalDefence, 50u);
    EXPECT_EQ(r.magicDefence, 60u);
    EXPECT_EQ(r.physicalCritRate, 1234);
    EXPECT_EQ(r.magicalCritRate, 567);
    EXPECT_EQ(r.carried25, 25);
    EXPECT_EQ(r.carried26, 26);
    EXPECT_EQ(r.jjjfPoints, 2700u);
    EXPECT_EQ(r.poxxText, "PO");
    EXPECT_EQ(r.profession, 23);
    EXPECT_EQ(r.zcjfPoints, 3000u);
}

TEST(PersonalAttributeRequest, HasTheAttributeTypeAndAnEmptyBody) {
    PersonalAttributeRequest request;
    EXPECT_EQ(request.getType(), 0x3500);
    NetPackage* packet = NetPackage::create();
    request.write(packet);
    packet->setType(request.getType());
    packet->writeHeader();
    ASSERT_TRUE(packet->canEncode());
    delete packet;
}

TEST(PersonalDetailResponse, EightyEightBytesFillAllTwentyTwoValues) {
    Body b;
    for (uint32_t i = 1; i <= 22; ++i) {
        b.u32(i == 9 ? 1234 : i * 1000);
    }
    ASSERT_EQ(b.size(), 88u);
    nettest::PacketPtr packet = nettest::reply(0x3522, b);
    PersonalDetailResponse r;
    ASSERT_TRUE(r.decode(packet.get()));
    EXPECT_EQ(packet->remaining(), 0u);
    EXPECT_EQ(r.getValue(1), 1000u);
    EXPECT_EQ(r.getValue(9), 1234u) << "shown as 12.34%";
    EXPECT_EQ(r.getValue(22), 22000u);
    EXPECT_EQ(r.getValue(0), 0u);
    EXPECT_EQ(r.getValue(23), 0u);
}

Body titles(uint32_t declared, uint32_t present) {
    Body b;
    b.u32(5).str("Titles").u32(declared);
    for (uint32_t i = 0; i < present; ++i) {
        b.u32(100 + i).str("T" + std::to_string(i)).u8(i % 2);
    }
    return b;
}

TEST(TitleListResponse, AListOfThreeIsThreeTriples) {
    nettest::PacketPtr packet = nettest::reply(0x6401, titles(3, 3));
    TitleListResponse r;
    ASSERT_TRUE(r.decode(packet.get()));
    EXPECT_EQ(r.headerNumber, 5u);
    EXPECT_EQ(r.headerText, "Titles");
    ASSERT_EQ(r.getTitleCount(), 3u);
    EXPECT_EQ(r.titleIds, (std::vector<uint32_t>{100, 101, 102}));
    EXPECT_EQ(r.titleNames, (std::vector<std::string>{"T0", "T1", "T2"}));
    EXPECT_EQ(r.titleStates, (std::vector<uint8_t>{0, 1, 0}));
    EXPECT_EQ(r.titleIds[1], 101u) << "the id picking the second title sends";
}

struct TitleCase {
    std::string name;
    uint32_t declared;
    uint32_t present;
    bool decodes;
    size_t titles;
};

class TitleCounts : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleCounts, AreCheckedBeforeAnythingIsAllocated) {
    const TitleCase& c = GetParam();
    nettest::PacketPtr packet = nettest::reply(0x6401, titles(c.declared, c.present));
    TitleListResponse r;
    EXPECT_EQ(r.decode(packet.get()), c.decodes);
    if (c.decodes) {
        EXPECT_EQ(r.getTitleCount(), c.titles);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleCounts,
    ::testing::Values(TitleCase{"Zero", 0, 0, true, 0},
                      TitleCase{"Exactly255", 255, 255, true, 255},
                      TitleCase{"Above255IsRefused", 256, 256, false, 0},
                      TitleCase{"Above127", 200, 200, true, 200},
                      TitleCase{"HugeCountOnAShortBody", 0xFFFFFFFF, 1, false, 0},
                      TitleCase{"OneMoreThanSent", 4, 3, false, 0}),
    nettest::CaseName());

}  // namespace

// The tower of fate's messages: the whole tower's groups and floors, a
// floor's detail with its rewards, the recall texts, the two floor-id
// requests, a failure's text and kind; counts the body cannot hold and cut
// bodies fail whole.
#include <gtest/gtest.h>

#include <string>

#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TowerOfFateMessages.h"
#include "tests/game/net/TestBody.h"

using namespace quorvel;
using nettest::Body;

namespace {

// Builds a tower whose values show their position: floor f of group g has id 10 * g + f and state
// f % 3. Ids stay distinct only up to ten floors a group.
Body tower(uint8_t tip, int groups, int floors) {
    Body b;
    b.u16(1).u16(3).u8(tip).u8(uint32_t(groups));
    for (int g = 0; g < groups; ++g) {
        b.u8(9).str("G" + std::to_string(g)).u8(uint32_t(floors));
        for (int f = 0; f < floors; ++f) b.u32(uint32_t(10 * g + f)).str("F").u32(7).u8(uint32_t(f % 3)).str("st");
    }
    return b;
}

// Rewards are numbered from 700, so the last of seven has template id 706.
Body detail(uint32_t cost, int rewards) {
    Body b;
    b.u32(4).str("Floor 4").u16(12).u32(340).str("extra").str("note").u32(cost).u8(uint32_t(rewards));
    for (int i = 0; i < rewards; ++i) b.u32(uint32_t(700 + i)).str("Prize").u8(1).u32(2);
    return b;
}

TEST(TowerOfFateMessages, TheTowerReadsItsGroupsAndFloorsAndATipOfTwoIsFalse) {
    struct Case {
        uint8_t tip;
        int groups, floors;
        bool tipShown;
    };
    // Only a tip byte of 1 counts as true; 2 must not pass as merely non-zero. The rows also cover
    // a group without floors and a tower without groups, both of which are valid.
    for (const Case& c : {Case{1, 2, 3, true}, Case{2, 1, 0, false}, Case{0, 0, 0, false}}) {
        nettest::PacketPtr p = nettest::reply(0x4331, tower(c.tip, c.groups, c.floors));
        auto r = decodeReply<TOFResponseToGlobalInfo>(p.get(), msg::tof::kGlobalInfoReply);
        // A refused body comes back as a null pointer, so the test must stop here before using r.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(p->remaining(), 0u);
        EXPECT_EQ(r->tipFlag, c.tipShown) << int(c.tip);
        EXPECT_EQ(r->entriesLeft, 1);
        EXPECT_EQ(r->entriesTotal, 3);
        ASSERT_EQ(r->groups.size(), size_t(c.groups));
        for (const TOFGroup& g : r->groups) EXPECT_EQ(g.floors.size(), size_t(c.floors));
    }
    nettest::PacketPtr p = nettest::reply(0x4331, tower(0, 2, 3));
    auto r = decodeReply<TOFResponseToGlobalInfo>(p.get(), msg::tof::kGlobalInfoReply);
    ASSERT_NE(r, nullptr);
    // The last floor of the last group is reached only if every record before it was read at its
    // right length. Its id is 10 * 1 + 2 = 12.
    const TOFFloor& f = r->groups[1].floors[2];
    EXPECT_EQ(r->groups[1].groupName, "G1");
    EXPECT_EQ(r->groups[1].groupKind, 9);
    EXPECT_EQ(f.id, 12u);
    EXPECT_EQ(f.pictureNo, 7u);
    EXPECT_EQ(f.state, 2);
    EXPECT_EQ(f.statusText, "st");
    const Body whole = tower(0, 2, 3);
    // Stops one short of the full size, so every proper prefix is tried, including the empty one.
    for (size_t n = 0; n < whole.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x4331, whole.prefix(n));
        EXPECT_EQ(decodeReply<TOFResponseToGlobalInfo>(cut.get(), msg::tof::kGlobalInfoReply), nullptr) << n;
    }
    Body many;
    // Announces 255 groups but holds one, a 6-byte group with no floors, so the second group finds
    // nothing left.
    many.u16(1).u16(3).u8(0).u8(255).u8(0).str("G").u8(0);
    nettest::PacketPtr tooMany = nettest::reply(0x4331, many);
    EXPECT_EQ(decodeReply<TOFResponseToGlobalInfo>(tooMany.get(), msg::tof::kGlobalInfoReply), nullptr)
        << "a count the body cannot hold";
}

TEST(TowerOfFateMessages, AFloorDetailKeepsEveryRewardAndCutBodiesFail) {
    // A cost of 0 is a valid value and must not make the reply fail.
    nettest::PacketPtr p = nettest::reply(0x4333, detail(0, 7));
    auto r = decodeReply<TOFResponseToUnitFBDetail>(p.get(), msg::tof::kFloorDetailReply);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(p->remaining(), 0u);
    EXPECT_EQ(r->floorId, 4u);
    EXPECT_EQ(r->floorName, "Floor 4");
    EXPECT_EQ(r->figure1, 12);
    EXPECT_EQ(r->figure2, 340u);
    EXPECT_EQ(r->extraText, "extra");
    EXPECT_EQ(r->noteText, "note");
    EXPECT_EQ(r->extraEntryCost, 0u);
    ASSERT_EQ(r->rewards.size(), 7u) << "seven rewards kept";
    EXPECT_EQ(r->rewards[6].templateId, 706u);
    const Body whole = detail(30, 2);
    for (size_t n = 0; n < whole.size(); ++n) {
        nettest::PacketPtr cut = nettest::reply(0x4333, whole.prefix(n));
        EXPECT_EQ(decodeReply<TOFResponseToUnitFBDetail>(cut.get(), msg::tof::kFloorDetailReply), nullptr) << n;
    }
}

TEST(TowerOfFateMessages, RecallTextsRequestsAndFailures) {
    Body texts;
    texts.str("one").str("two").str("three");
    nettest::PacketPtr p = nettest::reply(0x4364, texts);
    auto r = decodeReply<TOFResponseToOtherReward>(p.get(), msg::tof::kOtherReward);
    ASSERT_NE(r, nullptr);
    // Joining the three texts checks their content and order at once.
    EXPECT_EQ(r->rewardText1 + r->rewardText2 + r->rewardText3, "onetwothree");
    // Drops only the trailer byte of the last string. All the letters of "three" are present, yet
    // the reply must still be refused.
    nettest::PacketPtr cut = nettest::reply(0x4364, texts.prefix(texts.size() - 1));
    EXPECT_EQ(decodeReply<TOFResponseToOtherReward>(cut.get(), msg::tof::kOtherReward), nullptr);

    // Covers zero, an ordinary id and all ones. Both requests must write just the four id bytes,
    // low byte first: 7 gives "07000000".
    for (uint32_t floor : {0u, 7u, 0xFFFFFFFFu}) {
        TOFRequestToUnitFBDetail detail(floor);
        TOFRequstToEnterFB enter(floor);
        EXPECT_EQ(detail.getType(), 0x4332);
        EXPECT_EQ(enter.getType(), 0x4336);
        EXPECT_EQ(nettest::requestBody(detail), Body().u32(floor).hex()) << floor;
        EXPECT_EQ(nettest::requestBody(enter), Body().u32(floor).hex()) << floor;
    }

    Body failure;
    failure.str("Closed").u8(1);
    // The type is that of the normal tower reply; the flag of 1 in the header is what marks it as
    // a failure.
    nettest::PacketPtr f = nettest::reply(0x4331, failure, 1);
    TOFFailure read;
    ASSERT_TRUE(readTofFailure(f.get(), true, read));
    EXPECT_EQ(read.message, "Closed");
    EXPECT_EQ(read.kind, 1);
    // Here the text is complete but the kind byte is absent. Only the return value is checked,
    // since read still holds values from the call before.
    nettest::PacketPtr shortFailure = nettest::reply(0x4331, Body().str("Closed"), 1);
    EXPECT_FALSE(readTofFailure(shortFailure.get(), true, read)) << "the kind is missing";
}

}  // namespace

// The settings (0x4371) and share list (0x4373) decoders: whole bodies read
// to their end, and every short or over-counted body refused.
#include <gtest/gtest.h>

#include "game/net/DungeonGoalReplies.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/features/dungeons/goals/GoalsTestSupport.h"
#include "tests/game/net/NetTestSupport.h"

namespace {

using goalstest::Body;

// Wraps the body in a packet of the type that T itself names and decodes it as that type. The
// holder tests false when the body is refused, which the tests rely on.
template <class T>
quorvel::ReplyHolder<T> decode(const Body& body) {
    nettest::PacketPtr p = nettest::reply(T::kTypeField, body);
    return quorvel::decodeReply<T>(p.get(), T::kTypeField);
}

TEST(DungeonGoalReplies, SettingsReadBothGoalListsAndTheName) {
    goalstest::SettingGoal normal;
    normal.picture = 4;
    normal.rewards = goalstest::rewards(2);
    goalstest::SettingGoal hard;
    hard.description = "Alone";
    hard.completed = 1;
    auto s = decode<quorvel::UnderCitySettingResponse>(goalstest::settingBody(7, {normal}, {hard, hard}, "Hollow"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->challengeValue, 7u);
    ASSERT_EQ(s->normalGoals.size(), 1u);
    EXPECT_EQ(s->normalGoals[0].pictureId, 4);
    ASSERT_EQ(s->normalGoals[0].rewards.size(), 2u);
    // rewards(2) makes items 600 and 601 with counts 1 and 2, so the second entry shows that the
    // reader moved on by exactly one reward.
    EXPECT_EQ(s->normalGoals[0].rewards[1].itemId, 601);
    EXPECT_EQ(s->normalGoals[0].rewards[1].count, 2);
    ASSERT_EQ(s->challengeGoals.size(), 2u);
    // The same goal is sent twice and the second copy is checked, which only comes out right if
    // the first was read to its end.
    EXPECT_EQ(s->challengeGoals[1].description, "Alone");
    EXPECT_EQ(s->challengeGoals[1].completed, 1);
    EXPECT_EQ(s->name, "Hollow");
}

TEST(DungeonGoalReplies, ShareListReadsEachEntry) {
    goalstest::Share e;
    e.title = "One";
    e.rewards = goalstest::rewards(3);
    auto l = decode<quorvel::ShareRewardListResponse>(goalstest::shareBody({e, goalstest::Share()}));
    ASSERT_TRUE(l);
    ASSERT_EQ(l->entries.size(), 2u);
    EXPECT_EQ(l->entries[0].title, "One");
    EXPECT_EQ(l->entries[0].rewards.size(), 3u);
    EXPECT_TRUE(l->entries[1].rewards.empty());
    // A count of 0 is a valid answer with no entries, not a refusal.
    EXPECT_TRUE(decode<quorvel::ShareRewardListResponse>(goalstest::shareBody({})));
}

TEST(DungeonGoalReplies, EveryShortenedBodyIsRefused) {
    goalstest::SettingGoal g;
    g.rewards = goalstest::rewards(2);
    const Body settings = goalstest::settingBody(7, {g}, {g}, "Hollow");
    goalstest::Share e;
    e.rewards = goalstest::rewards(2);
    const Body share = goalstest::shareBody({e});
    // n runs from the empty body to one byte short of the whole. Each prefix has to be refused, so
    // no field at the end, the name included, may be treated as optional.
    for (size_t n = 0; n < settings.bytes().size(); ++n) {
        Body cut;
        for (uint8_t byte : settings.prefix(n)) cut.u8(byte);
        EXPECT_FALSE(decode<quorvel::UnderCitySettingResponse>(cut)) << n;
    }
    for (size_t n = 0; n < share.bytes().size(); ++n) {
        Body cut;
        for (uint8_t byte : share.prefix(n)) cut.u8(byte);
        EXPECT_FALSE(decode<quorvel::ShareRewardListResponse>(cut)) << n;
    }
    // Counts the body cannot hold.
    EXPECT_FALSE(decode<quorvel::ShareRewardListResponse>(Body().u8(200).str("a").str("b").u8(0)));
    // Value 1, no normal goals, then one challenge goal with picture 1 and text "a" that announces
    // 90 rewards with no bytes behind them.
    EXPECT_FALSE(decode<quorvel::UnderCitySettingResponse>(Body().u32(1).u8(0).u8(1).u32(1).str("a").u8(0).u8(90)));
}

}  // namespace

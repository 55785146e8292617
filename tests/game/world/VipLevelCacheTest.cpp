// The VIP values every screen reads: zero before any reply, asked for when
// the world is built, a 0x5601 through the world's dispatcher keeping the
// highest level as it was, a 0x5608 setting all four and the data store's
// VIP byte, a refusal shown in red with the values kept, and the auto-fight
// settings reading them.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/UserData.h"
#include "game/core/VipLevelCache.h"
#include "game/features/Features.h"
#include "game/features/autofight/PickupUI.h"
#include "game/net/VipMessages.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace {

using nettest::Body;
using quorvel::VipLevelCache;

class VipLevelCacheTest : public worldtest::WorldSceneTest {
protected:
    void SetUp() override {
        worldtest::WorldSceneTest::SetUp();
        VipLevelCache::reset();
    }
    void TearDown() override {
        VipLevelCache::reset();
        worldtest::WorldSceneTest::TearDown();
    }
    static Body page(uint8_t max, uint8_t level, uint32_t exp, uint32_t next) {
        return Body().u8(max).u8(level).u32(exp).u32(next).u8(0).u8(0).u8(0).u8(0);
    }
    static std::vector<uint32_t> values() {
        return {VipLevelCache::getVipLevel(), VipLevelCache::getVipExp(), VipLevelCache::getVipExpNext(),
                VipLevelCache::getVipMaxLevel()};
    }
};

TEST_F(VipLevelCacheTest, TheWorldAsksAndTheDispatcherKeepsTheValues) {
    EXPECT_EQ(values(), (std::vector<uint32_t>{0, 0, 0, 0}));
    ASSERT_NE(openGame(), nullptr);
    const std::vector<uint16_t> types = sentTypes(2);
    const auto at = std::find(types.begin(), types.end(), quorvel::msg::vip::kLevelQuery);
    ASSERT_NE(at, types.end());
    ASSERT_NE(at + 1, types.end());
    EXPECT_EQ(*(at + 1), quorvel::msg::vip::kGiftQuery);

    VipLevelCache::setVipMaxLevel(7);
    EXPECT_TRUE(dispatch(quorvel::msg::vip::kLevel, page(12, 3, 450, 900)));
    EXPECT_EQ(values(), (std::vector<uint32_t>{3, 450, 900, 7})) << "the highest level stays";

    EXPECT_TRUE(dispatch(quorvel::msg::vip::kStatus, Body().u8(12).u8(4).u32(10).u32(2000)));
    EXPECT_EQ(values(), (std::vector<uint32_t>{4, 10, 2000, 12}));
    EXPECT_EQ(quorvel::g_userData->money().vipLevel, 4);

    // A refusal, a damaged page and a short push keep everything.
    EXPECT_TRUE(dispatch(quorvel::msg::vip::kLevel, Body().str("VIP is <b>down</b>"), 1));
    EXPECT_EQ(noticeText(), "VIP is <b>down</b>");
    dispatch(quorvel::msg::vip::kLevel, Body().u8(1).u8(9));
    dispatch(quorvel::msg::vip::kStatus, Body().u8(1).u8(9).u32(1));
    EXPECT_EQ(values(), (std::vector<uint32_t>{4, 10, 2000, 12}));

    quorvel::registerFeatures();
    EXPECT_EQ(quorvel::PickupUI::vipLevel(), 4);

    // A logout: the next login, perhaps another account's, unlocks nothing
    // by this one's level before its own answer.
    leaveGame(Leaving::kLogout);
    EXPECT_EQ(values(), (std::vector<uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(quorvel::PickupUI::vipLevel(), 0);
}

}  // namespace

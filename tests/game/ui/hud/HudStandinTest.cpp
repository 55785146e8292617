// The sample world's HUD pushes (tools/standin/world_hud.py, written from
// the wire layouts, not from the client) decode with the client's own
// readers to their end: the clock, the two pending counts, the banner and
// the achievement tip; and the bottom message a test pushes by name.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/ServerClock.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(HudStandin, EveryPushDecodesToItsEnd) {
    std::unique_ptr<quorvel::UserData> store(quorvel::UserData::create());
    const auto all = nettest::standinAnswers("import world_hud\ninto = {}\nworld_hud.merge(into)\n");
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case quorvel::TouchSmallMap::kClockType: {
                quorvel::ServerClock clock;
                EXPECT_TRUE(clock.decode(p));
                EXPECT_EQ(quorvel::TouchSmallMap::clockText(clock.seconds), "09 41");
                return true;
            }
            case quorvel::msg::kBadge3316:
                EXPECT_TRUE(store->readBadgeCount(p));
                EXPECT_EQ(store->getBadgeCount(p->getType()), 3u);
                return true;
            case quorvel::msg::kBadge3c10:
                EXPECT_TRUE(store->readBadgeCount(p));
                EXPECT_EQ(store->getBadgeByteCount(p->getType()), 2u);
                return true;
            case quorvel::msg::kAnnouncement:  // GameWorld's banner
            case quorvel::msg::kAchievementTip:
                EXPECT_FALSE(p->readString().empty());
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 5u);
}

TEST(HudStandin, TheBottomMessagePushCarriesATitleATextAndASoundOfTheTree) {
    const auto all = nettest::standinAnswers("import world_hud\ninto = {'0x0001': world_hud.NAMED['bottom']()}\n");
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        if (p->getType() != quorvel::msg::kBottomMessage) return false;
        // GameWorld's reader: the title, the text, the sound's name.
        EXPECT_EQ(p->readString(), "Town crier");
        EXPECT_FALSE(p->readString().empty()) << "an empty text shows nothing";
        EXPECT_EQ(p->readString(), "mail") << "a chime the sample tree holds";
        return true;
    });
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace

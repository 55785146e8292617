// The sample world's world-map answers (tools/standin/world_worldmap.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: each map's contents, the uncharted map's
// refusal, the return trip's texts and its gold, and the way to an asked cell.
#include <gtest/gtest.h>

#include <string>

#include "game/features/worldmap/WorldMapManager.h"
#include "game/net/MapinfoResponse.h"
#include "game/net/MessageTypes.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(WorldMapStandin, EveryAnswerDecodesToItsEnd) {
    // The go-to asks for cell (9, 6) of map 1.
    const auto all = nettest::standinAnswers(
        "import world_worldmap\ninto = world_worldmap.replies()\n"
        "asked = {'0x9300': bytes(12) + bytes([1, 0, 1, 9, 0, 6, 0])}\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case quorvel::MapinfoResponse::kTypeField: {
                quorvel::MapinfoResponse r(p->getFlag() == 0);
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.firstCount, 3u) << "the merchant, the wolves' and the pillbugs' grounds";
                // The meadow's ground (64 x 48, its gate) or the under-city's.
                const bool meadowGround = r.positionX == 64u && r.positionY == 48u;
                EXPECT_TRUE(meadowGround || (r.positionX == 40u && r.positionY == 28u))
                    << r.positionX << " x " << r.positionY;
                EXPECT_EQ(r.secondCount, meadowGround ? 1u : 0u);
                return true;
            }
            case quorvel::WorldMapManager::kReturnTripReply:
                EXPECT_FALSE(p->readString().empty());
                return true;
            case quorvel::msg::kCurrencyChanged:  // the return trip's gold taken
                EXPECT_EQ(p->readByte(), 4) << "gold";
                EXPECT_EQ(int32_t(p->readInt()), -50);
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            case quorvel::msg::kOwnPlayerPath: {  // GameWorld::onUnitPath
                const uint16_t n = p->readShort();
                EXPECT_TRUE(p->hasRoomFor(n, 4));
                uint16_t x = 0, y = 0;
                for (uint16_t i = 0; i < n; ++i) {
                    x = p->readShort();
                    y = p->readShort();
                }
                EXPECT_EQ(x, 9);
                EXPECT_EQ(y, 6);
                EXPECT_EQ(p->readByte(), 1) << "the goal reached";
                return true;
            }
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace

// The sample world's world-map answers (tools/standin/world_worldmap.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the map's contents, the uncharted map's
// refusal, the return trip's text and the way to an asked cell.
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
                EXPECT_EQ(r.secondCount, 1u);
                EXPECT_EQ(r.positionX, 64u) << "the sample map's cells";
                EXPECT_EQ(r.positionY, 48u);
                return true;
            }
            case quorvel::WorldMapManager::kReturnTripReply:
                EXPECT_FALSE(p->readString().empty());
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
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace

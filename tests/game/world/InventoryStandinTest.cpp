// The sample player's things (tools/standin/world_inventory.py, written from
// the wire layouts, not from the client) decode as GameWorld and the bag read
// them, to their end: the bag, the worn equipment, the empty second pack,
// their details, the task list, the gold and the potion on arrival (onto the
// bag's stack), the team with Bryn and the bag screen's two numbers.
#include <gtest/gtest.h>

#include <string>

#include "game/features/social/Team.h"
#include "game/net/BagReplies.h"
#include "game/net/MessageTypes.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/WireCounts.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

// GameWorld's item details: a u16 count, then each slot and its details.
size_t readDetails(NetPackage* p) {
    const uint32_t n = quorvel::wire::readCount16(p, 3, "test");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        p->readShort();
        auto* detail = new quorvel::PropItemDetailInfoReponse();
        EXPECT_TRUE(detail->decode(p));
        detail->release();
    }
    return n;
}

size_t readTaskList(NetPackage* p) {
    auto r = quorvel::decodeReply<quorvel::TaskListNotifify>(p, quorvel::TaskListNotifify::kTypeField);
    EXPECT_TRUE(r);
    return r ? r->getMissions().size() : 0;
}

TEST(InventoryStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers("import world_inventory\ninto = world_inventory.replies()\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case PacksackResponse::kTypeField:
            case msg::kSecondPack: {
                auto* bag = new PacksackResponse();
                EXPECT_TRUE(bag->decodePack(p, p->getType() == msg::kSecondPack ? 2 : 1));
                if (bag->getPack() != nullptr && p->getType() == PacksackResponse::kTypeField) {
                    EXPECT_EQ(bag->getPack()->getItemCount(), 3u);
                }
                bag->release();
                return true;
            }
            case msg::kWornEquipment: EXPECT_EQ(nettest::readItemRecords(p), 2u); return true;
            case msg::kBagItemDetails: EXPECT_EQ(readDetails(p), 1u); return true;
            case msg::kWornEquipmentDetails:
            case msg::kSecondPackItemDetails: EXPECT_EQ(readDetails(p), 0u); return true;
            case TaskListNotifify::kTypeField: EXPECT_EQ(readTaskList(p), 2u); return true;
            case msg::kCurrencyChanged:  // GameWorld::onCurrencyChanged: gold
                EXPECT_EQ(p->readByte(), 4);
                EXPECT_EQ(p->readInt(), 100u);
                EXPECT_EQ(p->readInt(), 1100u);
                p->readString();
                EXPECT_EQ(p->readByte(), 1) << "shown";
                return true;
            case msg::kItemObtained: {  // GameWorld::onItemObtained
                uint8_t uid[8];
                EXPECT_TRUE(p->readUnitIdBytes(uid));
                EXPECT_EQ(p->readString(), "Healing Potion");
                p->readByte();
                p->readShort();
                p->readShort();
                p->readShort();
                p->readByte();
                return true;
            }
            case msg::kBagItemsChanged: {  // the found potion onto its stack
                EXPECT_EQ(p->readByte(), 2) << "a stack changed";
                p->readByte();
                EXPECT_EQ(p->readShort(), 1);
                quorvel::PropItemDisplay potion(true);
                potion.read(p);
                EXPECT_EQ(potion.name, "Healing Potion");
                EXPECT_EQ(potion.count, 5) << "the found one on the bag's four";
                return true;
            }
            case msg::kTeamCreated: {
                auto* team = new Team();
                team->createTeam(p);
                EXPECT_EQ(team->getMateCount(), 2);
                team->release();
                return true;
            }
            case msg::bag::kPowerReply:
            case msg::bag::kAchievementReply: {
                BagNumbersReply r(p->getType(), 1);
                EXPECT_TRUE(r.decode(p));
                return true;
            }
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 13u);
}

}  // namespace

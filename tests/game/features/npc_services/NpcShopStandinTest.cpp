// The sample world's NPC shop and warehouse (tools/standin/world_npc_shop.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the goods before and after a quick
// sale, each goods' detail, the purchases with the gold paid, the points and
// amounts, the store, its sort, unlock and changes, the bag change of a put
// in, and the two NPCs' records and entries on the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/net/BagReplies.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnitId.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

bool decodeShopAnswer(const nettest::StandinAnswer& a, NetPackage* p) {
    using namespace quorvel;
    switch (p->getType()) {
        case msg::shop::kGoods: {
            auto r = decodeReply<NpcPackResponse>(p, msg::shop::kGoods);
            EXPECT_TRUE(r);
            if (r) { EXPECT_EQ(r->getPages().size(), 3u); }
            EXPECT_LE(p->readByte(), 4) << "the shop kind the NPC menu reads after the pages";
            return true;
        }
        case msg::items::kNpcGoodsDetailReply:
            EXPECT_TRUE(decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField));
            return true;
        case msg::shop::kBought:
            // Shown only when refused (code 25, no coupons); the text of a
            // purchase is the stand-in's and is left unread by the shop.
            EXPECT_FALSE(p->readString().empty());
            return true;
        case msg::shop::kMoneyChanged:  // GameWorld::onCurrencyChanged: gold
            EXPECT_EQ(p->readByte(), 4);
            p->readInt();
            p->readInt();
            p->readString();
            p->readByte();
            return true;
        case msg::shop::kQuickSold: return true;
        case msg::shop::kPointsReply:
        case msg::shop::kArenaReply: {
            BagNumbersReply r(p->getType(), 2);
            EXPECT_TRUE(r.decode(p));
            return true;
        }
        case msg::shop::kCurrencyReply:
        case msg::shop::kCurrency3Reply: {
            BagNumbersReply r(p->getType(), 1);
            EXPECT_TRUE(r.decode(p));
            return true;
        }
        case msg::depot::kContents: {
            auto* model = new PacksackResponse();
            EXPECT_TRUE(model->decodePack(p, 0));
            model->release();
            return true;
        }
        case msg::depot::kSorted: {
            BagSortReply r(p->getType(), 0);
            EXPECT_TRUE(r.decode(p));
            if (PacksackResponse* model = r.takeModel()) model->release();
            EXPECT_EQ(r.cooldown, 30u);
            return true;
        }
        case msg::depot::kUnlockPrice: EXPECT_FALSE(p->readString().empty()); return true;
        case msg::depot::kUnlocked: {
            DepotUnlockedReply r;
            EXPECT_TRUE(r.decode(p));
            EXPECT_EQ(r.cells, 5);
            return true;
        }
        case msg::depot::kChanged: {
            DepotChangeReply r;
            EXPECT_TRUE(r.decode(p));
            EXPECT_EQ(r.records.size(), 1u);
            return true;
        }
        case msg::kBagItemsChanged: {  // GameWorld: operation, mark, the items
            // A purchase puts the goods in the bag; a store takes them out.
            EXPECT_EQ(p->readByte(), a.request == "0x2602" ? 0 : 1) << "added or removed";
            p->readByte();
            EXPECT_EQ(nettest::readItemRecords(p), 1u);
            return true;
        }
        case msg::kNpcRecords:  // GameWorld::queueNpcRecords
            p->readInt();
            p->readShort();
            p->readShort();
            p->readShort();
            EXPECT_FALSE(p->readString().empty());
            p->readString();
            p->readByte();
            EXPECT_NE(p->readInt(), 0u) << "the function word";
            return true;
        case msg::kUnitsAppear: {  // GameWorld::spawnUnits, an NPC's entry
            std::unique_ptr<UnitId> id(p->readUnitId());
            EXPECT_NE(id, nullptr);
            p->readShort();
            p->readShort();
            p->readByte();
            p->readInt();
            p->readByte();
            return true;
        }
        default: return false;
    }
}

TEST(NpcShopStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers(
        "import world_npc_shop as shop\ninto = shop.replies()\ninto['0x2006'] = shop.units()\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer& a, NetPackage* p) {
        return decodeShopAnswer(a, p);
    });
    EXPECT_EQ(seen.size(), 17u);
}

}  // namespace

// The sample world's NPC shop and warehouse (tools/standin/world_npc_shop.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the goods before and after a quick
// sale, each goods' detail, the purchases with the gold paid, the points and
// amounts, the store, its sort, unlock and changes, the bag change of a put
// in, and the two NPCs' records and entries on the map. A quick sale sells
// the bag's items of the chosen groups for their price; what goes into the
// store is in the next store list and out of the bag, and back; a stored
// item's detail is its own and a discard takes it out of the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using quorvel::NetPackage;

bool decodeShopAnswer(const nettest::StandinAnswer& a, NetPackage* p) {
    using namespace quorvel;
    switch (p->getType()) {
        case msg::shop::kGoods: {
            auto r = decodeReply<NpcPackResponse>(p, msg::shop::kGoods);
            EXPECT_TRUE(r);
            // The trader's three pages, or a point shop's goods and buy-back.
            if (r) { EXPECT_TRUE(r->getPages().size() == 3u || r->getPages().size() == 2u); }
            EXPECT_LE(p->readByte(), 5) << "the shop kind the NPC menu reads after the pages (5: the arena's)";
            return true;
        }
        case msg::items::kNpcGoodsDetailReply:
        case msg::items::kDepotDetailReply:
            EXPECT_TRUE(decodeReply<PropItemDetailInfoReponse>(p, PropItemDetailInfoReponse::kTypeField));
            return true;
        case msg::shop::kBought:
            // Shown only when refused (code 25, too few coupons); the text of a
            // purchase is the stand-in's and is left unread by the shop.
            EXPECT_FALSE(p->readString().empty());
            return true;
        case msg::shop::kMoneyChanged:  // GameWorld::onCurrencyChanged: gold, the store's cells diamonds
            if (a.request == "0x290f") {
                EXPECT_EQ(p->readByte(), 2);
                EXPECT_EQ(int32_t(p->readInt()), -20) << "the diamonds the question names";
            } else {
                // Gold, or the coupons the coupon shop takes.
                const uint8_t kind = p->readByte();
                EXPECT_TRUE(kind == 4 || (a.request == "0x2602" && kind == 5)) << int(kind);
                p->readInt();
            }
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
            // A purchase puts the goods in the bag, a take-out the store's
            // Ruby onto the bag's stack; a store takes them out.
            EXPECT_EQ(p->readByte(), a.request == "0x2602" ? 0 : a.request == "0x290b" ? 2 : 1)
                << "added, stacked or removed";
            p->readByte();
            EXPECT_EQ(nettest::readItemRecords(p), 1u);
            return true;
        }
        case msg::items::kDepotStored:  // the popup's: only the flag is read
        case msg::items::kDepotTaken:
        case msg::items::kDepotDiscarded: return true;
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
        "import world_npc_shop as shop, world_base, world_inventory\n"
        "into = shop.replies()\ninto['0x2006'] = shop.units()\n"
        "moss = bytes(12) + bytes.fromhex(world_base.npc_hex(shop.KEEPER[0]))\n"
        "asked = {'0x2909': moss + bytes([4, 0]) + bytes.fromhex(world_inventory.item_id(13)['hex']) + bytes(2),"
        " '0x290b': moss + bytes([3, 0]) + bytes.fromhex(world_inventory.item_id(72)['hex']) + bytes(2),"
        " '0x2907': moss + bytes([3, 0]) + bytes.fromhex(world_inventory.item_id(72)['hex']),"
        " '0x2905': moss + bytes([3, 0]) + bytes.fromhex(world_inventory.item_id(72)['hex']) + bytes([2, 0]),"
        " '0x2604': moss + bytes.fromhex(world_inventory.item_id(0x7777)['hex']) + bytes(2)}\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer& a, NetPackage* p) {
        return decodeShopAnswer(a, p);
    });
    // With the sale's refusal of a piece the bag does not hold (every
    // piece the bag holds sells).
    EXPECT_EQ(seen.size(), 22u);
}

using qvtest::lastOf;

class NpcShopWorld : public qvtest::WorldStandinTest {};

TEST_F(NpcShopWorld, AQuickSaleSellsTheChosenGroupsItemsForTheirPriceAndThenFindsNoneLeft) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--npc-shop"}));
    // The trader's id, no group, no option, grey items (option 1) only.
    std::vector<uint8_t> grey(8, 0);
    grey.insert(grey.end(), {0, 0, 1});
    std::vector<qvtest::WorldFrame> done = client.askAll(0x2609, grey);
    const qvtest::WorldFrame* sold = lastOf(done, quorvel::msg::shop::kQuickSold);
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(sold->flag, 0);
    const qvtest::WorldFrame* out = lastOf(done, quorvel::msg::kBagItemsChanged);
    ASSERT_NE(out, nullptr) << "the sold items out of the bag";
    nettest::PacketPtr b = nettest::reply(out->type, out->body);
    int op = -1;
    EXPECT_EQ(nettest::bagPushNames(b.get(), &op), "Wolf Pelt;") << "the one grey item";
    EXPECT_EQ(op, 1) << "taken out";
    const qvtest::WorldFrame* money = lastOf(done, quorvel::msg::shop::kMoneyChanged);
    ASSERT_NE(money, nullptr) << "its price paid";
    nettest::PacketPtr m = nettest::reply(money->type, money->body);
    EXPECT_EQ(nettest::readMoneyPush(m.get()), 10);

    done = client.askAll(0x2609, grey);
    ASSERT_NE(lastOf(done, quorvel::msg::shop::kQuickSold), nullptr);
    EXPECT_NE(lastOf(done, quorvel::msg::shop::kQuickSold)->flag, 0) << "nothing grey is left";
    EXPECT_EQ(lastOf(done, quorvel::msg::kBagItemsChanged), nullptr);
    EXPECT_EQ(lastOf(done, quorvel::msg::shop::kMoneyChanged), nullptr);
}

// The names and counts of a store or bag list (u16 cells, u16 open, u16 n,
// the records), "name xN;" by cell.
std::string listed(qvtest::WorldClient& client, uint16_t ask, uint16_t answer) {
    const std::vector<qvtest::WorldFrame> frames = client.askAll(ask);
    const qvtest::WorldFrame* f = lastOf(frames, answer);
    std::string out;
    if (f == nullptr) return "(none)";
    nettest::PacketPtr p = nettest::reply(f->type, f->body);
    p->readShort();
    p->readShort();
    const uint16_t n = p->readShort();
    for (uint16_t i = 0; i < n && p->isValid(); ++i) {
        auto* item = new quorvel::PropItemDisplay(true);
        item->read(p.get());
        out += item->name + " x" + std::to_string(item->count) + ";";
        item->release();
    }
    return out;
}

TEST_F(NpcShopWorld, WhatGoesIntoTheStoreIsInItsNextListAndOutOfTheBagAndBack) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--npc-shop"}));
    // Keeper Moss's id, then (u16 slot, the item's id, u16 count).
    const std::vector<uint8_t> moss = {0, 0, 0, 0, 0, 0, 0, 0};
    const auto move = [&](uint16_t type, uint16_t slot, uint8_t number, uint16_t count) {
        std::vector<uint8_t> body = moss;
        body.insert(body.end(), {uint8_t(slot), uint8_t(slot >> 8), number, 0, 0, 0, 0, 0, 0, 7,
                                 uint8_t(count), uint8_t(count >> 8)});
        return client.askAll(type, body);
    };
    const std::string store = listed(client, 0x2900, 0x2901);
    EXPECT_EQ(store, "Leather Vest x1;Ruby x5;Red potion x10;");
    const std::string bag = listed(client, 0x2500, 0x2501);
    ASSERT_NE(bag.find("Healing Potion x5;"), std::string::npos) << bag;

    // Two of the five Healing Potions (unit 11, cell 0) stored, then the rest.
    std::vector<qvtest::WorldFrame> done = move(0x2909, 0, 11, 2);
    ASSERT_NE(lastOf(done, quorvel::msg::items::kDepotStored), nullptr);
    EXPECT_EQ(lastOf(done, quorvel::msg::items::kDepotStored)->flag, 0);
    EXPECT_NE(lastOf(done, quorvel::msg::depot::kChanged), nullptr);
    EXPECT_NE(lastOf(done, quorvel::msg::kBagItemsChanged), nullptr);
    EXPECT_EQ(listed(client, 0x2900, 0x2901), "Leather Vest x1;Healing Potion x2;" + std::string("Ruby x5;Red potion x10;"));
    EXPECT_NE(listed(client, 0x2500, 0x2501).find("Healing Potion x3;"), std::string::npos);
    done = move(0x2909, 0, 11, 0);
    EXPECT_EQ(lastOf(done, quorvel::msg::items::kDepotStored)->flag, 0);
    EXPECT_EQ(listed(client, 0x2900, 0x2901), "Leather Vest x1;Healing Potion x5;Ruby x5;Red potion x10;");
    EXPECT_EQ(listed(client, 0x2500, 0x2501).find("Healing Potion"), std::string::npos) << "none left in the bag";

    // The store's Leather Vest (unit 71, cell 0) taken out; again it is gone.
    done = move(0x290b, 0, 71, 1);
    EXPECT_EQ(lastOf(done, quorvel::msg::items::kDepotTaken)->flag, 0);
    EXPECT_NE(listed(client, 0x2500, 0x2501).find("Leather Vest x1;"), std::string::npos);
    EXPECT_EQ(listed(client, 0x2900, 0x2901), "Healing Potion x5;Ruby x5;Red potion x10;");
    done = move(0x290b, 0, 71, 1);
    ASSERT_NE(lastOf(done, quorvel::msg::items::kDepotTaken), nullptr);
    EXPECT_NE(lastOf(done, quorvel::msg::items::kDepotTaken)->flag, 0);
    EXPECT_EQ(lastOf(done, quorvel::msg::depot::kChanged), nullptr);
}

// A stored item's detail is that item's as the store lists it; a discard
// takes what it names from the store (some of a stack, else all of it), and
// an item no longer there is refused for both.
TEST_F(NpcShopWorld, AStoredItemsDetailIsItsOwnAndADiscardTakesItOutOfTheStore) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--npc-shop"}));
    const auto ask = [&](uint16_t type, uint16_t slot, uint8_t number, int count) {
        std::vector<uint8_t> body(8, 0);  // Keeper Moss's id
        body.insert(body.end(), {uint8_t(slot), uint8_t(slot >> 8), number, 0, 0, 0, 0, 0, 0, 7});
        if (count >= 0) body.insert(body.end(), {uint8_t(count), uint8_t(count >> 8)});
        return client.askAll(type, body);
    };
    const auto detailName = [&](uint8_t number) -> std::string {
        const std::vector<qvtest::WorldFrame> done = ask(0x2907, 3, number, -1);
        const qvtest::WorldFrame* f = lastOf(done, quorvel::msg::items::kDepotDetailReply);
        if (f == nullptr) return "(none)";
        if (f->flag != 0) return "(refused)";
        nettest::PacketPtr p = nettest::reply(f->type, f->body);
        auto r = quorvel::decodeReply<quorvel::PropItemDetailInfoReponse>(p.get(),
                                                                          quorvel::PropItemDetailInfoReponse::kTypeField);
        return r ? r->name + " x" + std::to_string(r->count) : "(undecoded)";
    };
    EXPECT_EQ(detailName(72), "Ruby x5");
    EXPECT_EQ(detailName(11), "(refused)") << "a bag item is not the store's";

    // Two of the five Rubies (unit 72, cell 3) thrown away, then the rest.
    std::vector<qvtest::WorldFrame> done = ask(0x2905, 3, 72, 2);
    ASSERT_NE(lastOf(done, quorvel::msg::items::kDepotDiscarded), nullptr);
    EXPECT_EQ(lastOf(done, quorvel::msg::items::kDepotDiscarded)->flag, 0);
    EXPECT_NE(lastOf(done, quorvel::msg::depot::kChanged), nullptr);
    EXPECT_EQ(listed(client, 0x2900, 0x2901), "Leather Vest x1;Ruby x3;Red potion x10;");
    EXPECT_EQ(detailName(72), "Ruby x3");
    done = ask(0x2905, 3, 72, 0);
    EXPECT_EQ(lastOf(done, quorvel::msg::items::kDepotDiscarded)->flag, 0);
    EXPECT_EQ(listed(client, 0x2900, 0x2901), "Leather Vest x1;Red potion x10;");
    EXPECT_EQ(detailName(72), "(refused)");
    done = ask(0x2905, 3, 72, 0);
    ASSERT_NE(lastOf(done, quorvel::msg::items::kDepotDiscarded), nullptr);
    EXPECT_NE(lastOf(done, quorvel::msg::items::kDepotDiscarded)->flag, 0);
    EXPECT_EQ(lastOf(done, quorvel::msg::depot::kChanged), nullptr);
}

}  // namespace

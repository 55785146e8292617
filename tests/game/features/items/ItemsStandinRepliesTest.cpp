// The sample world's item answers (tools/standin/world_items.py, written
// from the wire layouts, not from the client) decode with the client's own
// readers to their end: a fault shared by encoder and decoder cannot hide.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/net/ItemDetailTails.h"
#include "game/net/ItemListResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

std::vector<Answer> itemAnswers() {
    return nettest::standinAnswers(
        "import world_items, world_inventory\n"
        "into = world_items.item_replies(False, world_inventory.found_items())\n"
        // A bag cell's detail asked for the Healing Potion's id (after the
        // slot), and its use, not yet confirmed; each worn piece taken off,
        // the bag's Ember Blade (cell 2) put on.
        "potion = bytes.fromhex(world_inventory.item_id(11)['hex'])\n"
        "def worn(at, number): return bytes(12) + bytes([at, 0]) + bytes.fromhex(world_inventory.item_id(number)['hex'])\n"
        // A chat link names a bag item or a worn one (the sword).
        "sword = bytes.fromhex(world_inventory.item_id(21)['hex'])\n"
        "asked = {'0x2509': bytes(14) + potion, '0x4409': [bytes(16) + potion, bytes(16) + sword],\n"
        "         '0x2a00': bytes(12) + potion + bytes(9),\n"
        "         '0x2804': [worn(1, 21), worn(3, 22)], '0x2802': worn(2, 41)}\n");
}

TEST(ItemsStandinReplies, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = itemAnswers();
    ASSERT_GE(all.size(), 15u) << "the stand-in's item answers";
    std::map<int, int> kinds;
    std::map<int, int> prices;
    int foundDetails = 0, foundRefusals = 0, takenOff = 0, putOn = 0;
    std::vector<std::string> linked;
    for (const Answer& a : all) {
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, uint8_t(a.flag));
        if (a.flag != 0 && type != 0x2a01) {
            EXPECT_FALSE(quorvel::Response::readServerMessage(p.get()).empty()) << a.request;
            foundRefusals += type == 0x2511;
            continue;
        }
        if (type == 0x2512) {
            auto list = quorvel::decodeReply<quorvel::ItemListResponse>(p.get(), 0x2512);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->entries.size(), 3u);
            EXPECT_EQ(list->entries[2].slot, -1);
        } else if (type == 0x2a01) {
            quorvel::ItemUseTail tail;
            EXPECT_TRUE(tail.read(p.get()));
            EXPECT_EQ(tail.question, "Use the Healing Potion now?") << "the asked item's use";
        } else if (type == 0x2806 || type == 0x2504) {
            // A take-off: the worn change removes the item (op 1), the bag's
            // change adds it (op 0, the new mark on). A put-on over a worn
            // piece: both replace (op 2), the piece taken off marked new.
            const bool taking = a.request == "0x2804";
            EXPECT_EQ(p->readByte(), taking ? (type == 0x2806 ? 1 : 0) : 2) << a.request;
            if (type == 0x2504) { EXPECT_EQ(p->readByte(), 1); }
            EXPECT_EQ(p->readShort(), 1);
            quorvel::PropItemDisplay worn(true);
            worn.read(p.get());
            EXPECT_TRUE(p->isValid());
            EXPECT_EQ(p->remaining(), 0u) << a.request;
            takenOff += taking && type == 0x2806;
            putOn += !taking && type == 0x2806;
        } else if (a.body.empty() || type == 0x5f0d) {
            continue;  // results without a detail
        } else {
            quorvel::PropItemDetailInfoReponse d;
            ASSERT_TRUE(d.decode(p.get())) << a.request;
            if (type == 0x250a) {
                EXPECT_EQ(d.name, "Healing Potion") << "the asked cell's item";
            } else if (type == 0x440a) {
                linked.push_back(d.name);
            }
            if (type == 0x2511) {
                EXPECT_TRUE(d.name == "Healing Potion" || d.name == "Ember Blade") << d.name;
                ++foundDetails;
            }
            kinds[d.kind]++;
            prices[d.priceKind]++;
            quorvel::ComposeOwnedTail tail;
            if (type == 0x5f29) { EXPECT_TRUE(tail.readTarget(p.get())); }
            if (type == 0x5f2b) { EXPECT_TRUE(tail.readMaterial(p.get())); }
            EXPECT_EQ(p->remaining(), 0u) << a.request;
        }
    }
    EXPECT_EQ(foundDetails, 2) << "the found potion's and blade's details";
    EXPECT_EQ(linked, (std::vector<std::string>{"Healing Potion", "Iron Sword"})) << "the chat links' bag and worn items";
    EXPECT_EQ(foundRefusals, 1) << "any other id refused";
    EXPECT_EQ(takenOff, 2) << "each worn item can be taken off";
    EXPECT_EQ(putOn, 1) << "the blade put on over the sword";
    for (int kind : {1, 3, 7}) EXPECT_GT(kinds[kind], 0) << "kind " << kind;
    for (int price = 0; price <= 5; ++price) EXPECT_GT(prices[price], 0) << "price kind " << price;
}

// Each worn item's pop-up reads that item, as the worn list of the world
// in effect draws it (the plain inventory's or the bag screen's); an id no
// worn list holds is refused. Taken off, it leaves the equipment column and
// comes into the bag as that same record, with the picture it was drawn with.
TEST(ItemsStandinReplies, AWornItemsDetailIsThatItemsAsTheWornListInEffectHoldsIt) {
    struct Case {
        const char* world;  // world_script's arguments
        uint16_t swordIcon, vestIcon;
        uint32_t power;  // in the sword (quality 2, a ruby set) and the vest (1)
    };
    for (const Case& c : {Case{"inventory=True", 1001, 1101, 2480}, Case{"inventory=True, bag=True", 1001, 1101, 2480},
                          Case{"", 1001, 1101, 4321}}) {
        SCOPED_TRACE(c.world);
        const std::vector<Answer> all = nettest::standinAnswers(
            std::string("import world_inventory\n"
                        "replies = world.world_script(0, ") + c.world + ")['replies']\n"
            "into = {'0x2808': replies['0x2808'], '0x2804': replies['0x2804']}\n"
            "sword = bytes(12) + bytes.fromhex('0100' + world_inventory.item_id(21)['hex'])\n"
            "vest = bytes(12) + bytes.fromhex('0300' + world_inventory.item_id(22)['hex'])\n"
            "asked = {'0x2808': [sword, vest, bytes(12) + bytes.fromhex('0100' + world_inventory.item_id(99)['hex'])],\n"
            "         '0x2804': [sword, vest]}\n");
        ASSERT_EQ(all.size(), 11u)
            << "three details; two take-offs of an answer, the worn change, the bag's and the power";
        const std::vector<std::pair<std::string, uint16_t>> worn = {{"Iron Sword", c.swordIcon},
                                                                    {"Leather Vest", c.vestIcon}};
        for (size_t i = 0; i < worn.size(); ++i) {
            ASSERT_EQ(all[i].reply, "0x2809");
            ASSERT_EQ(all[i].flag, 0);
            nettest::PacketPtr p = nettest::reply(0x2809, all[i].body, 0);
            quorvel::PropItemDetailInfoReponse d;
            ASSERT_TRUE(d.decode(p.get()));
            EXPECT_EQ(d.name, worn[i].first);
            EXPECT_EQ(d.iconId, worn[i].second) << d.name;
            EXPECT_EQ(p->remaining(), 0u) << d.name;
        }
        nettest::PacketPtr p = nettest::reply(0x2809, all[2].body, uint8_t(all[2].flag));
        EXPECT_NE(all[2].flag, 0) << "an id no worn list holds";
        EXPECT_EQ(quorvel::Response::readServerMessage(p.get()), "That item is not worn.");
        // The take-offs, in worn order: the worn change (op 1) and the bag's
        // (op 0, marked new) each carry the item as the column drew it; the
        // power pushed after each is the world's less what that piece added
        // (each asked of the world as it starts).
        std::vector<std::pair<std::string, uint16_t>> changed;
        std::vector<uint32_t> powers;
        for (size_t i = 3; i < all.size(); ++i) {
            if (all[i].reply == "0x2805") continue;
            if (all[i].reply == "0x3518") {
                nettest::PacketPtr q = nettest::reply(0x3518, all[i].body, 0);
                powers.push_back(q->readInt());
                EXPECT_TRUE(q->isValid() && q->remaining() == 0u);
                continue;
            }
            ASSERT_TRUE(all[i].reply == "0x2806" || all[i].reply == "0x2504") << all[i].reply;
            nettest::PacketPtr q = nettest::reply(uint16_t(std::stoi(all[i].reply, nullptr, 16)), all[i].body, 0);
            q->readByte();
            if (all[i].reply == "0x2504") q->readByte();
            ASSERT_EQ(q->readShort(), 1);
            quorvel::PropItemDisplay record(true);
            record.read(q.get());
            EXPECT_EQ(q->remaining(), 0u);
            changed.emplace_back(record.name, record.iconId);
        }
        const std::vector<std::pair<std::string, uint16_t>> expected = {worn[0], worn[0], worn[1], worn[1]};
        EXPECT_EQ(changed, expected);
        // A grade of quality weighs 90, a gem set 12.
        EXPECT_EQ(powers, (std::vector<uint32_t>{c.power - 180 - 12, c.power - 90}));
    }
}

}  // namespace

// The sample world's composition answers (tools/standin/world_gems.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/features/enhancement/ItemComp.h"
#include "game/net/GemMessages.h"
#include "game/net/ItemDetailTails.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

std::vector<Answer> compositionAnswers() {
    return nettest::standinAnswers(
        "import world_gems, world_bag\n"
        "into = {'0x2800': world_bag.replies()['0x2800']}\n"
        "world_gems.compose_replies(into)\n"
        "del into['0x2800']\n"
        // The sword's socket Ruby's terms; each material's gems freed, and
        // the coat composed with each.
        "coat, blade, vest = (world_gems.enhance.uid(n) for n in (42, 41, 22))\n"
        "asked = {'0x5f00': bytes(12) + bytes.fromhex('01' + world_gems.enhance.located(2, 21) + '01'),\n"
        "         '0x5f0a': [bytes(12) + bytes.fromhex(blade + '01'), bytes(12) + bytes.fromhex(vest + '02')],\n"
        "         '0x5f06': [bytes(12) + bytes.fromhex(coat + '01' + m) for m in (blade + '01', vest + '02')]}\n");
}

TEST(CompositionStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = compositionAnswers();
    int terms = 0, recipes = 0, freed = 0, done = 0;
    uint32_t recipeCost = 0, bladeFreeCost = 0;
    std::vector<std::pair<std::string, int32_t>> paid;  // request, the money push's change
    for (const Answer& a : all) {
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body);
        if (type == 0x5f01 || type == 0x5f03) {
            quorvel::ItemComp::Reply r = quorvel::ItemComp::readReply(p.get());
            EXPECT_EQ(r.kind, type == 0x5f01 ? quorvel::ItemComp::Reply::kTerms : quorvel::ItemComp::Reply::kComposed);
            if (r.info != nullptr) {
                EXPECT_GT(r.info->sourceGem->count, 0);
                r.info->release();
            }
            (type == 0x5f01 ? terms : done)++;
        } else if (type == 0x250a) {
            quorvel::PropItemDetailInfoReponse d;
            ASSERT_TRUE(d.decode(p.get()));
            ASSERT_TRUE(d.composeBlock);
            EXPECT_EQ(d.composeBlock->candidates.size(), 2u) << "two materials to choose from";
            recipeCost = d.composeBlock->cost;
            bladeFreeCost = d.composeBlock->candidates.front().gemFreeCost;
            ++recipes;
        } else if (type == 0x5f0b) {
            quorvel::GemFreedTail tail;
            EXPECT_TRUE(tail.read(p.get()));
            ++freed;
        } else if (type == 0x5f07) {
            EXPECT_TRUE(a.body.empty());
            ++done;
        } else if (type == 0x350c) {
            EXPECT_EQ(p->readByte(), 4) << "gold";
            paid.emplace_back(a.request, int32_t(p->readInt()));
        }
    }
    EXPECT_EQ(terms, 2);
    EXPECT_EQ(recipes, 1);
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(done, 3) << "the gem composition, the coat's with the blade and with the vest";
    // What the world takes is what the recipe and the blade's gems ask; the
    // vest's gems are free and take nothing. Each composition is paid.
    ASSERT_GT(recipeCost, 0u);
    ASSERT_GT(bladeFreeCost, 0u);
    const std::vector<std::pair<std::string, int32_t>> prices = {{"0x5f0a", -int32_t(bladeFreeCost)},
                                                                 {"0x5f06", -int32_t(recipeCost)},
                                                                 {"0x5f06", -int32_t(recipeCost)}};
    EXPECT_EQ(paid, prices);
}

// The coat's recipe draws the worn vest as the equipment column and the bag
// draw it: with the icon of the worn list the world serves (the plain
// inventory's or the bag screen's).
TEST(CompositionStandin, TheWornMaterialHasTheWornListsIcon) {
    struct Case {
        const char* worn;  // the module whose worn list is served
        uint16_t vestIcon;
    };
    for (const Case& c : {Case{"world_inventory", 1101}, Case{"world_bag", 1101}}) {
        SCOPED_TRACE(c.worn);
        const std::vector<Answer> all = nettest::standinAnswers(
            std::string("import world_gems, world_inventory, world_bag\n"
                        "into = {'0x2800': ") + c.worn + ".replies()['0x2800']}\n"
            "world_gems.compose_replies(into)\n"
            "into = {'0x2509': [a for a in into['0x2509'] if a.get('reply') == '0x250a']}\n");
        ASSERT_EQ(all.size(), 1u);
        nettest::PacketPtr p = nettest::reply(0x250a, all[0].body);
        quorvel::PropItemDetailInfoReponse d;
        ASSERT_TRUE(d.decode(p.get()));
        ASSERT_TRUE(d.composeBlock);
        ASSERT_EQ(d.composeBlock->candidates.size(), 2u);
        EXPECT_EQ(d.composeBlock->candidates[1].name, "Leather Vest");
        EXPECT_EQ(d.composeBlock->candidates[1].iconId, c.vestIcon);
        EXPECT_EQ(d.composeBlock->candidates[0].iconId, 1) << "the bag's blade as the bag draws it";
    }
}

}  // namespace

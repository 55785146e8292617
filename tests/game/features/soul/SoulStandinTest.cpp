// The sample world's soul menu (tools/standin/world_soul.py, written from
// the wire layouts, not from the client) decodes with the client's own
// readers to its end: the quick slot's soul skill, the two level-ups,
// the pack's grid (opened
// 4 of 8, two skills, the first in the quick slot), the pack skills'
// details, the slot's ask and opening, the 3 by 3 tree of six nodes whose
// prerequisites all draw, the nodes' short details, the upgrade's
// success and refusal, and a pack skill equipped or removed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/SkillFast.h"
#include "game/features/soul/SoulTreeLayout.h"
#include "game/net/MessageTypes.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SkillListReponse.h"
#include "game/net/SoulSkillMessages.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(SoulStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers("import world_soul\ninto = world_soul.replies()\n");
    std::vector<uint32_t> quickSlotSkills;
    std::set<uint32_t> removed;
    std::set<uint32_t> packSkills, details, nodeDetails;
    std::set<int> upgradeFlags, levels;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case 0x3400: {  // GameWorld::onQuickSlotSet: kind, slot, the record
                EXPECT_EQ(p->readByte(), Fast::kSpecialSkill);
                p->readByte();
                auto* entry = new SkillFast();
                entry->read(p);
                quickSlotSkills.push_back(uint32_t(entry->getId()));
                entry->release();
                return true;
            }
            case msg::kLevelUp:  // GameWorld: the level, then six values
                levels.insert(p->readByte());
                for (int i = 0; i < 6; ++i) p->readInt();
                return true;
            case msg::soul::kListReply: {
                auto r = decodeReply<SoulSkillListResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (!r) return true;
                EXPECT_EQ(r->openedSlots, 4u);
                EXPECT_EQ(r->totalSlots, 8u);
                EXPECT_EQ(r->freeSlots, 2u);
                EXPECT_EQ(r->lockedSlots, 4u);
                for (const SoulSkillEntry& e : r->entries) packSkills.insert(e.skillId);
                EXPECT_FALSE(r->entries.empty());
                if (!r->entries.empty()) {
                    EXPECT_EQ(r->entries[0].skillId, 501u);
                }
                return true;
            }
            case SkillInfoReponse::kTypeField: {
                auto r = decodeReply<SkillInfoReponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) details.insert(r->number14);
                return true;
            }
            case msg::soul::kSlotAskReply:
            case msg::soul::kSlotOpenReply:
                EXPECT_FALSE(Response::readServerMessage(p).empty());
                return true;
            case msg::soul::kTreeReply: {
                auto r = decodeReply<SoulSkillResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (!r) return true;
                EXPECT_EQ(r->columnCount, 3);
                EXPECT_EQ(r->rowCount, 3);
                EXPECT_EQ(r->nodes.size(), 6u);
                const soul::TreeLayout at = soul::TreeLayout::of(r->columnCount, r->rowCount, 600, 370);
                std::set<int> frames;
                for (const SoulSkillTreeNode& n : r->nodes) {
                    for (const SoulSkillTreeNode& before : r->nodes) {
                        soul::Connector c;
                        if (before.skillId == n.prerequisiteId && soul::connectorBetween(at, n, before, &c)) {
                            frames.insert(c.frame);
                        }
                    }
                }
                EXPECT_EQ(frames, (std::set<int>{17, 18, 19})) << "a connector of every kind";
                return true;
            }
            case msg::skills::kSoulDetailReply: {
                ReplyHolder<SkillInfoReponse> r(new SkillInfoReponse(p->getType()));
                EXPECT_TRUE(r->decodeBrief(p));
                nodeDetails.insert(r->number14);
                return true;
            }
            // A soul skill slot's price, the diamonds its question names.
            case msg::kCurrencyChanged: {
                int currency = -1;
                EXPECT_EQ(nettest::readMoneyPush(p, &currency), -50);
                EXPECT_EQ(currency, 2) << "diamonds";
                return true;
            }
            case msg::skills::kEquipReply: return p->getFlag() == 0;  // result only
            case msg::kSoulSkillSlot:  // GameWorld: the removed skill's id
                removed.insert(p->readInt());
                return true;
            case msg::soul::kUpgradeReply:
                upgradeFlags.insert(p->getFlag());
                EXPECT_FALSE(Response::readServerMessage(p).empty());
                return true;
            default:
                return false;
        }
    });
    EXPECT_EQ(seen.size(), 12u);
    // The role has the level the soul's windows ask from the start (the
    // divining's 41 above the menu's 15 and the tree's 16): one level.
    EXPECT_EQ(levels, (std::set<int>{41})) << "the session's level on arrival and on the tree's second visit";
    // The quick slot holds the pack's first skill; equipping either pack
    // skill puts it there, and either can be removed.
    EXPECT_EQ(quickSlotSkills, (std::vector<uint32_t>{501, 501, 502}));
    EXPECT_EQ(removed, (std::set<uint32_t>{501, 502}));
    EXPECT_EQ(details, packSkills) << "every pack skill has its detail";
    EXPECT_EQ(nodeDetails.size(), 6u);
    EXPECT_EQ(upgradeFlags, (std::set<int>{0, 1})) << "an upgrade accepted, then refused";
}

}  // namespace

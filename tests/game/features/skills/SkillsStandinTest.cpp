// The sample world's skill answers (tools/standin/world_skills.py, written
// from the wire layouts, not from the client) decode with the client's own
// readers to their end: the list before and after each learn, every skill's
// detail, the accepted changes, a skill or a potion put on a quick slot
// (the slot filled with it), the emblem data and its buttons' answers.
// Every skill's slot charges and rests as long as its detail says.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/core/Fast.h"
#include "game/core/ItemFast.h"
#include "game/core/SkillFast.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/HeraldryData.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SkillListReponse.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

// A reply its reader takes whole.
template <class Reply>
bool decodes(NetPackage* p) {
    EXPECT_TRUE(quorvel::decodeReply<Reply>(p, p->getType()));
    return true;
}

TEST(SkillsStandin, EveryAnswerDecodesToItsEnd) {
    std::set<uint32_t> detailed, slotSkills, slotItems;
    // skill id -> (cast time, cooldown) in tenths of a second
    std::map<uint32_t, std::pair<int, int>> detailTimes, slotTimes;
    int lists = 0;
    const auto all = nettest::standinAnswers("import world_skills\ninto = world_skills.skill_replies()\n");
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case quorvel::SkillListReponse::kTypeField: {
                auto r = quorvel::decodeReply<quorvel::SkillListReponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->groups.size(), 2u); }
                ++lists;
                return true;
            }
            case quorvel::SkillInfoReponse::kTypeField: {
                auto r = quorvel::decodeReply<quorvel::SkillInfoReponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) {
                    EXPECT_EQ(r->firstTexts.size(), 1u);
                    detailed.insert(r->number14);  // the skill id
                    // Every skill the bar fires reads active: its times and SHORTCUT.
                    EXPECT_TRUE(r->flag) << "skill " << r->number14 << " at level " << int(r->level);
                    // the second time is the cast time, the first the cooldown
                    detailTimes[r->number14] = {r->secondTime, r->firstTime};
                }
                return true;
            }
            // Accepted, with nothing but the arrival: learn, forget, upgrade,
            // reset, a slot set and a slot moved.
            case 0x3303: case 0x3305: case 0x3307: case 0x3313: case quorvel::msg::items::kQuickSlotSet:
            case quorvel::SkillMenu::kResetReply:
            case quorvel::msg::items::kQuickSlotMoved: return true;
            case quorvel::msg::kQuickSlotSet: {  // the slot filled: a skill, or an item and its count
                const uint8_t kind = p->readByte();
                EXPECT_LT(p->readByte(), 6);
                if (kind == quorvel::Fast::kSkill) {
                    auto* e = new quorvel::SkillFast();
                    e->read(p);
                    slotSkills.insert(uint32_t(e->getId()));
                    // The bar keeps whole seconds of cooldown: a detail's 8.5 s
                    // would rest 8 s there and differ.
                    const quorvel::SkillDisplay& d = e->getSkillDisplay();
                    slotTimes[uint32_t(e->getId())] = {d.castTime, int(d.cooldown * 10)};
                    e->release();
                } else {
                    EXPECT_EQ(kind, quorvel::Fast::kItem);
                    auto* e = new quorvel::ItemFast();
                    e->read(p);
                    EXPECT_GT(p->readInt(), 0u) << "the count held";
                    slotItems.insert(uint32_t(e->getTemplateId()));
                    e->release();
                }
                return true;
            }
            case quorvel::HeraldryData::kTypeField: {
                auto r = quorvel::decodeReply<quorvel::HeraldryData>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->emblems.size(), 3u); }
                return true;
            }
            // The emblem screen's buttons: each answered, or its wait would
            // hold every touch until it ran out.
            case quorvel::HeraldryInfoReply::kTypeField: return decodes<quorvel::HeraldryInfoReply>(p);
            case quorvel::HeraldryEquipReply::kTypeField: return decodes<quorvel::HeraldryEquipReply>(p);
            case quorvel::HeraldryRemoveReply::kTypeField: return decodes<quorvel::HeraldryRemoveReply>(p);
            case quorvel::HeraldryUpgradeReply::kTypeField: return decodes<quorvel::HeraldryUpgradeReply>(p);
            case quorvel::msg::heraldry::kFinishReply: return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(slotSkills.size(), 9u) << "every skill can go on a slot";
    EXPECT_TRUE(slotItems.count(9001) == 1 && slotItems.count(9002) == 1) << "the bag's potions can";
    EXPECT_EQ(lists, 1 + 9 + 9) << "the first list, and each skill's learned list twice";
    EXPECT_EQ(detailed.size(), 9u);
    EXPECT_EQ(slotTimes, detailTimes) << "each slot charges and rests as long as its skill's detail says";
    constexpr uint32_t kFlare = 202;
    EXPECT_GT(slotTimes[kFlare].first, 0) << "Flare charges on the bar";
    EXPECT_GT(slotTimes[kFlare].second, 0) << "and rests after";
    constexpr uint32_t kSlash = 101;
    EXPECT_EQ(slotTimes[kSlash], std::make_pair(0, 0)) << "Slash fires at once, ready again at once";
}

}  // namespace

// The sample world's skill answers (tools/standin/world_skills.py, written
// from the wire layouts, not from the client) decode with the client's own
// readers to their end: the list before and after each learn, every skill's
// detail, the changes, a skill or a potion put on a quick slot (the slot
// filled with it), the emblem data and its buttons' answers. Every skill's
// slot charges and rests as long as its detail says. On a session, a learn
// and a level up each pay a point, a forget and a reset give them back, and
// the tree and the detail agree.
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
#include "game/net/Response.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/game/net/WorldAsk.h"
#include "tests/support/net/WorldStandin.h"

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
    // Each skill's detail, learn and level up asked, each on a new session.
    const auto all = nettest::standinAnswers(
        "import world_skills\ninto = world_skills.skill_replies()\n"
        "each = [bytes(12) + s.to_bytes(4, 'little') for s in world_skills.SKILLS]\n"
        "asked = {'0x3310': each, '0x3302': each, '0x3306': each}\n");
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
    EXPECT_EQ(lists, 1 + 6) << "the first list, and the list after each unlearned skill's learn";
    EXPECT_EQ(detailed.size(), 9u);
    EXPECT_EQ(slotTimes, detailTimes) << "each slot charges and rests as long as its skill's detail says";
    constexpr uint32_t kFlare = 202;
    EXPECT_GT(slotTimes[kFlare].first, 0) << "Flare charges on the bar";
    EXPECT_GT(slotTimes[kFlare].second, 0) << "and rests after";
    constexpr uint32_t kSlash = 101;
    EXPECT_EQ(slotTimes[kSlash], std::make_pair(0, 0)) << "Slash fires at once, ready again at once";
}

class SkillsWorld : public qvtest::WorldStandinTest {
protected:
    static std::vector<uint8_t> u32(uint32_t id) { return nettest::idBody(id); }
    // "" when accepted, else the refusal's text.
    std::string ask(uint16_t type, uint32_t id) { return nettest::askForId(client, type, id); }
    // The tree as the page shows it: the points left, each group's spent
    // ones, each skill's level.
    struct Tree {
        int points = -1;
        std::vector<int> spent;
        std::map<uint32_t, int> levels;
    };
    Tree skillTree() {
        Tree out;
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x3300);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, quorvel::SkillListReponse::kTypeField);
        if (f == nullptr || f->flag != 0) return out;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        auto r = quorvel::decodeReply<quorvel::SkillListReponse>(p.get(), f->type);
        if (!r) return out;
        out.points = r->headerNumber;
        for (const auto& g : r->groups) {
            out.spent.push_back(g.carried3);
            for (const auto& skill : g.skills) out.levels[skill.skillId] = skill.carried6;
        }
        return out;
    }
    int recordLevel(uint32_t id) {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x3310, u32(id));
        const qvtest::WorldFrame* f = qvtest::lastOf(got, quorvel::SkillInfoReponse::kTypeField);
        if (f == nullptr || f->flag != 0) return -1;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        auto r = quorvel::decodeReply<quorvel::SkillInfoReponse>(p.get(), f->type);
        return r && r->number14 == id ? r->level : -1;
    }
};

// A learn (0 to 1) and a level up each take one of the three points and
// add it to the group's spent ones (the first group, whose value the tree
// shows as "Spent", tells the whole tree's, so Spent and Points add up to
// the same before and after); the tree and the detail tell the same
// level after each, and a second learn keeps the first. Without a point,
// unlearned, at the highest or not listed the change is refused and
// nothing moves.
TEST_F(SkillsWorld, ALearnAndALevelUpEachPayAPointAndTheTreeKeepsThem) {
    constexpr uint16_t kLearn = 0x3302, kUpgrade = 0x3306;
    constexpr uint32_t kSlash = 101, kCleave = 102, kGuard = 103, kSpark = 201, kMend = 203;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory"}));
    const Tree before = skillTree();
    ASSERT_EQ(before.points, 3);
    ASSERT_EQ(before.spent, (std::vector<int>{8, 6})) << "Slash's 2 levels and Spirit's 6";
    ASSERT_EQ(before.levels.at(kSlash), 2);
    ASSERT_EQ(before.levels.at(kCleave), 0);

    EXPECT_EQ(ask(kLearn, kCleave), "");
    EXPECT_EQ(ask(kLearn, kMend), "");
    EXPECT_EQ(ask(kUpgrade, kSlash), "");
    Tree now = skillTree();
    EXPECT_EQ(now.points, 0);
    EXPECT_EQ(now.spent, (std::vector<int>{11, 7}));
    EXPECT_EQ(now.spent[0] + now.points, before.spent[0] + before.points);
    EXPECT_EQ(now.levels.at(kCleave), 1) << "the first learn kept by the second";
    EXPECT_EQ(now.levels.at(kMend), 1);
    EXPECT_EQ(now.levels.at(kSlash), 3);
    for (uint32_t skill : {kCleave, kMend, kSlash}) EXPECT_EQ(recordLevel(skill), now.levels.at(skill)) << skill;

    const struct {
        uint16_t type;
        uint32_t skill;
        const char* why;
    } kRefused[] = {
        {kUpgrade, kSlash, "Not enough skill points."},
        {kLearn, kGuard, "Not enough skill points."},
        {kUpgrade, kGuard, "Learn that skill first."},
        {kUpgrade, kSpark, "That skill is at its highest level."},
        {kLearn, kCleave, "Already learned."},
        {kUpgrade, 9999, "That is not one of your skills."},
    };
    for (const auto& r : kRefused) EXPECT_EQ(ask(r.type, r.skill), r.why) << std::hex << r.type << " " << std::dec << r.skill;
    // Learned again: the result the detail leaves alone.
    const std::vector<qvtest::WorldFrame> again = client.askAll(kLearn, u32(kCleave));
    const qvtest::WorldFrame* f = qvtest::lastOf(again, uint16_t(kLearn + 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->flag, 3);
    const Tree refused = skillTree();
    EXPECT_EQ(refused.levels, now.levels);
    EXPECT_EQ(refused.points, now.points);
    EXPECT_EQ(refused.spent, now.spent);
    EXPECT_EQ(recordLevel(9999), -1) << "not one of the tree's";
}

// A forget takes one skill back to level 0 and returns its levels' points
// (from its group's spent ones); the reset does so for every skill. Each is
// what the next tree and detail show, and a forget of a skill not learned
// (or not listed) is refused and moves nothing. A skill unlearned leaves the
// quick slots it was put on.
TEST_F(SkillsWorld, AForgetAndTheResetGiveTheSkillsPointsBack) {
    constexpr uint16_t kForget = 0x3304, kReset = 0x330e;
    constexpr uint32_t kSlash = 101, kCleave = 102, kFlare = 202;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory"}));
    const Tree before = skillTree();
    ASSERT_EQ(before.levels.at(kSlash), 2);

    // Slash on slots 1 and 3, slot 3 dragged off the bar: the forget clears
    // slot 1 alone, as the bar then holds it.
    auto slotsCleared = [](const std::vector<qvtest::WorldFrame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) {
            if (f.type == quorvel::msg::kQuickSlotCleared && f.body.size() == 1) out.push_back(f.body[0]);
        }
        return out;
    };
    for (uint8_t slot : {1, 3}) {
        std::vector<uint8_t> body = u32(kSlash);
        body.push_back(slot);
        client.askAll(0x3312, body);
    }
    const std::vector<qvtest::WorldFrame> dragged = client.askAll(0x340c, {3});
    const qvtest::WorldFrame* off = qvtest::lastOf(dragged, quorvel::msg::kQuickSlotClearReply);
    ASSERT_NE(off, nullptr) << "the drag off the bar is answered";
    EXPECT_EQ(off->body, (std::vector<uint8_t>{3}));
    const std::vector<qvtest::WorldFrame> forgot = client.askAll(kForget, u32(kSlash));
    const qvtest::WorldFrame* f = qvtest::lastOf(forgot, uint16_t(kForget + 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->flag, 0);
    EXPECT_EQ(slotsCleared(forgot), (std::vector<int>{1})) << "the forgotten skill leaves the bar";
    Tree now = skillTree();
    EXPECT_EQ(now.levels.at(kSlash), 0);
    EXPECT_EQ(recordLevel(kSlash), 0) << "the detail tells the tree's level";
    EXPECT_EQ(now.points, before.points + 2) << "Slash's two levels back";
    EXPECT_EQ(now.spent, (std::vector<int>{before.spent[0] - 2, before.spent[1]}));

    EXPECT_EQ(ask(kForget, kSlash), "Learn that skill first.") << "forgotten already";
    EXPECT_EQ(ask(kForget, kCleave), "Learn that skill first.");
    EXPECT_EQ(ask(kForget, 9999), "That is not one of your skills.");
    const Tree refused = skillTree();
    EXPECT_EQ(refused.levels, now.levels);
    EXPECT_EQ(refused.points, now.points);

    std::vector<uint8_t> onTheBar = u32(kFlare);
    onTheBar.push_back(4);
    client.askAll(0x3312, onTheBar);
    const std::vector<qvtest::WorldFrame> reset = client.askAll(kReset);
    f = qvtest::lastOf(reset, uint16_t(kReset + 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(slotsCleared(reset), (std::vector<int>{4})) << "every tree skill leaves the bar";
    EXPECT_EQ(f->flag, 0) << "the reset is accepted";
    int levels = 0;
    for (const auto& [skill, level] : now.levels) levels += level;
    const Tree after = skillTree();
    EXPECT_EQ(after.points, now.points + levels) << "every level's point back";
    EXPECT_EQ(after.spent, (std::vector<int>{0, 0}));
    for (const auto& [skill, level] : after.levels) EXPECT_EQ(level, 0) << skill;
    EXPECT_EQ(recordLevel(kFlare), 0);
}

}  // namespace

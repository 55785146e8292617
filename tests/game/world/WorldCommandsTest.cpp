// The commands the world answers: the HUD's attack and quick-slot buttons,
// the pop-up answers and what a lapsed pop-up means.
#include <gtest/gtest.h>

#include <string>

#include "game/core/ItemFast.h"
#include "game/core/SkillFast.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/world/FollowTarget.h"
#include "game/world/Monster.h"
#include "tests/game/world/WorldUnitsSupport.h"

namespace {

using nettest::Body;
using worldtest::unitId;
using worldtest::WorldUnitsTest;

class WorldCommandsTest : public WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        openOnMap(5, 5);
        dispatch(0x9003, worldtest::monsterRecord(40));
    }
    void command(const std::string& name, int value = 0) {
        ui::Action action(name);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        world()->actionPerformed(nullptr, &event);
    }
    quorvel::Monster* monsterAt(uint32_t n, int cx, int cy) {
        dispatch(0x9006, worldtest::monsterEntry(unitId(1, n), cx, cy, 40, 0));
        return unit<quorvel::Monster>(unitId(1, n));
    }
    // The store owns the entries; the own player reads the same bar.
    quorvel::SkillFast* putSkill(int slot) {
        auto* s = new quorvel::SkillFast();
        const uint8_t params[4] = {0, 0, 0, 1};
        s->setCastParams(params);
        s->setStateFlag(1);
        s->setSize(3, 3);
        quorvel::g_userData->replaceQuickSlot(slot, s);
        return s;
    }
    quorvel::ItemFast* putItem(int slot, float cooldown) {
        auto* item = new quorvel::ItemFast();
        item->setKind(quorvel::Fast::kItem);
        item->setId(501);
        item->setStateFlag(1);
        item->setCooldownRemaining(cooldown);
        quorvel::g_userData->replaceQuickSlot(slot, item);
        return item;
    }
    std::string shownNotice() {
        frame();
        return noticeText();
    }
};

TEST_F(WorldCommandsTest, FastLooksTheSlotUpByItsIndex) {
    ASSERT_EQ(me()->getQuickSlots(), quorvel::g_userData->getQuickSlots());
    // A skill slot: the skill is used on the target, walking up to it.
    quorvel::Monster* m = monsterAt(3, 12, 5);
    ASSERT_NE(m, nullptr);
    me()->setTarget(m);
    putSkill(4);
    command("fast", 4);
    ASSERT_NE(me()->getFollowTarget(), nullptr) << "the skill walks the player up to its target";
    EXPECT_EQ(me()->getFollowTarget()->getTarget(), m);
    me()->stopMove();
    me()->setTarget(nullptr);

    // An item slot that has cooled down is used: 0x3402 names its slot.
    putItem(6, 0);
    forget();
    command("fast", 6);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3402);
    EXPECT_EQ(out[0].body.substr(0, 2), "06");

    // Still cooling: warning 125 and nothing sent.
    putItem(7, 3);
    forget();
    command("fast", 7);
    EXPECT_EQ(shownNotice(), "t6/125");
    EXPECT_TRUE(sent().empty());
}

TEST_F(WorldCommandsTest, FastRefusesWhenThePlayerMayNotActAndIgnoresSlotsOffTheBar) {
    putItem(2, 0);
    for (int slot : {-1, 24, 1 << 20}) {
        command("fast", slot);
    }
    EXPECT_TRUE(sent().empty()) << "a slot off the bar uses nothing";
    me()->setStatusFlags(1u << quorvel::User::kFlagNoAct);
    command("fast", 2);
    EXPECT_EQ(shownNotice(), "t6/121");
    EXPECT_TRUE(sent().empty());
    me()->setStatusFlags(0);
}

TEST_F(WorldCommandsTest, OkAttacksWhatIsNearOrWarnsWhenNothingIs) {
    command("ok");
    EXPECT_EQ(shownNotice(), "t6/538") << "nothing within reach";
    quorvel::Monster* m = monsterAt(4, 7, 5);
    ASSERT_NE(m, nullptr);
    putSkill(quorvel::User::kDefaultAttackSlot);
    command("ok");
    EXPECT_EQ(me()->getTarget(), m) << "the attack command picks the monster";
    command("no such command", 3);
    EXPECT_EQ(me()->getTarget(), m);
}

}  // namespace

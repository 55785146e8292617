// A monster's soul on its target panel: the soul's icon as the portrait and
// the soul button's hint exactly while the soul can be absorbed (the switch
// on, below the limit, the soul not kept or kept lower), the plain or boss
// portrait otherwise; the kept souls (0x335f) arriving for the target that
// offered its soul play the absorption over it and give the plain portrait
// back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/hud/SoulButton.h"
#include "game/ui/hud/TargetUI.h"
#include "game/world/BlinkSkill.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using sg2dtest::RGBA;

class MonsterSoulTest : public hudtest::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The soul button's hint, so that its showing can be read.
        qvtest::TestPackWriter w;
        hudtest::addEffect(w, quorvel::SoulButton::kHintEffectFile, "kexihun");
        ASSERT_TRUE(mountOver(w, "soul-hint.pak"));
    }
    quorvel::MonsterTargetUI* target(quorvel::Monster* m) {
        player()->setTarget(m);
        return dynamic_cast<quorvel::MonsterTargetUI*>(quorvel::MainUI::getInstance()->getTargetPanel());
    }
    static quorvel::Monster* soulMonster(uint32_t number, uint32_t soul, uint8_t level, uint8_t grade = 1) {
        quorvel::Monster* m = unitOf<quorvel::Monster>(1, number);
        m->setRecordValues(soul, level, 7);
        m->setKindByte(grade);
        m->setMaxHp(100);
        m->setHp(100);
        return m;
    }
    static bool hintShown() {
        quorvel::SoulButton* b = quorvel::MainUI::getInstance()->getSoulButton();
        return b != nullptr && b->getHintEffect() != nullptr && b->getHintEffect()->isVisible();
    }
    // The middle of the panel's portrait box on screen.
    static RGBA portraitPixel() { return sg2dtest::readPixel(250 + 4 + 20, 320 - 4 - 20); }
    int absorptions() {
        int n = 0;
        sg2d::SGArray* children = player()->getParent() != nullptr ? player()->getParent()->getChildren() : nullptr;
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            auto* fx = dynamic_cast<quorvel::BlinkSkill*>(children->objectAtIndex(i));
            if (fx != nullptr && fx->getZOrder() == 100) ++n;
        }
        return n;
    }
};

constexpr RGBA kSoulIcon{40, 200, 200, 255}, kPlain{150, 100, 60, 255}, kBoss{160, 40, 40, 255};

TEST_F(MonsterSoulTest, ThePanelOffersTheSoulExactlyWhileItCanBeAbsorbed) {
    quorvel::UserDataSeed::role(quorvel::g_userData).soulSkillEnabled = 1;
    ASSERT_NE(openHud(), nullptr);
    struct Case {
        const char* name;
        uint8_t soulSwitch;
        uint8_t count;
        uint16_t limit;
        std::map<int, uint8_t> kept;
        uint32_t soul;
        uint8_t grade;
        bool offered;
        RGBA portrait;
    } cases[] = {
        {"not kept", 1, 1, 2, {{9, 4}}, 7, 1, true, kSoulIcon},
        {"kept lower", 1, 1, 2, {{7, 2}}, 7, 1, true, kSoulIcon},
        {"kept at its level", 1, 1, 2, {{7, 3}}, 7, 1, false, kPlain},
        {"at the limit", 1, 2, 2, {}, 7, 1, false, kPlain},
        {"the switch off", 0, 0, 2, {}, 7, 1, false, kPlain},
        {"no soul", 1, 0, 2, {}, 0, 1, false, kPlain},
        {"a boss without a soul", 1, 0, 2, {}, 0, 3, false, kBoss},
    };
    uint32_t number = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quorvel::UserDataSeed::role(quorvel::g_userData).soulSkillEnabled = c.soulSwitch;
        quorvel::UserDataSeed::progress(quorvel::g_userData).soulAbsorbCount = c.count;
        quorvel::UserDataSeed::progress(quorvel::g_userData).soulAbsorbLimit = c.limit;
        quorvel::UserDataSeed::progress(quorvel::g_userData).soulAbsorbRecords = c.kept;
        quorvel::MonsterTargetUI* panel = target(soulMonster(++number, c.soul, 3, c.grade));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isSoulShown(), c.offered);
        EXPECT_EQ(hintShown(), c.offered);
        ASSERT_NE(panel->getPortrait(), nullptr);
        EXPECT_FLOAT_EQ(panel->getPortrait()->getScaleX(), c.offered ? -58.0f / 45.0f : -1.0f);
        frame(0);
        if (c.offered) sg2dtest::writeScreenIfAsked("QV_SOUL_PNG", "monster-soul", targetWidth(), targetHeight());
        EXPECT_EQ(portraitPixel(), c.portrait);
    }
    player()->clearTarget();
    EXPECT_FALSE(hintShown()) << "the hint goes with the panel";
}

TEST_F(MonsterSoulTest, TheKeptSoulsOfTheTargetPlayTheAbsorptionAndTheSoulGoes) {
    quorvel::UserDataSeed::role(quorvel::g_userData).soulSkillEnabled = 1;
    ASSERT_NE(openHud(), nullptr);
    // The own player stands on the map layer, where the absorption plays.
    if (player()->getParent() == nullptr) world()->addChild(player());
    ASSERT_TRUE(dispatch(0x335f, Body().u8(1).u32(9).u8(1).u16(3)));
    EXPECT_EQ(quorvel::g_userData->progress().soulAbsorbCount, 1);
    EXPECT_EQ(quorvel::g_userData->progress().soulAbsorbLimit, 3);
    quorvel::MonsterTargetUI* panel = target(soulMonster(40, 7, 3));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isSoulShown());

    // Refused or broken lists change nothing and play nothing.
    dispatch(0x335f, Body().u8(2).u32(9).u8(1).u32(7).u8(3).u16(3), 1);
    dispatch(0x335f, Body().u8(2).u32(9).u8(1).u32(7).u8(3));
    EXPECT_EQ(quorvel::g_userData->progress().soulAbsorbCount, 1);
    // Another soul kept leaves the target's offer.
    dispatch(0x335f, Body().u8(2).u32(9).u8(1).u32(8).u8(3).u16(3));
    EXPECT_EQ(absorptions(), 0);
    frame(0);
    EXPECT_TRUE(panel->isSoulShown());

    ASSERT_TRUE(dispatch(0x335f, Body().u8(3).u32(9).u8(1).u32(8).u8(3).u32(7).u8(3).u16(3)));
    EXPECT_EQ(absorptions(), 1);
    frame(0);
    EXPECT_FALSE(panel->isSoulShown());
    EXPECT_FALSE(hintShown());
    EXPECT_EQ(portraitPixel(), kPlain);
}

}  // namespace

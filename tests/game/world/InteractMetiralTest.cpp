/*
 * Steps one map object by hand through its states: idle, idle variation, used, gone and returning.
 * The fixture writes a small actor into the test roots and loads it as the picture, so a state
 * lasts as long as its animation and update moves it on. The respawn timer is counted apart from
 * the picture, and the last test shows that by leaving the picture out.
 */
#include "game/world/InteractMetiral.h"

#include <gtest/gtest.h>

#include "engine/labels/SGLabelTTF.h"
#include "game/world/BlinkSkill.h"
#include "game/world/SpriteExt1.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/world/PlayerTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::InteractMetiral;

using unittest::kTick;

class InteractMetiralTest : public unittest::UnitFixture {
protected:
    void TearDown() override {
        cellrestest::takeBoxes();
        UnitFixture::TearDown();
    }
    InteractMetiral* object() {
        // The actor must be written before loadPicture asks for it. It has five animations, so
        // number 4, expected on the return, is the last, and each has three frames, so three ticks
        // play one through.
        EXPECT_TRUE(unittest::writeActor(roots, 2101, {2101}, 5, 3));
        InteractMetiral* o = keep(InteractMetiral::create());
        o->loadPicture(0, 2101);
        o->setState(InteractMetiral::kIdle);
        return o;
    }
};

TEST_F(InteractMetiralTest, RespawnHidesAtOnceAndReturnsWithItsAnimationThenIdles) {
    InteractMetiral* o = object();
    unittest::TestUnit* gatherer = keep(unittest::TestUnit::create());
    gatherer->setTarget(o);
    o->startRespawn(5);
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(o->getState(), InteractMetiral::kGone);
    EXPECT_EQ(gatherer->getTarget(), nullptr) << "the unit targeting it loses the target";
    EXPECT_TRUE(o->getTargetedBy().empty());
    // 99 ticks are 4.95 s.
    for (int i = 0; i < 99; ++i) o->update(kTick);
    EXPECT_FALSE(o->isVisible());
    o->update(kTick);
    // A hundred float steps of 0.05 may add up to slightly less than 5, so this sliver carries the
    // timer over the end.
    o->update(0.001f);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->getState(), InteractMetiral::kReturning);
    EXPECT_EQ(o->getPicture()->getAnimation(), 4);
    for (int i = 0; i < 3; ++i) o->update(kTick);
    EXPECT_EQ(o->getState(), InteractMetiral::kIdle);
}

TEST_F(InteractMetiralTest, IdleAlternatesWithItsVariationAndUseEndsGone) {
    InteractMetiral* o = object();
    const uint8_t delay = o->getIdleDelay();
    EXPECT_TRUE(delay >= 2 && delay <= 8);
    for (int i = 0; i < 3; ++i) o->update(kTick);
    EXPECT_EQ(o->getState(), InteractMetiral::kIdleVariation);
    for (int i = 0; i < 3; ++i) o->update(kTick);
    EXPECT_EQ(o->getState(), InteractMetiral::kIdle);
    o->setState(InteractMetiral::kUsed);
    // Ten ticks outlast the three frames, so a state that looped instead of ending would still be
    // kUsed here.
    for (int i = 0; i < 10; ++i) o->update(kTick);
    EXPECT_EQ(o->getState(), InteractMetiral::kGone);
}

TEST_F(InteractMetiralTest, SelectionShowsRingAndRedName) {
    InteractMetiral* o = object();
    o->setName("Herb");
    o->setSelected(1);
    ASSERT_NE(o->getRing(), nullptr);
    EXPECT_TRUE(o->getRing()->isVisible());
    auto* label = dynamic_cast<sg2d::SGLabelTTF*>(o->getChildByTag(InteractMetiral::kNameTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextColor() & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(label->getPositionY(), -130.0f);
    o->setSelected(0);
    EXPECT_EQ(o->getChildByTag(InteractMetiral::kNameTag), nullptr);
    EXPECT_FALSE(o->getRing()->isVisible());
}

TEST_F(InteractMetiralTest, WithoutPictureTheStateStaysButTheTimerRuns) {
    InteractMetiral* o = keep(InteractMetiral::create());
    o->startRespawn(1);
    EXPECT_EQ(o->getState(), InteractMetiral::kIdle);
    EXPECT_FALSE(o->isVisible());
    // 21 ticks are 1.05 s, one tick more than the second needs, which absorbs rounding.
    for (int i = 0; i < 21; ++i) o->update(kTick);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->getRespawnLeft(), 0.0f);
}

}  // namespace

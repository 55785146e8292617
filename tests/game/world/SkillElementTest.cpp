/*
 * Checks how a skill effect picks its animations from the number the resource has, and when it
 * leaves the scene. Six animations give a front half inside the element and a back half hung on
 * the owner; other counts give a front only. The direction selects and mirrors the animations. A
 * one-shot element goes after its last frame, by itself when it has an owner and through the world
 * listener when it has none.
 */
#include "game/world/SkillElement.h"

#include <gtest/gtest.h>

#include "game/world/SpriteExt1.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::SkillElement;
using quorvel::Unit;

class SkillElementTest : public unittest::UnitFixture {
protected:
    Unit* owner() {
        Unit* o = keep(Unit::create());
        root->addChild(o);
        return o;
    }
    // The element is returned unattached. Each test adds it to a parent itself, after any setting
    // such as the loop.
    SkillElement* element(int effectId, int direction, Unit* on) {
        SkillElement* e = keep(SkillElement::create(direction, on, &world, 0));
        e->playEffect(0, effectId);
        return e;
    }
};

TEST_F(SkillElementTest, SixAnimationsWrapTheOwnerByDirection) {
    ASSERT_TRUE(unittest::writeNumberedEffect(roots, 6, 6, 2));
    Unit* o = owner();
    SkillElement* e = element(6, 1, o);
    o->addChild(e, 100);
    ASSERT_NE(e->getFrontPicture()->getCellSprite(), nullptr);
    EXPECT_EQ(e->getFrontPicture()->getKey(), "z2u/effect/effect_000006/output/effect.bin");
    EXPECT_EQ(e->getFrontPicture()->getId(), "000006");
    // Facing left: animation 4 mirrored in front, 1 mirrored behind.
    EXPECT_EQ(e->getFrontPicture()->getSignedAnimation(), -4);
    EXPECT_EQ(e->getFrontPicture()->getScaleX(), -1.0f);
    ASSERT_NE(e->getBackPicture(), nullptr);
    EXPECT_EQ(e->getBackPicture()->getSignedAnimation(), -1);
    // The back half is a child of the owner, not of the element. With z-order -2 against the
    // element's 100 it is drawn behind, so the owner stands between the halves.
    EXPECT_EQ(e->getBackContainer()->getParent(), o);
    EXPECT_EQ(e->getBackContainer()->getZOrder(), -2);

    // A minus sign means mirrored. Each back animation is the front one less 3: 5 and 2, 4 and 1,
    // 3 and 0.
    const int front[4] = {5, -4, 3, 4};
    const int back[4] = {2, -1, 0, 1};
    for (int d = 0; d < 4; ++d) {
        e->applyDirection(d + 4);  // taken modulo 4
        EXPECT_EQ(e->getDirection(), d);
        EXPECT_EQ(e->getFrontPicture()->getSignedAnimation(), front[d]) << d;
        EXPECT_EQ(e->getBackPicture()->getSignedAnimation(), back[d]) << d;
        // Only direction 1 is mirrored, so going on to direction 2 must also set the scale back to
        // 1.
        EXPECT_EQ(e->getFrontPicture()->getScaleX(), d == 1 ? -1.0f : 1.0f) << d;
        EXPECT_EQ(e->getBackPicture()->getScaleX(), d == 1 ? -1.0f : 1.0f) << d;
    }
}

TEST_F(SkillElementTest, OtherCountsShowOneFrontAnimationAndNoBackHalf) {
    struct Case {
        int animations;
        int shown;
    };
    // One animation shows 0, two or three show 1, and four, five or seven show 3. Six is left out
    // because it alone makes two halves.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {5, 3}, {7, 3}};
    for (const Case& c : cases) {
        const int id = 100 + c.animations;
        ASSERT_TRUE(unittest::writeNumberedEffect(roots, id, c.animations, 2));
        Unit* o = owner();
        SkillElement* e = element(id, 1, o);
        o->addChild(e);
        EXPECT_EQ(e->getBackContainer(), nullptr) << c.animations;
        EXPECT_EQ(o->getChildrenCount(), 1u) << "only the element itself";
        for (int d = 0; d < 4; ++d) {
            e->applyDirection(d);
            EXPECT_EQ(e->getFrontPicture()->getAnimation(), c.shown) << c.animations << " dir " << d;
            EXPECT_EQ(e->tableEntry(1, d), c.shown);
        }
    }
}

TEST_F(SkillElementTest, ALoopingElementStaysAndAOneShotOneLeavesAfterItsLastFrame) {
    ASSERT_TRUE(unittest::writeNumberedEffect(roots, 61, 6, 3));
    ASSERT_TRUE(unittest::writeNumberedEffect(roots, 31, 3, 3));
    Unit* o = owner();
    SkillElement* looping = element(61, 2, o);
    looping->setLoop(1);
    o->addChild(looping);
    SkillElement* once = element(31, 2, o);
    o->addChild(once);
    SkillElement* wrapped = element(61, 0, o);
    o->addChild(wrapped);
    frames(2);
    // Two frames are too few for the three-frame effect to end; after eight in all it is gone.
    EXPECT_EQ(once->getParent(), o);
    frames(6);
    EXPECT_EQ(once->getParent(), nullptr);
    // The six-animation one-shot first lets its back half go, then itself.
    EXPECT_EQ(wrapped->getParent(), nullptr);
    EXPECT_EQ(wrapped->getBackContainer(), nullptr);
    frames(40);
    EXPECT_EQ(looping->getParent(), o);
    EXPECT_NE(looping->getBackContainer(), nullptr);
    EXPECT_EQ(looping->getBackContainer()->getParent(), o);
    EXPECT_TRUE(world.removed.empty()) << "elements on an owner leave by themselves";

    // Its exit takes the back half off the owner.
    o->removeChild(looping, true);
    // The two one-shot elements have left already, so nothing may remain once the looping one and
    // its back half are gone.
    EXPECT_EQ(o->getChildrenCount(), 0u);
}

TEST_F(SkillElementTest, AnElementWithoutOwnerLeavesThroughTheWorld) {
    ASSERT_TRUE(unittest::writeNumberedEffect(roots, 32, 3, 2));
    SkillElement* e = element(32, 0, nullptr);
    root->addChild(e);
    frames(4);
    // Without an owner the element reports itself to the world listener, which records it in this
    // list.
    ASSERT_EQ(world.removed.size(), 1u);
    EXPECT_EQ(world.removed[0], e);
    EXPECT_EQ(e->getParent(), nullptr);
}

TEST_F(SkillElementTest, EffectZeroOrAMissingResourcePlaysNothing) {
    Unit* o = owner();
    SkillElement* none = element(0, 1, o);
    o->addChild(none);
    SkillElement* missing = element(777, 1, o);
    o->addChild(missing);
    EXPECT_EQ(none->getFrontPicture()->getCellSprite(), nullptr);
    EXPECT_EQ(none->getFrontPicture()->getKey(), "");
    EXPECT_EQ(missing->getFrontPicture()->getCellSprite(), nullptr);
    // Neither element loops, yet both stay: with no sprite there is no last frame that would end
    // them.
    frames(10);
    EXPECT_EQ(none->getParent(), o);
    EXPECT_EQ(missing->getParent(), o);
}

}  // namespace

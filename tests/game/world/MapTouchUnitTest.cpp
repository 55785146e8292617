// The tap marker: where a tap goes (the tapped unit's listener, or the
// marker itself for the ground), its one global instance and its touch
// registration.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "engine/base/SGArray.h"
#include "game/net/UnitId.h"
#include "game/world/BlinkSkill.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/SpriteExt1.h"
#include "game/world/SpriteTouchListener.h"
#include "tests/game/world/UnitTestSupport.h"

using quorvel::MapTouchUnit;
using quorvel::Unit;

namespace {

// Records the units reported to it in order, so a test can tell which listener got a tap and how
// often.
class Taps : public quorvel::SpriteTouchListener {
public:
    void onSpriteTouched(Unit* unit) override { touched.push_back(unit); }
    std::vector<Unit*> touched;
};

class MarkerTest : public unittest::UnitFixture {};

TEST_F(MarkerTest, GroundTapHandsTheMarkerAndUnitTapTheUnit) {
    MapTouchUnit* marker = MapTouchUnit::create();
    EXPECT_EQ(MapTouchUnit::getInstance(), marker);
    EXPECT_EQ(marker->getUnitId()->getType(), 238);
    Taps world;
    marker->setSpriteTouchListener(&world);
    root->addChild(marker, 5);
    marker->setSpriteTouchListener(&world);

    Unit* monster = keep(Unit::create());
    Taps monsterListener;
    monster->setSpriteTouchListener(&monsterListener);
    Unit* silent = keep(Unit::create());
    Unit* answer = nullptr;
    // The lookup captures answer by reference, so assigning answer below changes what the next tap
    // finds. While it is null the tap counts as ground and goes to the marker's own listener.
    marker->setUnitLookup([&answer](const sg2d::SGPoint&) { return answer; });

    EXPECT_TRUE(marker->handleTapAt(sg2d::SGPoint(40, 60)));
    ASSERT_EQ(world.touched.size(), 1u);
    EXPECT_EQ(world.touched[0], marker);
    EXPECT_FLOAT_EQ(marker->getTapPoint().x, 40);
    EXPECT_FLOAT_EQ(marker->getTapPoint().y, 60);

    answer = monster;
    // The monster's own listener gets this tap. The marker's listener stays at its one earlier
    // call, so a tap is not reported twice.
    EXPECT_TRUE(marker->handleTapAt(sg2d::SGPoint(1, 2)));
    ASSERT_EQ(monsterListener.touched.size(), 1u);
    EXPECT_EQ(monsterListener.touched[0], monster);
    EXPECT_EQ(world.touched.size(), 1u);

    // a unit nobody listens to swallows the tap
    answer = silent;
    EXPECT_TRUE(marker->handleTapAt(sg2d::SGPoint(1, 2)));
    EXPECT_EQ(world.touched.size(), 1u);
    EXPECT_EQ(monsterListener.touched.size(), 1u);

    // Leaving the map clears the global instance, so code that runs after the map is gone gets
    // null from getInstance.
    marker->removeFromParentAndCleanup(true);
    EXPECT_EQ(MapTouchUnit::getInstance(), nullptr);
}

TEST_F(MarkerTest, RegistersWithTheDispatcherOnlyWhileOnTheMap) {
    sg2d::SGTouchDispatcher* dispatcher = sg2d::SGDirector::sharedDirector()->getTouchDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    // Held by keep, so the marker outlives its removal below and its address can still be looked
    // up in the dispatcher.
    MapTouchUnit* marker = keep(MapTouchUnit::create());
    EXPECT_EQ(dispatcher->findHandler(marker), nullptr);
    root->addChild(marker, 5);
    EXPECT_NE(dispatcher->findHandler(marker), nullptr);
    // Being registered does not make the marker a hit target: this test still answers null, and
    // taps reach it through sgTouchBegan.
    EXPECT_EQ(marker->hitTestTouchBegan(nullptr, nullptr), nullptr);
    marker->removeFromParentAndCleanup(true);
    EXPECT_EQ(dispatcher->findHandler(marker), nullptr);
}

TEST_F(MarkerTest, TouchIsConvertedIntoMapCoordinates) {
    MapTouchUnit* marker = MapTouchUnit::create();
    Taps world;
    root->addChild(marker, 5);
    marker->setSpriteTouchListener(&world);
    sg2d::SGTouch* touch = new sg2d::SGTouch();
    touch->setTouchInfo(0, 30, 20);
    // The expected point comes from the marker's own conversion, so the check holds wherever the
    // root is placed or scaled. It is taken before the touch is delivered, while nothing has
    // moved.
    const sg2d::SGPoint expected = marker->convertToNodeSpace(touch->getLocation());
    EXPECT_TRUE(marker->sgTouchBegan(touch, nullptr));
    EXPECT_FLOAT_EQ(marker->getTapPoint().x, expected.x);
    EXPECT_FLOAT_EQ(marker->getTapPoint().y, expected.y);
    EXPECT_EQ(world.touched.size(), 1u);
    // The touch was made with new and not put in any pool, so the test gives up its own reference.
    touch->release();
    marker->removeFromParentAndCleanup(true);
}

TEST_F(MarkerTest, TapEffectPlaysOnceAndRemovesItself) {
    ASSERT_TRUE(unittest::writeNamedEffect(roots, "pointeffect", 1, 2));
    MapTouchUnit* marker = keep(MapTouchUnit::create());
    root->addChild(marker, 5);
    marker->showTapEffect(sg2d::SGPoint(70, 80));
    ASSERT_EQ(marker->getChildrenCount(), 1u);
    // The count of one asserted above makes index 0 valid and the effect the child found there.
    auto* effect = static_cast<quorvel::BlinkSkill*>(marker->getChildren()->objectAtIndex(0));
    EXPECT_EQ(effect->getZOrder(), 100);
    EXPECT_FLOAT_EQ(effect->getPosition().x, 70);
    EXPECT_FLOAT_EQ(effect->getPosition().y, 80);
    ASSERT_NE(effect->getPicture(), nullptr);
    EXPECT_EQ(effect->getPicture()->getId(), "pointeffect");
    // Twenty frames are one second, longer than the short effect plays. The marker itself is still
    // on the root, so an empty child list means that the effect took itself off.
    frames(20);
    EXPECT_EQ(marker->getChildrenCount(), 0u);
    marker->removeFromParentAndCleanup(true);
}

}  // namespace

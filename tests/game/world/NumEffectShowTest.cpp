/*
 * Turns hit records into flying numbers, words and marks, and checks their pictures, paths and
 * lifetimes. A DamagedData goes into create, which picks the display by its kind or returns null,
 * and the node then runs its own actions and leaves its parent when they end. The stack index
 * spreads numbers that appear together, through the step, side and direction tested first. Time
 * passes in frames of 0.05 s, so the frame counts below stand for the ends of those actions.
 */
#include "game/world/NumEffectShow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/actions/SGActionManager.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTextureCache.h"
#include "game/world/DamagedData.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

using quorvel::DamagedData;
using quorvel::NumEffectShow;

class NumEffectShowTest : public unittest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // The pictures must be in place before a number is created, and the text pack supplies the
        // words for kind 99.
        ASSERT_TRUE(unittest::writeNumberPictures(roots));
        coretest::mountTextPack();
    }
    // Creates the number for a unit with a half size of 20 by 30 and puts it on the root, where
    // frames drives it. Returns null for a kind that shows nothing. The number is also kept, so a
    // test can still ask for its parent after it has removed itself.
    NumEffectShow* show(uint8_t kind, uint32_t value, int index, uint32_t value2 = 0, uint8_t own = 0) {
        DamagedData d;
        d.kind = kind;
        d.value1 = value;
        d.value2 = value2;
        d.ownPlayer = own;
        d.stackIndex = index;
        d.halfSize = sg2d::SGSize(20, 30);
        NumEffectShow* n = NumEffectShow::create(&d);
        if (n) {
            keep(n);
            root->addChild(n);
        }
        return n;
    }
    // Finds the first direct child of type T, at z-order z if one is given; the default value
    // means any z-order. Returns null when nothing matches or there is no child list yet.
    template <class T>
    static T* child(sg2d::SGNode* n, int z = 0x7fffffff) {
        if (sg2d::SGArray* c = n->getChildren())
            for (unsigned i = 0; i < c->count(); ++i)
                if (auto* t = dynamic_cast<T*>(c->objectAtIndex(i)))
                    if (z == 0x7fffffff || t->getZOrder() == z) return t;
        return nullptr;
    }
    // The cache hands out one texture per path, so comparing pointers tells which picture is
    // shown.
    static sg2d::SGTexture2D* texture(const char* path) {
        return sg2d::SGTextureCache::sharedTextureCache()->addImage(path);
    }
};

TEST_F(NumEffectShowTest, TheStackIndexPicksStepSideAndDirection) {
    struct Case {
        int index, s, side, dir;
    };
    // The step is the index without its sign, modulo 7: 7 gives 0 and -8 gives 1. An odd step puts
    // positive indexes on side 0 and negative ones on side 1, and an even step swaps them, with
    // index 0 on side 0. The direction follows the side: 1 for side 0, -1 for side 1.
    const Case cases[] = {{0, 0, 0, 1},  {1, 1, 0, 1},  {-1, 1, 1, -1}, {2, 2, 1, -1}, {-2, 2, 0, 1},
                          {3, 3, 0, 1},  {-3, 3, 1, -1}, {7, 0, 1, -1}, {8, 1, 0, 1},  {-8, 1, 1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(NumEffectShow::stackStep(c.index), c.s) << c.index;
        EXPECT_EQ(NumEffectShow::stackSide(c.index), c.side) << c.index;
        EXPECT_EQ(NumEffectShow::stackDirection(c.index), c.dir) << c.index;
    }
}

TEST_F(NumEffectShowTest, DamageJumpsByItsIndexAndLeaves) {
    struct Case {
        int index;
        float minX, maxX, minY, maxY;
    };
    const float h = NumEffectShow::kGlyphHeight;
    // The landing point varies within a range set by the step s: 3s to 5s sideways, and 0.3hs to
    // 0.6hs plus 10 - 2s upwards. Index 3 thus lands 9 to 15 to the right and 0.9h + 4 to 1.8h + 4
    // up, and -3 mirrors only x. Index 8 has step 1 and shares the range of index 1.
    const Case cases[] = {
        {0, 0, 0, 10, 10},                                    // straight up by 10
        {-3, -15, -9, 0.9f * h + 4, 1.8f * h + 4},            // to the left
        {3, 9, 15, 0.9f * h + 4, 1.8f * h + 4},               // to the right
        {8, 3, 5, 0.3f * h + 8, 0.6f * h + 8},                // like 1
        {1, 3, 5, 0.3f * h + 8, 0.6f * h + 8},
    };
    for (const Case& c : cases) {
        NumEffectShow* n = show(1, 1234, c.index);
        ASSERT_NE(n, nullptr);
        auto* label = child<sg2d::SGLabelAtlas>(n);
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->getString(), "1234");
        EXPECT_EQ(label->getTexture(), texture("num/4.png")) << "another unit's digits";
        frames(6);  // past the 0.2 s jump
        const float x = label->getPositionX(), y = label->getPositionY();
        EXPECT_GE(x, c.minX - 1e-3f) << c.index;
        EXPECT_LE(x, c.maxX + 1e-3f) << c.index;
        EXPECT_GE(y, c.minY - 1e-3f) << c.index;
        EXPECT_LE(y, c.maxY + 1e-3f) << c.index;
        EXPECT_EQ(n->getParent(), root);
        frames(20);  // about a second in all
        EXPECT_EQ(n->getParent(), nullptr) << c.index;
    }
    NumEffectShow* own = show(1, 5, 0, 0, 1);
    EXPECT_EQ(child<sg2d::SGLabelAtlas>(own)->getTexture(), texture("num/1.png"));
}

TEST_F(NumEffectShowTest, ACriticalHitOnAnotherUnitShowsItsMarkBriefly) {
    // For kind 1 a second value of 1 makes the hit critical.
    NumEffectShow* n = show(1, 99, -1, 1, 0);
    ASSERT_NE(n, nullptr);
    auto* label = child<sg2d::SGLabelAtlas>(n);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTexture(), texture("num/4.png"));
    auto* mark = child<sg2d::SGSprite>(n, 2);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getTexture(), texture("num/m1.png"));
    // Index -1: side 1, to the left of the unit's half width.
    EXPECT_EQ(mark->getAnchorPoint().x, 1.0f);
    // The anchor is the mark's right edge, so it starts at the half width of 20 and reaches
    // further left, clear of the unit.
    EXPECT_LE(mark->getPositionX(), -20.0f);
    EXPECT_GE(mark->getPositionX(), -40.0f);
    EXPECT_LE(mark->getPositionY(), 0.0f);
    EXPECT_GE(mark->getPositionY(), -30.0f);
    frames(2);
    EXPECT_GT(label->getScale(), 1.0f) << "it starts at twice its size";
    frames(14);  // 0.7 s: the mark is gone, the number still fades
    EXPECT_EQ(child<sg2d::SGSprite>(n, 2), nullptr);
    EXPECT_EQ(label->getParent(), n);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);

    NumEffectShow* mine = show(1, 99, 1, 1, 1);
    EXPECT_EQ(child<sg2d::SGSprite>(mine, 2)->getTexture(), texture("num/t1.png"));
}

TEST_F(NumEffectShowTest, ANumberTakenOffTheStageInFlightLeavesNothingBehind) {
    // Every live node holds the action manager: its count tells whether
    // the numbers are gone.
    sg2d::SGActionManager* actions = sg2d::SGDirector::sharedDirector()->getActionManager();
    // Emptying the pool first lets go of nodes left from earlier work, whose references would
    // otherwise be in the count and could vanish midway.
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    const uint32_t before = actions->retainCount();
    for (uint8_t kind : {1, 2, 3, 99}) {
        DamagedData d;
        d.kind = kind;
        d.value1 = 42;
        d.value2 = 1;
        d.halfSize = sg2d::SGSize(20, 30);
        // Created directly and not through show, because keep would hold the node and so its
        // reference to the action manager.
        NumEffectShow* n = NumEffectShow::create(&d);
        ASSERT_NE(n, nullptr);
        root->addChild(n);
    }
    // A tenth of a second leaves the actions running, the state in which a node and its action
    // could keep each other alive.
    frame(0.1f);
    // The session ends while they fly: taken off without a cleanup of their own.
    root->removeAllChildrenWithCleanup(false);
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(actions->retainCount(), before);
}

TEST_F(NumEffectShowTest, WordsRisingNumbersGainsAndKindsThatShowNothing) {
    // Kind 2: the value picks the word.
    struct Word {
        uint32_t value;
        uint8_t own;
        const char* picture;
    };
    // Other units use the m pictures, where 0 and 7 give different words. The player's own use the
    // t pictures: 1, 2 and 3 give t3, t4 and t5.
    for (const Word& w : {Word{7, 0, "num/m3.png"}, Word{0, 0, "num/m2.png"}, Word{3, 1, "num/t5.png"},
                          Word{2, 1, "num/t4.png"}}) {
        NumEffectShow* n = show(2, w.value, 0, 0, w.own);
        ASSERT_NE(n, nullptr);
        auto* word = child<sg2d::SGSprite>(n);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->getTexture(), texture(w.picture)) << w.value;
    }
    NumEffectShow* ownWord = show(2, 1, 0, 0, 1);
    EXPECT_EQ(child<sg2d::SGSprite>(ownWord)->getTexture(), texture("num/t3.png"));
    // After 0.7 s the word has removed itself.
    frames(14);
    EXPECT_EQ(ownWord->getParent(), nullptr);

    // Kinds 3 and 4 rise to b + 4 s + 30.
    NumEffectShow* heal = show(3, 40, 0);
    NumEffectShow* mana = show(4, 41, 2);
    EXPECT_EQ(child<sg2d::SGLabelAtlas>(heal)->getTexture(), texture("num/2.png"));
    EXPECT_EQ(child<sg2d::SGLabelAtlas>(mana)->getTexture(), texture("num/3.png"));
    sg2d::SGLabelAtlas* healLabel = child<sg2d::SGLabelAtlas>(heal);
    sg2d::SGLabelAtlas* manaLabel = child<sg2d::SGLabelAtlas>(mana);
    frames(20);  // 1 s: the first rise is over
    EXPECT_GT(healLabel->getPositionY(), 0.0f);
    EXPECT_LT(healLabel->getPositionY(), 30.0f);
    frames(11);  // past the 1.5 s of the whole rise
    EXPECT_NEAR(healLabel->getPositionY(), 30.0f, 0.01f);
    // Index 2 has step 2 and here b is 15, so the end is 15 + 8 + 30 = 53. Index 0 has both at
    // zero and ends at 30.
    EXPECT_NEAR(manaLabel->getPositionY(), 15.0f + 8.0f + 30.0f, 0.01f);
    frames(2);
    EXPECT_EQ(heal->getParent(), nullptr);

    // Kind 99: text 0/124, "+" and the value, green and outlined.
    NumEffectShow* gain = show(99, 77, 0);
    ASSERT_NE(gain, nullptr);
    auto* text = child<sg2d::SGLabelTTF>(gain);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->getString(), "m124+77");
    EXPECT_EQ(text->getTextColor() & 0xFFFFFFu, 0x00FF00u);
    EXPECT_EQ(text->getOutlineStyle(), 8);
    EXPECT_STREQ(text->getFontName(), "song");
    EXPECT_EQ(text->getFontSize(), 20.0f);
    EXPECT_EQ(text->getZOrder(), 1);
    frames(20);
    // After 1 s only 0.1 s of the 0.6 s rise from 15 to 50 has passed, which gives about 20.8. One
    // frame moves the text by about 2.9, so the tolerance of 3 allows for one frame of drift.
    EXPECT_NEAR(text->getPositionY(), 15.0f + (50.0f - 15.0f) * (0.1f / 0.6f), 3.0f);

    // The kinds next to the valid ones, 0, 5, 98 and 100, guard the edges of the choice. Callers
    // must expect null from create, for such kinds as well as for missing data.
    for (uint8_t kind : {0, 5, 6, 98, 100, 255}) EXPECT_EQ(show(kind, 1, 0), nullptr) << int(kind);
    EXPECT_EQ(NumEffectShow::create(nullptr), nullptr);
}

}  // namespace

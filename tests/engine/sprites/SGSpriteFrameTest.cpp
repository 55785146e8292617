// Sprite frames and the two name caches.
#include <gtest/gtest.h>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/sprites/SGAnimation.h"
#include "engine/sprites/SGAnimationCache.h"
#include "engine/sprites/SGSpriteFrame.h"
#include "engine/sprites/SGSpriteFrameCache.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;

namespace {

// Gathers the frame and cache tests, which need no GL target because no texture is ever uploaded
// or drawn here.
class SpriteFrameTest : public ::testing::Test {
protected:
    // The tests never release what the create functions return, so popping the pool after each
    // test is what lets those frames and animations go.
    void TearDown() override { SGPoolManager::sharedPoolManager()->pop(); }
};

}  // namespace

TEST_F(SpriteFrameTest, FrameWithoutTextureOrFileHasNoTexture) {
    SGSpriteFrame* f = SGSpriteFrame::createWithTexture(nullptr, SGRect(0, 0, 64, 32), false, SGPointZero,
                                                        SGSize(64, 32));
    EXPECT_EQ(f->getTexture(), nullptr);
    // Content scale 1: points equal pixels.
    EXPECT_TRUE(f->getRect().equals(SGRect(0, 0, 64, 32)));
    EXPECT_TRUE(f->getRectInPixels().equals(SGRect(0, 0, 64, 32)));
}

TEST_F(SpriteFrameTest, CopyKeepsEveryField) {
    SGSpriteFrame* f = new SGSpriteFrame();
    f->initWithTextureFilename("x.png", SGRect(1, 2, 3, 4), true, SGPoint(5, 6), SGSize(7, 8));
    // copy() comes back as a general object, hence the cast. Its count of one belongs to the test
    // and is paired with the release of c below.
    SGSpriteFrame* c = static_cast<SGSpriteFrame*>(f->copy());
    EXPECT_EQ(c->retainCount(), 1u);
    EXPECT_EQ(c->getTextureFilename(), "x.png");
    EXPECT_TRUE(c->getRectInPixels().equals(SGRect(1, 2, 3, 4)));
    EXPECT_TRUE(c->isRotated());
    EXPECT_TRUE(c->getOffsetInPixels().equals(SGPoint(5, 6)));
    EXPECT_TRUE(c->getOriginalSizeInPixels().equals(SGSize(7, 8)));
    c->release();
    f->release();
}

TEST_F(SpriteFrameTest, CachesFindNothingAndSurviveAPurge) {
    EXPECT_EQ(SGSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("any"), nullptr);
    // A null name is answered like an unknown one, with null.
    EXPECT_EQ(SGSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(nullptr), nullptr);
    EXPECT_EQ(SGAnimationCache::sharedAnimationCache()->animationByName("any"), nullptr);
    SGSpriteFrameCache::purgeSharedSpriteFrameCache();
    SGAnimationCache::purgeSharedAnimationCache();
    // Purging drops the shared instance, and the next request must still hand out a usable cache.
    EXPECT_NE(SGSpriteFrameCache::sharedSpriteFrameCache(), nullptr);
    EXPECT_NE(SGAnimationCache::sharedAnimationCache(), nullptr);
}

TEST_F(SpriteFrameTest, AnimationHandsOutFramesByIndex) {
    SGAnimation* a = SGAnimation::create();
    SGSpriteFrame* f = SGSpriteFrame::createWithTexture(nullptr, SGRect(0, 0, 1, 1), false, SGPointZero, SGSize(1, 1));
    a->addSpriteFrame(f);
    EXPECT_EQ(a->getFrameAtIndex(0), f);
    // One frame gives index 0 only. An index equal to the count returns null instead of reading
    // past the end.
    EXPECT_EQ(a->getFrameAtIndex(1), nullptr);
}

// The showcase scene is built from the project's own res/showcase/ pictures
// and holds every kind of textured-quad node.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/misc_nodes/SGShowcaseScene.h"
#include "engine/particles/SGParticleGalaxy.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/sprites/SGSprite.h"
#include "engine/sprites/SGSpriteBatchNode.h"
#include "tests/engine/sprites/SpriteTestSupport.h"

using namespace sg2d;

namespace {

class ShowcaseSceneTest : public sg2dtest::SpriteGLTest {
protected:
    void SetUp() override {
        SpriteGLTest::SetUp();
        m_oldRoot = SGFileUtilsIOS::getResourceRoot();
        SGFileUtilsIOS::setResourceRoot(::qvtest::places::at(QV_SOURCE_DIR, "/res"));
    }
    void TearDown() override {
        SGFileUtilsIOS::setResourceRoot(m_oldRoot);
        SpriteGLTest::TearDown();
    }
    std::string m_oldRoot;
};

}  // namespace

TEST_F(ShowcaseSceneTest, HoldsSpritesABatchTimersAndAnEmitter) {
    SGShowcaseScene* scene = SGShowcaseScene::create();
    ASSERT_NE(scene, nullptr);
    int sprites = 0, batches = 0, timers = 0, emitters = 0;
    SGObject* obj = nullptr;
    SGARRAY_FOREACH(scene->getChildren(), obj) {
        if (dynamic_cast<SGSprite*>(obj)) ++sprites;
        if (SGSpriteBatchNode* b = dynamic_cast<SGSpriteBatchNode*>(obj)) {
            ++batches;
            EXPECT_EQ(b->getDescendants()->count(), 56u);
        }
        if (dynamic_cast<SGProgressTimer*>(obj)) ++timers;
        if (SGParticleGalaxy* g = dynamic_cast<SGParticleGalaxy*>(obj)) {
            ++emitters;
            EXPECT_GT(g->getParticleCount(), 0u);
        }
    }
    EXPECT_EQ(sprites, 4);
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(timers, 2);
    EXPECT_EQ(emitters, 1);
    // Four sprites, one batch, two timers and the emitter: eight calls.
    const uint32_t before = g_drawCallCounter;
    scene->visit();
    EXPECT_EQ(g_drawCallCounter, before + 8);
}

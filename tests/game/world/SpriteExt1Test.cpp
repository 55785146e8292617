/*
 * Checks the picture that wraps one cell sprite: loading it by key and id, mirroring by the sign
 * of the animation number, stepping frames, hiding, and its hold on the shared resource. Each test
 * loads through a real resource manager from files that SetUp() writes, and a recording listener
 * notes the load results and the settings that come back. A sprite is built at once when the
 * resource is there, or by a later visit() when the resource arrives through the handle.
 */
#include "game/world/SpriteExt1.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/SGMessageBoxQueue.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/thread/AtomicReference.h"
#include "game/core/MyResInfo.h"
#include "game/core/MyResourceManager.h"
#include "game/world/LoadResutlListener.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/core/resource/FakeResourceServices.h"
#include "tests/game/world/WorldTestFixtures.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using quorvel::SpriteExt1;

using worldtest::drain;

// Every call is kept in order, so a test can check how often the picture reported as well as what
// it said.
class RecordingListener : public quorvel::LoadResutlListener {
public:
    void onLoadResult(int loaded, int reserved) override { results.emplace_back(loaded, reserved); }
    void onSpriteSetting(const std::string& k, const std::string& v) override { settings.emplace_back(k, v); }
    std::vector<std::pair<int, int>> results;
    std::vector<std::pair<std::string, std::string>> settings;
};

// The small project's "walker" with five animations (the last of three
// frames) and its settings.
qvtest::CellFixture pictureProject() {
    qvtest::CellFixture f = cellrestest::smallProject();
    qv::SpriteSet& w = *f.sprites[0];
    // The count, the names and each table below must agree: one entry per animation and, inside
    // it, one per frame. That makes 1, 1, 1, 1 and 3 frames, with animations numbered 0 to 4.
    w.animateCount = 5;
    w.animateNames = {"stand", "walk", "hit", "run", "die"};
    w.animateFrames = {{0}, {0}, {0}, {0}, {0, 0, 0}};
    for (auto* table : {&w.animateCdMap, &w.animateCdAtk, &w.animateCdDef, &w.animateCdExt})
        *table = {{-1}, {-1}, {-1}, {-1}, {-1, -1, -1}};
    w.animateAlpha = {{1}, {1}, {1}, {1}, {1, 1, 1}};
    w.animateStepData = {{""}, {""}, {""}, {""}, {"", "", ""}};
    // The settings cover several forms. "shield=0" is passed to the listener and "scale=2" sets
    // the sprite's scale; the entry without a sign, the one with two signs and the unknown name
    // are not reported.
    w.appendData = {"shield=0", "scale=2", "plain", "a=b=c", "other=1"};
    return f;
}

class SpriteExt1Test : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        mkdir(roots.save("pic").c_str(), 0700);
        qvtest::CellFixture f = pictureProject();
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.save("pic/p.bin"), cellrestest::binaryOf(f)));
        // The same bytes under a second name give another key for equal content, so a test can
        // change the key alone.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.save("pic/q.bin"), cellrestest::binaryOf(f)));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.save("pic/tiles.png"), cellrestest::pictureBytes()));
        // An instance left from before has to go first, as the test makes and deletes its own.
        // Deleting null does nothing.
        delete MyResourceManager::getInstance(0);
        manager = new MyResourceManager();
        cellrestest::takeBoxes();
    }
    void TearDown() override {
        // The pictures go first and the pool is drained after them, so that nothing still holds a
        // resource when the manager is deleted.
        for (SpriteExt1* p : pictures) p->release();
        drain();
        delete manager;
        cellrestest::takeBoxes();
        GLTest::TearDown();
    }
    // The list keeps the reference taken here until TearDown(), so tests do not release a picture
    // themselves. An id that the file does not have gives a picture without a sprite.
    SpriteExt1* picture(const char* id = "walker") {
        SpriteExt1* p = SpriteExt1::create(&listener);
        p->retain();
        pictures.push_back(p);
        p->loadResource("save://pic/p.bin", id, 0, 1, 100.0f);
        return p;
    }
    qvtest::QVTestRoots roots;
    quorveltest::FakeResourceServices services;
    MyResourceManager* manager = nullptr;
    RecordingListener listener;
    std::vector<SpriteExt1*> pictures;
};

TEST_F(SpriteExt1Test, NegativeAnimationMirrors) {
    SpriteExt1* p = picture();
    ASSERT_NE(p->getCellSprite(), nullptr);
    EXPECT_EQ(listener.results, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(p->getAnchorPoint().y, 1.0f);
    // The sprite is put on the last frame of animation 4 first. Animation 3 has one frame, so the
    // change must also take the frame back to 0.
    p->getCellSprite()->setAnimateFrame(4, 2);
    EXPECT_EQ(p->setAnimation(-3, 1), 1);
    EXPECT_EQ(p->getScaleX(), -1.0f);
    EXPECT_EQ(p->getAnimation(), 3);
    EXPECT_EQ(p->getFrame(), 0);
    EXPECT_EQ(p->getSignedAnimation(), -3);
    p->setAnimation(4, 1);
    EXPECT_EQ(p->getSignedAnimation(), 4);
    EXPECT_EQ(p->getFrameCount(), 3);
    EXPECT_EQ(p->isLastFrame(), 0);
    // With three frames the steps go from 0 to 1 and from 1 to 2, both answering 0. Only a step
    // tried on frame 2 answers 1.
    EXPECT_EQ(p->nextFrame(), 0);
    EXPECT_EQ(p->nextFrame(), 0);
    EXPECT_EQ(p->isLastFrame(), 1);
    EXPECT_EQ(p->nextFrame(), 1);  // stays on the last
    EXPECT_EQ(p->getFrame(), 2);
    // The looping step differs only at the end: it goes from frame 2 back to 0.
    p->nextFrameLooping();
    EXPECT_EQ(p->getFrame(), 0);
}

TEST_F(SpriteExt1Test, SyncToAMissingAnimationHides) {
    SpriteExt1* p = picture();
    // Animation 4 has three frames, so frame 1 exists there; the minus sign mirrors it.
    EXPECT_EQ(p->syncTo(-4, 1), 1);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->getSignedAnimation(), -4);
    EXPECT_EQ(p->getFrame(), 1);
    // The animations end at 4, so 9 is missing, and so is -5 further down, which asks for 5
    // without its sign.
    p->syncTo(9, 0);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->hasRequestedAnimation(), 0);
    p->syncTo(-5, 0);
    EXPECT_FALSE(p->isVisible());
    p->syncTo(2, 0);
    EXPECT_TRUE(p->isVisible());
    // Not wanted by the owner: a valid animation keeps it hidden.
    p->setShown(0);
    EXPECT_FALSE(p->isVisible());
    p->syncTo(1, 0);
    EXPECT_FALSE(p->isVisible());
    // Visibility needs both the owner's wish and an existing animation. Animation 1 was set while
    // the picture was hidden, so it appears as soon as the wish returns.
    p->setShown(1);
    EXPECT_TRUE(p->isVisible());
}

TEST_F(SpriteExt1Test, SameKeyAndIdBuildOneCellSpriteAndReapplySettings) {
    SpriteExt1* p = picture();
    qv::CCellSprite* first = p->getCellSprite();
    EXPECT_EQ(listener.settings, (std::vector<std::pair<std::string, std::string>>{{"shield", "0"}}));
    EXPECT_EQ(p->getSpriteScaleX(), 2.0f);
    // Key and id are unchanged, so the sprite stays and no second load result is reported. The
    // settings are sent again all the same, which makes two entries.
    p->loadResource("save://pic/p.bin", "walker", 0, 0, 85.0f);
    EXPECT_EQ(p->getCellSprite(), first);
    EXPECT_EQ(p->getChildrenCount(), 1u);
    EXPECT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.settings.size(), 2u);
    // Another key builds a new one.
    p->loadResource("save://pic/q.bin", "walker", 0, 1, 100.0f);
    // The new sprite is not compared with the first one, since the old one may be freed and its
    // address used again.
    EXPECT_NE(p->getCellSprite(), nullptr);
    EXPECT_EQ(p->getChildrenCount(), 1u);
    EXPECT_EQ(p->getKey(), "save://pic/q.bin");
    EXPECT_EQ(listener.results.size(), 2u);
}

TEST_F(SpriteExt1Test, MissingSpriteShowsNotFindAndAnswersNeutrally) {
    // The file loads but has no sprite of this name, which is a different failure from the missing
    // file at the end of this test.
    SpriteExt1* p = picture("nobody");
    EXPECT_EQ(p->getCellSprite(), nullptr);
    EXPECT_EQ(listener.results, (std::vector<std::pair<int, int>>{{0, 0}}));
    std::vector<sg2d::SGMessageBoxRecord> boxes = cellrestest::takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Not Find");
    EXPECT_EQ(boxes[0].message, "save://pic/p.bin nobody");
    EXPECT_EQ(p->setAnimation(-3, 1), 0);
    EXPECT_EQ(p->getFrame(), 0);
    EXPECT_EQ(p->getAnimation(), 0);
    EXPECT_EQ(p->getSignedAnimation(), 0);
    EXPECT_EQ(p->getFrameCount(), 0);
    // Without a sprite the last frame counts as reached, so a caller that waits for the end of an
    // animation is not held up.
    EXPECT_EQ(p->isLastFrame(), 1);
    EXPECT_EQ(p->nextFrame(), 1);
    EXPECT_EQ(p->getSpriteScaleX(), 1.0f);
    EXPECT_EQ(p->syncTo(1, 0), 0);
    EXPECT_EQ(p->isResourceReady(1), 0);
    // Drawing must also cope with having no sprite.
    p->visit();

    // No resource at all: the listener hears it, nothing is built.
    SpriteExt1* q = SpriteExt1::create(&listener);
    q->retain();
    pictures.push_back(q);
    q->loadResource("save://pic/absent.bin", "walker", 0, 1, 100.0f);
    EXPECT_EQ(q->getCellSprite(), nullptr);
    EXPECT_EQ(listener.results.back(), std::make_pair(0, 0));
}

TEST_F(SpriteExt1Test, DrawnPictureSurvivesAPurgeOfPriorityNinety) {
    SpriteExt1* p = picture();
    auto* idle = dynamic_cast<ui::MyResInfo*>(manager->getResource("save://pic/q.bin", 0));
    ASSERT_NE(idle, nullptr);
    auto* drawn = dynamic_cast<ui::MyResInfo*>(p->getResource());
    ASSERT_NE(drawn, nullptr);
    // One whole frame is played through by hand: the usage is reset, the visit marks the resource
    // as used, and the end of the frame turns that into its priority.
    manager->resetUsage();
    p->visit();
    manager->onFrameEnd();
    EXPECT_GE(drawn->priority, 100u);
    // Forty frames without any drawing follow. The resource drawn once must still be above the
    // purge limit of 90 afterwards, while the one never drawn falls to it.
    for (int i = 0; i < 40; ++i) {
        manager->resetUsage();
        manager->onFrameEnd();
    }
    manager->releaseUnusedResources(90);
    EXPECT_FALSE(drawn->isUnloaded());
    EXPECT_TRUE(idle->isUnloaded());
    EXPECT_EQ(p->isResourceReady(0), 1);
}

TEST_F(SpriteExt1Test, PendingResourceArrivesThroughTheHandle) {
    SpriteExt1* p = SpriteExt1::create(&listener);
    p->retain();
    pictures.push_back(p);
    EXPECT_EQ(p->isResourceReady(0), 0);
    // Being marked as pending is not enough; the picture is ready only once the handle holds a
    // resource.
    p->setPending(1);
    EXPECT_EQ(p->isResourceReady(0), 0);
    qv::CellResource* r = manager->getResource("save://pic/p.bin", 0);
    ASSERT_NE(r, nullptr);
    // The loader fills key and id before handing the resource over.
    p->loadResource("save://pic/absent.bin", "walker", 0, 1, 100.0f);
    p->setPending(1);
    p->getHandle()->set(r);
    EXPECT_EQ(p->isResourceReady(1), 1);
    // The handle delivers only the resource. The sprite is there after this visit.
    p->visit();
    EXPECT_NE(p->getCellSprite(), nullptr);
    EXPECT_EQ(p->getResource(), r);
}

}  // namespace

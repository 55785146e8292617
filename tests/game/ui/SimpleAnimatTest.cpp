// The UI frame animation: stepping on its interval, loop counting and the
// callbacks, finishing with removal, resuming, and selecting animations.
#include "game/ui/SimpleAnimat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cellres/ResourceManager.h"
#include "support/qv/CellFixtureWriter.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

// Sprite "star": animation 0 of 4 steps, 1 and 2 of one step each.
qvtest::CellFixture starProject() {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    // The tests count on this shape. "spin" comes first and has 4 steps, so its last frame is 3,
    // and with three animations the highest animation index is 2.
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, "star", {{"spin", 4}, {"idle", 1}, {"hit", 1}}));
    return f;
}

// Target for the animation's three callbacks. The fixture holds it by value, so it is still alive
// when TearDown removes the nodes that point at it.
class Counter : public sg2d::SGObject {
public:
    void onLoop(ui::SimpleAnimat*) { ++loops; }
    void onFinish(ui::SimpleAnimat*) { ++finishes; }
    void onCycle(ui::SimpleAnimat*) { ++cycles; }
    int loops = 0, finishes = 0, cycles = 0;
};

class SimpleAnimatTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        std::string png;
        qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/celltiles/grp.png", png);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->save("fx/star.xml"),
                                                     qvtest::CellFixtureWriter::xml(starProject())));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->save("fx/tiles.png"), png));
    }
    // Undoes SetUp in reverse: the nodes leave the layer first, then the base fixture closes, and
    // the roots holding their files go last.
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        roots.reset();
    }
    // The layer holds the node it returns, so a test may use the pointer only while the node stays
    // on the layer. A failed creation comes back as null, which each caller asserts on first.
    ui::SimpleAnimat* make() {
        ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile("save://fx/star.xml", "star");
        if (a) layer->addChild(a);
        return a;
    }
    std::unique_ptr<qvtest::QVTestRoots> roots;
    Counter counter;
};

TEST_F(SimpleAnimatTest, CreatorsNeedTheResourceAndTheSprite) {
    EXPECT_EQ(ui::SimpleAnimat::createFromFile("save://fx/star.xml", "absent"), nullptr);
    EXPECT_EQ(ui::SimpleAnimat::createFromFile("save://fx/absent.xml", "star"), nullptr);
    qv::ResourceManager manager;
    ui::SimpleAnimat* a = ui::SimpleAnimat::create(&manager, "save://fx/star.xml", "star");
    ASSERT_NE(a, nullptr);
    // The pointers are compared, so the node must use the manager's own resource and not a copy of
    // it.
    EXPECT_EQ(a->getResource(), manager.findResource("save://fx/star.xml"));
    EXPECT_EQ(ui::SimpleAnimat::create(&manager, "save://fx/star.xml", "absent"), nullptr);
    EXPECT_EQ(ui::SimpleAnimat::create(nullptr, "save://fx/star.xml", "star"), nullptr);
    frame();  // the autoreleased one goes before the manager does
}

// Notes the updates at which the frame index changed and checks the gaps between them. Twelve
// updates are enough for three steps even at the slow pace: 4, 8 and 12. Looping forever keeps it
// playing past the fourth step, and the wrap from frame 3 to 0 still counts as a change.
TEST_F(SimpleAnimatTest, StepsEveryThirdOrFourthUpdate) {
    ui::SimpleAnimat* a = make();
    ASSERT_NE(a, nullptr);
    a->setLoopForever(true);
    a->play(true);
    std::vector<int> stepAt;
    int last = a->getCurrentFrame();
    for (int i = 1; i <= 12; ++i) {
        frame();
        if (a->getCurrentFrame() != last) {
            stepAt.push_back(i);
            last = a->getCurrentFrame();
        }
    }
    ASSERT_GE(stepAt.size(), 3u);
    for (size_t k = 1; k < stepAt.size(); ++k) {
        const int gap = stepAt[k] - stepAt[k - 1];
        EXPECT_TRUE(gap == 3 || gap == 4) << gap;
    }
}

TEST_F(SimpleAnimatTest, TwoLoopsThenFinishAndLeaveOneFrameLater) {
    ui::SimpleAnimat* a = make();
    ASSERT_NE(a, nullptr);
    a->setLoopCount(2);
    a->setRemoveOnFinish(true);
    a->setLoopCallback(&counter, simpleanimat_selector(Counter::onLoop));
    a->setFinishCallback(&counter, simpleanimat_selector(Counter::onFinish));
    a->setCycleStartCallback(&counter, simpleanimat_selector(Counter::onCycle));
    // Finishing takes the node off the layer, which drops the layer's reference. This extra one
    // keeps the pointer usable for the getParent() check after that, and the release() at the end
    // balances it.
    a->retain();
    a->play(true);
    int frames = 0;
    // Two loops of 4 steps at up to 4 updates each need about 32 frames. The cap of 200 makes an
    // animation that does not finish fail the test instead of hanging it.
    while (a->isPlaying() && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(counter.loops, 2);
    EXPECT_EQ(counter.finishes, 1);
    EXPECT_EQ(counter.cycles, 2) << "one cycle start per loop";
    EXPECT_EQ(a->getCurrentFrame(), 3) << "stops on the last frame";
    EXPECT_EQ(a->getParent(), layer) << "removal waits for the next frame";
    frame();
    EXPECT_EQ(a->getParent(), nullptr);
    a->release();
}

TEST_F(SimpleAnimatTest, StopAndResumeKeepTheLoopCounter) {
    ui::SimpleAnimat* a = make();
    ASSERT_NE(a, nullptr);
    a->setLoopCount(3);
    a->play(true);
    // Twenty updates at 3 or 4 a step make 5 or 6 steps. That is past the first loop of 4 but well
    // short of the 12 steps of three loops, so the animation is stopped in mid-play.
    for (int i = 0; i < 20; ++i) frame();
    const int loops = a->getLoopCounter();
    const int at = a->getCurrentFrame();
    EXPECT_GE(loops, 1);
    a->stop();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(a->getCurrentFrame(), at);
    // Passing false resumes where the animation stood. No frame runs before the checks, so both
    // values must be exactly those read before the stop.
    a->play(false);
    EXPECT_EQ(a->getLoopCounter(), loops);
    EXPECT_EQ(a->getCurrentFrame(), at);
}

TEST_F(SimpleAnimatTest, AnimationIndexAndOpacity) {
    ui::SimpleAnimat* a = make();
    ASSERT_NE(a, nullptr);
    // A negative index is accepted too: -2 must land on 2 here, the last of the three animations.
    a->setAnimation(-2);
    EXPECT_EQ(a->getCurrentAnimate(), 2);
    a->setAnimation(1);
    EXPECT_EQ(a->getCurrentAnimate(), 1);
    a->setOpacity(128);
    EXPECT_EQ(a->getOpacity(), 128);
    EXPECT_EQ(a->getColor().r, 0);
}

TEST_F(SimpleAnimatTest, RandomWaitIsDrawnOnEnter) {
    ui::SimpleAnimat* a = ui::SimpleAnimat::createFromFile("save://fx/star.xml", "star");
    ASSERT_NE(a, nullptr);
    // The upper bound is left out: 2 and 5 allow waits of 2, 3 and 4. Each addChild below enters
    // the layer again and so draws a new wait.
    a->setRandomRestartDelay(2, 5);
    for (int i = 0; i < 10; ++i) {
        layer->addChild(a);
        const float d = a->getRestartDelay();
        EXPECT_TRUE(d == 2 || d == 3 || d == 4) << d;
        // Removal drops the layer's reference, so the node is retained first. The autorelease then
        // hands that reference to the pool, and as the loop runs no frame, the node is still alive
        // for the next addChild.
        a->retain();
        a->removeFromParentAndCleanup(false);
        a->autorelease();
    }
}

}  // namespace

/*
 * Tests reference counting, the stack of autorelease pools, object identity, type name hashes and
 * the count of live objects. Tracked objects raise a counter when made and lower it when
 * destroyed, so a test can see exactly when an object dies. The usual path is autorelease into the
 * current pool, then pop, which gives back one reference per entry. Pool tests start and end with
 * the shared manager destroyed.
 */
#include <gtest/gtest.h>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGObject.h"
#include "engine/base/SGObjectCount.h"

using namespace sg2d;

namespace {

// The counter belongs to the test and must outlive the object, since the destructor writes to it.
struct Tracked : SGObject {
    explicit Tracked(int* alive) : alive_(alive) { ++*alive_; }
    ~Tracked() override { --*alive_; }
    int* alive_;
};

struct PoolTest : ::testing::Test {
    // Clearing before the test as well drops pools left by earlier code, so poolCount() starts at
    // 0.
    void SetUp() override { SGPoolManager::destroySharedManager(); }
    void TearDown() override { SGPoolManager::destroySharedManager(); }
    SGPoolManager* pm() { return SGPoolManager::sharedPoolManager(); }
};

}  // namespace

TEST_F(PoolTest, AutoreleasedObjectIsGoneAfterDrainRetainedOneSurvives) {
    int alive = 0;
    auto* gone = new Tracked(&alive);
    EXPECT_EQ(gone->autorelease(), gone);
    auto* kept = new Tracked(&alive);
    kept->autorelease();
    // Now two references are held and one release is pending. The pop brings the count from 2 to
    // 1, and the pending count back to 0.
    kept->retain();
    EXPECT_EQ(alive, 2);
    pm()->pop();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(kept->retainCount(), 1u);
    EXPECT_EQ(kept->m_uAutoReleaseCount, 0u);
    kept->release();
    EXPECT_EQ(alive, 0);
}

TEST_F(PoolTest, AutoreleasedTwiceIsReleasedTwice) {
    int alive = 0;
    auto* t = new Tracked(&alive);
    // Each pool entry needs a reference of its own. Without this retain the drain would release
    // the object once too often.
    t->retain();
    t->autorelease();
    t->autorelease();
    EXPECT_EQ(t->m_uAutoReleaseCount, 2u);
    EXPECT_EQ(pm()->getCurPool()->count(), 2u);
    pm()->pop();
    EXPECT_EQ(alive, 0);
}

TEST_F(PoolTest, ThreePoolStackPopsOnePoolPerFrame) {
    pm()->push();  // root
    pm()->push();
    pm()->push();
    EXPECT_EQ(pm()->poolCount(), 3u);
    pm()->pop();
    EXPECT_EQ(pm()->poolCount(), 2u);
    pm()->pop();
    EXPECT_EQ(pm()->poolCount(), 1u);
    pm()->pop();
    EXPECT_EQ(pm()->poolCount(), 1u);  // the root pool is drained, never removed
}

TEST_F(PoolTest, DestroyedWhileInPoolLeavesNoDanglingEntry) {
    int alive = 0;
    auto* t = new Tracked(&alive);
    t->retain();
    t->autorelease();
    // With a second pool on top, the entry for t sits in the lower one, so its removal has to work
    // beyond the current pool.
    pm()->push();
    // Two releases: the owner's and (wrongly) the pool's. The pool must not
    // keep the dead pointer.
    t->release();
    // The count goes 2, 1, 0, so t dies here with its entry still pending. The pops below would
    // otherwise release a deleted object.
    t->release();
    EXPECT_EQ(alive, 0);
    pm()->pop();
    pm()->pop();
    SUCCEED();
}

TEST(SGObjectTest, BaseCopyIsNullAndEqualityIsIdentity) {
    SGObject a, b;
    EXPECT_EQ(a.copy(), nullptr);
    EXPECT_TRUE(a.isEqual(&a));
    EXPECT_FALSE(a.isEqual(&b));
    EXPECT_GT(b.m_uID, a.m_uID);
}

TEST(SGObjectTest, TypeNameHashDependsOnlyOnTheName) {
    // Letter case is ignored, so these two spellings hash alike.
    EXPECT_EQ(sgTypeNameHash("N4sg2d10SGDirectorE"), sgTypeNameHash("n4SG2D10sgdirectore"));
    EXPECT_NE(sgTypeNameHash("N4sg2d10SGDirectorE"), sgTypeNameHash("N4sg2d8SGSpriteE"));
    EXPECT_EQ(sgTypeNameHash(""), 0u);
}

namespace {
// Autoreleases a fresh object from its destructor, as a node tearing down
// its children may do while the pool is being drained.
struct Spawner : SGObject {
    // The counter is shared with the Tracked made in the destructor: one dies, one is born, and
    // the total stays at 1 until that one is released.
    int* alive;
    explicit Spawner(int* a) : alive(a) { ++*alive; }
    ~Spawner() override {
        --*alive;
        (new Tracked(alive))->autorelease();
    }
};
}  // namespace

TEST_F(PoolTest, DestructorAutoreleasingDuringTheDrainLandsInAFreshList) {
    int alive = 0;
    pm()->push();
    (new Spawner(&alive))->autorelease();
    EXPECT_EQ(alive, 1);
    pm()->pop();  // Spawner dies, its Tracked waits for the next drain
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(pm()->getCurPool()->count(), 1u);
    pm()->pop();
    EXPECT_EQ(alive, 0);

    pm()->push();
    (new Spawner(&alive))->autorelease();
    pm()->pop();  // the upper pool is removed: what landed in it goes with it
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(pm()->poolCount(), 1u);
}

TEST_F(PoolTest, PopWithoutAnyPoolDoesNothingAndAutoreleaseMakesTheRoot) {
    pm()->pop();
    EXPECT_EQ(pm()->poolCount(), 0u);
    int alive = 0;
    (new Tracked(&alive))->autorelease();
    EXPECT_EQ(pm()->poolCount(), 1u);
    pm()->pop();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(pm()->poolCount(), 1u);
}

TEST(SGObjectTest, LiveCountFollowsMadeAndDeletedObjects) {
    // The live count covers the whole process, so the checks compare against this starting value
    // and not against zero.
    const size_t before = sgLiveObjectCount();
    int alive = 0;
    auto* a = new Tracked(&alive);
    auto* b = new Tracked(&alive);
    EXPECT_EQ(sgLiveObjectCount(), before + 2);
    b->retain();
    b->release();
    EXPECT_EQ(sgLiveObjectCount(), before + 2) << "a release that leaves a reference deletes nothing";
    a->release();
    b->release();
    EXPECT_EQ(sgLiveObjectCount(), before);
}

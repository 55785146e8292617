/*
 * Checks the ownership rules of SGArray, the plain sgCArray, SGSet and SGMutableArray: a container
 * retains what it takes in and releases it on removal. Retain counts are compared directly; an
 * object starts at 1 for its creator, and each place it holds in a container adds one. Several
 * tests change an array during a walk or from an element's destructor. Objects on the stack must
 * be out of every container before their scope ends, which is why many tests empty the array last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGMutableArray.h"
#include "engine/base/SGSet.h"
#include "engine/base/SGString.h"

using namespace sg2d;

namespace {

// Keeps a count of live instances in an integer owned by the test, so a test can tell that an
// object was really destroyed and not just dropped from a container.
struct Counted : SGObject {
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }
    int* alive_;
};

struct ArrayTest : ::testing::Test {
    // Arrays and strings from the create functions are autoreleased; dropping the pool here ends
    // them with the test that made them.
    void TearDown() override { SGPoolManager::destroySharedManager(); }
};

}  // namespace

TEST_F(ArrayTest, CapacityStartsAtOneAndDoubles) {
    SGArray* a = SGArray::createWithCapacity(0);
    EXPECT_EQ(a->capacity(), 1u);
    SGObject o;
    a->addObject(&o);
    EXPECT_EQ(a->capacity(), 1u);
    a->addObject(&o);
    EXPECT_EQ(a->capacity(), 2u);
    a->addObject(&o);
    EXPECT_EQ(a->capacity(), 4u);
    // One reference for the creator and three for the places in the array: the same object may be
    // stored more than once.
    EXPECT_EQ(o.retainCount(), 4u);
    // The array is autoreleased and lives until TearDown(), longer than the local object, so it
    // has to let go of it here. Emptying keeps the grown block.
    a->removeAllObjects();
    EXPECT_EQ(o.retainCount(), 1u);
    EXPECT_EQ(a->capacity(), 4u);
}

TEST_F(ArrayTest, RemoveObjectRemovesOnlyTheFirst) {
    SGArray a;
    SGObject x, y;
    a.addObject(&x);
    a.addObject(&y);
    a.addObject(&x);
    a.removeObject(&x);
    ASSERT_EQ(a.count(), 2u);
    EXPECT_EQ(a.objectAtIndex(0), &y);
    EXPECT_EQ(a.objectAtIndex(1), &x);
    EXPECT_EQ(a.indexOfObject(&x), 1u);
    SGObject z;
    EXPECT_EQ(a.indexOfObject(&z), SG_INVALID_INDEX);
    EXPECT_FALSE(a.containsObject(&z));
    a.removeObject(&z);  // absent: nothing
    EXPECT_EQ(a.count(), 2u);
    a.removeObjectAtIndex(0, false);  // not released
    // With false the place is closed but the array's reference is left to the caller, so the count
    // stays at 2 and the release below balances it.
    EXPECT_EQ(y.retainCount(), 2u);
    y.release();
    // The array is declared before its elements and so is destroyed after them; it must not hold
    // them by then.
    a.removeAllObjects();
}

TEST_F(ArrayTest, InsertAndReplace) {
    SGArray a;
    SGObject x, y, z;
    a.addObject(&x);
    a.insertObject(&y, 0);
    // An index equal to the count is allowed and appends.
    a.insertObject(&z, 2);
    EXPECT_EQ(a.objectAtIndex(0), &y);
    EXPECT_EQ(a.objectAtIndex(1), &x);
    EXPECT_EQ(a.objectAtIndex(2), &z);
    a.replaceObjectAtIndex(2, &y);
    EXPECT_EQ(a.count(), 3u);
    EXPECT_EQ(z.retainCount(), 1u);  // released once
    EXPECT_EQ(a.objectAtIndex(2), &y);
    a.removeAllObjects();
}

TEST_F(ArrayTest, DeepCopyMakesNewEqualStrings) {
    SGArray* a = SGArray::create();
    a->addObject(SGString::create("one"));
    a->addObject(SGString::create("two"));
    auto* c = static_cast<SGArray*>(a->copy());
    ASSERT_EQ(c->count(), 2u);
    // The copy belongs to the caller, who releases it at the end.
    EXPECT_EQ(c->retainCount(), 1u);
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_NE(c->objectAtIndex(i), a->objectAtIndex(i));
        EXPECT_TRUE(c->objectAtIndex(i)->isEqual(a->objectAtIndex(i)));
        // The new strings are held by the copy alone.
        EXPECT_EQ(c->objectAtIndex(i)->retainCount(), 1u);
    }
    // Changing the text in the copy shows that no string is shared with the source.
    static_cast<SGString*>(c->objectAtIndex(0))->m_sString = "changed";
    EXPECT_STREQ(static_cast<SGString*>(a->objectAtIndex(0))->getCString(), "one");
    c->release();
}

TEST_F(ArrayTest, InitWithArrayIsShallow) {
    SGArray src;
    SGObject x;
    src.addObject(&x);
    SGArray dst;
    dst.initWithArray(&src);
    EXPECT_EQ(dst.objectAtIndex(0), &x);
    // The creator and the two arrays each hold one reference to the same object.
    EXPECT_EQ(x.retainCount(), 3u);
    dst.removeAllObjects();
    src.removeAllObjects();
}

TEST_F(ArrayTest, ForeachSurvivesGrowthAndRemovalDuringWalk) {
    SGArray a;
    SGObject x, y, z;
    a.addObject(&x);
    a.addObject(&y);
    std::vector<SGObject*> seen;
    SGObject* o = nullptr;
    SGARRAY_FOREACH(&a, o) {
        seen.push_back(o);
        if (o == &x) {
            // Forces the block to move; the walk must read the new one.
            for (int i = 0; i < 8; ++i) a.addObject(&z);
            // Removes the first z, at index 2. The walk is still at index 0, so no element is
            // skipped: 2 + 8 - 1 = 9 are seen.
            a.removeObject(&z);
        }
    }
    EXPECT_EQ(seen.size(), 9u);  // x, y and the seven z
    a.removeAllObjects();
    seen.clear();
    SGArray* none = nullptr;
    // A null array makes the loop run zero times.
    SGARRAY_FOREACH(none, o) seen.push_back(o);
    EXPECT_TRUE(seen.empty());
}

namespace {
// An element that takes itself and its neighbour out of the array it is in.
struct SelfRemover : SGObject {
    SGArray* owner = nullptr;
    SGObject* other = nullptr;
    int* alive;
    bool used = false;
    explicit SelfRemover(int* a) : alive(a) { ++*alive; }
    ~SelfRemover() override { --*alive; }
    void fire() {
        used = true;
        owner->removeObject(this);  // the array's reference was the last one
        if (other) owner->removeObject(other);
        EXPECT_TRUE(used);  // still alive: the snapshot holds us
    }
};
}  // namespace

TEST_F(ArrayTest, SnapshotKeepsElementsAliveWhileTheyRemoveThemselves) {
    int alive = 0;
    auto* a = new SGArray();
    auto* first = new SelfRemover(&alive);
    auto* second = new SelfRemover(&alive);
    a->addObject(first);
    a->addObject(second);
    // After these releases the array holds the only reference to each element until the snapshot
    // takes its own.
    first->release();
    second->release();
    first->owner = a;
    first->other = second;
    second->owner = a;
    {
        SGArray::Snapshot walk(a);
        for (SGObject* o : walk) {
            auto* r = static_cast<SelfRemover*>(o);
            // The first element removes both, so the second is still visited but is no longer in
            // the array, and fire() is not called on it.
            if (a->containsObject(r)) r->fire();
        }
        EXPECT_EQ(a->count(), 0u);
        EXPECT_EQ(alive, 2);  // held by the snapshot until the walk ends
    }
    EXPECT_EQ(alive, 0);
    a->release();
}

namespace {
// Puts another element back into the array from its destructor.
struct Appender : SGObject {
    SGArray* arr = nullptr;
    SGObject* what = nullptr;
    ~Appender() override { arr->addObject(what); }
};
}  // namespace

TEST_F(ArrayTest, RemoveAllToleratesDestructorThatUsesTheArray) {
    auto* a = new SGArray();
    SGObject keep;
    auto* ap = new Appender();
    ap->arr = a;
    ap->what = &keep;
    a->addObject(&keep);
    a->addObject(ap);
    ap->release();
    a->removeAllObjects();  // ap's destructor appends keep to the emptied array
    ASSERT_EQ(a->count(), 1u);
    EXPECT_EQ(a->objectAtIndex(0), &keep);
    // One reference for the creator and one for its place in the array.
    EXPECT_EQ(keep.retainCount(), 2u);
    auto* ap2 = new Appender();
    ap2->arr = a;
    ap2->what = &keep;
    a->insertObject(ap2, 0);
    ap2->release();
    // The array is [ap2, keep] before the call. Releasing ap2 appends keep again, so the result
    // must be [keep, keep], with neither the shift nor the append lost.
    a->removeObjectAtIndex(0);  // destructor appends while the gap is closed
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(a->objectAtIndex(1), &keep);
    a->release();
    EXPECT_EQ(keep.retainCount(), 1u);
}

TEST_F(ArrayTest, CArrayRecordGrowsRightAfterFilling) {
    sgCArray* c = sgCArrayNew(0);
    EXPECT_EQ(c->max, 1u);
    int v1 = 1, v2 = 2, v3 = 3;
    // The Value functions store bare pointers, here to integers, so no retain or release takes
    // place.
    sgCArrayAppendValue(c, &v1);
    // The block grows as soon as it is full, while SGArray above waits for the next add: one
    // element already gives room for 2.
    EXPECT_EQ(c->max, 2u);
    sgCArrayAppendValue(c, &v2);
    sgCArrayAppendValue(c, &v3);
    EXPECT_TRUE(sgCArrayContainsValue(c, &v2));
    sgCArrayRemoveValue(c, &v2);
    EXPECT_FALSE(sgCArrayContainsValue(c, &v2));
    ASSERT_EQ(c->num, 2u);
    // Removal closes the gap and keeps the order, so the third value moves to index 1.
    EXPECT_EQ(c->arr[1], &v3);
    sgCArrayRemoveAllValues(c);
    EXPECT_EQ(c->num, 0u);
    sgCArrayFree(c);
    // Freeing also clears the caller's own pointer.
    EXPECT_EQ(c, nullptr);
}

TEST_F(ArrayTest, SetKeepsOneMembershipAndOrdersByAddress) {
    int alive = 0;
    auto* a = new Counted(&alive);
    auto* b = new Counted(&alive);
    {
        SGSet s;
        s.addObject(a);
        s.addObject(a);
        s.addObject(b);
        EXPECT_EQ(s.count(), 2);
        EXPECT_EQ(a->retainCount(), 2u);
        SGObject stranger;
        s.removeObject(&stranger);
        EXPECT_EQ(stranger.retainCount(), 1u);
        EXPECT_EQ(s.count(), 2);
        EXPECT_TRUE(*s.begin() < *std::next(s.begin()));
        SGSet* c = s.copy();
        EXPECT_EQ(c->retainCount(), 1u);
        EXPECT_TRUE(c->containsObject(b));
        // The creator, the set and its copy each hold one reference.
        EXPECT_EQ(b->retainCount(), 3u);
        // Walking the copy lets members leave the original.
        for (SGObject* o : *c) s.removeObject(o);
        EXPECT_EQ(s.count(), 0);
        c->release();
        // Put back so that the set's destructor has a member to release; the count of 1 after the
        // block shows that it did.
        s.addObject(b);
    }
    EXPECT_EQ(b->retainCount(), 1u);
    a->release();
    b->release();
    EXPECT_EQ(alive, 0);
}

TEST_F(ArrayTest, MutableArrayIgnoresNullAndReleasesOnRemove) {
    int alive = 0;
    auto* m = new SGMutableArray<Counted>();
    m->addObject(nullptr);
    EXPECT_EQ(m->count(), 0u);
    auto* x = new Counted(&alive);
    auto* y = new Counted(&alive);
    m->addObject(x);
    m->insertObjectAtIndex(y, 0);
    m->insertObjectAtIndex(nullptr, 0);
    ASSERT_EQ(m->count(), 2u);
    EXPECT_EQ(m->objectAtIndex(0), y);
    m->insertObjectAtIndex(x, 50);  // far past the end: appended
    EXPECT_EQ(m->objectAtIndex(2), x);
    // The array is [y, x, x] here, and only the first x goes.
    m->removeObject(x);
    EXPECT_EQ(m->objectAtIndex(1), x);
    // The new element is retained and the old one released, which leaves [x, x].
    m->replaceObjectAtIndex(0, x);
    EXPECT_EQ(y->retainCount(), 1u);
    x->release();
    y->release();
    // y had only its creator's reference left and is gone; x lives on through its two places in
    // the array.
    EXPECT_EQ(alive, 1);
    m->release();
    EXPECT_EQ(alive, 0);
}

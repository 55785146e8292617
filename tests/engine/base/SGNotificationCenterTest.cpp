/*
 * Exercises the notification centre: registering, filtering by object, removing, and what happens
 * when observers change the centre in the middle of a post. Listeners record the objects they are
 * handed and can run a hook, which is how a test acts from inside a post. The fixture fetches the
 * shared centre before each test and purges it afterwards, so registrations do not leak from one
 * test to the next. Several tests depend on observers being called in the order they were added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGNotificationCenter.h"

using namespace sg2d;

namespace {

// Records each delivery before running the hook, so a delivery is still counted when the hook
// purges the centre or changes its observers.
struct Listener : SGObject {
    std::vector<SGObject*> got;
    std::function<void(Listener*)> onNote;
    void note(SGObject* o) {
        got.push_back(o);
        if (onNote) onNote(this);
    }
};

struct NotificationTest : ::testing::Test {
    SGNotificationCenter* nc = nullptr;
    void SetUp() override { nc = SGNotificationCenter::sharedNotificationCenter(); }
    void TearDown() override {
        // This runs after the locals of the test body are destroyed, so listeners on the stack are
        // already gone when the centre is purged.
        SGNotificationCenter::purgeNotificationCenter();
        SGPoolManager::destroySharedManager();
    }
};

}  // namespace

TEST_F(NotificationTest, SameTargetAndNameRegistersOnce) {
    Listener l;
    nc->addObserver(&l, callfuncO_selector(Listener::note), "ev", nullptr);
    nc->addObserver(&l, callfuncO_selector(Listener::note), "ev", nullptr);
    EXPECT_EQ(nc->observerCount(), 1u);
    EXPECT_TRUE(nc->observerExisted(&l, "ev"));
    EXPECT_FALSE(nc->observerExisted(&l, "other"));
    nc->postNotification("ev");
    EXPECT_EQ(l.got.size(), 1u);
    nc->removeAllObservers(&l);
}

TEST_F(NotificationTest, ObjectFilterAndDefaultArgument) {
    Listener la, lb, lany;
    SGObject A, B;
    nc->addObserver(&la, callfuncO_selector(Listener::note), "ev", &A);
    nc->addObserver(&lb, callfuncO_selector(Listener::note), "ev", &B);
    nc->addObserver(&lany, callfuncO_selector(Listener::note), "ev", nullptr);
    // A post without an object reaches filtered observers too, and each is handed the object it
    // registered with: &A for la, &B for lb, null for lany.
    nc->postNotification("ev", nullptr);
    EXPECT_EQ(la.got, std::vector<SGObject*>{&A});  // its own registered object
    EXPECT_EQ(lb.got, std::vector<SGObject*>{&B});
    EXPECT_EQ(lany.got, std::vector<SGObject*>{nullptr});
    nc->postNotification("ev", &B);
    EXPECT_EQ(la.got.size(), 1u);  // registered with A: a posting with B misses it
    EXPECT_EQ(lb.got.back(), &B);
    EXPECT_EQ(lany.got.back(), &B);
    nc->postNotification("other", &A);
    EXPECT_EQ(la.got.size(), 1u);
    nc->removeAllObservers(&la);
    nc->removeAllObservers(&lb);
    nc->removeAllObservers(&lany);
}

TEST_F(NotificationTest, NullTargetStaysButIsNeverCalled) {
    nc->addObserver(nullptr, callfuncO_selector(Listener::note), "ev", nullptr);
    EXPECT_EQ(nc->observerCount(), 1u);
    nc->postNotification("ev");  // must not crash
    EXPECT_EQ(nc->observerCount(), 1u);
}

TEST_F(NotificationTest, RemoveObserverByNameAndAll) {
    Listener l;
    nc->addObserver(&l, callfuncO_selector(Listener::note), "a", nullptr);
    nc->addObserver(&l, callfuncO_selector(Listener::note), "b", nullptr);
    nc->addObserver(&l, callfuncO_selector(Listener::note), "c", nullptr);
    nc->removeObserver(&l, "b");
    // Removing a name that was not registered changes nothing, so the count below is 3 - 1 = 2.
    nc->removeObserver(&l, "missing");
    EXPECT_EQ(nc->observerCount(), 2u);
    nc->postNotification("b");
    EXPECT_TRUE(l.got.empty());
    // The return value is the number of registrations removed, here "a" and "c".
    EXPECT_EQ(nc->removeAllObservers(&l), 2);
    EXPECT_EQ(nc->observerCount(), 0u);
    nc->postNotification("a");
    EXPECT_TRUE(l.got.empty());
}

TEST_F(NotificationTest, DeadTargetIsNeverCalled) {
    auto* l = new Listener();
    nc->addObserver(l, callfuncO_selector(Listener::note), "ev", nullptr);
    // This drops the only reference, which shows that registering does not retain the target. Its
    // death takes the registration out.
    l->release();  // dies without unregistering
    EXPECT_EQ(nc->observerCount(), 0u);
    nc->postNotification("ev");  // ASan would catch a call into freed memory
}

TEST_F(NotificationTest, TargetKilledOrRemovedDuringAPostIsSkipped) {
    auto* first = new Listener();
    auto* doomed = new Listener();
    Listener removed, added, survivor;
    // The hook runs while the post is under way. It relies on first being registered ahead of
    // doomed and removed, so that neither has had its turn yet.
    first->onNote = [&](Listener*) {
        doomed->release();  // the next observer's target dies mid-post
        nc->removeObserver(&removed, "ev");
        nc->addObserver(&added, callfuncO_selector(Listener::note), "ev", nullptr);
    };
    nc->addObserver(first, callfuncO_selector(Listener::note), "ev", nullptr);
    nc->addObserver(doomed, callfuncO_selector(Listener::note), "ev", nullptr);
    nc->addObserver(&removed, callfuncO_selector(Listener::note), "ev", nullptr);
    nc->addObserver(&survivor, callfuncO_selector(Listener::note), "ev", nullptr);
    nc->postNotification("ev");
    EXPECT_TRUE(removed.got.empty());
    EXPECT_TRUE(added.got.empty());  // joined during the post: next time
    EXPECT_EQ(survivor.got.size(), 1u);
    // The hook has to go before the second post: doomed is already deleted, and releasing it again
    // would touch freed memory.
    first->onNote = nullptr;
    nc->postNotification("ev");
    EXPECT_EQ(added.got.size(), 1u);
    first->release();
    nc->removeAllObservers(&added);
    nc->removeAllObservers(&survivor);
}

TEST_F(NotificationTest, ObserverMayPurgeTheCentreWhilePosting) {
    Listener a, b;
    a.onNote = [](Listener*) { SGNotificationCenter::purgeNotificationCenter(); };
    nc->addObserver(&a, callfuncO_selector(Listener::note), "ev", nullptr);
    nc->addObserver(&b, callfuncO_selector(Listener::note), "ev", nullptr);
    nc->postNotification("ev");
    EXPECT_EQ(a.got.size(), 1u);
    EXPECT_EQ(b.got.size(), 1u);  // the running post finishes on the old centre
    // The purge ended the centre that nc points to, so the shared one is fetched anew here. It
    // starts with no observers.
    EXPECT_EQ(SGNotificationCenter::sharedNotificationCenter()->observerCount(), 0u);
}

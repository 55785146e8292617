// Registrations of the keypad dispatcher, including changes made while a key
// is being delivered.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/keypad/SGKeypadDelegate.h"
#include "engine/keypad/SGKeypadDispatcher.h"
#include "engine/keypad/SGKeypadHandler.h"

using namespace sg2d;

namespace {

// Counts the keys it hears and can run a callback in the middle of a delivery, which lets a test
// change the registrations at that moment.
class KeyListener : public SGObject, public SGKeypadDelegate {
public:
    int backs = 0;
    int menus = 0;
    std::function<void()> onBack;
    void keyBackClicked() override {
        ++backs;
        if (onBack) onBack();
    }
    void keyMenuClicked() override { ++menus; }
};

class KeypadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { dispatcher = new SGKeypadDispatcher(); }
    // The dispatcher goes first, then the pool is drained, so handlers waiting in the pool are
    // freed within the test that made them.
    void TearDown() override {
        dispatcher->release();
        SGPoolManager::sharedPoolManager()->pop();
    }
    // Owned by the fixture through the reference that new gives, and released in TearDown.
    SGKeypadDispatcher* dispatcher = nullptr;
    // Members outlive the pool drain in TearDown, which frees the handlers
    // that still point at them.
    KeyListener a, b, late, listener, other;
};

}  // namespace

TEST_F(KeypadDispatcherTest, HandlerRetainsItsDelegateForItsLife) {
    KeyListener* heap = new KeyListener();
    dispatcher->addDelegate(heap);
    // One reference from new and one from the handler.
    EXPECT_EQ(heap->retainCount(), 2u);
    dispatcher->removeDelegate(heap);
    // Removal alone need not free the handler, which may still wait in the autorelease pool.
    // Draining the pool ends its life and returns its reference to the delegate.
    SGPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(heap->retainCount(), 1u);
    heap->release();
}

// Registrations are not merged: two adds need two removals before the delegate is gone.
TEST_F(KeypadDispatcherTest, SameDelegateTwiceGivesTwoHandlersAndOneRemovalRemovesOne) {
    dispatcher->addDelegate(&listener);
    dispatcher->addDelegate(&listener);
    EXPECT_EQ(dispatcher->getDelegateCount(), 2u);
    dispatcher->removeDelegate(&listener);
    EXPECT_EQ(dispatcher->getDelegateCount(), 1u);
    dispatcher->removeDelegate(&listener);
    EXPECT_EQ(dispatcher->getDelegateCount(), 0u);
}

TEST_F(KeypadDispatcherTest, RemovingUnknownOrNullChangesNothing) {
    dispatcher->addDelegate(&listener);
    dispatcher->removeDelegate(&other);
    dispatcher->removeDelegate(nullptr);
    // A null delegate is refused on adding as well, so the count below stays at 1.
    dispatcher->addDelegate(nullptr);
    EXPECT_EQ(dispatcher->getDelegateCount(), 1u);
    dispatcher->removeDelegate(&listener);
}

TEST_F(KeypadDispatcherTest, KeysReachEveryDelegateInOrder) {
    dispatcher->addDelegate(&a);
    dispatcher->addDelegate(&b);
    EXPECT_TRUE(dispatcher->dispatchKeypadMSG(kTypeBackClicked));
    EXPECT_TRUE(dispatcher->dispatchKeypadMSG(kTypeMenuClicked));
    EXPECT_EQ(a.backs, 1);
    EXPECT_EQ(b.backs, 1);
    EXPECT_EQ(a.menus, 1);
    dispatcher->removeDelegate(&a);
    dispatcher->removeDelegate(&b);
    // The result tells whether there was a delegate to deliver to: true with two registered, false
    // with none.
    EXPECT_FALSE(dispatcher->dispatchKeypadMSG(kTypeBackClicked));
}

TEST_F(KeypadDispatcherTest, ChangesDuringDeliveryTakeEffectAfterIt) {
    a.onBack = [&] {
        dispatcher->removeDelegate(&b);  // deferred: b still hears this key
        dispatcher->addDelegate(&late);  // deferred: late does not
    };
    dispatcher->addDelegate(&a);
    dispatcher->addDelegate(&b);
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(b.backs, 1);
    EXPECT_EQ(late.backs, 0);
    // Two registered, less b, plus late, once the delivery has ended.
    EXPECT_EQ(dispatcher->getDelegateCount(), 2u);  // a and late

    // Without this the second key would run the callback again and register late a second time.
    a.onBack = nullptr;
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(b.backs, 1);
    EXPECT_EQ(late.backs, 1);
    dispatcher->removeDelegate(&a);
    dispatcher->removeDelegate(&late);
}

TEST_F(KeypadDispatcherTest, DelegateRemovingItselfDuringDeliveryIsSafe) {
    KeyListener* self = new KeyListener();
    // Captures the local pointer by reference, which holds because the delivery ends before this
    // function returns.
    self->onBack = [&] { dispatcher->removeDelegate(self); };
    dispatcher->addDelegate(self);
    // Must follow addDelegate: the handler's reference takes the count to 2 and this brings it
    // back to 1. Released earlier, the listener would be destroyed before it was registered.
    self->release();  // the dispatcher's handler holds the last reference
    dispatcher->dispatchKeypadMSG(kTypeBackClicked);
    EXPECT_EQ(dispatcher->getDelegateCount(), 0u);
    // Frees the removed handler and with it the listener, after its callback has returned. Freeing
    // it during the callback would destroy the function object being run.
    SGPoolManager::sharedPoolManager()->pop();
}

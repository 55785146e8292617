/*
 * Tests multicast events whose listener lists may change while a call is walking them. Adding a
 * delegate hands it to the event, and removal takes a second, equal delegate that serves as a
 * probe for the match. Listeners alter the event from inside their own callbacks, and a shared log
 * of calls shows who ran and in what order. Further tests cover the forwarding of calls to a
 * script engine through a global bridge, and the two-way links that let an owner and an event be
 * destroyed in either order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/script/Delegates.h"
#include "engine/quorvelsoft/script/IScriptEngine.h"

namespace sg2d {
// A declaration is enough, since the script test uses just a pointer to this type and its type
// name.
class SGNativeFontCache;
}

using namespace quorvel;
using namespace quorvel::delegates;

namespace {

std::vector<std::string> g_calls;

// A listener that can change the event from inside its own callback. The fields set before a call
// choose the change, and the call is logged first, so the log shows it even when the listener then
// removes itself.
struct Listener {
    std::string name;
    CMultiDelegate1<int>* event = nullptr;
    Listener* victim = nullptr;
    Listener* toAdd = nullptr;
    bool removeSelf = false;
    bool clearAll = false;

    void on(int v) {
        g_calls.push_back(name + ":" + std::to_string(v));
        // The new delegate is a probe used to find an equal one; the event takes it over and
        // deletes it.
        if (victim) *event -= newDelegate(victim, &Listener::on);
        if (removeSelf) *event -= newDelegate(this, &Listener::on);
        if (toAdd) {
            *event += newDelegate(toAdd, &Listener::on);
            // Cleared so that the next call does not add the same listener again.
            toAdd = nullptr;
        }
        if (clearAll) event->clear();
    }
    void other(int v) { g_calls.push_back(name + ".other:" + std::to_string(v)); }
    void pair(int a, const char* b) { g_calls.push_back(name + ":" + std::to_string(a) + b); }
};

// The log is global, so it is emptied before each test.
struct DelegatesTest : ::testing::Test {
    void SetUp() override { g_calls.clear(); }
};

// Records what the bridge hands to a script engine.
struct FakeEngine : IScriptEngine {
    // One list for all methods, so that a single comparison also checks the order between pushes
    // and executes.
    std::vector<std::string> log;
    void removeHandler(int id) override { log.push_back("remove " + std::to_string(id)); }
    void pushInt(int v) override { log.push_back("int " + std::to_string(v)); }
    void pushObject(void*, const char* cls) override { log.push_back(std::string("object ") + cls); }
    void pushValue(const void*, const char* type) override { log.push_back(std::string("value ") + type); }
    int prepare(int id) override {
        log.push_back("prepare " + std::to_string(id));
        // Non-zero lets the handler go ahead; without an engine the bridge answers 0 instead.
        return 1;
    }
    void execute(int id, int n) override { log.push_back("execute " + std::to_string(id) + "/" + std::to_string(n)); }
};

}  // namespace

TEST_F(DelegatesTest, ListenersRunInOrderOfAddition) {
    CMultiDelegate1<int> ev;
    Listener a{"a"}, b{"b"};
    ev += newDelegate(&a, &Listener::on);
    ev += newDelegate(&b, &Listener::on);
    ev += newDelegate(&a, &Listener::other);
    ev(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "a.other:1"}));
}

TEST_F(DelegatesTest, RemovingAnotherListenerDuringTheCall) {
    CMultiDelegate1<int> ev;
    Listener a{"a", &ev}, b{"b", &ev};
    a.victim = &b;
    ev += newDelegate(&a, &Listener::on);
    ev += newDelegate(&b, &Listener::on);
    ev(1);
    // b was still in the list when the call began, but was removed before the walk reached it, so
    // it must not run.
    EXPECT_EQ(g_calls, std::vector<std::string>{"a:1"});
    a.victim = nullptr;
    ev(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "a:2"}));
    EXPECT_EQ(ev.size(), 1u);
}

TEST_F(DelegatesTest, ListenerRemovingItselfIsNotCalledAgain) {
    CMultiDelegate1<int> ev;
    Listener a{"a", &ev}, b{"b", &ev};
    a.removeSelf = true;
    ev += newDelegate(&a, &Listener::on);
    ev += newDelegate(&b, &Listener::on);
    ev(1);
    ev(2);
    // Removing the current entry must not make the walk lose its place: b still runs in the first
    // call.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
}

TEST_F(DelegatesTest, ListenerAddedDuringACallRunsFromTheNextCall) {
    CMultiDelegate1<int> ev;
    Listener a{"a", &ev}, c{"c", &ev};
    a.toAdd = &c;
    ev += newDelegate(&a, &Listener::on);
    ev(1);
    // The walk does not go on to entries appended while it runs, so c waits for the next call.
    EXPECT_EQ(g_calls, std::vector<std::string>{"a:1"});
    ev(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "a:2", "c:2"}));
}

TEST_F(DelegatesTest, ProbeMatchingNothingIsDeletedAndListsUnchanged) {
    CMultiDelegate1<int> ev;
    Listener a{"a"}, stranger{"s"};
    ev += newDelegate(&a, &Listener::on);
    ev -= newDelegate(&stranger, &Listener::on);  // ASan/LSan check the probe is freed
    ev -= newDelegate(&a, &Listener::other);       // same object, other method
    // Removing a null delegate is allowed and changes nothing.
    ev -= nullptr;
    EXPECT_EQ(ev.size(), 1u);
    ev(5);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a:5"});
}

TEST_F(DelegatesTest, DuplicatesAreKeptAndRemovedOneAtATime) {
    CMultiDelegate1<int> ev;
    Listener a{"a"};
    ev += newDelegate(&a, &Listener::on);
    ev += newDelegate(&a, &Listener::on);
    ev(1);
    EXPECT_EQ(g_calls.size(), 2u);
    ev -= newDelegate(&a, &Listener::on);
    ev(2);
    // Two entries ran in the first call and one in the second, 2 + 1 = 3, so the removal took just
    // one duplicate.
    EXPECT_EQ(g_calls.size(), 3u);
    ev -= newDelegate(&a, &Listener::on);
    EXPECT_TRUE(ev.empty());
}

TEST_F(DelegatesTest, ClearDuringTheCallStopsTheRest) {
    CMultiDelegate1<int> ev;
    Listener a{"a", &ev}, b{"b", &ev};
    a.clearAll = true;
    ev += newDelegate(&a, &Listener::on);
    ev += newDelegate(&b, &Listener::on);
    ev(1);  // a's own delegate is deleted only after the call returns
    EXPECT_EQ(g_calls, std::vector<std::string>{"a:1"});
    EXPECT_TRUE(ev.empty());
    ev(2);
    EXPECT_EQ(g_calls.size(), 1u);
}

namespace {
struct Nester {
    CMultiDelegate1<int>* event;
    int depth = 0;
    void on(int v) {
        g_calls.push_back("n" + std::to_string(v));
        // Guards against endless nesting: the inner call passes 1 and so does not come back here.
        if (v == 0) {
            *event -= newDelegate(this, &Nester::on);  // removed, then a nested call
            (*event)(1);
        }
    }
};
}  // namespace

TEST_F(DelegatesTest, NestedCallDoesNotPullTheOuterWalksNodes) {
    CMultiDelegate1<int> ev;
    Nester n{&ev};
    Listener b{"b", &ev};
    ev += newDelegate(&n, &Nester::on);
    ev += newDelegate(&b, &Listener::on);
    ev(0);
    // n logs n0, removes itself and calls the event with 1, which reaches b alone. The outer walk
    // then continues to b with 0. An inner call that discarded the removed entry at once would
    // leave the outer walk standing on freed memory.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"n0", "b:1", "b:0"}));
    EXPECT_EQ(ev.size(), 1u);
}

TEST_F(DelegatesTest, CompareByTypeObjectMethodAndOwner) {
    Listener a{"a"}, b{"b"};
    IDelegateUnlink owner;
    CMethodDelegate1<Listener, int> d1(&owner, &a, &Listener::on);
    CMethodDelegate1<Listener, int> d2(nullptr, &a, &Listener::on);
    CMethodDelegate1<Listener, int> d3(nullptr, &b, &Listener::on);
    CMethodDelegate1<Listener, int> d4(nullptr, &a, &Listener::other);
    // The owners differ, yet the delegates are equal: object and method decide. The owner matters
    // in the overload used below, which asks whether a delegate belongs to it.
    EXPECT_TRUE(d1.compare(&d2));
    EXPECT_FALSE(d1.compare(&d3));
    EXPECT_FALSE(d1.compare(&d4));
    // The cast picks the overload, since compare also accepts an owner pointer.
    EXPECT_FALSE(d1.compare(static_cast<IDelegate1<int>*>(nullptr)));
    EXPECT_TRUE(d1.compare(&owner));
    EXPECT_FALSE(d2.compare(&owner));
    EXPECT_TRUE(d1.isType(typeid(CMethodDelegate1<Listener, int>)));
    EXPECT_FALSE(d1.isType(typeid(int)));
}

TEST_F(DelegatesTest, TwoArgumentDelegate) {
    CMultiDelegate2<int, const char*> ev;
    Listener a{"a"};
    ev += newDelegate(&a, &Listener::pair);
    ev(3, "x");
    ev -= newDelegate(&a, &Listener::pair);
    ev(4, "y");
    EXPECT_EQ(g_calls, std::vector<std::string>{"a:3x"});
}

TEST_F(DelegatesTest, ScriptHandlersAreNoOpsWithoutAnEngine) {
    // The bridge is a single shared object, so this depends on other tests having taken their
    // engine out again.
    ASSERT_EQ(ScriptBridge::getInstance()->getEngine(), nullptr);
    EXPECT_EQ(ScriptBridge::getInstance()->prepareHandler(3), 0);
    ScriptBridge::getInstance()->executeHandler(3, 1);
    CMultiDelegate1<int> ev;
    // Zero marks an empty slot. Calling the event drops such slots and keeps the order of the
    // others.
    ev.handlerIds = {0, 7, 0, 9};
    ev(1);  // nothing to reach; the zero ids are compacted away
    EXPECT_EQ(ev.handlerIds, (std::vector<int>{7, 9}));
    ev.unregisterAll();  // without an engine: nothing, list kept
    EXPECT_EQ(ev.handlerIds.size(), 2u);
}

TEST_F(DelegatesTest, ScriptHandlersReachAnInstalledEngine) {
    FakeEngine engine;
    ScriptBridge::getInstance()->setEngine(&engine);
    {
        CMultiDelegate1<sg2d::SGNativeFontCache*> ev;
        ev.handlerIds = {4, 0};
        ev(nullptr);
        // The type text is the mangled name from the Itanium C++ ABI, as used by GCC and Clang, so
        // it is tied to that ABI. The slot with id 0 reaches the engine in no form, and 4/1 means
        // handler 4 with one argument.
        EXPECT_EQ(engine.log, (std::vector<std::string>{"prepare 4", "value PN4sg2d17SGNativeFontCacheE",
                                                        "execute 4/1"}));
        // Emptied so that the check after the block sees just what the destructor did.
        engine.log.clear();
    }  // destruction unregisters the remaining ids
    EXPECT_EQ(engine.log, std::vector<std::string>{"remove 4"});
    // The engine is a local object, so the bridge must drop its pointer before the test returns.
    ScriptBridge::getInstance()->setEngine(nullptr);
}

namespace {
// An owner that leaves its events when it dies.
struct Owned : IDelegateUnlink {
    std::string name;
    CMultiDelegate1<int>* event = nullptr;
    bool dieInCall = false;
    explicit Owned(std::string n) : name(std::move(n)) {}
    void on(int v) {
        g_calls.push_back(name + ":" + std::to_string(v));
        // Requires an object made with new, and nothing may touch a member after this line.
        if (dieInCall) delete this;
    }
    void pair(int a, const char* b) { g_calls.push_back(name + ":" + std::to_string(a) + b); }
};
}  // namespace

TEST_F(DelegatesTest, AnOwnerThatDiesLeavesEveryEventItJoined) {
    CMultiDelegate1<int> ev1;
    CMultiDelegate2<int, const char*> ev2;
    Listener plain{"p"};
    auto* a = new Owned("a");
    ev1 += newDelegate(a, &Owned::on);
    ev1 += newDelegate(&plain, &Listener::on);
    ev1 += newDelegate(a, &Owned::on);
    ev2 += newDelegate(a, &Owned::pair);
    // Links are counted per event, not per delegate: three delegates on two events give 2.
    EXPECT_EQ(a->linkedDelegateTargets(), 2u);
    delete a;  // ASan reports any later call into it
    // Both entries of the dead owner are gone, although the plain listener stood between them.
    EXPECT_EQ(ev1.size(), 1u);
    EXPECT_TRUE(ev2.empty());
    ev1(1);
    ev2(2, "x");
    EXPECT_EQ(g_calls, std::vector<std::string>{"p:1"});
}

TEST_F(DelegatesTest, AnEventThatDiesFirstIsForgottenByItsOwners) {
    Owned a("a");
    {
        CMultiDelegate1<int> ev;
        ev += newDelegate(&a, &Owned::on);
        EXPECT_EQ(a.linkedDelegateTargets(), 1u);
    }
    // The event's destructor removed the link on the owner's side; otherwise the owner would later
    // reach into a dead event.
    EXPECT_EQ(a.linkedDelegateTargets(), 0u);
    // Removing its listener leaves the link, which then finds nothing.
    CMultiDelegate1<int> ev;
    ev += newDelegate(&a, &Owned::on);
    ev -= newDelegate(&a, &Owned::on);
    // The link outlasts the removed delegate, so unlinking must cope with an event that holds
    // nothing of this owner.
    a.unlinkAllDelegates();
    EXPECT_EQ(a.linkedDelegateTargets(), 0u);
    ev(1);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(DelegatesTest, AnOwnerDyingInsideItsOwnCallIsNotCalledAgain) {
    CMultiDelegate1<int> ev;
    auto* a = new Owned("a");
    a->dieInCall = true;
    Listener b{"b"};
    ev += newDelegate(a, &Owned::on);
    ev += newDelegate(&b, &Listener::on);
    // The owner's destructor leaves the event while the walk is still inside its entry, so the
    // entry must stay allocated until the call returns, and b must still be reached.
    ev(1);  // its listener is freed only after the call
    ev(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
    EXPECT_EQ(ev.size(), 1u);
}

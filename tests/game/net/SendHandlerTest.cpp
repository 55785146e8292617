/*
 * Drives the listener registry behind SendHandler with a small hand-built packet and checks who
 * gets it, how often and from which byte. A test registers listeners under kType, dispatches the
 * packet and then looks at what each listener took out of the body. Hooks inside the listeners
 * change the registry while a dispatch is under way; tests that depend on who comes first sort
 * their listeners by address. The registry is shared between tests, so each one ends by taking out
 * what it put in, through removeListener or by deleting the listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/SendHandler.h"
#include "tests/game/net/NetTestSupport.h"

using quorvel::NetPackage;
using quorvel::NetPackageListener;
using quorvel::SendHandler;
using nettest::PacketPtr;
using nettest::receivedPacket;

namespace {

constexpr uint16_t kType = 0x7701;  // a type no other test registers

// Reads the whole body (u32 then a string) and records what it read.
class Recorder : public NetPackageListener {
public:
    // Optional hook that runs inside onReceived, so a test can change the registry in the middle
    // of a dispatch. It gets the recorder that was called.
    std::function<void(Recorder*)> during;
    std::vector<std::pair<uint32_t, std::string>> got;
    // Tells whether the reader was still valid after the string, which means that the body held
    // both values in full.
    bool validAfterRead = false;

    void onReceived(NetPackage* p) override {
        uint32_t v = p->readInt();
        std::string s = p->readString();
        validAfterRead = p->isValid();
        // Recorded before the hook runs, so a listener that removes itself there still shows this
        // packet as received.
        got.emplace_back(v, s);
        if (during) {
            during(this);
        }
    }
};

// The body is 0x12345678 low byte first, the string count 2, the characters "hi" and the closing
// 0x45.
PacketPtr typical() {
    return PacketPtr(receivedPacket(kType, 0, {0x78, 0x56, 0x34, 0x12, 2, 0, 'h', 'i', 0x45}));
}

// Two listeners sorted by address, the order dispatch calls them in.
std::pair<Recorder*, Recorder*> ordered(Recorder* a, Recorder* b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

class ListenerRegistry : public ::testing::Test {
protected:
    // Runs after the test body, when its local recorders are already gone. An entry left behind
    // would receive the packets of a later test.
    void TearDown() override { EXPECT_EQ(SendHandler::listenerCount(kType), 0u) << "a test left a listener behind"; }
};

TEST_F(ListenerRegistry, EveryListenerReadsTheWholeBody) {
    Recorder a, b;
    SendHandler::addListener(kType, &a);
    SendHandler::addListener(kType, &b);
    PacketPtr p = typical();
    // Moves the packet's own position four bytes on. A listener that started there would take 02
    // 00 68 69 as its number, 0x69680002, instead of 0x12345678.
    p->readInt();  // the scene read first
    SendHandler::dispatch(p.get());
    for (Recorder* r : {&a, &b}) {
        ASSERT_EQ(r->got.size(), 1u);
        EXPECT_EQ(r->got[0].first, 0x12345678u);
        EXPECT_EQ(r->got[0].second, "hi");
        EXPECT_TRUE(r->validAfterRead);
    }
    SendHandler::removeListener(kType, &a);
    SendHandler::removeListener(kType, &b);
}

// Covers both ways to have no listener: a type that this test has not registered yet, and one
// whose last listener was removed again.
TEST_F(ListenerRegistry, ATypeWithoutListenersGoesToNobody) {
    Recorder a;
    PacketPtr p = typical();
    SendHandler::dispatch(p.get());  // no entry
    SendHandler::addListener(kType, &a);
    SendHandler::removeListener(kType, &a);
    SendHandler::dispatch(p.get());  // an empty entry
    EXPECT_TRUE(a.got.empty());
}

TEST_F(ListenerRegistry, RegisteringTwiceDeliversOnceAndOneRemovalRemoves) {
    Recorder a;
    SendHandler::addListener(kType, &a);
    // The second registration adds nothing and is not counted, so one removal is enough to stop
    // delivery.
    SendHandler::addListener(kType, &a);
    PacketPtr p = typical();
    SendHandler::dispatch(p.get());
    EXPECT_EQ(a.got.size(), 1u);
    SendHandler::removeListener(kType, &a);
    SendHandler::dispatch(p.get());
    EXPECT_EQ(a.got.size(), 1u);
}

TEST_F(ListenerRegistry, AListenerThatRemovesItselfDoesNotStopTheOthers) {
    Recorder x, y;
    auto [first, second] = ordered(&x, &y);
    // Removing the entry being served changes the registry under the running dispatch, which still
    // has to find its way to the second listener.
    first->during = [](Recorder* self) { SendHandler::removeListener(kType, self); };
    SendHandler::addListener(kType, first);
    SendHandler::addListener(kType, second);
    PacketPtr p = typical();
    // The lower address is called first, so the removal happens while the second listener is still
    // waiting. After two packets the first has one record and the second has two.
    SendHandler::dispatch(p.get());
    EXPECT_EQ(first->got.size(), 1u);
    ASSERT_EQ(second->got.size(), 1u);
    EXPECT_EQ(second->got[0].second, "hi");
    SendHandler::dispatch(p.get());
    EXPECT_EQ(first->got.size(), 1u);
    EXPECT_EQ(second->got.size(), 2u);
    SendHandler::removeListener(kType, second);
}

TEST_F(ListenerRegistry, AListenerRemovedByAnEarlierOneIsNotCalled) {
    Recorder x, y;
    auto [first, second] = ordered(&x, &y);
    // Lambdas cannot capture a structured binding in C++17, so the pointer is copied into a plain
    // variable.
    Recorder* victim = second;
    // The second listener is registered when the dispatch starts and gone before its turn. A
    // dispatch that followed a list taken at the start without looking again would still call it.
    first->during = [victim](Recorder*) { SendHandler::removeListener(kType, victim); };
    SendHandler::addListener(kType, first);
    SendHandler::addListener(kType, second);
    PacketPtr p = typical();
    SendHandler::dispatch(p.get());
    EXPECT_EQ(first->got.size(), 1u);
    EXPECT_TRUE(second->got.empty());
    SendHandler::removeListener(kType, first);
}

TEST_F(ListenerRegistry, AListenerDestroyedDuringDispatchIsNeitherCalledNorLeftRegistered) {
    auto* x = new Recorder();
    auto* y = new Recorder();
    auto [first, second] = ordered(x, y);
    Recorder* doomed = second;
    // Keeps a second run of the hook from deleting twice, and shows at the end that the hook ran
    // at all.
    bool deleted = false;
    // Its destructor takes it out of the registry; nobody calls removeListener.
    first->during = [&deleted, doomed](Recorder*) {
        if (!deleted) {
            deleted = true;
            delete doomed;
        }
    };
    SendHandler::addListener(kType, first);
    SendHandler::addListener(kType, second);
    PacketPtr p = typical();
    SendHandler::dispatch(p.get());  // ASan reports a call into the freed listener
    EXPECT_TRUE(deleted);
    // The destroyed listener has left the registry and the first one remains; deleting that one
    // below takes out the last entry, so TearDown finds zero.
    EXPECT_EQ(SendHandler::listenerCount(kType), 1u);
    delete first;
}

TEST_F(ListenerRegistry, AListenerAddedDuringDispatchWaitsForTheNextPacket) {
    Recorder a, late;
    Recorder* newcomer = &late;
    // The hook adds the same newcomer at each packet. The second time it is already registered, so
    // it still gets one delivery and needs one removal.
    a.during = [newcomer](Recorder*) { SendHandler::addListener(kType, newcomer); };
    SendHandler::addListener(kType, &a);
    PacketPtr p = typical();
    SendHandler::dispatch(p.get());
    EXPECT_TRUE(late.got.empty());
    SendHandler::dispatch(p.get());
    EXPECT_EQ(late.got.size(), 1u);
    SendHandler::removeListener(kType, &a);
    SendHandler::removeListener(kType, &late);
}

}  // namespace

// Listeners read through one reader over the packet's own bytes: the
// packet's reading position is the same after the dispatch as before, and a
// listener that dispatches the packet again (to a second type) gets its
// reader back where it was.
TEST_F(ListenerRegistry, ADispatchLeavesThePacketsPositionAndANestedOneTheOuterReaders) {
    // The packet passes three readers in turn: the test reads 0x5678, the outer listener starts
    // again at the body and reads the same half, and the nested dispatch starts at the body once
    // more. Each then goes on with 0x1234 from its own place.
    constexpr uint16_t kOther = 0x7702;
    Recorder inner;
    SendHandler::addListener(kOther, &inner);
    uint32_t outerSecondRead = 0;
    bool outerValid = false;
    class Outer : public NetPackageListener {
    public:
        std::function<void(NetPackage*)> body;
        void onReceived(NetPackage* p) override { body(p); }
    } outer;
    outer.body = [&](NetPackage* p) {
        p->readShort();  // half of the u32
        // Dispatch picks the listeners by the packet's type, so the packet is given the second
        // type for the nested call and gets its own back afterwards. Without the change the outer
        // listener would be called again from within itself.
        p->setType(kOther);
        SendHandler::dispatch(p);
        p->setType(kType);
        outerSecondRead = p->readShort();
        p->readString();
        outerValid = p->isValid();
    };
    SendHandler::addListener(kType, &outer);
    PacketPtr p = typical();
    EXPECT_EQ(p->readShort(), 0x5678u);
    SendHandler::dispatch(p.get());
    ASSERT_EQ(inner.got.size(), 1u);
    EXPECT_EQ(inner.got[0].first, 0x12345678u) << "the nested dispatch starts at the body";
    EXPECT_EQ(inner.got[0].second, "hi");
    EXPECT_EQ(outerSecondRead, 0x1234u) << "the outer reader goes on where it was";
    EXPECT_TRUE(outerValid);
    // The position from before the dispatch, two bytes into the body, is back although two
    // listeners have read to the end.
    EXPECT_EQ(p->readShort(), 0x1234u) << "the packet itself goes on where it was";
    EXPECT_EQ(p->readString(), "hi");
    EXPECT_TRUE(p->isValid());
    SendHandler::removeListener(kType, &outer);
    SendHandler::removeListener(kOther, &inner);
}

TEST_F(ListenerRegistry, MoreListenersThanTheInlineSnapshotAllReadTheWholeBody) {
    std::vector<std::unique_ptr<Recorder>> many;
    // Twenty listeners on one type, where the other tests have one or two: a longer list must
    // neither be cut short nor lose the fresh start for each reader.
    for (int i = 0; i < 20; ++i) {
        many.push_back(std::make_unique<Recorder>());
        SendHandler::addListener(kType, many.back().get());
    }
    PacketPtr p = typical();
    SendHandler::dispatch(p.get());
    for (const auto& r : many) {
        ASSERT_EQ(r->got.size(), 1u);
        EXPECT_EQ(r->got[0].second, "hi");
        SendHandler::removeListener(kType, r.get());
    }
}

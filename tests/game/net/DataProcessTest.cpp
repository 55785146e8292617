/*
 * Drives DataProcess passes over the static package queue of SocketController and the record queue
 * of HttpServiceController, and checks who is called, in what order and how often. Small doubles
 * for the scene, the listeners and the guide append to one shared log, and counting subclasses
 * record when packages and records are destroyed. The fixture resets the log and counters before
 * each of its tests and puts the static switches back afterwards. The frame tests also depend on
 * markFrameStart, which sets what processFrame may take.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/DataProcess.h"
#include "game/net/HttpResponseRecord.h"
#include "game/net/HttpServiceController.h"
#include "game/net/HTTPPackageListener.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"
#include "support/qv/QVTestRoots.h"

using namespace quorvel;

namespace {

// Shared by the doubles, so one comparison covers both who was called and in what order. Most
// entries read who:type:value, with the type in decimal: 0x3501 shows as 13569.
std::vector<std::string> g_log;
// Counted in the destructor, so a leaked package shows as a number too low.
int g_packagesDestroyed = 0;
int g_recordsDestroyed = 0;

// A received package whose body is one u32, and which counts its death.
class CountedPackage : public NetPackage {
public:
    ~CountedPackage() override { ++g_packagesDestroyed; }
};

// Everything is set before queueReceived, because from then on the queue has the package and a
// pass on another thread may take and destroy it at once. The returned pointer is therefore good
// only as long as no pass has handled the package.
NetPackage* queued(uint16_t type, uint32_t value, uint8_t flag = 0) {
    auto* packet = new CountedPackage();
    qv::NetMemNode* view = qv::NetMemNode::create(4);
    uint8_t* at = view->reserve(4);
    std::memcpy(at, &value, 4);
    // With no header in the node, the first readInt on the package gives value.
    view->setHeaderLength(0);
    packet->setNode(view);
    // Gives up the reference that came from create. The package has its own since setNode, which
    // keeps the body readable when the pass gets to it.
    view->release();
    packet->setType(type);
    packet->setFlag(flag);
    SocketController::queueReceived(packet);
    return packet;
}

class CountedRecord : public HttpResponseRecord {
public:
    CountedRecord(int32_t code, std::string body) : HttpResponseRecord(code, std::move(body)) {}
    ~CountedRecord() override { ++g_recordsDestroyed; }
};

// Reading the value moves the packet's read position past its only four bytes. A second reader
// gets the same number only if the position is set back in between.
std::string tag(const char* who, NetPackage* packet) {
    return std::string(who) + ":" + std::to_string(packet->getType()) + ":" + std::to_string(packet->readInt());
}

class Scene : public DataProcess {
public:
    void processData(NetPackage* packet) override { g_log.push_back(tag("scene", packet)); }
    void processHttpData(HttpResponseRecord* record) override {
        g_log.push_back("scene-http:" + std::to_string(record->requestCode) + ":" + record->body);
    }
};

class Window : public NetPackageListener {
public:
    explicit Window(std::string name) : m_name(std::move(name)) {}
    // The listener table is static and outlives the test, while windows live on the stack. Without
    // this the table would go on holding a pointer to a dead window.
    ~Window() override { SendHandler::removeListenerFromAll(this); }
    void onReceived(NetPackage* packet) override { g_log.push_back(tag(m_name.c_str(), packet)); }

private:
    std::string m_name;
};

// Has no destructor that unregisters it, unlike Window. AListenerThatDiesIsNoLongerCalled relies
// on the base class doing that.
class HttpWindow : public HTTPPackageListener {
public:
    void onHttpPackage(HttpResponseRecord* record) override {
        g_log.push_back("http-window:" + std::to_string(record->requestCode));
    }
};

// The two calls write different prefixes, so the log shows whether a package went out as an event
// or as an error reply.
class RecordingGuide : public DataProcess::Guide {
public:
    void notifyEvent(NetPackage* packet, int event, int key) override {
        g_log.push_back("guide:" + std::to_string(packet->getType()) + ":" + std::to_string(event) + ":" +
                        std::to_string(key));
    }
    void notifyErrorReply(NetPackage* packet, int event, int key) override {
        g_log.push_back("guide-error:" + std::to_string(packet->getType()) + ":" + std::to_string(event) + ":" +
                        std::to_string(key));
    }
};

RecordingGuide g_guide;
bool g_guideRunning = false;
// Returning null stands for a guide that is not running, which is a different case from having no
// lookup set at all. WithoutAGuideThatStepIsSkipped uses both.
DataProcess::Guide* lookupGuide() {
    return g_guideRunning ? &g_guide : nullptr;
}

class ReceivePump : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_packagesDestroyed = 0;
        g_recordsDestroyed = 0;
        g_guideRunning = false;
        m_controller = new SocketController();
        SocketController::setPackageDispatchEnabled(true);
        DataProcess::setGuideLookup(&lookupGuide);
    }
    void TearDown() override {
        // The lookup and the dispatch switch are static. Left as they are, they would carry over
        // into whichever test runs next.
        DataProcess::setGuideLookup(nullptr);
        SocketController::setPackageDispatchEnabled(true);
        delete m_controller;
        HttpServiceController::destroyInstance();
    }
    // The account service reads (and may repair) its address: never in the
    // user's save area.
    qvtest::QVTestRoots m_roots;
    // Owned by the fixture: made in SetUp and deleted in TearDown. m_roots is a member, so it
    // exists before SetUp and is still there while TearDown destroys the HTTP service.
    SocketController* m_controller = nullptr;
    Scene m_scene;
};

TEST_F(ReceivePump, EachPackagePassesSceneListenersAndGuideBeforeTheNext) {
    Window a("a");
    SendHandler::addListener(0x3501, &a);
    SendHandler::addListener(0x2503, &a);
    g_guideRunning = true;
    queued(0x3501, 1);
    // Flag 1 sends this package to notifyErrorReply instead of notifyEvent. The scene and the
    // listener get it just like the others.
    queued(0x2503, 2, 1);
    queued(0x3501, 3);
    m_scene.process();
    EXPECT_EQ(g_log, (std::vector<std::string>{
                         "scene:13569:1", "a:13569:1", "guide:13569:19:0",
                         "scene:9475:2", "a:9475:2", "guide-error:9475:19:0",
                         "scene:13569:3", "a:13569:3", "guide:13569:19:0"}));
    EXPECT_EQ(g_packagesDestroyed, 3);
    EXPECT_EQ(SocketController::pollReceived(), nullptr);
}

// The scene and both windows each call readInt on a body of only four bytes, so 42 can appear
// three times only if the position is reset before each listener.
TEST_F(ReceivePump, ListenersReadTheBodyFromItsStartWhateverTheSceneConsumed) {
    Window a("a");
    Window b("b");
    SendHandler::addListener(0x3501, &a);
    SendHandler::addListener(0x3501, &b);
    queued(0x3501, 42);
    m_scene.process();
    ASSERT_EQ(g_log.size(), 3u);
    EXPECT_EQ(g_log[0], "scene:13569:42");
    for (size_t i = 1; i < 3; ++i) {
        // Dropping the one-letter name leaves open which of the two windows is called first.
        EXPECT_EQ(g_log[i].substr(1), ":13569:42");
    }
}

// A peer that answers at once: each 0x3501 the scene handles has its
// answer queued while the pass still runs.
class AnsweredScene : public DataProcess {
public:
    void processData(NetPackage* packet) override {
        const uint32_t value = packet->readInt();
        g_log.push_back("scene:" + std::to_string(packet->getType()) + ":" + std::to_string(value));
        // Only 0x3501 is answered, so the 0x3502 answers bring no further ones and the exchange
        // ends.
        if (packet->getType() == 0x3501) queued(0x3502, 10 + value);
    }
    void processHttpData(HttpResponseRecord*) override {}
};

// The first pass handles 1 and 2 while the answers 11 and 12 join the queue behind them. The
// second pass takes those two and the third finds nothing. If a pass ran until the queue was
// empty, all four would show up in the first log.
TEST_F(ReceivePump, APassTakesOnlyWhatWasQueuedWhenItBegan) {
    AnsweredScene scene;
    queued(0x3501, 1);
    queued(0x3501, 2);
    scene.process();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:13569:1", "scene:13569:2"}));
    g_log.clear();
    scene.process();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:13570:11", "scene:13570:12"})) << "the answers, in order";
    scene.process();
    EXPECT_EQ(g_log.size(), 2u);
    EXPECT_EQ(g_packagesDestroyed, 4);
}

// A frame takes what had come when it began: an answer that came during the
// frame (its request sent earlier in the same frame, a quick peer) waits for
// the next frame, as a slow peer's would, in its order.
TEST_F(ReceivePump, AFrameTakesOnlyWhatHadComeWhenItBeganAndTheRestInTheNext) {
    queued(0x3501, 1);
    // Sets the limit for the frame: one package is waiting now, so processFrame may take one,
    // however many arrive later.
    SocketController::markFrameStart();
    queued(0x3501, 2);  // came during the frame, before its pass
    m_scene.processFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:13569:1"}));
    g_log.clear();
    m_scene.processFrame();
    EXPECT_TRUE(g_log.empty()) << "a second pass of the same frame takes nothing new";
    // Package 2 is still waiting and falls under the new mark. Package 3 is queued after it and
    // has to wait for the mark after that.
    SocketController::markFrameStart();
    queued(0x3501, 3);
    m_scene.processFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:13569:2"})) << "the next frame, and only what it began with";
    g_log.clear();
    SocketController::markFrameStart();
    m_scene.processFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:13569:3"}));
    g_log.clear();
    // A frame that began with nothing queued takes nothing.
    SocketController::markFrameStart();
    queued(0x3501, 4);
    m_scene.processFrame();
    EXPECT_TRUE(g_log.empty());
    SocketController::markFrameStart();
    m_scene.processFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:13569:4"}));
    EXPECT_EQ(g_packagesDestroyed, 4);
}

// Counts what it is handed and whether each came in the order sent.
class CountingScene : public DataProcess {
public:
    void processData(NetPackage* packet) override {
        // handled doubles as the next value expected, since the values run up from 0. After one
        // lost package every later value is too high, so a single loss raises outOfOrder for the
        // rest of the run.
        if (packet->readInt() != handled) ++outOfOrder;
        ++handled;
    }
    void processHttpData(HttpResponseRecord*) override {}
    uint32_t handled = 0;
    uint32_t outOfOrder = 0;
};

// The transport queues on its own thread, at any moment: also between a
// frame's look at an empty queue and the rest of its pass. Every packet is
// handed out once, in order (that pass once polled one it then dropped).
TEST_F(ReceivePump, PacketsQueuedWhileFramesRunAreEachHandledOnceInOrder) {
    constexpr uint32_t kPackets = 20000;
    std::atomic<bool> allQueued{false};
    CountingScene scene;
    std::thread transport([&allQueued] {
        for (uint32_t i = 0; i < kPackets; ++i) {
            queued(0x3501, i);
            // A pace a frame can keep up with, so the queue is often empty.
            if (i % 4 == 0) std::this_thread::yield();
        }
        allQueued.store(true);
    });
    // The flag has to be read before the queue count. Once it is true nothing more is added, so a
    // count of 0 is final. The other way round, the last package could be queued between the two
    // reads and be left behind.
    while (!allQueued.load() || SocketController::getQueuedCount() > 0) {
        // Each round needs a new mark, as a frame takes only what was queued at its own start.
        SocketController::markFrameStart();
        scene.processFrame();
    }
    transport.join();
    EXPECT_EQ(scene.handled, kPackets);
    EXPECT_EQ(scene.outOfOrder, 0u);
    EXPECT_EQ(g_packagesDestroyed, int(kPackets));
}

// Switching dispatch off holds packages back without dropping them: none is destroyed, and they
// come out in order once it is on again. Record 0x21, logged as 33, is handled in the first pass,
// and the second adds nothing.
TEST_F(ReceivePump, WithDispatchOffOnlyHttpRecordsAreHandledAndPackagesWaitInOrder) {
    Window a("a");
    SendHandler::addListener(0x3501, &a);
    SocketController::setPackageDispatchEnabled(false);
    queued(0x3501, 1);
    queued(0x3501, 2);
    HttpServiceController::getInstance()->queueResponse(new CountedRecord(0x21, "<r/>"));
    m_scene.process();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene-http:33:<r/>"}));
    EXPECT_EQ(g_packagesDestroyed, 0);
    m_scene.process();
    EXPECT_EQ(g_log.size(), 1u);

    SocketController::setPackageDispatchEnabled(true);
    m_scene.process();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene-http:33:<r/>", "scene:13569:1", "a:13569:1",
                                               "scene:13569:2", "a:13569:2"}));
    EXPECT_EQ(g_packagesDestroyed, 2);
}

TEST_F(ReceivePump, SocketPackagesComeBeforeHttpRecordsWithinOneCall) {
    // Queued ahead of the package on purpose, so the expected order cannot come from arrival time.
    HttpServiceController::getInstance()->queueResponse(new CountedRecord(7, "first"));
    queued(0x1001, 5);
    m_scene.process();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:4097:5", "scene-http:7:first"}));
}

// Code 0x30 has a listener, 0x31 and type 0x7777 have none. The scene gets all three, and for 0x30
// it is called before the listener.
TEST_F(ReceivePump, UnregisteredTypesAndCodesStillReachTheSceneAndAreDestroyed) {
    HttpWindow httpWindow;
    HttpServiceController::getInstance()->addListener(0x30, &httpWindow);
    queued(0x7777, 9);
    HttpServiceController::getInstance()->queueResponse(new CountedRecord(0x31, "x"));
    HttpServiceController::getInstance()->queueResponse(new CountedRecord(0x30, "y"));
    m_scene.process();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:30583:9", "scene-http:49:x", "scene-http:48:y",
                                               "http-window:48"}));
    EXPECT_EQ(g_packagesDestroyed, 1);
    EXPECT_EQ(g_recordsDestroyed, 2);
    EXPECT_EQ(HttpServiceController::getInstance()->queuedCount(), 0u);
}

TEST_F(ReceivePump, WithoutAGuideThatStepIsSkipped) {
    DataProcess::setGuideLookup(nullptr);
    queued(0x3501, 1);
    m_scene.process();
    g_guideRunning = false;
    DataProcess::setGuideLookup(&lookupGuide);
    // Flag 3 takes the package off the plain event path, so a missing guide is tried for both
    // kinds of notice.
    queued(0x3501, 2, 3);
    m_scene.process();
    EXPECT_EQ(g_log, (std::vector<std::string>{"scene:13569:1", "scene:13569:2"}));
    EXPECT_EQ(g_packagesDestroyed, 2);
}

// Takes another listener out while it handles a record.
class RemovingHttpWindow : public HTTPPackageListener {
public:
    // Removes a listener for the very code being dispatched, so the list changes while the service
    // is going through it.
    void onHttpPackage(HttpResponseRecord* record) override {
        g_log.push_back("remover");
        HttpServiceController::getInstance()->removeListener(record->requestCode, victim);
    }
    HTTPPackageListener* victim = nullptr;
};

TEST(HttpServiceController, AListenerRemovedDuringDispatchIsNotCalled) {
    qvtest::QVTestRoots roots;
    g_log.clear();
    RemovingHttpWindow remover;
    HttpWindow victim;
    remover.victim = &victim;
    HttpServiceController::getInstance()->addListener(0x41, &remover);
    HttpServiceController::getInstance()->addListener(0x41, &victim);
    // Lives on the stack and is dispatched twice, which works because dispatch only borrows the
    // record. queueResponse instead takes over a record made with new.
    HttpResponseRecord record(0x41, "r");
    // Listeners are kept in pointer order, so the victim may still come first
    // in this round; once removed it hears nothing more.
    HttpServiceController::getInstance()->dispatch(&record);
    ASSERT_FALSE(g_log.empty());
    // Both orders end this way: the log is either the victim's line followed by remover, or
    // remover alone.
    EXPECT_EQ(g_log.back(), "remover");
    g_log.clear();
    HttpServiceController::getInstance()->dispatch(&record);
    EXPECT_EQ(g_log, (std::vector<std::string>{"remover"}));
    HttpServiceController::destroyInstance();
}

TEST(HttpServiceController, AListenerThatDiesIsNoLongerCalled) {
    qvtest::QVTestRoots roots;
    {
        HttpWindow gone;
        HttpServiceController::getInstance()->addListener(0x40, &gone);
        // Adding the same listener again for the same code changes nothing, so the count stays at
        // 1.
        HttpServiceController::getInstance()->addListener(0x40, &gone);
        EXPECT_EQ(HttpServiceController::getInstance()->listenerCount(0x40), 1u);
    }
    EXPECT_EQ(HttpServiceController::getInstance()->listenerCount(0x40), 0u);
    HttpServiceController::getInstance()->queueResponse(new HttpResponseRecord(0x40, "z"));
    HttpServiceController::destroyInstance();  // frees what is still queued
}

}  // namespace

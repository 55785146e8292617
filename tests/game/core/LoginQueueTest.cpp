// The login queue window: a queued role list (0x2003, flag 4) fills one
// window on the visible host, the panel before the area list, a heartbeat
// follows each answer, "but1" leaves the queue, and an answer without its
// numbers shows nothing.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/NetPackage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "tests/support/net/StandinServer.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::LoginScene;

// Packs the two numbers as a queue answer carries them, position first, each as four bytes with
// the lowest first: 300 becomes 2c 01 00 00, so the body is eight bytes long.
std::vector<uint8_t> queueBody(uint32_t position, uint32_t time) {
    std::vector<uint8_t> b;
    for (uint32_t v : {position, time})
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    return b;
}

class LoginQueueTest : public LoginSceneTest {
protected:
    void SetUp() override {
        LoginSceneTest::SetUp();
        ASSERT_TRUE(server.ok());
        openLogin();
        quorvel::SocketController::connect("127.0.0.1", server.port(), 0);
    }
    // The tag doubles as the z-order. The new layer hangs on the login scene, so the returned
    // pointer is good only until the layer is removed.
    sg2d::SGLayer* addHost(int tag) {
        sg2d::SGLayer* host = sg2d::SGLayer::create();
        login->addChild(host, tag, tag);
        return host;
    }
    void queued(uint32_t position, uint32_t time) {
        nettest::PacketPtr p(nettest::receivedPacket(0x2003, 4, queueBody(position, time)));
        login->processData(p.get());
    }
    // Counts the packets of one type received so far; the kind check keeps other frames, such as
    // preambles, out of the count.
    size_t sent(uint16_t type) {
        size_t n = 0;
        for (const qvtest::StandinFrame& f : server.frames()) n += f.kind == "packet" && f.type == type;
        return n;
    }
    static std::string labelText(ui::UESurfaceNode* window, const char* name) {
        return window->findLabel(name)->getText();
    }
    qvtest::StandinServer server;
};

TEST_F(LoginQueueTest, AnswersRefreshOneWindowAndEachSendsAHeartbeat) {
    sg2d::SGLayer* host = addHost(LoginScene::kTagServerList);
    // Waiting here fixes the starting count at one, so later heartbeats can be put down to the
    // answers.
    ASSERT_TRUE(nettest::eventually([&] { return sent(quorvel::SocketController::kHeartbeatType) == 1; }, 5000))
        << "the connect's heartbeat";
    queued(12, 300);
    ui::UESurfaceNode* window = login->getQueueSurface();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), host);
    EXPECT_EQ(window->getTag(), LoginScene::kTagQueueWindow);
    EXPECT_EQ(labelText(window, "weizhi"), "12");
    EXPECT_EQ(labelText(window, "shijian"), "300");
    // The trailing space is part of the component's name, and the lookup needs it.
    EXPECT_FALSE(window->findComponent("totalcontainers ")->isTouchEnabled());
    // Zero is a valid number and must be shown as "0", unlike an answer that lacks its numbers.
    queued(0, 0);
    EXPECT_EQ(login->getQueueSurface(), window) << "one window";
    EXPECT_EQ(labelText(window, "weizhi"), "0");
    EXPECT_EQ(labelText(window, "shijian"), "0");
    // One heartbeat from the connect plus one for each of the two answers makes three.
    EXPECT_TRUE(nettest::eventually([&] { return sent(quorvel::SocketController::kHeartbeatType) == 3; }, 5000));

    // "but1" leaves the queue.
    login->onComponentClicked(window, window->findButton("but1"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(nettest::eventually([&] { return sent(0x2029) == 1; }, 5000));

    // The window dies with its host.
    host->removeFromParentAndCleanup(true);
    frame();
    EXPECT_EQ(login->getQueueSurface(), nullptr);
}

TEST_F(LoginQueueTest, PanelBeforeTheListAndNoWindowWithoutNumbers) {
    sg2d::SGLayer* list = addHost(LoginScene::kTagServerList);
    sg2d::SGLayer* panel = addHost(LoginScene::kTagRecommended);
    queued(3, 4);
    ASSERT_NE(login->getQueueSurface(), nullptr);
    EXPECT_EQ(login->getQueueSurface()->getParent(), panel);
    EXPECT_EQ(list->getChildByTag(LoginScene::kTagQueueWindow), nullptr);

    // With the panel gone, the list is the host left to take a window, so the check below looks
    // there.
    panel->removeFromParentAndCleanup(true);
    // Three bytes end before the first four-byte number is complete.
    nettest::PacketPtr shortAnswer(nettest::receivedPacket(0x2003, 4, {1, 0, 0}));
    login->processData(shortAnswer.get());
    EXPECT_EQ(list->getChildByTag(LoginScene::kTagQueueWindow), nullptr) << "a failed decode shows nothing";
}

}  // namespace

// The test bed of the playing state: a running director on a controlled
// clock, the pop-up layout mounted, fixed "t<table>/<id>" texts, a fresh data
// store and login record, a stand-in game server the client is connected to
// (everything the client sends is read back from it), the resource parts the
// test says are loaded, and recording factories for the scene codes the
// world switches to.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/layers_scenes/SGScene.h"
#include "game/core/LoginInfo.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/TestBody.h"
#include "tests/game/ui/GameLayoutsSupport.h"
#include "tests/support/net/StandinServer.h"

namespace worldtest {

// The scene codes switched to since the fixture began.
inline std::vector<int>& switchedCodes() {
    static std::vector<int> codes;
    return codes;
}

template <int Code>
sg2d::SGScene* recordingScene() {
    switchedCodes().push_back(Code);
    return sg2d::SGScene::create();
}

inline std::set<std::string>& loadedParts() {
    static std::set<std::string> parts;
    return parts;
}

struct Sent {
    uint16_t type = 0;
    uint8_t flag = 0;
    std::string body;  // hex
};

class WorldSceneTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }

    void SetUp() override {
        uitest::UIFixture::SetUp();
        // Kept alive when a scene switch replaces it as the running scene.
        scene->retain();
        ASSERT_TRUE(layouts.mounted);
        quorvel::g_loginInfo = new quorvel::LoginInfo();
        quorvel::g_loginInfo->roleId = 7;
        quorvel::g_userData = new quorvel::UserData();
        nettest::setNetworkPresent(true);
        savedLoginType = quorvel::PublicConst::getInstance()->getLoginType();
        quorvel::PublicConst::getInstance()->setLoginType(0);
        quorvel::SocketController::setPackageDispatchEnabled(true);
        quorvel::SocketController::setLastError(-1);
        controller = new quorvel::SocketController();
        quorvel::PopUpNode::setShowNewestFirst(false);
        loadedParts() = {"all", "030", "050", "060"};
        quorvel::UserData::setPartReadyQuery([](const std::string& name) { return loadedParts().count(name) > 0; });
        switchedCodes().clear();
        for (int code : {1, 2, 7}) savedFactories[code] = quorvel::MainController::getSceneFactory(code);
        quorvel::MainController::registerSceneFactory(1, &recordingScene<1>);
        quorvel::MainController::registerSceneFactory(2, &recordingScene<2>);
        quorvel::MainController::registerSceneFactory(7, &recordingScene<7>);
        quorvel::MainController::setClearDataPending(0);
        quorvel::MainController::setLoginEntryMode(0);
        // The process's own memory figures would make the world step shed
        // detail for every later test: a neutral headroom instead.
        quorvel::GameWorld::setHeadroomSource([] { return 60; });
        connect("{}");
    }
    void TearDown() override {
        closeGame();
        layer->removeAllChildrenWithCleanup(true);
        frame();
        quorvel::SocketController::close();
        server.reset();
        delete controller;
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
        delete quorvel::g_loginInfo;
        quorvel::g_loginInfo = nullptr;
        quorvel::UserData::setPartReadyQuery(nullptr);
        for (int code : {1, 2, 7}) quorvel::MainController::registerSceneFactory(code, savedFactories[code]);
        quorvel::MainController::setClearDataPending(0);
        quorvel::MainController::setLoginEntryMode(0);
        quorvel::PublicConst::getInstance()->setLoginType(savedLoginType);
        quorvel::GameWorld::setHeadroomSource(nullptr);
        quorvel::PublicConst::getInstance()->reducePlayerDetail = 0;
        quorvel::PublicConst::getInstance()->reduceWorldDetail = 0;
        quorvel::PublicConst::getInstance()->reducePetDetail = 0;
        QVReachability::setInterfaceSource(nullptr);
        quorvel::SocketController::setPackageDispatchEnabled(true);
        quorvel::SocketController::setLastError(-1);
        scene->release();
        uitest::UIFixture::TearDown();
    }

    // The game scene entered as the scene switch would run it: built, on
    // stage, its entry transition finished.
    quorvel::GameScene* openGame() {
        game = quorvel::GameScene::create();
        if (game == nullptr) return nullptr;
        game->retain();
        scene->addChild(game);
        return game;
    }
    void closeGame() {
        if (game == nullptr) return;
        game->removeFromParentAndCleanup(true);
        game->release();
        game = nullptr;
    }
    quorvel::GameWorld* world() { return game != nullptr ? game->getGameWorld() : nullptr; }
    bool dispatch(uint16_t type, const nettest::Body& body = nettest::Body(), uint8_t flag = 0) {
        nettest::PacketPtr p = nettest::reply(type, body, flag);
        return world()->dispatchMessage(p.get());
    }
    // Frames of `step` seconds covering `seconds`; each gives the network a moment.
    void runSeconds(double seconds, double step = 0.1) {
        for (int i = 0; i < int(seconds / step + 0.5); ++i) {
            frame(step);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A fresh stand-in with the given script; the client connected to it
    // and its connect-time frames (preamble, heartbeat) already seen.
    void connect(const std::string& script) {
        quorvel::SocketController::close();
        server = std::make_unique<qvtest::StandinServer>(script);
        ASSERT_TRUE(server->ok());
        quorvel::SocketController::connect("127.0.0.1", server->port(), 0);
        ASSERT_TRUE(server->waitFrames(2, 5000));
        baseline = server->frames().size();
    }

    // What the client sent since the last connect (or the last forget()),
    // once `atLeast` packets arrived or five seconds passed.
    std::vector<Sent> sent(size_t atLeast = 0) {
        server->waitFrames(baseline + atLeast, atLeast > 0 ? 5000 : 300);
        std::vector<Sent> out;
        std::vector<qvtest::StandinFrame> all = server->frames();
        for (size_t i = baseline; i < all.size(); ++i) {
            if (all[i].kind != "packet") continue;
            Sent s;
            s.type = all[i].type;
            s.flag = uint8_t(std::stoi(all[i].hex.substr(22, 2), nullptr, 16));
            s.body = all[i].hex.substr(24);
            out.push_back(s);
        }
        return out;
    }
    std::vector<uint16_t> sentTypes(size_t atLeast = 0) {
        std::vector<uint16_t> out;
        for (const Sent& s : sent(atLeast)) out.push_back(s.type);
        return out;
    }
    void forget() {
        server->waitFrames(baseline + 1000, 200);
        baseline = server->frames().size();
    }

    std::string noticeText() {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
        return line != nullptr ? line->getPlainText() : std::string();
    }
    quorvel::PopUpUI* shownPopUp() {
        quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
        return node != nullptr ? node->getShownPopUp() : nullptr;
    }
    std::string popUpText() {
        quorvel::PopUpUI* shown = shownPopUp();
        return shown != nullptr && shown->getMessageText() != nullptr ? shown->getMessageText()->getPlainText()
                                                                      : std::string();
    }

    widgettest::GameLayouts layouts;
    quorvel::GameScene* game = nullptr;
    quorvel::SocketController* controller = nullptr;
    std::unique_ptr<qvtest::StandinServer> server;
    size_t baseline = 0;
    int32_t savedLoginType = 0;
    quorvel::MainController::SceneFactory savedFactories[8] = {};
};

// The body of a map entry (0x9001): own id, cell (x, y), the map numbers,
// no lists, and the resource level.
inline nettest::Body mapEntry(uint16_t cellX, uint16_t cellY, uint16_t worldId, uint16_t sceneId,
                              uint32_t level = 1) {
    nettest::Body b;
    b.id(0x1100000000000042ull).u16(cellX).u16(cellY).u8(2).u8(1).u8(0).u8(0);
    b.u16(worldId).u16(sceneId).u16(3).str("field");
    b.u16(0).u16(0).u16(0);
    b.u8(0).u32(1).u32(level);
    return b;
}

}  // namespace worldtest

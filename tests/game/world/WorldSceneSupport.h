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
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/net/LoginInfo.h"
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
    int targetWidth() const override;
    int targetHeight() const override;

    void SetUp() override;
    void TearDown() override;

    // The game scene entered as the scene switch would run it: built, on
    // stage, its entry transition finished.
    quorvel::GameScene* openGame();
    void closeGame();
    // The game scene leaves as on a map change, or as on a logout: with the
    // session's data cleared (MainController::ClearAllData) when it goes,
    // openGame() then standing for the next login.
    enum class Leaving { kMapChange, kLogout };
    void leaveGame(Leaving how);
    quorvel::GameWorld* world();
    bool dispatch(uint16_t type, const nettest::Body& body = nettest::Body(), uint8_t flag = 0);
    // Frames of `step` seconds covering `seconds`; each gives the network a moment.
    void runSeconds(double seconds, double step = 0.1);

    // A fresh stand-in with the given script; the client connected to it
    // and its connect-time frames (preamble, heartbeat) already seen.
    void connect(const std::string& script);
    // Waits in real time, at most 20 s, until the stand-in has read and
    // answered every byte the client queued since connect() and the client
    // has taken every byte the stand-in sent: the next frame then handles
    // the answers however long a busy machine kept either side waiting.
    // True at once when the link is down (nothing more comes); false, with
    // a failure, when the counts never met.
    bool waitUntilAnswered();

    // What the client sent since the last connect (or the last forget()),
    // once `atLeast` packets arrived or five seconds passed.
    std::vector<Sent> sent(size_t atLeast = 0);
    std::vector<uint16_t> sentTypes(size_t atLeast = 0);
    // What the client sent of one type since the last forget(), once
    // `atLeast` of that type arrived or five seconds passed. It waits for
    // frames of the type, not of any: a frame sent just before the last
    // forget() can still be on its way on a busy machine, and a wait on the
    // count of all frames would end before the one looked for is in.
    std::vector<Sent> sentOf(uint16_t type, size_t atLeast = 0);
    void forget();
    // The features' handlers of the rows these tests drive through the
    // world's dispatcher, which hands them on (registered by every SetUp).
    static void registerFeatureRows();

    std::string noticeText();
    // The shown notice's colour (0xRRGGBB), -1 without one.
    int noticeRgb();
    quorvel::PopUpUI* shownPopUp();
    std::string popUpText();

    widgettest::GameLayouts layouts;
    quorvel::GameScene* game = nullptr;
    quorvel::SocketController* controller = nullptr;
    std::unique_ptr<qvtest::StandinServer> server;
    size_t baseline = 0;
    // The client's byte counts (all links) when connect() opened this link.
    uint64_t linkQueuedBase = 0;
    uint64_t linkDeliveredBase = 0;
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

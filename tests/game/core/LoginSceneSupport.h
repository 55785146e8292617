// The login scene's test bed: a running director on a controlled clock, the
// pop-up and account-input layouts in a mounted pack, a fresh login record,
// socket login, and the login scene added to the running scene.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/platform/QVCredentialStore.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/platform/QVReachability.h"
#include "game/core/LastLoginFile.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/core/UserData.h"
#include "game/net/HttpServiceController.h"
#include "game/net/LoginInfo.h"
#include "game/net/SocketController.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/ui/GameLayoutsSupport.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace logintest {

using widgettest::element;

// Packet bodies as hex: a little-endian u32, a length-prefixed string, a
// client frame before a role is chosen.
std::string u32(uint32_t v);
std::string str(const std::string& s);
std::string pkt(uint16_t type, const std::string& body);

// One role entry of a role list, as the game server writes it.
std::string roleJson(uint32_t id, const std::string& name);

std::string canvas(const std::string& name, int x, int y, int w, int h);

std::string label(const std::string& name, int x, int y);

// The account input layouts: exactly the widgets the scene looks up.
std::string accountInputLayout(const std::string& name);

std::string imageBox(const std::string& name, int x, int y);

std::string roleSelectLayout();

// One server entry: the name picture, state and mark images, the button.
std::string serverEntryLayout(const std::string& name);

std::string fileNode(const std::string& name, const std::string& file, int x, int y);

std::string serverListLayout();

std::string componentAt(const std::string& kind, const std::string& name, int x, int y, int w, int h,
                               const std::string& childs = "");

// An account-service server entry: the open kind holds the state images,
// the maintenance kind the "weihu" marker.
std::string accountEntryLayout(const std::string& name, bool maintenance);

// The recommended/last-login panel: every slot holds the maintenance and
// the open entry (in that order) and a time label.
std::string recommendedPanelLayout();

std::string areaListLayout();

std::string queueLayout();

std::string roleCreationLayout();

class LoginLayouts {
public:
    LoginLayouts();
    ~LoginLayouts();
    bool mounted = false;
    std::unique_ptr<qvtest::QVTestRoots> roots;
};

class LoginSceneTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }

    void SetUp() override;
    void TearDown() override;

    // The scene as changeScene(1) would run it.
    void openLogin();
    void writeServerAddress(uint16_t port);
    // Frames of 1/60 s until done() or `seconds` of frame time passed; each
    // frame also gives the network a moment.
    bool runUntil(const std::function<bool()>& done, double seconds = 10);
    void runSeconds(double seconds);
    std::string noticeText();
    std::string popUpText();
    bool shown(int tag);
    // A finger down and up over a widget's centre, through the view as the
    // platform gives touches.
    void tapWidget(qv_uiedit::UEComponent* c);

    LoginLayouts layouts;
    quorvel::SocketController* controller = nullptr;
    quorvel::LoginScene* login = nullptr;
    int32_t savedLoginType = 0;
    quorvel::MainController::SceneFactory savedLoadingFactory = nullptr;
};

}  // namespace logintest

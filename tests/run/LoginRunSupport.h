// The client as `make run` starts it, in process and headless, for the run
// tests of the login road and the world: the sample tree served as updates
// through the play-through driver, the stand-in world and its account
// service, and the taps, typing and reading back a player's session needs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "tests/run/PlayDriver.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace loginrun {

namespace fs = std::filesystem;
using quorvel::LoginScene;

inline constexpr int kWidth = 1024;
inline constexpr int kHeight = 768;
inline const std::string kAccount = "sample1";
inline const std::string kPassword = "secret1";

// A login screen's widget by name, wherever it is in the running scene.
qv_uiedit::UEComponent* widget(const std::string& name);
sg2d::SGNode* findNamed(sg2d::SGNode* node, const std::string& name);

bool near(const sg2dtest::RGBA& a, const sg2dtest::RGBA& b);

class LoginRunTest : public ::testing::Test {
protected:
    // The sample tree, served as updates by the stand-in download service,
    // through the play-through driver.
    void SetUp() override;
    void TearDown() override;

    // The stand-in world: the login listener sends the client on to a
    // second listener, as a real login server does. `loginType` 0 points
    // the tree at the world's account service, 1 at its login listener.
    void startWorld(int loginType);
    // The world's listeners go, as on a lost link, and come back on the
    // same ports.
    void stopWorld();
    void restartWorld();
    qvtest::AccountStandin& accountService();

    // At the design screen's size unless told another.
    void startClient(int width = kWidth, int height = kHeight);

    // What a new process would start from: no records, no connection, no
    // cached tables.
    void stopClient();

    void frames(int n);
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600);

    // The view point (pixels, y down) over a widget's centre.
    static sg2d::SGPoint viewPointOf(qv_uiedit::UEComponent* c, float fx = 0.5f, float fy = 0.5f);
    void logIn(const std::string& account = kAccount, const std::string& password = kPassword);
    void tap(const std::string& name);
    // A finger down and up over the widget's centre.
    void tap(qv_uiedit::UEComponent* c);
    // Typed as SDL gives it, then Enter (Done on the keyboard overlay the
    // entry opened).
    void type(const std::string& text);

    // A tap `lift` points above a unit's feet, wherever the camera has gone:
    // the map point through the tap marker's node (the map's space) to the view.
    void tapOnMap(const sg2d::SGPoint& mapPoint, float lift);

    // The colour drawn at a widget's centre in the last frame.
    // (fx, fy): where across the widget, 0.5 the middle.
    sg2dtest::RGBA colourAt(const std::string& name, float fx = 0.5f, float fy = 0.5f);
    void bindFrame();
    void screenshot(const std::string& name);

    // From the login entries over the socket: the server list's first
    // server, the first role, the world.
    void enterWorldFromServerList();
    // The sample world hands over a gift pack on arrival; its window would
    // take the taps meant for the map.
    void closeGiftPack();
    // From the login entries over the account service: the recommended
    // server, the first role, the world.
    void enterWorld();

    LoginScene* loginScene();
    static std::string noticeText();
    static bool shown(int tag);
    qvtest::QVTestRoots& roots();

    std::unique_ptr<runtest::PlaySession> play;
    qvtest::StandinServer* game = nullptr;   // the session's
    qvtest::StandinServer* login = nullptr;  // the session's
    bool sawDownloadScene = false;
};

}  // namespace loginrun

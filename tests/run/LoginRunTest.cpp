// The client as `make run` starts it, in process and headless: the sample
// tree built by tools/make_content.py, the application launched with the
// game controller's services, and the stand-in world of tools/standin/world.py
// on ports the kernel chooses (named by the tree's system.ini). Touches and
// text go in through the GL view as the platform gives them; the screens
// are checked by reading pixels back.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/core/LastLoginFile.h"
#include "game/core/LoginInfo.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/CreateRolesScene.h"
#include "game/world/Player.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/RoleSelectScene.h"
#include "game/core/SelectServerListScene.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/core/TextTable.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemListUI.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/DownloadScene.h"
#include "game/net/HttpServiceController.h"
#include "game/net/SocketController.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/ImageButton.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/BlinkSkill.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/Monster.h"
#include "game/world/Npc.h"
#include "game/world/SpriteExt1.h"
#include "game/world/UnitId.h"
#include "game/world/Unit.h"
#include "game/world/User.h"
#include "engine/base/SGArray.h"
#include "tests/game/core/app/AppTestSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"
#include "tests/run/PlayDriver.h"
#include "tests/support/qv/QVTestRoots.h"

namespace {

namespace fs = std::filesystem;
using quorvel::LoginScene;

[[maybe_unused]] const bool s_nullAudio = (setenv("ALSOFT_DRIVERS", "null", 0), true);

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
const std::string kAccount = "sample1";
const std::string kPassword = "secret1";

sg2d::SGNode* findNamed(sg2d::SGNode* node, const std::string& name);

// A login screen's widget by name, wherever it is in the running scene.
qv_uiedit::UEComponent* widget(const std::string& name) {
    sg2d::SGScene* scene = sg2d::SGDirector::sharedDirector()->getRunningScene();
    return scene != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(findNamed(scene, name)) : nullptr;
}

sg2d::SGNode* findNamed(sg2d::SGNode* node, const std::string& name) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node)) {
        if (c->getName() == name) return c;
    }
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (sg2d::SGNode* found = findNamed(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), name)) {
            return found;
        }
    }
    return nullptr;
}

class LoginRunTest : public ::testing::Test {
protected:
    // The sample tree, served as updates by the stand-in download service,
    // through the play-through driver.
    void SetUp() override {
        play = std::make_unique<runtest::PlaySession>();
        ASSERT_TRUE(play->ok()) << play->error();
    }
    void TearDown() override {
        game = login = nullptr;
        play.reset();
    }

    // The stand-in world: the login listener sends the client on to a
    // second listener, as a real login server does. `loginType` 0 points
    // the tree at the world's account service, 1 at its login listener.
    void startWorld(int loginType) {
        ASSERT_TRUE(play->startWorld(loginType));
        game = play->gameServer();
        login = play->loginServer();
    }
    // The world's listeners go, as on a lost link, and come back on the
    // same ports.
    void stopWorld() {
        play->stopWorld();
        game = login = nullptr;
    }
    void restartWorld() {
        ASSERT_TRUE(play->restartWorld());
        game = play->gameServer();
        login = play->loginServer();
    }
    qvtest::AccountStandin& accountService() { return *play->accountService(); }

    void startClient() {
        ASSERT_TRUE(play->startClient(kWidth, kHeight));
        frames(5);
        // The update scene first; on an empty save area the download scene
        // fetches the packs, then the login scene follows.
        sawDownloadScene = false;
        ASSERT_TRUE(runUntil([&] {
            sawDownloadScene = sawDownloadScene || quorvel::DownloadScene::getInstance() != nullptr;
            return loginScene() != nullptr;
        }, 3000)) << "the login scene: " << noticeText();
    }

    // What a new process would start from: no records, no connection, no
    // cached tables.
    void stopClient() { play->stopClient(); }

    void frames(int n) { play->frames(n); }
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600) { return play->waitUntil(done, maxFrames); }

    // The view point (pixels, y down) over a widget's centre.
    static sg2d::SGPoint viewPointOf(qv_uiedit::UEComponent* c, float fx = 0.5f, float fy = 0.5f) {
        return runtest::PlaySession::viewPointOf(c, fx, fy);
    }
    void logIn(const std::string& account = kAccount, const std::string& password = kPassword) {
        // A newcomer starts on the login menu: its "Log in" opens the entries.
        if (shown(LoginScene::kTagLoginMenu)) tap("button3");
        tap("input1");
        type(account);
        tap("input2");
        type(password);
        tap("button3");
    }
    void tap(const std::string& name) { ASSERT_TRUE(play->tap(name)) << "no visible widget " << name; }
    // A finger down and up over the widget's centre.
    void tap(qv_uiedit::UEComponent* c) {
        ASSERT_NE(c, nullptr);
        play->tapAt(viewPointOf(c));
    }
    // Typed as SDL gives it, then Enter (Done on the keyboard overlay the
    // entry opened).
    void type(const std::string& text) { ASSERT_TRUE(play->type(text)) << "the entry opened no keyboard"; }

    // A tap `lift` points above a unit's feet, wherever the camera has gone:
    // the map point through the tap marker's node (the map's space) to the view.
    void tapOnMap(const sg2d::SGPoint& mapPoint, float lift) {
        quorvel::MapTouchUnit* marker = quorvel::MapTouchUnit::getInstance();
        ASSERT_NE(marker, nullptr);
        const sg2d::SGPoint at = marker->convertToWorldSpace(sg2d::SGPoint(mapPoint.x, mapPoint.y - lift));
        sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
        const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
        int ids[] = {1};
        float xs[] = {(at.x - o.x) / (e.x - o.x)};
        float ys[] = {(at.y - o.y) / (e.y - o.y)};
        sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
        view.handleTouchesBegin(1, ids, xs, ys);
        frames(1);
        view.handleTouchesEnd(1, ids, xs, ys);
        frames(2);
    }

    // The colour drawn at a widget's centre in the last frame.
    // (fx, fy): where across the widget, 0.5 the middle.
    sg2dtest::RGBA colourAt(const std::string& name, float fx = 0.5f, float fy = 0.5f) {
        qv_uiedit::UEComponent* c = widget(name);
        if (c == nullptr) return {0, 0, 0, 0};
        const sg2d::SGPoint p = viewPointOf(c, fx, fy);
        bindFrame();
        return sg2dtest::readPixel(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    }
    void bindFrame() { play->bindFrame(); }
    void screenshot(const std::string& name) { EXPECT_TRUE(play->screenshot(name)); }

    // From the login entries over the socket: the server list's first
    // server, the first role, the world.
    void enterWorldFromServerList() {
        logIn();
        ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); })) << noticeText();
        frames(2);
        tap("fuwuqi");
        ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << noticeText();
        frames(3);
        tap("jinruyouxi");
        ASSERT_TRUE(runUntil([] { return quorvel::GameScene::getInstance() != nullptr &&
                                         quorvel::GameScene::getInstance()->getGameWorld() != nullptr; },
                             1200))
            << noticeText();
        closeGiftPack();
    }
    // The sample world hands over a gift pack on arrival; its window would
    // take the taps meant for the map.
    void closeGiftPack() {
        auto giftPack = [] {
            quorvel::GameScene* scene = quorvel::GameScene::getInstance();
            quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
            quorvel::MenuManage* stack = hud != nullptr ? hud->getMenuManage() : nullptr;
            return stack != nullptr ? dynamic_cast<quorvel::ItemListUI*>(stack->getCurrentMenu()) : nullptr;
        };
        if (runUntil([&] { return giftPack() != nullptr; }, 240)) {
            giftPack()->close();
            frames(2);
        }
    }
    // From the login entries over the account service: the recommended
    // server, the first role, the world.
    void enterWorld() {
        logIn();
        ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRecommended); })) << noticeText();
        frames(2);
        sg2d::SGNode* single = findNamed(loginScene()->getChildByTag(LoginScene::kTagRecommended), "nk5");
        ASSERT_NE(single, nullptr);
        tap(dynamic_cast<qv_uiedit::UEComponent*>(findNamed(single, "fuwuqi")));
        ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << noticeText();
        frames(3);
        tap("jinruyouxi");
        ASSERT_TRUE(runUntil([] { return quorvel::GameScene::getInstance() != nullptr &&
                                         quorvel::GameScene::getInstance()->getGameWorld() != nullptr; },
                             1200))
            << noticeText();
        frames(3);
        closeGiftPack();
    }

    LoginScene* loginScene() { return LoginScene::getInstance(); }
    static std::string noticeText() { return runtest::PlaySession::noticeText(); }
    static bool shown(int tag) { return runtest::PlaySession::shown(tag); }
    qvtest::QVTestRoots& roots() { return play->roots(); }

    std::unique_ptr<runtest::PlaySession> play;
    qvtest::StandinServer* game = nullptr;   // the session's
    qvtest::StandinServer* login = nullptr;  // the session's
    bool sawDownloadScene = false;
};

bool near(const sg2dtest::RGBA& a, const sg2dtest::RGBA& b) { return sg2dtest::nearColor(a, b, 6); }

const sg2dtest::RGBA kField{0xe8, 0xec, 0xf2, 255};

// The tree as it ships, login type 0: the account service logs the
// newcomer in, its recommended panel offers the world's smooth server, the
// world's login listener sends the client on to its game listener.
TEST_F(LoginRunTest, ANewcomerLogsInPicksTheRecommendedServerAndEntersTheGame) {
    startWorld(0);
    qvtest::AccountStandin& account = accountService();
    startClient();
    ASSERT_NE(loginScene(), nullptr);
    EXPECT_TRUE(sawDownloadScene) << "an empty save area fetches the packs first";
    quorvel::TextInputScene* input = loginScene()->getAccountInput();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(shown(LoginScene::kTagLoginMenu)) << "no saved account: the menu first";
    ASSERT_FALSE(input->isVisible());
    screenshot("menu.png");
    tap("button3");
    ASSERT_TRUE(input->isVisible());
    EXPECT_TRUE(input->isAccountLayout());
    // Beside the hint text, inside the entry's frame.
    EXPECT_TRUE(near(colourAt("input1", 0.98f), kField))
        << "the account entry is drawn where its layout puts it: " << colourAt("input1", 0.98f);
    screenshot("login.png");

    logIn();
    EXPECT_EQ(input->getAccountInput()->getText(), kAccount);
    EXPECT_EQ(input->getPasswordInput()->getText(), kPassword);

    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRecommended); }))
        << "the recommended panel: " << noticeText();
    const std::vector<qvtest::AccountRequest> requests = account.requests();
    // The update scene's version check (type 29) comes first.
    auto loginRequest = std::find_if(requests.begin(), requests.end(),
                                     [](const qvtest::AccountRequest& r) { return r.param("type") == "2"; });
    ASSERT_NE(loginRequest, requests.end());
    const qvtest::AccountRequest& request = *loginRequest;
    EXPECT_EQ(request.param("username"), kAccount);
    EXPECT_EQ(request.plain.at("password"), kPassword) << "the password went encrypted with the tree's key";
    // The login answer brings the area's three servers.
    ASSERT_EQ(quorvel::accountServerList.size(), 1u);
    const quorvel::ServerArea& area = quorvel::accountServerList[0];
    ASSERT_EQ(area.servers.size(), 3u);
    EXPECT_EQ(area.servers[0].state, quorvel::ServerInfo::kSmooth);
    EXPECT_EQ(area.servers[1].state, quorvel::ServerInfo::kCrowded);
    EXPECT_EQ(area.servers[2].state, quorvel::ServerInfo::kMaintenance);
    EXPECT_EQ(area.servers[0].port, login->port());
    EXPECT_EQ(quorvel::g_loginInfo->account, kAccount);
    frames(2);
    screenshot("recommended.png");

    // Without a last login the one recommended server is drawn in "nk5";
    // a finger on it connects.
    sg2d::SGNode* single = findNamed(loginScene()->getChildByTag(LoginScene::kTagRecommended), "nk5");
    ASSERT_NE(single, nullptr) << "the single recommended slot shows";
    auto* enter = dynamic_cast<qv_uiedit::UEComponent*>(findNamed(single, "fuwuqi"));
    ASSERT_NE(enter, nullptr);
    tap(enter);

    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << "the role selection: " << noticeText();
    frames(3);
    ASSERT_EQ(loginScene()->getRoles().size(), 2u);
    EXPECT_EQ(loginScene()->getRoles()[0].name, "Aster");
    screenshot("roles.png");
    // The first role's card (card 1) fills the middle of "jiaose".
    ASSERT_NE(widget("jiaose"), nullptr);
    const sg2dtest::RGBA c = colourAt("jiaose");
    EXPECT_TRUE(near(c, (sg2dtest::RGBA{180, 125, 60, 255}))) << c;
    // The chosen server was the world's login listener, which sent the
    // client on to the game listener.
    EXPECT_GE(login->connections(), 1);
    EXPECT_GE(game->connections(), 1);

    // Entering: the loading scene, then the game scene on the sample map
    // with the player on the cell the world names.
    tap("jinruyouxi");
    ASSERT_TRUE(runUntil([] { return quorvel::GameScene::getInstance() != nullptr &&
                                     quorvel::GameScene::getInstance()->getGameWorld() != nullptr; },
                         1200))
        << "the game scene: " << noticeText();
    frames(3);
    quorvel::GameWorld* world = quorvel::GameScene::getInstance()->getGameWorld();
    ASSERT_NE(world->getUser(), nullptr);
    EXPECT_EQ(quorvel::g_userData->mapId, 1);
    EXPECT_FLOAT_EQ(world->getUser()->getPosition().x, 12 * 32 + 16);
    EXPECT_FLOAT_EQ(world->getUser()->getPosition().y, 9 * 32 + 16);
    screenshot("game.png");
    // The sample map's grass, path and water lie where its tiles are (the
    // grass below the hero panel, right of the task panel).
    bindFrame();
    const sg2dtest::RGBA grass = sg2dtest::readPixel(248, kHeight - 1 - 200);
    EXPECT_GT(grass.g, grass.r + 40) << grass;
    EXPECT_GT(grass.g, grass.b + 40) << grass;
    const sg2dtest::RGBA water = sg2dtest::readPixel(560, kHeight - 1 - 400);
    EXPECT_GT(water.b, water.r + 60) << water;
    // The enter-game answer wrote the last login.
    quorvel::LoginInfo saved;
    ASSERT_TRUE(quorvel::LastLoginFile::read(saved));
    EXPECT_EQ(saved.account, kAccount);

    // A second run goes straight to the login screen and offers the
    // remembered account.
    stopClient();
    startClient();
    ASSERT_NE(loginScene(), nullptr);
    EXPECT_FALSE(sawDownloadScene) << "the packs are in the save area";
    input = loginScene()->getAccountInput();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getAccountInput()->getText(), kAccount);
}

// The newcomer registers from the menu in the sample world: the name and
// password checks pass as the keyboard closes, the registration goes out
// and the road logs the new account in up to the server list. Nothing
// typed reaches the log.
TEST_F(LoginRunTest, ANewcomerRegistersFromTheMenuAndIsLoggedIn) {
    startWorld(1);
    sg2d::SGSetLogLevel(sg2d::kSGLogDebug);
    testing::internal::CaptureStdout();
    startClient();
    ASSERT_NE(loginScene(), nullptr);
    ASSERT_TRUE(shown(LoginScene::kTagLoginMenu));
    tap("button2");
    ASSERT_TRUE(shown(LoginScene::kTagRegistration));
    auto* registration =
        dynamic_cast<quorvel::AccountRegistrationScene*>(loginScene()->getChildByTag(LoginScene::kTagRegistration));
    ASSERT_NE(registration, nullptr);
    const std::string name = "fresh01";
    const std::string password = "hidden77";
    tap("input1");
    type(name);
    ASSERT_TRUE(runUntil([&] { return registration->isNameOk(); })) << noticeText();
    tap("input2");
    type(password);
    ASSERT_TRUE(runUntil([&] { return registration->isPasswordOk(); })) << noticeText();
    tap("input3");
    type(password);
    screenshot("registration.png");
    tap("button");
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); })) << "logged in: " << noticeText();
    EXPECT_EQ(quorvel::g_loginInfo->account, name);
    EXPECT_FALSE(shown(LoginScene::kTagRegistration));
    EXPECT_EQ(registration->getNameInput()->getText(), "") << "the form forgets its entries";
    std::vector<uint16_t> types;
    for (const qvtest::StandinFrame& f : login->frames()) {
        if (f.kind == "packet" && f.type != quorvel::SocketController::kHeartbeatType) types.push_back(f.type);
    }
    // The update scene's device report and version check come first.
    EXPECT_EQ(types, (std::vector<uint16_t>{0x1040, 0x1041, 0x1025, 0x1027, 0x1004, 0x1002}));
    const std::string log = testing::internal::GetCapturedStdout();
    sg2d::SGSetLogLevel(sg2d::kSGLogInfo);
    EXPECT_EQ(log.find(password), std::string::npos) << log;
}

// Login type 1: the same world over the socket road, its server list
// scene and the recommended entry there.
TEST_F(LoginRunTest, OverTheSocketRoadTheNewcomerReachesTheRoleCard) {
    startWorld(1);
    startClient();
    ASSERT_NE(loginScene(), nullptr);
    logIn();

    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); })) << "the server list";
    auto* list = dynamic_cast<quorvel::SelectServerListScene*>(loginScene()->getChildByTag(LoginScene::kTagServerList));
    ASSERT_NE(list, nullptr);
    frames(2);
    // The one entry of the world's area is its recommended server.
    ASSERT_NE(widget("jian"), nullptr) << "the recommended mark shows";
    tap("fuwuqi");

    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << "the role selection";
    frames(3);
    ASSERT_EQ(loginScene()->getRoles().size(), 2u);
    screenshot("roles-socket.png");
    const sg2dtest::RGBA c = colourAt("jiaose");
    EXPECT_TRUE(near(c, (sg2dtest::RGBA{180, 125, 60, 255}))) << c;
    EXPECT_GE(login->connections(), 1);
    EXPECT_GE(game->connections(), 1);
}

// The game server goes away under a player in the world. "Retry" leads back
// to the login; while the servers are down "Log in" says why, and once they
// answer again (where they were) the same screen logs in and reaches the
// server's role selection, without a restart.
TEST_F(LoginRunTest, AfterALostLinkTheLoginWorksAgainOnceTheServersAnswer) {
    startWorld(0);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    stopWorld();
    ASSERT_TRUE(runUntil([&] { return widget("but1") != nullptr; }, 1200)) << "the lost-link dialog";
    frames(60);  // it has popped up
    screenshot("lost-link.png");
    tap("but1");  // "Retry"
    ASSERT_TRUE(runUntil([&] { return loginScene() != nullptr; }, 600)) << "back at the login";
    frames(5);
    auto tapLogIn = [&] {
        if (shown(LoginScene::kTagLoginMenu)) tap("button3");
        ASSERT_TRUE(shown(LoginScene::kTagAccountInput)) << "the login entries show";
        tap("button3");  // where "Log in" is drawn
    };
    ASSERT_NO_FATAL_FAILURE(tapLogIn());
    // The transport retries for seconds of real time before it gives up.
    ASSERT_TRUE(play->waitSeconds([&] { return !noticeText().empty(); }, 30)) << "with the servers down Log in says why";
    EXPECT_EQ(noticeText(), "Cannot reach the server.");
    frames(2);
    screenshot("servers-down.png");

    // Back where they were; the same screen logs in.
    ASSERT_NO_FATAL_FAILURE(restartWorld());
    ASSERT_TRUE(runUntil([&] { return noticeText().empty(); }, 1200)) << "the notice goes away";
    ASSERT_NO_FATAL_FAILURE(tapLogIn());
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRecommended) || shown(LoginScene::kTagRoleSelect); }))
        << "logged in again: " << noticeText();
    EXPECT_NE(noticeText(), "The server changed: log in again.");
    if (shown(LoginScene::kTagRecommended)) {
        // The last server is offered first.
        frames(2);
        sg2d::SGNode* last = findNamed(loginScene()->getChildByTag(LoginScene::kTagRecommended), "nk3");
        ASSERT_NE(last, nullptr);
        tap(dynamic_cast<qv_uiedit::UEComponent*>(findNamed(last, "fuwuqi")));
    }
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << "the role selection: " << noticeText();
    frames(3);
    EXPECT_EQ(loginScene()->getRoles().size(), 2u);
    EXPECT_GE(login->connections(), 1);
    EXPECT_GE(game->connections(), 1);
}

// A whole first session at the default level, from the update to the world,
// reads as a short story a user can follow: no traces, nothing of the
// password (not even its length), every line a whole one.
TEST_F(LoginRunTest, AWholeSessionAtTheDefaultLevelIsAShortLog) {
    startWorld(0);
    sg2d::SGSetLogLevel(sg2d::kSGLogInfo);
    struct Capture {
        Capture() { testing::internal::CaptureStdout(); }
        ~Capture() { if (!taken) testing::internal::GetCapturedStdout(); }
        std::string take() { taken = true; return testing::internal::GetCapturedStdout(); }
        bool taken = false;
    } capture;
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const std::string log = capture.take();
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        // How many loads are slow enough to be timed depends on the machine,
        // so those lines are no part of the story; each is still a whole one.
        if (line.rfind("Delay info ===== ", 0) == 0) {
            EXPECT_NE(line.find("(ms)"), std::string::npos) << line;
            continue;
        }
        if (line.empty()) continue;
        lines.push_back(line);
        if (line.find(": warning: ") != std::string::npos) warnings.push_back(line);
    }
    // The steps a user follows: start, packs, log in, connect, enter.
    EXPECT_LE(lines.size() - warnings.size(), 12u) << log;
    // The sample tree lacks some pictures and sounds: each missing file is
    // one warning that names it, however often it is asked for.
    std::vector<std::string> sorted = warnings;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << log;
    EXPECT_LE(lines.size(), 25u) << log;
    for (const std::string& w : warnings) EXPECT_NE(w.find('/'), std::string::npos) << "names its file: " << w;
    EXPECT_EQ(log.find(kPassword), std::string::npos) << log;
    for (const char* trace : {"Substr", "init a", "init g", "android mem", "StatusForFlags", "Http request", "<root>",
                              "initWith", "resetText", "setMaxLength", "create new resource", "set event",
                              "pthread"}) {
        EXPECT_EQ(log.find(trace), std::string::npos) << trace << " at the default level:\n" << log;
    }
}

// The sample accounts behave as a service's: a wrong password is refused
// with the service's own text, on either login road, and the client stays
// on the login screen.
class WrongPasswordRunTest : public LoginRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(WrongPasswordRunTest, IsRefusedWithTheServicesText) {
    const int loginType = GetParam();
    startWorld(loginType);
    startClient();
    logIn(kAccount, "notmine1");
    ASSERT_TRUE(runUntil([&] { return noticeText() == "The account or the password is wrong."; }))
        << "the refusal: " << noticeText();
    frames(30);
    EXPECT_FALSE(shown(LoginScene::kTagRecommended));
    EXPECT_FALSE(shown(LoginScene::kTagServerList));
    EXPECT_EQ(quorvel::g_loginInfo->sign, "") << "nothing of a login was kept";
}

INSTANTIATE_TEST_SUITE_P(BothRoads, WrongPasswordRunTest, ::testing::Values(0, 1));

// The account without roles lands on role creation; the role made there
// enters the world at once.
TEST_F(LoginRunTest, TheAccountWithoutRolesCreatesOneThatEntersTheWorld) {
    startWorld(1);
    startClient();
    logIn("newcomer", "secret3");
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); })) << "the server list: " << noticeText();
    frames(2);
    tap("fuwuqi");
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleCreation); }))
        << "role creation: " << noticeText();
    frames(5);
    screenshot("creation.png");
    // Every class of the carousel, one step of the next arrow each, has its
    // preview figure drawn (all its layers in the tree) and its portrait;
    // eight steps come round to the first class again.
    auto* creation =
        dynamic_cast<quorvel::CreateRolesScene*>(loginScene()->getChildByTag(LoginScene::kTagRoleCreation));
    ASSERT_NE(creation, nullptr);
    ASSERT_TRUE(runUntil([&] { return creation->getPreview() != nullptr; })) << "the recommended race's preview";
    const int first = quorvel::CreateRolesScene::pairIndexOf(creation->getProfession(), creation->getGender());
    for (int step = 0; step < quorvel::CreateRolesScene::kPairCount; ++step) {
        tap("button2");
        ASSERT_TRUE(runUntil([&] { return !creation->isRotating(); })) << "step " << step;
        frames(20);
        const int pair = quorvel::CreateRolesScene::pairIndexOf(creation->getProfession(), creation->getGender());
        EXPECT_EQ(pair, (first + step + 1) % quorvel::CreateRolesScene::kPairCount) << "step " << step;
        ASSERT_NE(creation->getPreview(), nullptr) << "pair " << pair;
        EXPECT_EQ(creation->getPreview()->isAvatarReady(), 1) << "the preview of pair " << pair << " is drawn";
        qv_uiedit::UEComponent* portrait = widget("yuanhua");
        ASSERT_NE(portrait, nullptr);
        EXPECT_GT(portrait->getChildrenCount(), 0u) << "the portrait of pair " << pair;
    }
    tap("kuang");
    type("Wren");
    frames(5);
    tap("button1");
    ASSERT_TRUE(runUntil([] { return quorvel::GameScene::getInstance() != nullptr &&
                                     quorvel::GameScene::getInstance()->getGameWorld() != nullptr; },
                         1200))
        << "the game scene: " << noticeText();
    EXPECT_EQ(quorvel::g_loginInfo->roleId, 1101u) << "the new role's id entered";
}

// "Tutorial" leaves the newcomer on the menu with a word, until the tree
// holds the tutorial.
// The sample tree carries the prologue's script: the tutorial button
// leaves the menu for the loading scene in single mode (without the script
// it would say it is not available, LoginMenuTest).
TEST_F(LoginRunTest, TutorialStartsTheProloguesLoading) {
    startWorld(1);
    startClient();
    ASSERT_TRUE(shown(LoginScene::kTagLoginMenu));
    tap("button4");
    frames(10);
    EXPECT_NE(noticeText(), "The tutorial is not available yet.");
    ASSERT_NE(quorvel::g_userData, nullptr);
    EXPECT_EQ(quorvel::g_userData->tutorialTried, 1);
    EXPECT_EQ(quorvel::MainController::getInstance()->getSceneCode(), quorvel::MainController::kSceneLoading);
}

// The menu's buttons are pictures, not flat boxes: the face keeps the
// layout's colour, one edge is lit and the opposite one shaded.
TEST_F(LoginRunTest, ButtonsAreFramedAroundTheirLayoutColour) {
    startWorld(1);
    startClient();
    ASSERT_TRUE(shown(LoginScene::kTagLoginMenu));
    frames(2);
    qv_uiedit::UEComponent* button = widget("button3");
    ASSERT_NE(button, nullptr);
    const float h = float(button->getHeight());
    ASSERT_GT(h, 10.0f);
    auto luma = [](const sg2dtest::RGBA& c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; };
    const sg2dtest::RGBA face = colourAt("button3", 0.2f, 0.5f);
    const sg2dtest::RGBA nearEdge = colourAt("button3", 0.2f, 1.5f / h);
    const sg2dtest::RGBA farEdge = colourAt("button3", 0.2f, 1.0f - 1.5f / h);
    EXPECT_TRUE(near(face, sg2dtest::RGBA{0xd2, 0xa0, 0x3c, 255})) << "the face is the layout's colour: " << face;
    EXPECT_GT(std::abs(luma(nearEdge) - luma(farEdge)), 40)
        << "one edge lit, the other shaded: " << nearEdge << " and " << farEdge;
    const sg2dtest::RGBA rim = colourAt("button3", 0.2f, 0.2f / h);
    EXPECT_LT(luma(rim), luma(face) / 2) << "a dark outline: " << rim;
}

// The names of the resources a log says failed to load, one each, in the
// order first met.
std::vector<std::string> failedLoads(const std::string& log) {
    static const char* const kMarks[] = {"initCellResourceBIN failed]: ", "initCellResourceXML failed]: ",
                                         "SGTextureCache: cannot load ",   "SGTexture2D: cannot read picture file ",
                                         "SGTexture2D: cannot decode picture file ", "sgaudio: cannot decode ",
                                         "no layout ",                     "[Not Find]: "};
    std::vector<std::string> names;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // A level word may follow the module ("SGTexture2D: warning: cannot read ...").
        for (const char* level : {"error: ", "warning: ", "info: ", "debug: "}) {
            for (size_t at; (at = line.find(level)) != std::string::npos;) line.erase(at, std::strlen(level));
        }
        for (const char* mark : kMarks) {
            const size_t at = line.find(mark);
            if (at == std::string::npos) continue;
            std::string name = line.substr(at + std::strlen(mark));
            name = name.substr(0, name.find_first_of("] \r"));
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

class ResourceCoverageRunTest : public LoginRunTest {
protected:
    // The newcomer's road from the first start to a few seconds in the
    // world; the failed loads of its log.
    std::vector<std::string> failedLoadsOnTheRoad() {
        startWorld(0);
        testing::internal::CaptureStdout();
        startClient();
        logIn();
        bool inWorld = runUntil([&] { return shown(LoginScene::kTagRecommended); });
        sg2d::SGNode* single =
            inWorld ? findNamed(loginScene()->getChildByTag(LoginScene::kTagRecommended), "nk5") : nullptr;
        auto* enter = dynamic_cast<qv_uiedit::UEComponent*>(findNamed(single, "fuwuqi"));
        if (enter != nullptr) tap(enter);
        inWorld = enter != nullptr && runUntil([&] { return shown(LoginScene::kTagRoleSelect); });
        if (inWorld) {
            frames(3);
            tap("jinruyouxi");
            inWorld = runUntil([] { return quorvel::GameScene::getInstance() != nullptr &&
                                           quorvel::GameScene::getInstance()->getGameWorld() != nullptr; },
                               1200);
            frames(60);
            // A tap on the ground shows the tap marker and sets the character off.
            const sg2d::SGPoint at = quorvel::GameScene::getInstance()->getGameWorld()->getUser()->getPosition();
            int ids[] = {1};
            float xs[] = {at.x + 64};
            float ys[] = {at.y};
            sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
            view.handleTouchesBegin(1, ids, xs, ys);
            frames(1);
            view.handleTouchesEnd(1, ids, xs, ys);
            frames(60);
        }
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(inWorld) << "the road reached the world: " << noticeText();
        return failedLoads(log);
    }

};

// Everything the client asks for on the road to the world is in the tree.
TEST_F(ResourceCoverageRunTest, TheRoadToTheWorldLoadsEveryResource) {
    const std::vector<std::string> failed = failedLoadsOnTheRoad();
    std::string list;
    for (const std::string& name : failed) list += "\n  " + name;
    EXPECT_TRUE(failed.empty()) << failed.size() << " resources failed to load:" << list;
}

// A file taken out of the tree is named by the same check.
TEST_F(ResourceCoverageRunTest, AMissingFileIsNamed) {
    ASSERT_TRUE(fs::remove(roots().res("load/output/effect.xml")));
    const std::vector<std::string> failed = failedLoadsOnTheRoad();
    EXPECT_EQ(failed, std::vector<std::string>{"res://load/output/effect.xml"});
}

// A box of the last frame, bottom-left corner (x, y) in view pixels with y
// down, as RGBA rows.
std::vector<sg2dtest::RGBA> pixelsOf(int x, int y, int w, int h) {
    std::vector<sg2dtest::RGBA> out;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) out.push_back(sg2dtest::readPixel(x + i, kHeight - 1 - (y - j)));
    }
    return out;
}

// Pixels of a box that are not the meadow's grass: the figure drawn there.
int figurePixels(const std::vector<sg2dtest::RGBA>& box) {
    int n = 0;
    for (const sg2dtest::RGBA& c : box) n += !(c.g > c.r + 40 && c.g > c.b + 40) ? 1 : 0;
    return n;
}

// The player's character stands on the sample map with its figure; a tap
// on a cell shows the tap marker, the character walks there with its walk
// frames (other pixels than its standing ones) and stops on the cell.
TEST_F(LoginRunTest, TheCharacterWalksToATappedCellWithItsWalkFrames) {
    startWorld(1);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorldFromServerList());
    // The task panel at the left edge lies over the start cell: put away.
    if (quorvel::TouchTaskTeam* panel = quorvel::TouchTaskTeam::getInstance()) panel->setShown(true);
    frames(30);
    quorvel::User* user = quorvel::GameScene::getInstance()->getGameWorld()->getUser();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->isAvatarReady()) << "every layer of the figure loaded";
    const sg2d::SGPoint start = user->getPosition();
    // The camera has not moved from the map's corner: map pixels are view pixels.
    bindFrame();
    // The boxes stop under the hero panel, which covers the map's top rows.
    const std::vector<sg2dtest::RGBA> standing =
        pixelsOf(int(start.x) - 30, int(start.y) + 10, 60, 60);
    EXPECT_GT(figurePixels(standing), 400) << "the standing figure is drawn at the character's cell";
    screenshot("walk-before.png");

    // Three cells to the right, on the same row.
    const sg2d::SGPoint goal(start.x + 3 * 32, start.y);
    int ids[] = {1};
    float xs[] = {goal.x};
    float ys[] = {goal.y};
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    view.handleTouchesBegin(1, ids, xs, ys);
    frames(1);
    view.handleTouchesEnd(1, ids, xs, ys);
    frames(2);
    bindFrame();
    EXPECT_GT(figurePixels(pixelsOf(int(goal.x) - 24, int(goal.y) + 24, 48, 48)), 40)
        << "the tap marker shows on the tapped cell";
    ASSERT_TRUE(runUntil([&] { return user->getPosition().x > start.x + 20; }, 120)) << "the character set off";
    bindFrame();
    const sg2d::SGPoint now = user->getPosition();
    const std::vector<sg2dtest::RGBA> walking = pixelsOf(int(now.x) - 30, int(now.y) + 10, 60, 60);
    screenshot("walk-during.png");
    EXPECT_GT(figurePixels(walking), 400) << "the figure walks with the character";
    int differing = 0;
    for (size_t i = 0; i < standing.size(); ++i) differing += sg2dtest::nearColor(standing[i], walking[i], 8) ? 0 : 1;
    EXPECT_GT(differing, 200) << "a walk frame is not the standing frame";

    // It stops once within a tick's walk of the point.
    ASSERT_TRUE(runUntil([&] { return std::fabs(user->getPosition().x - goal.x) < 8.0f; }, 600))
        << "the character reached the tapped cell: " << user->getPosition().x;
    EXPECT_NEAR(user->getPosition().y, start.y, 1.0f);
    frames(30);
    EXPECT_NEAR(user->getPosition().x, goal.x, 8.0f) << "and stays there";
    bindFrame();
    EXPECT_GT(figurePixels(pixelsOf(int(goal.x) - 30, int(goal.y) + 10, 60, 60)), 400);
    EXPECT_LT(figurePixels(pixelsOf(int(start.x) - 30, int(start.y) + 10, 60, 60)), 100)
        << "nothing is left where it stood";
    screenshot("walk-after.png");
}

// The sample map is peopled: the stand-in world's two NPCs stand at their
// places with their pictures, monsters of two kinds wander, and another
// player walks his route.
TEST_F(LoginRunTest, TheSampleMapHoldsNpcsMonstersAndAnotherPlayerThatMove) {
    startWorld(1);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorldFromServerList());
    quorvel::GameWorld* world = quorvel::GameScene::getInstance()->getGameWorld();
    struct Kind {
        int templateId;
        const char* what;
    };
    const Kind kinds[] = {{5001, "the merchant"}, {5002, "the storyteller"}, {6001, "a Bonca"}, {6002, "a Pillbug"}};
    ASSERT_TRUE(runUntil([&] {
        for (const Kind& k : kinds) {
            if (world->findNearestByTemplate(k.templateId) == nullptr) return false;
        }
        return world->findUnitById(2001) != nullptr;
    }, 300)) << "every unit of the sample map arrived";
    frames(10);
    for (const Kind& k : kinds) {
        quorvel::Unit* u = world->findNearestByTemplate(k.templateId);
        ASSERT_NE(u, nullptr) << k.what;
        EXPECT_NE(u->getPicture(), nullptr) << k.what << " has its picture";
        EXPECT_NE(u->getPicture() != nullptr ? u->getPicture()->getCellSprite() : nullptr, nullptr)
            << k.what << "'s picture loaded";
    }
    screenshot("units.png");
    quorvel::Unit* monster = world->findNearestByTemplate(6001);
    quorvel::Unit* walker = world->findUnitById(2001);
    const sg2d::SGPoint monsterAt = monster->getPosition();
    const sg2d::SGPoint walkerAt = walker->getPosition();
    const sg2d::SGPoint npcAt = world->findNearestByTemplate(5001)->getPosition();
    // The world moves them every few seconds of real time.
    EXPECT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return monster->getPosition().x != monsterAt.x || monster->getPosition().y != monsterAt.y;
    }, 1000)) << "the monster wandered";
    EXPECT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return walker->getPosition().x != walkerAt.x || walker->getPosition().y != walkerAt.y;
    }, 1000)) << "the other player walked on";
    EXPECT_EQ(world->findNearestByTemplate(5001)->getPosition().x, npcAt.x) << "the NPC stays at its place";
    screenshot("units-later.png");
}

// A monster fights: tapped once it is the target, tapped again the player
// walks up and attacks it with the default attack; it loses hit points,
// dies with its death frames and leaves a drop that the player takes; after
// a while it stands at home again with its full hit points.
TEST_F(LoginRunTest, AnAttackedMonsterDiesDropsWhatThePlayerTakesAndComesBack) {
    startWorld(1);
    testing::internal::CaptureStdout();
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorldFromServerList());
    quorvel::GameWorld* world = quorvel::GameScene::getInstance()->getGameWorld();
    quorvel::User* user = world->getUser();
    ASSERT_NE(user, nullptr);
    // The world's Pillbug number 13 (a monster: type 1 in byte 7).
    const uint8_t idBytes[quorvel::UnitId::kSize] = {13, 0, 0, 0, 0, 0, 0, 1};
    const quorvel::UnitId id(idBytes);
    ASSERT_TRUE(runUntil([&] { return world->findUnit(&id) != nullptr; }, 300)) << "the monster arrived";
    frames(10);
    auto* monster = dynamic_cast<quorvel::Monster*>(world->findUnit(&id));
    ASSERT_NE(monster, nullptr);
    const int32_t full = monster->getMaxHp();
    ASSERT_GT(full, 0);
    const size_t before = game->frames().size();
    auto tapAt = [&](sg2d::SGPoint mapPoint) { tapOnMap(mapPoint, 16); };
    auto attacks = [&] {
        int n = 0;
        const std::vector<qvtest::StandinFrame> all = game->frames();
        for (size_t i = before; i < all.size(); ++i) {
            // Header 12 bytes, then the target's id.
            n += all[i].type == 0x9102 && all[i].hex.compare(24, 16, "0d00000000000001") == 0 ? 1 : 0;
        }
        return n;
    };
    tapAt(monster->getPosition());
    EXPECT_EQ(user->getTarget(), monster) << "one tap makes it the target";
    tapAt(monster->getPosition());
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return attacks() > 0;
    }, 1500)) << "the player walked up and attacked";
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return monster->getHp() < full;
    }, 300)) << "the hit took its hit points";
    // The hit shows its sparks over the monster.
    bool sparks = false;
    sg2d::SGArray* children = monster->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* spark = dynamic_cast<quorvel::BlinkSkill*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        sparks = sparks || (spark != nullptr && spark->getPicture() != nullptr &&
                            spark->getPicture()->getCellSprite() != nullptr);
    }
    EXPECT_TRUE(sparks) << "the hit effect plays with its picture";
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return monster->isDead() != 0;
    }, 1500)) << "further attacks killed it: " << monster->getHp() << " of " << full;
    frames(4);
    ASSERT_NE(monster->getPicture(), nullptr);
    const int dying = std::abs(monster->getPicture()->getSignedAnimation());
    EXPECT_GE(dying, 15) << "it plays its death frames";
    EXPECT_LE(dying, 17);
    screenshot("fight-dead.png");

    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return world->findNearestByTemplate(7001) != nullptr;
    }, 300)) << "it left a drop";
    quorvel::Unit* drop = world->findNearestByTemplate(7001);
    EXPECT_NE(drop->getPicture() != nullptr ? drop->getPicture()->getCellSprite() : nullptr, nullptr)
        << "the drop has its picture";
    const sg2d::SGPoint dropAt = drop->getPosition();
    // Selected, then walked up to; a tap within reach takes it.
    tapAt(dropAt);
    EXPECT_EQ(user->getTarget(), drop) << "a tap on the drop over the fallen monster selects the drop";
    tapAt(dropAt);
    ASSERT_TRUE(runUntil([&] { return user->getFollowTarget() == nullptr; }, 600)) << "the player walked up";
    tapAt(dropAt);
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return world->findNearestByTemplate(7001) == nullptr;
    }, 1500)) << "the player took the drop";

    // It comes back at home with its full hit points.
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto* back = dynamic_cast<quorvel::Monster*>(world->findUnit(&id));
        return back != nullptr && back->isDead() == 0;
    }, 1500)) << "the monster came back";
    auto* back = dynamic_cast<quorvel::Monster*>(world->findUnit(&id));
    EXPECT_EQ(back->getHp(), full);
    screenshot("fight-back.png");
    // Numbers, rings, sparks, voices, the drop: everything the fight showed was there.
    const std::vector<std::string> failed = failedLoads(testing::internal::GetCapturedStdout());
    std::string list;
    for (const std::string& name : failed) list += "\n  " + name;
    EXPECT_TRUE(failed.empty()) << failed.size() << " resources failed to load:" << list;
}

// On the sample map the HUD stands over the world: the function buttons
// with their pictures, the strip with the mail the world announced (its icon
// hopping), the online gift counting and the skill arrow of the level-up;
// the game scene's toggle brings in the main menu with its entries.
TEST_F(LoginRunTest, OnTheMapTheHudShowsItsButtonsTheStripAndTheMainMenu) {
    startWorld(0);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(runUntil([] {
        quorvel::MailRepair* s = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* arrow = s != nullptr ? s->find("jiantou") : nullptr;
        return arrow != nullptr && arrow->isVisible();
    }, 300)) << "the level-up raised the skill arrow";
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->find("youjian")->isVisible());
    EXPECT_TRUE(strip->find("lb2")->isVisible());
    EXPECT_EQ(quorvel::MailRepair::getOnlineGiftPhase(), quorvel::MailRepair::kGiftCounting);
    // Its one-second tick follows the frame clock, which may be real time.
    EXPECT_TRUE(runUntil([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return quorvel::MailRepair::getOnlineGiftSeconds() < 3700;
    }, 600)) << "the gift counts down";
    // The mail icon hops: its height changes within a second.
    const float mailY = strip->find("youjian")->getPositionY();
    EXPECT_TRUE(runUntil([&] { return strip->find("youjian")->getPositionY() != mailY; }, 120));
    frames(2);
    screenshot("hud.png");

    // Button 0's picture: the reward centre's blue, drawn near its corner.
    ui::ImageButton* reward = hud->getFunctionButton(0);
    ASSERT_NE(reward, nullptr);
    const sg2d::SGSize size = reward->getContentSize();
    const sg2d::SGPoint corner = reward->convertToWorldSpace(sg2d::SGPoint(size.width * 0.2f, size.height * 0.2f));
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    const int vx = static_cast<int>((corner.x - o.x) / (e.x - o.x));
    const int vy = static_cast<int>((corner.y - o.y) / (e.y - o.y));
    bindFrame();
    const sg2dtest::RGBA button = sg2dtest::readPixel(vx, kHeight - 1 - vy);
    EXPECT_GT(button.b, button.r + 60) << button;
    // The mail icon's tile.
    const sg2dtest::RGBA mail = colourAt("youjian", 0.1f, 0.15f);
    EXPECT_TRUE(near(mail, sg2dtest::RGBA{0x3c, 0x78, 0xd2, 255})) << mail;

    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(runUntil([] {
        quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
        return menu != nullptr && menu->isSlidIn();
    }, 200)) << "the menu slid in";
    frames(2);
    screenshot("main-menu.png");
    EXPECT_FALSE(reward->isVisible()) << "the menu hides the HUD's buttons";
    const sg2dtest::RGBA entry = colourAt("1", 0.1f, 0.15f);
    EXPECT_TRUE(near(entry, sg2dtest::RGBA{0x3c, 0x78, 0xb4, 255})) << entry;
    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(runUntil([] { return quorvel::MainMenuUI::getInstance() == nullptr; }, 300));
    frames(2);
    EXPECT_TRUE(reward->isVisible());
}

// The merchant of the sample map: tapped twice the player walks up to him
// and his dialog opens with what he says, his question topic and one row
// per service his function word gives; every row draws its text and icon.
TEST_F(LoginRunTest, TouchingTheMerchantOpensHisDialogWithItsEntries) {
    startWorld(1);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorldFromServerList());
    quorvel::GameWorld* world = quorvel::GameScene::getInstance()->getGameWorld();
    ASSERT_TRUE(runUntil([&] { return world->findNearestByTemplate(5001) != nullptr; }, 300));
    frames(10);
    auto* merchant = dynamic_cast<quorvel::Npc*>(world->findNearestByTemplate(5001));
    ASSERT_NE(merchant, nullptr);
    EXPECT_NE(merchant->getFunctions(), 0u) << "his record carries a function word";
    auto tapAt = [&](sg2d::SGPoint mapPoint) { tapOnMap(mapPoint, 30); };
    quorvel::User* user = world->getUser();
    tapAt(merchant->getPosition());
    EXPECT_EQ(user->getTarget(), merchant) << "one tap makes him the target";
    tapAt(merchant->getPosition());
    EXPECT_NE(user->getFollowTarget(), nullptr) << "a second walks up to him";
    ASSERT_TRUE(runUntil([&] { return user->getFollowTarget() == nullptr; }, 600)) << "the player walked up";
    frames(5);
    // Within reach, a tap talks to him.
    tapAt(merchant->getPosition());
    ASSERT_TRUE(runUntil([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->getWindow() != nullptr;
    }, 1200)) << "the dialog opened: " << noticeText();
    frames(5);
    screenshot("npc-dialog.png");
    quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
    EXPECT_TRUE(menu->getWindow()->isFullLayout());
    EXPECT_EQ(menu->getEntryLabels(), (std::vector<std::string>{"Shop", "Ask a question", "Teleport"}));
    EXPECT_EQ(menu->getWindow()->getRowCount(), 4) << "the topic and three entries";

    // The shop row: its map icon (the sample atlas's green badge) and its
    // white text on the row's colour.
    qv_uiedit::UEComponent* shop = menu->findEntryButton("Shop");
    ASSERT_NE(shop, nullptr);
    auto* row = static_cast<qv_uiedit::UEComponent*>(shop->getParent());
    qv_uiedit::UEComponent* icon = row->findChildByName("b2", true);
    qv_uiedit::UEComponent* text = row->findChildByName("b3", true);
    ASSERT_TRUE(icon != nullptr && text != nullptr);
    auto pixelOf = [&](qv_uiedit::UEComponent* c, float fx, float fy) {
        const sg2d::SGPoint p = viewPointOf(c, fx, fy);
        bindFrame();
        return sg2dtest::readPixel(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    const sg2dtest::RGBA badge = pixelOf(icon, 0.5f, 0.5f);
    EXPECT_TRUE(near(badge, sg2dtest::RGBA{70, 160, 90, 255})) << badge;
    int lit = 0;
    for (int i = 0; i < 40; ++i) {
        const sg2dtest::RGBA c = pixelOf(text, 0.01f + 0.005f * float(i), 0.5f);
        lit += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
    }
    EXPECT_GT(lit, 2) << "the entry's text is drawn in white";
}

}  // namespace

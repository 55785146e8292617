// The client as `make run` starts it, in process and headless: the sample
// tree built by tools/make_content.py, the application launched with the
// game controller's services, and the stand-in world of tools/standin/world.py
// on ports the kernel chooses (named by the tree's system.ini). Touches and
// text go in through the GL view as the platform gives them; the screens
// are checked by reading pixels back.
// LoginWorldRunTest.cpp: the same client in the world.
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
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/core/LastLoginFile.h"
#include "game/net/LoginInfo.h"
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
#include "game/ui/TextTable.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemListUI.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/DownloadScene.h"
#include "game/net/HttpServiceController.h"
#include "game/net/SocketController.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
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
#include "game/net/UnitId.h"
#include "game/world/Unit.h"
#include "game/world/User.h"
#include "engine/base/SGArray.h"
#include "tests/game/core/app/AppTestSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"
#include "tests/run/PlayDriver.h"
#include "tests/support/qv/QVTestRoots.h"

#include "tests/run/LoginRunSupport.h"

namespace {

using namespace loginrun;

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
    // The first role's card (card 4: the first class of race 2, gender 1)
    // fills the middle of "jiaose".
    ASSERT_NE(widget("jiaose"), nullptr);
    const sg2dtest::RGBA c = colourAt("jiaose");
    EXPECT_TRUE(near(c, (sg2dtest::RGBA{180, 140, 60, 255}))) << c;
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
    EXPECT_EQ(quorvel::g_userData->scene().mapId, 1);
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
    EXPECT_TRUE(near(c, (sg2dtest::RGBA{180, 140, 60, 255}))) << c;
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

// The same lost link with every server gone, the account service too (a
// stopped `make run`): "Log in" tries, and after its tries says that the
// server cannot be reached; it never just stops.
TEST_F(LoginRunTest, AfterALostLinkWithEveryServerDownLogInSaysTheServerCannotBeReached) {
    startWorld(0);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    stopWorld();
    accountService().stop();
    ASSERT_TRUE(runUntil([&] { return widget("but1") != nullptr; }, 1200)) << "the lost-link dialog";
    frames(60);
    tap("but1");  // "Retry"
    ASSERT_TRUE(runUntil([&] { return loginScene() != nullptr; }, 600)) << "back at the login";
    frames(5);
    if (shown(LoginScene::kTagLoginMenu)) tap("button3");
    ASSERT_TRUE(shown(LoginScene::kTagAccountInput)) << "the login entries show";
    tap("button3");  // "Log in"
    auto said = [] {
        quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
        quorvel::PopUpUI* box = node != nullptr ? node->getShownPopUp() : nullptr;
        const std::string boxText = box != nullptr && box->getMessageText() != nullptr
                                        ? box->getMessageText()->getPlainText() : std::string();
        return boxText.empty() ? noticeText() : boxText;
    };
    ASSERT_TRUE(play->waitSeconds([&] { return !said().empty(); }, 60)) << "with every server down Log in says why";
    frames(2);
    screenshot("all-servers-down.png");
    EXPECT_EQ(said(), "Cannot reach the server.");
}

// A first start whose servers go away before the first Log in (a `make run`
// whose stand-ins stopped): Log in tries, then says the server cannot be
// reached, on the form it was tapped on.
TEST_F(LoginRunTest, TheFirstLogInWithEveryServerDownSaysTheServerCannotBeReached) {
    startWorld(0);
    startClient();
    ASSERT_TRUE(shown(LoginScene::kTagLoginMenu));
    stopWorld();
    accountService().stop();
    tap("button3");
    ASSERT_TRUE(shown(LoginScene::kTagAccountInput)) << "the login entries show";
    logIn();
    auto said = [] {
        quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
        quorvel::PopUpUI* box = node != nullptr ? node->getShownPopUp() : nullptr;
        const std::string boxText = box != nullptr && box->getMessageText() != nullptr
                                        ? box->getMessageText()->getPlainText() : std::string();
        return boxText.empty() ? noticeText() : boxText;
    };
    ASSERT_TRUE(play->waitSeconds([&] { return !said().empty(); }, 60)) << "with every server down Log in says why";
    EXPECT_EQ(said(), "Cannot reach the server.");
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
                              "pthread", "Delay info", "###", "ClearAllData", "scz_effect"}) {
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
    // eight steps come round to the first class again. The lit figure in
    // the carousel's middle is the chosen class's own: the four classes
    // show four different figures.
    auto* creation =
        dynamic_cast<quorvel::CreateRolesScene*>(loginScene()->getChildByTag(LoginScene::kTagRoleCreation));
    ASSERT_NE(creation, nullptr);
    ASSERT_TRUE(runUntil([&] { return creation->getPreview() != nullptr; })) << "the recommended race's preview";
    const int first = quorvel::CreateRolesScene::pairIndexOf(creation->getProfession(), creation->getGender());
    std::map<int, std::vector<uint8_t>> figureOfClass;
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
        // The pixels over the figure (its feet at the node's place), clear
        // of the carousel's neighbouring shadows.
        const runtest::Picture shot = play->readFrame();
        const sg2d::SGPoint feet = runtest::PlaySession::viewPointOf(creation->getPreview(), 0.5f, 0.0f);
        std::vector<uint8_t> box;
        for (int y = int(feet.y) - 100; y < int(feet.y) + 10; ++y) {
            for (int x = int(feet.x) - 45; x < int(feet.x) + 45; ++x) {
                if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
                const size_t at = (size_t(y) * size_t(shot.width) + size_t(x)) * 4;
                box.insert(box.end(), shot.rgba.begin() + long(at), shot.rgba.begin() + long(at) + 3);
            }
        }
        figureOfClass.emplace(creation->getProfession(), std::move(box));
    }
    ASSERT_EQ(figureOfClass.size(), 4u) << "the four classes";
    for (auto a = figureOfClass.begin(); a != figureOfClass.end(); ++a) {
        for (auto b = std::next(a); b != figureOfClass.end(); ++b) {
            EXPECT_NE(a->second, b->second) << "classes " << a->first << " and " << b->first << " show one figure";
        }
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

// Where the window is wider than the design the role creation's backdrop
// fills the window and its controls stand in the middle; the carousel's
// figures stay inside the strip's frame: the one the scene keeps before
// the strip's start, and those sliding past either edge while the carousel
// steps, draw nothing beside it. The figures inside are all drawn.
class RoleCreationRunTest : public LoginRunTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The newcomer's road to the role creation at the test's window size,
    // until the recommended race's preview is drawn.
    void openRoleCreation(quorvel::CreateRolesScene*& creation) {
        const auto [w, h] = GetParam();
        startWorld(1);
        startClient(w, h);
        logIn("newcomer", "secret3");
        ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); }))
            << "the server list: " << noticeText();
        frames(2);
        tap("fuwuqi");
        ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleCreation); }))
            << "role creation: " << noticeText();
        creation = dynamic_cast<quorvel::CreateRolesScene*>(loginScene()->getChildByTag(LoginScene::kTagRoleCreation));
        ASSERT_NE(creation, nullptr);
        ASSERT_TRUE(runUntil([&] { return creation->getPreview() != nullptr; })) << "the recommended race's preview";
        frames(10);
    }
};

class RoleCreationSizeRunTest : public RoleCreationRunTest {};

TEST_P(RoleCreationSizeRunTest, TheCarouselsFiguresStayInsideThePanel) {
    const auto [w, h] = GetParam();
    quorvel::CreateRolesScene* creation = nullptr;
    ASSERT_NO_FATAL_FAILURE(openRoleCreation(creation));
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    screenshot("role-creation-" + size + ".png");
    qv_uiedit::UEComponent* panel = widget("huadongkuang");
    ASSERT_TRUE(panel != nullptr && creation->getCarousel() != nullptr);
    const sg2d::SGPoint p0 = viewPointOf(panel, 0, 0), p1 = viewPointOf(panel, 1, 1);
    const int left = int(std::floor(std::min(p0.x, p1.x))), right = int(std::ceil(std::max(p0.x, p1.x)));
    ASSERT_GT(left, 20) << "the strip's frame stands inside the window at " << size;
    // The carousel's rows: from the shadows' tops to their feet.
    int top = 1 << 20, bottom = 0;
    sg2d::SGArray* figures = creation->getCarousel()->getChildren();
    ASSERT_NE(figures, nullptr);
    for (unsigned i = 0; i < figures->count(); ++i) {
        auto* shadow = static_cast<sg2d::SGNode*>(figures->objectAtIndex(i));
        const sg2d::SGPoint a = runtest::PlaySession::viewPointOf(shadow, 0, 0);
        const sg2d::SGPoint b = runtest::PlaySession::viewPointOf(shadow, 1, 1);
        top = std::min(top, int(std::min(a.y, b.y)));
        bottom = std::max(bottom, int(std::max(a.y, b.y)));
    }
    // Figure pixels (darker than either race's backdrop) beside the frame,
    // over the carousel's rows.
    auto litBeside = [&](const runtest::Picture& shot) {
        int lit = 0;
        auto luma = [&](int x, int y) {
            const size_t at = (size_t(y) * size_t(shot.width) + size_t(x)) * 4;
            return (shot.rgba[at] * 299 + shot.rgba[at + 1] * 587 + shot.rgba[at + 2] * 114) / 1000;
        };
        // The backdrop's own rim at the window's edges left aside.
        for (int y = std::max(0, top); y < std::min(shot.height, bottom); ++y) {
            for (int x = 3; x < left - 1; ++x) lit += luma(x, y) < 30;
            for (int x = right + 1; x < shot.width - 3; ++x) lit += luma(x, y) < 30;
        }
        return lit;
    };
    const runtest::Picture still = play->readFrame();
    EXPECT_EQ(litBeside(still), 0) << "figures drawn beside the strip's frame at rest";
    // Every shadow the panel holds whole is drawn: its silhouette is darker
    // than the race's backdrop around it. One that reaches past the panel's
    // edge shows nothing, not a sliver cut at the edge.
    sg2d::SGArray* shadows = creation->getCarousel()->getChildren();
    ASSERT_NE(shadows, nullptr);
    int whole = 0;
    for (unsigned i = 0; i < shadows->count(); ++i) {
        auto* shadow = static_cast<sg2d::SGNode*>(shadows->objectAtIndex(i));
        const sg2d::SGPoint a = runtest::PlaySession::viewPointOf(shadow, 0, 0);
        const sg2d::SGPoint b = runtest::PlaySession::viewPointOf(shadow, 1, 1);
        const int x0 = int(std::min(a.x, b.x)), x1 = int(std::max(a.x, b.x));
        const int y0 = int(std::min(a.y, b.y)), y1 = int(std::max(a.y, b.y));
        if (!shadow->isVisible()) continue;
        const bool inside = x0 >= left && x1 <= right;
        int dark = 0;
        // The panel's own rim left aside.
        for (int y = y0; y < y1; ++y) {
            for (int x = std::max(x0, left + 3); x < std::min(x1, right - 3); ++x) {
                const size_t at = (size_t(y) * size_t(still.width) + size_t(x)) * 4;
                dark += (still.rgba[at] * 299 + still.rgba[at + 1] * 587 + still.rgba[at + 2] * 114) / 1000 < 30;
            }
        }
        if (inside) {
            ++whole;
            EXPECT_GT(dark, 200) << "the shadow at " << x0 << "," << y0 << " is drawn";
        } else {
            EXPECT_EQ(dark, 0) << "the shadow at " << x0 << "," << y0 << " shows cut at the panel's edge";
        }
    }
    EXPECT_EQ(whole, 4) << "four shadows beside the preview";
    // Both ways, halfway through the slide.
    for (const char* arrow : {"button2", "button"}) {
        tap(arrow);
        ASSERT_TRUE(creation->isRotating()) << arrow;
        frames(8);
        EXPECT_EQ(litBeside(play->readFrame()), 0) << "figures drawn beside the strip's frame while " << arrow << " slides";
        ASSERT_TRUE(runUntil([&] { return !creation->isRotating(); })) << arrow;
        frames(5);
    }
}

INSTANTIATE_TEST_SUITE_P(WideWindows, RoleCreationSizeRunTest,
                         ::testing::Values(std::pair{1280, 800}, std::pair{1280, 720}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& i) {
                             return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

// At every window size the role creation stands whole in the window: in
// an 800-wide window it once drew 1024 wide, its portrait cut at the left
// and "Random name" and "Create" at the right. Every control's placed box
// lies inside the window, and the frame shows the Create button's gold face
// from end to end.
class RoleCreationInsideRunTest : public RoleCreationRunTest {};

TEST_P(RoleCreationInsideRunTest, EveryControlLiesInsideTheWindow) {
    // Named, not bound: a lambda below reads them.
    const int w = GetParam().first, h = GetParam().second;
    quorvel::CreateRolesScene* creation = nullptr;
    ASSERT_NO_FATAL_FAILURE(openRoleCreation(creation));
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    screenshot("role-creation-inside-" + size + ".png");
    auto inside = [&](sg2d::SGNode* node, const std::string& what) {
        const sg2d::SGPoint a = runtest::PlaySession::viewPointOf(node, 0, 0);
        const sg2d::SGPoint b = runtest::PlaySession::viewPointOf(node, 1, 1);
        const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
        const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        EXPECT_TRUE(x0 >= -0.5f && y0 >= -0.5f && x1 <= w + 0.5f && y1 <= h + 0.5f)
            << what << " at " << size << " lies at (" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
    };
    // The strip itself runs past its clipping frame; the frame is judged.
    qv_uiedit::UEComponent* backdrop = widget("beijing1") != nullptr ? widget("beijing1") : widget("beijing2");
    ASSERT_NE(backdrop, nullptr) << "the race's backdrop";
    inside(backdrop, "the race's backdrop");
    for (const char* name : {"ui_juesechuangjian", "yuanhua", "huadongkuang", "framebody",
                             "jiaose", "renzu", "mozu", "kuang", "canvas1", "suiji", "nkk1", "mmhhgg1", "mjjjh",
                             "text1", "button", "button2", "zhiye", "button1", "close"}) {
        qv_uiedit::UEComponent* c = widget(name);
        ASSERT_NE(c, nullptr) << name;
        inside(c, name);
    }
    qv_uiedit::UEComponent* portrait = widget("yuanhua");
    ASSERT_GT(portrait->getChildrenCount(), 0u) << "the portrait";
    inside(static_cast<sg2d::SGNode*>(portrait->getChildren()->objectAtIndex(0)), "the portrait's picture");
    // The face's row above the word, across the button's whole width.
    const runtest::Picture frame = play->readFrame();
    qv_uiedit::UEComponent* create = widget("button1");
    const sg2dtest::RGBA gold{0xd2, 0xa0, 0x3c, 0xff};
    int onFace = 0, read = 0;
    for (float fx = 0.04f; fx <= 0.96f; fx += 0.02f) {
        const sg2d::SGPoint p = viewPointOf(create, fx, 0.2f);
        const int x = int(p.x), y = int(p.y);
        ++read;
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
        const uint8_t* px = &frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4];
        onFace += sg2dtest::nearColor({px[0], px[1], px[2], 0xff}, gold, 40);
    }
    EXPECT_EQ(onFace, read) << "the Create button's face drawn from end to end at " << size;
    // A class step slides the portrait out and back: it comes back where the
    // layout placed it, not to the design's corner of a grown layout.
    const sg2d::SGPoint before = viewPointOf(portrait, 0, 0);
    tap("button2");
    ASSERT_TRUE(runUntil([&] { return !creation->isRotating(); }));
    frames(20);
    const sg2d::SGPoint after = viewPointOf(portrait, 0, 0);
    EXPECT_NEAR(after.x, before.x, 0.5f) << "the portrait back at " << size;
    EXPECT_NEAR(after.y, before.y, 0.5f) << "the portrait back at " << size;
}

INSTANTIATE_TEST_SUITE_P(EverySize, RoleCreationInsideRunTest,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 720}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& i) {
                             return std::to_string(i.param.first) + "x" + std::to_string(i.param.second);
                         });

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
    EXPECT_EQ(quorvel::g_userData->session().tutorialTried, 1);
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

}  // namespace

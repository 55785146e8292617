// The socket login road driven end to end against the stand-in game server,
// on the controlled frame clock: a quick entry with the remembered account,
// server and role, every frame the client sends checked byte for byte; the
// silent role list that ends a quick entry; refused and broken connections.
#include "game/core/LoginScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/quorvelsoft/net/NetWork.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/net/SendHandler.h"
#include "game/core/RoleSelectScene.h"
#include "game/core/SelectServerListScene.h"
#include "game/features/Features.h"
#include "game/ui/TextInputUI.h"
#include "engine/base/SGArray.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/game/core/LoginSceneSupport.h"
#include "game/core/RecomAndLastLoginUi.h"
#include "game/ui/UEPCanvas.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/HeldPort.h"
#include "tests/support/net/StandinServer.h"

namespace {

using logintest::LoginSceneTest;
using logintest::roleJson;
using logintest::str;
using logintest::u32;
using quorvel::LoginScene;

constexpr uint32_t kRole = 77;
const char* const kRoleHex = "4d000000";
const std::string kAccount = "abcdef";
const std::string kRoadPassword = "pw1234";
constexpr uint32_t kServerNumber = 3;
constexpr uint32_t kServerId = 4;


// The smallest map information: no preloads, pairs or neighbours.
const char* const kMapBody =
    R"([{"fill":8,"byte":1},{"u16":10},{"u16":20},{"u8":0},{"u8":1},{"u8":0},{"u8":0},{"u16":5},{"u16":5},)"
    R"({"u16":0},{"str":"field"},{"u16":0},{"u16":0},{"u16":0},{"u8":0},{"u32":0},{"u32":1}])";

// changeScene(2) holds packets back until the loading scene takes over.
bool switchedToLoading() {
    return quorvel::MainController::getInstance()->getSceneCode() == 2 &&
           !quorvel::SocketController::isPackageDispatchEnabled();
}

class LoginRoadTest : public LoginSceneTest {
protected:
    void SetUp() override {
        LoginSceneTest::SetUp();
        // The game registers its features at start, and a feature may add to
        // the entry batch: the road is checked with them, as a player walks it.
        quorvel::registerFeatures();
        quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
        saved = {constants->getOsType(), constants->getVersionNumber(), constants->getChannelId()};
        constants->setOsType(1);
        constants->setVersionNumber(100);
        constants->setChannelId(5);
    }
    void TearDown() override {
        quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
        constants->setOsType(saved[0]);
        constants->setVersionNumber(saved[1]);
        constants->setChannelId(static_cast<int16_t>(saved[2]));
        LoginSceneTest::TearDown();
    }
    // The last login of a player who entered the world with role 77 on
    // server 4; the scene reads it when it starts.
    void rememberLastLogin() {
        quorvel::LoginInfo last;
        last.account = kAccount;
        last.password = kRoadPassword;
        last.serverNumber = kServerNumber;
        last.serverId = kServerId;
        last.roleId = kRole;
        last.enteredGame = 1;
        ASSERT_TRUE(quorvel::LastLoginFile::save(last));
    }
    // The client's packets (not preambles, not heartbeats) of one connection, as hex frames.
    static std::vector<std::string> packetsOf(qvtest::StandinServer& server, int conn = -1) {
        std::vector<std::string> out;
        for (const qvtest::StandinFrame& f : server.frames()) {
            if (f.kind == "packet" && f.type != quorvel::SocketController::kHeartbeatType &&
                (conn < 0 || f.conn == conn)) {
                out.push_back(f.hex);
            }
        }
        return out;
    }
    static std::string preambleOf(qvtest::StandinServer& server) {
        for (const qvtest::StandinFrame& f : server.frames()) {
            if (f.kind == "preamble") return f.hex;
        }
        return "";
    }
    static std::string packet(uint16_t type, const std::string& body) { return nettest::clientFrame(type, body, kRoleHex); }

    std::string loginServerScript(uint16_t gamePort) {
        return R"({"replies":{"0x1002":[{"do":"success","body":[{"u8":0},{"str":")" + kAccount +
               R"("},{"str":"tok"}]}],)"
               R"("0x1006":[{"do":"success","body":[{"str":""},{"u32":0},{"str":"127.0.0.1"},{"u16":)" +
               std::to_string(gamePort) + R"(},{"str":"tk"},{"u32":0},{"u32":0}]}]}})";
    }
    std::array<int32_t, 3> saved{};
};

TEST_F(LoginRoadTest, QuickEntryRunsTheWholeRoadToTheLoadingScene) {
    const std::string roles = "[{\"u16\":2}," + roleJson(12, "other") + "," + roleJson(kRole, "mine") + "]";
    qvtest::StandinServer game(R"({"replies":{"0x200e":[{"do":"success"}],"0x2002":[{"do":"success","body":)" +
                               roles + R"(}],"0x2006":[{"do":"success"},{"do":"success","type":"0x9001","body":)" +
                               kMapBody + "}]}}");
    ASSERT_TRUE(game.ok());
    qvtest::StandinServer account(loginServerScript(game.port()));
    ASSERT_TRUE(account.ok());
    writeServerAddress(account.port());
    rememberLastLogin();

    openLogin();
    // Every resource part of the map is present.
    quorvel::UserData::setPartReadyQuery([](const std::string&) { return true; });
    quorvel::TextInputScene* input = login->getAccountInput();
    ASSERT_NE(input, nullptr);
    ASSERT_FALSE(input->isAccountLayout()) << "a player who entered before gets the remembered layout";
    EXPECT_EQ(input->getAccountInput()->getText(), kAccount);
    EXPECT_EQ(input->getPasswordInput()->getText(), kRoadPassword);

    input->confirmLogin();
    EXPECT_EQ(quorvel::g_loginInfo->switchingServer, 1);
    ASSERT_TRUE(runUntil(switchedToLoading))
        << "notice: " << noticeText();
    // Eight requests follow the preamble, the legion's last. They are counted
    // themselves: a heartbeat among the frames must not end the wait early.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (packetsOf(game).size() < 8 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    const std::string device = str(PlatformHelper::getDeviceId());
    EXPECT_EQ(preambleOf(account), "0000" "00000000");
    const std::vector<std::string> expectedAccount = {
        packet(0x1002, "00" + str(kAccount) + "00000000" + str(kRoadPassword) + "01000000" "00000000" "00" "000045"
                      "64000000" "0500" "3b00" + device),
        packet(0x1006, str(kAccount) + u32(kServerNumber) + u32(kServerId) + "00" "01"),
    };
    EXPECT_EQ(packetsOf(account), expectedAccount);

    // The second listener is reached with the server's number in the preamble.
    EXPECT_EQ(preambleOf(game), "0000" + u32(kServerNumber));
    const std::vector<std::string> expectedGame = {
        packet(0x200e, str(kAccount) + str("tk")),
        packet(0x2002, u32(kServerId) + "02" + str(kAccount)),
        packet(0x2006, str(kAccount) + str("tk") + u32(kServerId) + "02" + device + "01000000" "05000000"),
        packet(0x2800, ""),
        packet(0x2500, ""),
        packet(0x6800, ""),
        packet(0x335d, ""),
        // The legion feature asks for its state with the batch.
        packet(0x38fc, ""),
    };
    EXPECT_EQ(packetsOf(game), expectedGame);

    // Role ids stay with their entries; the remembered one entered.
    ASSERT_EQ(login->getRoles().size(), 2u);
    EXPECT_EQ(login->getRoles()[0].roleId, 12u);
    EXPECT_EQ(login->getRoles()[1].roleId, kRole);
    EXPECT_EQ(login->getRoles()[1].name, "mine");
    EXPECT_EQ(quorvel::g_loginInfo->switchingServer, 0);
    EXPECT_EQ(quorvel::g_loginInfo->serverTicket, "tk");
    EXPECT_EQ(quorvel::g_loginInfo->platformToken, "tok");

    // userLogin.dat now says the player entered.
    quorvel::LoginInfo reread;
    ASSERT_TRUE(quorvel::LastLoginFile::read(reread));
    EXPECT_EQ(reread.enteredGame, 1);
    EXPECT_EQ(reread.roleId, kRole);
    quorvel::UserData::setPartReadyQuery(nullptr);
}

// The road as a new player walks it: account input, server list, a second
// listener, role selection, entering and the map.
TEST_F(LoginRoadTest, AccountInputServerListRoleSelectionAndEntry) {
    const std::string roles = "[{\"u16\":1}," + roleJson(kRole, "mine") + "]";
    qvtest::StandinServer game(R"({"replies":{"0x200e":[{"do":"success"}],"0x2002":[{"do":"success","body":)" +
                               roles + R"(}],"0x2006":[{"do":"success"},{"do":"success","type":"0x9001","body":)" +
                               kMapBody + "}]}}");
    ASSERT_TRUE(game.ok());
    // 0x1003 with a list of one area (id 3) whose first server is 4.
    qvtest::StandinServer account(
        R"({"replies":{"0x1002":[{"do":"success","body":[{"u8":0},{"str":")" + kAccount +
        R"("},{"str":"tok"},{"u8":1},{"u32":3},{"str":"east"},{"u8":1},{"u32":4},{"u8":1},{"str":"s4"},{"u8":0},)"
        R"({"u32":7},{"u32":0},{"u8":0}]}],)"
        R"("0x1006":[{"do":"success","body":[{"str":""},{"u32":0},{"str":"127.0.0.1"},{"u16":)" +
        std::to_string(game.port()) + R"(},{"str":"tk"},{"u32":0},{"u32":0}]}]}})");
    ASSERT_TRUE(account.ok());
    writeServerAddress(account.port());
    openLogin();
    quorvel::UserData::setPartReadyQuery([](const std::string&) { return true; });
    quorvel::TextInputScene* input = login->getAccountInput();
    ASSERT_TRUE(input->isAccountLayout());
    input->getAccountInput()->setText(kAccount);
    input->getPasswordInput()->setText(kRoadPassword);
    input->confirmLogin();

    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagServerList); })) << noticeText();
    EXPECT_FALSE(shown(LoginScene::kTagAccountInput));
    auto* list = dynamic_cast<quorvel::SelectServerListScene*>(login->getChildByTag(LoginScene::kTagServerList));
    ASSERT_NE(list, nullptr);
    auto* table = dynamic_cast<ui::UEPTableControl*>(list->getSurface()->findScrollPan("framebody"));
    ASSERT_NE(table, nullptr);
    sg2d::SGArray* entries = table->getScrollViewExt()->getContentChildren();
    ASSERT_TRUE(entries != nullptr && entries->count() == 1);
    auto* entry = dynamic_cast<ui::UEPFileNode*>(entries->objectAtIndex(0));
    ASSERT_NE(entry, nullptr);
    list->onComponentClicked("fuwuqi", entry->findButton("fuwuqi"));

    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << noticeText();
    auto* selection = dynamic_cast<quorvel::RoleSelectScene*>(login->getChildByTag(LoginScene::kTagRoleSelect));
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(shown(LoginScene::kTagServerList));
    selection->onComponentClicked("jinruyouxi", nullptr);
    ASSERT_TRUE(runUntil(switchedToLoading))
        << noticeText();
    ASSERT_TRUE(nettest::eventually([&] { return packetsOf(game).size() >= 8; }, 5000));

    const std::string device = str(PlatformHelper::getDeviceId());
    const std::vector<std::string> expectedAccount = {
        packet(0x1002, "00" + str(kAccount) + "00000000" + str(kRoadPassword) + "01000000" "00000000" "00" "000045"
                       "64000000" "0500" "3b00" + device),
        packet(0x1006, str(kAccount) + u32(3) + u32(4) + "00" "01"),
    };
    // Role id 0 until a role is chosen.
    std::vector<std::string> sentAccount = packetsOf(account);
    for (std::string& f : sentAccount) f.replace(12, 8, kRoleHex);
    EXPECT_EQ(sentAccount, expectedAccount);
    EXPECT_EQ(preambleOf(game), "0000" + u32(3));
    std::vector<std::string> sentGame = packetsOf(game);
    for (size_t i = 0; i < 2 && i < sentGame.size(); ++i) sentGame[i].replace(12, 8, kRoleHex);
    const std::vector<std::string> expectedGame = {
        packet(0x200e, str(kAccount) + str("tk")),
        packet(0x2002, u32(4) + "02" + str(kAccount)),
        packet(0x2006, str(kAccount) + str("tk") + u32(4) + "02" + device + "01000000" "05000000"),
        packet(0x2800, ""),
        packet(0x2500, ""),
        packet(0x6800, ""),
        packet(0x335d, ""),
        // The legion feature asks for its state with the batch.
        packet(0x38fc, ""),
    };
    EXPECT_EQ(sentGame, expectedGame);
    quorvel::LoginInfo reread;
    ASSERT_TRUE(quorvel::LastLoginFile::read(reread));
    EXPECT_EQ(reread.enteredGame, 1);
    EXPECT_EQ(reread.serverId, 4u);
    quorvel::UserData::setPartReadyQuery(nullptr);
}

TEST_F(LoginRoadTest, SilenceOnTheRoleListEndsAQuickEntryWithTheRedTimeOut) {
    qvtest::StandinServer game(R"({"replies":{"0x200e":[{"do":"success"}],"0x2002":[{"do":"silence"}]}})");
    ASSERT_TRUE(game.ok());
    qvtest::StandinServer account(loginServerScript(game.port()));
    ASSERT_TRUE(account.ok());
    writeServerAddress(account.port());
    rememberLastLogin();
    openLogin();
    sg2d::SGLayer* serverList = sg2d::SGLayer::create();
    serverList->setVisible(false);
    login->addChild(serverList, LoginScene::kTagServerList, LoginScene::kTagServerList);
    quorvel::entryFallbackTag = LoginScene::kTagServerList;

    login->getAccountInput()->confirmLogin();
    ASSERT_TRUE(runUntil([&] { return packetsOf(game).size() >= 2; })) << "0x2002 sent";
    EXPECT_EQ(quorvel::TopMessage::waitingMessageType, 0x2003);
    runSeconds(19.5);
    EXPECT_EQ(quorvel::g_loginInfo->switchingServer, 1) << "still waiting";
    testing::internal::CaptureStdout();
    runSeconds(1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(quorvel::g_loginInfo->switchingServer, 0);
    // The log names the server that kept silent.
    EXPECT_NE(log.find("LoginScene: warning: reply 0x2003 from 127.0.0.1:" + std::to_string(game.port()) +
                       " did not come in time"),
              std::string::npos)
        << log;
    EXPECT_TRUE(shown(LoginScene::kTagServerList));
    EXPECT_FALSE(shown(LoginScene::kTagAccountInput));
    ASSERT_NE(noticeText(), "");
    const qv::TextAttribute& a =
        quorvel::TopMessage::getInstance()->getMessageLine()->getTextLayer()->getTextRef().attributeAt(0);
    EXPECT_FLOAT_EQ(a.colour[0], 1);
    EXPECT_FLOAT_EQ(a.colour[1], 0);
    EXPECT_FLOAT_EQ(a.colour[2], 0);
}

// A refused connect and a link closed in the middle of a reply body both
// end in the red "connection lost" notice under the socket login.
TEST_F(LoginRoadTest, RefusedConnectAndCloseMidBodyGiveTheRedNotice) {
#if defined(__SANITIZE_ADDRESS__)
    // Under ctest LeakSanitizer's exit scan crashes in its own tracer
    // ("Tracer caught signal 11") after this test has passed; the normal
    // build runs it.
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    // A closed port, held so that no server beside this test is given it.
    const qvtest::HeldPort dead = qvtest::HeldPort::any();
    ASSERT_TRUE(dead.held());
    writeServerAddress(dead.port());
    openLogin();
    quorvel::g_loginInfo->account = kAccount;
    login->startLogin(0);
    ASSERT_NE(quorvel::SocketController::getTransport(), nullptr);
    quorvel::SocketController::getTransport()->setRetryWait(1);
    ASSERT_TRUE(runUntil([&] { return noticeText() == "t6/217"; }, 60)) << "refused connect";
    EXPECT_EQ(quorvel::SocketController::getLastError(), -1);

    quorvel::SocketController::close();
    frame();
    quorvel::TopMessage::getInstance()->removeMessage(noticeText());
    qvtest::StandinServer cut(
        R"({"replies":{"0x1002":[{"do":"close_mid_body","type":"0x1003","declared":40,"sent":3}]}})");
    ASSERT_TRUE(cut.ok());
    writeServerAddress(cut.port());
    login->startLogin(0);
    ASSERT_TRUE(runUntil([&] { return noticeText() == "t6/217"; })) << "close mid-body";
}

// The account-service road: the HTTP login (code 2) opens the panel, its
// recommended server connects with 0x1048 and the assignment leads to the
// role list; the panel keeps asking for the server list every 10 seconds.
class AccountServiceRoadTest : public LoginRoadTest {
protected:
    void SetUp() override {
        LoginRoadTest::SetUp();
        quorvel::PublicConst::getInstance()->setLoginType(0);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(
            layouts.roots->res("account.ini"),
            std::string("[RSA]\nexponent = 65537\nmodulus = ") + qvtest::AccountStandin::modulus() + "\n"));
    }
    static std::string u64(uint64_t v) { return u32(uint32_t(v)) + u32(uint32_t(v >> 32)); }
    static size_t serverListRequests(qvtest::AccountStandin& account) {
        size_t n = 0;
        for (const qvtest::AccountRequest& r : account.requests()) n += r.param("type") == "101";
        return n;
    }
    // Logs in over HTTP and waits for the panel.
    quorvel::RecomAndLastLoginUi* loginToPanel(qvtest::AccountStandin& account) {
        writeServerAddress(account.port());
        openLogin();
        quorvel::g_loginInfo->account = kAccount;
        quorvel::g_loginInfo->password = kRoadPassword;
        login->startLogin(0);
        if (!runUntil([&] { return shown(LoginScene::kTagRecommended); })) return nullptr;
        return dynamic_cast<quorvel::RecomAndLastLoginUi*>(login->getChildByTag(LoginScene::kTagRecommended));
    }
    // The visible embedded layout of a panel slot.
    static ui::UEPFileNode* slotLayout(quorvel::RecomAndLastLoginUi* panel, const char* name) {
        sg2d::SGArray* children = panel->getSurface()->findCanvas(name)->getChildren();
        for (uint32_t i = 0; i < 2; ++i) {
            auto* layout = dynamic_cast<ui::UEPFileNode*>(children->objectAtIndex(i));
            if (layout != nullptr && layout->isVisible()) return layout;
        }
        return nullptr;
    }
};

TEST_F(AccountServiceRoadTest, PanelServerConnectsWith0x1048UpToTheRoleList) {
    const std::string roles = "[{\"u16\":1}," + roleJson(kRole, "mine") + "]";
    // The recommended server assigns the account to a second game server.
    qvtest::StandinServer assigned(R"({"replies":{"0x200e":[{"do":"success"}],"0x2002":[{"do":"success","body":)" +
                                   roles + "}]}}");
    ASSERT_TRUE(assigned.ok());
    qvtest::StandinServer first(
        R"({"replies":{"0x1048":[{"do":"success","body":[{"str":""},{"u32":0},{"str":"127.0.0.1"},{"u16":)" +
        std::to_string(assigned.port()) + R"(},{"str":"tk"},{"u32":0},{"u32":0}]}]}})");
    ASSERT_TRUE(first.ok());
    qvtest::AccountStandin account(R"({"game_host":"127.0.0.1","game_port":)" + std::to_string(first.port()) + "}");
    ASSERT_TRUE(account.ok());

    quorvel::RecomAndLastLoginUi* panel = loginToPanel(account);
    ASSERT_NE(panel, nullptr) << noticeText();
    EXPECT_FALSE(shown(LoginScene::kTagAccountInput));
    ASSERT_EQ(panel->getRecommended().size(), 1u);
    ui::UEPFileNode* slot = slotLayout(panel, "nk5");
    ASSERT_NE(slot, nullptr);
    tapWidget(slot->findButton("fuwuqi"));
    ASSERT_TRUE(runUntil([&] { return shown(LoginScene::kTagRoleSelect); })) << noticeText();

    quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
    const std::string device = str(PlatformHelper::getDeviceId());
    EXPECT_EQ(preambleOf(first), "0000" "00000000");
    const std::vector<std::string> expectedFirst = {nettest::clientFrame(
        0x1048, str(kAccount) + u32(1) + u32(1) + "00" "01" + u64(1700000000000ull) + str("standin-sign") +
                    u32(1) + "0500" + u32(uint32_t(constants->getSvn())) + device,
        "00000000")};
    EXPECT_EQ(packetsOf(first), expectedFirst);
    EXPECT_EQ(preambleOf(assigned), "0000" + u32(1)) << "the server's number";
    const std::vector<std::string> expectedAssigned = {
        nettest::clientFrame(0x200e, str(kAccount) + str("tk"), "00000000"),
        nettest::clientFrame(0x2002, u32(1) + "02" + str(kAccount), "00000000"),
    };
    EXPECT_EQ(packetsOf(assigned), expectedAssigned);
    EXPECT_EQ(login->getChildByTag(LoginScene::kTagRecommended), nullptr) << "the role list removes the panel";
}

TEST_F(AccountServiceRoadTest, PanelAsksForTheServerListEveryTenSeconds) {
    qvtest::AccountStandin account;
    ASSERT_TRUE(account.ok());
    quorvel::RecomAndLastLoginUi* panel = loginToPanel(account);
    ASSERT_NE(panel, nullptr) << noticeText();
    runSeconds(9.5);
    EXPECT_EQ(serverListRequests(account), 0u);
    runSeconds(1);
    ASSERT_TRUE(nettest::eventually([&] { return serverListRequests(account) == 1; }, 5000));
    // The reply's "recom" rebuilds the panel: an empty one hides the slot.
    ASSERT_TRUE(account.setScript(R"({"types":{"101":{"elements":{"recom":""}}}})"));
    runSeconds(10);
    ASSERT_TRUE(runUntil([&] { return panel->getRecommended().empty(); })) << "rebuilt from the reply";
    EXPECT_FALSE(panel->getSurface()->findCanvas("nk5")->isVisible());
}

}  // namespace

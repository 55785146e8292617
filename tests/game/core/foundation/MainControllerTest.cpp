#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "game/core/GameSetData.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/ServerAddressConfig.h"
#include "game/net/SocketController.h"
#include "game/ui/UiStartupConfig.h"
#include "game/ui/hud/HudMarks.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/support/net/StandinServer.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/support/game/UserDataSeed.h"

using quorvel::MainController;
using quorvel::SocketController;

namespace {

// Codes of the scenes built since SetUp cleared the list, in build order. A global, because a
// factory takes no argument through which the running test could be reached.
std::vector<int> g_built;
// Borrowed: nothing here retains the scene, so it serves only for comparing addresses with what
// init returned.
sg2d::SGScene* g_lastScene = nullptr;
// 0xFF means not recorded. The recorder writes only 0 or 1 here, so a login factory that never ran
// cannot pass for either answer.
uint8_t g_blinkSeenAtLogin = 0xFF;
uint8_t g_hintSeenAtLogin = 0xFF;

// The code is a template argument because a factory has no parameters. Each instantiation is a
// function of its own that knows its code: recordScene<2> registered for the loading scene appends
// 2.
template <int Code>
sg2d::SGScene* recordScene() {
    g_built.push_back(Code);
    // The sample is taken while the login scene is being built, not after changeScene returns.
    // That is what shows whether the reset ran before the build or after it.
    if (Code == MainController::kSceneLogin && quorvel::g_userData != nullptr) {
        g_blinkSeenAtLogin = quorvel::HudMarks::isOn(quorvel::HudMarks::kRewards) ? 1 : 0;
        g_hintSeenAtLogin = quorvel::g_userData->notices().stripHintVisible;
    }
    g_lastScene = sg2d::SGScene::create();
    return g_lastScene;
}

// Gives each test a controller with no scene factories, open dispatch and its own resource and
// save directories.
class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sg2dtest::ensureGLContext());
        nettest::setNetworkPresent(true);
        // The game's own factories are kept aside and every slot is emptied, so a test gets only
        // the scenes it registers and a code left alone counts as having none.
        for (int code = 0; code < MainController::kSceneCodeCount; ++code) {
            savedFactories[code] = MainController::getSceneFactory(code);
            MainController::registerSceneFactory(code, nullptr);
        }
        g_built.clear();
        g_lastScene = nullptr;
        // Dispatch and the last error are static, so without these calls a test would start with
        // what the one before it left.
        SocketController::setPackageDispatchEnabled(true);
        SocketController::setLastError(-1);
        mc = MainController::getInstance();
    }
    // The connection is closed before the controller gives up its records. A test may have called
    // shutdown itself, so the call here can be a second one and has to bear that.
    void TearDown() override {
        SocketController::close();
        mc->shutdown();
        quorvel::SoundController::destroyInstance();
        // The scenes the game's code registered as it was loaded, for the
        // next test.
        for (int code = 0; code < MainController::kSceneCodeCount; ++code) {
            MainController::registerSceneFactory(code, savedFactories[code]);
        }
        // Peeked rather than fetched, and checked for null, so that a test which never had a
        // director needs no purge.
        if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) {
            d->purgeDirector();
        }
        sg2d::SGDirectorCaller::destroy();
        // Autoreleased objects of the test go once the director has been purged, so that none is
        // carried into the next test.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        QVReachability::setInterfaceSource(nullptr);
        SocketController::setPackageDispatchEnabled(true);
        // The settings from here on belong to the process. Loading a path that does not exist
        // brings the channel defaults back; the login type and the built-in host are set back by
        // their own calls.
        quorvel::loadChannelConfigFrom("res://absent-gs.xml");
        quorvel::PublicConst::getInstance()->setLoginType(0);
        quorvel::ServerAddressConfig::setBuiltInHost("127.0.0.1");
    }
    bool writeRes(const std::string& name, const std::string& text) {
        return qvtest::QVTestTempDir::writeFile(roots.res(name), text);
    }
    // Writes the same address with the port in either notation: 7001 becomes "port = 0x1b59" with
    // hex and "port = 7001" without. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void systemIniFor(uint16_t port, bool hex) {
        char text[128];
        std::snprintf(text, sizeof text, hex ? "[IP]\naddress = 127.0.0.1\nport = 0x%x\n"
                                             : "[IP]\naddress = 127.0.0.1\nport = %u\n",
                      unsigned(port));
        ASSERT_TRUE(writeRes("system.ini", text));
    }

    // A member, so the directories exist before SetUp and last until after TearDown, when shutdown
    // may still write the settings file.
    qvtest::QVTestRoots roots;
    coretest::RecordedSound sound;
    MainController* mc = nullptr;
    // One slot for each scene code, filled in SetUp and written back in TearDown.
    MainController::SceneFactory savedFactories[MainController::kSceneCodeCount] = {};
};

TEST_F(Controller, InitMakesTheRecordsAndReturnsTheUpdateScene) {
    ASSERT_TRUE(writeRes("gs.xml", "<gs><channel_id>1623</channel_id><append_3><appid>31</appid></append_3></gs>"));
    // Any SDK object left from before is removed first, so that the one found after init must have
    // been made by it.
    delete quorvel::Sdk_tw::getInstance(false);
    // Both factories are registered, yet only 5 is expected in the list: the update scene goes
    // before the login scene, and init builds just one.
    MainController::registerSceneFactory(MainController::kSceneUpdate, &recordScene<5>);
    MainController::registerSceneFactory(MainController::kSceneLogin, &recordScene<1>);
    // Kept for the process: an earlier test in this one may have changed scene.
    const int32_t currentBefore = MainController::getCurrentSceneCode();
    sg2d::SGScene* first = mc->init();
    // init hands the scene to its caller, the same object the factory made.
    EXPECT_EQ(first, g_lastScene);
    EXPECT_EQ(g_built, std::vector<int>{5});
    EXPECT_EQ(mc->getSceneCode(), 5);
    EXPECT_EQ(MainController::getCurrentSceneCode(), currentBefore) << "set by a changeScene only, not by init";
    ASSERT_NE(quorvel::g_loginInfo, nullptr);
    ASSERT_NE(quorvel::g_userData, nullptr);
    EXPECT_NE(quorvel::GameSetData::peekInstance(), nullptr);
    EXPECT_NE(mc->getSocketController(), nullptr);
    EXPECT_EQ(quorvel::PublicConst::getInstance()->getChannelId(), 1623);
    EXPECT_NE(quorvel::Sdk_tw::getInstance(false), nullptr) << "the regional channel's SDK was started";
    delete quorvel::Sdk_tw::getInstance(false);
    const quorvel::UiStartupConfig& ui = quorvel::UiStartupConfig::get();
    EXPECT_EQ(ui.messageBoxLayout, "res://ui_messageBox.gui.xml");
    EXPECT_EQ(ui.messageBoxLeftButton, "msgbox_leftbtn");
    EXPECT_EQ(ui.messageBoxRightButton, "msgbox_rightbtn");
    EXPECT_EQ(ui.messageBoxCenterButton, "msgbox_centerbtn");
    EXPECT_EQ(ui.messageBoxTextPanel, "neikuang");
    EXPECT_EQ(ui.messageBoxTitle, "title");
    EXPECT_EQ(ui.uiMemoryBudgetMB, 30);
    EXPECT_EQ(ui.uiResourceCountLimit, 80);
    ASSERT_EQ(ui.residentImages.size(), 40u);
    EXPECT_EQ(ui.residentImages.front(), "big_picture/a18.png");
    EXPECT_EQ(ui.residentImages[27], "big_picture/bui/zjm52.png");
    EXPECT_EQ(ui.residentImages.back(), "atlas_game/output/game1.xml|youjian");
    EXPECT_FALSE(ui.releaseOnClose);
    EXPECT_TRUE(PlatformHelper::isIdleTimerDisabled());
}

// Shows the order of choice in init: the update scene, then the login scene, then a plain scene
// without children. The result is therefore not null even when no factory is registered.
TEST_F(Controller, WithoutAnUpdateSceneTheLoginSceneThenAnEmptyOneComesFirst) {
    MainController::registerSceneFactory(MainController::kSceneLogin, &recordScene<1>);
    EXPECT_EQ(mc->init(), g_lastScene);
    EXPECT_EQ(g_built, std::vector<int>{1});
    // Ends the first run, so that the second init starts anew with the login factory gone.
    mc->shutdown();
    MainController::registerSceneFactory(MainController::kSceneLogin, nullptr);
    sg2d::SGScene* empty = mc->init();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(Controller, ChangeSceneStoresTheCodeAndHoldsDispatchBack) {
    mc->init();
    MainController::registerSceneFactory(MainController::kSceneLoading, &recordScene<2>);
    mc->changeScene(2);
    EXPECT_EQ(g_built, std::vector<int>{2});
    EXPECT_EQ(mc->getSceneCode(), 2);
    EXPECT_EQ(MainController::getCurrentSceneCode(), 2);
    // The change leaves dispatch off. It stays off until enablePackageDispatch is called, so
    // packets for the new scene wait until that scene is ready to take them.
    EXPECT_FALSE(MainController::isPackageDispatchEnabled());
    mc->enablePackageDispatch();
    EXPECT_TRUE(MainController::isPackageDispatchEnabled());

    // A code without a factory is refused like an unknown one.
    mc->changeScene(3);
    // The two codes part here: the controller's own holds the last scene asked for, 3, while the
    // static one holds the last scene really built, 2.
    EXPECT_EQ(mc->getSceneCode(), 3);
    EXPECT_EQ(MainController::getCurrentSceneCode(), 2);
    // A refused change switches dispatch off as well, so the caller has to enable it again even
    // though no scene was built.
    EXPECT_FALSE(MainController::isPackageDispatchEnabled());
    mc->enablePackageDispatch();
    mc->changeScene(9);
    EXPECT_EQ(mc->getSceneCode(), 9);
    EXPECT_EQ(MainController::getCurrentSceneCode(), 2);
    EXPECT_FALSE(MainController::isPackageDispatchEnabled());
    EXPECT_EQ(g_built, std::vector<int>{2});
}

TEST_F(Controller, TheLoginSceneIsBuiltAfterTheLoginReset) {
    mc->init();
    // Registered after init, so the login scene is built by the changeScene below and not at
    // start-up.
    MainController::registerSceneFactory(MainController::kSceneLogin, &recordScene<1>);
    // Each value is seeded with the opposite of what the reset gives: the mark on for 0, the hint
    // 0 for 1, the quiz flag 1 for 0. An untouched value would fail its check.
    quorvel::HudMarks::set(quorvel::HudMarks::kRewards, true);
    quorvel::UserDataSeed::notices(quorvel::g_userData).stripHintVisible = 0;
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).quizFlag = 1;
    g_blinkSeenAtLogin = g_hintSeenAtLogin = 0xFF;
    mc->changeScene(1);
    EXPECT_EQ(g_blinkSeenAtLogin, 0);
    EXPECT_EQ(g_hintSeenAtLogin, 1);
    // Read after the call, so this shows that the flag was reset but not when; the two sampled
    // values carry the proof of the order.
    EXPECT_EQ(quorvel::g_userData->sceneFlags().quizFlag, 0);
}

TEST_F(Controller, PacketsArrivingDuringASceneChangeComeOutAfterItInOrder) {
    qvtest::StandinServer server("{}");
    ASSERT_TRUE(server.ok());
    systemIniFor(server.port(), true);
    mc->init();
    mc->connectIfNeeded();
    EXPECT_EQ(quorvel::g_loginInfo->serverPort, server.port()) << "the port was read as hexadecimal";
    ASSERT_TRUE(nettest::eventually([] { return SocketController::isConnected(); }, 20000));
    MainController::registerSceneFactory(MainController::kSceneLoading, &recordScene<2>);
    // The client can count itself connected before the server has taken the connection up. A first
    // frame received shows that the server has a peer to send the burst to.
    ASSERT_TRUE(server.waitFrames(1, 20000)) << "the server has the connection";
    mc->changeScene(2);
    // With seq set each packet carries a running number from 0, which readInt below reads first,
    // ahead of the body byte.
    ASSERT_TRUE(server.act(R"({"do":"burst","count":3,"type":"0x3001","body":[{"u8":9}],"seq":true})"));
    // The packets are in, but nothing comes out while dispatch is off.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Null although the packets had time to arrive. They are held, not dropped, as the three reads
    // after enabling show.
    EXPECT_EQ(SocketController::pollReceived(), nullptr);
    mc->enablePackageDispatch();
    std::vector<nettest::PacketPtr> got = nettest::pollPackets(3, 20000);
    ASSERT_EQ(got.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i]->getType(), 0x3001);
        EXPECT_EQ(got[i]->readInt(), i) << "in the order they arrived";
    }
}

TEST_F(Controller, ACompleteRoleInformationIsAnsweredWithItsAcknowledgement) {
    qvtest::StandinServer server("{}");
    ASSERT_TRUE(server.ok());
    systemIniFor(server.port(), false);
    mc->init();
    mc->connectIfNeeded();
    ASSERT_TRUE(nettest::eventually([] { return SocketController::isConnected(); }, 20000));
    // The message ends after the name, so the read runs out of data and has to answer false.
    auto cut = coretest::Body().str("hero").packet(quorvel::UserData::kRoleInfoType);
    EXPECT_FALSE(quorvel::g_userData->readRoleInfo(cut.get()));
    // The heartbeat is a marker. Frames keep their order on one connection, so an acknowledgement
    // sent by the failed read would have reached the server before it, and waiting for the third
    // frame is enough to rule one out.
    SocketController::sendHeartbeat();
    ASSERT_TRUE(server.waitFrames(3, 20000));  // preamble, heartbeat of connect, this heartbeat
    for (const qvtest::StandinFrame& f : server.frames()) {
        EXPECT_NE(f.type, quorvel::UserData::kRoleInfoDoneType) << "a broken message is not acknowledged";
    }
    auto whole = coretest::RoleInfo().body().packet(quorvel::UserData::kRoleInfoType);
    ASSERT_TRUE(quorvel::g_userData->readRoleInfo(whole.get()));
    ASSERT_TRUE(server.waitFrames(4, 20000));
    const std::vector<qvtest::StandinFrame> frames = server.frames();
    EXPECT_EQ(frames.back().type, quorvel::UserData::kRoleInfoDoneType);
    // The whole frame is compared, 12 bytes as 24 hex digits, so a change anywhere in it shows and
    // not just one in the type.
    EXPECT_EQ(frames.back().hex, "0c0002000859000000000000");
}

// The login server's built-in address is used but not saved: the saved
// copy is the account service's, and 18701 there would point it at the
// game server.
TEST_F(Controller, ASystemIniWithoutAnAddressGivesTheBuiltInLoginServer) {
    // The file exists but has no [IP] section, so the fallback comes from the missing address and
    // not from a missing file.
    ASSERT_TRUE(writeRes("system.ini", "[Win32_Scrren]\nAutoView = true\n"));
    // init has to come first, since it creates the login record that readServerAddress fills.
    mc->init();
    mc->readServerAddress();
    EXPECT_EQ(quorvel::g_loginInfo->serverHost, "127.0.0.1");
    // The tests hold the built-in port's stand-in closed (never 18701 itself).
    EXPECT_EQ(quorvel::g_loginInfo->serverPort,
              quorvel::ServerAddressConfig::builtInPort(quorvel::ServerAddressConfig::kBuiltInPort));
    EXPECT_NE(quorvel::g_loginInfo->serverPort, 18701);
    qv::IniSimpleToolA saved;
    EXPECT_NE(saved.loadFile("save://system.ini"), 0);

    quorvel::ServerAddressConfig::setBuiltInHost("login.example");
    mc->readServerAddress();
    EXPECT_EQ(quorvel::g_loginInfo->serverHost, "login.example") << "the built-in host is a setting";
}

// A built-in port is its constant until set; a set one stands for it until
// it is set back.
TEST(ServerAddressConfigTest, ABuiltInPortIsItsConstantUntilSetAndSetBackByZero) {
    using quorvel::ServerAddressConfig;
    // A port is looked up by its default number, which is also the answer while nothing is set.
    // The value found here is put back at the end, because the settings are shared by the tests of
    // the process.
    const int held = ServerAddressConfig::builtInPort(ServerAddressConfig::kBuiltInServicePort);
    ServerAddressConfig::setBuiltInPort(ServerAddressConfig::kBuiltInServicePort, 0);
    EXPECT_EQ(ServerAddressConfig::builtInPort(ServerAddressConfig::kBuiltInServicePort), 18702);
    EXPECT_NE(ServerAddressConfig::builtInPort(ServerAddressConfig::kBuiltInPort), 18701)
        << "the login server's stays as the tests set it";
    ServerAddressConfig::setBuiltInPort(ServerAddressConfig::kBuiltInServicePort, 4321);
    EXPECT_EQ(ServerAddressConfig::builtInPort(ServerAddressConfig::kBuiltInServicePort), 4321);
    EXPECT_NE(ServerAddressConfig::builtInPort(8088), 8088) << "a feature's own default is one too";
    EXPECT_EQ(ServerAddressConfig::builtInPort(1234), 1234) << "a port never set is itself";
    ServerAddressConfig::setBuiltInPort(ServerAddressConfig::kBuiltInServicePort, held);
}

// One text with the expected result of parsing it; the name becomes part of the generated test's
// name.
struct PortCase {
    std::string name;
    std::string text;
    bool ok;
    // The value expected in the output argument, which is 0 for a refused text too.
    int port;
};

class PortText : public ::testing::TestWithParam<PortCase> {};
TEST_P(PortText, IsDecimalOrHex) {
    // Starts at -1, which no case expects, so a parser that left its output untouched would be
    // noticed.
    int port = -1;
    EXPECT_EQ(quorvel::ServerAddressConfig::parsePort(GetParam().text, port), GetParam().ok);
    EXPECT_EQ(port, GetParam().port);
}
// An empty text is accepted as port 0, while a bare 0x is refused. 65536 is one above the largest
// 16-bit port. The long hexadecimal text ends in 1f90, which alone is 8080, so a parser that let
// the value wrap would take it for a valid port.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortText,
    ::testing::Values(PortCase{"Decimal", "7001", true, 7001}, PortCase{"Hex", "0x1b59", true, 7001},
                      PortCase{"UpperHex", "0X1B59", true, 7001}, PortCase{"Absent", "", true, 0},
                      PortCase{"Spaces", " 80 ", true, 80}, PortCase{"Letters", "80a", false, 0},
                      PortCase{"TooLarge", "65536", false, 0}, PortCase{"Negative", "-1", false, 0},
                      PortCase{"WrappingHex", "0x10000000000001f90", false, 0},
                      PortCase{"BareHexPrefix", "0x", false, 0}),
    nettest::CaseName());

TEST_F(Controller, AnAddressWithoutAPortGivesPortZero) {
    ASSERT_TRUE(writeRes("system.ini", "[IP]\naddress = game.example\n"));
    mc->init();
    mc->readServerAddress();
    EXPECT_EQ(quorvel::g_loginInfo->serverHost, "game.example");
    // A missing port reads like an empty text and gives 0. The built-in port steps in only when
    // the address is missing too.
    EXPECT_EQ(quorvel::g_loginInfo->serverPort, 0);
}

TEST_F(Controller, ResetsAndLogoutClearTheServerFields) {
    mc->init();
    // The reset ends in a change to the login scene, which moves the current code to 1 only if
    // that scene has a factory.
    MainController::registerSceneFactory(MainController::kSceneLogin, &recordScene<1>);
    quorvel::g_loginInfo->roleId = 5;
    quorvel::g_loginInfo->serverId = 6;
    quorvel::g_loginInfo->serverNumber = 7;
    quorvel::g_loginInfo->account = "kept";
    // Cleared first, so that the 1 below can only come from resetGame.
    MainController::setClearDataPending(0);
    mc->resetGame();
    // The sum goes from 18 to 0 when the three fields are cleared. The account next to it stays,
    // so the record is not wiped as a whole.
    EXPECT_EQ(quorvel::g_loginInfo->roleId + quorvel::g_loginInfo->serverId + quorvel::g_loginInfo->serverNumber, 0u);
    EXPECT_EQ(quorvel::g_loginInfo->account, "kept");
    EXPECT_EQ(MainController::isClearDataPending(), 1);
    EXPECT_EQ(MainController::getCurrentSceneCode(), 1);

    MainController::setLoginEntryMode(0);
    // Outside single mode the call is refused and leaves the entry mode as it was; in single mode
    // it returns true and sets 3.
    EXPECT_FALSE(mc->returnToLoginFromTutorial());
    EXPECT_EQ(MainController::getLoginEntryMode(), 0);
    quorvel::g_userData->setSingleMode(1);
    EXPECT_TRUE(mc->returnToLoginFromTutorial());
    EXPECT_EQ(MainController::getLoginEntryMode(), 3);

    mc->logoutToLogin();
    EXPECT_EQ(MainController::getLoginEntryMode(), 1);
}

TEST_F(Controller, APlatformLoginOutsideTheLoginSceneGoesBackToIt) {
    mc->init();
    MainController::registerSceneFactory(MainController::kSceneGame, &recordScene<3>);
    MainController::registerSceneFactory(MainController::kSceneLogin, &recordScene<1>);
    mc->changeScene(3);
    // Stale values, there to show that the login result clears the ticket and the first-entry
    // flag.
    quorvel::g_loginInfo->serverTicket = "old";
    MainController::setLoginFirstEntry(1);
    mc->onSdkLoginResult(2, "sid", "tok", "1.0");
    EXPECT_EQ(MainController::getCurrentSceneCode(), 1);
    EXPECT_EQ(MainController::isLoginFirstEntry(), 0);
    EXPECT_EQ(quorvel::g_loginInfo->serverTicket, "");
    // Read after the change to the login scene, so the reset that goes with that change must leave
    // the new platform values in place.
    EXPECT_EQ(quorvel::g_loginInfo->platformUserId, "sid");
    EXPECT_EQ(quorvel::g_loginInfo->platformToken, "tok");
    EXPECT_EQ(quorvel::g_loginInfo->platformSdkVersion, "1.0");
    EXPECT_EQ(g_built, (std::vector<int>{3, 1}));
}

TEST_F(Controller, ShutdownSavesTheSettingsAndReleasesTheRecords) {
    mc->init();
    // Gives the flag a known value, which is looked for at index 6 of the 17 bytes saved below.
    quorvel::GameSetData::getInstance()->setShowNames(0);
    mc->shutdown();
    // The globals are null after shutdown, so code that can run later has to check them before
    // use.
    EXPECT_EQ(quorvel::g_loginInfo, nullptr);
    EXPECT_EQ(quorvel::g_userData, nullptr);
    EXPECT_EQ(quorvel::GameSetData::peekInstance(), nullptr);
    EXPECT_EQ(mc->getSocketController(), nullptr);
    std::string saved;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(roots.save("gameset.dat"), saved));
    ASSERT_EQ(saved.size(), 17u);
    EXPECT_EQ(saved[6], 0);
}

TEST_F(Controller, ANewDataStoreKeepsTheTutorialFlag) {
    mc->init();
    quorvel::UserDataSeed::session(quorvel::g_userData).tutorialTried = 1;
    // The level falling from 30 to 0 proves that the data is new, so the tutorial flag must have
    // been carried over on purpose.
    quorvel::UserDataSeed::role(quorvel::g_userData).level = 30;
    mc->createUserData();
    EXPECT_EQ(quorvel::g_userData->session().tutorialTried, 1);
    EXPECT_EQ(quorvel::g_userData->role().level, 0);
}

TEST_F(Controller, QuitOnChannel91LeavesItToThePlatform) {
    quorvel::PublicConst::getInstance()->setChannelId(499);
    // Works without init: the answer comes from the channel id set just above.
    EXPECT_EQ(mc->quitGame(), 0);
    // The id lives in a process-wide object, so it is put back here.
    quorvel::PublicConst::getInstance()->setChannelId(0);
}

TEST_F(Controller, ChannelIdAndTokenTextForThePlatform) {
    quorvel::PublicConst::getInstance()->setChannelId(1551);
    EXPECT_EQ(mc->getChannelId(), 1551);
    EXPECT_EQ(MainController::sdkTokenExpansion("t", "s", "c"), R"({"token":"t","secret":"s","code":"c"})");
    // The input is a"b, and the expected text has a backslash before the inner quote.
    EXPECT_EQ(MainController::sdkTokenExpansion("a\"b", "s", "c"), R"({"token":"a\"b","secret":"s","code":"c"})")
        << "a quote in a platform text cannot end its string";
}

}  // namespace

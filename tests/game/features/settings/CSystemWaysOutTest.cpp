// The settings window's two ways out of the game, each after a
// confirmation, against the stand-in game server: back to role selection
// (0x200c -> 0x200d) and back to login (0x2008 -> 0x2009), the refusals,
// and the tutorial's single mode.
#include <gtest/gtest.h>

#include "engine/base/SGDirector.h"
#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "tests/game/features/settings/SettingsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using settingstest::SettingsTest;

std::string roleJson(uint32_t id, const std::string& name) {
    return R"({"u32":)" + std::to_string(id) +
           R"(},{"u8":2},{"u8":23},{"u8":1},{"u16":30},{"str":")" + name +
           R"("},{"str":""},{"fill":16,"byte":0},{"u8":0},{"str":""},{"fill":32,"byte":0},{"u8":0},{"str":""})";
}

class CSystemWaysOutTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        quorvel::g_loginInfo->account = "abcdef";
        quorvel::g_loginInfo->serverId = 4;
        quorvel::g_loginInfo->serverNumber = 3;
    }
    void TearDown() override {
        // A login scene the road reached goes while the records it reads exist.
        sg2d::SGDirector::sharedDirector()->replaceScene(sg2d::SGScene::create());
        frame();
        SettingsTest::TearDown();
    }
    // Taps a way out, checks its confirmation and presses the pop-up's
    // OK ("but1") or back ("but2"); the packets the press sent.
    std::vector<uint16_t> confirmAndSend(const std::string& button, const char* press = "but1") {
        click(button);
        EXPECT_EQ(popUpText(), button == "qh" ? "Leave: t6/201?" : "Leave: t6/202?");
        quorvel::PopUpUI* p = shownPopUp();
        EXPECT_TRUE(p != nullptr && p->getCancelButton() != nullptr && p->getCancelButton()->isVisible());
        runSeconds(0.5);  // the pop-up's opening animation
        forget();
        if (p != nullptr) p->onComponentClicked(press, nullptr);
        // Read before any frame: a prompt answer handled in one would
        // already have sent the road's next request.
        std::vector<uint16_t> out = sentTypes(std::string(press) == "but1" ? 1 : 0);
        // The answer, however quick or late, is handled in the frame after.
        waitUntilAnswered();
        frame();
        return out;
    }
    // Frames of 0.1 s until done() or `seconds` of game time, each once the
    // stand-in has answered all the client sent: the scene change and the
    // waits it shows need the clock, but no answer may come late to it.
    bool runUntil(const std::function<bool()>& done, double seconds = 5) {
        for (int i = 0; i < int(seconds * 10); ++i) {
            if (!waitUntilAnswered()) return false;
            if (done()) return true;
            frame(0.1);
        }
        return waitUntilAnswered() && done();
    }
    void runAnswered(double seconds) {
        runUntil([] { return false; }, seconds);
    }
    bool switchedToLogin() {
        return !worldtest::switchedCodes().empty() && worldtest::switchedCodes().back() == 1;
    }
};

TEST_F(CSystemWaysOutTest, BackSendsNothingAndKeepsTheWindow) {
    ASSERT_NE(openWindow(), nullptr);
    for (const char* button : {"qh", "tc"}) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(confirmAndSend(button, "but2").empty());
        runSeconds(0.5);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(shownPopUp(), nullptr);
        EXPECT_FALSE(window->isClosing());
        EXPECT_EQ(hudStack()->getCurrentMenu(), window);
    }
    EXPECT_TRUE(worldtest::switchedCodes().empty());
}

TEST_F(CSystemWaysOutTest, BackToRoleSelectionReachesTheRoleList) {
    const std::string roles = "[{\"u16\":2}," + roleJson(12, "other") + "," + roleJson(77, "mine") + "]";
    connect(R"({"replies":{"0x200c":[{"do":"success"}],"0x2002":[{"do":"success","body":)" + roles + "}]}}");
    quorvel::MainController::registerSceneFactory(1, &quorvel::LoginScene::scene);
    ASSERT_NE(openWindow(), nullptr);

    EXPECT_EQ(confirmAndSend("qh"), std::vector<uint16_t>{0x200c});
    ASSERT_TRUE(runUntil([] { return quorvel::LoginScene::getInstance() != nullptr; }));
    std::vector<worldtest::Sent> s = sent(2);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].type, 0x2002);
    EXPECT_EQ(s[1].body.substr(0, 8), "04000000") << "the login record's server";
    closeGame();

    ASSERT_TRUE(runUntil([] {
        sg2d::SGNode* roleSelect = quorvel::LoginScene::getInstance()->getChildByTag(quorvel::LoginScene::kTagRoleSelect);
        return roleSelect != nullptr && roleSelect->isVisible();
    }));
    sg2d::SGNode* input = quorvel::LoginScene::getInstance()->getChildByTag(quorvel::LoginScene::kTagAccountInput);
    EXPECT_TRUE(input == nullptr || !input->isVisible());
}

TEST_F(CSystemWaysOutTest, BackToLoginForgetsTheRoleAndServerAndClosesTheLink) {
    connect(R"({"replies":{"0x2008":[{"do":"success"}]}})");
    ASSERT_NE(openWindow(), nullptr);

    EXPECT_EQ(confirmAndSend("tc"), std::vector<uint16_t>{0x2008});
    ASSERT_TRUE(runUntil([this] { return switchedToLogin(); }));
    EXPECT_EQ(quorvel::MainController::getLoginEntryMode(), 1);
    EXPECT_EQ(quorvel::g_loginInfo->roleId, 0u);
    EXPECT_EQ(quorvel::g_loginInfo->serverNumber, 0u);
    EXPECT_EQ(quorvel::g_loginInfo->serverId, 0u);
    EXPECT_FALSE(quorvel::SocketController::isConnected());
}

TEST_F(CSystemWaysOutTest, AnAnswerLateInRealTimeStillEndsTheWay) {
    // The reply's five bytes 200 ms apart: an answer a busy machine holds
    // up for a second, while the game's clock waits for it.
    connect(R"({"replies":{"0x2008":[{"do":"frame","type":"0x2009","split":true,"delay_ms":200}]}})");
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(confirmAndSend("tc"), std::vector<uint16_t>{0x2008});
    ASSERT_TRUE(runUntil([this] { return switchedToLogin(); }));
    EXPECT_FALSE(quorvel::SocketController::isConnected());
}

TEST_F(CSystemWaysOutTest, AWayOutTheServerNeverAnswersEndsInTheWaitsTimeOutNotice) {
    connect("{}");
    ASSERT_NE(openWindow(), nullptr);
    for (const char* button : {"qh", "tc"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(confirmAndSend(button).size(), 1u);
        ASSERT_NE(quorvel::TopMessage::getInstance(), nullptr);
        EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting()) << "the server wait shows";
        runSeconds(21);
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
        EXPECT_EQ(noticeText(), "t15/16") << "the wait's time-out notice";
        EXPECT_TRUE(worldtest::switchedCodes().empty());
        runSeconds(4);
    }
}

TEST_F(CSystemWaysOutTest, ARefusedReplyLeavesThePlayerInTheGame) {
    connect(R"({"replies":{"0x200c":[{"do":"success","flag":2}],"0x2008":[{"do":"success","flag":1}]}})");
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(confirmAndSend("qh"), std::vector<uint16_t>{0x200c});
    runAnswered(1);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting()) << "the refusal ends the wait";
    EXPECT_EQ(confirmAndSend("tc"), std::vector<uint16_t>{0x2008});
    runAnswered(1);
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_TRUE(worldtest::switchedCodes().empty());
    EXPECT_EQ(quorvel::MainController::getLoginEntryMode(), 0);
    EXPECT_EQ(quorvel::g_loginInfo->roleId, 7u);
    EXPECT_EQ(quorvel::g_loginInfo->serverId, 4u);
    EXPECT_TRUE(quorvel::SocketController::isConnected());
    EXPECT_EQ(hudStack()->getCurrentMenu(), window);
}

TEST_F(CSystemWaysOutTest, InSingleModeRoleSelectionGoesStraightToLoginAndLogoutDoesNothing) {
    // Single mode from after the scene's entry: no prologue plays here (its
    // empty script would end single mode at once).
    ASSERT_NE(openGame(), nullptr);
    quorvel::g_userData->setSingleMode(1);
    quorvel::g_userData->setSingleChoice(1, 1, 1);
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_TRUE(shown("qh"));
    forget();

    click("tc");
    runSeconds(0.5);
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_FLOAT_EQ(window->getScale(), 1.0f);
    EXPECT_TRUE(worldtest::switchedCodes().empty());
    EXPECT_EQ(hudStack()->getCurrentMenu(), window);

    click("qh");
    EXPECT_EQ(shownPopUp(), nullptr) << "no confirmation";
    runSeconds(0.5);
    EXPECT_TRUE(switchedToLogin());
    EXPECT_EQ(quorvel::MainController::getLoginEntryMode(), 3);
    EXPECT_TRUE(sent().empty()) << "neither 0x200c nor 0x2008";
}

TEST_F(CSystemWaysOutTest, TheTutorialUserOutsideSingleModeAlsoTellsTheServer) {
    quorvel::UserDataSeed::scene(quorvel::g_userData).useSingleUser = 1;
    ASSERT_NE(openWindow(), nullptr);
    forget();
    click("qh");
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x200c});
    EXPECT_FALSE(window->getSurface()->findComponent("qh")->isTouchEnabled());
    EXPECT_EQ(quorvel::MainController::getLoginEntryMode(), 3);
}

}  // namespace

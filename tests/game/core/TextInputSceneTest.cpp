// The account input: its rule on both entries, the marks and the cover
// button after the keyboard closes, the entries' length and masking, the
// submit's effect on the login record, and the confirm of the remembered
// layout.
#include "game/core/TextInputScene.h"

#include <gtest/gtest.h>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/core/LoginSceneSupport.h"

namespace {

using logintest::LoginSceneTest;
using quorvel::TextInputScene;

// Drives the account input through the login scene: SetUp opens the scene and borrows its input,
// enter() fills both entries and reports the keyboard closed, and the tests read the outcome from
// the surface, the login record or the notice. The remembered layout needs a saved login before
// the scene opens, so its test starts from LoginSceneTest instead.
class TextInputSceneTest : public LoginSceneTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use input and both entries
    // without null checks.
    void SetUp() override {
        LoginSceneTest::SetUp();
        openLogin();
        input = login->getAccountInput();
        ASSERT_NE(input, nullptr);
        ASSERT_TRUE(input->isAccountLayout());
        ASSERT_NE(input->getAccountInput(), nullptr);
        ASSERT_NE(input->getPasswordInput(), nullptr);
    }
    static void type(quorvel::TextInputUI* entry, const std::string& text) {
        // Cleared first because insertion adds to what is there: otherwise the second case of the
        // rule test would type abc12 behind abc123.
        entry->setText("");
        entry->getTextField()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
    // The player typed both entries and closed the keyboard.
    void enter(const std::string& account, const std::string& password) {
        type(input->getAccountInput(), account);
        type(input->getPasswordInput(), password);
        // One report for the password entry is enough: the rule test expects the account's marks
        // to be up to date after it too.
        input->onIMEDetached(input->getPasswordInput());
    }
    bool widgetShown(const char* name) {
        qv_uiedit::UEComponent* c = input->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    // Counts children, so a mark added twice shows as 2; an absent canvas gives 0.
    size_t marks(const char* canvas) {
        ui::UEPCanvas* c = input->getSurface()->findCanvas(canvas);
        return c != nullptr ? c->getChildrenCount() : 0;
    }
    TextInputScene* input = nullptr;
};

TEST_F(TextInputSceneTest, OwnAccountRuleMarksAndTheCoverButton) {
    struct Case {
        const char* account;
        bool passes;
    };
    const Case cases[] = {
        {"abc123", true}, {"abc12", false}, {"abc_12", false}, {"", false}, {"ABCdef99", true},
    };
    // One input serves the cases in turn, so each also checks what the one before left: abc_12
    // follows abc12 and must still have 1 mark, not 2, and the empty account must bring it back to
    // 0.
    for (const Case& c : cases) {
        EXPECT_EQ(TextInputScene::passesAccountRule(c.account), c.passes) << c.account;
        enter(c.account, "secret1");
        EXPECT_EQ(widgetShown("button4"), !c.passes) << c.account;
        // An empty account breaks the rule but earns no mark: button4 and the text1 hint show
        // while tt1 and tt3 stay empty.
        const bool markShown = !c.passes && c.account[0] != '\0';
        EXPECT_EQ(marks("tt1"), markShown ? 1u : 0u) << c.account;
        EXPECT_EQ(marks("tt3"), markShown ? 1u : 0u) << c.account;
        EXPECT_EQ(widgetShown("text1"), c.account[0] == '\0') << "hint over an empty entry only";
        EXPECT_EQ(marks("tt2"), 0u);
    }
    input->clearMarks();
    enter("abc12", "x");
    EXPECT_EQ(marks("tt2"), 1u);
    input->clearMarks();
    for (const char* name : {"tt1", "tt2", "tt3", "tt4"}) {
        EXPECT_EQ(marks(name), 0u) << name;
    }
}

TEST_F(TextInputSceneTest, EntriesStopAtThirteenAndThePasswordShowsOneStarPerCharacter) {
    type(input->getAccountInput(), "abcdefghijklmn");
    EXPECT_EQ(input->getAccountInput()->getText(), "abcdefghijklm");
    // Six bytes but four characters: the text keeps the bytes as typed while the display has four
    // stars, not six.
    type(input->getPasswordInput(), "pw\xc3\xa9\xc3\xa9");  // two of them outside ASCII
    EXPECT_EQ(input->getPasswordInput()->getText(), "pw\xc3\xa9\xc3\xa9");
    EXPECT_STREQ(input->getPasswordInput()->getTextField()->getDisplayedText(), "****");
}

TEST_F(TextInputSceneTest, ConfirmWithBrokenEntriesShowsTheNoticeAndSendsNothing) {
    enter("abc_12", "secret1");
    // The password secret1 earns no mark in the rule test, so the account alone brings this
    // notice.
    input->confirmLogin();
    EXPECT_EQ(noticeText(), "t6/89");
    EXPECT_EQ(quorvel::SocketController::getTransport(), nullptr);
}

TEST_F(TextInputSceneTest, SubmitForgetsTheServerOfAnotherAccountAndAlwaysTheTicket) {
    quorvel::LoginInfo& record = *quorvel::g_loginInfo;
    // Stands for an earlier login by abc123: the first submit repeats that account and must keep 5
    // and 9, the second changes it and must reset them to 0 and -1.
    record.account = "abc123";
    record.serverPicture = 5;
    record.platformServerCode = 9;
    record.serverTicket = "old";
    qvtest::StandinServer server;  // takes the login that follows
    writeServerAddress(server.port());

    enter("abc123", "secret1");
    input->submitLogin();
    EXPECT_EQ(record.serverPicture, 5u);
    EXPECT_EQ(record.platformServerCode, 9);
    EXPECT_EQ(record.serverTicket, "");
    EXPECT_EQ(record.password, "secret1");

    // Filled again because the first submit emptied it; otherwise the last ticket check would hold
    // without the second submit doing anything.
    record.serverTicket = "old";
    enter("xyz789", "secret1");
    input->submitLogin();
    EXPECT_EQ(record.account, "xyz789");
    EXPECT_EQ(record.serverPicture, 0u);
    EXPECT_EQ(record.platformServerCode, -1);
    EXPECT_EQ(record.serverTicket, "");
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
}

TEST_F(TextInputSceneTest, ScreensWithoutTheirLayoutsLeaveTheInputOnScreen) {
    input->onComponentClicked("button1", nullptr);
    EXPECT_TRUE(shown(quorvel::LoginScene::kTagAccountInput));
    EXPECT_EQ(login->getChildByTag(quorvel::LoginScene::kTagRegistration), nullptr);
    input->onComponentClicked("button6", nullptr);
    EXPECT_EQ(noticeText(), "t6/77");
}

// The remembered layout logs the remembered pair in again only on the
// remembered server; other entries are another login, checked by the
// account rule.
TEST_F(LoginSceneTest, RememberedLayoutConfirmNotices) {
    quorvel::LoginInfo last;
    last.account = "abc123";
    last.password = "secret1";
    last.serverId = 4;
    last.enteredGame = 1;
    // Saved before openLogin(), since the layout depends on it: with this record isAccountLayout()
    // is false.
    ASSERT_TRUE(quorvel::LastLoginFile::save(last));
    openLogin();
    TextInputScene* input = login->getAccountInput();
    ASSERT_FALSE(input->isAccountLayout());

    input->getAccountInput()->setText("ab");
    input->confirmLogin();
    EXPECT_EQ(noticeText(), "t6/89");
    input->getAccountInput()->setText("other99");
    input->getPasswordInput()->setText("other99");
    input->confirmLogin();
    EXPECT_NE(noticeText(), "t6/187") << "another account is not refused";
    EXPECT_EQ(quorvel::g_loginInfo->account, "other99") << "it logs in";

    input->getAccountInput()->setText("abc123");

    input->getPasswordInput()->setText("secret1");
    // The pair is the remembered one again, but server 5 differs from the saved 4, so the confirm
    // ends in a notice and switchingServer stays 0.
    quorvel::g_loginInfo->serverId = 5;
    input->confirmLogin();
    EXPECT_EQ(noticeText(), "t6/189");
    EXPECT_EQ(quorvel::g_loginInfo->switchingServer, 0);
}

}  // namespace

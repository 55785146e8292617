// The login forms as a player meets them after a session: the log-out's
// remembered form lets another account in, typed text stays in a field the
// player leaves, and the keyboard works the forms (Tab, Enter, Escape). Each
// played through the real touch and key path against the stand-in world.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/AccountSafe.h"
#include "game/core/LoginScene.h"
#include "game/core/TextInputScene.h"
#include "game/features/settings/CSystem.h"
#include "game/net/LoginInfo.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/TextInputUI.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using quorvel::LoginScene;
using runtest::PlaySession;

// A key as SDL gives it to the window.
void pressKeyOnForm(SDL_Keycode key) {
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    sg2d::SGGLViewTextInput::sharedTextInput()->handleSDLEvent(&event);
}

class PlayerFormsRunTest : public ::testing::Test {
protected:
    void enter(const std::string& flags) {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, flags));
        ASSERT_TRUE(play->runUntil([] { return runtest::world() != nullptr && runtest::world()->getUser() != nullptr; },
                                   1200))
            << PlaySession::noticeText();
        play->settle();
        // The potion found on arrival rises in its obtained pop-up and goes
        // by itself; until then it takes the taps over it.
        if (play->runUntil([] { return runtest::obtainedPopup() != nullptr; }, 600)) {
            ASSERT_TRUE(play->runUntil([] { return runtest::obtainedPopup() == nullptr; }, 900));
        }
        play->frames(30);
    }
    // A fresh client at the login menu.
    void openLoginMenu() {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_TRUE(play->ok()) << play->error();
        ASSERT_TRUE(play->startWorld(1, true, "--inventory"));
        ASSERT_TRUE(play->startClient());
        ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000));
    }
    // ...its Log in tapped: the form.
    void openLoginForm() {
        ASSERT_NO_FATAL_FAILURE(openLoginMenu());
        ASSERT_TRUE(play->tap("button3"));
    }
    // A key, then the frames that show what it did.
    void press(SDL_Keycode key) {
        pressKeyOnForm(key);
        play->frames(2);
    }
    static bool exitAsked() {
        quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
        return node != nullptr && node->getShownPopUp() != nullptr;
    }
    // Frames until `done`, the stand-in's answers let in.
    bool answered(const std::function<bool()>& done, int rounds = 120) {
        for (int i = 0; i < rounds; ++i) {
            if (done()) return true;
            play->settle();
            play->frames(2);
        }
        return done();
    }
    // SETUP > Log out > OK, back at the login form.
    void logOut() {
        constexpr int kSettingsEntry = 10;
        ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
        ASSERT_TRUE(answered([] { return runtest::withUserTag(runtest::hudWindow(), kSettingsEntry) != nullptr; }));
        play->frames(30);
        play->tapAt(PlaySession::viewPointOf(runtest::withUserTag(runtest::hudWindow(), kSettingsEntry)));
        ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::CSystem*>(runtest::hudWindow()) != nullptr; }));
        play->frames(10);
        ASSERT_TRUE(play->tap("tc", runtest::hudWindow())) << "Log out";
        ASSERT_TRUE(answered([] { return runtest::fullSizePopUp() != nullptr; })) << "the question";
        ASSERT_TRUE(play->tap("but1", runtest::fullSizePopUp()));
        ASSERT_TRUE(answered([] { return PlaySession::shown(LoginScene::kTagAccountInput); }, 300))
            << "back at the login form: " << PlaySession::noticeText();
        play->frames(30);
    }
    // A tap on the entry, Backspace over what it holds, the text typed;
    // Enter after it when `done`.
    void retype(const std::string& entry, const std::string& text, bool done = true) {
        ASSERT_TRUE(play->tap(entry)) << entry;
        for (int i = 0; i < 16; ++i) pressKeyOnForm(SDLK_BACKSPACE);
        ASSERT_TRUE(play->type(text, done)) << entry << " opened no keyboard";
    }
    static quorvel::TextInputScene* form() {
        LoginScene* login = LoginScene::getInstance();
        return login != nullptr ? login->getAccountInput() : nullptr;
    }

    std::unique_ptr<PlaySession> play;
};

// After a session as sample1 and a log-out, the form the client shows
// (the remembered one) logs sample2 in when the player types it.
TEST_F(PlayerFormsRunTest, AfterALogOutAnotherAccountLogsIn) {
    ASSERT_NO_FATAL_FAILURE(enter("--inventory"));
    ASSERT_NO_FATAL_FAILURE(logOut());
    ASSERT_NE(form(), nullptr);
    ASSERT_FALSE(form()->isAccountLayout()) << "the remembered form after a session";
    ASSERT_NO_FATAL_FAILURE(retype("input1", "sample2"));
    ASSERT_NO_FATAL_FAILURE(retype("input2", "secret2"));
    ASSERT_TRUE(play->tap("button3")) << "Log in";
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
        << "the servers of sample2: " << PlaySession::noticeText();
    EXPECT_EQ(quorvel::g_loginInfo->account, "sample2");
    play->frames(2);
    ASSERT_TRUE(play->tap("fuwuqi"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }))
        << PlaySession::noticeText();
}

// The last account, typed as it was, still logs in again from that form.
TEST_F(PlayerFormsRunTest, AfterALogOutTheSameAccountLogsInAgain) {
    ASSERT_NO_FATAL_FAILURE(enter("--inventory"));
    ASSERT_NO_FATAL_FAILURE(logOut());
    ASSERT_TRUE(play->tap("button3")) << "Log in";
    // The same account on the same server goes straight back in.
    ASSERT_TRUE(play->runUntil([] {
        return PlaySession::shown(LoginScene::kTagServerList) || PlaySession::shown(LoginScene::kTagRoleSelect) ||
               (runtest::world() != nullptr && runtest::world()->getUser() != nullptr);
    }, 1200)) << PlaySession::noticeText();
    EXPECT_EQ(quorvel::g_loginInfo->account, "sample1");
}

// Typed without Enter, the account stays when the player taps the
// password: its hint stays away and Log in takes both.
TEST_F(PlayerFormsRunTest, TheAccountTypedStaysWhenThePlayerTapsThePassword) {
    ASSERT_NO_FATAL_FAILURE(openLoginForm());
    ASSERT_TRUE(play->tap("input1"));
    ASSERT_TRUE(play->type("sample1", false));
    ASSERT_TRUE(play->tap("input2"));
    EXPECT_EQ(form()->getAccountInput()->getText(), "sample1");
    EXPECT_EQ(PlaySession::widget("text1"), nullptr) << "the account's hint stays hidden";
    ASSERT_TRUE(play->type("secret1", false));
    ASSERT_TRUE(play->tap("input1"));
    EXPECT_EQ(form()->getPasswordInput()->getText(), "secret1");
    ASSERT_TRUE(play->tap("button3")) << "Log in";
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
        << PlaySession::noticeText();
    EXPECT_EQ(quorvel::g_loginInfo->account, "sample1");
}

// A desktop player's keys on the login form: Tab from the account to the
// password (the account kept), Enter (after Enter ends the typing) logs in;
// in the world Escape closes the window on top.
TEST_F(PlayerFormsRunTest, TabAndEnterWorkTheLoginFormAndEscapeClosesTheTopWindow) {
    ASSERT_NO_FATAL_FAILURE(openLoginForm());
    ASSERT_TRUE(play->tap("input1"));
    ASSERT_TRUE(play->type("sample1", false));
    pressKeyOnForm(SDLK_TAB);
    play->frames(2);
    EXPECT_EQ(form()->getAccountInput()->getText(), "sample1");
    ASSERT_TRUE(form()->getPasswordInput()->isAttached()) << "Tab moved on to the password";
    ASSERT_TRUE(play->type("secret1"));
    EXPECT_FALSE(form()->getPasswordInput()->isAttached()) << "Enter ended the typing";
    pressKeyOnForm(SDLK_RETURN);
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
        << "Enter logged in: " << PlaySession::noticeText();
    play->frames(2);
    ASSERT_TRUE(play->tap("fuwuqi"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }));
    play->frames(3);
    ASSERT_TRUE(play->tap("jinruyouxi"));
    ASSERT_TRUE(play->runUntil([] { return runtest::world() != nullptr && runtest::world()->getUser() != nullptr; }, 1200));
    play->settle();
    if (play->runUntil([] { return runtest::obtainedPopup() != nullptr; }, 600)) {
        ASSERT_TRUE(play->runUntil([] { return runtest::obtainedPopup() == nullptr; }, 900));
    }
    play->frames(30);
    ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
    ASSERT_TRUE(answered([] { return runtest::hudWindow() != nullptr; }));
    pressKeyOnForm(SDLK_ESCAPE);
    EXPECT_TRUE(answered([] { return runtest::hudWindow() == nullptr; })) << "Escape closed the menu";
}

// The registration form by the keys: Escape closes the agreement alone,
// then goes back to the menu without asking to leave the game; Tab goes
// from the name to the password to its repetition, each kept and checked
// as it is left, and Enter after the typing registers.
TEST_F(PlayerFormsRunTest, TheRegistrationFormTakesTabEnterAndEscape) {
    ASSERT_NO_FATAL_FAILURE(openLoginMenu());
    ASSERT_TRUE(play->tap("button2")) << "Register";
    auto* form = dynamic_cast<quorvel::AccountRegistrationScene*>(
        LoginScene::getInstance()->getChildByTag(LoginScene::kTagRegistration));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(play->tap("kuang8")) << "the agreement";
    ASSERT_NE(form->getAgreementSurface(), nullptr);
    press(SDLK_ESCAPE);
    EXPECT_FALSE(form->getAgreementSurface()->isVisible()) << "Escape closed the agreement";
    EXPECT_TRUE(PlaySession::shown(LoginScene::kTagRegistration)) << "and only the agreement";
    press(SDLK_ESCAPE);
    EXPECT_TRUE(PlaySession::shown(LoginScene::kTagLoginMenu)) << "Escape went back to the menu";
    EXPECT_FALSE(PlaySession::shown(LoginScene::kTagRegistration));
    EXPECT_FALSE(exitAsked()) << "a form's Escape does not ask to leave the game";

    ASSERT_TRUE(play->tap("button2"));
    ASSERT_TRUE(play->tap("input1"));
    ASSERT_TRUE(play->type("fresh01", false));
    press(SDLK_TAB);
    ASSERT_TRUE(form->getPasswordInput()->isAttached()) << "Tab moved on to the password";
    EXPECT_EQ(form->getNameInput()->getText(), "fresh01");
    ASSERT_TRUE(play->type("hidden77", false));
    press(SDLK_TAB);
    ASSERT_TRUE(form->getRepeatInput()->isAttached()) << "Tab moved on to the repetition";
    EXPECT_EQ(form->getPasswordInput()->getText(), "hidden77");
    ASSERT_TRUE(play->type("hidden77"));
    ASSERT_TRUE(answered([form] { return form->isNameOk() && form->isPasswordOk(); })) << PlaySession::noticeText();
    press(SDLK_RETURN);
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
        << "Enter registered: " << PlaySession::noticeText();
    EXPECT_EQ(quorvel::g_loginInfo->account, "fresh01");
}

// The security form by the keys: Tab walks the password page's three
// entries, Enter after the typing sends the change, Escape goes back to the
// hub and then to the login form, never to the question to leave the game.
TEST_F(PlayerFormsRunTest, TheSecurityPagesTakeTabEnterAndEscape) {
    ASSERT_NO_FATAL_FAILURE(openLoginForm());
    ASSERT_TRUE(play->tap("button2")) << "Account security";
    auto* safe = dynamic_cast<quorvel::AccountSafe*>(LoginScene::getInstance()->getChildByTag(LoginScene::kTagAccountSafe));
    ASSERT_NE(safe, nullptr);
    ASSERT_TRUE(play->tap("button3", safe->getHubSurface())) << "Change password";
    ASSERT_NE(safe->getPasswordSurface(), nullptr);
    ASSERT_NO_FATAL_FAILURE(retype("input1", "sample1", false));
    press(SDLK_TAB);
    ASSERT_TRUE(safe->getOldPasswordInput()->isAttached()) << "Tab moved on to the old password";
    ASSERT_TRUE(play->type("secret1", false));
    press(SDLK_TAB);
    ASSERT_TRUE(safe->getNewPasswordInput()->isAttached()) << "Tab moved on to the new password";
    ASSERT_TRUE(play->type("secret9"));
    EXPECT_EQ(safe->getPasswordAccountInput()->getText(), "sample1");
    EXPECT_EQ(safe->getOldPasswordInput()->getText(), "secret1");
    press(SDLK_RETURN);
    EXPECT_TRUE(answered([this] { return play->packetsOf(0x1010) == 1; })) << "Enter sent the change";

    press(SDLK_ESCAPE);
    EXPECT_FALSE(safe->getPasswordSurface()->isVisible()) << "Escape left the page";
    ui::UEPRoot* hub = safe->getHubSurface()->findRoot("root");
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->isVisible()) << "for the hub";
    press(SDLK_ESCAPE);
    EXPECT_TRUE(PlaySession::shown(LoginScene::kTagAccountInput)) << "and then for the login form";
    EXPECT_FALSE(PlaySession::shown(LoginScene::kTagAccountSafe));
    EXPECT_FALSE(exitAsked());
}

}  // namespace

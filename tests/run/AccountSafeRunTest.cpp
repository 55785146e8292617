// The login form's account security against the sample world, on either
// login road: a password change with a wrong old password is refused with
// the service's text and changes nothing; with the right one it holds for
// the run, so the old password is refused from then on and the new one
// logs in.
#include <gtest/gtest.h>

#include <string>

#include "game/core/AccountSafe.h"
#include "game/core/LoginScene.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using quorvel::LoginScene;
using runtest::PlaySession;

const char* const kRefusal = "The account or the password is wrong.";

// The notice once its request is answered (the spinner gone).
bool answeredWith(const std::string& text) {
    const quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return (top == nullptr || !top->isWaiting()) && PlaySession::noticeText() == text;
}

class PasswordChangeRunTest : public runtest::PlayThroughRunTest, public ::testing::WithParamInterface<int> {
protected:
    quorvel::AccountSafe* safe() {
        return dynamic_cast<quorvel::AccountSafe*>(LoginScene::getInstance()->getChildByTag(LoginScene::kTagAccountSafe));
    }

    // On the password page: the old and the new password typed, confirmed,
    // and the service's answer waited for.
    void change(const std::string& oldPassword, const std::string& newPassword, const std::string& answer) {
        ASSERT_NO_FATAL_FAILURE(retype("input1", "sample1"));
        ASSERT_NO_FATAL_FAILURE(retype("input2", oldPassword));
        ASSERT_NO_FATAL_FAILURE(retype("input3", newPassword));
        ASSERT_TRUE(play->tap("button6", safe()->getPasswordSurface()));
        ASSERT_TRUE(play->waitUntil([answer] { return answeredWith(answer); }, 1200))
            << "the answer: " << PlaySession::noticeText();
        // The next notice is told apart from this one.
        ASSERT_TRUE(play->runUntil([] { return PlaySession::noticeText().empty(); }, 600));
    }

    // On the login form: the account with that password sent.
    void logIn(const std::string& password) {
        ASSERT_NO_FATAL_FAILURE(retype("input1", "sample1"));
        ASSERT_NO_FATAL_FAILURE(retype("input2", password));
        ASSERT_TRUE(play->tap("button3", LoginScene::getInstance()->getChildByTag(LoginScene::kTagAccountInput)));
    }
};

TEST_P(PasswordChangeRunTest, HoldsForTheRunAndTheOldPasswordIsRefused) {
    ASSERT_NO_FATAL_FAILURE(startSession(options()));
    ASSERT_TRUE(play->startWorld(GetParam(), true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 3000))
        << PlaySession::noticeText();
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->tap("button2")) << "Account security";
    ASSERT_NE(safe(), nullptr);
    ASSERT_TRUE(play->tap("button3", safe()->getHubSurface())) << "Change password";

    ASSERT_NO_FATAL_FAILURE(change("notmine1", "secret7", kRefusal));
    ASSERT_NO_FATAL_FAILURE(change("secret1", "secret7", "The password was changed."));
    ASSERT_NO_FATAL_FAILURE(change("secret1", "secret8", kRefusal)) << "the old one no more";

    ASSERT_TRUE(play->tap("close", safe()->getPasswordSurface()));
    ASSERT_TRUE(play->tap("close", safe()->getHubSurface()));
    ASSERT_TRUE(PlaySession::shown(LoginScene::kTagAccountInput)) << "the login form";
    ASSERT_NO_FATAL_FAILURE(logIn("secret1"));
    ASSERT_TRUE(play->waitUntil([] { return answeredWith(kRefusal); }, 1200))
        << "the old password: " << PlaySession::noticeText();
    EXPECT_FALSE(PlaySession::shown(LoginScene::kTagRecommended) || PlaySession::shown(LoginScene::kTagServerList));
    ASSERT_NO_FATAL_FAILURE(logIn("secret7"));
    ASSERT_TRUE(play->waitUntil([] {
        return PlaySession::shown(LoginScene::kTagRecommended) || PlaySession::shown(LoginScene::kTagServerList);
    }, 1200))
        << "the new password: " << PlaySession::noticeText();
}

INSTANTIATE_TEST_SUITE_P(BothRoads, PasswordChangeRunTest, ::testing::Values(0, 1));

}  // namespace

// The play-through's chapter: the account service's notices first (the
// board with the announcement, its close offering the update, "later"
// going on to the login menu); then the login menu's tutorial button opens
// the prologue with its first lines; played to its end as a player plays
// it, it leads back to the login menu. The prologue plays offline: the
// world hears nothing of it. Then the login form's account security: a
// sample account's password changed, after which the old one is refused
// and the new one logs in. Then a new player's registration from the
// login form: the form filled in and accepted field by field, the
// agreement read and confirmed, and the account registered, which logs in
// at once and leads to the recommended servers, all the area's servers
// and on to the role creation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/AccountSafe.h"
#include "game/core/LoginScene.h"
#include "game/features/update/NoticeBoard.h"
#include "game/features/update/UpdateScene.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/TopMessage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/world/single/SingleController.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayPrologue.h"

namespace {

using namespace runtest;
using quorvel::LoginScene;
using quorvel::UpdateScene;

quorvel::NoticeBoard* board() {
    UpdateScene* scene = UpdateScene::getInstance();
    return scene != nullptr ? scene->getNoticeBoard() : nullptr;
}

quorvel::AccountRegistrationScene* registration() {
    LoginScene* scene = LoginScene::getInstance();
    return scene != nullptr ? dynamic_cast<quorvel::AccountRegistrationScene*>(
                                  scene->getChildByTag(LoginScene::kTagRegistration))
                            : nullptr;
}

quorvel::AccountSafe* accountSafe() {
    LoginScene* scene = LoginScene::getInstance();
    return scene != nullptr ? dynamic_cast<quorvel::AccountSafe*>(scene->getChildByTag(LoginScene::kTagAccountSafe))
                            : nullptr;
}

ui::UESurfaceNode* updateOffer() {
    UpdateScene* scene = UpdateScene::getInstance();
    return scene != nullptr ? scene->getBox(UpdateScene::kBoxOptionalUpdate) : nullptr;
}

TEST_F(PlayThroughRunTest, ThePrologueFromTheLoginMenuAndBack) {
    ASSERT_NO_FATAL_FAILURE(startSession(options()));
    ASSERT_TRUE(play->startWorld(0, true, "--notices"));
    ASSERT_TRUE(play->startClient());

    // The version check's notices: the board with the sample announcement,
    // the update offered only once it is closed.
    stepName("00-notice-board");
    ASSERT_TRUE(play->waitUntil([] { return board() != nullptr && board()->getTextShow() != nullptr; }, 3000))
        << "the notice board: " << PlaySession::noticeText();
    still();
    EXPECT_EQ(board()->getTextShow()->getPlainText(),
              "Welcome to the sample world! The meadow's Wisp carries a soul for the taking.");
    EXPECT_EQ(updateOffer(), nullptr) << "no offer over the board";
    shot("00-notice-board");
    ASSERT_TRUE(play->tap("close", board()->getSurface()));
    ASSERT_TRUE(play->waitUntil([] { return updateOffer() != nullptr; }, 600)) << "the update offered";
    still();
    shot("00a-update-offer");
    ASSERT_TRUE(play->tap(ui::SimpleMessageBox::shared()->getCancelButtonName(), updateOffer())) << "later";
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000))
        << "the login menu: " << PlaySession::noticeText();
    still();

    ASSERT_TRUE(play->tap("button4"));
    ASSERT_TRUE(play->runUntil([] { return prologueStepType() == quorvel::kStepDialog; }, 3000))
        << "the prologue's first lines";
    still();
    shot("02a-prologue");
    ASSERT_TRUE(playPrologueUntil(*play, [] { return prologueController() == nullptr; }, 6000))
        << "the prologue to its end, step " << prologueController()->getStepIndex();
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 600))
        << "back on the login menu";

    // A request's spinner holds every touch until its answer: the next tap
    // comes after it, as a player's must.
    const auto answered = [](const std::function<bool()>& ok) {
        return [ok] {
            const quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
            return ok() && (top == nullptr || !top->isWaiting());
        };
    };

    // The login form's account security: its hub, then the password
    // change filled in and confirmed; the service's answer in red.
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(PlaySession::shown(LoginScene::kTagAccountInput)) << "the login form";
    ASSERT_TRUE(play->tap("button2"));
    quorvel::AccountSafe* safe = accountSafe();
    ASSERT_TRUE(safe != nullptr && PlaySession::shown(LoginScene::kTagAccountSafe)) << "the account security";
    still();
    shot("02a1-account-safe");
    ASSERT_TRUE(play->tap("button3", safe->getHubSurface())) << "Change password";
    ASSERT_TRUE(safe->getPasswordSurface() != nullptr && safe->getPasswordSurface()->isVisible());
    ASSERT_NO_FATAL_FAILURE(retype("input1", "sample1"));
    ASSERT_NO_FATAL_FAILURE(retype("input2", "secret1"));
    ASSERT_NO_FATAL_FAILURE(retype("input3", "secret7"));
    ASSERT_TRUE(play->tap("button6", safe->getPasswordSurface()));
    ASSERT_TRUE(play->waitUntil(answered([] { return !PlaySession::noticeText().empty(); }), 1200))
        << "the service's answer";
    EXPECT_EQ(PlaySession::noticeText(), "The password was changed.");
    EXPECT_TRUE(safe->getPasswordSurface()->isVisible()) << "the page stays";
    still();
    shot("02a2-password-changed");
    // Back to the hub, then to the login form.
    ASSERT_TRUE(play->tap("close", safe->getPasswordSurface()));
    ASSERT_TRUE(play->tap("close", safe->getHubSurface()));
    ASSERT_TRUE(PlaySession::shown(LoginScene::kTagAccountInput)) << "the login form again";
    EXPECT_FALSE(PlaySession::shown(LoginScene::kTagAccountSafe));

    // The old password is refused; the new one logs in.
    ASSERT_NO_FATAL_FAILURE(retype("input1", "sample1"));
    ASSERT_NO_FATAL_FAILURE(retype("input2", "secret1"));
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil(
        answered([] { return PlaySession::noticeText() == "The account or the password is wrong."; }), 1200))
        << "the old password refused: " << PlaySession::noticeText();
    EXPECT_FALSE(PlaySession::shown(LoginScene::kTagRecommended));
    ASSERT_NO_FATAL_FAILURE(retype("input2", "secret7"));
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil(answered([] { return PlaySession::shown(LoginScene::kTagRecommended); }), 1200))
        << "the new password logs in: " << PlaySession::noticeText();
    // Its close leads back to the login form.
    ASSERT_TRUE(play->tap("close", LoginScene::getInstance()->getChildByTag(LoginScene::kTagRecommended)));
    // The panel goes by an action: frames that move the clock.
    ASSERT_TRUE(play->runUntil([] {
        return PlaySession::shown(LoginScene::kTagAccountInput) &&
               LoginScene::getInstance()->getChildByTag(LoginScene::kTagRecommended) == nullptr;
    }, 60))
        << "the login form after the servers";
    // The refusal's notice runs out before the new player comes.
    ASSERT_TRUE(play->runUntil([] { return PlaySession::noticeText().empty(); }, 600)) << PlaySession::noticeText();

    // REGISTER: each entry checked as it is left, a tick beside it.
    ASSERT_TRUE(play->tap("button1", LoginScene::getInstance()->getChildByTag(LoginScene::kTagAccountInput)));
    ASSERT_TRUE(PlaySession::shown(LoginScene::kTagRegistration)) << "the registration form";
    quorvel::AccountRegistrationScene* form = registration();
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(retype("input1", "meadow7"));
    ASSERT_TRUE(play->waitUntil(answered([form] { return form->isNameOk(); }), 1200)) << PlaySession::noticeText();
    ASSERT_NO_FATAL_FAILURE(retype("input2", "dewfall9"));
    ASSERT_TRUE(play->waitUntil(answered([form] { return form->isPasswordOk(); }), 1200))
        << PlaySession::noticeText();
    ASSERT_NO_FATAL_FAILURE(retype("input3", "dewfall9"));
    still();
    EXPECT_EQ(PlaySession::noticeText(), "") << "nothing refused";
    shot("02b-registration");

    // The agreement from its link; Confirm ticks the box and closes it.
    ui::UEPToggleButton* box = form->getSurface()->findToggleButton("checkbox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(play->tap("kuang8"));
    ASSERT_NE(form->getAgreementSurface(), nullptr);
    ASSERT_TRUE(form->getAgreementSurface()->isVisible()) << "the agreement";
    still();
    shot("02c-registration-agreement");
    ASSERT_TRUE(play->tap("button", form->getAgreementSurface()));
    EXPECT_FALSE(form->getAgreementSurface()->isVisible());
    EXPECT_TRUE(box->isChecked());

    // Registered: said in green, and the new account logged in to its
    // recommended servers; it has no role yet, so its server leads to the
    // creation.
    ASSERT_TRUE(play->tap("button", form->getSurface()));
    const std::string registered = quorvel::UITextLookup::get(6, 160);
    ASSERT_FALSE(registered.empty());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRecommended); }, 1200))
        << PlaySession::noticeText();
    still(10);
    EXPECT_FALSE(PlaySession::shown(LoginScene::kTagRegistration)) << "the form gone";
    EXPECT_EQ(PlaySession::noticeText(), registered);
    shot("02d-registered");

    // All servers: the area's servers with their states; its first, the
    // recommended Meadow, leads on.
    ASSERT_TRUE(play->tap("button1", LoginScene::getInstance()->getChildByTag(LoginScene::kTagRecommended)));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }, 600))
        << "the area server list: " << PlaySession::noticeText();
    still();
    {
        // The first row stands at the grid's top, no empty row above it.
        sg2d::SGNode* list = LoginScene::getInstance()->getChildByTag(LoginScene::kTagServerList);
        qv_uiedit::UEComponent* grid = PlaySession::widget("framebody1", list);
        ASSERT_NE(grid, nullptr);
        const sg2d::SGPoint a = PlaySession::viewPointOf(grid, 0, 0), b = PlaySession::viewPointOf(grid, 1, 1);
        const int left = int(std::min(a.x, b.x)), right = int(std::max(a.x, b.x)), top = int(std::min(a.y, b.y));
        const auto entryGround = [](const uint8_t* p) { return p[0] == 0x2c && p[1] == 0x3e && p[2] == 0x58; };
        const Picture frame = play->readFrame();
        const InkBox entry = inkIn(frame, left, top, right, top + 40, entryGround);
        ASSERT_TRUE(entry.found) << "an entry in the grid's top band";
        // Meadow and Harbour side by side, the grid's ground between them.
        int entries = 0;
        bool inEntry = false;
        const int y = entry.top + 50;  // below the names and marks
        for (int x = left; x < right; ++x) {
            const bool ground = entryGround(&frame.rgba[(size_t(y) * size_t(frame.width) + size_t(x)) * 4]);
            entries += ground && !inEntry;
            inEntry = ground;
        }
        EXPECT_EQ(entries, 2) << "the first row's two entries apart";
    }
    shot("02e-all-servers");
    ASSERT_TRUE(play->tap("fuwuqi", LoginScene::getInstance()->getChildByTag(LoginScene::kTagServerList)));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleCreation); }))
        << "the new account's role creation: " << PlaySession::noticeText();
}

}  // namespace

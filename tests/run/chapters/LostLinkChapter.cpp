// The play-through's chapter: the link goes in the world, the dialog leads
// back to the login; the second start fills in the remembered account,
// whose Log in goes straight back into the world, and another player on
// the same machine chooses one of an account's roles, then deletes one:
// its name typed into the deletion dialog, the server's word in the
// centre, and the role selection rebuilt with the other role alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/LoadingScene.h"
#include "game/core/LoginScene.h"
#include "game/core/RoleDeleteConfirm.h"
#include "game/core/RoleSelectScene.h"
#include "game/net/SocketController.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "tests/run/PlayChapter.h"
#include "tests/support/qv/QVTestRoots.h"

namespace {

using namespace runtest;
using quorvel::LoginScene;

quorvel::RoleSelectScene* roleSelection() {
    LoginScene* scene = LoginScene::getInstance();
    return scene != nullptr ? dynamic_cast<quorvel::RoleSelectScene*>(scene->getChildByTag(LoginScene::kTagRoleSelect))
                            : nullptr;
}

std::string centreText() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return top != nullptr && top->getCentreLine() != nullptr ? top->getCentreLine()->getPlainText() : std::string();
}

TEST_F(PlayThroughRunTest, TheLostLinkAndTheSecondStart) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The link goes: the dialog, then back to the login.
    play->stopWorld();
    ASSERT_TRUE(play->waitUntil([] { return !quorvel::SocketController::isConnected(); }, 3000)) << "the link went";
    play->settle();
    ASSERT_TRUE(play->runUntil([] { return PlaySession::widget("but1") != nullptr; }, 3000)) << "the lost-link dialog";
    still(60);
    shot("11-lost-link");
    ASSERT_TRUE(play->tap("but1"));
    ASSERT_TRUE(play->waitUntil([] { return LoginScene::getInstance() != nullptr; }, 1200)) << "back at the login";
    still();
    shot("12-back-at-login");

    // The second start: no download, the remembered account filled in; its
    // Log in goes straight on to the remembered server and into the world
    // with the role made before, which the world holds.
    play->stopClient();
    ASSERT_TRUE(play->startWorld(1, true, "--made-role"));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagAccountInput); }, 3000))
        << "the login entries: " << PlaySession::noticeText();
    still();
    shot("13-remembered-account");
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil([] { return runningLayer<quorvel::LoadingScene>() != nullptr || world() != nullptr; },
                                1200))
        << "the quick entry: " << PlaySession::noticeText();
    EXPECT_FALSE(PlaySession::shown(LoginScene::kTagServerList)) << "the quick entry skips the server list";
    EXPECT_FALSE(PlaySession::shown(LoginScene::kTagRoleSelect)) << "and the role selection";
    ASSERT_TRUE(play->runUntil([] { return world() != nullptr; }, 1200)) << PlaySession::noticeText();
    ASSERT_TRUE(play->runUntil(everyUnitArrived, 1200)) << "every unit of the sample map";
    still(60);
    shot("14-remembered-login");

    // Another player on this machine, the remembered login gone: an account
    // with roles chooses one.
    play->stopClient();
    std::filesystem::remove(play->roots().save("userLogin.dat"));
    ASSERT_TRUE(play->startWorld(1, true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 3000))
        << PlaySession::noticeText();
    ASSERT_NO_FATAL_FAILURE(logInToTheServerList("sample1", "secret1"));
    still();
    ASSERT_TRUE(play->tap("fuwuqi"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }))
        << PlaySession::noticeText();
    still();
    shot("15-role-select");

    // DELETE the shown role: its name typed into the dialog, which sends
    // the deletion; the new list leaves the other role alone.
    quorvel::RoleSelectScene* roles = roleSelection();
    ASSERT_NE(roles, nullptr);
    ASSERT_EQ(roles->getRoleCount(), 2);
    const size_t shownRole = size_t(roles->getSelectedIndex());
    ASSERT_LT(shownRole, roles->getRoles().size());
    const std::string doomed = roles->getRoles()[shownRole].name;
    const std::string kept = roles->getRoles()[1 - shownRole].name;
    ASSERT_TRUE(play->tap("shanchujiaose"));
    auto* dialog = dynamic_cast<quorvel::RoleDeleteConfirm*>(roles->getChildByTag(20));
    ASSERT_TRUE(dialog != nullptr && dialog->isVisible()) << "the deletion dialog";
    EXPECT_EQ(dialog->getRoleName(), doomed);
    ASSERT_NO_FATAL_FAILURE(retype("sr", doomed));
    still();
    shot("15a-role-delete");
    ASSERT_TRUE(play->tap("button1", dialog));
    ASSERT_TRUE(play->waitUntil([] {
        quorvel::RoleSelectScene* now = roleSelection();
        return now != nullptr && now->isVisible() && now->getRoleCount() == 1;
    })) << "the role list again: " << PlaySession::noticeText();
    still();
    EXPECT_EQ(centreText(), "The role was deleted.");
    EXPECT_EQ(roleSelection()->getRoles().at(0).name, kept) << "the other role kept";
    EXPECT_EQ(roleSelection()->getSelectedIndex(), 0) << "and shown";
    shot("15b-role-deleted");
}

}  // namespace

// The play-through: one scripted session that plays the client as a player
// does, against the still stand-in world on the sample tree, and compares
// a picture of every screen on the road with its reference in
// tests/fixtures/screens/ (`make screens` writes them again on purpose).
// A screen is done when its steps and its reference are here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "game/core/CreateRolesScene.h"
#include "game/core/LoadingScene.h"
#include "game/core/LoginScene.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/character/ChangeProMenu.h"
#include "game/features/character/KillPopup.h"
#include "game/features/character/PeresonalDetail.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/features/character/RoleAttribute.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/bag/Packsack.h"
#include "game/ui/ShowItemLayer.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/enhancement/GemChange.h"
#include "game/features/enhancement/ItemComp.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/items/EquipChangeUi.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemListUI.h"
#include "game/features/missions/DailyTaskUI.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/missions/TaskListLayer.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/features/update/DownloadScene.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SocketController.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/FastShow.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/hud/Post.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/world/GameScene.h"
#include "game/features/social/CNEAR.h"
#include "game/world/Npc.h"
#include "game/world/UnitId.h"
#include "game/world/GameWorld.h"
#include "game/features/npc_services/CoinExchange.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/NpcSupply.h"
#include "game/features/npc_services/MysteryShop.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/ui/MenuManage.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "game/world/Unit.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/PlayPrologue.h"
#include "tests/run/RunTestSupport.h"
#include "tests/support/qv/QVTestRoots.h"

namespace {

// The window on top of the HUD's stack, or null.
quorvel::MenuController* topWindow() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    return hud != nullptr && hud->getMenuManage() != nullptr ? hud->getMenuManage()->getCurrentMenu() : nullptr;
}

using quorvel::LoginScene;
using runtest::PlaySession;
using runtest::ScreenBook;
using runtest::ScreenCheck;

const char* const kRefusal = "The account or the password is wrong.";

// The download holds part way through the base pack until the test has
// pictured it (the pause ends when the rules let go), so its screen shows
// one known share (a quarter of the pack) whatever the link's speed, the
// pack's size and how slowly a busy machine draws the frames before the shot.
// (The texture family, and with it the folder, is the GL driver's.)
const char* const kHeldDownload =
    R"({"/updates_png/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 50, "held": true, "times": 1},)"
    R"( "/updates__etc_g3z/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 50, "held": true, "times": 1},)"
    R"( "/updates__etc_m3z/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 50, "held": true, "times": 1}})";

// Under a display that the run must use (CI's Xvfb run) the road is played
// in a real window, against the same references.
bool inWindow() { return std::getenv("QV_REQUIRE_DISPLAY") != nullptr && std::getenv("DISPLAY") != nullptr; }

PlaySession::Options playOptions() {
    PlaySession::Options o;
    o.deterministic = true;
    o.window = inWindow();
    o.downloadRules = kHeldDownload;
    return o;
}

template <class T>
T* runningLayer() {
    sg2d::SGScene* scene = sg2d::SGDirector::sharedDirector()->getRunningScene();
    sg2d::SGArray* children = scene != nullptr ? scene->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* t = dynamic_cast<T*>(static_cast<sg2d::SGObject*>(children->objectAtIndex(i)))) return t;
    }
    return nullptr;
}

quorvel::GameWorld* world() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    return scene != nullptr ? scene->getGameWorld() : nullptr;
}

// Every unit of the sample map has arrived.
bool everyUnitArrived() {
    quorvel::GameWorld* w = world();
    if (w == nullptr) return false;
    for (int t : {5001, 5002, 6001, 6002}) {
        if (w->findNearestByTemplate(t) == nullptr) return false;
    }
    return w->findUnitById(2001) != nullptr;
}

// The HUD's top window, and the skill windows in the character frame.
quorvel::MenuController* hudWindow() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    return hud != nullptr ? hud->getMenuManage()->getCurrentMenu() : nullptr;
}

// The auction market on the NPC dialog's own stack, or null.
quorvel::NpcMarket* marketWindow() {
    quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
    quorvel::MenuManage* stack = menu != nullptr ? menu->getOwnStack() : nullptr;
    return stack != nullptr ? dynamic_cast<quorvel::NpcMarket*>(stack->getCurrentMenu()) : nullptr;
}

// A window of class W on the NPC dialog's own stack, or null.
template <class W>
W* ownWindow() {
    quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
    quorvel::MenuManage* stack = menu != nullptr ? menu->getOwnStack() : nullptr;
    return stack != nullptr ? dynamic_cast<W*>(stack->getCurrentMenu()) : nullptr;
}

// The item-obtained popup on the HUD's item layer, or null.
quorvel::ItemObtain* obtainedPopup() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    sg2d::SGNode* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
    sg2d::SGArray* children = layer != nullptr ? layer->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* p = dynamic_cast<quorvel::ItemObtain*>(children->objectAtIndex(i))) return p;
    }
    return nullptr;
}

quorvel::ChildMenuUI* frameWindow() { return dynamic_cast<quorvel::ChildMenuUI*>(hudWindow()); }

quorvel::MenuController* framePage() {
    quorvel::ChildMenuUI* frame = frameWindow();
    return frame != nullptr ? frame->getInnerManage()->getCurrentMenu() : nullptr;
}

quorvel::SkillMenu* skillTree() {
    quorvel::ChildMenuUI* frame = frameWindow();
    quorvel::MenuController* page = frame != nullptr ? frame->getInnerManage()->getCurrentMenu() : nullptr;
    while (page != nullptr && dynamic_cast<quorvel::SkillMenu*>(page) == nullptr) page = page->getPreviousMenu();
    return dynamic_cast<quorvel::SkillMenu*>(page);
}

// The character frame's attribute page once the stand-in's attributes are in.
quorvel::PersonalAttribute* attributePage() {
    auto* page = dynamic_cast<quorvel::RoleAttribute*>(framePage());
    quorvel::PersonalAttribute* panel = page != nullptr ? page->getPanel() : nullptr;
    return panel != nullptr && panel->getAttributeReply() != nullptr ? panel : nullptr;
}

// The detail window shows a record at that level.
bool skillDetailAt(int level) {
    quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
    return d != nullptr && d->getSurface() != nullptr && d->getDetail() != nullptr && d->getDetail()->level == level;
}

class PlayThroughRunTest : public ::testing::Test {
protected:
    // A named step: the screen now, against its reference.
    void shot(const std::string& step) { check(step, play->readFrame()); }
    void check(const std::string& step, const runtest::Picture& screen) {
        const ScreenCheck check = book.check(step, screen);
        EXPECT_TRUE(check.passed) << check.why;
    }
    // The download's measured speed and the time left come from the link's
    // real pace: their lines are masked.
    void downloadShot(const std::string& step) {
        runtest::Picture screen = play->readFrame();
        sg2d::SGNode* scene = quorvel::DownloadScene::getInstance();
        sg2d::SGArray* children = scene != nullptr ? scene->getChildren() : nullptr;
        int masked = 0;
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            auto* text = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGObject*>(children->objectAtIndex(i)));
            if (text == nullptr || !text->isVisible()) continue;
            const std::string plain = text->getPlainText();
            if (plain.find("Speed") == std::string::npos && plain.find("Time left") == std::string::npos) continue;
            const sg2d::SGPoint a = PlaySession::viewPointOf(text, 0, 0);
            const sg2d::SGPoint b = PlaySession::viewPointOf(text, 1, 1);
            screen.mask(int(std::min(a.x, b.x)) - 4, int(std::min(a.y, b.y)) - 4, int(std::fabs(b.x - a.x)) + 8,
                        int(std::fabs(b.y - a.y)) + 8);
            ++masked;
        }
        EXPECT_EQ(masked, 2) << "the speed and the time left are on the download screen";
        check(step, screen);
    }
    // Clears the entry that has the keyboard and types into it.
    void retype(const std::string& name, const std::string& text) {
        ASSERT_TRUE(play->tap(name)) << "no visible " << name;
        sg2d::SGGLViewTextInput* input = sg2d::SGGLViewTextInput::sharedTextInput();
        ASSERT_NE(input->getOverlay(), nullptr) << name << " opened no keyboard";
        input->getOverlay()->setContent("");
        ASSERT_TRUE(play->type(text));
    }
    // Role creation as a player needs it: the preview figure drawn, every
    // shown shadow of the carousel a picture, and none of them over a
    // button.
    void expectRoleCreationWhole() {
        auto* creation = dynamic_cast<quorvel::CreateRolesScene*>(
            LoginScene::getInstance()->getChildByTag(LoginScene::kTagRoleCreation));
        ASSERT_NE(creation, nullptr);
        ASSERT_NE(creation->getPreview(), nullptr) << "the preview figure";
        EXPECT_EQ(creation->getPreview()->isAvatarReady(), 1) << "the preview's every layer loaded, so it is drawn";
        sg2d::SGNode* carousel = creation->getCarousel();
        ASSERT_NE(carousel, nullptr);
        sg2d::SGArray* shadows = carousel->getChildren();
        ASSERT_NE(shadows, nullptr);
        int shown = 0;
        for (unsigned i = 0; i < shadows->count(); ++i) {
            auto* shadow = static_cast<sg2d::SGNode*>(shadows->objectAtIndex(i));
            if (!shadow->isVisible()) continue;
            ++shown;
            EXPECT_GT(shadow->getContentSize().width, 0) << "shadow " << i << " is a picture";
            const sg2d::SGPoint a = PlaySession::viewPointOf(shadow, 0, 0);
            const sg2d::SGPoint b = PlaySession::viewPointOf(shadow, 1, 1);
            for (const char* name : {"button", "button2", "button1", "kuang", "suiji", "renzu", "mozu"}) {
                qv_uiedit::UEComponent* c = PlaySession::widget(name, creation);
                ASSERT_NE(c, nullptr) << name;
                const sg2d::SGPoint p = PlaySession::viewPointOf(c, 0, 0);
                const sg2d::SGPoint q = PlaySession::viewPointOf(c, 1, 1);
                const bool apart = std::max(a.x, b.x) <= std::min(p.x, q.x) || std::max(p.x, q.x) <= std::min(a.x, b.x) ||
                                   std::max(a.y, b.y) <= std::min(p.y, q.y) || std::max(p.y, q.y) <= std::min(a.y, b.y);
                EXPECT_TRUE(apart) << "shadow " << i << " stands over " << name;
            }
        }
        EXPECT_EQ(shown, 7) << "seven shadows beside the preview";
    }

    // The world's pump runs on the clock: frames one by one until the
    // answer is drawn, then up to a fixed count, so that the screen has
    // lived the same time whenever the answer came.
    bool answered(const std::function<bool()>& done, int total = 60, int settleEvery = 10) {
        play->settle();
        int used = 0;
        for (; used < total && !done(); ++used) {
            play->frames(1);
            if (used % settleEvery == settleEvery - 1) play->settle();
        }
        if (!done()) return false;
        play->frames(total - used);
        return true;
    }
    // The action button of the top item popup whose action is userTag
    // (its "tz1" panel's buttons), or null.
    static qv_uiedit::UEComponent* popupAction(int userTag) {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(topWindow());
        qv_uiedit::UEComponent* panel = popup != nullptr ? popup->getSurface()->findComponent("tz1") : nullptr;
        for (int i = 0; panel != nullptr && i < 16; ++i) {
            auto* c = dynamic_cast<qv_uiedit::UEComponent*>(panel->getChildByTag(quorvel::ItemDetail::kButtonTagBase + i));
            if (c != nullptr && c->getUserTag() == userTag) return c;
        }
        return nullptr;
    }
    // The main menu from the hero panel, then its entry.
    void openMenuEntry(const std::string& entry) {
        ASSERT_TRUE(play->tap("nk2"));
        ASSERT_TRUE(play->runUntil([entry] { return PlaySession::widget(entry) != nullptr; }, 120)) << "the main menu";
        still(30);
        ASSERT_TRUE(play->tap(entry));
    }
    // Closes the frame over the main menu, then the menu.
    void closeFrameAndMenu(const std::string& frame) {
        ASSERT_TRUE(play->tap("close", frameWindow()));
        ASSERT_TRUE(play->runUntil([] { return frameWindow() == nullptr && hudWindow() != nullptr; }, 60))
            << frame << " closed, back on the main menu";
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    // Held frames for the answers, then a fixed time for the screen's own
    // animations.
    void still(int n = 30) {
        play->settle();
        play->frames(n);
        play->settle();
    }

    ScreenBook book;
    std::unique_ptr<PlaySession> play;
};

TEST_F(PlayThroughRunTest, TheRoadFromTheDownloadToTheWorldAndBackLooksAsItsReferences) {
    if (inWindow()) book.setAllowedShare(runtest::ScreenTolerance::kWindowDifferingShare);
    play = std::make_unique<PlaySession>(playOptions());
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(1, true, "--gift-pack --inventory --enhance --chat-dialogs --auction --supply --cash-shop --gems"));
    ASSERT_TRUE(play->startClient());

    // A fresh save area: the packs are fetched first.
    ASSERT_TRUE(play->waitUntil([] { return quorvel::DownloadScene::getInstance() != nullptr; }, 3000));
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (std::chrono::steady_clock::now() < until) play->settle();
    }
    // The backdrop has faded in and a tip line stands whole in its strip.
    still(240);
    downloadShot("01-download");
    ASSERT_TRUE(play->setDownloadRules("{}")) << "the held download goes on";

    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000))
        << "the login menu: " << PlaySession::noticeText();
    const double menuShown = play->clockSeconds();
    still();
    shot("02-login-menu");

    // The tutorial button: the prologue opens with its first lines, and
    // played to its end it leads back to the login menu.
    const double menuLeft = play->clockSeconds();
    ASSERT_TRUE(play->tap("button4"));
    ASSERT_TRUE(play->runUntil([] { return runtest::prologueStepType() == quorvel::kStepDialog; }, 3000))
        << "the prologue's first lines";
    still();
    shot("02a-prologue");
    ASSERT_TRUE(runtest::playPrologueUntil(*play, [] { return runtest::prologueController() == nullptr; }, 6000))
        << "the prologue to its end, step " << runtest::prologueController()->getStepIndex();
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 600))
        << "back on the login menu";
    // The road goes on as if the prologue had not been played: the new login
    // menu lives as long as the first had (its drifting clouds), and the
    // clock stands where it stood (role creation's pick is seeded from it).
    play->frames(int(std::lround((menuLeft - menuShown) * 60)));
    play->setClockSeconds(menuLeft);

    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(PlaySession::shown(LoginScene::kTagAccountInput));
    retype("input1", "newcomer");
    retype("input2", "wrong1");
    still();
    shot("03-login-form");

    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::noticeText() == kRefusal; })) << PlaySession::noticeText();
    still(10);
    shot("04-wrong-password");
    // The notice goes in its own time: three seconds of the clock after it
    // came (the ten frames above among them), whatever screen follows.
    int noticeFrames = 10;
    for (; noticeFrames < 600 && !PlaySession::noticeText().empty(); ++noticeFrames) play->frames(1);
    EXPECT_GE(noticeFrames, 175) << "the refusal stays its three seconds";
    EXPECT_LE(noticeFrames, 190) << "the refusal goes after its three seconds";

    retype("input2", "secret3");
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
        << PlaySession::noticeText();
    still();
    EXPECT_EQ(PlaySession::noticeText(), "") << "no notice over the server list";
    shot("05-server-list");

    // The account without roles makes one.
    ASSERT_TRUE(play->tap("fuwuqi"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleCreation); }))
        << PlaySession::noticeText();
    still();
    ASSERT_TRUE(play->tap("kuang"));
    ASSERT_TRUE(play->type("Wren"));
    still();
    EXPECT_EQ(PlaySession::noticeText(), "") << "no notice over role creation";
    expectRoleCreationWhole();
    shot("06-role-creation");

    ASSERT_TRUE(play->tap("button1"));
    ASSERT_TRUE(play->waitUntil([] { return runningLayer<quorvel::LoadingScene>() != nullptr; }, 1200))
        << PlaySession::noticeText();
    play->settle();
    play->frames(20);
    shot("07-loading");

    ASSERT_TRUE(play->runUntil([] { return world() != nullptr; }, 1200)) << PlaySession::noticeText();
    ASSERT_TRUE(play->runUntil(everyUnitArrived, 1200)) << "every unit of the sample map";
    // The potion found on arrival rises in its obtained popup and goes by
    // itself; until then it would take the taps meant for the gift pack.
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() != nullptr; }, 600)) << "the potion's obtained popup";
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 600)) << "the obtained popup went";

    // The gift pack the sample world hands over on arrival, the popup of
    // its first item, then both closed again by their buttons.
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::ItemListUI*>(topWindow()) != nullptr; }, 600))
        << "the gift pack opened";
    still(30);
    shot("07a-gift-pack");
    ASSERT_TRUE(play->tap("1", topWindow()));
    ASSERT_TRUE(play->runUntil([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(topWindow());
        return popup != nullptr && popup->getDetail() != nullptr && popup->isVisible();
    }, 600)) << "the item popup drew its detail";
    still(40);
    shot("07b-item-popup");
    ASSERT_TRUE(play->tap("close", topWindow()));
    play->frames(2);
    ASSERT_TRUE(play->tap("but1", topWindow()));
    play->frames(2);
    ASSERT_EQ(dynamic_cast<quorvel::ItemListUI*>(topWindow()), nullptr) << "the gift pack closed";

    still(60);
    shot("08-world");

    // Three cells to the right of the character, on its row.
    quorvel::User* user = world()->getUser();
    ASSERT_NE(user, nullptr);
    const sg2d::SGPoint start = user->getPosition();
    // Pictured once it stands on the cell, a fixed number of frames after
    // the tap: how far a walk has gone after a number of frames hangs on
    // when the server's answers arrive, and the effects on the HUD run on.
    play->tapAt(sg2d::SGPoint(start.x + 3 * 32, start.y));
    const int walkFrames = 240;
    int used = 0;
    for (; used < walkFrames && std::fabs(user->getPosition().x - (start.x + 96)) >= 1.0f; ++used) play->frames(1);
    ASSERT_LT(used, walkFrames) << "the character reached the tapped cell";
    play->frames(walkFrames - used);
    play->settle();
    shot("09-walk");

    // A monster walks into the middle of the view when the test says so.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x9101", "flag": 1, "body": [{"u16": 18}, {"u16": 8}, {"u8": 1}, {"u16": 40},)"
        R"( {"hex": "0b00000000000001"}]})"));
    still(120);
    shot("10-monster");

    // The skill tree from the strip's skill arrow, a skill's detail, the
    // learning, and the quick slots it can go on.
    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(answered([] {
        quorvel::SkillMenu* tree = skillTree();
        return tree != nullptr && tree->getSurface() != nullptr;
    })) << "the tree of the stand-in";
    still(60);
    shot("10a-skill-tree");
    ASSERT_TRUE(play->tap("skillicon12", skillTree()));
    ASSERT_TRUE(answered([] { return skillDetailAt(0); })) << "the detail of the stand-in";
    still(60);
    shot("10b-skill-detail");
    ASSERT_TRUE(play->tap("but1", quorvel::SkillDetail::getInstance()));
    // The stand-in sends the learned skill a moment after its answer.
    ASSERT_TRUE(answered([] { return skillDetailAt(1); }, 240, 4)) << "learned";
    still(60);
    ASSERT_TRUE(play->tap("but2", quorvel::SkillDetail::getInstance()));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::FastShow*>(framePage()) != nullptr; }));
    still(60);
    shot("10c-quick-slots");
    ASSERT_TRUE(play->tap("queding", framePage()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::SkillDetail*>(framePage()) != nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", quorvel::SkillDetail::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::SkillMenu*>(framePage()) != nullptr; }, 60));
    // The frame's task tab: the player's missions, the first one's detail.
    ASSERT_TRUE(play->tap("renwu", frameWindow()));
    ASSERT_TRUE(answered([] {
        auto* page = dynamic_cast<quorvel::TaskListLayer*>(framePage());
        ui::UEPButton* js = page != nullptr ? page->getSurface()->findButton("js") : nullptr;
        return js != nullptr && js->isTouchEnabled();
    })) << "the task list and its first mission's detail";
    still(30);
    shot("10d-task-list");
    ASSERT_TRUE(play->tap("close", frameWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the frame closed";
    still(30);

    // The HUD's tracker: the daily board's mission opens the board.
    quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
    ASSERT_NE(tracker, nullptr);
    quorvel::ShowMissionNode* daily = tracker->findRow(-104);
    ASSERT_NE(daily, nullptr) << "the daily board's mission on the tracker";
    play->tapAt(PlaySession::viewPointOf(daily, 0.5f, 0.5f));
    ASSERT_TRUE(answered([] {
        quorvel::DailyTaskUI* board = quorvel::DailyTaskUI::getInstance(0);
        return board != nullptr && board->getSurface() != nullptr;
    })) << "the daily board of the stand-in";
    still(30);
    shot("10e-daily-board");
    ASSERT_TRUE(play->tap("close", quorvel::DailyTaskUI::getInstance(0)));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the board closed";
    still(30);
    // The HUD's periphery as the server feeds it: the clock under the
    // minimap, a pending count on the activity button, an announcement
    // rising into the banner and an achievement tip.
    for (const char* push : {R"({"do": "success", "type": "0x2d03", "body": [{"u32": 34860}]})",
                             R"({"do": "success", "type": "0x3c10", "body": [{"u8": 2}]})",
                             R"({"do": "success", "type": "0x5c2d", "body": [{"str": "The spring fair is open!"}]})",
                             R"({"do": "success", "type": "0xd008", "body": [{"str": "<a color=\"ffffd700\">First Steps</a>"}]})"}) {
        ASSERT_TRUE(play->gameServer()->act(push));
    }
    ASSERT_TRUE(answered([] {
        quorvel::Post* banner = quorvel::Post::peekInstance();
        return banner != nullptr && banner->getCurrentLabel() != nullptr;
    }, 90)) << "the announcement reached the banner";
    still(45);
    shot("10f-hud-periphery");
    ASSERT_TRUE(play->runUntil([] {
        quorvel::Post* banner = quorvel::Post::peekInstance();
        return banner == nullptr || !banner->isShowing();
    }, 900)) << "the banner ran out and faded";
    // The chat: the strip's button opens the window, a line is typed and
    // sent; the stand-in echoes it and Bryn answers in private.
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    ASSERT_NE(strip, nullptr) << "the HUD's chat strip";
    play->tapAt(PlaySession::viewPointOf(strip->getChatButton()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 60)) << "the chat window";
    quorvel::ChatRoomUI* chat = quorvel::ChatRoomUI::getInstance();
    play->tapAt(PlaySession::viewPointOf(chat->getInput()));
    ASSERT_TRUE(play->type("Hello everyone /03"));
    ASSERT_TRUE(play->tap("speak", chat));
    ASSERT_TRUE(answered([] {
        quorvel::ChatRoomUI* w = quorvel::ChatRoomUI::getInstance();
        return w != nullptr && w->getShown().size() >= 3;
    })) << "the echo and Bryn's answer";
    still(60);
    shot("10g-chat");
    ASSERT_TRUE(play->tap("close", chat));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() == nullptr; }, 60)) << "the chat closed";
    still(30);

    // The main menu's first entry: the character frame on its attribute
    // page, the title picker, the full list of attributes.
    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(play->runUntil([] {
        quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
        return menu != nullptr && menu->isSlidIn();
    }, 200)) << "the menu slid in";
    ASSERT_TRUE(play->tap("1", quorvel::MainMenuUI::getInstance()));
    // The frame opens on the bag; its role tab holds the attributes.
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr; }, 60)) << "the character frame";
    ASSERT_TRUE(play->tap("shuxing", frameWindow()));
    ASSERT_TRUE(answered([] { return attributePage() != nullptr; })) << "the attributes of the stand-in";
    still(60);
    shot("10h-character");
    ASSERT_TRUE(play->tap("titleshow", attributePage()));
    ASSERT_TRUE(answered([] {
        quorvel::PersonalAttribute* page = attributePage();
        return page != nullptr && page->getTitleListSurface() != nullptr && page->getTitleListSurface()->isVisible();
    })) << "the titles of the stand-in";
    still(30);
    shot("10i-titles");
    // A tap beside the list only closes it.
    ASSERT_TRUE(play->tap("b1", attributePage()));
    ASSERT_TRUE(play->tap("b1", attributePage()));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::PeresonalDetail*>(hudWindow()) != nullptr; }))
        << "the details of the stand-in";
    still(30);
    shot("10j-details");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", frameWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::MainMenuUI*>(hudWindow()) != nullptr; }, 60))
        << "the frame closed onto the main menu";
    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(play->runUntil([] { return quorvel::MainMenuUI::getInstance() == nullptr && hudWindow() == nullptr; },
                               300)) << "the menu slid out";

    // The server offers the next stage of the profession.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x2730", "body": [{"u16": 2}, {"u8": 2}, {"u8": 3}]})"));
    ASSERT_TRUE(answered([] {
        auto* change = dynamic_cast<quorvel::ChangeProMenu*>(hudWindow());
        return change != nullptr && change->getFigure() != nullptr && change->getFigure()->isAvatarReady() == 1;
    })) << "the offer and its figure";
    still(30);
    shot("10k-profession");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the change window closed";

    // The player dies: the death window counts down; the revive at the gate
    // stands the player up again.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x3700", "body": [{"u32": 10}, {"u32": 0}, {"u32": 0}, {"u32": 0},)"
        R"( {"u8": 1}, {"str": "Dummy"}]})"));
    ASSERT_TRUE(answered([] { return quorvel::KillPopup::getInstance() != nullptr; })) << "the death message";
    still(30);
    shot("10l-death");
    ASSERT_TRUE(play->tap("b1", quorvel::KillPopup::getInstance()));
    ASSERT_TRUE(answered([] { return hudWindow() == nullptr; })) << "revived";
    // The bag from the hero panel's main menu: its first entry opens the
    // character frame on its bag tab.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getPacksack() != nullptr && bag->getPacksack()->getShownBag() == 1 &&
               bag->getEquipShow() != nullptr && bag->getEquipShow()->getPower() != 0;
    })) << "the bag of the stand-in and the power it counts";
    still(60);
    shot("10m-bag");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));

    // An item found: the obtained popup over the map, its tap opens the
    // item's popup, and it goes by itself.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x250f", "body": [{"hex": "3100000000000007"}, {"str": "Ember Blade"},)"
        R"( {"u8": 5}, {"u16": 1}, {"u16": 1}, {"u16": 2}, {"u8": 0}]})"));
    ASSERT_TRUE(answered([] { return obtainedPopup() != nullptr; })) << "the obtained popup";
    play->frames(60);
    still(1);
    shot("10n-item-obtained");
    ASSERT_TRUE(play->tap("totalcontainers", obtainedPopup()));
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(topWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    })) << "the obtained item's popup";
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 300)) << "the obtained popup went";
    ASSERT_TRUE(play->tap("close", topWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the item popup closed";
    still(30);

    // Equipment suggestions: the server's list lights the strip's gear icon,
    // whose popup shows the two suggested items.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x2815", "body": [{"u32": 2}, {"u32": 1201}, {"u16": 1}, {"str": "Ember Blade"},)"
        R"( {"u8": 5}, {"u32": 1301}, {"u16": 2}, {"str": "Plain Coat"}, {"u8": 2}]})"));
    ASSERT_TRUE(play->runUntil([] {
        qv_uiedit::UEComponent* gear = PlaySession::widget("zbtx");
        return gear != nullptr && gear->isVisible();
    }, 120)) << "the gear icon";
    still(10);
    ASSERT_TRUE(play->tap("zbtx"));
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::EquipChangeUi*>(hudWindow());
        return popup != nullptr && popup->getIcon(2) != nullptr;
    })) << "the suggestion popup";
    still(30);
    shot("10n1-item-services");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the suggestion popup closed";
    still(30);

    // A new task with a guide: the task list offers "First Steps" (the sample
    // mission 105), whose guide darkens the screen around its tracker row and
    // points at it; the guide is ended and the sample list comes back before
    // the road goes on.
    const std::string lists =
        runtest::commandOutput("python3 " + runtest::quoted(std::string(QV_STANDIN_DIR) + "/world_guide.py"));
    const size_t cut = lists.find('\n');
    ASSERT_NE(cut, std::string::npos) << "the guide's task lists";
    ASSERT_TRUE(play->gameServer()->act(lists.substr(0, cut)));
    ASSERT_TRUE(answered([] {
        quorvel::NewPlayerHelper* guide = quorvel::NewPlayerHelper::getInstance();
        return guide != nullptr && guide->getMainGuideId() == 105 && !guide->getTargets().empty();
    })) << "the guide on the new task's row";
    still(30);
    shot("10o-guide");
    quorvel::NewPlayerHelper::getInstance()->finish(0);
    ASSERT_TRUE(play->runUntil([] { return quorvel::NewPlayerHelper::getInstance() == nullptr; }, 60))
        << "the guide ended";
    ASSERT_TRUE(play->gameServer()->act(lists.substr(cut + 1, lists.find('\n', cut + 1) - cut - 1)));
    // An equipment's popup in the bag: its "enhance" opens the enhancement
    // frame on the refining page; the frame closed, the popup shows again.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getPacksack() != nullptr && bag->getPacksack()->getShownBag() == 1;
    })) << "the bag again";
    still(30);
    ASSERT_TRUE(play->tap("itemshow1", quorvel::RoleBag::getInstance())) << "the worn vest's cell";
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(topWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    })) << "the vest's popup";
    still(30);
    qv_uiedit::UEComponent* enhance = popupAction(2);
    ASSERT_NE(enhance, nullptr) << "the popup offers \"enhance\"";
    play->tapAt(PlaySession::viewPointOf(enhance));
    ASSERT_TRUE(answered([] {
        quorvel::ItemMenuUI* frame = quorvel::ItemMenuUI::getInstance();
        auto* page = frame != nullptr ? dynamic_cast<quorvel::ItemRefining*>(frame->getCurrentPage()) : nullptr;
        return page != nullptr && page->getMaterials() != nullptr;
    })) << "the refining page with the vest's materials";
    still(30);
    shot("10p-enhance");
    ASSERT_TRUE(play->tap("close", quorvel::ItemMenuUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] {
        return quorvel::ItemMenuUI::getInstance() == nullptr && dynamic_cast<quorvel::ItemDetail*>(topWindow()) != nullptr;
    }, 60)) << "the frame closed, the popup again";
    ASSERT_TRUE(play->tap("close", topWindow()));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr && frameWindow() == topWindow(); }, 60))
        << "the popup closed, back in the bag";
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    still(30);

    // A gem's conversion: a Ruby that converts and exchanges arrives in bag
    // slot 5; its popup's "convert" opens the conversion window on the
    // server's terms. The window closed, the Ruby leaves the bag again.
    const std::string ruby =
        R"([{"u8": OP}, {"u8": 0}, {"u16": 1}, {"u16": 5}, {"u32": 5001}, {"hex": "4f00000000000007"},)"
        R"( {"u16": 3}, {"str": "Ruby"}, {"u8": 3}, {"u8": 0}, {"u8": 3}, {"u16": 3}, {"u16": 0}, {"u16": 0},)"
        R"( {"u32": 0}, {"u32": 2228224}, {"u16": 0}, {"u32": 10}, {"u16": 0}, {"u8": 1}])";
    const auto bagChange = [&ruby](int op) {
        std::string body = ruby;
        body.replace(body.find("OP"), 2, std::to_string(op));
        return R"({"do": "success", "type": "0x2504", "body": )" + body + "}";
    };
    ASSERT_TRUE(play->gameServer()->act(bagChange(0)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getPacksack() != nullptr && bag->getPacksack()->getShownBag() == 1;
    })) << "the bag with the Ruby";
    still(30);
    ASSERT_TRUE(play->tap("6", quorvel::RoleBag::getInstance())) << "the Ruby's cell";
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(topWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    })) << "the Ruby's popup";
    still(30);
    qv_uiedit::UEComponent* convert = popupAction(44);
    ASSERT_NE(convert, nullptr) << "the popup offers \"convert\"";
    play->tapAt(PlaySession::viewPointOf(convert));
    ASSERT_TRUE(answered([] {
        quorvel::ItemChange* w = quorvel::ItemChange::getInstance();
        return w != nullptr && w->getInfo() != nullptr && topWindow() == w;
    })) << "the conversion window with the Ruby's terms";
    still(30);
    shot("10p2-gem-convert");
    ASSERT_TRUE(play->tap("close", quorvel::ItemChange::getInstance()));
    ASSERT_TRUE(play->runUntil([] {
        return quorvel::ItemChange::getInstance() == nullptr && frameWindow() != nullptr && frameWindow() == topWindow();
    }, 60)) << "the window closed, back in the bag";
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    ASSERT_TRUE(play->gameServer()->act(bagChange(1)));
    still(30);

    // The shop behind Hale's "Shop" entry: the server's goods (two pages and
    // a buy-back page) over the bag, the first page shown.
    {
        const uint8_t haleBytes[quorvel::UnitId::kSize] = {1, 0, 0, 0, 0, 0, 0, 0};
        const quorvel::UnitId haleId(haleBytes);
        auto* hale = dynamic_cast<quorvel::Npc*>(world()->findUnit(&haleId));
        ASSERT_NE(hale, nullptr) << "Merchant Hale";
        quorvel::GameScene::getInstance()->openNpcMenu(hale);
    }
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Shop") != nullptr;
    })) << "Hale's dialog";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Shop")));
    const std::string goods =
        R"({"do": "success", "type": "0x2601", "body": [{"u8": 3},)"
        R"( {"str": "Arms"}, {"u32": 1}, {"u8": 2},)"
        R"( {"u8": 0}, {"u16": 0}, {"u8": 0}, {"u32": 1201}, {"hex": "3d00000000000007"}, {"u16": 1},)"
        R"( {"str": "Ember Blade"}, {"u8": 1}, {"u8": 0}, {"u8": 5}, {"u16": 1}, {"u16": 0}, {"u16": 0},)"
        R"( {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u32": 10}, {"u16": 0}, {"u8": 1},)"
        R"( {"u8": 2}, {"u16": 0}, {"u8": 0}, {"u32": 5001}, {"hex": "4f00000000000007"}, {"u16": 20},)"
        R"( {"str": "Ruby"}, {"u8": 3}, {"u8": 0}, {"u8": 3}, {"u16": 3}, {"u16": 0}, {"u16": 0},)"
        R"( {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u32": 10}, {"u16": 0}, {"u8": 1},)"
        R"( {"str": "Potions"}, {"u32": 2}, {"u8": 0}, {"str": "Buy back"}, {"u32": 3}, {"u8": 0},)"
        R"( {"u8": 0}]})";
    ASSERT_TRUE(play->gameServer()->act(goods));
    ASSERT_TRUE(answered([] {
        quorvel::NpcTradeUI* shop = quorvel::NpcTradeUI::getInstance();
        return shop != nullptr && shop->getBuiltPageCount() == 3;
    })) << "the shop of the goods";
    still(30);
    shot("10q-npc-shop");
    ASSERT_TRUE(play->tap("close", quorvel::NpcTradeUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcTradeUI::getInstance() == nullptr; }, 60)) << "the shop closed";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the dialog closed";
    still(30);

    // The auction market from Broker Ivo's dialog (he stands far off the
    // screens above): its listings, then closed again.
    {
        auto* broker = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(5003));
        ASSERT_NE(broker, nullptr) << "the broker";
        quorvel::GameScene::getInstance()->openNpcMenu(broker);
    }
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt();
    })) << "the broker's dialog";
    ASSERT_TRUE(play->tap("Auction house", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(answered([] {
        quorvel::NpcMarket* market = marketWindow();
        return market != nullptr && market->getListingCount() == 3 && !market->getConfig().categories.empty();
    })) << "the market's listings and configuration";
    still(30);
    shot("10r-auction");
    ASSERT_TRUE(play->tap("close", marketWindow()->getFrame()));
    ASSERT_TRUE(play->runUntil([] { return marketWindow() == nullptr; }, 60)) << "the market closed";
    // The broker's purchase orders and coin exchange, each opened from the
    // same dialog and closed again.
    ASSERT_TRUE(play->tap("Purchase orders", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(answered([] {
        auto* orders = ownWindow<quorvel::NpcSupply>();
        return orders != nullptr && orders->getOrderCount() == 3 && orders->getCategoryCount() == 2;
    })) << "the orders and their categories";
    still(30);
    shot("10t-supply");
    ASSERT_TRUE(play->tap("close", ownWindow<quorvel::NpcSupply>()->getFrame()));
    ASSERT_TRUE(play->runUntil([] { return ownWindow<quorvel::NpcSupply>() == nullptr; }, 60)) << "orders closed";
    ASSERT_TRUE(play->tap("Coin exchange", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(answered([] {
        auto* coins = ownWindow<quorvel::CoinExchange>();
        return coins != nullptr && coins->getOfferCount() == 3 && coins->getMaxOwnOffers() == 3;
    })) << "the coin offers and the limits";
    still(30);
    shot("10t1-coin-exchange");
    ASSERT_TRUE(play->tap("close", ownWindow<quorvel::CoinExchange>()->getFrame()));
    ASSERT_TRUE(play->runUntil([] { return ownWindow<quorvel::CoinExchange>() == nullptr; }, 60)) << "coins closed";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the dialog closed";
    still(30);

    // The cash shop from the main menu's entry 7: its tabs, hot goods and
    // first page, then closed again with the menu under it.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("7"));
    ASSERT_TRUE(answered([] {
        auto* shop = dynamic_cast<quorvel::Shopping*>(hudWindow());
        quorvel::ShoppingItemList* list = shop != nullptr ? shop->getItemList() : nullptr;
        return list != nullptr && list->getHotGoods() != nullptr && list->getPageGoods() != nullptr;
    })) << "the shop's goods";
    still(30);
    shot("10u-cash-shop");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::Shopping*>(hudWindow()) == nullptr; }, 60))
        << "the shop closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(30);

    // The mystery shop: the server's notice shows the strip's SHOP icon,
    // whose tap opens the shop with the stand-in's three offers; a notice
    // with no count takes the icon away again once the shop is closed.
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 0}, {"u8": 1}]})"));
    ASSERT_TRUE(answered([] {
        qv_uiedit::UEComponent* icon = PlaySession::widget("smsd");
        return icon != nullptr && icon->isVisible();
    })) << "the mystery shop's icon";
    still(30);
    ASSERT_TRUE(play->tap("smsd"));
    ASSERT_TRUE(answered([] {
        auto* shop = dynamic_cast<quorvel::MysteryShop*>(hudWindow());
        return shop != nullptr && shop->getSurface() != nullptr && shop->getFreeRenewals() == 2;
    })) << "the mystery shop's offers";
    still(30);
    shot("10u1-mystery-shop");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the mystery shop closed";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 0}, {"u8": 0}]})"));
    ASSERT_TRUE(answered([] {
        qv_uiedit::UEComponent* icon = PlaySession::widget("smsd");
        return icon == nullptr || !icon->isVisible();
    })) << "the icon gone";
    still(30);

    // The players nearby: the main menu's social entry opens the social
    // frame, whose nearby tab lists the stand-in's three players.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr; }, 60)) << "the social frame";
    ASSERT_TRUE(play->tap("fujin", frameWindow()));
    ASSERT_TRUE(answered([] {
        auto* page = dynamic_cast<quorvel::CNEAR*>(framePage());
        return page != nullptr && page->getPlayers().size() == 3;
    })) << "the players of the stand-in";
    still(60);
    shot("10s-nearby");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the social frame"));
    still(30);

    // Last on the map, so the screens before it keep their timing: a ruby
    // comes into the bag (composable); its popup's "compose" opens
    // gem composition with the world's terms, whose "close" takes the hidden
    // popup with it.
    const auto composableRuby = [](int op) {
        return R"({"do": "success", "type": "0x2504", "body": [{"u8": )" + std::to_string(op) +
               R"(}, {"u8": 0}, {"u16": 1}, {"u16": 5},)"
               R"( {"u32": 5001}, {"hex": "2b00000000000007"}, {"u16": 3}, {"str": "Ruby"}, {"u8": 3}, {"u8": 0},)"
               R"( {"u8": 3}, {"u16": 3}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 64}, {"u16": 0}, {"u32": 10},)"
               R"( {"u16": 0}, {"u8": 1}]})";
    };
    ASSERT_TRUE(play->gameServer()->act(composableRuby(0)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        quorvel::Packsack* pack = bag != nullptr ? bag->getPacksack() : nullptr;
        return pack != nullptr && pack->getShownBag() == 1 && pack->getItemShow(5) != nullptr &&
               pack->getItemShow(5)->getItemData() != nullptr;
    })) << "the bag with the ruby";
    still(30);
    play->tapAt(PlaySession::viewPointOf(quorvel::RoleBag::getInstance()->getPacksack()->getItemShow(5)));
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(topWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    })) << "the ruby's popup";
    still(30);
    qv_uiedit::UEComponent* compose = popupAction(4);
    ASSERT_NE(compose, nullptr) << "the popup offers \"compose\"";
    play->tapAt(PlaySession::viewPointOf(compose));
    ASSERT_TRUE(answered([] {
        auto* window = dynamic_cast<quorvel::ItemComp*>(topWindow());
        return window != nullptr && window->getInfo() != nullptr;
    })) << "gem composition with the ruby's terms";
    still(30);
    shot("10p3-gem-compose");
    ASSERT_TRUE(play->tap("close", topWindow()));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr && frameWindow() == topWindow(); }, 60))
        << "the window and its popup closed, back in the bag";
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    ASSERT_TRUE(play->gameServer()->act(composableRuby(1))) << "the ruby goes again, so the bag is as before";
    still(30);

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
    // with the role made above, which the world now holds.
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
    ASSERT_TRUE(play->tap("button3"));
    retype("input1", "sample1");
    retype("input2", "secret1");
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }, 1200))
        << PlaySession::noticeText();
    still();
    ASSERT_TRUE(play->tap("fuwuqi"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }))
        << PlaySession::noticeText();
    still();
    shot("15-role-select");
}

// A screen that changes fails its step, names it and leaves the actual and
// the difference picture: here the menu's title painted in its
// background's colour, in a copy of the sample pack.
TEST_F(PlayThroughRunTest, AChangedLabelColourFailsItsStepWithADifferencePicture) {
    PlaySession::Options options;
    options.deterministic = true;
    play = std::make_unique<PlaySession>(options, [](const std::string& source) {
        const std::string path = source + "/ui_edit/denglu_ui/ui_denglu.gui.xml";
        std::string xml = runtest::readText(path);
        const size_t title = xml.find("name=\"title\"");
        ASSERT_NE(title, std::string::npos);
        const std::string white = "textColor=\"ffffffff\"";
        const size_t colour = xml.find(white, title);
        ASSERT_NE(colour, std::string::npos);
        xml.replace(colour, white.size(), "textColor=\"ff233f66\"");
        ASSERT_TRUE(runtest::writeText(path, xml));
    });
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(1, true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000))
        << PlaySession::noticeText();
    still();
    const std::string step = "02-login-menu";
    std::filesystem::remove(ScreenBook::failureDir() + "/" + step + ".diff.png");
    const ScreenCheck check =
        runtest::compareWithReference(play->readFrame(), step, ScreenBook::defaultReferenceDir(), ScreenBook::failureDir());
    EXPECT_FALSE(check.passed);
    EXPECT_NE(check.why.find(step), std::string::npos) << check.why;
    EXPECT_NE(check.why.find(check.diffPath), std::string::npos) << check.why;
    EXPECT_GT(check.differingShare, runtest::ScreenTolerance::kDifferingShare);
    EXPECT_LT(check.differingShare, 0.05) << "only the title changed";
    runtest::Picture diff;
    ASSERT_TRUE(runtest::readPicture(check.diffPath, &diff)) << check.diffPath;
    ASSERT_TRUE(std::filesystem::exists(check.actualPath)) << check.actualPath;
    // The difference marks the title's box and nothing far from it.
    qv_uiedit::UEComponent* title = PlaySession::widget("title", PlaySession::widget("ui_denglu"));
    ASSERT_NE(title, nullptr);
    const sg2d::SGPoint a = PlaySession::viewPointOf(title, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(title, 1, 1);
    int inside = 0, outside = 0;
    for (int y = 0; y < diff.height; ++y) {
        for (int x = 0; x < diff.width; ++x) {
            const uint8_t* p = &diff.rgba[(static_cast<size_t>(y) * diff.width + x) * 4];
            if (!(p[0] == 255 && p[1] == 0 && p[2] == 255)) continue;
            const bool in = x >= std::min(a.x, b.x) - 2 && x <= std::max(a.x, b.x) + 2 && y >= std::min(a.y, b.y) - 2 &&
                            y <= std::max(a.y, b.y) + 2;
            ++(in ? inside : outside);
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

}  // namespace

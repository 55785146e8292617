// A newcomer's first arrival as it really is: a fresh save area, the guide
// of the new task "First Steps" on the task panel, the team question that
// greets the player, a first fight lost and the revive at the gate, the
// detail of a skill other than the first, a bag item dragged into the
// warehouse, a purchase at Merchant Hale's and the log-out; then the same
// arrival in a window of 800 x 600 and one of 1280 x 960, with the main
// menu over the guide.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/platform/SGEGLView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/character/KillPopup.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/NpcDepot.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/settings/CSystem.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UIButtonControl.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;
using quorvel::LoginScene;
using quorvel::NewPlayerHelper;

constexpr int kPillbug = 6002, kHale = 5001, kMoss = 5004;
constexpr int kSettingsEntry = 10, kBuy = 18;

NewPlayerHelper* guideOnItsRow() {
    NewPlayerHelper* g = NewPlayerHelper::getInstance();
    return g != nullptr && g->getMainGuideId() == 105 && !g->getTargets().empty() ? g : nullptr;
}

TEST_F(PlayThroughRunTest, TheNewcomersFirstArrival) {
    // The NPC's dialog by a tap on the NPC, then its entry of that label.
    auto openEntry = [this](int templateId, const std::string& label) {
        auto* npc = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(templateId));
        ASSERT_NE(npc, nullptr) << "NPC " << templateId;
        play->tapAt(PlaySession::viewPointOf(npc));
        play->frames(10);
        if (quorvel::NpcMenu::getInstance() == nullptr) play->tapAt(PlaySession::viewPointOf(npc));
        ASSERT_TRUE(answered([&label] {
            quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
            return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton(label) != nullptr;
        }, 900)) << "the dialog with " << label;
        play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton(label)));
    };
    auto closeAll = [this] {
        for (int i = 0; i < 4 && hudWindow() != nullptr; ++i) {
            play->back();
            play->frames(20);
        }
        ASSERT_EQ(hudWindow(), nullptr) << "every window closed";
    };
    // The client again, in a window of another size, on the same save area:
    // the newcomer enters again with the guide on its row.
    auto arriveAt = [this](int w, int h) {
        play->stopClient();
        ASSERT_TRUE(play->startClient(w, h));
        // The remembered account's quick entry.
        ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagAccountInput); }, 8000))
            << "the remembered account: " << PlaySession::noticeText();
        play->frames(3);
        ASSERT_TRUE(play->tap("button3"));
        ASSERT_TRUE(runInStep([] { return world() != nullptr && everyUnitArrived(); }, 1500));
        ASSERT_TRUE(runInStep([] { return guideOnItsRow() != nullptr; }, 1500)) << "the guide on its row";
        // Bryn asks again on each arrival; his questions are answered.
        for (int question : {quorvel::GameWorld::kTeamPopUp, quorvel::GameWorld::kFriendPopUp}) {
            if (!runInStep([question] { return fullSizePopUp() != nullptr && fullSizePopUp()->getPopUpId() == question; }, 900))
                continue;
            play->frames(10);
            play->tapAt(PlaySession::viewPointOf(fullSizePopUp()->getOkButton()));
            ASSERT_TRUE(runInStep([] { return fullSizePopUp() == nullptr; }, 600));
        }
        still(60);
    };

    ASSERT_NO_FATAL_FAILURE(
        enterWorld("--guide --questions --hud --character --npc-shop " + std::string(kRoadWorldFlags)));

    // The arrival: the team question over the game, the guide under it.
    stepName("newcomer-arrival");
    ASSERT_TRUE(runInStep([] { return fullSizePopUp() != nullptr && guideOnItsRow() != nullptr; }, 900))
        << "the team question with the guide under it";
    still(30);
    shot("newcomer-arrival");
    // Bryn's team invitation, then his friend request: both accepted.
    for (int question : {quorvel::GameWorld::kTeamPopUp, quorvel::GameWorld::kFriendPopUp}) {
        ASSERT_TRUE(runInStep([question] { return fullSizePopUp() != nullptr && fullSizePopUp()->getPopUpId() == question; },
                              1500)) << "question " << question;
        play->frames(10);
        ASSERT_NE(fullSizePopUp()->getOkButton(), nullptr);
        play->tapAt(PlaySession::viewPointOf(fullSizePopUp()->getOkButton()));
        ASSERT_TRUE(runInStep([] { return fullSizePopUp() == nullptr; }, 600)) << "question " << question << " answered";
    }
    still(30);

    // The guide's text box with its cross; the cross, confirmed, ends it.
    // Its frame depends on when the questions came: kept in
    // build/tests/run-screens/, not compared.
    ASSERT_TRUE(play->screenshot("newcomer-guide.png"));
    NewPlayerHelper* g = guideOnItsRow();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->getSkipButton(), nullptr);
    play->tapAt(PlaySession::viewPointOf(g->getSkipButton()));
    play->frames(20);
    ASSERT_TRUE(play->screenshot("newcomer-skip-question.png"));
    ASSERT_TRUE(play->tap(ui::SimpleMessageBox::shared()->getOkButtonName(), g)) << "the skip question's OK";
    ASSERT_TRUE(answered([] { return NewPlayerHelper::getInstance() == nullptr; })) << "the guide ended";
    still(20);

    // A first fight, lost: two taps on the Pillbug, its blow, the revive.
    stepName("newcomer-death");
    quorvel::Unit* bug = world()->findNearestByTemplate(kPillbug);
    ASSERT_NE(bug, nullptr);
    play->tapAt(PlaySession::viewPointOf(bug));
    play->frames(10);
    play->tapAt(PlaySession::viewPointOf(bug));
    ASSERT_TRUE(play->runForSeconds([] { return quorvel::KillPopup::getInstance() != nullptr; }, 30))
        << "the Pillbug's blow: " << PlaySession::noticeText();
    still(30);
    shotWithoutRing("newcomer-death", bug);
    EXPECT_EQ(world()->getUser()->getHp(), 0);
    ASSERT_TRUE(play->tap("b1", quorvel::KillPopup::getInstance())) << "Revive at gate";
    ASSERT_TRUE(answered([] { return quorvel::KillPopup::getInstance() == nullptr; })) << "revived";
    ASSERT_TRUE(answered([] { return world()->getUser()->getHp() == world()->getUser()->getMaxHp(); }))
        << "standing again, whole";
    still(20);

    // The detail of Mend, the fifth skill of the tree.
    stepName("newcomer-skill");
    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(answered([] { return skillTree() != nullptr && skillTree()->getSkillList() != nullptr; }));
    ASSERT_TRUE(play->tap("skillicon15", skillTree()));
    ASSERT_TRUE(answered([] {
        quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
        return d != nullptr && d->getDetail() != nullptr && d->getDetail()->number14 == 203;
    })) << "Mend's detail";
    still(20);
    {
        // The target panel at the top shows the Pillbug or not, by when its
        // blow fell: left out of the check.
        Picture screen = play->readFrame();
        screen.mask(300, 0, 290, 90);
        check("newcomer-skill", screen);
    }
    ASSERT_TRUE(play->tap("close", quorvel::SkillDetail::getInstance()));
    ASSERT_TRUE(answered([] { return quorvel::SkillDetail::getInstance() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(closeAll());

    // The wolf pelt dragged from the bag into Keeper Moss's store.
    stepName("newcomer-warehouse");
    ASSERT_NO_FATAL_FAILURE(openEntry(kMoss, "Warehouse"));
    constexpr int kPeltSlot = 4, kFreeStoreCell = 1;
    quorvel::NpcDepot* depot = nullptr;
    ASSERT_TRUE(answered([&depot] {
        depot = dynamic_cast<quorvel::NpcDepot*>(hudWindow());
        return depot != nullptr && depot->getDepotGrid() != nullptr && depot->getPacksack() != nullptr &&
               depot->getPacksack()->getBagController() != nullptr &&
               depot->getPacksack()->getBagController()->getItem(kPeltSlot) != nullptr;
    })) << "the store and the bag";
    still(20);
    quorvel::BagController* bag = depot->getPacksack()->getBagController();
    quorvel::BagController* store = depot->getDepotGrid();
    drag(*play, PlaySession::viewPointOf(bag->getItemShow(kPeltSlot)), PlaySession::viewPointOf(store->getItemShow(kFreeStoreCell)));
    ASSERT_TRUE(answered([bag] { return bag->getItem(kPeltSlot) == nullptr; })) << "the pelt left the bag";
    still(20);
    shot("newcomer-warehouse");
    ASSERT_NO_FATAL_FAILURE(closeAll());

    // The Ember Blade bought at Merchant Hale's, for gold.
    stepName("newcomer-bought");
    ASSERT_NO_FATAL_FAILURE(openEntry(kHale, "Shop"));
    ASSERT_TRUE(answered([] { return quorvel::NpcTradeUI::getInstance() != nullptr &&
                                     quorvel::NpcTradeUI::getInstance()->getBuiltPageCount() > 0; }));
    play->frames(20);
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcTradeUI::getInstance()->getGoodsIcon(0, 0)));
    quorvel::ItemDetail* detail = nullptr;
    ASSERT_TRUE(answered([&detail] {
        detail = topOf<quorvel::ItemDetail>();
        return detail != nullptr && detail->getDetail() != nullptr && detail->isVisible();
    })) << "the goods' detail";
    play->frames(20);
    const int gold = quorvel::g_userData->getGold();
    ASSERT_NE(withUserTag(detail, kBuy), nullptr) << "Buy";
    play->tapAt(PlaySession::viewPointOf(withUserTag(detail, kBuy)));
    ASSERT_TRUE(answered([] { return topOf<quorvel::NumInput>() != nullptr; })) << "the keypad";
    play->frames(10);
    ASSERT_TRUE(play->tap("1", topOf<quorvel::NumInput>()));
    ASSERT_TRUE(play->tap("enter", topOf<quorvel::NumInput>()));
    ASSERT_TRUE(answered([gold] { return quorvel::g_userData->getGold() == gold - 480; })) << "the gold paid";
    still(20);
    shot("newcomer-bought");
    ASSERT_NO_FATAL_FAILURE(closeAll());

    // Log out from the settings window.
    stepName("newcomer-logged-out");
    ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
    ASSERT_TRUE(answered([] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }));
    play->frames(30);
    play->tapAt(PlaySession::viewPointOf(withUserTag(hudWindow(), kSettingsEntry)));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::CSystem*>(hudWindow()) != nullptr; })) << "settings";
    play->frames(10);
    ASSERT_TRUE(play->tap("tc", hudWindow())) << "Log out";
    ASSERT_TRUE(answered([] { return fullSizePopUp() != nullptr; })) << "the question";
    ASSERT_TRUE(play->tap("but1", fullSizePopUp()));
    ASSERT_TRUE(answered([] { return PlaySession::shown(LoginScene::kTagAccountInput); }, 300))
        << "back at the login form: " << PlaySession::noticeText();
    still(30);
    shot("newcomer-logged-out");

    // The same arrival in two other windows, the main menu over the guide.
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1280, 960}}) {
        const std::string size = sizeName(w, h);
        stepName("newcomer-" + size);
        ASSERT_NO_FATAL_FAILURE(arriveAt(w, h));
        // A second arrival's frames depend on when the questions came: the
        // pictures go to build/tests/run-screens/, not compared.
        ASSERT_TRUE(play->screenshot("newcomer-" + size + ".png"));
        ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
        ASSERT_TRUE(answered([] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }));
        still(30);
        EXPECT_FALSE(guideOnItsRow()->getPrompts().front()->isVisible()) << "the guide under the menu";
        ASSERT_TRUE(play->screenshot("newcomer-" + size + "-menu.png"));
    }
}

}  // namespace

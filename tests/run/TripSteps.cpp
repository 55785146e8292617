// Trips that more than one chapter takes the same way: riding from the
// stable of the activities, and a tower floor entered and left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/core/LoginScene.h"
#include "game/net/LoginInfo.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/activities/HomeLand.h"
#include "game/features/activities/RunBusiness.h"
#include "game/features/activities/RunBusinessInfo.h"
#include "game/features/activities/RunBusinessResult.h"
#include "game/features/activities/RunBusinessUI.h"
#include "game/features/social/MarryAppUI.h"
#include "game/features/dungeons/TOFFBDetail.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/UnderCityCard.h"
#include "game/features/dungeons/UnderCityReward.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/missions/MissionDetailPop.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PKRobotRankingList.h"
#include "game/features/pvp/RankingPages.h"
#include "game/features/pvp/SBRightPad.h"
#include "game/features/pvp/SBSKillsChangUI.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/features/settings/CSystem.h"
#include "game/net/SnowBattleMessages.h"
#include "game/net/SocialMessages.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/GameMenu.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SkillButton.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace runtest {

// Ends with the tap on "but1" and does not wait for the stable, so the caller has to, as
// rideFromTheActivities does. The steps here are void functions because the ASSERT macros return
// from the function they stand in; a caller wraps them in ASSERT_NO_FATAL_FAILURE to stop as well.
void PlayThroughRunTest::openTheStableFromTheActivities() {
    ui::ImageButton* events = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(events, nullptr);
    play->tapAt(PlaySession::viewPointOf(events));
    int row = -1;
    ASSERT_TRUE(answered([&row] {
        quorvel::CHuoDong* list = quorvel::CHuoDong::getCurrent();
        if (list == nullptr || !list->getEntryList()) return false;
        const auto& records = list->getRecords();
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].id == kStableActivity) row = int(i);
        }
        // The index is found among the records but used on the list's rows, so it counts only once
        // there are as many rows as records.
        return row >= 0 && list->getEntryList()->getRowCount() == records.size();
    }, 120)) << "the stable among the activities";
    play->tapAt(PlaySession::viewPointOf(quorvel::CHuoDong::getCurrent()->getEntryList()->getRow(size_t(row)), 0.3f, 0.3f));
    // The button is pressed after the selection has moved to the row; pressed sooner, it would
    // meet whatever entry was selected before.
    ASSERT_TRUE(play->runUntil([row] { return quorvel::CHuoDong::getCurrent()->getSelectedIndex() == row; }, 60));
    ASSERT_TRUE(play->tap("but1", quorvel::CHuoDong::getCurrent()));
}

// Leaves the dungeon window open on the legion's tab and hands it back through the pointer, which
// is written at the very end: after a failed assertion it keeps the caller's value.
void PlayThroughRunTest::openTheLegionsDungeons(quorvel::UndercityUI** window) {
    ui::ImageButton* dungeons = quorvel::MainUI::getInstance()->getFunctionButton(quorvel::MainUI::kDungeon);
    ASSERT_NE(dungeons, nullptr);
    play->tapAt(PlaySession::viewPointOf(dungeons));
    ASSERT_TRUE(answered([] { return dungeonWindow() != nullptr && dungeonWindow()->getList() != nullptr; }, 300))
        << "the dungeon window";
    quorvel::UndercityUI* w = dungeonWindow();
    ASSERT_TRUE(play->tap("jtfb", w));
    // The tab changing is not enough: its list must exist and hold at least one dungeon, so an
    // empty list fails here after the wait.
    ASSERT_TRUE(answered([w] {
        return w->getCurrentTab() == quorvel::UndercityUI::kLegionTab && w->getList() != nullptr &&
               w->getList()->getItemCount() > 0;
    }, 300)) << "the legion's dungeons";
    // An expectation, not an assertion: a notice is reported but the window is still handed over.
    EXPECT_EQ(PlaySession::noticeText(), "") << "no refusal";
    *window = w;
}

// Opens the legion's dungeons and closes them again, so the caller is back where it was without a
// dungeon window.
void PlayThroughRunTest::seeTheLegionsDungeons() {
    quorvel::UndercityUI* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheLegionsDungeons(&w));
    ASSERT_TRUE(play->tap("close", w));
    ASSERT_TRUE(play->runUntil([] { return dungeonWindow() == nullptr; }, 120)) << "the dungeon window closed";
}

// Opens the trader's dialog directly through the scene, with no walk to the trader, then takes the
// leaderboard's legion page. That page needs two taps on "juntuan": the first is met by a notice,
// the second by the ranking. The page handed back belongs to the open leaderboard, which is left
// open.
void PlayThroughRunTest::openTheLegionRanking(int traderTemplate, quorvel::LBLegion** page) {
    using quorvel::LeaderBoardContainer;
    // Looked up afresh at each use; null while the top of the stack is something other than a
    // leaderboard.
    auto board = [] { return dynamic_cast<LeaderBoardContainer*>(npcStackTop()); };
    auto* trader = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(traderTemplate));
    ASSERT_NE(trader, nullptr) << "the trader";
    quorvel::GameScene::getInstance()->openNpcMenu(trader);
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Hall of champions") != nullptr;
    })) << "the trader's dialog";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Hall of champions")));
    ASSERT_TRUE(answered([&] { return board() != nullptr; }, 120)) << "the leaderboard";
    ASSERT_TRUE(play->tap("juntuan", board()));
    ASSERT_TRUE(answered([] { return !PlaySession::noticeText().empty(); }, 120)) << "the ranking being counted";
    // The second tap waits for the first notice to vanish, so the two requests do not run into
    // each other.
    ASSERT_TRUE(play->runUntil([] { return PlaySession::noticeText().empty(); }, 600)) << "the notice gone";
    ASSERT_TRUE(play->tap("juntuan", board()));
    // The page pointer is taken after the ranking is loaded, not merely after the tap.
    ASSERT_TRUE(answered([&] { return board()->isLoaded(LeaderBoardContainer::kLegion); }, 120))
        << "the legion ranking";
    *page = board()->getLegionPage();
    ASSERT_NE(*page, nullptr);
}

// Goes from the activities to the stable, rides the mount of this name and closes both windows.
// The horse's id is written to the pointer at the end, for later checks of what the hero rides.
void PlayThroughRunTest::rideFromTheActivities(const std::string& mount, uint16_t* horse) {
    ASSERT_NO_FATAL_FAILURE(openTheStableFromTheActivities());
    ASSERT_TRUE(answered([] { return stable() != nullptr && stable()->getMounts().size() == 3; }, 200));
    int pick = -1;
    // The loop runs to the end, so of two mounts with one name the last is taken. An unknown name
    // leaves -1, which the assertion below turns into a failure before it can be used as an index.
    for (size_t i = 0; i < stable()->getMounts().size(); ++i) {
        if (stable()->getMounts()[i].name == mount) pick = int(i);
    }
    ASSERT_GE(pick, 0) << mount;
    play->tapAt(PlaySession::viewPointOf(stable()->getMountList()->rowCanvas(pick)));
    // RIDE is tapped once the row is selected and the waiting notice is over.
    ASSERT_TRUE(answered([pick] {
        return stable()->getMountList()->getSelectedIndex() == pick && !quorvel::TopMessage::getInstance()->isWaiting();
    }, 120));
    // Read before the tap, while the stable is open, so the hero's horse can be compared with the
    // id that was picked.
    const uint16_t ridden = uint16_t(stable()->getMounts()[size_t(pick)].horseId);
    ASSERT_TRUE(play->tap("b1", stable())) << "RIDE";
    ASSERT_TRUE(answered([ridden] { return world()->getUser()->getHorseId() == ridden; }, 120)) << mount << " ridden";
    ASSERT_TRUE(play->tap("close", stable()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::CMountsUI::getInstance(true) == nullptr; }, 60));
    // The activities may still stand beneath the stable or be gone already; they are closed when
    // there, and then no window may be left.
    if (quorvel::CHuoDong* list = quorvel::CHuoDong::getCurrent()) {
        ASSERT_TRUE(play->tap("close", list));
        ASSERT_TRUE(play->runUntil([] { return quorvel::CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60));
    }
    *horse = ridden;
}

// Leaves the run with the reward cards on top, which is the state leaveTheFloorByItsFirstCard
// starts from. In between come the tower window, the floor's details, the entry question and the
// stay on the floor itself.
void PlayThroughRunTest::enterTowerFloorThree() {
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("6"));
    ASSERT_TRUE(answered([] {
        quorvel::TOFMainGui* w = quorvel::TOFMainGui::getInstance();
        // The window appears before its data: the tap waits for the global info and the surface
        // too.
        return w != nullptr && w->getGlobalInfo() != nullptr && w->getSurface() != nullptr;
    })) << "the tower";
    ASSERT_TRUE(play->tap("kuang2", quorvel::TOFMainGui::getInstance()));
    ASSERT_TRUE(answered([] { return top<quorvel::TOFFBDetail>() != nullptr && top<quorvel::TOFFBDetail>()->getDetail() != nullptr; }));
    ASSERT_TRUE(play->tap("lq", top<quorvel::TOFFBDetail>()));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the entry question " << PlaySession::noticeText();
    ASSERT_TRUE(play->tap("but1", settledPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::tof::kEnter)) << "the entry";
    // The floor is played out here: the cards must show within 30 seconds of the entry.
    ASSERT_TRUE(play->runForSeconds([] { return top<quorvel::UnderCityReward>() != nullptr; }, 30)) << "the cards";
}

// Needs the reward cards on top. Flips the first card, closes the window, says OK to the leave
// question and returns when the answer has come in; the map change itself is left for the caller
// to wait for.
void PlayThroughRunTest::leaveTheFloorByItsFirstCard() {
    quorvel::UnderCityReward* reward = top<quorvel::UnderCityReward>();
    ASSERT_NE(reward, nullptr);
    play->tapAt(PlaySession::viewPointOf(reward->getCard(0)));
    // The window is compared with the present top first, so a reward that has gone is not
    // dereferenced by the second half of the condition.
    ASSERT_TRUE(answered([reward] { return top<quorvel::UnderCityReward>() == reward && reward->getCard(0)->isFlipped(); }, 120));
    ASSERT_TRUE(play->tap("close", reward)) << "LEAVE";
    ASSERT_TRUE(play->runUntil([] {
        return top<quorvel::UnderCityReward>() == nullptr &&
               quorvel::PopUpNode::findPopUpById(quorvel::UnderCityReward::kExitPopUp) != nullptr;
    }, 120)) << "the leave question";
    // The question was found by its id above; the tap on its button also needs it settled.
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120));
    // Both counts are taken before OK is tapped. With two leave packets so far the wait is for a
    // third, so an earlier leave cannot pass for this one, and an answer that comes quickly still
    // counts as new bytes.
    const int leaves = play->packetsOf(quorvel::msg::social::kLeaveInstance);
    const uint32_t bytes = bytesReceived();
    ASSERT_TRUE(play->tap("but1", settledPopUp())) << "OK";
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::social::kLeaveInstance, leaves + 1)) << "the leave asked";
    // Its answer, the way home, is in before the clock moves on: the map
    // change then starts at the same frame however late a busy machine lets
    // the answer come.
    holdUntilMoreThan(bytes);
}

// Closes windows from the top down, then the hub, and waits out the card notice if one comes. Can
// be called with nothing open: the steps are then skipped.
void PlayThroughRunTest::closeWindowsAndTheHub() {
    // Eight rounds bound the loop; a window still open after them fails the assertion on
    // hudWindow() below.
    for (int n = 0; n < 8 && hudWindow() != nullptr; ++n) {
        quorvel::MenuController* shown = hudWindow();
        ASSERT_TRUE(play->tap("close", shown));
        // The old pointer is compared but not used: closing is done when another window, or none,
        // is on top.
        ASSERT_TRUE(play->runUntil([shown] { return hudWindow() != shown; }, 60)) << "a window closed";
    }
    if (hub() != nullptr && hub()->getSurface() != nullptr) {
        ASSERT_TRUE(play->tap("close", hub()->getSurface()));
        ASSERT_TRUE(play->runUntil([] { return hub() == nullptr; }, 60)) << "the hub closed";
    }
    ASSERT_EQ(hudWindow(), nullptr);
    // Leaving the hub brings the card notice: it goes by itself.
    if (play->runUntil([] { return obtainedPopup() != nullptr; }, 60)) {
        // A notice that never came is no failure, but one that was seen has to go again.
        ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 900)) << "the card notice gone";
    }
}

// The common way out through the settings: the button's name decides what is asked, and OK is
// tapped on the question. What follows differs by button, so the caller waits for it, as
// logOutFromTheSettings does for the login form.
void PlayThroughRunTest::leaveBySettings(const std::string& button) {
    // The main menu's settings entry.
    constexpr int kSettingsEntry = 10;
    ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
    // The entry is found by its user tag in whichever window is on top, so the wait also covers
    // the menu still opening.
    ASSERT_TRUE(answered([] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }));
    play->frames(30);
    play->tapAt(PlaySession::viewPointOf(withUserTag(hudWindow(), kSettingsEntry)));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::CSystem*>(hudWindow()) != nullptr; })) << "settings";
    play->frames(10);
    ASSERT_TRUE(play->tap(button, hudWindow())) << button;
    ASSERT_TRUE(answered([] { return fullSizePopUp() != nullptr; })) << "the question";
    ASSERT_TRUE(play->tap("but1", fullSizePopUp()));
}

// Starts in the world and ends with the account input shown, ready for typing.
void PlayThroughRunTest::logOutFromTheSettings() {
    ASSERT_NO_FATAL_FAILURE(leaveBySettings("tc"));
    ASSERT_TRUE(answered([] { return PlaySession::shown(quorvel::LoginScene::kTagAccountInput); }, 300))
        << "back at the login form: " << PlaySession::noticeText();
}

// Goes from the world of one account to the world of another: out by the settings, the login form,
// the servers, the roles, the game. The steps choose no role themselves, so the account needs one
// it can enter with.
void PlayThroughRunTest::logInAgainAs(const std::string& account, const std::string& password) {
    ASSERT_NO_FATAL_FAILURE(logOutFromTheSettings());
    play->frames(30);
    ASSERT_NO_FATAL_FAILURE(retype("input1", account));
    ASSERT_NO_FATAL_FAILURE(retype("input2", password));
    ASSERT_TRUE(play->tap("button3")) << "Log in";
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagServerList); }))
        << "the servers of " << account << ": " << PlaySession::noticeText();
    // Shows that the login data now names the new account and not the one just logged out.
    EXPECT_EQ(quorvel::g_loginInfo->account, account);
    play->frames(2);
    ASSERT_TRUE(play->tap("fuwuqi"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagRoleSelect); }))
        << PlaySession::noticeText();
    play->frames(3);
    ASSERT_TRUE(play->tap("jinruyouxi"));
    // The user is asked for only when a world exists. The wait then goes on until the units have
    // arrived as well, so that the next step meets a complete scene.
    ASSERT_TRUE(runInStep([] { return world() != nullptr && world()->getUser() != nullptr && everyUnitArrived(); },
                          1500)) << account << " in the world";
}

// Needs the route map open with the road beneath it. Sets out, comes back to the road through the
// homeland hub, finds the own cart there, then moves the run's clock on and ends with the
// settlement shown. An empty escort skips the look at the cart's details.
void PlayThroughRunTest::setOutAndArrive(int routeSeconds, const std::string& escort) {
    ASSERT_NE(top<quorvel::RunBusinessUI>(), nullptr) << "the route map";
    ASSERT_TRUE(play->tap("ksps", top<quorvel::RunBusinessUI>())) << "SET OUT";
    ASSERT_TRUE(answered([] {
        // The condition is polled while windows change, so the notices, the scene and its menu are
        // each tested for null before use. A countdown above zero is the sign that the run has
        // begun.
        quorvel::TopMessage* notices = quorvel::TopMessage::getInstance();
        quorvel::GameScene* scene = quorvel::GameScene::getInstance();
        quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
        return top<quorvel::RunBusinessUI>() == nullptr && notices != nullptr && !notices->isWaiting() &&
               hud != nullptr && hud->getRunBusinessCountdown() > 0;
    }, 120)) << "set out, counted down";
    // Tells a settlement on arrival from one shown too early: none may be up at this point.
    EXPECT_EQ(top<quorvel::RunBusinessResult>(), nullptr) << "nothing settled on setting out";
    // The road again, from the homeland hub (the strip's TRADE is gone once
    // the road was seen).
    ASSERT_TRUE(play->tap("close", top<quorvel::RunBusiness>()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the road closed";
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("5"));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::HomeLand>() != nullptr; }, 60)) << "the homeland hub";
    still(10);
    ASSERT_TRUE(play->tap("ps", top<quorvel::HomeLand>())) << "the hub's trade run";
    ASSERT_TRUE(answered([] {
        quorvel::RunBusiness* road = top<quorvel::RunBusiness>();
        if (road == nullptr) return false;
        for (const quorvel::RunBusinessCart& c : road->getCarts()) {
            // Other players' carts may share the road, so the own one is known by its owner's
            // name; it must also have time left, that is, still be under way.
            if (c.ownerName == world()->getUser()->getName() && c.remainingSeconds > 0) return true;
        }
        return false;
    }, 120)) << "the own cart on the road";
    still(10);
    if (!escort.empty()) {
        // Its details name the escort it set out with.
        quorvel::RunBusiness* road = top<quorvel::RunBusiness>();
        const auto& carts = road->getCarts();
        // The cart's place in the list is also its node's index: if the own cart is third, own -
        // begin is 2 and cartNode(2) is its node.
        const auto own = std::find_if(carts.begin(), carts.end(), [](const quorvel::RunBusinessCart& c) {
            return c.ownerName == world()->getUser()->getName();
        });
        auto* cart = dynamic_cast<qv_uiedit::UEComponent*>(road->cartNode(int(own - carts.begin())));
        ASSERT_NE(cart, nullptr);
        play->tapAt(PlaySession::viewPointOf(cart->findChildByName("mss1", true)));
        ASSERT_TRUE(answered([] { return top<quorvel::RunBusinessInfo>() != nullptr && top<quorvel::RunBusinessInfo>()->isVisible(); },
                             120))
            << "the own cart's details";
        ui::UEPLabel* line = top<quorvel::RunBusinessInfo>()->getSurface()->findLabel("2");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getText(), "Escort: " + escort);
        ASSERT_TRUE(play->tap("close", top<quorvel::RunBusinessInfo>()));
        // The same road window as before must be on top again, not a newly opened one.
        ASSERT_TRUE(play->runUntil([road] { return top<quorvel::RunBusiness>() == road; }, 60)) << "back on the road";
    }
    const std::string advance = R"({"do": "world", "op": "module", "module": "world_caravan", "what": "advance", )"
                                R"("seconds": )" + std::to_string(routeSeconds) + "}";
    ASSERT_TRUE(play->gameServer()->act(advance)) << "the run's clock moved on";
    ASSERT_TRUE(answered([] { return top<quorvel::RunBusinessResult>() != nullptr; }, 120)) << "the settlement on arrival";
}

// Starts from the server's side: the invitation is pushed, not asked for. Returns on the battle's
// map with the skill choice open and the scores in.
void PlayThroughRunTest::joinTheSnowBattle() {
    ASSERT_TRUE(pushAndHold(R"({"do": "success", "type": "0x7002", "body": [{"u32": 30}]})"));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; })) << "the invitation";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::snow::kJoin)) << "the join";
    // The map and the skill window are awaited together, as either alone would leave the change
    // half done.
    ASSERT_TRUE(play->runUntil([] {
        return onMap(quorvel::hud::kSnowBattleKind) && top<quorvel::SBSKillsChangUI>() != nullptr;
    }, 1200)) << "the snow battle's map and its skill choice";
    ASSERT_TRUE(answered([] {
        quorvel::MainUI* hud = quorvel::MainUI::getInstance();
        return hud != nullptr && dynamic_cast<quorvel::SBRightPad*>(hud->getRightPad()) != nullptr &&
               quorvel::SnowBattleInfoUI::getTeamAScore() == 3 && quorvel::SnowBattleInfoUI::getTeamBScore() == 7;
    })) << "the snowball pad and the scores";
}

// Gives the "pindao" part of the visible row whose tag matches, or null. The tag sits on that part
// and not on the row, and the part is what a tap should hit.
qv_uiedit::UEComponent* marriageOptionRow(quorvel::MarryAppUI* w, int tag) {
    qv::UIScrollView* list = w->getSurface()->findScrollPan("gun11")->getScrollView();
    sg2d::SGArray* rows = list->getContentChildren();
    for (uint32_t i = 0; rows != nullptr && i < rows->count(); ++i) {
        // The array's objects are taken as nodes first; the dynamic_cast then passes over nodes of
        // another class, which are skipped rather than misread.
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(static_cast<sg2d::SGNode*>(rows->objectAtIndex(i)));
        qv_uiedit::UEComponent* touch = row != nullptr ? row->findChildByName("pindao", true) : nullptr;
        if (touch != nullptr && row->isVisible() && touch->getTag() == tag) return touch;
    }
    return nullptr;
}

// Null without a scene, without its menu, or when the child with that tag is missing or of another
// class, so it can be polled in a wait at any time.
quorvel::MissionDetailPop* missionPopUp() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    return hud != nullptr ? dynamic_cast<quorvel::MissionDetailPop*>(hud->getChildByTag(quorvel::MissionDetailPop::kTag))
                          : nullptr;
}

// Climbs from the node to the nearest scroll view and has that one bring it into sight; of nested
// views the outer ones are left alone. The node comes back unchanged, so the call can wrap an
// argument. Null, or a node in no scroll view, is returned as it is.
sg2d::SGNode* scrolledIntoView(sg2d::SGNode* node) {
    for (sg2d::SGNode* n = node; n != nullptr; n = n->getParent()) {
        if (auto* view = dynamic_cast<qv::UIScrollView*>(n)) {
            view->scrollToNode(node, 2);
            break;
        }
    }
    return node;
}

// Null when the menu is closed or has no such entry; scrolledIntoView takes that null without
// harm.
qv_uiedit::UEComponent* scrolledNpcEntry(const std::string& label) {
    quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
    qv_uiedit::UEComponent* button = menu != nullptr ? menu->findEntryButton(label) : nullptr;
    scrolledIntoView(button);
    return button;
}

// The same search as marriageOptionRow, on the button "b1" of an NPC window's list. A missing
// surface, view or row list gives null instead of a crash.
qv_uiedit::UEComponent* npcFrameRowButton(ui::UESurfaceNode* surface, int tag) {
    qv::UIScrollView* view = surface != nullptr ? quorvel::npcdialog::entryList(surface) : nullptr;
    sg2d::SGArray* rows = view != nullptr ? view->getContentChildren() : nullptr;
    for (uint32_t i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(static_cast<sg2d::SGNode*>(rows->objectAtIndex(i)));
        qv_uiedit::UEComponent* b = row != nullptr ? row->findChildByName("b1", true) : nullptr;
        if (b != nullptr && row->isVisible() && b->getTag() == tag) return b;
    }
    return nullptr;
}

// Searches the page's tree from the top, parents before children, for the row of this index, and
// gives null while the page is not built.
ui::UEPFileNode* hallRankingRow(quorvel::PKRobotRankingList* page, size_t index) {
    if (page == nullptr || page->getSurface() == nullptr) return nullptr;
    sg2d::SGNode* found = nullptr;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(sg2d::SGNode*)> walk = [&](sg2d::SGNode* n) {
        auto* row = dynamic_cast<ui::UEPFileNode*>(n);
        // A tag alone may occur on other nodes: the row must also be visible and hold the "qd"
        // button.
        if (row != nullptr && row->isVisible() && row->getTag() == int(index) && row->findButton("qd") != nullptr) {
            found = row;
            return;
        }
        sg2d::SGArray* kids = n->getChildren();
        // Once a row is found, the loops at all levels of the recursion stop, so the first match
        // stands.
        for (unsigned i = 0; found == nullptr && kids != nullptr && i < kids->count(); ++i) {
            walk(static_cast<sg2d::SGNode*>(kids->objectAtIndex(i)));
        }
    };
    walk(page->getSurface());
    // Only a UEPFileNode is ever stored in found, so the static cast holds; null stays null.
    return static_cast<ui::UEPFileNode*>(found);
}

}  // namespace runtest

// Buttons as a player meets them in the sample world: each tap that shows
// the spinner ends it by the server's answer, with the window showing what
// came, well before the spinner's own time-out; a window's X closes it
// whatever form it holds open. No pictures: the waits and what the windows
// hold are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/activities/RunBusiness.h"
#include "game/features/activities/RunBusinessUI.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/features/missions/MissionDetailPop.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PvpMenuList.h"
#include "game/features/pvp/RankingPages.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/missions/TaskListLayer.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/net/TaskListNotifyMission.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/net/TaskListNotifify.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/payment/RechargeInput.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/MailListUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TopMessage.h"
#include "game/ui/MissionDetailPanel.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/GameMenu.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/ui/ImageButton.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// The spinner's own time-out is 20 s; an answer of the sample world comes
// within a few frames, so two seconds of frames tell one from the other.
constexpr int kAnswerFrames = 120;

class WindowButtonsRunTest : public PlayThroughRunTest {
protected:
    // Taps an item cell, waits for its pop-up to offer the action, and taps it.
    void tapPopupAction(quorvel::ItemShow* cell, quorvel::ItemAction action, const char* what);
    void tapTheGuidesTaskRow();
    void openTheBagWithTheBlade(const std::string& worldFlags);
    // The bag's cell the sample's Ember Blade lies in.
    static constexpr int16_t kBladeCell = 2;
};

quorvel::MailListUI* inbox() {
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    return w != nullptr ? w->getInboxPage() : nullptr;
}

TEST_F(WindowButtonsRunTest, TheSocialFramesMailTabShowsTheInboxOnItsFirstTap) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mail --friends --team " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the social frame";
    answered([] { return idle(); }, kAnswerFrames);
    still(10);
    ASSERT_TRUE(play->tap("youjian", frameWindow())) << "the MAIL tab";
    ASSERT_TRUE(answered([] { return inbox() != nullptr && inbox()->isVisible() && idle(); }, kAnswerFrames))
        << "the inbox without a spinner; told: " << PlaySession::noticeText();
    EXPECT_EQ(framePage(), quorvel::MailMenuUI::getInstance());
}

std::string shownLabel(ui::UESurfaceNode* surface, const char* name) {
    ui::UEPLabel* l = surface != nullptr ? surface->findLabel(name) : nullptr;
    return l != nullptr && l->isVisible() ? l->getText() : std::string();
}

// The guide's lit row of the new task, tapped once it has settled.
void WindowButtonsRunTest::tapTheGuidesTaskRow() {
    ASSERT_TRUE(play->runUntil([] {
        quorvel::NewPlayerHelper* g = quorvel::NewPlayerHelper::getInstance();
        return g != nullptr && !g->getTargets().empty();
    }, 600)) << "the guide on the new task's row";
    play->frames(60);
    play->tapAt(PlaySession::viewPointOf(quorvel::NewPlayerHelper::getInstance()->getTargets().front(), 0.5f, 0.5f));
}

// The new task "First Steps" from the guide's lit row: its detail comes
// with the experience and gold it pays, and the wait ends with it.
TEST_F(WindowButtonsRunTest, TheFirstStepsDetailShowsItsExperienceAndGoldAndEndsItsWait) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--hud --guide " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(tapTheGuidesTaskRow());
    ASSERT_TRUE(answered([] { return missionPopUp() != nullptr && missionPopUp()->getMissionId() == 105u; }, 300))
        << "the task's detail pop-up";
    ASSERT_TRUE(answered([] { return idle() && !shownLabel(missionPopUp()->getSurface(), "jl6").empty(); },
                         kAnswerFrames))
        << "the detail's answer; told: " << PlaySession::noticeText();
    ui::UESurfaceNode* surface = missionPopUp()->getSurface();
    EXPECT_EQ(shownLabel(surface, "renwumingcheng"), "First Steps");
    EXPECT_EQ(shownLabel(surface, "jl5"), "50") << "the experience";
    EXPECT_EQ(shownLabel(surface, "jl6"), "20") << "the gold";
}

// A tracker row's lines, top first.
std::vector<std::string> rowTexts(sg2d::SGNode* row) {
    std::vector<std::pair<float, std::string>> lines;
    sg2d::SGArray* children = row != nullptr ? row->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* l = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        if (l != nullptr && l->isVisible()) lines.emplace_back(l->getPositionY(), l->getString());
    }
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.second);
    return out;
}

// ACCEPT on First Steps' detail: the tracker's row is the task taken (its
// goal, no longer "new"); the row tapped then walks to Merchant Hale, whose
// talk meets the goal the row names.
TEST_F(WindowButtonsRunTest, FirstStepsAcceptedIsTakenOnTheTrackerAndItsRowLeadsToMerchantHale) {
    constexpr uint32_t kFirstSteps = 105;
    ASSERT_NO_FATAL_FAILURE(enterWorld("--hud --guide " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(tapTheGuidesTaskRow());
    auto accept = [] {
        quorvel::MissionDetailPop* pop = missionPopUp();
        ui::UEPButton* js = pop != nullptr && !pop->isClosing() ? pop->getSurface()->findButton("js") : nullptr;
        return js != nullptr && js->isVisible() && js->isTouchEnabled() && idle() ? js : nullptr;
    };
    ASSERT_TRUE(answered([&] { return accept() != nullptr; }, 300)) << "ACCEPT on the detail";
    ASSERT_EQ(accept()->getTag(), quorvel::MissionDetailPanel::kAccept);
    play->tapAt(PlaySession::viewPointOf(accept()));
    auto taken = [] {
        const quorvel::TaskListNotifyMission* m = quorvel::missions::findMission(kFirstSteps);
        return m != nullptr && m->firstState == 1 && idle();
    };
    ASSERT_TRUE(answered(taken, kAnswerFrames)) << "the task taken; told: " << PlaySession::noticeText();
    still(20);
    while (missionPopUp() != nullptr && !missionPopUp()->isClosing()) {
        play->tapAt(PlaySession::viewPointOf(missionPopUp()->getSurface()->findButton("close")));
        still(10);
    }
    ASSERT_TRUE(answered([] { return missionPopUp() == nullptr; }, 60)) << "no detail left open";
    quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
    ASSERT_NE(tracker, nullptr);
    quorvel::ShowMissionNode* row = tracker->findRow(int(kFirstSteps));
    ASSERT_NE(row, nullptr) << "First Steps on the tracker";
    EXPECT_EQ(rowTexts(row), (std::vector<std::string>{"[Main] First Steps", "Speak to Merchant Hale"}))
        << "the task taken, its goal shown";
    play->tapAt(PlaySession::viewPointOf(row));
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->getNpc() != nullptr && menu->getNpc()->getName() == "Merchant Hale" &&
               menu->isWindowBuilt();
    }, 3600)) << "the walk to Merchant Hale and his dialog; told: " << PlaySession::noticeText();
    ASSERT_TRUE(answered([] {
        const quorvel::TaskListNotifyMission* m = quorvel::missions::findMission(kFirstSteps);
        return m != nullptr && m->firstState == 1 && m->fourthState == 0;
    }, kAnswerFrames)) << "the talk met First Steps' goal";
}

quorvel::TaskListLayer* taskPage() { return dynamic_cast<quorvel::TaskListLayer*>(framePage()); }

// The task page's action button while it takes taps, or null.
ui::UEPButton* taskAction() {
    quorvel::TaskListLayer* page = taskPage();
    ui::UEPButton* js = page != nullptr ? page->getSurface()->findButton("js") : nullptr;
    return js != nullptr && js->isVisible() && js->isTouchEnabled() ? js : nullptr;
}

// HAND IN on a finished task: the task leaves the list and its page, and
// the wait ends with the server's word.
TEST_F(WindowButtonsRunTest, HandInTakesTheFinishedTaskOffThePage) {
    constexpr uint32_t kWolves = 101;  // "Wolves at the Gate", its goal reached
    ASSERT_NO_FATAL_FAILURE(enterWorld("--hud " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; }, 300)) << "the character frame";
    ASSERT_TRUE(play->tap("renwu", frameWindow()));
    ASSERT_TRUE(answered([] { return taskAction() != nullptr; }, kAnswerFrames)) << "the first task's detail";
    ASSERT_NE(quorvel::missions::findMission(kWolves), nullptr);
    ASSERT_EQ(taskAction()->getTag(), quorvel::MissionDetailPanel::kHandIn) << "HAND IN on the finished task";
    const int rows = taskPage()->getShownCount();
    play->tapAt(PlaySession::viewPointOf(taskAction()));
    ASSERT_TRUE(answered([] { return quorvel::missions::findMission(kWolves) == nullptr && idle(); }, kAnswerFrames))
        << "the task handed in; told: " << PlaySession::noticeText();
    EXPECT_EQ(taskPage()->getShownCount(), rows - 1) << "its row gone";
    ASSERT_TRUE(answered([] { return taskAction() != nullptr; }, kAnswerFrames)) << "the next task's detail";
    EXPECT_NE(taskAction()->getTag(), quorvel::MissionDetailPanel::kHandIn) << "no HAND IN left for it";
}

quorvel::CardRecharge* topUp() { return dynamic_cast<quorvel::CardRecharge*>(hudWindow()); }

quorvel::RechargeInput* cardEntry() {
    quorvel::CardRecharge* w = topUp();
    return w != nullptr ? dynamic_cast<quorvel::RechargeInput*>(w->getChildStack()->getCurrentMenu()) : nullptr;
}

// The top-up's X while a card's form is open over its list: the top-up
// closes, form and all, back to the cash shop.
TEST_F(WindowButtonsRunTest, TheTopUpsXClosesItWhileACardFormIsOpen) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--payment " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("7"));
    ASSERT_TRUE(answered([] { return top<quorvel::Shopping>() != nullptr; })) << "the cash shop";
    ASSERT_TRUE(play->tap("payshowarea", hudWindow()));
    ASSERT_TRUE(answered([] { return topUp() != nullptr && topUp()->getRows(0).size() == 3; })) << "the cards";
    ASSERT_TRUE(play->tap("listBt1", topUp()));
    ASSERT_TRUE(answered([] { return cardEntry() != nullptr; })) << "the card's form";
    still(10);
    play->tapAt(PlaySession::viewPointOf(topUp()->getSurface()->findButton("close")));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::Shopping>() != nullptr; }, 60)) << "back in the cash shop";
}
// The arena's queue refused (the sample world refuses the first): the
// refusal is told with no spinner left over it, and the menu stays.
TEST_F(WindowButtonsRunTest, TheArenasRefusalLeavesNoSpinner) {
    constexpr int kHerald = 5008;
    ASSERT_NO_FATAL_FAILURE(enterWorld("--pvp " + std::string(kRoadWorldFlags)));
    auto* herald = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kHerald));
    ASSERT_NE(herald, nullptr) << "Herald Varro";
    quorvel::GameScene::getInstance()->openNpcMenu(herald);
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Arena") != nullptr;
    })) << "the herald's dialog";
    qv_uiedit::UEComponent* entry = quorvel::NpcMenu::getInstance()->findEntryButton("Arena");
    for (sg2d::SGNode* n = entry; n != nullptr; n = n->getParent()) {
        if (auto* view = dynamic_cast<qv::UIScrollView*>(n)) {
            view->scrollToNode(entry, 2);
            break;
        }
    }
    play->frames(2);
    play->tapAt(PlaySession::viewPointOf(entry));
    ASSERT_TRUE(answered([] {
        auto* menu = dynamic_cast<quorvel::PvpMenuList*>(npcStackTop());
        return menu != nullptr && npcFrameRowButton(menu->getSurface(), 0) != nullptr;
    })) << "the arena menu";
    still(10);
    auto* menu = dynamic_cast<quorvel::PvpMenuList*>(npcStackTop());
    play->tapAt(PlaySession::viewPointOf(npcFrameRowButton(menu->getSurface(), 0)));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; })) << "the refusal";
    still(30);
    EXPECT_TRUE(idle()) << "no spinner over the refusal";
    EXPECT_EQ(npcStackTop(), menu) << "the menu stays";
}

// The item in a pack's slot, or null.
const quorvel::PropItemDisplay* packItem(quorvel::Pack* pack, int16_t slot) {
    return pack != nullptr ? pack->getItem(slot) : nullptr;
}

bool bagHolds(const std::string& name) {
    std::map<int16_t, quorvel::PropItemDisplay*> slots;
    if (quorvel::Pack* bag = quorvel::g_userData->getPack1Items()) bag->copySlotMap(slots);
    for (const auto& [slot, item] : slots) {
        if (item != nullptr && item->name == name) return true;
    }
    return false;
}

// The shown pop-up's button for an action, or null.
qv_uiedit::UEComponent* actionButtonOf(quorvel::ItemDetail* popup, quorvel::ItemAction action) {
    for (int n = 0; popup != nullptr && n < 12; ++n) {
        auto* b = dynamic_cast<qv_uiedit::UEComponent*>(popup->getActionButton(n));
        if (b != nullptr && b->isVisible() && b->getUserTag() == int(action)) return b;
    }
    return nullptr;
}

void WindowButtonsRunTest::tapPopupAction(quorvel::ItemShow* cell, quorvel::ItemAction action, const char* what) {
    play->tapAt(PlaySession::viewPointOf(cell));
    ASSERT_TRUE(answered([action] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && actionButtonOf(popup, action) != nullptr && idle();
    }, kAnswerFrames)) << what;
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    play->tapAt(PlaySession::viewPointOf(actionButtonOf(popup, action)));
}

// TAKE OFF on the worn vest in the bag frame: the pop-up closes, the vest
// leaves its worn cell and comes into the bag.
TEST_F(WindowButtonsRunTest, TakeOffPutsTheWornVestBackInTheBag) {
    constexpr int16_t kBody = 3;  // the Leather Vest's worn position
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getEquipShow() != nullptr && idle() &&
               packItem(quorvel::g_userData->getEquipItems(), kBody) != nullptr;
    })) << "the bag frame with the worn vest";
    still(10);
    ASSERT_FALSE(bagHolds("Leather Vest"));
    ASSERT_NO_FATAL_FAILURE(tapPopupAction(quorvel::RoleBag::getInstance()->getEquipShow()->getEquipCell(kBody),
                                           quorvel::ItemAction::kTakeOff, "the vest's pop-up with TAKE OFF"));
    ASSERT_TRUE(answered([] {
        return packItem(quorvel::g_userData->getEquipItems(), kBody) == nullptr &&
               bagHolds("Leather Vest") && idle();
    }, kAnswerFrames)) << "the vest in the bag; told: " << PlaySession::noticeText();
    EXPECT_EQ(dynamic_cast<quorvel::ItemDetail*>(hudWindow()), nullptr) << "the pop-up closed";
    EXPECT_EQ(quorvel::RoleBag::getInstance()->getEquipShow()->getEquipCell(kBody)->getItemData(), nullptr)
        << "the worn cell empty";
}

// The sample world entered with those flags and the bag frame opened from
// the main menu, the Ember Blade in its cell and the power counted.
void WindowButtonsRunTest::openTheBagWithTheBlade(const std::string& worldFlags) {
    ASSERT_NO_FATAL_FAILURE(enterWorld(worldFlags));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        const quorvel::PropItemDisplay* blade = packItem(quorvel::g_userData->getPack1Items(), kBladeCell);
        return bag != nullptr && bag->getEquipShow() != nullptr && bag->getPacksack() != nullptr && idle() &&
               bag->getEquipShow()->getPower() != 0 && blade != nullptr && blade->name == "Ember Blade";
    })) << "the bag frame with the blade and the power";
    still(10);
}

// PUT ON on the bag's Ember Blade: the pop-up closes, the blade shows in the
// weapon cell and the Iron Sword it replaced lies in the blade's bag cell.
TEST_F(WindowButtonsRunTest, PutOnWearsTheBladeAndTheSwordTakesItsBagCell) {
    constexpr int16_t kWeapon = 1;
    ASSERT_NO_FATAL_FAILURE(openTheBagWithTheBlade("--bag"));
    ASSERT_NO_FATAL_FAILURE(tapPopupAction(quorvel::RoleBag::getInstance()->getPacksack()->getItemShow(kBladeCell),
                                           quorvel::ItemAction::kPutOn, "the blade's pop-up with PUT ON"));
    ASSERT_TRUE(answered([] {
        const quorvel::PropItemDisplay* worn = packItem(quorvel::g_userData->getEquipItems(), kWeapon);
        const quorvel::PropItemDisplay* back = packItem(quorvel::g_userData->getPack1Items(), kBladeCell);
        return worn != nullptr && worn->name == "Ember Blade" && back != nullptr && back->name == "Iron Sword" &&
               idle();
    }, kAnswerFrames)) << "the blade worn; told: " << PlaySession::noticeText();
    EXPECT_EQ(dynamic_cast<quorvel::ItemDetail*>(hudWindow()), nullptr) << "the pop-up closed";
    // The cells draw them: the blade's orange in the weapon cell, the
    // sword's blue in the bag cell.
    constexpr int kOrange = 5, kBlue = 2;
    quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
    const quorvel::ItemShowData* shown = bag->getEquipShow()->getEquipCell(kWeapon)->getItemData();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->quality, kOrange) << "the weapon cell shows the blade";
    const quorvel::ItemShowData* inCell = bag->getPacksack()->getItemShow(kBladeCell)->getItemData();
    ASSERT_NE(inCell, nullptr);
    EXPECT_EQ(inCell->quality, kBlue) << "the bag cell shows the sword";
    still(10);
    ASSERT_TRUE(play->screenshot("put-on-blade.png"));
}

// The power as the bag's equipment panel prints it ("shili").
std::string bagPowerText() {
    quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
    auto* label = bag != nullptr ? dynamic_cast<ui::UEPLabel*>(PlaySession::widget("shili", bag)) : nullptr;
    return label != nullptr ? label->getText() : std::string();
}

// The blade put on raises the hero's power: the open bag prints the new
// figure at once, and the leaderboard opened next weighs the hero the same,
// on its own line and its own row.
TEST_F(WindowButtonsRunTest, ABladePutOnRaisesThePowerTheBagAndTheLeaderboardShow) {
    constexpr int16_t kWeapon = 1;
    constexpr int kTrader = 5005;
    ASSERT_NO_FATAL_FAILURE(openTheBagWithTheBlade("--bag --rankings --npc-shop"));
    const uint32_t before = quorvel::RoleBag::getInstance()->getEquipShow()->getPower();
    EXPECT_EQ(bagPowerText(), std::to_string(before));
    ASSERT_NO_FATAL_FAILURE(tapPopupAction(quorvel::RoleBag::getInstance()->getPacksack()->getItemShow(kBladeCell),
                                           quorvel::ItemAction::kPutOn, "the blade's pop-up with PUT ON"));
    ASSERT_TRUE(answered([before] {
        const quorvel::PropItemDisplay* worn = packItem(quorvel::g_userData->getEquipItems(), kWeapon);
        return worn != nullptr && worn->name == "Ember Blade" && idle() &&
               quorvel::RoleBag::getInstance()->getEquipShow()->getPower() != before;
    }, kAnswerFrames)) << "the blade worn and a new power; told: " << PlaySession::noticeText();
    const uint32_t after = quorvel::RoleBag::getInstance()->getEquipShow()->getPower();
    EXPECT_GT(after, before) << "the orange blade weighs more than the blue sword";
    EXPECT_EQ(bagPowerText(), std::to_string(after));
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));

    using quorvel::LeaderBoardContainer;
    auto board = [] { return dynamic_cast<LeaderBoardContainer*>(npcStackTop()); };
    ASSERT_TRUE(openNpcDialog(dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kTrader)),
                              "Hall of champions"));
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Hall of champions")));
    ASSERT_TRUE(answered([&] { return board() != nullptr; }, kAnswerFrames)) << "the leaderboard";
    ASSERT_TRUE(play->tap("shili", board()));
    ASSERT_TRUE(answered([&] {
        return board()->isLoaded(LeaderBoardContainer::kCapable) && board()->getCapablePage() != nullptr &&
               board()->getCapablePage()->isVisible() && board()->getCapablePage()->getOwnRow() != nullptr;
    }, kAnswerFrames)) << "the battle power ranking";
    quorvel::LBCapable* page = board()->getCapablePage();
    ui::UEPLabel* line = page->getSurface()->findLabel("paihang2");
    auto* ownRow = dynamic_cast<ui::UEPFileNode*>(page->getOwnRow());
    ASSERT_TRUE(line != nullptr && ownRow != nullptr && ownRow->findLabel("5") != nullptr);
    const std::string figure = std::to_string(after);
    EXPECT_EQ(ownRow->findLabel("5")->getText(), figure) << "the own row";
    const std::string text = line->getText();
    EXPECT_TRUE(text.size() > figure.size() && text.compare(text.size() - figure.size(), figure.size(), figure) == 0)
        << "the own line \"" << text << "\"";
}

// A strip icon shown, with its word on it (a child of the icon).
bool stripIconWithWord(const char* icon) {
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    qv_uiedit::UEComponent* c = strip != nullptr ? strip->find(icon) : nullptr;
    if (c == nullptr || !c->isVisible()) return false;
    return PlaySession::widget(std::string(icon) + "_t", c) != nullptr;
}

// A node's box in design space (its corners through its parents' flips).
sg2d::SGRect worldBox(sg2d::SGNode* n) {
    const sg2d::SGSize size = n->getContentSize();
    const sg2d::SGPoint a = n->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint b = n->convertToWorldSpace(sg2d::SGPoint(size.width, size.height));
    return sg2d::SGRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool overlaps(const sg2d::SGRect& a, const sg2d::SGRect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Every shown icon of the strip's first row stands inside the window and
// clear of the minimap; a description of the first that does not, or "".
std::string stripIconOutOfPlace() {
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    auto* map = dynamic_cast<quorvel::TouchSmallMap*>(quorvel::MapMarkers::current());
    sg2d::SGNode* mapButton = map != nullptr ? map->getChildByTag(quorvel::TouchSmallMap::kTouchButtonTag) : nullptr;
    if (strip == nullptr || mapButton == nullptr) return "no strip or no minimap";
    const sg2d::SGPoint o = ui::getVisibleOrigin();
    const sg2d::SGSize v = ui::getVisibleSize();
    const sg2d::SGRect mapBox = worldBox(mapButton);
    for (const char* name : {"youjian", "naijiu", "jiantou", "chengshu", "zbtx", "smsd", "paoshang"}) {
        qv_uiedit::UEComponent* icon = strip->find(name);
        if (icon == nullptr || !icon->isVisible()) continue;
        const sg2d::SGRect r = worldBox(icon);
        const std::string at = std::string(name) + " at " + std::to_string(int(r.getMinX())) + "," +
                               std::to_string(int(r.getMinY())) + " " + std::to_string(int(r.size.width)) + "x" +
                               std::to_string(int(r.size.height));
        if (r.getMinX() < o.x || r.getMinY() < o.y || r.getMaxX() > o.x + v.width || r.getMaxY() > o.y + v.height) {
            return at + " leaves the window";
        }
        if (overlaps(r, mapBox)) return at + " covers the minimap";
    }
    return "";
}

// The strip's notice icons keep their picture and word as their glow comes
// and goes: the manor's FARM after the manor was opened and closed and the
// crops are ripe again, the GEAR icon lit by the suggestions.
TEST_F(WindowButtonsRunTest, TheStripsNoticeIconsKeepTheirWordsAsTheirGlowComesAndGoes) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--manor " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(answered([] { return stripIconWithWord("chengshu"); })) << "FARM";
    ASSERT_TRUE(play->tap("chengshu", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] { return hudWindow() != nullptr && idle(); }, kAnswerFrames)) << "the manor";
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the manor closed";
    EXPECT_EQ(stripIconOutOfPlace(), "") << "the manor closed";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0xd04e", "body": []})"));
    ASSERT_TRUE(answered([] {
        qv_uiedit::UEComponent* farm = quorvel::MailRepair::getInstance()->find("chengshu");
        return farm != nullptr && farm->isVisible();
    })) << "FARM again";
    EXPECT_TRUE(stripIconWithWord("chengshu")) << "FARM with its word";
    EXPECT_EQ(stripIconOutOfPlace(), "") << "FARM back";

    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x2815", "body": [{"u32": 2}, {"u32": 1201}, {"u16": 1}, {"str": "Ember Blade"},)"
        R"( {"u8": 5}, {"u32": 1301}, {"u16": 2}, {"str": "Plain Coat"}, {"u8": 2}]})"));
    ASSERT_TRUE(answered([] {
        qv_uiedit::UEComponent* gear = quorvel::MailRepair::getInstance()->find("zbtx");
        return gear != nullptr && gear->isVisible();
    })) << "GEAR";
    EXPECT_TRUE(stripIconWithWord("zbtx")) << "GEAR with its word";
    EXPECT_EQ(stripIconOutOfPlace(), "") << "GEAR lit";
}

// The legion's member list the route map holds, or null.
quorvel::LegionMembers* escortList(quorvel::RunBusinessUI* map) {
    sg2d::SGNode* holder = map != nullptr ? map->getChildByTag(quorvel::RunBusinessUI::kLegionListTag) : nullptr;
    if (holder == nullptr || holder->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<quorvel::LegionMembers*>(static_cast<sg2d::SGNode*>(holder->getChildren()->objectAtIndex(0)));
}

// The route map's INVITE ESCORT brings the legion's members to pick the
// escort from; a member's one option is the caravan invitation, and the
// accepted escort is named on the map.
TEST_F(WindowButtonsRunTest, TheRouteMapsInviteEscortShowsTheLegionsMembers) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--caravan --legion --legion-manage " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "world", "op": "level", "level": 35})"));
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        return strip != nullptr && shown(PlaySession::widget("paoshang", strip));
    })) << "TRADE";
    ASSERT_TRUE(play->tap("paoshang", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] { return top<quorvel::RunBusiness>() != nullptr && idle(); }, kAnswerFrames)) << "the road";
    ASSERT_TRUE(play->tap("ksps", top<quorvel::RunBusiness>()));
    ASSERT_TRUE(answered([] {
        return top<quorvel::RunBusinessUI>() != nullptr && top<quorvel::RunBusinessUI>()->getRoutes().size() == 3;
    }, kAnswerFrames)) << "the routes";
    quorvel::RunBusinessUI* map = top<quorvel::RunBusinessUI>();
    ASSERT_TRUE(play->tap("yqhs", map));
    ASSERT_TRUE(answered([map] {
        quorvel::LegionMembers* list = escortList(map);
        return list != nullptr && list->getCurrentPage() == 1 && list->rowAt(2) != nullptr && idle();
    }, kAnswerFrames)) << "the legion's members in the route map";
    EXPECT_TRUE(quorvel::LegionMembers::caravanOpen());

    // A member tapped: the one option is the invitation; accepted, he is
    // the map's escort.
    ASSERT_TRUE(play->tap("LegionItem", escortList(map)->rowAt(2)));
    ASSERT_TRUE(play->runUntil([] { return popup() != nullptr && popup()->getRows().size() == 1; }, 60))
        << "the member's popup";
    ASSERT_EQ(popup()->getOptions()[0].id, quorvel::FunctionMenu::kCaravan) << "the invitation only";
    const std::string member = popup()->getTargetName();
    ASSERT_FALSE(member.empty());
    play->tapAt(PlaySession::viewPointOf(popup()->getRows()[0]));
    ASSERT_TRUE(answered([member] {
        quorvel::RunBusinessUI* routes = top<quorvel::RunBusinessUI>();
        return idle() && routes != nullptr && routes->getEscortName() == member;
    }, kAnswerFrames))
        << "the escort named on the route map; told: " << PlaySession::noticeText();
}

}  // namespace

namespace {

// Where the last tap on the ground sent the hero, and whether he is on his
// way somewhere.
struct HeroAt {
    sg2d::SGPoint sentTo;
    bool walking = false;
};

HeroAt heroAt() {
    quorvel::User* me = world() != nullptr ? world()->getUser() : nullptr;
    quorvel::MapTouchUnit* ground = quorvel::MapTouchUnit::getInstance();
    if (me == nullptr || ground == nullptr) return {};
    return HeroAt{ground->getTapPoint(), me->getFollowTarget() != nullptr || me->getPendingCommand() != nullptr};
}

quorvel::MainMenuUI* openMainMenu() {
    quorvel::MainMenuUI* menu = dynamic_cast<quorvel::MainMenuUI*>(hudWindow());
    return menu != nullptr && !menu->isClosingStarted() ? menu : nullptr;
}

}  // namespace

// MENU or REWARDS tapped in the frame right after a window went: the
// window opens and the tap does not reach the map, whichever way the window
// went (its X, the back key, the main menu's own X or MENU, a tap beside
// the main menu while it slides out).
TEST_F(WindowButtonsRunTest, AHudButtonRightAfterAWindowClosedOpensItsWindowAndWalksNobody) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--hud " + std::string(kRoadWorldFlags)));
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    ui::ImageButton* rewards = hud->getFunctionButton(0);
    auto openRewards = [&] {
        ASSERT_TRUE(play->runUntil([rewards] { return shown(rewards); }, 120)) << "REWARDS";
        play->tapAt(PlaySession::viewPointOf(rewards));
    };
    auto openMenu = [&] { ASSERT_TRUE(play->tap("nk2", hud->getHeroIcon())); };
    struct Way {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const Way ways[] = {
        {"the rewards' X", openRewards, [&] { ASSERT_TRUE(play->tap("close", hudWindow())); }},
        {"the rewards by the back key", openRewards, [&] { play->back(); }},
        {"the main menu's X", openMenu, [&] { ASSERT_TRUE(play->tap("close", hudWindow())); }},
        {"the main menu by its MENU", openMenu, [&] { ASSERT_TRUE(play->tap("nk2", hudWindow())); }},
        {"the main menu by a tap beside it", openMenu, [&] { play->tapAt(sg2d::SGPoint(600, 600)); }},
    };
    struct Button {
        const char* name;
        std::function<void()> tap;
        std::function<bool()> opened;
    };
    const Button buttons[] = {
        {"MENU", openMenu, [] { return openMainMenu() != nullptr; }},
        {"REWARDS", [&] { play->tapAt(PlaySession::viewPointOf(rewards)); },
         [] { return hudWindow() != nullptr && dynamic_cast<quorvel::MainMenuUI*>(hudWindow()) == nullptr; }},
    };
    for (const Button& button : buttons) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(button.name) + " after " + way.name);
            ASSERT_NO_FATAL_FAILURE(way.open());
            ASSERT_TRUE(answered([] { return hudWindow() != nullptr && idle(); }, 300)) << "the window";
            still(30);
            ASSERT_NO_FATAL_FAILURE(way.close());
            ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the window closed";
            const HeroAt before = heroAt();
            button.tap();
            EXPECT_TRUE(play->runUntil(button.opened, 60)) << "the window opened on the first tap";
            const HeroAt after = heroAt();
            EXPECT_EQ(after.walking, before.walking) << "the tap sent the hero walking";
            EXPECT_NEAR(after.sentTo.x, before.sentTo.x, 0.5f) << "the tap reached the map";
            EXPECT_NEAR(after.sentTo.y, before.sentTo.y, 0.5f) << "the tap reached the map";
            ASSERT_TRUE(answered([] { return idle(); }, 300));
            ASSERT_NO_FATAL_FAILURE(play->back());
            ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the window closed again";
            ASSERT_TRUE(play->runUntil([] { return !heroAt().walking; }, 600)) << "the hero came to a stop";
            still(30);
        }
    }
}

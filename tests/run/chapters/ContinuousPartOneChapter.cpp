// The play-through's chapter: one login played on through the windows of
// the legion, the friends, the bag, the hall of heroes, the stable, the pets
// and the rewards, as a player would, with the numbers each window shows
// checked against the others after every action: Bryn's friend request
// accepted (he is among the friends), Dawnwatch's invitation accepted (the
// members list your own row as your role), a Mana Potion drunk from its
// pop-up (one fewer in the bag and in the pop-up), a hall fight won and the
// way home (the same level, every NPC back, the points moved on the
// ranking's own row), Ashwind trained and fed (their gold and diamonds
// taken; the stable opened again shows both), a card and ten more summoned,
// Nova sold and Moss upgraded (the hub's list and the wallet after each),
// then Moss evolved with the ten's two Water cards (the hub's list, the new
// stage's detail and the wallet), a login day claimed (its items in the bag),
// a wish made (the well's count one up when it opens again) and the Star
// Cape bought at the cash shop (the shop's diamonds the wallet's, the cape
// in the fashion bag).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/core/UserData.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/activities/LoginRewardUI.h"
#include "game/features/activities/TreviFountain.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionMembers.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/mounts/CMountsMore.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/features/pvp/PKRobotChallenge.h"
#include "game/features/pvp/PKRobotInfoUI.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotRankingList.h"
#include "game/features/pvp/PKRobotResult.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardEvolution.h"
#include "game/features/pets/PetCardObtain.h"
#include "game/features/pets/PetCardObtatinTen.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardUpgrade.h"
#include "game/features/social/FriendListUI.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/PetCardMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/MountMessages.h"
#include "game/net/WishMessages.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

// The same template id feeds both the pack count in partOneNumbers and the cell search in
// partOneCellOf, so the number compared and the cell tapped belong to the same item.
constexpr uint32_t kPartOneManaPotion = 3002;
// Upper bound of the search in partOneCellOf: cells 0 to 39 are looked at, and an item lying in a
// later cell would be reported as not held.
constexpr int kPartOneBagSlots = 40;
// Packet id the test holds for after pushing the legion's invitation, so that the frames which
// follow start from the arrival and not from a guessed delay.
constexpr uint16_t kPartOneInvitation = 0x38f7;
// Day 3's login reward: two Ore and a Star Chest.
constexpr uint32_t kPartOneSeal = 8103, kPartOneChest = 8104;

// What the windows show of the one world, read where the client keeps it.
struct PartOneNumbers {
    // Read from the hero in the world, not from the role's record; the test compares the two once,
    // after the hall fight.
    int level = 0;
    int gold = 0;
    int diamonds = 0;
    // Unsigned, so taking one from zero would wrap to 4294967295. The test subtracts only after
    // partOneCellOf has found a cell holding the potion.
    uint32_t potions = 0;
};

// How many of an item the bag holds now (the bag's record is replaced when
// the server lists it again, so it is looked up each time).
// The cash shop's Star Cape: its item template and price.
constexpr uint32_t kPartOneCape = 6301;
// Taken from the diamonds held just before the purchase: a wallet of 1000 has to read 760
// afterwards, with the gold untouched.
constexpr int kPartOneCapePrice = 240;

// Counts in the second pack, where the cape is expected, while partOneHeld counts in the first. A
// null pack counts as 0, so a pack not there yet looks the same as an empty one; the test
// therefore compares with a count taken earlier and waits for the difference.
uint32_t partOneFashionHeld(uint32_t templateId) {
    quorvel::Pack* bag = quorvel::g_userData->getPack2Items();
    return bag != nullptr ? bag->countByTemplateId(templateId) : 0;
}

// Returns the shop only while it is the window hudWindow() gives and both of its goods lists
// exist. A non-null result thus means the goods can be used, and null covers three cases: no shop,
// a shop still without goods, and a shop with another window, such as the goods' detail, on top of
// it.
quorvel::Shopping* partOneShop() {
    auto* shop = dynamic_cast<quorvel::Shopping*>(hudWindow());
    quorvel::ShoppingItemList* list = shop != nullptr ? shop->getItemList() : nullptr;
    return list != nullptr && list->getHotGoods() != nullptr && list->getPageGoods() != nullptr ? shop : nullptr;
}

std::string partOneShopDiamonds() {
    quorvel::Shopping* shop = partOneShop();
    ui::UEPLabel* l = shop != nullptr && shop->getSurface() != nullptr ? shop->getSurface()->findLabel("balanceshow")
                                                                       : nullptr;
    return l != nullptr ? l->getText() : std::string("(no label)");
}

// Looks the pack up on every call and keeps no pointer to it, which is what lets a wait call it
// again and again while the server's answer is on its way.
uint32_t partOneHeld(uint32_t templateId) {
    quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
    return bag != nullptr ? bag->countByTemplateId(templateId) : 0;
}

// Takes a snapshot by value, so a copy made before an action stays as it was while the live data
// moves on. It dereferences the world and its user without a check and may be called only once the
// world has been entered. A missing bag gives 0 potions.
PartOneNumbers partOneNumbers() {
    PartOneNumbers n;
    quorvel::UserData* user = quorvel::g_userData;
    n.level = world()->getUser()->getLevel();
    n.gold = user->getGold();
    n.diamonds = user->getDiamond();
    quorvel::Pack* bag = user->getPack1Items();
    n.potions = bag != nullptr ? bag->countByTemplateId(kPartOneManaPotion) : 0;
    return n;
}

// Answers the question shown now with its OK.
void partOneAccept(PlaySession& play) {
    // A failed ASSERT in a helper returns from the helper alone, and the test would carry on. Each
    // call is therefore wrapped in ASSERT_NO_FATAL_FAILURE, which stops the test too; the same
    // holds for the other void helpers that assert.
    ASSERT_NE(fullSizePopUp(), nullptr);
    ASSERT_NE(fullSizePopUp()->getOkButton(), nullptr);
    play.tapAt(PlaySession::viewPointOf(fullSizePopUp()->getOkButton()));
}

quorvel::FriendListUI* partOneFriends() { return dynamic_cast<quorvel::FriendListUI*>(framePage()); }

// The members page is found by its type among the legion window's direct children. Null stands for
// no window, no children or another page, which makes the function usable as the condition of a
// wait.
quorvel::LegionMembers* partOneMembers() {
    quorvel::LegionGetInfo* w = legionWindow();
    if (w == nullptr || w->getChildren() == nullptr) return nullptr;
    for (unsigned i = 0; i < w->getChildrenCount(); ++i) {
        auto* c = dynamic_cast<quorvel::LegionMembers*>(static_cast<sg2d::SGNode*>(w->getChildren()->objectAtIndex(i)));
        if (c != nullptr) return c;
    }
    return nullptr;
}

// A missing row or label gives an empty string instead of a crash, so the comparison in the test
// fails and prints the value it expected.
std::string partOneLabel(ui::UEPFileNode* row, const char* name) {
    auto* l = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName(name, true)) : nullptr;
    return l != nullptr ? l->getText() : std::string();
}

quorvel::Packsack* partOneSack() {
    quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
    return bag != nullptr ? bag->getPacksack() : nullptr;
}

// Returns the first cell whose item has this template, or -1 when there is no sack or no such
// item. The result is used as an index for getItemShow, so the test waits until it is 0 or more
// before it taps.
int partOneCellOf(uint32_t templateId) {
    quorvel::Packsack* sack = partOneSack();
    for (int i = 0; sack != nullptr && i < kPartOneBagSlots; ++i) {
        if (sack->getItem(i) != nullptr && sack->getItem(i)->templateId == templateId) return i;
    }
    return -1;
}

// The pop-up may be the frame's page or a HUD window of its own, so both places are tried in that
// order. One without its detail, or already closing, counts as absent: that makes non-null mean
// ready to read, and null mean that the next tap need not reckon with it.
quorvel::ItemDetail* partOneItemPopup() {
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(framePage());
    if (popup == nullptr) popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    return popup != nullptr && popup->getDetail() != nullptr && !popup->isClosing() ? popup : nullptr;
}

// Buttons are matched by the action stored in their tag, not by position or text, since which
// actions a pop-up offers depends on the item. A hidden button with the right tag is passed over,
// because a player could not tap it. A null popup ends the loop before its first step and gives
// null.
qv::UICompoment* partOneActionButton(quorvel::ItemDetail* popup, quorvel::ItemAction action) {
    for (int n = 0; popup != nullptr && n < popup->getButtonCount(); ++n) {
        auto* b = dynamic_cast<qv_uiedit::UEComponent*>(popup->getActionButton(n));
        if (b != nullptr && b->getUserTag() == int(action) && b->isVisible()) return b;
    }
    return nullptr;
}

// The mission's row in the tracker is the way into the hall. The fee is in gold: with 1000 held
// before the fight, 980 must be left after it, whatever its result did to the points.
constexpr int kPartOneHallMission = 106, kPartOneHallFee = 20;
// The stable's prices, as its windows name them.
constexpr int kPartOneTrainPrice = 500, kPartOneFeedPrice = 20;
// The ranking's row of Aldric, whom the player challenges.
constexpr size_t kPartOneAldricRow = 3;

quorvel::PKRobotManage* partOneHall() { return dynamic_cast<quorvel::PKRobotManage*>(hudWindow()); }
quorvel::PKRobotInfoUI* partOneRobotInfo() { return dynamic_cast<quorvel::PKRobotInfoUI*>(hudWindow()); }

// The list is part of the condition because the test reads challengeCount through it straight
// after the wait. A page that is open but has no list yet gives null and keeps the wait going.
quorvel::PKRobotChallenge* partOneChallenges() {
    quorvel::PKRobotManage* f = partOneHall();
    quorvel::PKRobotChallenge* p = f != nullptr ? f->getChallengePage() : nullptr;
    return p != nullptr && p->getList() != nullptr ? p : nullptr;
}

// Same rule as for the challenge page: null until the ranking has its list, so that selfInfo and
// the rows can be read as soon as this returns a page.
quorvel::PKRobotRankingList* partOneRanking() {
    quorvel::PKRobotManage* f = partOneHall();
    quorvel::PKRobotRankingList* p = f != nullptr ? f->getRankingPage() : nullptr;
    return p != nullptr && p->getList() != nullptr ? p : nullptr;
}

// The templates of the NPCs on the map, in order.
std::vector<int> partOneNpcs() {
    std::vector<int> out;
    quorvel::GameWorld* w = world();
    for (size_t i = 0; w != nullptr && w->getUnits() != nullptr && i < w->getUnits()->count(); ++i) {
        if (auto* npc = dynamic_cast<quorvel::Npc*>(w->getUnits()->objectAtIndex(i))) out.push_back(npc->getTemplateId());
    }
    // Sorting makes the comparison before and after the fight independent of the order in which
    // the units were added. Duplicates stay: templates 7, 3, 7 become 3, 7, 7, so one of two equal
    // NPCs missing is noticed.
    std::sort(out.begin(), out.end());
    return out;
}

// Returns a pointer, not a copy, and null when the stable is closed or has no mount of that name.
// The test copies the record out wherever it must serve as the state before an action, since the
// window's data changes with the server's answers.
const quorvel::MountRecord* partOneMount(const char* name) {
    quorvel::CMountsUI* w = stable();
    if (w == nullptr) return nullptr;
    for (const quorvel::MountRecord& m : w->getMounts()) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

// HUD button 1, the available activities, the stable's row, join.
void partOneOpenStable(PlaySession& play, const std::function<bool(const std::function<bool()>&, int)>& answered) {
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(button, nullptr);
    play.tapAt(PlaySession::viewPointOf(button));
    // Set by the condition below, which captures it by reference. It stays -1 until the stable's
    // record is found, and so also tells whether the search has succeeded.
    int row = -1;
    ASSERT_TRUE(answered(
        [&row] {
            quorvel::CHuoDong* list = quorvel::CHuoDong::getCurrent();
            if (list == nullptr || list->getEntryList() == nullptr) return false;
            const auto& records = list->getRecords();
            for (size_t i = 0; i < records.size(); ++i) {
                if (records[i].id == kStableActivity) row = int(i);
            }
            // A record alone is not enough, since the tap needs its drawn row. Equal counts show
            // that the list has built a row for every record, so that the index found among the
            // records also points at the right row.
            return row >= 0 && list->getEntryList()->getRowCount() == records.size();
        },
        120))
        << "the activity list";
    play.tapAt(PlaySession::viewPointOf(quorvel::CHuoDong::getCurrent()->getEntryList()->getRow(size_t(row)), 0.3f, 0.3f));
    // Joining acts on the selected entry, so the selection has to have arrived at this row before
    // the button is tapped.
    ASSERT_TRUE(play.runUntil([row] { return quorvel::CHuoDong::getCurrent()->getSelectedIndex() == row; }, 60));
    ASSERT_TRUE(play.tap("but1", quorvel::CHuoDong::getCurrent()));
    // The window opens before its mounts are there. Waiting for all three, and for idle(), keeps
    // the callers from reading an empty list or tapping during an exchange.
    ASSERT_TRUE(answered([] { return stable() != nullptr && stable()->getMounts().size() == 3 && idle(); }, 200))
        << "the stable with its three mounts";
}

// The stable was opened from the activity list, which may still lie beneath it. The stable goes
// first and the list after it, if there is one, so that the next step starts from a HUD without
// windows.
void partOneCloseStable(PlaySession& play) {
    ASSERT_TRUE(play.tap("close", stable()));
    ASSERT_TRUE(play.runUntil([] { return quorvel::CMountsUI::getInstance(true) == nullptr; }, 60)) << "the stable closed";
    if (quorvel::CHuoDong* list = quorvel::CHuoDong::getCurrent()) {
        ASSERT_TRUE(play.tap("close", list));
        ASSERT_TRUE(play.runUntil([] { return quorvel::CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60));
    }
}

// The hub's cards by name, with their levels.
std::map<std::string, int> partOneHubCards() {
    // Keyed by name, so two cards with one name would fill a single entry and the later level
    // would win. The sizes compared in the test therefore count distinct names, and match the
    // number of cards only as long as every name in the hub is different.
    std::map<std::string, int> cards;
    const quorvel::PetCardListResponse* list = hub() != nullptr ? hub()->getCardList() : nullptr;
    if (list == nullptr) return cards;
    for (const auto& card : list->cards) cards[card->name] = card->level;
    return cards;
}

// All of these are needed before a tap: the surface to find controls on, the list to count, the
// building finished so that the cells exist, and the hub itself visible and not hidden behind a
// page opened from it.
bool partOneHubReady() {
    return hub() != nullptr && hub()->getSurface() != nullptr && hub()->getCardList() != nullptr &&
           !hub()->isBuilding() && hub()->isVisible();
}

// Walks from the window on the HUD back through the menus before it, so the summon window is found
// even while a card's detail lies over it. The test checks with top<> where it has to be the
// uppermost one.
quorvel::PetCardObtain* partOneSummon() {
    for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
        if (auto* w = dynamic_cast<quorvel::PetCardObtain*>(m)) return w;
    }
    return nullptr;
}

// The exact number of cards is part of the condition because the picker is used for several lists.
// It also tells a list from its successor: after the sale the same window has to go from 3 cards
// to 2.
bool partOnePicker(size_t n) {
    quorvel::PetCardSelect* w = top<quorvel::PetCardSelect>();
    return w != nullptr && w->isFilled() && w->isVisible() && w->getCards().size() == n;
}

// Checks the card's name as well as the window, so a tap that opened a neighbour's detail is not
// taken for the right one. A detail on its way out does not count.
bool partOneDetailOf(const std::string& name) {
    quorvel::PetCardDetail* d = top<quorvel::PetCardDetail>();
    return d != nullptr && d->getCard().name == name && !d->isClosing();
}

// The picker's cell n ticked as the player ticks it.
void partOneTick(PlaySession& play, int n) {
    ui::UEPToggleButton* box = quorvel::PetCardSelect::findCellToggle(n);
    ASSERT_NE(box, nullptr) << "cell " << n;
    play.tapAt(PlaySession::viewPointOf(box));
    // Two frames let the tick take effect before the caller ticks another cell or confirms.
    play.frames(2);
}

bool partOneIconShown(const char* name) {
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    return strip != nullptr && shown(PlaySession::widget(name, strip));
}

// The login day's CLAIM button, or null; and its claimed mark shown.
sg2d::SGNode* partOneClaimOf(size_t i) {
    // The button is looked up by its layout name and then has to carry the name kClaimName as
    // well, so a day whose button is present in another state gives null. Rows count from zero:
    // day 3 is row 2.
    quorvel::LoginRewardUI* w = quorvel::LoginRewardUI::getCurrent();
    ui::UEPFileNode* row = w != nullptr ? w->getRow(i) : nullptr;
    ui::UEPButton* claim = row != nullptr ? row->findButton("lq") : nullptr;
    return claim != nullptr && claim->getName() == quorvel::LoginRewardUI::kClaimName ? claim : nullptr;
}

bool partOneClaimed(size_t i) {
    quorvel::LoginRewardUI* w = quorvel::LoginRewardUI::getCurrent();
    ui::UEPFileNode* row = w != nullptr ? w->getRow(i) : nullptr;
    return row != nullptr && shown(row->findImageBox("bj"));
}

// Requires all five rows and no exchange in progress, so that a row index used afterwards is sure
// to have its row.
bool partOneLoginDays() {
    quorvel::LoginRewardUI* w = quorvel::LoginRewardUI::getCurrent();
    return w != nullptr && w->isVisible() && w->getRowCount() == 5 && idle();
}

// Gives -1 for an unknown name and also while the list is missing or has fewer rows than records.
// A result of 0 or more therefore names a row that can be tapped, and the caller can simply wait
// for it.
int partOneActivityRow(const std::string& name) {
    quorvel::CHuoDong* list = quorvel::CHuoDong::getCurrent();
    if (list == nullptr || list->getEntryList() == nullptr) return -1;
    const auto& records = list->getRecords();
    if (list->getEntryList()->getRowCount() != records.size()) return -1;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].name == name) return int(i);
    }
    return -1;
}

// The wishing well from HUD button 1's activity list, open with its cards.
void partOneOpenWell(PlaySession& play, const std::function<bool(const std::function<bool()>&, int)>& answered) {
    ui::ImageButton* events = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(events, nullptr);
    play.tapAt(PlaySession::viewPointOf(events));
    ASSERT_TRUE(answered([] { return partOneActivityRow("Wishing Well") >= 0; }, 120)) << "the activity list";
    // Looked up again after the wait, which only reported that the row exists. The index is kept
    // for the tap and for the check of the selection.
    const int row = partOneActivityRow("Wishing Well");
    // The well's row is below the list's fold: a finger draws the list up.
    quorvel::CHuoDongLIST* list = quorvel::CHuoDong::getCurrent()->getEntryList();
    // Drags from the middle of the fourth row to the middle of the first, which moves the list up
    // by three rows' height. It needs at least four rows, and the row's position is computed only
    // afterwards, as the drag has changed it.
    drag(play, PlaySession::viewPointOf(list->getRow(3), 0.5f, 0.5f), PlaySession::viewPointOf(list->getRow(0), 0.5f, 0.5f),
         1, 30);
    play.tapAt(PlaySession::viewPointOf(list->getRow(size_t(row)), 0.3f, 0.3f));
    ASSERT_TRUE(play.runUntil([row] { return quorvel::CHuoDong::getCurrent()->getSelectedIndex() == row; }, 60))
        << "the well's row";
    ASSERT_TRUE(play.tap("but1", quorvel::CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] {
        quorvel::TreviFountain* w = top<quorvel::TreviFountain>();
        // The window can be open before its contents are; six cards and idle() show that the
        // counts read next by the test have come as well.
        return w != nullptr && w->getSurface() != nullptr && w->getCards().size() == 6 && idle();
    }, 600)) << "the well open";
}

// Closes from the top down: the well lies over the activity list, and the list can be reached only
// when the well is gone. The last condition also asks for an empty HUD, on which the next menu or
// strip tap relies.
void partOneCloseWell(PlaySession& play) {
    ASSERT_TRUE(play.tap("close", top<quorvel::TreviFountain>()));
    ASSERT_TRUE(play.runUntil([] { return top<quorvel::TreviFountain>() == nullptr; }, 60)) << "the well closed";
    ASSERT_TRUE(play.tap("close", quorvel::CHuoDong::getCurrent()));
    ASSERT_TRUE(play.runUntil([] { return quorvel::CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60))
        << "the list closed";
}

// The main menu from the hero panel, then its entry: tapped inside the
// menu, as the strip of this world has controls of the same names.
void partOneMenuEntry(PlaySession& play, const std::string& entry) {
    ASSERT_TRUE(play.tap("nk2"));
    // The lambda takes the entry by value, and a window on the HUD is accepted only if it contains
    // that entry, so some other window left open does not pass for the menu.
    ASSERT_TRUE(play.runUntil([entry] { return hudWindow() != nullptr && PlaySession::widget(entry, hudWindow()) != nullptr; },
                              120))
        << "the main menu";
    play.settle();
    play.frames(30);
    play.settle();
    ASSERT_TRUE(play.tap(entry, hudWindow()));
}

TEST_F(PlayThroughRunTest, ContinuousOneLoginThroughTheLegionFriendsBagHallStablePetsAndRewards) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--questions --friends --legion --legion-manage --heroes --pets --mounts "
                                       "--activities --rewards --events --item-services " +
                                       std::string(kRoadWorldFlags)));
    // The first of a chain of snapshots. Most stages are compared with the one before and not with
    // this one, so a change nobody accounted for shows up at the stage where it happened, while
    // level and potions are compared with it again at the very end.
    const PartOneNumbers arrived = partOneNumbers();
    ASSERT_GT(arrived.level, 0);

    // Bryn's team invitation and friend request, both accepted.
    for (int question : {quorvel::GameWorld::kTeamPopUp, quorvel::GameWorld::kFriendPopUp}) {
        ASSERT_TRUE(runInStep([question] { return fullSizePopUp() != nullptr && fullSizePopUp()->getPopUpId() == question; },
                              1500)) << "question " << question;
        play->frames(10);
        ASSERT_NO_FATAL_FAILURE(partOneAccept(*play));
        ASSERT_TRUE(runInStep([] { return fullSizePopUp() == nullptr; }, 600)) << "question " << question << " answered";
    }
    // Dawnwatch's invitation (asked for now rather than after the still
    // world's wait, and held for, so the frames before it do not hang on
    // the machine's speed): accepted.
    ASSERT_TRUE(push(*play, "world_legion.py", "invite"));
    // The second argument is how many such packets had been received before; zero asks for the
    // first. Later calls read the counter just before the action, so that an earlier packet of the
    // same kind does not end the wait.
    ASSERT_TRUE(play->holdUntilReceived(kPartOneInvitation, 0)) << "the legion's invitation";
    // The pop-up grows as it opens. Waiting for full scale makes the position computed for the tap
    // the one its button finally has.
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr && shownPopUp()->getScale() >= 1; }, 120));
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kInviteAnswer));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->legion().legionPosition == 1; })) << "a member";
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the invitation closed";
    still(20);

    // The friends: Bryn among them, once.
    ASSERT_NO_FATAL_FAILURE(partOneMenuEntry(*play, "4"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the social frame";
    still(10);
    ASSERT_TRUE(play->tap("haoyou", frameWindow()));
    // An empty list could just mean that the reply has not come, so the wait asks for at least one
    // entry before Bryn is counted.
    ASSERT_TRUE(answered([] { return partOneFriends() != nullptr && !partOneFriends()->getEntries().empty(); }))
        << "the friends";
    {
        // Refers to the window's own entries, so the block has to end before the frame is closed.
        // Counting by name catches both a missing friend and one added twice, once by the answer
        // and once by the list.
        const auto& entries = partOneFriends()->getEntries();
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const quorvel::PlayerEntry& e) { return e.name == "Bryn"; }),
                  1)
            << "the accepted friend listed once";
    }
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the social frame"));
    still(20);

    // The legion's members: your own row is your role.
    ASSERT_NO_FATAL_FAILURE(partOneMenuEntry(*play, "9"));
    ASSERT_TRUE(answered([] { return legionWindow() != nullptr; }, 120)) << "the legion window";
    still(20);
    ASSERT_TRUE(play->tap("cy", legionWindow()));
    ASSERT_TRUE(answered([] {
        quorvel::LegionMembers* p = partOneMembers();
        // Row 0 of page 1 is where the player's own entry is expected; the two labels checked
        // below it are the name and the level.
        return p != nullptr && p->getCurrentPage() == 1 && p->rowAt(0) != nullptr;
    })) << "the members";
    {
        ui::UEPFileNode* own = partOneMembers()->rowAt(0);
        EXPECT_EQ(partOneLabel(own, "1"), quorvel::g_userData->role().name);
        EXPECT_EQ(partOneLabel(own, "3"), std::to_string(arrived.level)) << "the level the panel shows";
    }
    // Closes whatever lies on the HUD, one window at a time. Each turn waits until hudWindow() is
    // no longer the window just closed, as a second tap on one still closing would be lost or
    // miss.
    while (hudWindow() != nullptr) {
        quorvel::MenuController* w = hudWindow();
        ASSERT_TRUE(play->tap("close", w));
        ASSERT_TRUE(play->runUntil([w] { return hudWindow() != w; }, 60));
    }
    still(20);

    // A Mana Potion drunk from its pop-up: one fewer in the bag, and the
    // pop-up shows what the bag holds.
    stepName("continuous1-potion");
    ASSERT_NO_FATAL_FAILURE(partOneMenuEntry(*play, "1"));
    ASSERT_TRUE(answered([] { return partOneSack() != nullptr && partOneSack()->getShownBag() == 1 &&
                                     partOneCellOf(kPartOneManaPotion) >= 0; }, 300))
        << "the bag with the potions";
    // The cell is remembered and tapped again after the drink. That needs the remaining potions to
    // stay in it, so the run must start with at least two of them.
    const int potionCell = partOneCellOf(kPartOneManaPotion);
    play->tapAt(PlaySession::viewPointOf(partOneSack()->getItemShow(potionCell)));
    ASSERT_TRUE(answered([] { return partOneItemPopup() != nullptr; })) << "the potion's pop-up";
    EXPECT_EQ(partOneItemPopup()->getDetail()->name, "Mana Potion");
    // The bag's count is compared with two separate fields of the detail, its count and the amount
    // in its text block. They are filled separately from the bag's record and could disagree with
    // it.
    EXPECT_EQ(partOneItemPopup()->getDetail()->count, arrived.potions);
    EXPECT_EQ(partOneItemPopup()->getDetail()->plainBlock.amount, arrived.potions) << "the uses it shows, the bag's";
    qv::UICompoment* use = partOneActionButton(partOneItemPopup(), quorvel::ItemAction::kUse);
    ASSERT_NE(use, nullptr) << "USE offered";
    play->tapAt(PlaySession::viewPointOf(use));
    // The command tells which question is on screen, so OK is not tapped on some other pop-up that
    // happens to be shown.
    ASSERT_TRUE(answered([] { return popUpCommand() == "useitemok"; })) << "the use asked";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    // Waits on the bag and not on the pop-up: the count changes when the answer has been applied.
    // With 5 potions on arrival, 4 have to be left.
    ASSERT_TRUE(answered([&arrived] { return partOneNumbers().potions == arrived.potions - 1 && idle(); }))
        << "one potion fewer in the bag";
    // The pop-up of a drunk potion closes; opened again, it shows the bag's count.
    ASSERT_TRUE(answered([] { return partOneItemPopup() == nullptr; })) << "the pop-up closed";
    play->tapAt(PlaySession::viewPointOf(partOneSack()->getItemShow(potionCell)));
    ASSERT_TRUE(answered([] { return partOneItemPopup() != nullptr; })) << "the potion's pop-up again";
    EXPECT_EQ(partOneItemPopup()->getDetail()->count, arrived.potions - 1);
    EXPECT_EQ(partOneItemPopup()->getDetail()->plainBlock.amount, arrived.potions - 1) << "the uses after the drink";
    ASSERT_TRUE(play->tap("close", partOneItemPopup()));
    ASSERT_TRUE(answered([] { return partOneItemPopup() == nullptr; })) << "the pop-up closed";
    still(20);
    shot("continuous1-potion");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    still(20);
    const PartOneNumbers drunk = partOneNumbers();
    EXPECT_EQ(drunk.gold, arrived.gold);
    EXPECT_EQ(drunk.diamonds, arrived.diamonds);

    // A hall fight: Aldric from the ranking, the fee paid, won; LEAVE brings
    // the player home to the whole map at the same level, and the hall's
    // ranking row and challenges moved by the result.
    const std::vector<int> npcsBefore = partOneNpcs();
    ASSERT_FALSE(npcsBefore.empty());
    quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(answered([tracker] { return tracker->findRow(kPartOneHallMission) != nullptr; })) << "the hall's mission";
    play->tapAt(PlaySession::viewPointOf(tracker->findRow(kPartOneHallMission), 0.5f, 0.5f));
    ASSERT_TRUE(answered([] { return partOneChallenges() != nullptr && idle(); })) << "the hall";
    // Copied as a number, because the hall closes for the fight and its list goes with it. The
    // points of the ranking are kept in the same way.
    const int challengesBefore = partOneChallenges()->getList()->challengeCount;
    ASSERT_TRUE(play->tap("paihang", partOneHall()));
    ASSERT_TRUE(answered([] { return partOneRanking() != nullptr && idle(); })) << "the ranking";
    const uint32_t pointsBefore = partOneRanking()->getList()->selfInfo.points;
    ASSERT_TRUE(play->tap("qd", hallRankingRow(partOneRanking(), kPartOneAldricRow)));
    ASSERT_TRUE(answered([] { return partOneRobotInfo() != nullptr; })) << "Aldric's info window";
    ASSERT_TRUE(play->tap("qd", partOneRobotInfo()));
    ASSERT_TRUE(answered([] { return popUpCommand() == quorvel::PKRobotInfoUI::kFeeCommand; })) << "the fee question";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    // The fight plays out on its own, hence the long limit. The hall has to be gone too, so that
    // finding it open later proves it was opened again on the way home.
    ASSERT_TRUE(answered([] { return quorvel::PKRobotResult::getInstance() != nullptr && partOneHall() == nullptr; }, 600))
        << "the fight's result";
    const quorvel::PKRobotResultResponse* result = quorvel::PKRobotResult::getInstance()->getResult();
    ASSERT_NE(result, nullptr);
    // Both sides are widened to 64 bits before the addition, so a negative change cannot wrap the
    // unsigned points: 1000 held and a change of 15 must give 1015, a change of -15 gives 985.
    EXPECT_EQ(int64_t(result->ownPoints), int64_t(pointsBefore) + result->ownChange) << "the result from the points held";
    // Copied before LEAVE is tapped, since the result belongs to the window which that tap closes.
    const uint32_t pointsAfter = result->ownPoints;
    ASSERT_TRUE(play->tap("b4", quorvel::PKRobotResult::getInstance()));
    stepName("continuous1-home");
    // Leaving the fight's scene is not enough; the hall's challenge page must have its list again,
    // because the next line reads the new count from it.
    ASSERT_TRUE(answered([] { return quorvel::g_userData->scene().sceneKind != 10 && partOneChallenges() != nullptr; }, 600))
        << "home, the hall open again";
    EXPECT_EQ(int(partOneChallenges()->getList()->challengeCount), challengesBefore - 1) << "one challenge fewer";
    ASSERT_TRUE(play->tap("paihang", partOneHall()));
    ASSERT_TRUE(answered([] { return partOneRanking() != nullptr && idle(); })) << "the ranking again";
    EXPECT_EQ(partOneRanking()->getList()->selfInfo.points, pointsAfter) << "the ranking's own row";
    ASSERT_TRUE(play->tap("close", partOneHall()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the hall closed";
    // The hero can be home before the NPCs are listed, so the comparison is repeated until the
    // sorted templates match those from before the fight.
    ASSERT_TRUE(runInStep([&npcsBefore] { return onMap(0) && partOneNpcs() == npcsBefore; }, 600))
        << "every NPC of the map back";
    still(30);
    const PartOneNumbers fought = partOneNumbers();
    EXPECT_EQ(fought.level, arrived.level) << "the level the fight left";
    // The level is kept in two places, on the hero in the world and in the role's record, and
    // coming home from the fight must leave them equal.
    EXPECT_EQ(fought.level, int(quorvel::g_userData->role().level)) << "the hero and the role's record";
    EXPECT_EQ(fought.gold, drunk.gold - kPartOneHallFee) << "the fee and nothing more";
    EXPECT_EQ(fought.potions, drunk.potions);
    shot("continuous1-home");

    // Ashwind, ridden: a training roll kept, then fed. The stable opened
    // again shows the mount as both left it.
    auto wait = [this](const std::function<bool()>& done, int total) { return answered(done, total); };
    ASSERT_NO_FATAL_FAILURE(partOneOpenStable(*play, wait));
    ASSERT_EQ(stable()->getSelectedMount().name, "Ashwind");
    // A copy of the mount before training and feeding. The experience is later compared with it,
    // while the window's own record moves on.
    const quorvel::MountRecord ashwind = *partOneMount("Ashwind");
    ASSERT_TRUE(play->tap("b3", stable()));
    ASSERT_TRUE(answered([] { return stable()->getTrainingPage() != nullptr && idle(); }, 120)) << "the training page";
    quorvel::CMountsMore* training = stable()->getTrainingPage();
    ASSERT_TRUE(play->tap("b1", training));
    // Four changes show that the roll has come. The gold is checked at this point, before the roll
    // is kept, since the roll is what costs.
    ASSERT_TRUE(answered([training] { return training->getResult().changes.size() == 4 && idle(); }, 120)) << "the roll";
    EXPECT_EQ(partOneNumbers().gold, fought.gold - kPartOneTrainPrice) << "the training's gold";
    ASSERT_TRUE(play->tap("b4", training));
    // The kept roll has arrived when the displayed values equal the targets. The targets must also
    // not be empty, as two empty lists would be equal too.
    ASSERT_TRUE(answered([training] { return training->getResult().displayed == training->getTargets() &&
                                             !training->getTargets().empty(); }, 200))
        << "the roll kept";
    // Copied because the training page is closed next; the values are compared with those of the
    // page opened anew in the reopened stable.
    const std::vector<int> trained = training->getTargets();
    ASSERT_TRUE(play->tap("close", training));
    ASSERT_TRUE(play->runUntil([] { return stable()->getTrainingPage() == nullptr; }, 60));
    ASSERT_TRUE(play->tap("b2", stable()));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 120)) << "the feed's question";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(answered([&ashwind] {
        // The gain is tested first: while it is 0, the sum would hold without any feeding. Then
        // 100 experience and a gain of 30 must give 130. The plain sum works only as long as the
        // feed does not complete a level, which the check of the level below confirms.
        return stable()->getBoostGain() > 0 && partOneMount("Ashwind")->exp == ashwind.exp + uint32_t(stable()->getBoostGain()) &&
               shownPopUp() == nullptr;
    }, 60)) << "fed: the experience grown by the gain";
    const quorvel::MountRecord fed = *partOneMount("Ashwind");
    EXPECT_EQ(fed.level, ashwind.level) << "short of the level's need";
    EXPECT_EQ(partOneNumbers().diamonds, fought.diamonds - kPartOneFeedPrice) << "the feed's diamonds";
    ASSERT_NO_FATAL_FAILURE(partOneCloseStable(*play));
    still(20);
    // Opened a second time so that the records come from a new window and not from what the first
    // one had updated in place.
    ASSERT_NO_FATAL_FAILURE(partOneOpenStable(*play, wait));
    EXPECT_EQ(partOneMount("Ashwind")->level, fed.level) << "the level FEED gave";
    EXPECT_EQ(partOneMount("Ashwind")->exp, fed.exp);
    EXPECT_EQ(partOneMount("Ashwind")->attributes, fed.attributes);
    ASSERT_TRUE(play->tap("b3", stable()));
    ASSERT_TRUE(answered([] { return stable()->getTrainingPage() != nullptr && idle(); }, 120)) << "the training page again";
    EXPECT_EQ(stable()->getTrainingPage()->getResult().displayed, trained) << "the kept roll";
    ASSERT_TRUE(play->tap("close", stable()->getTrainingPage()));
    ASSERT_TRUE(play->runUntil([] { return stable()->getTrainingPage() == nullptr; }, 60));
    ASSERT_NO_FATAL_FAILURE(partOneCloseStable(*play));
    still(20);
    const PartOneNumbers ridden = partOneNumbers();
    EXPECT_EQ(ridden.level, fought.level);
    EXPECT_EQ(ridden.gold, fought.gold - kPartOneTrainPrice) << "the wallet after the stable";
    EXPECT_EQ(ridden.diamonds, fought.diamonds - kPartOneFeedPrice);

    // The pets: the hub (empty at first in the still world; the card notice
    // after it brings the six), a card summoned, Nova sold, Moss upgraded
    // with Tide: the hub's list and the wallet after each.
    ASSERT_NO_FATAL_FAILURE(partOneMenuEntry(*play, "3"));
    ASSERT_TRUE(answered(partOneHubReady, 120)) << "the hub";
    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    // Closing the empty hub is what lets the notice appear. Both conditions are needed, since the
    // tap that follows goes to the notice and the hub must be out of its way.
    ASSERT_TRUE(play->runUntil([] { return hub() == nullptr && obtainedPopup() != nullptr; }, 120)) << "the card notice";
    still(10);
    ASSERT_TRUE(play->tap("totalcontainers", obtainedPopup()->getSurface()));
    ASSERT_TRUE(answered([] { return partOneHubReady() && partOneHubCards().size() == 6; }, 120)) << "six cards";
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 600)) << "the notice gone";
    // The baseline of the card count. With 6 cards here, the steps below expect 17 after the
    // draws, 16 after the sale, 15 after the upgrade and 13 after the evolution, which takes three
    // cards and gives one.
    const std::map<std::string, int> six = partOneHubCards();

    ASSERT_TRUE(play->tap("b1", hub()->getSurface())) << "SUMMON";
    ASSERT_TRUE(answered([] { return partOneSummon() != nullptr && partOneSummon()->getInfo() != nullptr; }, 120));
    // Read before the tap: the packet could arrive within the tap's own frames, and a counter read
    // later would already include it.
    const uint32_t draws = PlaySession::received(quorvel::msg::pets::kObtainedOne);
    ASSERT_TRUE(play->tap("b1", partOneSummon()->getSurface()));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::pets::kObtainedOne, draws)) << "the draw";
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::PetCardDetail>() != nullptr; }, 300)) << "the card's detail";
    // The name is copied while the detail is open, to be looked up in the hub once it has closed.
    const std::string drawn = top<quorvel::PetCardDetail>()->getCard().name;
    ASSERT_TRUE(play->tap("close", top<quorvel::PetCardDetail>()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::PetCardObtain>() != nullptr && !partOneSummon()->isBusy(); }, 120));
    // Ten more, asked first (fewer than ten draws left), the pause on the
    // valuable card ended by a touch: among them Drop and Reed, Water cards.
    ASSERT_TRUE(play->tap("b2", partOneSummon()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "fewer than ten left";
    // Both counters are taken before the confirmation, because one tap sets off the draw and also
    // the new list for the hub, and the list may come while the test still waits for the cards.
    const uint32_t tens = PlaySession::received(quorvel::msg::pets::kObtainedTen);
    const uint32_t lists = PlaySession::received(quorvel::msg::pets::kListReply);
    ASSERT_TRUE(play->tap("but1", settledPopUp()));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::pets::kObtainedTen, tens)) << "the ten-card draw";
    ASSERT_TRUE(play->runUntil([] { return quorvel::PetCardObtatinTen::getInstance() != nullptr; }, 240)) << "the ten";
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::pets::kListReply, lists)) << "the hub's list after ten";
    ASSERT_TRUE(play->runUntil([] {
        quorvel::PetCardObtatinTen* w = quorvel::PetCardObtatinTen::getInstance();
        // A reveal that stands still has either paused or not begun. At least one revealed card
        // tells the pause from the start.
        return w != nullptr && !w->isRevealRunning() && w->getRevealedCount() > 0;
    }, 600)) << "the pause on the valuable card";
    // The same button is tapped twice with different effects: here it ends the pause, and once
    // isDone() holds it closes the window.
    ASSERT_TRUE(play->tap("b3", quorvel::PetCardObtatinTen::getInstance()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::PetCardObtatinTen::getInstance()->isDone(); }, 600)) << "every card";
    ASSERT_TRUE(play->tap("b3", quorvel::PetCardObtatinTen::getInstance()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::PetCardObtatinTen::getInstance() == nullptr; }, 120)) << "closed";
    ASSERT_NO_FATAL_FAILURE(closeWindowsAndTheHub());
    still(20);
    ASSERT_NO_FATAL_FAILURE(partOneMenuEntry(*play, "3"));
    // Eleven new names: the single card and the ten. The hub was closed and opened again before
    // this, so its list is a newly built one.
    ASSERT_TRUE(answered([&six] { return partOneHubReady() && partOneHubCards().size() == six.size() + 11; }, 120))
        << "the drawn cards in the hub";
    EXPECT_EQ(partOneHubCards().count(drawn), 1u) << drawn;
    EXPECT_EQ(partOneHubCards().count("Drop") + partOneHubCards().count("Reed"), 2u) << "the ten's Water cards";

    // SELL: Nova alone ticked (it asks first: a valuable card); Nova leaves
    // for the sale value the list showed.
    ASSERT_TRUE(play->tap("b2", hub()->getSurface()));
    ASSERT_TRUE(answered([] { return partOnePicker(3); }, 120)) << "the sale list";
    // Cells are ticked by position, so the test first makes sure that the third card is Nova;
    // otherwise it would sell another one.
    ASSERT_EQ(top<quorvel::PetCardSelect>()->getCards()[2]->name, "Nova");
    // Ten gold a level, so a card of level 3 brings 30. Worked out now, because the card leaves
    // the picker's list with the sale.
    const int novaValue = 10 * int(top<quorvel::PetCardSelect>()->getCards()[2]->level);
    ASSERT_NO_FATAL_FAILURE(partOneTick(*play, 2));
    // Taken after the draws and just before the sale, so what the summoning cost does not enter
    // the comparison.
    const PartOneNumbers unsold = partOneNumbers();
    ASSERT_TRUE(play->tap("b2", quorvel::PetCardSelect::sharedSurface()));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the valuable card's question";
    ASSERT_TRUE(play->tap("but1", settledPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::pets::kSaleConfirm)) << "the sale";
    ASSERT_TRUE(answered([] { return partOnePicker(2); }, 120)) << "the list without Nova";
    ASSERT_TRUE(play->tap("close", quorvel::PetCardSelect::sharedSurface()));
    // The picker gone, the hub shown and its list one shorter: the hub may be visible again before
    // its new list has come, so the count is part of the condition.
    ASSERT_TRUE(answered([&six] { return top<quorvel::PetCardSelect>() == nullptr && partOneHubReady() &&
                                         partOneHubCards().size() == six.size() + 10; }, 120))
        << "back on the hub, its list reloaded";
    {
        const std::map<std::string, int> cards = partOneHubCards();
        EXPECT_EQ(cards.count("Nova"), 0u) << "sold";
        EXPECT_EQ(cards.count("Stone") + cards.count("Tide"), 2u) << "the cards not ticked stay";
    }
    const PartOneNumbers sold = partOneNumbers();
    EXPECT_EQ(sold.gold, unsold.gold + novaValue) << "the sale value the list showed";

    // UPGRADE Moss with Tide: its cost in gold, Moss a level up, Tide gone.
    play->tapAt(PlaySession::viewPointOf(hub()->getCellIcon(0)));
    ASSERT_TRUE(answered([] { return partOneDetailOf("Moss"); }, 120)) << "Moss's detail";
    // Read before the upgrade, so that the end can be expressed as one level more, whatever level
    // Moss started with.
    const int mossLevel = partOneHubCards()["Moss"];
    ASSERT_TRUE(play->tap("but4", top<quorvel::PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<quorvel::PetCardUpgrade>() != nullptr; }, 120)) << "the upgrade page";
    ASSERT_TRUE(play->tap("bt1", top<quorvel::PetCardUpgrade>()->getSurface()));
    ASSERT_TRUE(answered([] { return partOnePicker(2); }, 120)) << "the materials (Ember is locked: none)";
    ASSERT_EQ(top<quorvel::PetCardSelect>()->getCards()[0]->name, "Tide");
    ASSERT_NO_FATAL_FAILURE(partOneTick(*play, 0));
    ASSERT_TRUE(play->tap("b1", quorvel::PetCardSelect::sharedSurface()));
    ASSERT_TRUE(answered([] {
        quorvel::PetCardUpgrade* page = top<quorvel::PetCardUpgrade>();
        qv_uiedit::UEComponent* b3 = page != nullptr ? page->getSurface()->findComponent("b3") : nullptr;
        // One chosen material and a visible button show that the page has worked out the preview;
        // the cost label is read only then.
        return page != nullptr && page->getMaterials().size() == 1 && b3 != nullptr && b3->isVisible() && idle();
    }, 120)) << "the preview";
    auto* costLabel = dynamic_cast<ui::UEPLabel*>(top<quorvel::PetCardUpgrade>()->getSurface()->findComponent("xhjb1"));
    ASSERT_NE(costLabel, nullptr);
    // The expected price comes from the page itself, so the later check is that the gold taken
    // equals the gold announced. It is read before the upgrade because the page clears its
    // materials afterwards. std::stoi throws if the text does not begin with a number.
    const int cost = std::stoi(costLabel->getText());
    ASSERT_TRUE(play->tap("b3", top<quorvel::PetCardUpgrade>()->getSurface()));
    ASSERT_TRUE(answered([] {
        quorvel::PetCardUpgrade* page = top<quorvel::PetCardUpgrade>();
        // The page stays open after the upgrade, and the emptied material list is the sign that
        // the reply was applied.
        return page != nullptr && page->getMaterials().empty() && idle();
    }, 120)) << "upgraded";
    ASSERT_TRUE(play->tap("close", top<quorvel::PetCardUpgrade>()->getSurface()));
    ASSERT_TRUE(answered([] { return partOneDetailOf("Moss"); }, 120)) << "the detail again";
    ASSERT_TRUE(play->tap("close", top<quorvel::PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<quorvel::PetCardDetail>() == nullptr && partOneHubReady(); }, 120));
    stepName("continuous1-hub");
    ASSERT_TRUE(answered([&six, mossLevel] {
        std::map<std::string, int> cards = partOneHubCards();
        // The size drops by one for Tide, and only then is the level meaningful. The map is a
        // local copy that is not const because operator[] needs that.
        return partOneHubReady() && cards.size() == six.size() + 9 && cards["Moss"] == mossLevel + 1;
    }, 120)) << "Moss a level up, Tide gone from the hub";
    EXPECT_EQ(partOneHubCards().count("Tide"), 0u);
    const PartOneNumbers upgraded = partOneNumbers();
    EXPECT_EQ(upgraded.gold, sold.gold - cost) << "the cost the page showed";

    // EVOLVE Moss with its two Water cards, Drop and Reed (Tide was spent):
    // the picker offers those two, the evolved card's detail follows, and
    // the hub lists Elder Moss without Moss and the two.
    play->tapAt(PlaySession::viewPointOf(hub()->getCellIcon(0)));
    ASSERT_TRUE(answered([] { return partOneDetailOf("Moss"); }, 120)) << "Moss's detail again";
    ASSERT_TRUE(play->tap("but5", top<quorvel::PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] {
        quorvel::PetCardEvolution* page = top<quorvel::PetCardEvolution>();
        // getMaterialCount() is how many cards the evolution asks for and is known at once;
        // getMaterials(), used further down, holds those the player has chosen.
        return page != nullptr && page->getMaterialCount() == 2 && idle();
    }, 120)) << "the evolution page";
    ASSERT_TRUE(play->tap("1", top<quorvel::PetCardEvolution>()->getSurface()));
    ASSERT_TRUE(answered([] { return partOnePicker(2); }, 120)) << "the Water cards held";
    {
        std::vector<std::string> offered;
        for (const auto* card : top<quorvel::PetCardSelect>()->getCards()) offered.push_back(card->name);
        // Compared as a whole list, so an extra card, a missing one or another order all fail. The
        // order matters because the cells are ticked by index next.
        EXPECT_EQ(offered, (std::vector<std::string>{"Drop", "Reed"})) << "no spent card offered";
    }
    ASSERT_NO_FATAL_FAILURE(partOneTick(*play, 0));
    ASSERT_NO_FATAL_FAILURE(partOneTick(*play, 1));
    ASSERT_TRUE(play->tap("b1", quorvel::PetCardSelect::sharedSurface()));
    ASSERT_TRUE(answered([] {
        quorvel::PetCardEvolution* page = top<quorvel::PetCardEvolution>();
        // The picker must be gone, both cards must have reached the page and the button must be
        // visible before it is tapped; the button is looked up anew because it may not be there
        // yet.
        return top<quorvel::PetCardSelect>() == nullptr && page != nullptr && page->getMaterials().size() == 2 &&
               page->getSurface()->findComponent("b1") != nullptr && page->getSurface()->findComponent("b1")->isVisible();
    }, 120)) << "both chosen, EVOLVE lit";
    // Snapshot right before the evolution, to show that neither gold nor diamonds move with it.
    const PartOneNumbers unevolved = partOneNumbers();
    ASSERT_TRUE(play->tap("b1", top<quorvel::PetCardEvolution>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<quorvel::PetCardEvolution>() == nullptr && partOneDetailOf("Elder Moss"); }, 120))
        << "evolved: the new stage's detail";
    ASSERT_TRUE(play->tap("close", top<quorvel::PetCardDetail>()->getSurface()));
    ASSERT_TRUE(answered([] { return top<quorvel::PetCardDetail>() == nullptr && partOneHubReady(); }, 120));
    ASSERT_TRUE(answered([&six] {
        std::map<std::string, int> cards = partOneHubCards();
        // Seven above the baseline: nine before, less Moss, Drop and Reed, plus Elder Moss. The
        // name is checked as well, since the count alone would not tell which card was added.
        return partOneHubReady() && cards.size() == six.size() + 7 && cards.count("Elder Moss") == 1;
    }, 120)) << "Elder Moss in the hub";
    {
        const std::map<std::string, int> cards = partOneHubCards();
        EXPECT_EQ(cards.count("Moss") + cards.count("Drop") + cards.count("Reed"), 0u) << "the card and its materials";
    }
    const PartOneNumbers evolved = partOneNumbers();
    EXPECT_EQ(evolved.gold, unevolved.gold) << "the evolution names no price";
    EXPECT_EQ(evolved.diamonds, unevolved.diamonds);
    still(30);
    shot("continuous1-hub");
    ASSERT_NO_FATAL_FAILURE(closeWindowsAndTheHub());
    still(20);

    // The login days from the strip: day 3 claimed, its items in the bag.
    const uint32_t seals = partOneHeld(kPartOneSeal), chests = partOneHeld(kPartOneChest);
    ASSERT_TRUE(partOneIconShown("dl")) << "the login-reward notice";
    ASSERT_TRUE(play->tap("dl", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered(partOneLoginDays, 120)) << "the login days";
    ASSERT_NE(partOneClaimOf(2), nullptr) << "day 3 to claim";
    play->tapAt(PlaySession::viewPointOf(partOneClaimOf(2)));
    ASSERT_TRUE(answered([] { return partOneClaimed(2) && idle(); }, 120)) << "day 3 claimed";
    // The claimed mark and the items are waited for separately, as the window and the bag are
    // updated from different data and need not change in the same frame.
    ASSERT_TRUE(answered([seals, chests] {
        return partOneHeld(kPartOneSeal) == seals + 2 && partOneHeld(kPartOneChest) == chests + 1;
    }, 120)) << "day 3's two seals and its chest in the bag";
    ASSERT_TRUE(play->tap("close", quorvel::LoginRewardUI::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::LoginRewardUI::getCurrent() == nullptr; }, 60));
    still(10);

    // One wish at the well: its count one up, and so when it opens again.
    ASSERT_NO_FATAL_FAILURE(partOneOpenWell(*play, wait));
    // Valid only while this window stays open. After the well is closed and opened again the test
    // asks top<> for the new one.
    quorvel::TreviFountain* well = top<quorvel::TreviFountain>();
    const uint32_t wishesBefore = well->getCounts().currentCount;
    const uint32_t wishes = PlaySession::received(quorvel::msg::wish::kWishReply);
    ASSERT_TRUE(play->tap("b1", well));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::wish::kWishReply, wishes)) << "the wish";
    ASSERT_TRUE(play->runUntil([well] { return well->getResults().size() == 1; }, 600)) << "the prize";
    EXPECT_EQ(well->getCounts().currentCount, wishesBefore + 1);
    // The card has to appear before the end of the reveal is waited for: isRevealing() could be
    // false before the card turns as well, and the well would then be closed too early.
    ASSERT_TRUE(play->runUntil([well] { return well->getCard() != nullptr; }, 240)) << "the card turned";
    ASSERT_TRUE(play->runUntil([well] { return !well->isRevealing(); }, 400)) << "the card put away";
    ASSERT_NO_FATAL_FAILURE(partOneCloseWell(*play));
    still(10);
    ASSERT_NO_FATAL_FAILURE(partOneOpenWell(*play, wait));
    // The same number from a newly opened window shows that the wish was counted beyond the first
    // window's own state.
    EXPECT_EQ(top<quorvel::TreviFountain>()->getCounts().currentCount, wishesBefore + 1) << "the wish counted";
    ASSERT_NO_FATAL_FAILURE(partOneCloseWell(*play));
    still(10);

    // The cash shop from the main menu: the Star Cape tried on and bought.
    // The shop shows the wallet's diamonds before and after, the cape is in
    // the fashion bag.
    const PartOneNumbers unbought = partOneNumbers();
    const uint32_t capes = partOneFashionHeld(kPartOneCape);
    ASSERT_NO_FATAL_FAILURE(partOneMenuEntry(*play, "7"));
    ASSERT_TRUE(answered([] { return partOneShop() != nullptr; }, 600)) << "the shop's goods";
    EXPECT_EQ(partOneShopDiamonds(), std::to_string(unbought.diamonds)) << "the shop's diamonds are the wallet's";
    // Searched inside the first goods' node because a name as short as this one occurs in other
    // places of the shop too.
    ASSERT_TRUE(play->tap("1", PlaySession::findNamed(partOneShop(), "goods1"))) << "the first hot goods";
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    }, 600)) << "the goods' detail";
    ASSERT_EQ(dynamic_cast<quorvel::ItemDetail*>(hudWindow())->getDetail()->name, "Star Cape");
    play->frames(60);  // past the popup's touch guard
    ASSERT_TRUE(play->tap("but4", dynamic_cast<quorvel::ItemDetail*>(hudWindow()))) << "TRY ON";
    play->frames(10);
    ASSERT_TRUE(play->tap("close", dynamic_cast<quorvel::ItemDetail*>(hudWindow())));
    // The shop is returned again only when the detail no longer lies over it, so this wait also
    // shows that the detail is closed.
    ASSERT_TRUE(play->runUntil([] { return partOneShop() != nullptr && partOneShop() == hudWindow(); }, 300))
        << "back at the shop";
    still(10);
    ASSERT_TRUE(play->tap("buybutton", partOneShop()));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the purchase's question";
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    // The payment and the delivery are two waits: the diamonds can fall before the cape is listed
    // in the fashion pack.
    ASSERT_TRUE(answered([&unbought] {
        return partOneNumbers().diamonds == unbought.diamonds - kPartOneCapePrice && idle();
    }, 120)) << "the cape's diamonds taken";
    ASSERT_TRUE(answered([capes] { return partOneFashionHeld(kPartOneCape) == capes + 1; }, 120))
        << "the cape in the fashion bag";
    EXPECT_EQ(partOneShopDiamonds(), std::to_string(partOneNumbers().diamonds)) << "the shop's diamonds after";
    EXPECT_EQ(partOneNumbers().gold, unbought.gold) << "a diamond purchase";
    ASSERT_TRUE(play->tap("close", partOneShop()));
    // Closing the shop may uncover the main menu it was opened from, so either an empty HUD or
    // another window in front is accepted; the branch below closes what is left.
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr || partOneShop() == nullptr; }, 60));
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(10);

    // The closing check over the whole run: the level never moved, and the one potion drunk early
    // on is the only one gone, so no later stage used or gave any.
    const PartOneNumbers last = partOneNumbers();
    EXPECT_EQ(last.level, arrived.level) << "one level all along";
    EXPECT_EQ(last.potions, arrived.potions - 1);
}

}  // namespace

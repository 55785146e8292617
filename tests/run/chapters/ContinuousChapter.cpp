// The play-through's chapter: one login played on through many windows as
// a player would, with the numbers each window shows checked against the
// others after every action: a blade bought at Merchant Hale's (the gold
// falls by its price, the blade is in the bag), a card summoned (it is in
// the hub opened again), Duskmane ridden, a tower floor entered and left
// (home again, the level the floor's experience left, the gold, the bag,
// the cards and the ridden mount are what they were, every NPC back on the
// map), the guide skipped
// on arrival and never back, the snow battle joined and home again, then a
// log-out and another account's own role.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/Pack.h"
#include "game/core/UserData.h"
#include "game/core/LoginScene.h"
#include "game/features/dungeons/TOFFBDetail.h"
#include "game/features/pvp/SBRightPad.h"
#include "game/features/pvp/SBSKillsChangUI.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/features/pvp/SnowBattleResultUI.h"
#include "game/features/settings/CSystem.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/UnderCityCard.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/dungeons/UnderCityReward.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardObtain.h"
#include "game/features/pets/PetCardUI.h"
#include "game/net/PetCardMessages.h"
#include "game/net/PetCardReplies.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/LoginInfo.h"
#include "game/net/SnowBattleMessages.h"
#include "game/net/SocialMessages.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/ui/ImageButton.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SkillButton.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

constexpr int kContinuousHale = 5001, kContinuousKeeper = 5004, kContinuousBlade = 1201;
// The item detail's Buy action.
constexpr int kContinuousBuy = 18;

// What the windows show of the one world, read where the client keeps it.
struct ContinuousNumbers {
    int level = 0;
    int gold = 0;
    int diamonds = 0;
    uint32_t blades = 0;
};

ContinuousNumbers continuousNumbers() {
    ContinuousNumbers n;
    quorvel::UserData* user = quorvel::g_userData;
    n.level = world()->getUser()->getLevel();
    n.gold = user->getGold();
    n.diamonds = user->getDiamond();
    quorvel::Pack* bag = user->getPack1Items();
    n.blades = bag != nullptr ? bag->countByTemplateId(kContinuousBlade) : 0;
    return n;
}

std::vector<std::string> continuousHubCards() {
    std::vector<std::string> names;
    const quorvel::PetCardListResponse* list = hub() != nullptr ? hub()->getCardList() : nullptr;
    if (list == nullptr) return names;
    for (const auto& card : list->cards) names.push_back(card->name);
    return names;
}

quorvel::ItemDetail* continuousGoodsDetail() {
    auto* d = topOf<quorvel::ItemDetail>();
    return d != nullptr && d->getDetail() != nullptr && d->isVisible() ? d : nullptr;
}

quorvel::PetCardObtain* continuousSummon() {
    for (quorvel::MenuController* m = hudWindow(); m != nullptr; m = m->getPreviousMenu()) {
        if (auto* w = dynamic_cast<quorvel::PetCardObtain*>(m)) return w;
    }
    return nullptr;
}

bool continuousHubReady() {
    return hub() != nullptr && hub()->getSurface() != nullptr && hub()->getCardList() != nullptr &&
           !hub()->isBuilding();
}

TEST_F(PlayThroughRunTest, ContinuousOneLoginThroughTheShopTheHubATowerFloorAndHome) {
    ASSERT_NO_FATAL_FAILURE(
        enterWorld("--guide --events --npc-shop --pets --mounts --activities --dungeons " + std::string(kRoadWorldFlags)));
    // The guide, skipped at once by its cross and the question's OK.
    ASSERT_TRUE(runInStep([] {
        quorvel::NewPlayerHelper* g = quorvel::NewPlayerHelper::getInstance();
        return g != nullptr && g->getSkipButton() != nullptr && !g->getTargets().empty();
    }, 900)) << "the guide on arrival";
    play->tapAt(PlaySession::viewPointOf(quorvel::NewPlayerHelper::getInstance()->getSkipButton()));
    play->frames(20);
    ASSERT_TRUE(play->tap(ui::SimpleMessageBox::shared()->getOkButtonName(), quorvel::NewPlayerHelper::getInstance()))
        << "the skip question's OK";
    ASSERT_TRUE(answered([] { return quorvel::NewPlayerHelper::getInstance() == nullptr; })) << "the guide ended";
    still(20);
    const ContinuousNumbers arrived = continuousNumbers();
    ASSERT_GT(arrived.level, 0);
    EXPECT_EQ(arrived.level, int(quorvel::g_userData->role().level)) << "the hero and the role's record";

    // A blade from Hale's shop: its price taken, the blade in the bag.
    stepName("continuous-bought");
    {
        auto* hale = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kContinuousHale));
        ASSERT_NE(hale, nullptr);
        quorvel::GameScene::getInstance()->openNpcMenu(hale);
    }
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Shop") != nullptr;
    })) << "Hale's dialog";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Shop")));
    ASSERT_TRUE(answered([] {
        return quorvel::NpcTradeUI::getInstance() != nullptr && quorvel::NpcTradeUI::getInstance()->getBuiltPageCount() > 0;
    })) << "the goods";
    quorvel::ItemShow* blade = quorvel::NpcTradeUI::getInstance()->getGoodsIcon(0, 0);
    ASSERT_NE(blade, nullptr);
    play->tapAt(PlaySession::viewPointOf(blade));
    ASSERT_TRUE(answered([] { return continuousGoodsDetail() != nullptr; })) << "the goods' detail";
    const uint32_t price = continuousGoodsDetail()->getDetail()->price;
    ASSERT_EQ(continuousGoodsDetail()->getDetail()->name, "Ember Blade");
    ASSERT_LE(int(price), arrived.gold);
    sg2d::SGNode* buy = withUserTag(continuousGoodsDetail(), kContinuousBuy);
    ASSERT_NE(buy, nullptr) << "Buy";
    const int buys = play->packetsOf(0x2602);
    play->tapAt(PlaySession::viewPointOf(buy));
    ASSERT_TRUE(answered([] { return topOf<quorvel::NumInput>() != nullptr; })) << "the keypad";
    ASSERT_TRUE(play->tap("1", topOf<quorvel::NumInput>()));
    ASSERT_TRUE(play->tap("enter", topOf<quorvel::NumInput>()));
    ASSERT_TRUE(play->waitForPacket(0x2602, buys + 1));
    ASSERT_TRUE(answered([&] { return continuousNumbers().blades == arrived.blades + 1; })) << "the blade in the bag";
    const ContinuousNumbers bought = continuousNumbers();
    EXPECT_EQ(bought.gold, arrived.gold - int(price)) << "the price and nothing more";
    EXPECT_EQ(bought.diamonds, arrived.diamonds);
    EXPECT_EQ(bought.level, arrived.level);
    still(20);
    shot("continuous-bought");
    if (continuousGoodsDetail() != nullptr) {
        ASSERT_TRUE(play->tap("close", continuousGoodsDetail()));
        ASSERT_TRUE(play->runUntil([] { return continuousGoodsDetail() == nullptr; }, 60));
    }
    ASSERT_TRUE(play->tap("close", quorvel::NpcTradeUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcTradeUI::getInstance() == nullptr; }, 60)) << "the shop closed";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the dialog closed";
    still(20);

    // The hub: empty from the main menu in the still world; the card notice
    // after it brings the six.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("3"));
    ASSERT_TRUE(answered(continuousHubReady, 120)) << "the hub";
    ASSERT_TRUE(play->tap("close", hub()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return hub() == nullptr && obtainedPopup() != nullptr; }, 120)) << "the card notice";
    still(10);
    ASSERT_TRUE(play->tap("totalcontainers", obtainedPopup()->getSurface()));
    ASSERT_TRUE(answered([] { return continuousHubReady() && continuousHubCards().size() == 6; }, 120)) << "six cards";
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 600)) << "the notice gone";

    // A card summoned at the first cost: in the hub when it opens again.
    const std::vector<std::string> before = continuousHubCards();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(play->tap("b1", hub()->getSurface())) << "SUMMON";
    ASSERT_TRUE(answered([] { return continuousSummon() != nullptr && continuousSummon()->getInfo() != nullptr; }, 120));
    const uint32_t draws = PlaySession::received(quorvel::msg::pets::kObtainedOne);
    ASSERT_TRUE(play->tap("b1", continuousSummon()->getSurface()));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::pets::kObtainedOne, draws)) << "the draw";
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::PetCardDetail>() != nullptr; }, 300)) << "the card's detail";
    ASSERT_NE(continuousSummon()->getDrawnCard(), nullptr);
    ASSERT_TRUE(play->tap("close", top<quorvel::PetCardDetail>()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::PetCardObtain>() != nullptr && !continuousSummon()->isBusy(); }, 120));
    ASSERT_NO_FATAL_FAILURE(closeWindowsAndTheHub());
    still(20);
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("3"));
    ASSERT_TRUE(answered([&before] { return continuousHubReady() && continuousHubCards().size() == before.size() + 1; }, 120))
        << "the drawn card in the hub";
    const std::vector<std::string> after = continuousHubCards();
    EXPECT_NE(std::find(after.begin(), after.end(), "Wisp"), after.end());
    EXPECT_EQ(continuousNumbers().gold, bought.gold) << "a draw at the first cost takes no gold";
    ASSERT_NO_FATAL_FAILURE(closeWindowsAndTheHub());
    still(20);
    const ContinuousNumbers summoned = continuousNumbers();

    // Duskmane ridden from the stable of the activities.
    uint16_t duskmane = 0;
    ASSERT_NO_FATAL_FAILURE(rideFromTheActivities("Duskmane", &duskmane));
    still(20);
    EXPECT_EQ(continuousNumbers().gold, summoned.gold) << "riding costs nothing";

    // Tower, floor 3: entered, its first card turned, left; the stand-in
    // answers the leave with the way home.
    ASSERT_NO_FATAL_FAILURE(enterTowerFloorThree());
    still(20);
    // The floor's sheet pays its gold and experience on the floor (the
    // experience may raise the level); the way home pays nothing.
    const ContinuousNumbers onFloor = continuousNumbers();
    EXPECT_GE(onFloor.level, arrived.level) << "on the floor";
    EXPECT_GT(onFloor.gold, summoned.gold) << "the floor's gold";
    ASSERT_NO_FATAL_FAILURE(leaveTheFloorByItsFirstCard());
    stepName("continuous-home");
    ASSERT_TRUE(runInStep([] { return onMap(0) && world()->findNearestByTemplate(kContinuousKeeper) != nullptr; }, 1500))
        << "home, with the NPCs the modules add";
    still(30);
    const ContinuousNumbers home = continuousNumbers();
    EXPECT_EQ(home.level, onFloor.level);
    EXPECT_EQ(home.gold, onFloor.gold);
    EXPECT_EQ(home.diamonds, summoned.diamonds);
    EXPECT_EQ(home.blades, summoned.blades);
    for (int npc : {kContinuousHale, kContinuousKeeper}) EXPECT_NE(world()->findNearestByTemplate(npc), nullptr) << npc;
    EXPECT_EQ(world()->getUser()->getHorseId(), duskmane) << "still on Duskmane";
    EXPECT_EQ(quorvel::NewPlayerHelper::getInstance(), nullptr) << "the skipped guide stays skipped after the floor";
    shot("continuous-home");

    // The hub once more: the summoned card stayed through the map change.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("3"));
    ASSERT_TRUE(answered([&after] { return continuousHubReady() && continuousHubCards().size() == after.size(); }, 120)) << "the hub";
    EXPECT_EQ(continuousHubCards(), after);
    ASSERT_NO_FATAL_FAILURE(closeWindowsAndTheHub());
    still(20);

    // The snow battle: the invitation joined, a skill chosen, the result,
    // LEAVE, and home to the full map with the same numbers.
    stepName("continuous-snow");
    ASSERT_NO_FATAL_FAILURE(joinTheSnowBattle());
    ASSERT_TRUE(play->tap("b3", top<quorvel::SBSKillsChangUI>()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::snow::kChosenSkill)) << "the choice";
    ASSERT_TRUE(answered([] { return top<quorvel::SnowBattleResultUI>() != nullptr; })) << "the result";
    ASSERT_TRUE(play->tap("b4", top<quorvel::SnowBattleResultUI>()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::snow::kLeave)) << "leaving";
    ASSERT_TRUE(runInStep([] { return onMap(0) && world()->findNearestByTemplate(kContinuousKeeper) != nullptr; }, 1500))
        << "home from the snow, with the NPCs the modules add";
    still(30);
    const ContinuousNumbers snowHome = continuousNumbers();
    EXPECT_EQ(snowHome.level, home.level);
    EXPECT_EQ(snowHome.gold, onFloor.gold);
    EXPECT_EQ(snowHome.blades, summoned.blades);
    for (int npc : {kContinuousHale, kContinuousKeeper}) EXPECT_NE(world()->findNearestByTemplate(npc), nullptr) << npc;
    EXPECT_EQ(quorvel::NewPlayerHelper::getInstance(), nullptr) << "the skipped guide stays skipped after the snow";
    EXPECT_EQ(obtainedPopup(), nullptr) << "no arrival gift again";

    // SETUP > Log out > OK, then another account typed in: its own role,
    // not the one played so far.
    stepName("continuous-another-account");
    const std::string played = world()->getUser()->getName();
    ASSERT_NO_FATAL_FAILURE(logInAgainAs("sample2", "secret2"));
    EXPECT_NE(world()->getUser()->getName(), played) << "the other account's own role";
    EXPECT_EQ(world()->getUser()->getLevel(), int(quorvel::g_userData->role().level)) << "one level for the role";
}

}  // namespace

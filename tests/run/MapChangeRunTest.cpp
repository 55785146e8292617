// A map change under open windows, as a player meets it: the server moves
// the hero to another map (the sample ground named Harbour, then the
// meadow again) while the bag with an item's pop-up, the character frame,
// the chat, an NPC's dialog, a monster's target panel, the team's heads,
// the death window and the world map are up. On the new map every window
// of the stack is gone, the monster is nobody's target, nothing waits on
// an answer, the minimap names the new map and the hero stands on its cell,
// the task panel stands, the team's heads show the same team and the world
// map opens again on the new map; a reply meant for a window of the old
// map lands on nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/character/KillPopup.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/social/Team.h"
#include "game/features/social/TeamShow.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TargetUI.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/MapMarkers.h"
#include "game/world/Npc.h"
#include "game/net/UnitId.h"
#include "game/world/User.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UIVisibleScreen.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/RunTestSupport.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

constexpr int kPillbugTemplate = 6001;

std::string minimapName() {
    auto* map = dynamic_cast<quorvel::TouchSmallMap*>(quorvel::MapMarkers::current());
    sg2d::SGLabelTTF* name = map != nullptr ? map->getNameLabel() : nullptr;
    return name != nullptr && name->getString() != nullptr ? name->getString() : "";
}

quorvel::ItemDetail* itemPopup() {
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(framePage());
    if (popup == nullptr) popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    return popup != nullptr && popup->getDetail() != nullptr ? popup : nullptr;
}

quorvel::WorldMap* worldMapOnScreen() {
    quorvel::WorldMapManager* m = quorvel::WorldMapManager::getInstance();
    quorvel::WorldMap* w = m != nullptr ? m->getWorldMap() : nullptr;
    return w != nullptr && w->isVisible() && w->getPicture() != nullptr ? w : nullptr;
}

bool teamOfFourKept() {
    auto* team = dynamic_cast<quorvel::Team*>(quorvel::g_userData->getTeam());
    return team != nullptr && team->getMateCount() == 4;
}

bool headsShown() {
    quorvel::TeamShow* heads = quorvel::TeamShow::getInstance();
    return heads != nullptr && heads->head(2).inUse() && heads->getSurface()->findCanvas("nrk")->isVisible();
}

class MapChangeRunTest : public PlayThroughRunTest {
protected:
    // The server moves the hero (`which` of world_events.py); done when the
    // new scene's world stands with every unit, named `mapName` on the HUD,
    // the hero on the entry's cell.
    void changeMapTo(const std::string& which, const std::string& mapName, int cellX, int cellY) {
        quorvel::GameWorld* before = world();
        ASSERT_TRUE(push(*play, "world_events.py", which));
        ASSERT_TRUE(runInStep([&] {
            return world() != nullptr && world() != before && onMap(0) && quorvel::g_userData->scene().mapName == mapName;
        }, 1500)) << "on " << mapName;
        still(30);
        EXPECT_EQ(world()->getUser()->getPositionX(), cellX * 32 + 16) << "the hero's cell";
        EXPECT_EQ(world()->getUser()->getPositionY(), cellY * 32 + 16) << "the hero's cell";
        EXPECT_EQ(minimapName(), mapName) << "the minimap's name";
        EXPECT_NE(quorvel::TouchTaskTeam::getInstance(), nullptr) << "the task panel";
        EXPECT_NE(quorvel::TouchChat::current(), nullptr) << "the chat strip";
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        EXPECT_TRUE(top != nullptr && !top->isWaiting()) << "nothing waited on from the old map";
    }
    // Nothing of the window stack outlived the map.
    void expectNoWindows() {
        EXPECT_EQ(hudWindow(), nullptr);
        EXPECT_EQ(quorvel::RoleBag::getInstance(), nullptr) << "the bag";
        EXPECT_EQ(quorvel::ChatRoomUI::getInstance(), nullptr) << "the chat window";
        EXPECT_EQ(quorvel::NpcMenu::getInstance(), nullptr) << "the NPC dialog";
    }
    void expectNoTarget() {
        quorvel::User* me = world()->getUser();
        ASSERT_NE(me, nullptr);
        EXPECT_EQ(me->getTarget(), nullptr) << "the hero's target";
        EXPECT_EQ(quorvel::MainUI::getInstance()->getTargetPanel(), nullptr) << "the target panel";
    }
    void targetThePillbug() {
        quorvel::Unit* bug = world()->findNearestByTemplate(kPillbugTemplate);
        ASSERT_NE(bug, nullptr) << "the Pillbug";
        play->tapAt(PlaySession::viewPointOf(bug, 0.5f, 0.3f));
        ASSERT_TRUE(answered([bug] {
            quorvel::TargetUI* panel = quorvel::MainUI::getInstance()->getTargetPanel();
            return panel != nullptr && panel->getUnit() == bug && world()->getUser()->getTarget() == bug;
        })) << "the Pillbug targeted";
    }
};

TEST_F(MapChangeRunTest, EveryWindowIsSoundOnTheNewMap) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--questions --team " + std::string(kRoadWorldFlags)));

    // Bryn's team: his invitation and friend request accepted, the heads
    // on the panel's team tab.
    ASSERT_NO_FATAL_FAILURE(acceptBrynsTeamAndFriendship());
    ASSERT_TRUE(answered([] { return teamOfFourKept(); })) << "the team of four";
    ASSERT_TRUE(play->tap("duiwu", quorvel::TouchTaskTeam::getInstance()));
    ASSERT_TRUE(answered([] { return headsShown(); })) << "the heads";

    // The Pillbug targeted, the bag open with the first item's pop-up.
    ASSERT_NO_FATAL_FAILURE(targetThePillbug());
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getPacksack() != nullptr && bag->getPacksack()->getShownBag() == 1 &&
               bag->getPacksack()->getItem(0) != nullptr;
    })) << "the bag";
    play->tapAt(PlaySession::viewPointOf(quorvel::RoleBag::getInstance()->getPacksack()->getItemShow(0)));
    ASSERT_TRUE(answered([] { return itemPopup() != nullptr; })) << "the item's pop-up";

    ASSERT_NO_FATAL_FAILURE(changeMapTo("elsewhere", "Harbour", 8, 6));
    expectNoWindows();
    EXPECT_EQ(itemPopup(), nullptr) << "the item's pop-up";
    expectNoTarget();
    EXPECT_TRUE(teamOfFourKept());
    ASSERT_TRUE(play->tap("duiwu", quorvel::TouchTaskTeam::getInstance()));
    EXPECT_TRUE(answered([] { return headsShown(); })) << "the same heads on the new map";
    EXPECT_TRUE(play->screenshot("mapchange-harbour.png"));

    // The item's detail answered late: no window of the old map takes it.
    ASSERT_TRUE(pushAndHold(
        R"({"do": "success", "type": "0x250a", "body": [{"hex": "3100000000000007"}, {"str": "Ember Blade"}]})"));
    play->frames(10);
    EXPECT_EQ(hudWindow(), nullptr);

    // The Pillbug again and the chat window over him, then the meadow.
    ASSERT_NO_FATAL_FAILURE(targetThePillbug());
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    play->tapAt(PlaySession::viewPointOf(strip->getChatButton()));
    ASSERT_TRUE(answered([] { return quorvel::ChatRoomUI::getInstance() != nullptr; })) << "the chat window";
    ASSERT_NO_FATAL_FAILURE(changeMapTo("home", "Meadow", 12, 9));
    expectNoWindows();
    expectNoTarget();

    // Merchant Hale's dialog, then Harbour.
    ASSERT_TRUE(openNpcDialog(merchantHale())) << "Hale's dialog";
    ASSERT_NO_FATAL_FAILURE(changeMapTo("elsewhere", "Harbour", 8, 6));
    expectNoWindows();
    expectNoTarget();

    // The character frame on its attributes, then the meadow.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the character frame";
    ASSERT_TRUE(play->tap("shuxing", frameWindow()));
    play->frames(2);
    ASSERT_NO_FATAL_FAILURE(changeMapTo("home", "Meadow", 12, 9));
    expectNoWindows();
    EXPECT_EQ(frameWindow(), nullptr);

    // Killed: the death window counts down when the server takes the hero
    // back to town.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x3700", "body": [{"u32": 10}, {"u32": 0}, {"u32": 0}, {"u32": 0},)"
        R"( {"u8": 1}, {"str": "Dummy"}]})"));
    ASSERT_TRUE(answered([] { return quorvel::KillPopup::getInstance() != nullptr; })) << "the death window";
    ASSERT_NO_FATAL_FAILURE(changeMapTo("elsewhere", "Harbour", 8, 6));
    expectNoWindows();
    EXPECT_EQ(quorvel::KillPopup::getInstance(), nullptr) << "the death window";
    play->frames(60);
    EXPECT_EQ(hudWindow(), nullptr) << "its countdown ran out with it";

    // The world map stays open across the change and shows the new map.
    quorvel::GameMenu* hud = quorvel::GameScene::getInstance()->getGameMenu();
    ASSERT_NE(quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kWorldMap), nullptr);
    ASSERT_TRUE(answered([] { return worldMapOnScreen() != nullptr; })) << "the world map";
    ASSERT_NO_FATAL_FAILURE(changeMapTo("home", "Meadow", 12, 9));
    ASSERT_TRUE(answered([] { return worldMapOnScreen() != nullptr; })) << "the world map again on the meadow";
    quorvel::WorldMap* map = worldMapOnScreen();
    ASSERT_NE(map->getMarker(), nullptr) << "the hero's marker";
    const sg2d::SGPoint mark = map->getMarker()->getPosition(), cell = map->toMapPoint(12 * 32 + 16, 9 * 32 + 16);
    EXPECT_NEAR(mark.x, cell.x, 1) << "the marker on the hero's new cell";
    EXPECT_NEAR(mark.y, cell.y, 1) << "the marker on the hero's new cell";
    EXPECT_EQ(quorvel::NpcMenu::getInstance(), nullptr);
    EXPECT_EQ(quorvel::RoleBag::getInstance(), nullptr);
    EXPECT_TRUE(play->screenshot("mapchange-worldmap.png"));
}

// The auction market, opened from anywhere, with a listing's pop-up over a map change: both go with
// the old map, and the market opened again on the meadow is as new (its
// first page, no row marked as tapped).
TEST_F(MapChangeRunTest, TheMarketAndItsListingPopUpGoWithTheOldMap) {
    ASSERT_NO_FATAL_FAILURE(enterWorld(kRoadWorldFlags));
    // Opened as the VIP privileges open it: from anywhere, on the HUD's stack.
    auto openMarket = [this] {
        ASSERT_NE(quorvel::MenuOpeners::open(hudStack(), quorvel::NpcMenu::kMarket, quorvel::MenuArgs({0})), nullptr);
        ASSERT_TRUE(answered([] {
            quorvel::NpcMarket* m = quorvel::NpcMarket::getOpen();
            return m != nullptr && m->getListingCount() == 3;
        })) << "the market's listings";
    };
    auto row = [](int i) {
        quorvel::NpcMarket* m = quorvel::NpcMarket::getOpen();
        return m != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(m->getListingScroll()->getContentByTag(i))
                            : nullptr;
    };
    ASSERT_NO_FATAL_FAILURE(openMarket());
    ASSERT_NE(row(0), nullptr);
    play->tapAt(PlaySession::viewPointOf(row(0)->findChildByName("wpwk", true)));
    ASSERT_TRUE(answered([] { return itemPopup() != nullptr; })) << "the listing's pop-up";
    ASSERT_TRUE(row(0)->findChildByName("b1", true)->isVisible()) << "the tapped row's mark";

    ASSERT_NO_FATAL_FAILURE(changeMapTo("elsewhere", "Harbour", 8, 6));
    expectNoWindows();
    EXPECT_EQ(quorvel::NpcMarket::getOpen(), nullptr) << "the market";
    EXPECT_EQ(itemPopup(), nullptr) << "the listing's pop-up";

    ASSERT_NO_FATAL_FAILURE(changeMapTo("home", "Meadow", 12, 9));
    ASSERT_NO_FATAL_FAILURE(openMarket());
    EXPECT_EQ(quorvel::NpcMarket::getOpen()->getListingPageNo(), 0u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(row(i), nullptr);
        EXPECT_FALSE(row(i)->findChildByName("b1", true)->isVisible()) << "row " << i << " marked";
    }
    EXPECT_EQ(itemPopup(), nullptr);
}

// The task panel stands where its slide state says, on every new map: tucked
// away on the Harbour as the player left it on the meadow, shown again at
// home, and kept out on the endless trial's map. The guide reads the state
// (a hidden panel offers it no row), the player sees the place: a panel
// drawn at the edge while its state says hidden left the guide's dimmed
// screen with no row lit on the trial's map.
TEST_F(MapChangeRunTest, TheTaskPanelStandsWhereItsSlideStateSays) {
    ASSERT_NO_FATAL_FAILURE(enterWorld(kRoadWorldFlags));
    using Panel = quorvel::TouchTaskTeam;
    auto placed = [](int state) -> ::testing::AssertionResult {
        Panel* panel = Panel::getInstance();
        if (panel == nullptr) return ::testing::AssertionFailure() << "no task panel";
        const float edge = ui::getVisibleOrigin().x;
        const float x = state == Panel::kIn ? edge : edge - panel->getBodyWidth();
        if (panel->getSlideState() != state || std::abs(panel->getPositionX() - x) > 0.5f) {
            return ::testing::AssertionFailure() << "state " << panel->getSlideState() << " at x "
                                                 << panel->getPositionX() << ", wanted state " << state << " at x " << x;
        }
        return ::testing::AssertionSuccess();
    };
    auto slide = [this](bool in) {
        Panel* panel = Panel::getInstance();
        ASSERT_NE(panel, nullptr);
        in ? panel->slideIn() : panel->slideOut();
        ASSERT_TRUE(runInStep([in] { return Panel::getInstance()->getSlideState() == (in ? Panel::kIn : Panel::kOut); },
                              300));
    };
    ASSERT_GT(Panel::getInstance()->getBodyWidth(), 0.f);
    EXPECT_TRUE(placed(Panel::kIn)) << "at the login";
    ASSERT_NO_FATAL_FAILURE(slide(false));
    ASSERT_NO_FATAL_FAILURE(changeMapTo("elsewhere", "Harbour", 8, 6));
    EXPECT_TRUE(placed(Panel::kOut)) << "on the Harbour, tucked away as left";
    ASSERT_NO_FATAL_FAILURE(slide(true));
    ASSERT_NO_FATAL_FAILURE(changeMapTo("home", "Meadow", 12, 9));
    EXPECT_TRUE(placed(Panel::kIn)) << "at home, shown as left";

    quorvel::GameWorld* before = world();
    ASSERT_TRUE(push(*play, "world_events.py", "trial"));
    ASSERT_TRUE(runInStep([&] { return world() != nullptr && world() != before && onMap(13); }, 1500))
        << "on the trial's map";
    still(30);
    EXPECT_TRUE(placed(Panel::kOut)) << "on the trial's map, kept out";
}

// Every map of the sample world, its name set on the minimap's plate as an
// arrival sets it: the label, centred a little right of the plate's
// centre, ends inside the minimap at the screen's right edge, so no letter
// runs off it.
TEST_F(MapChangeRunTest, EverySampleMapNameFitsTheMinimapPlate) {
    ASSERT_NO_FATAL_FAILURE(enterWorld(kRoadWorldFlags, 800, 600));
    std::istringstream names(commandOutput(
        "python3 -c \"import sys; sys.path.insert(0, '" + std::string(QV_SOURCE_DIR) +
        "/tools/standin'); import world_maps; print('\\n'.join(m.name for m in world_maps.MAPS))\""));
    auto* map = dynamic_cast<quorvel::TouchSmallMap*>(quorvel::MapMarkers::current());
    ASSERT_NE(map, nullptr);
    sg2d::SGLabelTTF* label = map->getNameLabel();
    ASSERT_NE(label, nullptr);
    const sg2d::SGRect plate = map->getTouchArea();
    int checked = 0;
    for (std::string name; std::getline(names, name);) {
        label->setString(name.c_str());
        const float width = label->getContentSize().width, centre = label->getPositionX();
        EXPECT_LE(centre + width / 2, plate.origin.x + plate.size.width) << name << ": " << width << " px wide";
        ++checked;
    }
    EXPECT_GE(checked, 5) << "the sample maps";
}

}  // namespace

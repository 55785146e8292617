// The world layer: what it asks the server when it is built and entered,
// the own player at the head of the unit list, the distance order, the tap
// marker kept out of the list; map travel and the resource check.
#include "game/world/GameWorld.h"

#include <gtest/gtest.h>

#include "game/net/UnitId.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UEPButton.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/Npc.h"
#include "game/world/Player.h"
#include "game/world/User.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using worldtest::WorldSceneTest;

class GameWorldTest : public WorldSceneTest {
protected:
    // The id differs in its first byte alone, so each unit in a test needs its own idByte for
    // findUnit to tell them apart.
    quorvel::Npc* npcAt(float x, float y, uint8_t idByte) {
        quorvel::Npc* npc = quorvel::Npc::create();
        uint8_t bytes[8] = {idByte, 0, 0, 0, 0, 0, 0, 0};
        npc->setUnitId(new quorvel::UnitId(bytes));
        npc->setPosition(sg2d::SGPoint(x, y));
        return npc;
    }
};

TEST_F(GameWorldTest, BuildingAsksForVipStateLoadedPartsAndTheWorldThenEnteringSaysSo) {
    // The report is a row of little-endian 32-bit numbers: first how many parts there are, then
    // each part, with "all" sent as 0. For "all" and "050" that is 2, 0 and 50, and 50 is 0x32.
    // With nothing loaded the count 0 stands alone.
    struct Case {
        std::set<std::string> loaded;
        std::string report;
    };
    for (const Case& c : std::vector<Case>{
             {{"all", "030", "050", "060"}, "04000000" "00000000" "1e000000" "32000000" "3c000000"},
             {{"all", "050"}, "02000000" "00000000" "32000000"},
             {{}, "00000000"},
         }) {
        // Set before the game opens, because the report is put together while the world is being
        // built.
        worldtest::loadedParts() = c.loaded;
        forget();
        ASSERT_NE(openGame(), nullptr);
        std::vector<worldtest::Sent> out = sent(5);
        ASSERT_EQ(out.size(), 5u);
        EXPECT_EQ(out[0].type, 0x5600);
        EXPECT_EQ(out[1].type, 0x5602);
        EXPECT_EQ(out[2].type, 0x9012);
        EXPECT_EQ(out[2].body, c.report);
        EXPECT_EQ(out[3].type, 0x3417);
        EXPECT_EQ(out[3].body, "");
        EXPECT_EQ(out[4].type, 0xa302) << "entering the stage";
        closeGame();
    }
}

TEST_F(GameWorldTest, OwnPlayerHeadsTheListAtItsCellCentreAndOthersFollowByDistance) {
    // Cells are 32 points wide and the player stands in the middle of one: cell 3, 4 gives 3 * 32
    // + 16 = 112 and 4 * 32 + 16 = 144.
    quorvel::UserDataSeed::scene(quorvel::g_userData).position.x = 3;
    quorvel::UserDataSeed::scene(quorvel::g_userData).position.y = 4;
    ASSERT_NE(openGame(), nullptr);
    quorvel::GameWorld* w = world();
    ASSERT_NE(w->getUser(), nullptr);
    ASSERT_EQ(w->getUnits()->count(), 1u);
    EXPECT_EQ(w->getUnits()->objectAtIndex(0), w->getUser());
    EXPECT_EQ(w->getUser()->getPosition().x, 3 * 32 + 16);
    EXPECT_EQ(w->getUser()->getPosition().y, 4 * 32 + 16);

    // With the player at 112, 144 the three stand 288, 0 and 38 points away. They are added in
    // that order, so the list can come out right only if addUnit sorts by distance.
    quorvel::Npc* far = npcAt(400, 144, 1);
    quorvel::Npc* same = npcAt(112, 144, 2);
    quorvel::Npc* near = npcAt(150, 144, 3);
    w->addUnit(far, 0, 1, quorvel::GameWorld::kUnitLayer);
    w->addUnit(same, 0, 1, quorvel::GameWorld::kUnitLayer);
    w->addUnit(near, 0, 1, quorvel::GameWorld::kUnitLayer);
    ASSERT_EQ(w->getUnits()->count(), 4u);
    EXPECT_EQ(w->getUnits()->objectAtIndex(0), w->getUser()) << "a unit on the player's spot goes behind it";
    EXPECT_EQ(w->getUnits()->objectAtIndex(1), same);
    EXPECT_EQ(w->getUnits()->objectAtIndex(2), near);
    EXPECT_EQ(w->getUnits()->objectAtIndex(3), far);
    // The player is just as close and comes first in the list, but it is no Npc and must be passed
    // over.
    EXPECT_EQ(w->findNearestNpc(), same);
    EXPECT_EQ(w->findUnit(near->getUnitId()), near);

    // The far one comes closest: one sorting pass moves it up one place.
    far->setPosition(sg2d::SGPoint(113, 144));
    // At x 113 the moved unit is 1 point away, against 0 for same and 38 for near, so index 2 is
    // its right place and one step is enough. Passing the whole interval makes the sorting due in
    // this call.
    w->sortUnitsByDistance(quorvel::GameWorld::kSortInterval);
    EXPECT_EQ(w->getUnits()->objectAtIndex(2), far);

    w->removeUnit(near);
    // Null is accepted and changes nothing: four units less near leave three.
    w->removeUnit(nullptr);
    EXPECT_EQ(w->getUnits()->count(), 3u);
    EXPECT_EQ(w->findUnit(far->getUnitId()), far);
}

TEST_F(GameWorldTest, TheTapMarkerIsNeverAListElement) {
    // Gives the player an id of its own, with the unit type in the last byte, before the scene
    // opens. The search by the marker's id then has a distinct id to compare with.
    const uint8_t own[8] = {0x42, 0, 0, 0, 0, 0, 0, quorvel::GameWorld::kOwnPlayerType};
    quorvel::UserDataSeed::scene(quorvel::g_userData).ownUnitId = quorvel::UnitId(own);
    ASSERT_NE(openGame(), nullptr);
    quorvel::GameWorld* w = world();
    quorvel::MapTouchUnit* marker = w->getTapMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(quorvel::MapTouchUnit::getInstance(), marker);
    EXPECT_FALSE(w->getUnits()->containsObject(marker));
    EXPECT_EQ(w->findUnit(marker->getUnitId()), nullptr);
    EXPECT_EQ(w->findNearestNpc(), nullptr) << "only the own player in the list";
    EXPECT_EQ(w->findNearestByTemplate(1), nullptr);
}

TEST_F(GameWorldTest, GoToSendsTheMapAndWhetherACellWasGiven) {
    ASSERT_NE(openGame(), nullptr);
    sent(5);
    forget();
    struct Case {
        int map, x, y;
        std::string body;
    };
    // The body holds the map, one flag byte, then x and y, the numbers as little-endian 16-bit
    // values. The flag is 1 when either coordinate is above 0, so 0, 7 counts as a cell. With -3,
    // -4 it is 0, yet both values are still sent, as fdff and fcff.
    for (const Case& c : std::vector<Case>{{5, 0, 0, "0500" "00" "0000" "0000"},
                                           {5, 0, 7, "0500" "01" "0000" "0700"},
                                           {5, 9, 0, "0500" "01" "0900" "0000"},
                                           {5, -3, -4, "0500" "00" "fdff" "fcff"}}) {
        world()->goTo(c.map, c.x, c.y);
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, 0x9300);
        EXPECT_EQ(out[0].body, c.body) << c.x << "," << c.y;
        forget();
    }
    EXPECT_EQ(world()->getUser()->getGoToMapId(), 5) << "the player keeps the goal";
    // The goal comes from the last case. The coordinate is kept unsigned, so -3 reads back as
    // 65533.
    EXPECT_EQ(world()->getUser()->getGoToX(), uint16_t(-3));
    world()->goTo(0, 4, 4);
    frame();
    EXPECT_EQ(noticeText(), "t6/102");
    EXPECT_TRUE(sent().empty()) << "map 0 is refused before anything is sent";
}

TEST_F(GameWorldTest, ATravelUnderWayWhenTheLastMapWasLeftIsResumed) {
    // Seeded before the opening, since the journey is taken up while the world is being built. Its
    // request goes out ahead of the usual five packets, which makes six.
    quorvel::UserDataSeed::travel(quorvel::g_userData).goToMapId = 9;
    quorvel::UserDataSeed::travel(quorvel::g_userData).goToX = 3;
    quorvel::UserDataSeed::travel(quorvel::g_userData).goToY = 0;
    ASSERT_NE(openGame(), nullptr);
    std::vector<worldtest::Sent> out = sent(6);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].type, 0x9300);
    EXPECT_EQ(out[0].body, "0900" "01" "0300" "0000");
    EXPECT_EQ(out[1].type, 0x5600);
}

TEST_F(GameWorldTest, AMissingPartBecomesTheOnlyWantedPartAndIsOffered) {
    ASSERT_NE(openGame(), nullptr);
    // Changed after the opening, so checkMapResource has to look at the loaded parts at the moment
    // it is called.
    worldtest::loadedParts() = {"all", "030"};
    // The numbers are kept as three-digit names, the form loadedParts uses too: 50 becomes "050".
    quorvel::g_userData->setMissingParts({50, 60});

    // Part 30 is loaded, so the result is 0 and nothing is asked, even though the second argument
    // would allow it.
    EXPECT_EQ(world()->checkMapResource(30, 1), 0);
    EXPECT_EQ(quorvel::g_userData->getMissingParts(), (std::vector<std::string>{"050", "060"})) << "unchanged";
    EXPECT_EQ(shownPopUp(), nullptr);

    EXPECT_EQ(world()->checkMapResource(60, 0), 1);
    EXPECT_EQ(quorvel::g_userData->getMissingParts(), std::vector<std::string>{"060"});
    EXPECT_EQ(shownPopUp(), nullptr) << "ask 0 only records the part";

    // Part 50 takes the place of 60 instead of joining it: the list holds the part asked for last.
    EXPECT_EQ(world()->checkMapResource(50, 1), 1);
    EXPECT_EQ(quorvel::g_userData->getMissingParts(), std::vector<std::string>{"050"});
    frame();
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "t9/37");
    EXPECT_FALSE(shownPopUp()->getCancelButton()->isVisible()) << "one button";

    // Accepting it asks for the sliced download and switches to it.
    forget();
    ui::Action answer("slicedDownload");
    ui::ActionEvent event(shownPopUp(), &answer);
    world()->actionPerformed(shownPopUp(), &event);
    EXPECT_EQ(worldtest::switchedCodes(), std::vector<int>{7});
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x200a});
}

}  // namespace

// Where the world map opens, what it asks the server, and the travel it
// starts: a unit chosen on it is walked to, also across maps, and acted on
// at arrival; a point is walked to; the window returns after map changes
// until it is closed or the player arrives.
#include <gtest/gtest.h>

#include "game/core/MainController.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/net/MapinfoResponse.h"
#include "game/ui/TopMessage.h"
#include "game/world/FollowTarget.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "game/features/worldmap/WorldMapTravel.h"
#include "tests/game/features/worldmap/WorldMapTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::WorldMapListener;
using quorvel::WorldMapManager;
using worldmaptest::WorldMapTest;
using worldtest::unitId;

// The top message may not exist yet; that counts as not waiting.
bool waiting() { return quorvel::TopMessage::getInstance() != nullptr && quorvel::TopMessage::getInstance()->isWaiting(); }

// Brings units and their records into the world through the same dispatch as server messages. The
// default templates, 30 and 40, are the ids of the two unit points in sampleBody, so a point on
// the map has a living unit to match.
class WorldMapTravelTest : public WorldMapTest {
protected:
    // The unit's own id comes from n, while the map's points carry the template id. A travel
    // therefore has to find its unit by template.
    quorvel::Npc* npcAt(uint32_t n, int cx, int cy, uint32_t templateId = 30) {
        dispatch(0x9006, worldtest::npcEntry(unitId(0, n), cx, cy, templateId));
        return unit<quorvel::Npc>(unitId(0, n));
    }
    quorvel::Monster* monsterAt(uint32_t n, int cx, int cy, uint32_t templateId = 40) {
        dispatch(0x9006, worldtest::monsterEntry(unitId(1, n), cx, cy, templateId, 0));
        return unit<quorvel::Monster>(unitId(1, n));
    }
    // The tests dispatch these before they add units, so each template used is already known when
    // its unit appears.
    void records() {
        dispatch(0x9002, worldtest::npcRecord(30, "Merchant"));
        dispatch(0x9002, worldtest::npcRecord(31, "Guard"));
        dispatch(0x9003, worldtest::monsterRecord(40));
    }
};

TEST_F(WorldMapTravelTest, OnAMapOfTheFileItOpensOnceAndAsksForThatMap) {
    enter();
    WorldMapManager* m = open();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), m);
    EXPECT_TRUE(WorldMapListener::getInstance()->isManagerOpen());
    EXPECT_TRUE(quorvel::worldmap::travel().open);
    EXPECT_EQ(manager()->getRequestedMapId(), 1);
    EXPECT_TRUE(waiting());
    EXPECT_FALSE(window()->isVisible()) << "both views wait for a good reply";
    EXPECT_FALSE(fullMap()->isVisible());
    // Two maps of region 1 and one of region 2, as defaultIni lists them.
    EXPECT_EQ(WorldMapListener::getInstance()->getEntries().size(), 3u);
    EXPECT_TRUE(WorldMapListener::getInstance()->isReturnTripUnaccessable(9));
    EXPECT_FALSE(WorldMapListener::getInstance()->isReturnTripUnaccessable(7)) << "\"07\" is not the text of 7";

    // Puts the first opening's request behind, so the empty list below speaks for the second
    // opening alone.
    forget();
    EXPECT_EQ(open(), m) << "a second opening does nothing";
    EXPECT_TRUE(mapRequests().empty());
}

TEST_F(WorldMapTravelTest, ElsewhereItStaysShutAndOnlyType1OrABattlefieldSaySo) {
    struct Case {
        const char* what;
        uint8_t sceneKind;
        bool battlefield;
        int mapId;
        // Map 4 is missing from the file and stays silent. The other two cases stand on map 1,
        // which the file does name, so their notice, entry 1 of [Content], comes from the scene
        // kind or the battlefield flag and not from the map.
        std::string notice;
    } cases[] = {
        {"a map the file does not name", 0, false, 4, ""},
        {"map type 1", 1, false, 1, "No world map here."},
        {"a battlefield", 0, true, 1, "No world map here."},
    };
    enter();
    for (const Case& c : cases) {
        // Each case reads the file afresh: the first opening too shows the text.
        WorldMapListener::getInstance()->forgetFile();
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = c.sceneKind;
        quorvel::g_userData->setInBattlefield(c.battlefield ? 1 : 0);
        world()->getUser()->setMapId(uint16_t(c.mapId));
        EXPECT_EQ(open(), nullptr) << c.what;
        EXPECT_EQ(noticeText(), c.notice) << c.what;
        EXPECT_TRUE(mapRequests().empty()) << c.what;
    }
    // Both values live in the global store and not in the window, so they are put back after the
    // loop.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    quorvel::g_userData->setInBattlefield(0);
}

TEST_F(WorldMapTravelTest, WithoutTheFileNothingOpensAndOnMap0NothingIsAsked) {
    // An empty file names no map, and it has no [Content] text either, so the refusal is silent.
    writeIni("");
    enter();
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(noticeText(), "");

    // This text goes into a newer pack and lists map 0, so the opening itself succeeds. An id of 0
    // still sends no request; with no reply to come there is no wait, and the views stay hidden.
    writeIni("[num]\nnumber=1\n[1]\n0=1,e,1,11,mk1,map/region1.gui.xml\n1=a,0,101,c1\n");
    world()->getUser()->setMapId(0);
    ASSERT_NE(open(), nullptr) << "map 0 is in this file";
    EXPECT_TRUE(mapRequests().empty());
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(WorldMapTravelTest, RepliesShowTheWindowAndErrorsShowTheirTextInRed) {
    enter();
    ASSERT_NE(open(), nullptr);
    answer(worldmaptest::sampleBody(77));
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(fullMap()->isVisible());
    EXPECT_FALSE(waiting());
    EXPECT_EQ(manager()->getReturnTripCost(), 77);
    EXPECT_EQ(window()->getShownMapId(), 1);

    // The window already shows map 1 here, which lets the refusal of map 7 prove that a failed
    // request leaves the old view alone.
    manager()->requestMapInfo(7);
    EXPECT_TRUE(waiting());
    answerError("No such <map>");
    EXPECT_FALSE(waiting());
    EXPECT_EQ(noticeText(), "No such <map>") << "server text, shown as plain text";
    // A refusal clears the requested id and the held reply, though the window goes on showing map
    // 1. The manager's request and the window's shown map are separate states.
    EXPECT_EQ(manager()->getRequestedMapId(), -1);
    EXPECT_EQ(manager()->getResponse(), nullptr);
    EXPECT_EQ(window()->getShownMapId(), 1) << "the window keeps what it showed";

    manager()->requestReturnTrip();
    // The return trip's request carries no data, hence one message with an empty body.
    EXPECT_EQ(bodiesOf(0x5004, 1), std::vector<std::string>{""});
    EXPECT_TRUE(waiting());
    answer(nettest::Body().str("Back in town."), 0x5005);
    EXPECT_FALSE(waiting()) << "any package ends the wait";
    EXPECT_EQ(noticeText(), "Back in town.");
}

TEST_F(WorldMapTravelTest, AUnitPointIsWalkedToAndActedOnAtArrival) {
    ASSERT_NE(openWithAnswer(), nullptr);
    records();
    // The merchant stands at (13, 5) while the reply's point says (14, 5). The walk goes to the
    // point's cell, but arrival must act on the living unit wherever it stands.
    quorvel::Npc* merchant = npcAt(1, 13, 5);
    // The monster is nearer to the player at (5, 4) than the merchant, so a choice by distance
    // instead of template would pick the wrong target.
    monsterAt(2, 12, 4);
    ASSERT_NE(merchant, nullptr);
    forget();

    manager()->goToFunctionTarget(1, 30);
    const std::vector<std::string> goTo = bodiesOf(0x9300, 1);
    ASSERT_EQ(goTo.size(), 1u);
    // The body is the map id in two bytes, one byte saying that a cell follows, then x and y in
    // two bytes each. For map 1 and cell (14, 5) it reads 01 00 01 0e 00 05 00.
    EXPECT_EQ(numberAt(goTo[0], 0, 2), 1u);
    EXPECT_EQ(numberAt(goTo[0], 2, 1), 1u) << "a cell is given";
    EXPECT_EQ(numberAt(goTo[0], 3, 2), 14u);
    EXPECT_EQ(numberAt(goTo[0], 5, 2), 5u);
    quorvel::User* me = world()->getUser();
    EXPECT_EQ(me->getAutoRunListener(), WorldMapListener::getInstance());
    EXPECT_EQ(quorvel::worldmap::travel().pendingTargetId, 30);
    EXPECT_TRUE(mapRequests().empty()) << "the current map stays shown";

    // Arrival is reported by hand, without walking the player there. The answer 1 says the
    // listener took it.
    EXPECT_EQ(WorldMapListener::getInstance()->onAutoRunArrived(0), 1);
    EXPECT_EQ(me->getTarget(), merchant);
    EXPECT_EQ(me->getChaseFlag(), 1);
    ASSERT_NE(me->getFollowTarget(), nullptr) << "the attack command walks up to talk";
    EXPECT_EQ(me->getFollowTarget()->getTarget(), merchant);
    EXPECT_EQ(quorvel::worldmap::travel().pendingTargetId, -1);
    EXPECT_FALSE(quorvel::worldmap::travel().open) << "arrived: it no longer comes back";
    EXPECT_FALSE(quorvel::worldmap::travel().arrivalKept);

    forget();
    manager()->goToFunctionTarget(1, 99);
    EXPECT_TRUE(bodiesOf(0x9300).empty()) << "an id the reply does not hold";
}

TEST_F(WorldMapTravelTest, APointTakesTheNearestNpcAndAnotherMapAsksForTheCurrentOne) {
    ASSERT_NE(openWithAnswer(), nullptr);
    records();
    // The Guard is added first but stands 10 and 8 cells off, the Merchant only 2. Taking the
    // first NPC instead of the nearest would leave 31 pending.
    npcAt(1, 15, 12, 31);
    npcAt(2, 7, 4, 30);
    forget();
    quorvel::User* me = world()->getUser();
    // Clears whatever entering the game registered, so the null check at the end shows that
    // goToPoint itself adds no listener.
    me->setAutoRunListener(nullptr, 0);

    // The arguments are the map and then the cell: map 7, cell (3, 9). The player is on map 1, so
    // the window also asks for map 1 again.
    manager()->goToPoint(7, 3, 9);
    EXPECT_EQ(quorvel::worldmap::travel().pendingTargetId, 30) << "the NPC nearest the player now";
    const std::vector<std::string> goTo = bodiesOf(0x9300, 1);
    ASSERT_EQ(goTo.size(), 1u);
    EXPECT_EQ(numberAt(goTo[0], 0, 2), 7u);
    EXPECT_EQ(numberAt(goTo[0], 3, 2), 3u);
    EXPECT_EQ(numberAt(goTo[0], 5, 2), 9u);
    EXPECT_EQ(mapRequests(1), std::vector<uint32_t>{1}) << "the map the player walks on";
    EXPECT_EQ(me->getAutoRunListener(), nullptr) << "a point registers nothing";
}

// A walk to a unit of another map keeps its registration: each own player
// on the way gets the world map's listener, and arrival acts on the unit.
TEST_F(WorldMapTravelTest, AWalkAcrossMapsKeepsItsArrivalAndTheWindowComesBack) {
    ASSERT_NE(openWithAnswer(), nullptr);
    forget();
    // The held reply is map 1's, and id 40 is looked up in it, but the map named is 7, which makes
    // this a walk across maps.
    manager()->goToFunctionTarget(7, 40);
    EXPECT_EQ(mapRequests(1), std::vector<uint32_t>{1}) << "the window turns to the map walked on";
    // The map changes: the scene ends with the window, the store keeps the travel.
    quorvel::g_userData->saveFromUser(world()->getUser());
    // The target map has to be in the store before the next entry, because the own player made
    // there takes up its walk from it. The user is saved before closeGame ends him.
    quorvel::UserDataSeed::travel(quorvel::g_userData).goToMapId = 7;
    closeGame();
    frame();
    EXPECT_EQ(manager(), nullptr);
    EXPECT_FALSE(WorldMapListener::getInstance()->isManagerOpen());
    EXPECT_TRUE(quorvel::worldmap::travel().open);

    forget();
    enter();
    frame();
    // Nothing here calls open(): the kept travel alone brings the window back.
    ASSERT_NE(manager(), nullptr) << "the game scene opens it again on entry";
    EXPECT_EQ(manager()->getRequestedMapId(), 1);
    quorvel::User* me = world()->getUser();
    EXPECT_EQ(me->getAutoRunListener(), WorldMapListener::getInstance()) << "not the world";
    records();
    // This monster did not exist when the walk began. It can be found because the travel holds the
    // template id 40 and no pointer to a unit.
    quorvel::Monster* bonca = monsterAt(5, 8, 8);
    // Ends the walk through the player himself, so the listener registered on entry is the one
    // that gets the arrival.
    me->finishAutoRun();
    EXPECT_EQ(me->getTarget(), bonca);
    EXPECT_FALSE(quorvel::worldmap::travel().open);
    EXPECT_EQ(me->getAutoRunListener(), nullptr) << "dropped after its answer";
}

// A logout ends the travel with the session: the next account's game
// neither opens the world map again nor hands the walk's arrival on.
TEST_F(WorldMapTravelTest, TheNextAccountAfterALogoutStartsWithoutTheTravel) {
    ASSERT_NE(openWithAnswer(), nullptr);
    forget();
    manager()->goToFunctionTarget(7, 40);
    ASSERT_TRUE(quorvel::worldmap::travel().open);
    ASSERT_TRUE(quorvel::worldmap::travel().arrivalKept);
    // The logout: the game scene ends with the session's data cleared, and
    // the login scene makes the next account's store.
    quorvel::MainController::setClearDataPending(1);
    // The pending flag must be set before the scene ends, since the ending scene clears the
    // session by it. Without the flag this would be a map change as in the test above, and the
    // travel would stay.
    closeGame();
    frame();
    quorvel::MainController::getInstance()->createUserData();
    // The next account is on its way to a map too: only its own walk counts.
    quorvel::UserDataSeed::travel(quorvel::g_userData).goToMapId = 7;

    forget();
    enter();
    frame();
    EXPECT_EQ(manager(), nullptr) << "the world map does not come back";
    // With no travel kept, the walk's arrival belongs to the world. The cast makes both sides the
    // same pointer type, since the world is also an AutoRunListener.
    EXPECT_EQ(world()->getUser()->getAutoRunListener(), static_cast<quorvel::AutoRunListener*>(world()));
    EXPECT_FALSE(quorvel::worldmap::travel().open);
    EXPECT_FALSE(quorvel::worldmap::travel().arrivalKept);
    EXPECT_EQ(quorvel::worldmap::travel().pendingTargetId, -1);
}

TEST_F(WorldMapTravelTest, TheCloseButtonEndsTheReopeningAndTheCloseOfTheStackDoesNot) {
    ASSERT_NE(openWithAnswer(), nullptr);
    // Closing the whole stack takes the window away but is not the player's own choice, so the
    // travel stays open and could bring it back.
    hudStack()->requestCloseAll();
    frame();
    frame();
    EXPECT_EQ(manager(), nullptr);
    EXPECT_TRUE(quorvel::worldmap::travel().open);

    ASSERT_NE(open(), nullptr);
    click(window()->getSurface(), "close");
    frame();
    frame();
    EXPECT_EQ(manager(), nullptr);
    EXPECT_FALSE(quorvel::worldmap::travel().open);
    // A fresh entry is the real test of the close button: the window would return here if the
    // travel were still open.
    closeGame();
    enter();
    frame();
    EXPECT_EQ(manager(), nullptr);
}

}  // namespace

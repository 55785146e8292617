// The world's own clock, in counted steps: walking with wall clamping and
// corner sliding, landing on a destination, the partner aura and the graded
// memory relief.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/PublicConst.h"
#include "game/world/FollowTarget.h"
#include "game/world/GameMap.h"
#include "game/world/MoveRecord.h"
#include "game/world/Player.h"
#include "game/world/State.h"
#include "game/world/User.h"
#include "tests/game/world/WorldUnitsSupport.h"

namespace {

using nettest::Body;
using worldtest::unitId;
using worldtest::WorldUnitsTest;

// Each test opens a map, calls one clock method of the world directly and compares exact positions
// or flags, so no real time is involved. Players other than the own one come in through the same
// messages that fill the world in play.
class WorldStepTest : public WorldUnitsTest {
protected:
    // The headroom source, the release hook and the three flags are process-wide and outlive the
    // world. Lambdas set by the memory tests may refer to locals of a test body that has already
    // returned, so both are replaced before the base class takes the world down.
    void TearDown() override {
        quorvel::GameWorld::setHeadroomSource([] { return 60; });
        quorvel::GameWorld::setReleaseHook(nullptr);
        setFlags(0, 0, 0);
        WorldUnitsTest::TearDown();
    }
    // The record (0x900e) goes before the entry (0x9006) that places the figure under the same
    // role number. px and py are map pixels, not cells. The cast gives null when no player came of
    // it, so callers assert the result first.
    quorvel::Player* spawnPlayer(uint32_t role, int px, int py) {
        dispatch(0x900e, worldtest::playerRecord(role, 2));
        dispatch(0x9006, worldtest::playerEntry(unitId(3, role), px, py, role));
        return dynamic_cast<quorvel::Player*>(world()->findUnitById(int(role)));
    }
    static void setFlags(int players, int effects, int pets) {
        quorvel::PublicConst* pc = quorvel::PublicConst::getInstance();
        pc->reducePlayerDetail = uint8_t(players);
        pc->reduceWorldDetail = uint8_t(effects);
        pc->reducePetDetail = uint8_t(pets);
    }
    // Writes the flags as three digits in the argument order of setFlags: players, effects, pets.
    // "110" means the first two are reduced and pets are not.
    static std::string flags() {
        quorvel::PublicConst* pc = quorvel::PublicConst::getInstance();
        return std::to_string(pc->reducePlayerDetail) + std::to_string(pc->reduceWorldDetail) +
               std::to_string(pc->reducePetDetail);
    }
};

// Cells are 32 px, so cell (5, 5) spans 160 to 191 on both axes. Facing down at speed 100, a 0.1 s
// step is 10 px: y 191 would become 201, inside the blocked row 6. The step is spent sideways
// instead, and x goes from 176 to 186.
TEST_F(WorldStepTest, APlayerWalkingIntoAWallAtACornerSlidesTheLargerSideFirst) {
    struct Case {
        std::set<std::pair<int, int>> blocked;
        int facing;
        int speed;
        float x, y;      // start
        float ex, ey;    // after one step of 0.1 s
    };
    // Cell (5, 5) is the start; the wall is the cell ahead.
    for (const Case& c : std::vector<Case>{
             {{{5, 6}}, 2, 100, 176, 191, 186, 191},              // down: larger x first
             {{{5, 6}, {6, 6}}, 2, 100, 176, 191, 166, 191},      // larger side's diagonal blocked
             {{{5, 6}, {6, 6}, {4, 6}}, 2, 100, 176, 191, 176, 191},  // no way round
             {{{5, 6}}, 2, 400, 176, 191, 208, 191},              // at most 32 px
             {{{6, 5}}, 3, 100, 191, 176, 191, 186},              // right: larger y first
             {{{5, 4}}, 0, 100, 176, 161, 186, 161},              // up: held at the edge below
         }) {
        // The case's walls are part of the map resource, so each case needs its own map; closeGame
        // at the end of the loop makes room for the next one.
        openOnMap(1, 1, c.blocked);
        quorvel::Player* p = spawnPlayer(9, int(c.x), int(c.y));
        ASSERT_NE(p, nullptr);
        p->setDirection(c.facing);
        quorvel::MoveRecord* m = p->getMovement();
        m->speed = uint16_t(c.speed);
        m->active = 1;
        // Both tables are indexed by facing: 0 up, 1 left, 2 down, 3 right, with y growing
        // downwards. The velocity set from them has to agree with setDirection.
        const float dx[4] = {0, -1, 0, 1};
        const float dy[4] = {-1, 0, 1, 0};
        m->xSpeed = dx[c.facing] * float(c.speed);
        m->ySpeed = dy[c.facing] * float(c.speed);
        world()->moveUnits(0.1f);
        // At speed 400 the step would be 40 px; the slide is held to one cell, so x ends at 176 +
        // 32 = 208.
        EXPECT_FLOAT_EQ(p->getPosition().x, c.ex) << "facing " << c.facing << " speed " << c.speed;
        EXPECT_FLOAT_EQ(p->getPosition().y, c.ey) << "facing " << c.facing << " speed " << c.speed;
        closeGame();
    }
}

// The way from (176, 176) to (200, 180) is about 24.3 px and a step at speed 300 covers 30, so the
// figure lands on the point instead of passing it. The velocity points straight right, yet y
// changes too: the destination decides the direction.
TEST_F(WorldStepTest, ADestinationWithinReachIsHitExactlyAndStepsAreCapped) {
    openOnMap(1, 1);
    quorvel::Player* p = spawnPlayer(9, 176, 176);
    ASSERT_NE(p, nullptr);
    quorvel::MoveRecord* m = p->getMovement();
    m->speed = 300;
    m->active = 1;
    m->xSpeed = 300;
    m->ySpeed = 0;
    p->setDestination(sg2d::SGPoint(200, 180));
    world()->moveUnits(0.1f);
    EXPECT_EQ(p->getPosition().x, 200);
    EXPECT_EQ(p->getPosition().y, 180);
    // atan2(4, 24) is 9.46 degrees; the sign is turned because y runs down on the map.
    EXPECT_FLOAT_EQ(m->angle, -9.462322f) << "the heading towards it is kept";

    // Without a destination the velocity moves it, at most 0.2 s a frame.
    p->setDestination(sg2d::SGPoint(-1, -1));
    m->angle = 0;
    // Five seconds would give 1500 px; the cap of 0.2 s leaves 300 * 0.2 = 60, from 200 to 260.
    world()->moveUnits(5.0f);
    EXPECT_FLOAT_EQ(p->getPosition().x, 260);
    // A record that is not moving stays.
    m->active = 0;
    world()->moveUnits(0.1f);
    EXPECT_FLOAT_EQ(p->getPosition().x, 260);
}

// A control of the HUD 10 pixels right of the own figure as drawn: the
// walk towards it takes the step that still leaves the figure clear, then
// ends instead of walking on the spot.
TEST_F(WorldStepTest, AWalkThatWouldTakeTheOwnFigureUnderAControlEndsBesideIt) {
    openOnMap(1, 1);
    quorvel::User* u = me();
    quorvel::GameMap* map = world()->getGameMap();
    map->moveNode(u, sg2d::SGPoint(200, 200));
    // The box is measured once at the start and captured by value. Measured again inside the
    // lambda, the control would move along with the figure and the gap of 10 px would never close.
    const sg2d::SGRect figure = map->figureInWindow(u->getPosition(), u->getBounds());
    quorvel::GameMap::setControlBoxes([figure] {
        return std::vector<sg2d::SGRect>{
            sg2d::SGRect(figure.getMaxX() + 10, figure.getMinY(), 80, figure.size.height)};
    });
    // The walk needs both parts: the command with its waypoint, whose end is checked below, and
    // the movement record with its destination, which moves the figure.
    auto* walk = new quorvel::FollowTarget(nullptr, 0);
    walk->addWaypoint(sg2d::SGPoint(300, 200));
    u->setPendingCommand(walk);
    quorvel::MoveRecord* m = u->getMovement();
    m->speed = 100;
    m->active = 1;
    m->xSpeed = 100;
    m->ySpeed = 0;
    u->setDestination(sg2d::SGPoint(300, 200));
    // The first step of 10 px uses up the gap, 200 to 210. The other four show that the figure
    // neither goes on nor creeps forward.
    for (int i = 0; i < 5; ++i) world()->moveUnits(0.1f);
    // Reset before the checks, because a failing ASSERT leaves the test at once and this fixture's
    // own TearDown does not touch the control boxes.
    quorvel::GameMap::setControlBoxes(nullptr);
    EXPECT_FLOAT_EQ(u->getPosition().x, 210) << "up to the control's edge";
    EXPECT_FLOAT_EQ(u->getPosition().y, 200);
    ASSERT_NE(u->getPendingCommand(), nullptr);
    // The command object itself stays set on the user; the end of the walk shows in its emptied
    // list of steps.
    EXPECT_TRUE(u->getPendingCommand()->getSteps().empty()) << "the walk ended";
    u->setPendingCommand(nullptr);
}

TEST_F(WorldStepTest, PartnersLoseTheAuraBeyondTwoHundredPixels) {
    openOnMap(1, 1);
    quorvel::Player* a = spawnPlayer(9, 100, 100);
    quorvel::Player* b = spawnPlayer(10, 300, 100);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The link is sent once from each side, 9 to 10 and 10 to 9, as both players are expected to
    // carry the aura.
    dispatch(0x7230, Body().u32(9).u32(10));
    dispatch(0x7230, Body().u32(10).u32(9));
    const uint8_t auraBytes[8] = {0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x31};
    const quorvel::UnitId aura(auraBytes);
    world()->updatePartnerLinks();
    EXPECT_EQ(a->getAuraFlag(), 1) << "200 px keeps it";
    EXPECT_NE(a->findState(&aura), nullptr);
    EXPECT_EQ(b->getAuraFlag(), 1);
    // Only one of the two is moved, by a single pixel, yet both lose the aura: the distance is
    // judged for the pair. The flags change when updatePartnerLinks runs, so it has to be called
    // after the move.
    b->setPosition(sg2d::SGPoint(301, 100));
    world()->updatePartnerLinks();
    EXPECT_EQ(a->getAuraFlag(), 0) << "201 px loses it";
    EXPECT_EQ(a->findState(&aura), nullptr);
    EXPECT_EQ(b->getAuraFlag(), 0);
    // Leaving the view forgets the pair.
    b->setPosition(sg2d::SGPoint(300, 100));
    world()->updatePartnerLinks();
    dispatch(0x9007, Body().id(unitId(3, 10)).u16(0).u16(0).u8(0));
    EXPECT_EQ(a->getAuraFlag(), 0);
    // The sum of 1 says that one of the two entries is left once player 10 is gone; which one is
    // not fixed here.
    EXPECT_EQ(world()->getPartnerLinks().count(9) + world()->getPartnerLinks().count(10), 1u);
}

// Headroom 30 and 100 leave the flags as they are, 101 clears them, and below 30 they are set in
// steps. The order differs by grade: 19 goes players, effects, pets; 24 goes pets, players,
// effects; 29 sets players and effects and leaves the pets flag as it was.
TEST_F(WorldStepTest, MemoryHeadroomSetsAndClearsTheFlagsInItsGradedOrders) {
    openOnMap(1, 1);
    int headroom = 50;
    std::string log;
    quorvel::GameWorld::setHeadroomSource([&headroom] { return headroom; });
    // The hook logs the priority with the flags as they stand at the call, which makes the order
    // visible. In "80:000 80:100 80:110 90:111" a release comes before the first flag and after
    // each one, the last with the higher priority 90.
    quorvel::GameWorld::setReleaseHook(
        [&log](int priority) { log += std::to_string(priority) + ":" + flags() + " "; });
    struct Case {
        int headroom;
        std::string before, releases, after;
    };
    for (const Case& c : std::vector<Case>{
             {30, "111", "", "111"},
             {100, "101", "", "101"},
             {101, "111", "", "000"},
             {19, "000", "80:000 80:100 80:110 90:111 ", "111"},
             {24, "000", "80:000 80:001 80:101 85:111 ", "111"},
             {29, "000", "80:000 80:100 80:110 ", "110"},
             {29, "001", "80:001 80:101 80:111 ", "111"},
         }) {
        setFlags(c.before[0] - '0', c.before[1] - '0', c.before[2] - '0');
        headroom = c.headroom;
        log.clear();
        world()->relieveMemory();
        EXPECT_EQ(log, c.releases) << c.headroom;
        EXPECT_EQ(flags(), c.after) << c.headroom;
    }
}

TEST_F(WorldStepTest, LowMemorySimplifiesOtherPlayersButNotTheOwn) {
    openOnMap(1, 1);
    quorvel::Player* p = spawnPlayer(9, 100, 100);
    ASSERT_NE(p, nullptr);
    quorvel::GameWorld::setHeadroomSource([] { return 10; });
    quorvel::GameWorld::setReleaseHook([](int) {});
    // Relief is not called directly here: one ordinary update at headroom 10 has to bring the
    // plain look about by itself.
    world()->update(1.0f / 30);
    EXPECT_EQ(p->isUniformLook(), 1);
    EXPECT_EQ(me()->isUniformLook(), 0);
}

}  // namespace

// The team models on their own: which operations tell the update listeners,
// the member-state changes and their unknown kinds, the robot mates' ids.
#include <gtest/gtest.h>

#include <string>

#include "game/features/social/Team.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using quorvel::BotTeam;
using quorvel::BotTeamMate;
using quorvel::Team;

// Both listener interfaces sit on one object but count separately, so a test can tell a team
// notification from a robot team one. The tests compare running totals, so each new step that
// notifies shifts the numbers expected after it.
struct Counter : quorvel::TeamUpdateListener, quorvel::BotTeamUpdateListener {
    int team = 0;
    int bots = 0;
    void onTeamUpdate() override { ++team; }
    void onBotTeamUpdate() override { ++bots; }
};

// Writes one member record in wire order: role id, name, spare byte, online, profession, 16-bit
// level, map, server, limited menu. The reader goes by position, so a field added or moved here
// shifts every one after it.
Body mate(uint32_t roleId, const std::string& name) {
    return Body().u32(roleId).str(name).u8(9).u8(1).u8(3).u16(uint16_t(-2)).str("field").str("s1").u8(1);
}

// The listeners are registered on the classes, not on one team, and point at this fixture's
// counter. TearDown has to unregister them before the counter dies with the fixture.
class TeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        Team::setUpdateListener(&counter);
        BotTeam::setUpdateListener(&counter);
    }
    void TearDown() override {
        Team::clearUpdateListener();
        BotTeam::setUpdateListener(nullptr);
        if (team) team->release();
    }
    // Wraps the body in a packet and runs the given Team operation on it. The packet is local, so
    // what a test checks afterwards is what the team itself holds.
    void read(uint16_t type, const Body& b, void (Team::*op)(quorvel::NetPackage*)) {
        nettest::PacketPtr p = nettest::reply(type, b);
        (team->*op)(p.get());
    }
    Counter counter;
    Team* team = new Team();
};

TEST_F(TeamTest, CreatingReadsEveryRecordAndNotifiesOncePerMate) {
    // Leader id 2, then a count of 3, then the three records.
    read(0xd028, Body().u32(2).u16(3).append(mate(1, "a")).append(mate(2, "b")).append(mate(3, "c")), &Team::createTeam);
    ASSERT_EQ(team->getMateCount(), 3);
    EXPECT_EQ(counter.team, 3);
    const quorvel::TeamMate* b = team->getMates()[1];
    EXPECT_EQ(b->name, "b");
    // The record has no leader field: the flag comes from matching the leading id 2 against each
    // role id.
    EXPECT_TRUE(b->leader);
    EXPECT_FALSE(team->getMates()[0]->leader);
    EXPECT_EQ(b->spare, 9);
    EXPECT_TRUE(b->isOnline);
    EXPECT_EQ(b->profession, 3);
    // Sent as the 16 bits 0xFFFE, so the level has to be read as signed.
    EXPECT_EQ(b->level, -2);
    EXPECT_EQ(b->mapName, "field");
    EXPECT_EQ(b->serverName, "s1");
    EXPECT_EQ(b->limitedMenu, 1);
    // Hit points are not part of the creating record. They stay 0 until a member-state message
    // brings them.
    EXPECT_EQ(b->hp, 0u);

    // Moves the flag from mate 2 to mate 3 and notifies once, taking the total from 3 to 4.
    team->setLeader(3);
    EXPECT_FALSE(team->getMates()[1]->leader);
    EXPECT_TRUE(team->getMates()[2]->leader);
    EXPECT_EQ(counter.team, 4);

    // Removing an unknown id still tells the listener; the order is kept.
    team->removeTeamMate(99);
    EXPECT_EQ(counter.team, 5);
    team->removeTeamMate(2);
    ASSERT_EQ(team->getMateCount(), 2);
    EXPECT_EQ(team->getMates()[1]->roleId, 3u);
    team->removeTeam();
    EXPECT_EQ(team->getMateCount(), 0);
    // Three for the mates, then one each for the new leader, the unknown id, the removal of mate 2
    // and the removal of the team: 7.
    EXPECT_EQ(counter.team, 7);

    // A negative count, or one larger than the bytes, reads no records.
    Team other;
    // 0x8001 is -32767 as a signed 16-bit count.
    nettest::PacketPtr p = nettest::reply(0xd028, Body().u32(1).u16(0x8001).append(mate(1, "a")));
    other.createTeam(p.get());
    EXPECT_EQ(other.getMateCount(), 0);
    // The count claims 40 records and the bytes hold one. Even that complete record is not taken.
    nettest::PacketPtr q = nettest::reply(0xd028, Body().u32(1).u16(40).append(mate(1, "a")));
    other.createTeam(q.get());
    EXPECT_EQ(other.getMateCount(), 0);
}

TEST_F(TeamTest, MemberStateChangesNotifyOnlyForOnlineMapAndServer) {
    read(0xd028, Body().u32(1).u16(1).append(mate(1, "a")), &Team::createTeam);
    // Creating the team has already notified, so the count restarts here.
    counter.team = 0;
    const quorvel::TeamMate* m = team->getMates()[0];

    // After the role id comes a count of changes, then each change as a kind byte and its value.
    // Kinds 1 to 4 are hp, max hp, mp and max mp, 32 bits each.
    read(0xd02e, Body().u32(1).u8(4).u8(1).u32(500).u8(2).u32(1000).u8(3).u32(7).u8(4).u32(8), &Team::updateTeamMate);
    EXPECT_EQ(m->hp, 500u);
    EXPECT_EQ(m->max_hp, 1000u);
    EXPECT_EQ(m->mp, 7u);
    EXPECT_EQ(m->max_mp, 8u);
    EXPECT_EQ(counter.team, 0);
    // Only two changes: kind 8 is a 16-bit level, and kind 9 carries a name and a profession
    // together. The last 5 is therefore the profession, not the start of a kind 5 change.
    read(0xd02e, Body().u32(1).u8(2).u8(8).u16(41).u8(9).str("renamed").u8(5), &Team::updateTeamMate);
    EXPECT_EQ(m->level, 41);
    EXPECT_EQ(m->name, "renamed");
    EXPECT_EQ(m->profession, 5);
    EXPECT_EQ(counter.team, 0);
    read(0xd02e, Body().u32(1).u8(3).u8(5).u8(0).u8(6).str("cave").u8(7).str("s2"), &Team::updateTeamMate);
    EXPECT_FALSE(m->isOnline);
    EXPECT_EQ(m->mapName, "cave");
    EXPECT_EQ(m->serverName, "s2");
    EXPECT_EQ(counter.team, 1) << "once for the whole message";

    // Kind 12 carries no value: the following byte is the next kind.
    read(0xd02e, Body().u32(1).u8(2).u8(12).u8(1).u32(77), &Team::updateTeamMate);
    // Had kind 12 taken a value, it would have swallowed the 1 that starts the hp change, and 77
    // would never arrive.
    EXPECT_EQ(m->hp, 77u);
    // More changes than bytes: none is applied.
    read(0xd02e, Body().u32(1).u8(60).u8(1).u32(5), &Team::updateTeamMate);
    EXPECT_EQ(m->hp, 77u);
    // A body cut inside its last change applies none of the changes before it.
    read(0xd02e, Body().u32(1).u8(2).u8(1).u32(90).u8(6).u16(4), &Team::updateTeamMate);
    // The hp change to 90 was complete, but the map name announces 4 characters and none follow.
    // The whole message has to be read through before any of it is applied.
    EXPECT_EQ(m->hp, 77u);
    EXPECT_EQ(m->mapName, "cave");
    // An unknown member: nothing read.
    read(0xd02e, Body().u32(5).u8(1).u8(1).u32(1), &Team::updateTeamMate);
    EXPECT_EQ(m->hp, 77u);
}

TEST_F(TeamTest, RobotMatesAreKnownByTheirEightBytes) {
    BotTeam* bots = new BotTeam();
    auto add = [&](uint64_t id) {
        // The mate is handed over to the team even when its id repeats; the test never releases it
        // itself.
        auto* mate = new BotTeamMate();
        nettest::PacketPtr p = nettest::reply(0x2434, Body().id(id).u32(10).u32(20).str("bot").u8(2).u8(0xFF).str("f"));
        mate->read(p.get());
        bots->addMate(mate);
    };
    add(0x0400000000000001ull);
    add(0x0400000000000001ull);
    add(0x0400000000000002ull);
    ASSERT_EQ(bots->getMateCount(), 2);
    EXPECT_EQ(counter.bots, 2) << "the repeated one is not announced";
    // The level here is a single signed byte, 0xFF, unlike the 16 bits in a Team record.
    EXPECT_EQ(bots->getMates()[0]->level, -1);
    EXPECT_EQ(bots->getMates()[0]->maxHp, 20u);

    nettest::PacketPtr up = nettest::reply(0x2435, Body().id(0x0400000000000002ull).u32(5).u32(30));
    bots->updateMate(up.get());
    // The update carries the id and two numbers, and the first becomes hp. It does not notify, so
    // the count stays at 2.
    EXPECT_EQ(bots->getMates()[1]->hp, 5u);
    EXPECT_EQ(counter.bots, 2);

    // The remaining seven bytes are zero, which matches neither mate. As with Team, removing an
    // unknown id still notifies.
    const uint8_t unknown[8] = {9};
    bots->removeMate(unknown);
    EXPECT_EQ(counter.bots, 3);
    // The id 0x0400000000000001 as it lies in the packet, lowest byte first: 01, six zeros, 04.
    const uint8_t first[8] = {1, 0, 0, 0, 0, 0, 0, 4};
    bots->removeMate(first);
    EXPECT_EQ(bots->getMateCount(), 1);
    bots->release();
}

}  // namespace

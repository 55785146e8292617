// The team's test bed: the social test bed's HUD on the sample pack (the
// task/team panel with its heads, the team page, the action popup), the
// heads' pictures copied where pictures are read from, the own player
// "Aster" with role id 7, the team and robot-team messages handed to the
// world's dispatcher, players put on the map, and the team listener's calls
// counted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/features/social/Team.h"
#include "tests/game/features/social/SocialTestSupport.h"

namespace quorvel {
class FunctionMenu;
class Player;
class TeamShow;
class TouchTaskTeam;
}  // namespace quorvel

namespace teamtest {

constexpr uint32_t kOwn = 7;

struct Mate {
    uint32_t roleId;
    std::string name;
    uint8_t online = 1;
    uint8_t profession = 1;
    int16_t level = 10;
    uint8_t limited = 0;
};

// The option ids of a member's popup, in order.
std::vector<int> ids(const quorvel::FunctionMenu* menu);

nettest::Body mateRecord(const Mate& m);
// 0xd028: the leader, then the records.
nettest::Body teamBody(uint32_t leader, const std::vector<Mate>& mates);
// 0xd02e with changes 1 and 2.
nettest::Body hitPoints(uint32_t roleId, uint32_t hp, uint32_t maxHp);
// 0x2434 of robot mate n.
nettest::Body robotMate(uint8_t n, const std::string& name, uint32_t hp = 100, uint32_t maxHp = 200);

struct Counter : quorvel::TeamUpdateListener {
    int calls = 0;
    void onTeamUpdate() override { ++calls; }
};

class TeamTestBed : public socialtest::SocialTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override;
    void TearDown() override;

    // The own player and Bryn (8), Corin (9), online, led by the player.
    void formThree(uint32_t leader = kOwn);
    quorvel::Player* putPlayer(uint32_t roleId, uint32_t unitNumber);
    static quorvel::TeamShow* heads();
    static quorvel::TouchTaskTeam* panel();
    static quorvel::Team* team();
    static quorvel::BotTeam* bots();
    // The role ids the heads show, 0 for a free head.
    static std::vector<uint32_t> headIds();
    static bool teamButtonShown();
    static bool leaderMarkShown();
    static std::string label(const std::string& name);
    static float barWidth(int head);

    Counter counter;
};

}  // namespace teamtest

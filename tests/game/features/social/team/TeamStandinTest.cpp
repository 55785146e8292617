// The sample world's team answers (tools/standin/world_team.py, written from
// the wire layouts, not from the client) decode with the client's own
// readers to their end: the team of four, the mates' and Bryn's hit points,
// Bryn on the map, the robot mate and its leave with the team, the
// replies, the echoed removal and leader, the refused removal of Dara and a team invitation's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/MessageTypes.h"
#include "game/net/Response.h"
#include "game/net/TeamMessages.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(TeamStandin, EveryAnswerDecodesToItsEnd) {
    // Asked to remove Rowan (2001) and to hand the lead to Bryn (2201).
    const auto all = nettest::standinAnswers(
        "import world_team\ninto = world_team.replies()\n"
        "# Bryn's hit points, pushed every 5 s.\n"
        "into['0x0001'] = [a for step in world_team.loops()[0]['steps'] for a in step]\n"
        "asked = {'0xd016': bytes(12) + (2001).to_bytes(4, 'little'),\n"
        "         '0xd022': bytes(12) + (2201).to_bytes(4, 'little')}\n");
    std::vector<uint32_t> leaders;
    std::vector<std::string> invited;
    std::vector<std::string> votes;
    int robots = 0;
    std::vector<std::string> robotsAdded, robotsRemoved;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case msg::kTeamCreated: {
                TeamCreatedReply r;
                EXPECT_TRUE(r.decode(p));
                leaders.push_back(r.leaderId);
                EXPECT_EQ(r.mates.size(), 4u);
                if (r.mates.size() == 4) {
                    EXPECT_TRUE(r.mates[0].leader);
                    EXPECT_EQ(r.mates[1].name, "Bryn");
                    EXPECT_FALSE(r.mates[3].isOnline) << "Dara";
                }
                return true;
            }
            case msg::kTeamMemberHpD02e: {
                TeamMateChanges c;
                EXPECT_TRUE(c.decode(p));
                EXPECT_FALSE(c.changes.empty());
                return true;
            }
            case msg::kRobotMateAdded + 0: {
                BotMateRecord b;
                EXPECT_TRUE(b.read(p));
                EXPECT_EQ(b.name, "Iron Warden");
                ++robots;
                robotsAdded.emplace_back(b.unitId.begin(), b.unitId.end());
                return true;
            }
            case msg::kRobotMateRemoved: {
                uint8_t id[8] = {};
                p->readUnitIdBytes(id);
                EXPECT_EQ(a.request, "0xd020") << "only a leave sends the robot mate away";
                robotsRemoved.emplace_back(id, id + 8);
                return true;
            }
            case msg::kTeamMemberRemoved:
                EXPECT_EQ(p->readInt(), 2001u) << a.request;
                return true;
            case msg::kTeamLeaderChanged:
                EXPECT_EQ(p->readInt(), 2201u);
                return true;
            case msg::kTeamRemoved: return true;
            case 0x900e:  // Bryn's role record: id, name, five bytes, a string
                p->readInt();
                EXPECT_EQ(p->readString(), "Bryn");
                for (int i = 0; i < 5; ++i) p->readByte();
                p->readString();
                return true;
            case 0x9006:  // his entry: id, pixels, facing, the combat fields
                for (int i = 0; i < 13; ++i) p->readByte();
                EXPECT_EQ(p->readInt(), 2201u);
                for (int i = 0; i < 25; ++i) p->readByte();
                return true;
            case 0xd017: case 0xd021: case 0xd023:
                EXPECT_TRUE(p->readString().empty());
                return true;
            case 0x430e:  // the kick vote put to the team, or refused with why
                votes.push_back(a.flag == 0 ? "0" : "1 " + Response::readServerMessage(p));
                return true;
            case 0xd015:  // GameWorld: the invitation's text, shown whatever the flag
                invited.push_back(std::to_string(p->getFlag()) + " " + p->readString());
                return true;
            default: return false;
        }
    });
    // The accept's lists, then the same again for a login with the team kept.
    EXPECT_EQ(leaders, (std::vector<uint32_t>{1001, 1002, 1101, 1003, 1101, 1001, 1002, 1101, 1003, 1101}))
        << "Aster's, Lark's, Wren's, Thorne's and any other role's";
    EXPECT_EQ(robots, 1);
    EXPECT_EQ(robotsRemoved, robotsAdded) << "the leave removes the robot mate the accept added";
    EXPECT_TRUE(seen.count("0xd017")) << "the refusal too";
    // Each player of the map is invited by name; Dara, offline, and anyone
    // else are refused with why.
    EXPECT_EQ(invited, (std::vector<std::string>{
                           "0 Your team invitation was sent to Bryn.", "0 Your team invitation was sent to Corin.",
                           "1 Dara is offline.", "0 Your team invitation was sent to Rowan.",
                           "1 That player cannot be invited now."}));
    // A vote against each mate (Bryn, Rowan, Dara), then against anyone else.
    EXPECT_EQ(votes, (std::vector<std::string>{"0", "0", "0", "1 Only a mate of your team can be voted out."}));
}

}  // namespace

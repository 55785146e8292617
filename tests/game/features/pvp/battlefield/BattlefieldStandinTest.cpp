// The sample world's battlefield and arena answers (tools/standin/
// world_pvp.py, written from the wire layouts, not from the client) decode
// with the client's own readers to their end: the list and the menu, the
// queues' answers and refusals, the battlefield's map, pushes and result,
// the arena's question, map, states and result, sparring and worship.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcReplies.h"
#include "game/net/PVPNotifyToEntry.h"
#include "game/net/Response.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;
using namespace quorvel;

// Tells only that decode() accepted the body. Whether it was read to its end is checked after the
// switch, by what remains in the packet.
bool decodedWhole(Response& r, NetPackage* p) { return r.decode(p); }

// The player's arena points as a session starts (world_pvp.STANDING).
constexpr uint32_t kArenaPoints = 1860;

// Each answer passes through one loop: its type and flag choose the reader, the reader consumes
// the body, and the checks after the switch demand that nothing is left. What was seen on the way
// is gathered in three containers and compared at the end, so an answer that is no longer given
// fails as well as one that decodes badly.
TEST(BattlefieldStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = nettest::standinAnswers("import world, world_pvp\ninto = world_pvp.replies()\n");
    std::map<std::string, int> mapKinds;
    std::set<std::string> seen;
    std::map<std::string, int> refusals;
    for (const Answer& a : all) {
        SCOPED_TRACE(a.request + " -> " + a.reply);
        // Base 16 lets stoi take the "0x" prefix the reply names carry.
        const uint16_t type = uint16_t(std::stoi(a.reply, nullptr, 16));
        nettest::PacketPtr p = nettest::reply(type, a.body, uint8_t(a.flag));
        seen.insert(a.reply);
        // A flag other than 0 marks a refusal, whose body is a server message and not the usual
        // layout. The menu reply is the exception: it goes to its own reader whatever its flag is.
        if (a.flag != 0 && type != PvpResponseToMenuInfo::kTypeField) {
            ++refusals[a.reply];
            EXPECT_FALSE(Response::readServerMessage(p.get()).empty());
        } else {
            switch (type) {
                case 0x9001: {
                    // Fresh user data for each map, so no scene kind from an earlier answer can
                    // show through. The kind is kept under the request that led to the map, not
                    // under the reply.
                    UserData data;
                    (void)data.readMapInfo(p.get());
                    mapKinds[a.request] = data.scene().sceneKind;
                    break;
                }
                case msg::battlefield::kListReply: {
                    BattlefieldListResponse r;
                    EXPECT_TRUE(decodedWhole(r, p.get()));
                    EXPECT_EQ(r.entries.size(), 3u);
                    break;
                }
                case msg::arena::kMenuReply: {
                    PvpResponseToMenuInfo r;
                    EXPECT_TRUE(decodedWhole(r, p.get()));
                    EXPECT_EQ(r.entries.size(), 4u);
                    break;
                }
                case msg::battlefield::kHelpReply: case msg::arena::kHelpReply: case msg::kDuelInvitation: {
                    EXPECT_FALSE(p->readString().empty());
                    // Help texts end after the string; only the duel invitation has a number
                    // behind it, which must be read or it would count as left over.
                    if (type == msg::kDuelInvitation) p->readInt();
                    break;
                }
                case msg::battlefield::kJoinReply: {
                    BattlefieldJoinReply r;
                    EXPECT_TRUE(r.decode(p.get()));
                    EXPECT_GT(r.waitSeconds, 0);
                    break;
                }
                // The values are not checked, but reading them moves the packet on for the check
                // after the switch.
                case msg::kBattlefieldInvitation: p->readString(); p->readInt(); break;
                case msg::battlefield::kState: {
                    BattlefieldState r;
                    EXPECT_TRUE(r.decode(p.get()));
                    EXPECT_EQ(r.phase, 2);
                    break;
                }
                case msg::battlefield::kScore: {
                    BattlefieldScore r;
                    EXPECT_TRUE(r.decode(p.get()));
                    break;
                }
                case msg::battlefield::kTarget: case msg::battlefield::kTimeLeft: {
                    BattlefieldNumber r;
                    // The second argument tells the reader which of two widths to expect: the time
                    // left takes four bytes, the target two.
                    EXPECT_TRUE(r.decode(p.get(), type == msg::battlefield::kTimeLeft));
                    break;
                }
                case msg::battlefield::kResult: {
                    BattlefieldResultResponse r;
                    EXPECT_TRUE(decodedWhole(r, p.get()));
                    EXPECT_EQ(r.outcome, 1);
                    EXPECT_EQ(r.firstCamp.size(), 3u);
                    // The cast reads the value as signed, so that a loss of 5 compares as -5.
                    EXPECT_EQ(int32_t(r.secondCamp[0].values[6]), -5);
                    break;
                }
                case msg::battlefield::kQueueLeaveReply: EXPECT_EQ(p->readByte(), 1); break;
                case msg::arena::kQueueUpReply: {
                    PVPResponseToQueueUp r;
                    EXPECT_TRUE(r.decode(p.get()));
                    break;
                }
                case PVPNotifyToEntry::kTypeField: {
                    PVPNotifyToEntry r;
                    EXPECT_TRUE(r.decode(p.get()));
                    break;
                }
                case PVPNotifyToFightState::kTypeField: {
                    PVPNotifyToFightState r;
                    EXPECT_TRUE(r.decode(p.get()));
                    break;
                }
                case PVPNotifyToFightResult::kTypeField: {
                    PVPNotifyToFightResult r;
                    EXPECT_TRUE(r.decode(p.get()));
                    // The player: the entered role (outside a session the sample's first).
                    EXPECT_EQ(r.first.name, "Aster");
                    EXPECT_EQ(r.second.change, -12);
                    // Unsigned addition wraps, so the sum also holds for a loss: with a change of
                    // -12 the expected value would be 1848.
                    EXPECT_EQ(r.first.value6, kArenaPoints + uint32_t(r.first.change))
                        << "the rating: the session's arena points the gain raised";
                    break;
                }
                // Nothing is read, so this message passes only with an empty body.
                case msg::kArenaBattleAgain: break;
                case msg::kArenaLearningResult: {
                    PvpLearnOutcome r;
                    EXPECT_TRUE(r.decode(p.get()));
                    break;
                }
                case msg::npc::kWorshipped: p->readInt(); p->readInt(); break;
                default:
                    // Skips the checks below, which would fail on a body nobody has read. The type
                    // was already noted in `seen`.
                    continue;  // the sample map's own units
            }
        }
        // Both checks are needed: a body longer than its reader expects leaves a valid packet with
        // bytes over, which only the second one catches.
        EXPECT_TRUE(p->isValid());
        EXPECT_EQ(p->remaining(), 0u);
    }
    // Of the requests that bring a map, only 0x5c03 leads to the battlefield's kind 2. Comparing
    // the whole map also fails on a request that is not listed.
    EXPECT_EQ(mapKinds, (std::map<std::string, int>{{"0x5c03", 2}, {"0x5c0f", 0}, {"0x5c24", 0}, {"0x5c2b", 0}}));
    // The still world's first arena queue, and each queue left out of it.
    EXPECT_EQ(refusals, (std::map<std::string, int>{{"0x5c0e", 1}, {"0x5c20", 1}, {"0x5c22", 1}}));
    // `seen` is a set, so a count of 1 means that the reply came at least once, not exactly once.
    // 0x5c0e and 0x5c20 are listed here and among the refusals, and a refusal alone would be
    // enough to mark them as seen.
    for (const char* reply : {"0x5c0c", "0x5c0a", "0x5c01", "0x5c02", "0x5c05", "0x5c06", "0x5c07", "0x5c08",
                              "0x5c04", "0x5c0e", "0x5c28", "0x5c18", "0x5c20", "0x5c23", "0x5c25", "0x5c26",
                              "0x5c2c", "0x5c31", "0x5c34", "0x5c41"}) {
        EXPECT_EQ(seen.count(reply), 1u) << reply;
    }
}

}  // namespace

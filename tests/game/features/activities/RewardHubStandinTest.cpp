// The sample world's answers to the rewards hub's pages and the online-time
// gift bag (tools/standin/world_rewards.py, written from the wire layouts),
// the reward items' pop-ups among them, decode with the client's own
// readers to their end; and the readers'
// edges: counts the bytes cannot hold and a negative sign-in count.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/QuizMessages.h"
#include "game/net/RewardHubMessages.h"
#include "game/net/RewardMessages.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using nettest::StandinAnswer;
using quorvel::NetPackage;

// Runs the hub's replies through the client's own decoders in two ways. The first test walks the
// sample world's answers, picks a reader by packet type and keeps tallies that are checked after
// the walk. The second feeds in hand-built bodies that are too short for what they announce, then
// looks at the fields of the request objects. hubWhole decodes into a fresh reply and returns the
// result; its instances share one signature, so the case table can hold them as plain function
// pointers.
template <class T>
bool hubWhole(NetPackage* p) {
    T reply;
    return reply.decode(p);
}

TEST(RewardHubStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers(
        "import world, world_rewards\ninto = world.extend({}, world_rewards.hub_replies())\n");
    // The lambda sees one answer at a time, so these totals live outside it and are captured by
    // reference.
    int entryStates = 0, refusals = 0, rewardItems = 0, handedOver = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const StandinAnswer& a, NetPackage* p) {
        refusals += a.flag != 0;
        // Refusals are handled before the switch because their body is an error text and not the
        // layout of their type. Building the response with the packet's own type lets one class
        // read them all, and an empty text fails.
        if (a.flag != 0) {
            quorvel::RewardClaimResponse refusal{p->getType()};
            return refusal.decode(p) && !refusal.errorText.empty();
        }
        switch (p->getType()) {
            case 0x5301: {
                quorvel::PKRewardResponse r;
                return r.decode(p) && r.categories.size() == 3 && r.pointsMax == 500;
            }
            case 0x5303: {
                quorvel::SUBRewardResponse r;
                if (!r.decode(p) || r.entries.size() != 4) return false;
                // Each state sets its own bit, so states 0 to 3 give 1 + 2 + 4 + 8 = 0b1111. A
                // missing state leaves a gap and a state of 4 adds 16; either fails the check
                // below.
                for (const auto& e : r.entries) entryStates |= 1 << e.state;
                return true;
            }
            case 0x5318: {
                quorvel::UpdateResResponse r;
                return r.decode(p) && r.packId == 30 && !r.text.empty();
            }
            case 0x531c: return hubWhole<quorvel::AchievementPointsReply>(p);
            case 0x5401: {
                quorvel::ActivityPointsResponse r;
                return r.decode(p) && r.boxes.size() == 4 && r.activities.size() == 6;
            }
            case 0x2820: {
                quorvel::WalkPlaceReply r;
                return r.read(p) && r.mapId == 1;
            }
            case 0x5311: {
                quorvel::SignInCalendarResponse r;
                return r.decode(p) && r.daysSigned == 4;
            }
            case 0x5313: {
                quorvel::SignInRewardResponse r;
                return r.decode(p) && r.rewards.size() == 5;
            }
            case 0x4c0d: p->readString(); return true;
            case 0x530c: {
                quorvel::OnLineBigRewardResponse r;
                return r.decode(p) && r.gifts.size() == 4;
            }
            // The byte and the two ints are read only to move past them; their values are not
            // checked.
            case 0x5309: {
                p->readByte();
                p->readInt();
                p->readInt();
                return true;
            }
            case 0x540a:
            case 0x5307: {
                // A points box's or an activity's reward item (0x540a), a
                // sign-in's or an online gift's (0x5307), as its pop-up shows it.
                quorvel::PropItemDetailInfoReponse d;
                // An item that does not decode returns before it is counted.
                if (!d.decode(p)) return false;
                ++rewardItems;
                return !d.name.empty();
            }
            // Nothing is read for these three types.
            case 0x5305: case 0x5315: case 0x530e: return true;
            case 0x2504: {
                // A claim's goods handed into the bag: u8 op 0, the new mark, one record.
                if (p->readByte() != 0) return false;
                // The mark's value does not matter here, but it has to be read so that the next
                // read lands on the count.
                p->readByte();
                if (p->readShort() != 1) return false;
                auto* item = new quorvel::PropItemDisplay(true);
                item->read(p);
                // The result is kept before release, since the item must not be touched once its
                // reference is given up.
                const bool named = !item->name.empty();
                item->release();
                ++handedOver;
                return named;
            }
            // A type without a case fails the walk, so a new kind of answer needs a case here and
            // an entry in the set below.
            default: return false;
        }
    });
    EXPECT_EQ(entryStates, 0b1111) << "entries in each of the four states";
    // The three are one sign-in claim and one item asked for through each of the two details.
    EXPECT_EQ(refusals, 3) << "one refused sign-in claim, a reward item not offered to either detail";
    EXPECT_EQ(rewardItems, 12) << "every reward item answers both details";
    // Comparing whole sets fails on a type that never came as well as on an unexpected one.
    EXPECT_EQ(seen, (std::set<std::string>{"0x5301", "0x5303", "0x5305", "0x531c", "0x5318", "0x5401", "0x2820",
                                           "0x5311", "0x5313", "0x5315", "0x4c0d", "0x530c", "0x530e",
                                           "0x5309", "0x540a", "0x5307", "0x2504"}));
    EXPECT_EQ(handedOver, 3) << "the sign-in reward's, the online gift's and the gift code's goods";
}

TEST(RewardHubMessages, CountsTheBytesCannotHoldFailAndANegativeSignInCountIsNone) {
    struct Case {
        const char* what;
        uint16_t type;
        nettest::Body body;
        bool (*decode)(NetPackage*);
    };
    // In the list cases the count promises more than follows. "categories" announces two: the
    // first takes 4 + 4 + 1 + 1 + 1 = 11 bytes, and only 4 are left for the second. "activities"
    // announces 0x10000001, which wraps to 16 if multiplied by 16 in 32 bits, so a length check
    // done that way would let it through. The last two cases have no list and simply end too
    // early.
    const Case cases[] = {
        {"categories", 0x5301, nettest::Body().u16(2).u32(1).u32(1).u8(0).u8(0).u8(0).u32(9),
         &hubWhole<quorvel::PKRewardResponse>},
        {"entries", 0x5303, nettest::Body().u32(0).u8(0).u8(0).u8(0).u16(300), &hubWhole<quorvel::SUBRewardResponse>},
        {"boxes", 0x5401, nettest::Body().u32(1).u8(9).u32(1), &hubWhole<quorvel::ActivityPointsResponse>},
        {"activities", 0x5401, nettest::Body().u32(1).u8(0).u32(0x10000001), &hubWhole<quorvel::ActivityPointsResponse>},
        {"sign-in rewards", 0x5313, nettest::Body().u16(3).u32(1), &hubWhole<quorvel::SignInRewardResponse>},
        {"gifts", 0x530c, nettest::Body().u16(70).u32(1), &hubWhole<quorvel::OnLineBigRewardResponse>},
        {"a short resource answer", 0x5318, nettest::Body().str("x").u16(1), &hubWhole<quorvel::UpdateResResponse>},
        {"short points", 0x531c, nettest::Body().u16(1), &hubWhole<quorvel::AchievementPointsReply>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nettest::PacketPtr p = nettest::reply(c.type, c.body.bytes(), 0);
        EXPECT_FALSE(c.decode(p.get()));
    }
    // 0xFFFF is -1 as a signed 16-bit number. Read as 65535 it would fail like the cases above;
    // here decoding must succeed with an empty list.
    nettest::PacketPtr p = nettest::reply(0x5313, nettest::Body().u16(0xFFFF).bytes(), 0);
    quorvel::SignInRewardResponse none;
    ASSERT_TRUE(none.decode(p.get()));
    EXPECT_TRUE(none.rewards.empty());

    // The requests' bodies.
    quorvel::GetRewardRequset claim(3, 12);
    // The setter replaces the 12 given to the constructor and leaves category 3 alone.
    claim.setEntryId(14);
    EXPECT_EQ(claim.getType(), 0x5304);
    EXPECT_EQ(claim.getCategoryId(), 3u);
    EXPECT_EQ(claim.getEntryId(), 14u);
    quorvel::UpdateResRequset fetch(1, 2);
    EXPECT_EQ(fetch.getType(), 0x5317);
    quorvel::SUBRewardRequest entries(5);
    EXPECT_EQ(entries.getType(), 0x5302);
    EXPECT_EQ(entries.getCategoryId(), 5u);
}

}  // namespace

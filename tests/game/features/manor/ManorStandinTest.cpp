// The sample world's manor answers and its ripe-crops push
// (tools/standin/world_manor.py, written from the wire layouts) decode with
// the client's own readers to their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/net/ItemDetailMessages.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/ManorMessages.h"
#include "game/net/ManorSeedListReply.h"
#include "game/net/ManorViewReplies.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using nettest::StandinAnswer;
using quorvel::NetPackage;
namespace mm = quorvel::msg::manor;

template <class T>
bool whole(NetPackage* p) {
    T reply;
    return reply.decode(p);
}

TEST(ManorStandin, EveryAnswerAndThePushDecodeToTheirEnd) {
    const auto all = nettest::standinAnswers(
        "import sys, types, world, world_manor\n"
        "into = world_manor.replies()\n"
        "into['0xff00'] = [world_manor.ripe_notice()]\n"
        // Each action runs on a new world, whose plays are all there: the
        // free play once more on a manor whose plays are spent, for the
        // paid play's question.
        "spent = types.ModuleType('world_manor_spent')\n"
        "def _run(state, action, request, reply_type):\n"
        "    world_manor._plays(state)['left'] = 0\n"
        "    return world_manor.run(state, dict(action, module='world_manor'), request, reply_type)\n"
        "spent.run = _run\n"
        "sys.modules['world_manor_spent'] = spent\n"
        "into['0x6312'].append(dict(into['0x6312'][0], module='world_manor_spent'))\n"
        // The friend list's pages and Rowan (2001), a friend of the sample
        // roles: his manor and its watering; a page past the last and a
        // stranger's manor refused.
        "import struct\n"
        "ask = lambda body: bytes(12) + body\n"
        "asked = {'0x6303': [ask(bytes([50, 1])), ask(bytes([50, 2]))],\n"
        "         '0x6304': [ask(struct.pack('<I', 2001)), ask(struct.pack('<I', 9999))],\n"
        "         '0x630e': [ask(struct.pack('<IB', 2001, 0))]}\n");
    int tenFields = 0, games = 0;
    std::map<int, int> refusals;  // by flag
    const auto seen = nettest::decodeEveryAnswer(all, [&](const StandinAnswer& a, NetPackage* p) {
        if (a.flag != 0) {
            // The questions the manor turns into pop-ups: a flag and a text.
            ++refusals[a.flag];
            return !p->readString().empty();
        }
        switch (p->getType()) {
            case mm::kInfoReply: {
                quorvel::ManorInfoReply r;
                tenFields += r.decode(p) && r.fields.size() == 10;
                return true;
            }
            case mm::kFriendPageReply: {
                quorvel::ManorFriendPageReply r;
                return r.decode(p) && !r.entries.empty() && r.pages == 1;
            }
            case mm::kVisitReply: return whole<quorvel::ManorFriendManorReply>(p);
            case mm::kOpenFieldReply: return whole<quorvel::ManorFieldOpenedReply>(p);
            case mm::kPlantReply: return whole<quorvel::ManorPlantedReply>(p);
            case mm::kFieldUpdate: return whole<quorvel::ManorFieldUpdateReply>(p);
            case mm::kHarvestReply: return whole<quorvel::ManorHarvestReply>(p);
            case mm::kWaterReply: return whole<quorvel::ManorWateringReply>(p);
            case mm::kHarvestPriceReply:
            case mm::kFieldPriceReply: return whole<quorvel::ManorPriceReply>(p);
            case mm::kPlaysReply: return whole<quorvel::ManorPlaysReply>(p);
            case mm::kGameReply: {
                quorvel::ManorGameReply r;
                games += r.decode(p) && r.showRules && !r.formations.empty();
                return true;
            }
            case mm::kTimeReductionReply: return whole<quorvel::ManorTimeReductionReply>(p);
            case mm::kFriendRefreshReply: return whole<quorvel::ManorFriendRefreshReply>(p);
            case quorvel::ManorSeedListReply::kTypeField: return whole<quorvel::ManorSeedListReply>(p);
            case quorvel::msg::items::kSeedDetailReply: return whole<quorvel::PropItemDetailInfoReponse>(p);
            case quorvel::msg::kManorHarvestReady: return true;
            case 0x350c:  // the paid play's price: u8 currency, i32, u32, text, u8
                p->readByte();
                EXPECT_EQ(int32_t(p->readInt()), -5);
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(tenFields, 1);
    EXPECT_EQ(games, 2) << "a free play and a paid one";
    // The harvest-all question and the two VIP fields above the player's
    // level; the rest are the world's own refusals (a session's harvest,
    // sowing and opening asked without a field here, a page of no friends,
    // a stranger's manor), their text read as every refusal's.
    EXPECT_EQ(refusals[30], 1);
    EXPECT_EQ(refusals[8], 2);
    EXPECT_EQ(refusals.size(), 2u);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const StandinAnswer& a) {
        return a.reply == "0xd048" && a.failure;
    })) << "a stranger's manor refused";
    // The paid play's question, the world's own refusal (its text read as
    // every refusal's), once the free plays are spent.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const StandinAnswer& a) {
        return a.reply == "0xd072" && a.flag == 37 && a.failure;
    })) << "the paid play's question";
    const std::set<std::string> expected = {"0xd046", "0xd047", "0xd048", "0x6306", "0x6308", "0xd049",
                                            "0x630c", "0xd04a", "0xd04c", "0xd04d", "0xd071", "0xd072",
                                            "0xd073", "0x6315", "0x6317", "0x6319", "0xd04e", "0x350c"};
    EXPECT_EQ(seen, expected);
}

}  // namespace

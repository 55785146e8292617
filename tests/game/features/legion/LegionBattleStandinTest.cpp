// The sample world's legion battle answers (tools/standin/world_legion_battle.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end: the information with its countdown,
// both rankings (the legion ranking refused first; a role in no legion is
// not placed there), the confirmation, the notice, the result and its gold,
// and Herald Brand on the map offering the battle.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/features/npc_services/NpcEntries.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/Response.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using namespace quorvel;
namespace lb = msg::legionbattle;

TEST(LegionBattleStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers(
        "import world, world_legion_battle\n"
        "into = world_legion_battle.replies()\n"
        "into['0x2006'] = world_legion_battle.units()\n");
    std::map<std::string, std::string> refusals;
    std::map<uint16_t, int32_t> ownRanks;
    std::map<uint16_t, size_t> rows;
    bool heraldOffersBattle = false;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a, NetPackage* p) {
        if (Response::isErrorReply(p)) {
            refusals[a.reply] = Response::readServerMessage(p);
            return true;
        }
        switch (p->getType()) {
            case lb::kInfoReply: {
                LegionBattleInfoResponse r;
                if (!r.decode(p)) return false;
                EXPECT_EQ(r.countdownSeconds, 10);
                EXPECT_EQ(r.qcanValue, 3);
                EXPECT_GE(r.fighters[0].value, 1) << "the fighters' rows show";
                return true;
            }
            case lb::kPersonListReply:
            case lb::kLegionListReply: {
                LegionBattleLBResponse r(p->getType());
                if (!r.decode(p)) return false;
                ownRanks[p->getType()] = r.ownRank;
                rows[p->getType()] = r.rows.size();
                return true;
            }
            case lb::kQcanReply: return true;  // a good answer has no body
            case lb::kNotice: {
                std::string text;
                return readLegionBattleText(p, text) && !text.empty();
            }
            case lb::kResult: {
                LegionBattleResultResponse r;
                if (!r.decode(p)) return false;
                EXPECT_GE(r.historyAmount(), 1) << "the result enters the history";
                EXPECT_EQ(r.tx22Count, 2);
                return true;
            }
            case 0x350c: {
                // The result's gold paid into the wallet: kind 4, more.
                EXPECT_EQ(p->readByte(), 4);
                EXPECT_EQ(int32_t(p->readInt()), 500);
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            }
            case 0x9002: {
                p->readInt();
                p->readShort();
                p->readShort();
                p->readShort();
                EXPECT_EQ(p->readString(), "Herald Brand");
                p->readString();
                p->readByte();
                for (const NpcEntry& e : planNpcEntries(p->readInt()).entries) heraldOffersBattle |= e.label == 14;
                return true;
            }
            case 0x9006: {
                for (int i = 0; i < 8; ++i) p->readByte();
                p->readShort();
                p->readShort();
                p->readByte();
                EXPECT_EQ(p->readInt(), 5007u);
                p->readByte();
                return true;
            }
            default: return false;
        }
    });
    EXPECT_EQ(seen, (std::set<std::string>{"0xd091", "0xd094", "0xd096", "0xd098", "0x6b01", "0x6b02", "0x350c",
                                            "0x9002", "0x9006"}));
    EXPECT_EQ(refusals, (std::map<std::string, std::string>{{"0xd096", "Ranking closed"}}));
    EXPECT_EQ(ownRanks, (std::map<uint16_t, int32_t>{{lb::kPersonListReply, 5}, {lb::kLegionListReply, 0}}));
    EXPECT_EQ(rows, (std::map<uint16_t, size_t>{{lb::kPersonListReply, 10u}, {lb::kLegionListReply, 6u}}));
    EXPECT_TRUE(heraldOffersBattle) << "function bit 15 gives label 14";
}

}  // namespace

// The sample world's divining window (tools/standin/world_soul.py, written
// from the wire layouts, not from the client) decodes with the client's
// own readers to its end: the level that opens three worn slots, the state
// with three worn cards and nine pack cards (two junk, one locked, one
// upgrading) in a pack of twelve, one and five divined cards, and the
// refused five-times divining.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/features/soul/CLicensing.h"
#include "game/net/BloodSoulMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(BloodSoulStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers("import world_soul\ninto = world_soul.blood_soul_replies()\n");
    std::set<size_t> divined;
    std::set<std::string> refusals;
    int level = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        switch (p->getType()) {
            case msg::kLevelUp:
                level = p->readByte();
                for (int i = 0; i < 6; ++i) p->readInt();
                return true;
            case msg::bloodsoul::kInfoReply: {
                auto r = decodeReply<BloodSoulInfoResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (!r) return true;
                EXPECT_EQ(r->wornCards.size(), 3u);
                EXPECT_EQ(r->capacity, 12);
                EXPECT_EQ(r->packCards.size(), 9u);
                int junk = 0, locked = 0, upgrading = 0;
                for (const BloodSoulCard& c : r->packCards) {
                    junk += c.isJunk();
                    locked += c.state == BloodSoulCard::kStateLocked;
                    upgrading += c.state == BloodSoulCard::kStateUpgrading;
                    EXPECT_LT(c.slot, r->capacity);
                }
                EXPECT_EQ(junk, 2);
                EXPECT_EQ(locked, 1);
                EXPECT_EQ(upgrading, 1);
                EXPECT_GT(r->strength, 0u);
                return true;
            }
            case msg::bloodsoul::kDivineReply: {
                std::string text;
                auto r = decodeReply<DivineResultResponse>(p, p->getType(), &text);
                if (!r) {
                    EXPECT_NE(p->getFlag(), 0);
                    refusals.insert(text);
                    return true;
                }
                divined.insert(r->cards.size());
                EXPECT_EQ(r->notice.empty(), r->cards.size() == 1) << "the five-times divining has its notice";
                return true;
            }
            case msg::kCurrencyChanged:
                // A live world's divining takes its price from the wallet.
                nettest::readMoneyPush(p);
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(quorvel::CLicensing::openSlots(level), 3) << "three worn cards, three open slots";
    EXPECT_EQ(divined, (std::set<size_t>{1, 5}));
    EXPECT_EQ(refusals, (std::set<std::string>{"Not enough gold."}));
}

}  // namespace

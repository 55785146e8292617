// The sample world's card operations (tools/standin/world_soul.py, written
// from the wire layouts, not from the client) decode with the client's own
// readers to their end: details, put on and take off with their pushes,
// the sale and the locked card's refusal, the lock, the devour window with
// three candidates and the upgrade offered, the devours, the upgrade's
// quote, start, status and speed-up, and the wallet's change the upgrade
// and the speed-up pay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/net/BloodSoulMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

template <class T>
bool decodes(NetPackage* p, std::set<std::string>* refusals = nullptr) {
    std::string text;
    auto r = quorvel::decodeReply<T>(p, p->getType(), &text);
    if (!r && refusals != nullptr && p->getFlag() != 0) refusals->insert(text);
    EXPECT_TRUE(r || p->getFlag() != 0) << std::hex << p->getType();
    return true;
}

TEST(CardOpsStandin, EveryAnswerDecodesToItsEnd) {
    // The session's card operations for the sample's cards: the Stone's
    // (2001) and Ember's (1001) details, the Stone's devour window, every
    // candidate devoured into it, its upgrade started, the status of Dusk's
    // running one (2003) and of the Stone's, Dusk sped up, Frost (1002)
    // taken off, Venom (2002) and Tide (2006) sold, the Stone locked.
    const auto all = nettest::standinAnswers(
        "import struct, world_soul\ninto = world_soul.card_op_replies()\n"
        "card = lambda n, lead=b'': bytes(12) + lead + struct.pack('<Q', n)\n"
        "asked = {'0x610e': card(2001) + bytes(8), '0x6117': card(2001), '0x6119': [card(2003), card(2001)],"
        " '0x611b': card(2003), '0x6104': card(1002, b'\\x02'), '0x610c': card(2001),"
        " '0x610a': [card(2001), card(1001)], '0x6108': [card(2002), card(2006)], '0x6113': card(2001) + b'\\x01'}\n");
    std::set<std::string> refusals;
    size_t candidates = 0;
    bool offered = false;
    std::set<uint32_t> statusSeconds;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        namespace b = msg::bloodsoul;
        switch (p->getType()) {
            case b::kDetailReply: return decodes<CardDetailResponse>(p);
            case b::kWearReply: return decodes<CardWearResponse>(p);
            case b::kWornPush:
            case b::kPackPush: return decodes<CardPushResponse>(p);
            case b::kStateReply: return decodes<CardStateResponse>(p);
            case b::kDevourReply: return decodes<DevourResponse>(p);
            case b::kQuoteReply: return decodes<UpgradeQuoteResponse>(p);
            case quorvel::msg::kCurrencyChanged: {
                // u8 currency, i32 change, u32 total, str, u8.
                p->readByte();
                EXPECT_LT(int32_t(p->readInt()), 0) << "paid";
                p->readInt();
                p->readString();
                p->readByte();
                EXPECT_TRUE(p->isValid());
                return true;
            }
            case b::kSellReply:
            case b::kUpgradeStartReply:
            case b::kSpeedUpReply:
                if (p->getFlag() != 0) refusals.insert(Response::readServerMessage(p));
                return true;
            case b::kDevourOpenReply: {
                auto r = decodeReply<DevourOpenResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) {
                    candidates = r->candidateIds.size();
                    offered = r->upgradeOffered;
                }
                return true;
            }
            case b::kStatusReply: {
                auto r = decodeReply<UpgradeStatusResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) statusSeconds.insert(r->secondsLeft);
                return true;
            }
            default: return false;
        }
    });
    EXPECT_GE(seen.size(), 10u);
    // The locked Venom's sale is refused (a failure, not decoded), the
    // Tide's sold.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& a) { return a.request == "0x6108" && a.failure; }), 1);
    EXPECT_TRUE(refusals.empty()) << *refusals.begin();
    EXPECT_EQ(candidates, 3u);
    EXPECT_TRUE(offered);
    // Each status on a session's first state: Dusk's upgrade ran out, the
    // Stone's is not running (a running one's seconds: WorldStateStandinTest).
    EXPECT_EQ(statusSeconds, (std::set<uint32_t>{0}));
}

}  // namespace

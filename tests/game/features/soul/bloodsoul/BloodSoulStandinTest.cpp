// The sample world's divining window (tools/standin/world_soul.py, written
// from the wire layouts, not from the client) decodes with the client's
// own readers to its end: the level that opens three worn slots, the state
// with three worn cards and nine pack cards (two junk, one locked, one
// upgrading) in a pack of twelve, one and five divined cards, the
// refused five-times divining and the pack list; on a session, the pack
// list follows what was divined and sold.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/features/soul/CLicensing.h"
#include "game/net/BloodSoulMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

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
            case msg::bloodsoul::kPackListReply: {
                CardPackListResponse r;
                r.capacity = 12;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.cards.size(), 9u) << "the pack of the state";
                return true;
            }
            case msg::kCurrencyChanged:
                // A live world's divining takes its price from the wallet.
                nettest::readMoneyPush(p);
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(quorvel::CLicensing::openSlots(level), 3) << "three worn cards, three open slots";
    EXPECT_EQ(divined, (std::set<size_t>{1, 5}));
    EXPECT_EQ(refusals, (std::set<std::string>{"Not enough gold."}));
}

class BloodSoulWorld : public qvtest::WorldStandinTest {
protected:
    // The pack list as the window reads it: card id -> cell.
    std::map<uint64_t, int> packList() {
        std::map<uint64_t, int> out;
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x6110);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x6111);
        if (f == nullptr) return out;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        quorvel::CardPackListResponse r;
        r.capacity = 12;
        if (!r.decode(p.get())) return out;
        for (const quorvel::BloodSoulCard& c : r.cards) out[c.id] = c.slot;
        return out;
    }
    void sell(uint64_t id) {
        std::vector<uint8_t> body;
        for (int i = 0; i < 8; ++i) body.push_back(uint8_t(id >> (8 * i)));
        client.askAll(0x6108, body);
    }
};

// The pack list is the session's pack: the card divined in its cell; a card
// sold, and the junk sold at once, gone; the locked card refused stays (the
// window asks for the list to put it back).
TEST_F(BloodSoulWorld, ThePackListIsWhatWasDivinedAndSold) {
    constexpr uint64_t kVenom = 2002, kDawn = 2004, kAsh = 2005, kTide = 2006, kFrost = 3001;
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    std::map<uint64_t, int> pack = packList();
    ASSERT_EQ(pack.size(), 9u);
    EXPECT_EQ(pack.at(kTide), 5);

    client.askAll(0x6100, {1});
    pack = packList();
    ASSERT_EQ(pack.size(), 10u);
    EXPECT_EQ(pack.at(kFrost), 9) << "the divined card in its cell";

    sell(kTide);
    sell(kVenom);
    pack = packList();
    EXPECT_EQ(pack.count(kTide), 0u) << "sold";
    EXPECT_EQ(pack.count(kVenom), 1u) << "refused: still in the pack";

    sell(0);
    pack = packList();
    EXPECT_EQ(pack.count(kDawn) + pack.count(kAsh), 0u) << "the junk sold at once";
    EXPECT_EQ(pack.size(), 7u);
}

}  // namespace

// The sample world's tower frame (tools/standin/world_soul.py, written
// from the wire layouts, not from the client) decodes with the client's
// own readers to its end: the star count, the constellation of Aries
// (stars of every state, one at the highest level) before and after an
// upgrade, a constellation not opened, the stars' details, the upgrade and
// its refusal, the progress reward before and after its claim, the claim,
// the reward mark (waiting, then down), the recall reward and the two tips
// pushed on arrival.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/ResponseDecoding.h"
#include "game/net/SoulStoneMessages.h"
#include "game/net/StarMessages.h"
#include "game/net/TOFRewardMessages.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/net/WorldStandin.h"

namespace {

using quorvel::NetPackage;

TEST(TowerStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers(
        "import world_soul\ninto = world_soul.tower_replies()\n"
        "for k, v in world_soul.tip_replies().items(): into[k] = v\n"
        "into['0x4330'] = world_soul.reward_mark()\n"
        "asked = {'0x7a03': bytes(12) + bytes([2, 0, 0, 0])}\n");
    std::set<uint32_t> constellations, levels;
    std::set<uint8_t> states, claimable, marks;
    std::set<std::string> tips;
    int refusals = 0;
    const auto seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer&, NetPackage* p) {
        using namespace quorvel;
        if (Response::isErrorReply(p)) {
            EXPECT_FALSE(Response::readServerMessage(p).empty());
            ++refusals;
            return true;
        }
        switch (p->getType()) {
            case msg::star::kCountReply: {
                auto r = decodeReply<StarCountResponse>(p, p->getType());
                EXPECT_TRUE(r && r->count == 3);
                return true;
            }
            case msg::star::kInfoReply: {
                auto r = decodeReply<StarInfoResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (!r) return true;
                constellations.insert(r->value1);
                EXPECT_EQ(r->text.empty(), r->result != 0) << "a text only when not opened";
                for (const auto& star : r->items) {
                    states.insert(star->kind);
                    if (star->kind == 1) levels.insert(star->number);
                }
                return true;
            }
            case msg::star::kDetailReply: {
                auto r = decodeReply<StarDetailResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) levels.insert(r->level);
                return true;
            }
            case msg::star::kUpgradeReply:
            case msg::tof::kProgressClaimReply:
                return true;
            case msg::tof::kProgressRewardReply: {
                auto r = decodeReply<TOFProgressRewardResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) claimable.insert(r->claimable);
                return true;
            }
            case msg::tof::kOtherReward: {
                auto r = decodeReply<TOFResponseToOtherReward>(p, p->getType());
                EXPECT_TRUE(r && !r->rewardText3.empty());
                return true;
            }
            case 0x2504: {  // the claim's potions onto their stack
                p->readByte();
                p->readByte();
                EXPECT_EQ(p->readShort(), 1);
                PropItemDisplay potions(true);
                potions.read(p);
                EXPECT_EQ(potions.templateId, 3001u);
                return true;
            }
            case msg::kBadge433a:
                marks.insert(p->readByte());
                return true;
            case 0x6717:
            case 0x7a09:
                tips.insert(p->readString());
                return true;
            default:
                return false;
        }
    });
    EXPECT_EQ(constellations, (std::set<uint32_t>{1, 2}));
    EXPECT_EQ(states, (std::set<uint8_t>{0, 1, 2}));
    EXPECT_TRUE(levels.count(0) && levels.count(5)) << "one star not lit, one at the highest level";
    EXPECT_TRUE(levels.count(4)) << "the upgraded star";
    EXPECT_EQ(claimable, (std::set<uint8_t>{0, 1}));
    EXPECT_EQ(marks, (std::set<uint8_t>{0, 1})) << "the mark up while the reward waits, down once claimed";
    EXPECT_EQ(tips.size(), 2u);
    EXPECT_EQ(refusals, 2) << "the upgrade at its peak, the progress reward claimed already";
    EXPECT_EQ(seen.size(), 11u);
}

class TowerWorld : public qvtest::WorldStandinTest {};

// The progress reward claimed puts its five Healing Potions in the bag once:
// the next query offers no claim, a login later too, and a second claim is
// refused with nothing given.
TEST_F(TowerWorld, TheProgressRewardIsClaimedOnceIntoTheBag) {
    ASSERT_NO_FATAL_FAILURE(enterWorld({"--inventory", "--soul"}));
    const auto claimable = [&] {
        const std::vector<qvtest::WorldFrame> got = client.askAll(0x433b);
        const qvtest::WorldFrame* f = qvtest::lastOf(got, 0x433c);
        if (f == nullptr) return -1;
        nettest::PacketPtr p = nettest::reply(f->type, f->body, f->flag);
        auto r = quorvel::decodeReply<quorvel::TOFProgressRewardResponse>(p.get(), 0x433c);
        return r ? int(r->claimable) : -2;
    };
    ASSERT_EQ(claimable(), 1);
    std::vector<qvtest::WorldFrame> got = client.askAll(0x433d);
    ASSERT_NE(qvtest::lastOf(got, 0x433e), nullptr);
    EXPECT_EQ(qvtest::lastOf(got, 0x433e)->flag, 0);
    const qvtest::WorldFrame* push = qvtest::lastOf(got, 0x2504);
    ASSERT_NE(push, nullptr) << "the potions into the bag";
    nettest::PacketPtr p = nettest::reply(push->type, push->body);
    p->readByte();
    p->readByte();
    ASSERT_EQ(p->readShort(), 1);
    quorvel::PropItemDisplay potions(true);
    potions.read(p.get());
    EXPECT_EQ(potions.name, "Healing Potion");
    EXPECT_EQ(potions.count, 10) << "five more on the bag's five";
    EXPECT_EQ(claimable(), 0);

    got = client.askAll(0x433d);
    ASSERT_NE(qvtest::lastOf(got, 0x433e), nullptr);
    EXPECT_NE(qvtest::lastOf(got, 0x433e)->flag, 0) << "claimed already";
    EXPECT_EQ(qvtest::lastOf(got, 0x2504), nullptr);
    ASSERT_TRUE(client.connect(server->port()));
    ASSERT_FALSE(client.enter("sample1").empty());
    EXPECT_EQ(claimable(), 0) << "a login later";
}

}  // namespace

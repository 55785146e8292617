// The sample world's summoning (tools/standin/world_pets.py) decodes with
// the client's own readers to its end: the counters at 40, 90 and 10 of
// 100 with three draws left, the drawn card, the ten briefs with one of
// grade 5, and the second cost type refused for both draws.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

TEST(PetSummonStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<nettest::StandinAnswer> all =
        // The still world's answers; a live world's paid draws are WorldStateStandinTest's.
        nettest::standinAnswers("import world_pets\n"
                                "into = {k: [a for a in v if 'live' not in str(a.get('if_state', ''))]\n"
                                "        for k, v in world_pets.summoning().items()}\n");
    std::set<uint32_t> experience;
    int drawn = 0, tens = 0, refused = 0;
    for (const nettest::StandinAnswer& a : all) {
        SCOPED_TRACE(a.request + " -> " + a.reply);
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body);
        if (a.failure) {
            EXPECT_EQ(p->readString(), "Not enough diamonds");
            ++refused;
        } else if (type == 0x6609) {
            auto r = quorvel::decodeReply<quorvel::PetCardObtainInfoResponse>(p.get(), 0x6609);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->drawCount, 3);
            EXPECT_EQ(r->expNeed, 100u);
            experience.insert(r->expNow);
        } else if (type == 0x660b) {
            auto r = quorvel::decodeReply<quorvel::PetCardObtainOneResponse>(p.get(), 0x660b);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->card.name, "Wisp");
            ++drawn;
        } else if (type == 0x660d) {
            auto r = quorvel::decodeReply<quorvel::PetCardObtainTenResponse>(p.get(), 0x660d);
            ASSERT_TRUE(r);
            ASSERT_EQ(r->cards.size(), 10u);
            int grade5 = 0;
            for (const auto& c : r->cards) grade5 += c->grade == 5;
            EXPECT_EQ(grade5, 1);
            ++tens;
        } else {
            ADD_FAILURE() << "an answer of no summoning type";
        }
        EXPECT_EQ(p->remaining(), 0u);
    }
    EXPECT_EQ(experience, (std::set<uint32_t>{40, 90, 10}));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(tens, 1);
    EXPECT_EQ(refused, 2) << "the second cost type, one and ten";
}

}  // namespace

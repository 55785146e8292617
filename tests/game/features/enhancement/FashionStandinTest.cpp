// The sample world's fashion answers (tools/standin/world_fashion.py,
// written from the wire layouts, not from the client) read with the
// client's own readers, whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/features/enhancement/FashionRecord.h"
#include "game/net/FashionComposedReply.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

std::vector<Answer> fashionAnswers() {
    return nettest::standinAnswers(
        "import world_fashion\n"
        "into = world_fashion.replies()\n");
}

TEST(FashionStandin, StateMaterialsAndResultReadWhole) {
    int seen = 0;
    quorvel::FashionRecord record;
    for (const Answer& a : fashionAnswers()) {
        nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body);
        if (a.reply == "0x5f11") {
            ASSERT_TRUE(record.readInfo(p.get()));
            EXPECT_EQ(record.name, "Festival Robe");
            EXPECT_NE(record.nextItem(), nullptr);
            ++seen;
        } else if (a.reply == "0x5f13") {
            ASSERT_TRUE(record.readCandidates(p.get()));
            EXPECT_EQ(record.candidates().size(), 2u);
            EXPECT_EQ(record.levelExp().size(), record.levelBonus().size());
            ++seen;
        } else if (a.reply == "0x5f15") {
            quorvel::FashionComposedReply r;
            ASSERT_TRUE(r.read(p.get()));
            EXPECT_EQ(r.result, quorvel::FashionComposedReply::kResultTip);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 3);
}

}  // namespace

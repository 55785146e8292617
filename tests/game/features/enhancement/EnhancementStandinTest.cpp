// The sample world's enhancement answers (tools/standin/world_enhance.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end, and every refine result code is there.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/RefiningMaterialsResponse.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/WakeMaterialsResponse.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

std::vector<Answer> enhanceAnswers() {
    return nettest::standinAnswers(
        "import world_enhance\n"
        "into = world_enhance.replies()\n");
}

TEST(EnhancementStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = enhanceAnswers();
    ASSERT_GE(all.size(), 20u);
    std::set<int> codes;
    std::set<int> levels;
    for (const Answer& a : all) {
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body);
        switch (type) {
            case 0x2b41: {
                quorvel::RefiningMaterialsResponse m;
                quorvel::RefiningState rest;
                m.read(p.get());
                rest.read(p.get());
                EXPECT_TRUE(p->isValid());
                break;
            }
            case 0x2b43: {
                quorvel::RefineResult r;
                EXPECT_TRUE(r.read(p.get()));
                codes.insert(r.code);
                break;
            }
            case 0x2b47: {
                quorvel::RestoreResult r;
                EXPECT_TRUE(r.read(p.get()));
                break;
            }
            case 0x2b63: {
                quorvel::LuckyStonesResult r;
                EXPECT_TRUE(r.read(p.get()));
                break;
            }
            case 0x5801:
                EXPECT_NE(quorvel::decodeReply<quorvel::PunchMaterialResponse>(p.get(), 0x5801), nullptr);
                break;
            case 0x7702: {
                auto r = quorvel::decodeReply<quorvel::WakeMaterialsResponse>(p.get(), 0x7702);
                ASSERT_NE(r, nullptr);
                levels.insert(r->header.level);
                break;
            }
            case 0x2b45:
            case 0x2b53: EXPECT_FALSE(p->readString().empty()); break;
            default: break;
        }
        EXPECT_EQ(p->remaining(), 0u) << a.reply;
    }
    EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(levels, (std::set<int>{0, 2}));
}

}  // namespace

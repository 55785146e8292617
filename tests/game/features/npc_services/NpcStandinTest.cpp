// The sample world's NPC dialog answers (tools/standin/world_npc.py, written
// from the wire layouts, not from the client) decode with the client's own
// readers to their end: Hale's talk, his topic, its two questions, the
// answer's reply, the teleport list, the refused road and the paid one (its
// empty answer and the gold's push).
#include <gtest/gtest.h>

#include <string>

#include "game/features/npc_services/NpcQuestion.h"
#include "game/net/NpcReplies.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/AllQuestions.h"
#include "game/net/NpcTransferListResponse.h"
#include "game/net/NpcTransferResponse.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using quorvel::NetPackage;

TEST(NpcStandin, EveryAnswerDecodesToItsEnd) {
    const auto all = nettest::standinAnswers("import world_npc\ninto = world_npc.replies()\n");
    const auto seen = nettest::decodeEveryAnswer(all, [](const nettest::StandinAnswer&, NetPackage* p) {
        switch (p->getType()) {
            case 0x3607:  // NpcMenu's talk: one text
                EXPECT_FALSE(p->readString().empty());
                return true;
            case quorvel::NpcTopics::kType: {
                quorvel::NpcTopics topics;
                EXPECT_TRUE(topics.read(p));
                EXPECT_EQ(topics.topics.size(), 1u);
                return true;
            }
            case quorvel::AllQuestions::kTypeField: {
                auto r = quorvel::decodeReply<quorvel::AllQuestions>(p, quorvel::AllQuestions::kTypeField);
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->questions.size(), 2u); }
                return true;
            }
            case quorvel::NpcQuestion::kAnswerReply: return true;  // nothing but its arrival
            case quorvel::NpcTransferListResponse::kTypeField: {
                auto r = quorvel::decodeReply<quorvel::NpcTransferListResponse>(p, p->getType());
                EXPECT_TRUE(r);
                if (r) { EXPECT_EQ(r->destinations.size(), 3u); }  // the harbour, the mountain pass, the tiltyard
                return true;
            }
            case quorvel::NpcTransferResponse::kTypeField: return true;  // a paid road: nothing read
            case quorvel::msg::shop::kMoneyChanged:  // the road's gold: GameWorld::onCurrencyChanged
                EXPECT_EQ(p->readByte(), 4) << "gold";
                EXPECT_LT(int32_t(p->readInt()), 0) << "taken";
                p->readInt();
                p->readString();
                p->readByte();
                return true;
            default: return false;
        }
    });
    EXPECT_EQ(seen.size(), 7u) << "talk, topics, questions, answer, list, the road's answer and its gold";
}

}  // namespace

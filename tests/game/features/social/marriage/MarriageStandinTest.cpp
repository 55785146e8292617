// The sample world's wedding, intimacy, pet-card and share answers
// (tools/standin/world_marriage.py, written from the wire layouts, not from
// the client) decode with the client's own readers to their end, with what
// the play-through counts on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/MarriageMessages.h"
#include "game/net/MicroblogMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardReplies.h"
#include "game/net/QuizMessages.h"
#include "game/net/ResponseDecoding.h"
#include "tests/game/net/StandinDecoding.h"

namespace {

using namespace quorvel;

TEST(MarriageStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<nettest::StandinAnswer> all = nettest::standinAnswers(
        "import world_marriage\n"
        "into = world_marriage.replies()\n"
        "into.update(world_marriage.pet_replies())\n"
        "into['0x4a09'] = [world_marriage.SHARE_OFFER]\n"
        "into['0x3c0d'] = [world_marriage.SHARE_CONFIRM]\n");
    int refusals = 0;
    const std::set<std::string> seen = nettest::decodeEveryAnswer(all, [&](const nettest::StandinAnswer& a,
                                                                          NetPackage* p) {
        if (a.flag != 0) {
            ++refusals;
            return !Response::readServerMessage(p).empty();
        }
        switch (p->getType()) {
            case MarryOptionsResponse::kTypeField: {
                MarryOptionsResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.options.size(), 3u);
                if (r.options.size() == 3) {
                    EXPECT_EQ(r.options[0].items.size(), 4u);
                    EXPECT_EQ(r.options[1].items.size(), 2u);
                    EXPECT_EQ(r.options[2].items.size(), 3u);
                }
                return true;
            }
            case WeddingHallsResponse::kTypeField: {
                WeddingHallsResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.halls.size(), 3u);
                return true;
            }
            case IntimacyResponse::kTypeField: {
                IntimacyResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.value5, 5u) << "intimacy each";
                return true;
            }
            case IntimacyUsedResponse::kTypeField: {
                IntimacyUsedResponse r;
                EXPECT_TRUE(r.decode(p));
                return true;
            }
            case PetCardListResponse::kTypeField: {
                PetCardListResponse r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.cards.size(), 3u);
                return true;
            }
            case PetCardDetailResponse::kTypeField: {
                PetCardDetailResponse r;
                EXPECT_TRUE(r.decode(p));
                return true;
            }
            case MicroblogShareOffer::kTypeField: {
                MicroblogShareOffer r;
                EXPECT_TRUE(r.decode(p));
                EXPECT_EQ(r.services, 3);
                return true;
            }
            case msg::kMicroblogConfirm:
                return !p->readString().empty();
            case msg::marriage::kApplyReply:
            case msg::marriage::kEnterHallReply:
                return true;
            default:
                return false;
        }
    });
    EXPECT_EQ(refusals, 1) << "option 0's refusal";
    for (const char* reply : {"0x7201", "0x7214", "0x7226", "0x7205", "0x7101", "0x7103", "0x6601", "0x6603",
                              "0x4a0a", "0x3c0e"}) {
        EXPECT_TRUE(seen.count(reply)) << reply;
    }
}

}  // namespace

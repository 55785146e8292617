// The sample world's bag answers (tools/standin/world_bag.py, written from
// the wire layouts, not from the client) decode with the client's own
// readers to their end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/PacksackResponse.h"
#include "game/net/BagReplies.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/StandinDecoding.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;

// Each answer goes into a packet with its own type and flag, and the case for that type reads it
// with the client's readers. Few values are checked; what counts is that reading ends exactly at
// the last byte.
TEST(BagStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = nettest::standinAnswers("import world_bag\ninto = world_bag.replies()\n");
    ASSERT_GE(all.size(), 15u);
    std::set<std::string> seen;
    for (const Answer& a : all) {
        // The type arrives as hexadecimal text, so "2801" must become 0x2801 to meet the cases
        // below.
        const int type = std::stoi(a.reply, nullptr, 16);
        nettest::PacketPtr p = nettest::reply(uint16_t(type), a.body, a.flag);
        seen.insert(a.reply);
        switch (type) {
            case quorvel::PacksackResponse::kTypeField:
            case 0x6801: {
                // The model is reference counted, so release() lets it go here. 0x6801 carries the
                // second bag, the other type the first.
                auto* bag = new quorvel::PacksackResponse();
                EXPECT_TRUE(bag->decodePack(p.get(), type == 0x6801 ? 2 : 1)) << a.reply;
                bag->release();
                break;
            }
            case 0x2801: nettest::readItemRecords(p.get()); break;
            case 0x2504:
            case 0x6804:
                // Two bytes stand before the records and must be consumed first, or the records
                // would be read two bytes off.
                p->readByte();
                p->readByte();
                nettest::readItemRecords(p.get());
                break;
            case quorvel::msg::bag::kSortedBag1:
            case quorvel::msg::bag::kSortedBag2: {
                quorvel::BagSortReply r(uint16_t(type), type == quorvel::msg::bag::kSortedBag1 ? 1 : 2);
                EXPECT_TRUE(r.decode(p.get())) << a.reply;
                // takeModel hands the decoded model to the caller, who has to delete it.
                delete r.takeModel();
                break;
            }
            case quorvel::msg::bag::kCooldownsReply: {
                quorvel::BagNumbersReply r(uint16_t(type), 2);
                EXPECT_TRUE(r.decode(p.get()));
                break;
            }
            case quorvel::msg::bag::kBag2CooldownReply:
            case quorvel::msg::bag::kPowerReply:
            case quorvel::msg::bag::kAchievementReply: {
                quorvel::BagNumbersReply r(uint16_t(type), 1);
                EXPECT_TRUE(r.decode(p.get())) << a.reply;
                break;
            }
            case quorvel::msg::bag::kRemoteShopReply: {
                quorvel::BagNumbersReply r(uint16_t(type), 1, true);
                EXPECT_TRUE(r.decode(p.get()));
                EXPECT_FALSE(r.text.empty()) << "refused with a text";
                break;
            }
            case quorvel::msg::bag::kUnlockQuestion: EXPECT_FALSE(p->readString().empty()); break;
            case quorvel::msg::bag::kUnlocked: {
                quorvel::BagUnlockReply r;
                EXPECT_TRUE(r.decode(p.get()));
                EXPECT_EQ(r.cells, 5);
                break;
            }
            // The more cells' price, the diamonds their question names.
            case quorvel::msg::kCurrencyChanged: {
                // Starts at -1 so that a currency never written cannot pass for 2. The amount is a
                // signed change: -10 takes ten away.
                int currency = -1;
                EXPECT_EQ(nettest::readMoneyPush(p.get(), &currency), -10);
                EXPECT_EQ(currency, 2) << "diamonds";
                break;
            }
            case quorvel::msg::bag::kOwnLookReply: {
                quorvel::OwnLookReply r;
                EXPECT_TRUE(r.decode(p.get()));
                break;
            }
            default: ADD_FAILURE() << "an answer the test does not know: " << a.reply; break;
        }
        // Both checks are needed: a reader that takes too little leaves bytes over, one that takes
        // too much must show in isValid.
        EXPECT_TRUE(p->isValid()) << a.reply;
        EXPECT_EQ(p->remaining(), 0u) << a.reply;
    }
    // The switch knows 16 types and anything else fails in default, so 16 distinct ones mean that
    // every case ran. Repeats of a type count once.
    EXPECT_EQ(seen.size(), 16u);
}

}  // namespace

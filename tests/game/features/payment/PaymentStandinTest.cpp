// The sample world's top-up and VIP answers (tools/standin/world_payment.py,
// written from the wire layouts, not from the client) decode with the
// client's own readers to their end; the sample card is known by the same
// scramble the client applies, and no answer depends on an amount sent;
// the VIP gifts (one claimable), the privilege grid (two locked), a claim
// (its bag pushed into the bag) and a refusal above the level, the first top-up offer, the details of its items (an
// item not offered refused with why) and the two arrival pushes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/features/payment/RechargeSupport.h"
#include "game/net/MessageTypes.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/RechargeMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/VipMessages.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;
using namespace quorvel;

template <class T>
void decodesWhole(const Answer& a) {
    nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body, uint8_t(a.flag));
    if (a.flag != 0) {
        EXPECT_FALSE(Response::readServerMessage(p.get()).empty()) << a.reply;
    } else {
        ReplyHolder<T> r(new T());
        r->setType(p->getType());
        EXPECT_TRUE(r->decode(p.get())) << a.reply;
    }
    EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply;
}

TEST(PaymentStandin, EveryAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world_payment\n"
        "into = world_payment.replies()\n"
        // A claim of the Silver bag, then of the Gold bag above the level.
        "asked = {'0x5606': [bytes(12) + (8202).to_bytes(4, 'little'), bytes(12) + (8203).to_bytes(4, 'little')]}\n");
    ASSERT_GE(all.size(), 11u);
    std::set<std::string> replies;
    std::set<int> claimableLists, claimResults;
    std::set<std::string> offerDetails;
    int offerRefusals = 0, bagPushes = 0;
    std::set<int> badges;
    for (const Answer& a : all) {
        replies.insert(a.reply);
        switch (std::stoi(a.reply, nullptr, 16)) {
            case msg::recharge::kInfo: {
                decodesWhole<RechargeInfoResponse>(a);
                nettest::PacketPtr p = nettest::reply(msg::recharge::kInfo, a.body);
                ReplyHolder<RechargeInfoResponse> r(new RechargeInfoResponse());
                ASSERT_TRUE(r->decode(p.get()));
                EXPECT_EQ(r->groups[0].size(), 3u);
                EXPECT_EQ(r->groups[1].size(), 2u);
                EXPECT_TRUE(r->groups[2].empty()) << "one group is empty";
                break;
            }
            case msg::recharge::kCardOrderReply: case msg::recharge::kAccountCardOrderReply:
                EXPECT_TRUE(a.flag != 0 || a.body.empty()) << a.reply;
                break;
            case msg::recharge::kOrderAReply: case msg::recharge::kOrderBReply:
                decodesWhole<RechargeOrderResponse>(a);
                break;
            case msg::recharge::kWebOrderReply: {
                decodesWhole<WebPayOrderResponse>(a);
                nettest::PacketPtr p = nettest::reply(msg::recharge::kWebOrderReply, a.body);
                EXPECT_EQ(payment::hostOf(p->readString()), "127.0.0.1") << "a loopback page";
                break;
            }
            case msg::vip::kLevel: decodesWhole<QVVIPLevelResponse>(a); break;
            case msg::vip::kStatus: decodesWhole<VipStatusNotice>(a); break;
            case msg::vip::kGifts: {
                decodesWhole<QVVIPGiftBagResponse>(a);
                nettest::PacketPtr p = nettest::reply(msg::vip::kGifts, a.body);
                ReplyHolder<QVVIPGiftBagResponse> r(new QVVIPGiftBagResponse());
                ASSERT_TRUE(r->decode(p.get()));
                ASSERT_EQ(r->bags.size(), 3u);
                int claimable = 0;
                for (const auto& g : r->bags) claimable += g.state != 0 ? 1 : 0;
                claimableLists.insert(claimable);
                break;
            }
            case msg::vip::kPrivileges: {
                decodesWhole<QVVIPPrivilegeResponse>(a);
                nettest::PacketPtr p = nettest::reply(msg::vip::kPrivileges, a.body);
                ReplyHolder<QVVIPPrivilegeResponse> r(new QVVIPPrivilegeResponse());
                ASSERT_TRUE(r->decode(p.get()));
                ASSERT_EQ(r->privileges.size(), 9u);
                int locked = 0;
                for (const auto& e : r->privileges) locked += e.available == 0 ? 1 : 0;
                EXPECT_EQ(locked, 2);
                break;
            }
            case msg::vip::kGiftTaken: {
                nettest::PacketPtr p = nettest::reply(msg::vip::kGiftTaken, a.body, uint8_t(a.flag));
                ReplyHolder<QVVIPGetGiftResponse> r(new QVVIPGetGiftResponse());
                EXPECT_TRUE(r->decode(p.get()));
                EXPECT_EQ(p->remaining(), 0u);
                claimResults.insert(r->result);
                break;
            }
            case msg::vip::kFirstRechargeInfo: {
                decodesWhole<FirstRechargeInfoRespone>(a);
                nettest::PacketPtr p = nettest::reply(msg::vip::kFirstRechargeInfo, a.body);
                ReplyHolder<FirstRechargeInfoRespone> r(new FirstRechargeInfoRespone());
                ASSERT_TRUE(r->decode(p.get()));
                ASSERT_FALSE(r->firstItems.empty()) << "the reward b2 shows";
                EXPECT_EQ(r->firstItems[0].itemId, 8202u) << "the Silver bag";
                break;
            }
            case msg::items::kFirstRechargeDetailReply: {
                decodesWhole<PropItemDetailInfoReponse>(a);
                if (a.flag != 0) {
                    ++offerRefusals;
                    break;
                }
                nettest::PacketPtr p = nettest::reply(msg::items::kFirstRechargeDetailReply, a.body);
                ReplyHolder<PropItemDetailInfoReponse> r(new PropItemDetailInfoReponse());
                ASSERT_TRUE(r->decode(p.get()));
                offerDetails.insert(r->name);
                break;
            }
            case msg::kBadge5609: case msg::kStripTimedIcon: {
                // The gift badge's u32 count and the offer's u64 seconds.
                nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body);
                if (p->getType() == msg::kBadge5609) {
                    badges.insert(int(p->readInt()));
                } else {
                    EXPECT_EQ(p->readLong(), 2u * 24 * 3600) << "two days";
                }
                EXPECT_TRUE(p->isValid());
                EXPECT_EQ(p->remaining(), 0u);
                break;
            }
            case msg::kBagItemsChanged:
                // The claimed bag (u8 op 0, u8 the new mark, one record).
                ASSERT_GE(a.body.size(), 4u);
                EXPECT_EQ(a.body[0], 0) << "put in";
                EXPECT_EQ(a.body[2] | a.body[3] << 8, 1) << "one record";
                ++bagPushes;
                break;
            default: ADD_FAILURE() << "an answer no reader takes: " << a.reply; break;
        }
    }
    EXPECT_EQ(replies, (std::set<std::string>{"0x4c01", "0x4c03", "0x4c25", "0x4c13", "0x4c15", "0x4c1a", "0x5601",
                                              "0x5608", "0x5603", "0x5605", "0x5607", "0x7604", "0x5609",
                                              "0x7601", "0x7606", "0x2504"}));
    EXPECT_EQ(badges, (std::set<int>{0, 1})) << "the Silver bag on arrival, none once it was taken";
    EXPECT_EQ(bagPushes, 1) << "the Silver bag's, once";
    // The offer's items (the reward b2 shows, 5001, among them) are described;
    // any other item is refused with why, so the item pop-up never waits out its time.
    EXPECT_EQ(offerDetails, (std::set<std::string>{"Gold bag", "Silver bag", "Bronze bag"}));
    EXPECT_EQ(offerRefusals, 1);
    EXPECT_EQ(claimableLists, (std::set<int>{1})) << "one claimable at VIP 2";
    EXPECT_EQ(claimResults, (std::set<int>{0, 2})) << "taken, and refused above the level with a reason";
}

TEST(PaymentStandin, TheSampleCardIsKnownByTheClientsScramble) {
    // The stand-in reads the scramble of the sample configuration, as the client does.
    std::string end;
    const std::string command = std::string("python3 -c \"import sys; sys.path.insert(0, '") + QV_STANDIN_DIR +
                                "'); import world_payment; "
                                "print(world_payment.sample_card_end(), world_payment.card_scramble())\"";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[512] = {};
    ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
    pclose(pipe);
    const std::string out = line;
    EXPECT_NE(out.find("(3, 10)"), std::string::npos) << out;
    const std::string scrambled = payment::scramblePassword("2468", "QV7K2", 3, 10);
    const std::string expected = nettest::Body().str("8800123456789").str(scrambled).u16(0).hex();
    EXPECT_EQ(out.substr(0, out.find(' ')), expected);
}

}  // namespace

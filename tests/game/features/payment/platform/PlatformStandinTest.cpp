// The sample world's answers to the SDK top-up's orders
// (tools/standin/world_payment.py, written from the wire layouts): every
// one of the 26 order replies is answered and decodes with the client's
// reader to its end, one order is refused with a text, and no answer
// depends on the amount the client sent.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SdkOrderMessages.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using quorvel::SdkOrderReply;

TEST(PlatformStandin, EveryOrderIsAnsweredAndDecodesToItsEnd) {
    const std::vector<nettest::StandinAnswer> all = nettest::standinAnswers(
        "import world_payment\n"
        "into = world_payment.sdk_order_replies()\n");
    std::set<uint16_t> replies;
    int refusals = 0;
    for (const nettest::StandinAnswer& a : all) {
        SCOPED_TRACE(a.request + " -> " + a.reply);
        const uint16_t type = uint16_t(std::stoi(a.reply, nullptr, 16));
        EXPECT_EQ(type, uint16_t(std::stoi(a.request, nullptr, 16) + 1)) << "each reply is its request's + 1";
        ASSERT_TRUE(SdkOrderReply::isOrderReply(type));
        replies.insert(type);
        nettest::PacketPtr p = nettest::reply(type, a.body, uint8_t(a.flag));
        if (a.flag != 0) {
            ++refusals;
            EXPECT_FALSE(quorvel::Response::readServerMessage(p.get()).empty()) << "a refusal says why";
        } else {
            quorvel::ReplyHolder<SdkOrderReply> r(new SdkOrderReply(type));
            ASSERT_TRUE(r->decode(p.get()));
            if (type != quorvel::msg::sdkorder::kPayReceiptReply) { EXPECT_FALSE(r->order.empty()); }
        }
        EXPECT_EQ(p->remaining(), 0u);
    }
    EXPECT_EQ(replies.size(), size_t(quorvel::msg::sdkorder::kReplyCount)) << "all 26 answered";
    EXPECT_EQ(refusals, 1);

    // The answers carry the server's own figures: the same whatever amount
    // the client typed.
    const std::vector<nettest::StandinAnswer> other = nettest::standinAnswers(
        "import world_payment\n"
        "into = world_payment.sdk_order_replies()\n"
        "asked = {k: bytes.fromhex('393000000b00') for k in into}\n");
    ASSERT_EQ(other.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(other[i].body, all[i].body) << all[i].request;
}

}  // namespace

// The sample world's store answers (the block of tools/standin/world_payment.py
// written from the wire layouts) decode with the client's readers to their
// end: the receipt's answer names a transaction only for the sample
// store's receipt (its condition is the receipt at the body's end, never
// the amount at its start), and the store order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/StoreRechargeMessages.h"
#include "tests/game/net/StandinAnswers.h"
#include "tests/game/net/TestBody.h"

namespace {

using Answer = nettest::StandinAnswer;
namespace topup = quorvel::msg::topup;

TEST(TopUpStandin, EveryStoreAnswerDecodesToItsEnd) {
    const std::vector<Answer> all = nettest::standinAnswers(
        "import world_payment\n"
        "into = world_payment.store_replies()\n");
    ASSERT_EQ(all.size(), 3u);
    std::set<std::string> transactions;
    for (const Answer& a : all) {
        nettest::PacketPtr p = nettest::reply(uint16_t(std::stoi(a.reply, nullptr, 16)), a.body, uint8_t(a.flag));
        switch (p->getType()) {
            case topup::kAppReceiptReply: {
                EXPECT_EQ(a.request, "0x4c1d");
                quorvel::AppReceiptReply r;
                ASSERT_TRUE(r.decode(p.get()));
                transactions.insert(r.finishes() ? r.transactionId : "-");
                break;
            }
            case topup::kStoreOrderReply: {
                EXPECT_EQ(a.request, "0x4c44");
                quorvel::StoreOrderReply r;
                ASSERT_TRUE(r.decode(p.get()));
                EXPECT_FALSE(r.order.empty());
                break;
            }
            default: ADD_FAILURE() << "an answer no reader takes: " << a.reply; break;
        }
        EXPECT_EQ(p->remaining(), 0u) << a.request << " -> " << a.reply;
    }
    EXPECT_EQ(transactions, (std::set<std::string>{"sample-transaction-1", "-"}));
}

}  // namespace

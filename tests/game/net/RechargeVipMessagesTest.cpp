// The top-up and VIP replies: the VIP page's smallest body (four empty
// lists, 14 bytes), the first top-up offer's two lists landing swapped,
// the recharge information's group counts (0, 0x80 and above: none) and a
// body cut short failing its decode, the status push, and a gift claim's
// result by its flag.
#include <gtest/gtest.h>

#include "game/net/NetPackage.h"
#include "game/net/RechargeMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/VipMessages.h"
#include "tests/game/net/NetTestSupport.h"
#include "tests/game/net/TestBody.h"

namespace {

using nettest::Body;
using namespace quorvel;

// Uses one type number for both the packet and the decode, so the two cannot disagree. A
// successful decode must also use up the whole body; a failed one is only reported as an empty
// holder, which the caller checks. The check is an EXPECT because a gtest ASSERT cannot be used in
// a function that returns a value.
template <class T>
ReplyHolder<T> decoded(uint16_t type, const Body& body, uint8_t flag = 0) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    std::string message;
    ReplyHolder<T> r = decodeReply<T>(p.get(), type, &message);
    if (r) {
        EXPECT_EQ(p->remaining(), 0u);
    }
    return r;
}

// Copies the first n bytes into a new Body, because decoded takes a Body and not the bytes that
// prefix gives.
Body vipCut(const Body& whole, size_t n) {
    Body out;
    for (uint8_t b : whole.prefix(n)) out.u8(b);
    return out;
}

TEST(VipMessages, ThePageWithEmptyListsIsFourteenBytes) {
    // 1 + 1 + 4 + 4 bytes of fixed fields and four one-byte counts make 14. The 13-byte cut below
    // loses only the last count, and even that must fail.
    const Body page = Body().u8(10).u8(2).u32(350).u32(1000).u8(0).u8(0).u8(0).u8(0);
    ASSERT_EQ(page.size(), 14u);
    ReplyHolder<QVVIPLevelResponse> r = decoded<QVVIPLevelResponse>(msg::vip::kLevel, page);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->maxLevel, 10);
    EXPECT_EQ(r->level, 2);
    EXPECT_EQ(r->exp, 350u);
    EXPECT_EQ(r->expNext, 1000u);
    EXPECT_TRUE(r->privileges.empty() && r->nextPrivileges.empty() && r->levelRewards.empty() &&
                r->nextLevelRewards.empty());
    EXPECT_FALSE(decoded<QVVIPLevelResponse>(msg::vip::kLevel, vipCut(page, 13)));
}

TEST(VipMessages, ThePageKeepsEveryList) {
    // The lists come in the order privileges, next privileges, rewards, next rewards. Entries of
    // the first are bare strings, while those of the second add a mark byte, here 2 for kBetter.
    Body page = Body().u8(10).u8(2).u32(1).u32(2).u8(2).str("Gift").str("Speed").u8(1).str("Depot").u8(2);
    // One reward of 8 bytes, then a count of 0 for the last list.
    page.u8(1).u16(12).u8(3).u32(501).u8(4).u8(0);
    ReplyHolder<QVVIPLevelResponse> r = decoded<QVVIPLevelResponse>(msg::vip::kLevel, page);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->privileges, (std::vector<std::string>{"Gift", "Speed"}));
    ASSERT_EQ(r->nextPrivileges.size(), 1u);
    EXPECT_EQ(r->nextPrivileges[0].mark, VipLevelText::kBetter);
    ASSERT_EQ(r->levelRewards.size(), 1u);
    EXPECT_EQ(r->levelRewards[0].goodsId, 501u);
    EXPECT_EQ(r->levelRewards[0].quality, 4);
    // A count its bytes cannot hold fails before anything is read.
    EXPECT_FALSE(decoded<QVVIPLevelResponse>(msg::vip::kLevel, Body().u8(1).u8(1).u32(0).u32(0).u8(200)));
}

TEST(VipMessages, TheFirstTopUpListsLandSwapped) {
    // The wire holds one item (3001) and then two (4001, 4002). The list that arrives first
    // belongs in secondItems, so the different lengths alone would show a missing swap.
    const Body offer = Body().u8(1).u16(1).u16(2).u32(3001).u8(1).u8(2).u16(3).u16(4).u32(4001).u8(2).u16(5).u16(6)
                           .u32(4002).u8(3);
    ReplyHolder<FirstRechargeInfoRespone> r = decoded<FirstRechargeInfoRespone>(msg::vip::kFirstRechargeInfo, offer);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->secondItems.size(), 1u);
    EXPECT_EQ(r->secondItems[0].itemId, 3001u);
    ASSERT_EQ(r->firstItems.size(), 2u);
    EXPECT_EQ(r->firstItems[0].itemId, 4001u);
}

TEST(VipMessages, GiftsPrivilegesAndTheStatusPush) {
    ReplyHolder<QVVIPGiftBagResponse> gifts =
        decoded<QVVIPGiftBagResponse>(msg::vip::kGifts, Body().u8(1).u16(7).u8(2).u32(501).str("Bronze"));
    ASSERT_TRUE(gifts);
    // at(0) throws on an empty list, so a lost entry fails the test instead of reading past the
    // end.
    EXPECT_EQ(gifts->bags.at(0).name, "Bronze");
    EXPECT_EQ(gifts->bags.at(0).icon, 7);
    EXPECT_EQ(gifts->bags.at(0).state, 2);
    EXPECT_EQ(gifts->bags.at(0).giftId, 501u);
    ReplyHolder<QVVIPPrivilegeResponse> privileges =
        decoded<QVVIPPrivilegeResponse>(msg::vip::kPrivileges, Body().u8(1).u16(1).u16(2).u8(3).u16(4));
    ASSERT_TRUE(privileges);
    EXPECT_EQ(privileges->privileges.at(0).functionId, 1);
    EXPECT_EQ(privileges->privileges.at(0).captionImage, 2);
    EXPECT_EQ(privileges->privileges.at(0).available, 3);
    EXPECT_EQ(privileges->privileges.at(0).requiredLevel, 4);
    ReplyHolder<VipStatusNotice> status =
        decoded<VipStatusNotice>(msg::vip::kStatus, Body().u8(9).u8(3).u32(70).u32(90));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->maxLevel, 9);
    EXPECT_EQ(status->expNext, 90u);
    // The last of the four fields is left out, and the push has no shorter form.
    EXPECT_FALSE(decoded<VipStatusNotice>(msg::vip::kStatus, Body().u8(9).u8(3).u32(70)));
}

TEST(VipMessages, AClaimResultCarriesItsReasonOnlyWhenRefused) {
    struct Case {
        const char* what;
        uint8_t flag;
        Body body;
        bool whole;
        const char* reason;
    };
    // Flag 0 has no body and flag 2 carries a reason string. With flag 5 the body is left unread,
    // so decoding succeeds with an empty reason even though "x" was sent.
    const Case cases[] = {
        {"taken, no body", 0, Body(), true, ""},
        {"refused with a reason", 2, Body().str("Not yet"), true, "Not yet"},
        {"refused, empty reason", 2, Body().str(""), true, ""},
        {"refused, reason cut short", 2, Body().u8(9), false, ""},
        {"another flag: nothing read", 5, Body().str("x"), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nettest::PacketPtr p = nettest::reply(msg::vip::kGiftTaken, c.body, c.flag);
        // decode is called directly because the flag is itself the result and has to reach the
        // object even when the claim is refused.
        ReplyHolder<QVVIPGetGiftResponse> r(new QVVIPGetGiftResponse());
        EXPECT_EQ(r->decode(p.get()), c.whole);
        // After a failed decode the fields have no agreed content, so they are not looked at.
        if (c.whole) {
            EXPECT_EQ(r->result, c.flag);
            EXPECT_EQ(r->reason, c.reason);
        }
    }
}

TEST(RechargeMessages, GroupCountsAndTheirOptions) {
    struct Case {
        const char* what;
        Body body;
        size_t sizes[3];
    };
    // After the key come three groups, each a count byte followed by its options of two numbers
    // and a text. A group without options still sends its count. In the last case the counts 1, 2,
    // 1 split the amounts into 10, then 20 and 30, then 40.
    const Case cases[] = {
        {"counts 0", Body().str("k").u8(0).u8(0).u8(0), {0, 0, 0}},
        {"counts of 0x80 and above read as none", Body().str("k").u8(0x80).u8(0xFF).u8(0), {0, 0, 0}},
        {"three groups", Body().str("k").u8(1).u32(10).u32(1).str("a").u8(2).u32(20).u32(2).str("b").u32(30)
                             .u32(3).str("c").u8(1).u32(40).u32(4).str("d"),
         {1, 2, 1}},
    };
    for (const Case& c : cases) {
        ReplyHolder<RechargeInfoResponse> r = decoded<RechargeInfoResponse>(msg::recharge::kInfo, c.body);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->payKey, "k");
        for (int g = 0; g < 3; ++g) EXPECT_EQ(r->groups[g].size(), c.sizes[g]) << c.what << " group " << g;
    }
    ReplyHolder<RechargeInfoResponse> r = decoded<RechargeInfoResponse>(msg::recharge::kInfo, cases[2].body);
    // The second option of the middle group is reached only if both the group before it and the
    // option before it were read at their full width.
    EXPECT_EQ(r->groups[1][1].amount, 30u);
    EXPECT_EQ(r->groups[1][1].text, "c");
    // Cut short, or a count past its bytes: a failed decode, an error reply.
    EXPECT_FALSE(decoded<RechargeInfoResponse>(msg::recharge::kInfo, vipCut(cases[2].body, cases[2].body.size() - 1)));
    // 100 is below 0x80 and so a real count, but only four bytes follow it.
    EXPECT_FALSE(decoded<RechargeInfoResponse>(msg::recharge::kInfo, Body().str("k").u8(100).u32(1)));
    // A refusal gives no object.
    EXPECT_FALSE(decoded<RechargeInfoResponse>(msg::recharge::kInfo, Body().str("closed"), 1));
}

TEST(RechargeMessages, OrderRepliesAndThePage) {
    // The replies to order A and order B share one class and differ in type number. Both strings
    // are required, so the one-string body below fails.
    ReplyHolder<RechargeOrderResponse> order =
        decoded<RechargeOrderResponse>(msg::recharge::kOrderBReply, Body().str("id").str("note"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->second, "note");
    EXPECT_FALSE(decoded<RechargeOrderResponse>(msg::recharge::kOrderAReply, Body().str("id")));
    ReplyHolder<WebPayOrderResponse> page =
        decoded<WebPayOrderResponse>(msg::recharge::kWebOrderReply, Body().str("http://127.0.0.1/p"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url, "http://127.0.0.1/p");
}

}  // namespace

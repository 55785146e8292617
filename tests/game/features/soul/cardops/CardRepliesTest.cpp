// The card replies the divining window hands on, by the pending operation:
// pushed worn and pack cards, put on and taken off with the floating
// change text, the pack list against the capacity, the devour result's one
// detail request, the upgrade's replies without a devour window, and the
// refused replies that change nothing.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/net/BloodSoulMessages.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/soul/cardops/CardOpsTestSupport.h"

namespace cardopstest {

namespace {

using quorvel::BloodSoulCard;
using quorvel::CDivine;
namespace b = quorvel::msg::bloodsoul;

// Looks only at the canvas's direct children and returns the first label. A null canvas or child
// list gives nullptr, so a null result can stand for a text that has run out.
sg2d::SGLabelTTF* floatingIn(ui::UEPCanvas* canvas) {
    sg2d::SGArray* kids = canvas != nullptr ? canvas->getChildren() : nullptr;
    for (uint32_t k = 0; kids != nullptr && k < kids->count(); ++k) {
        if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(kids->objectAtIndex(k))) return l;
    }
    return nullptr;
}

// Each row checks two results of a push separately: what happens to the card list and what the
// pending operation becomes. The worn and pack lists differ here: under kUpgradeRunning a pack
// push ends the operation, while a worn push leaves it running.
TEST_F(CardOpsTest, PushedCardsFollowThePendingOperation) {
    struct Case {
        int op;
        uint16_t type;
        bool added;     // a new card in the list
        bool updated;   // the held card's level changed
        int after;      // the pending operation afterwards
    } cases[] = {
        {CDivine::kIdle, b::kPackPush, true, false, CDivine::kIdle},
        {CDivine::kSalePending, b::kPackPush, false, false, CDivine::kIdle},
        {CDivine::kDevourOpen, b::kPackPush, false, true, CDivine::kDevourOpen},
        {CDivine::kUpgradeRunning, b::kPackPush, false, true, CDivine::kIdle},
        {CDivine::kPutOnPending, b::kWornPush, true, false, CDivine::kPutOnPending},
        {CDivine::kDevourOpen, b::kWornPush, false, true, CDivine::kDevourOpen},
        {CDivine::kUpgradeRunning, b::kWornPush, false, true, CDivine::kUpgradeRunning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.type);
        // The window is built anew for each row with one worn and one pack card, so the list sizes
        // below start from 1 whatever the row before did.
        ASSERT_NE(openWith({card(1, 0)}, {card(2, 0)}), nullptr);
        window->setPendingOp(c.op);
        const bool worn = c.type == b::kWornPush;
        // The pushed card has the id of the one already held, with level 9 where the list has 3.
        // Whether the list's front then reads 9 or 3 tells an update from a push that was ignored.
        Card held = worn ? card(1, 0) : card(2, 0);
        held.level = 9;
        held.state = BloodSoulCard::kStateUpgrading;
        // For a row that adds, the edited copy is thrown away for a card with a new id, 5 worn or
        // 6 in the pack. The held card at the front must then keep level 3.
        if (c.added) held = worn ? card(5, 1) : card(6, 1);
        receive(c.type, pushBody(held));
        const auto& list = worn ? window->getWornPanel()->getCards() : window->getCardPack()->getCards();
        // The sale row sets neither flag: the size stays 1 and the level stays 3, so that push
        // does nothing but end the pending sale.
        EXPECT_EQ(list.size(), c.added ? 2u : 1u);
        EXPECT_EQ(list.front().level, c.updated ? 9 : 3);
        // The pushed state must reach the view as well as the list, so the card's view is looked
        // up again after the push and checked for its mark.
        if (c.updated) {
            sg2d::SGNode* view = window->findCardView(list.front());
            ASSERT_NE(view, nullptr);
            EXPECT_NE(view->getChildByTag(CDivine::kUpgradeMarkTag), nullptr) << "the upgrading mark redrawn";
        }
        EXPECT_EQ(window->getPendingOp(), c.after);
        window->close();
        frames(2);
    }
}

// Two ways for a push to add nothing, told apart by the pending operation: an accepted push
// without a name still sets it to idle, a refused one leaves it as it was.
TEST_F(CardOpsTest, AnIdlePushWithoutANameAddsNothingAndARefusedPushNothingAtAll) {
    ASSERT_NE(openWith({}, {card(2, 0)}), nullptr);
    Card nameless = card(3, 1);
    nameless.name = "";
    window->setPendingOp(CDivine::kPutOnPending);
    receive(b::kPackPush, pushBody(nameless));
    EXPECT_EQ(window->getCardPack()->getCards().size(), 1u);
    EXPECT_EQ(window->getPendingOp(), CDivine::kIdle);
    window->setPendingOp(CDivine::kSalePending);
    // The last argument, 1, is the reply's result code and makes it a refusal. Accepted, this same
    // pack push would have set kSalePending back to idle, as the table in the test above shows.
    receive(b::kPackPush, pushBody(card(4, 2)), 1);
    receive(b::kWornPush, pushBody(card(5, 2)), 1);
    EXPECT_EQ(window->getPendingOp(), CDivine::kSalePending);
    EXPECT_EQ(window->getCardPack()->getCards().size(), 1u);
    EXPECT_TRUE(window->getWornPanel()->getCards().empty());
    EXPECT_EQ(noticeText(), "") << "a refused push tells nothing";
}

TEST_F(CardOpsTest, PutOnClosesTheBoxAndDropsThePackCardTakeOffKeepsTheBox) {
    quorvel::CCardMegBox* box = openDetail({card(1, 0)}, {card(2, 0)}, 0);
    ASSERT_NE(box, nullptr);
    Body off;
    // The body holds the direction (2 takes off, 1 puts on), the card's id, the change text and
    // the new strength.
    off.u8(2).u64(1).str("Attack -12").u32(900);
    receive(b::kWearReply, off);
    frames(2);
    EXPECT_TRUE(window->getWornPanel()->getCards().empty());
    EXPECT_EQ(window->getDetailBox(), box) << "a take-off leaves the box open";
    ui::UEPCanvas* nj = window->getSurface()->findCanvas("nj");
    sg2d::SGLabelTTF* down = floatingIn(nj);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(std::string(down->getString()), "Attack -12");
    EXPECT_EQ(down->getColor().r, 255);
    EXPECT_EQ(down->getColor().g, 0) << "falling red";
    Body on;
    on.u8(1).u64(2).str("Attack +12").u32(1000);
    receive(b::kWearReply, on);
    frames(2);
    // The box open here shows the pack card that was put on. With that card gone from the pack,
    // both the window's pointer and the menu stack must have let the box go.
    EXPECT_EQ(window->getDetailBox(), nullptr);
    EXPECT_EQ(dynamic_cast<quorvel::CCardMegBox*>(top()), nullptr) << "the put-on closes the box";
    EXPECT_TRUE(window->getCardPack()->getCards().empty());
    EXPECT_EQ(window->getStrength(), 1000);
    // 1.5 s later the texts are gone.
    frames(32);
    EXPECT_EQ(floatingIn(nj), nullptr);
}

TEST_F(CardOpsTest, APackListOfTheCapacityIsTakenOneMoreLeavesThePack) {
    // The third argument sets the pack's capacity to 3, so that the limit can be met exactly and
    // then passed by one.
    ASSERT_NE(openWith({}, {card(1, 0)}, 3), nullptr);
    Body over;
    over.u16(4);
    // Four cards against a capacity of 3: the list is turned down whole, not cut to its first
    // three. The card with id 1 therefore survives and none of ids 10 to 13 appears.
    for (int16_t s = 0; s < 4; ++s) over.append(bloodsoultest::cardBlock(card(10 + s, s)));
    receive(b::kPackListReply, over);
    ASSERT_EQ(window->getCardPack()->getCards().size(), 1u);
    EXPECT_EQ(window->getCardPack()->getCards()[0].id, 1u);
    Body full;
    full.u16(3);
    for (int16_t s = 0; s < 3; ++s) full.append(bloodsoultest::cardBlock(card(20 + s, s)));
    // Three cards equal the capacity and replace the old content completely. The ids are 20, 21
    // and 22, so index 2 must hold 22.
    receive(b::kPackListReply, full);
    ASSERT_EQ(window->getCardPack()->getCards().size(), 3u);
    EXPECT_EQ(window->getCardPack()->getCards()[2].id, 22u);
}

TEST_F(CardOpsTest, RefusedDetailLockAndPackListTellInRedAndChangeNothing) {
    ASSERT_NE(openWith({}, {card(1, 0)}), nullptr);
    // All three refusals hit the same window, so a change made by one of them would still show in
    // the checks of the next.
    for (uint16_t type : {b::kDetailReply, b::kStateReply, b::kPackListReply}) {
        SCOPED_TRACE(type);
        receiveError(type, 1, "No <b>way</b>");
        frames(1);
        EXPECT_EQ(noticeText(), "No <b>way</b>") << "the server's text as it stands";
        EXPECT_EQ(noticeRgb(), 0xFF0000);
        EXPECT_EQ(window->getDetailBox(), nullptr);
        EXPECT_EQ(window->getCardPack()->getCards().size(), 1u);
        // State 0 is what card() gave it, so a refused state reply has not altered the card.
        EXPECT_EQ(window->getCardPack()->getCards()[0].state, 0);
    }
}

TEST_F(CardOpsTest, AFailedSaleAsksForThePackAgainSoSoldJunkComesBack) {
    ASSERT_NE(openWith({}, {card(1, 0), card(2, 1, BloodSoulCard::kQualityJunk)}), nullptr);
    // The junk card leaves the list on the press itself, before any reply. That is why a failed
    // sale has to fetch the pack again.
    press("but4");
    EXPECT_EQ(window->getCardPack()->getCards().size(), 1u);
    forget();
    window->setPendingOp(CDivine::kSalePending);
    receiveError(b::kSellReply, 1, "Not now.");
    EXPECT_EQ(noticeText(), "Not now.");
    EXPECT_EQ(window->getPendingOp(), CDivine::kIdle);
    // The pack list request has no body, so the whole message is its number. Comparing the full
    // vector also proves it was sent just once.
    EXPECT_EQ(only(sentNow(), "6110"), std::vector<std::string>{"6110"});
    Body list;
    list.u16(2).append(bloodsoultest::cardBlock(card(1, 0)));
    list.append(bloodsoultest::cardBlock(card(2, 1, BloodSoulCard::kQualityJunk)));
    receive(b::kPackListReply, list);
    EXPECT_EQ(window->getCardPack()->getCards().size(), 2u) << "the junk is back";
    forget();
    receive(b::kSellReply);
    EXPECT_TRUE(sentNow().empty()) << "a sale done asks nothing";
}

TEST_F(CardOpsTest, SeveralDevouredCardsLeaveThePackAndAskOneDetail) {
    ASSERT_NE(openWith({}, {card(1, 0), card(2, 1), card(3, 2), card(4, 3)}), nullptr);
    // The current card decides whose detail is asked after the devouring. Here it is card 1, which
    // is not among the eaten ones.
    window->setCurrentCard(window->getCardPack()->getCards()[0]);
    receive(b::kDevourReply, devouredBody({{2, 30}, {3, 40}}, 1500));
    EXPECT_EQ(window->getCardPack()->getCards().size(), 2u);
    // Two cards were eaten but one request goes out, for the card that was fed. Cards 1 and 4 are
    // the two left in the pack.
    EXPECT_EQ(only(sentNow(), "610a"), std::vector<std::string>{"610a " + hexId(1)});
    EXPECT_EQ(window->getStrength(), 1500);
}

TEST_F(CardOpsTest, TheUpgradeRepliesWithoutADevourWindowAreNotRead) {
    ASSERT_NE(openWith({}, {card(1, 0)}), nullptr);
    Body quote;
    // The quote names the card, 90 seconds and a price of 50. It would set the upgrade seconds to
    // 90 if it were read, so the 0 below shows that it was not.
    quote.u64(1).u32(90).u32(50);
    receive(b::kQuoteReply, quote);
    receive(b::kUpgradeStartReply);
    frames(1);
    EXPECT_EQ(window->getUpgradeSeconds(), 0) << "the quote unread";
    EXPECT_EQ(window->getPendingOp(), CDivine::kIdle) << "no upgrade started";
    EXPECT_EQ(popUpText(), "");
}

}  // namespace

}  // namespace cardopstest

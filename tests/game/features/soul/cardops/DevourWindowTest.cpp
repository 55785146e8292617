// The devour window as the player feeds a card: the candidates that keep
// their icons, a touched card and "but6", the floating experience, the
// attribute texts, the upgrade's quote and its two questions, the pack's
// devour touch, the guide's first icon, and the teardown back to idle.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/features/items/ItemShow.h"
#include "game/core/GameUtils.h"
#include "game/net/BloodSoulMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Action.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/guide/GuideSwallowHook.h"
#include "tests/game/features/soul/cardops/CardOpsTestSupport.h"

namespace cardopstest {

namespace {

using quorvel::CDivine;
using quorvel::CSwallowUI;
namespace b = quorvel::msg::bloodsoul;

// Gathers the texts of the node's direct label children in child order. The tests compare the
// whole vector, so a second floating text fails them just as a missing one does.
std::vector<std::string> floating(sg2d::SGNode* node) {
    std::vector<std::string> out;
    sg2d::SGArray* kids = node != nullptr ? node->getChildren() : nullptr;
    for (uint32_t k = 0; kids != nullptr && k < kids->count(); ++k) {
        if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(kids->objectAtIndex(k))) out.push_back(l->getString());
    }
    return out;
}

// A cell's icon carries the slot number as its tag. The cast gives nullptr both for an empty cell
// and for a child of another kind, such as the empty-cell picture.
quorvel::ItemShow* iconIn(CSwallowUI* w, int slot) {
    ui::UEPCanvas* cell = w->cellOf(slot);
    return cell != nullptr ? dynamic_cast<quorvel::ItemShow*>(cell->getChildByTag(slot)) : nullptr;
}

// Returns -1 when there is no such cell, which keeps a missing cell apart from one that exists
// with no children.
int childCount(CSwallowUI* w, int slot) {
    ui::UEPCanvas* cell = w->cellOf(slot);
    return cell != nullptr ? int(cell->getChildrenCount()) : -1;
}

// Cards 1 to 3 sit in slots 0 to 2, but card 4 sits in slot 4 and leaves slot 3 free. The gap
// catches code that takes a card's place in the list for its slot.
const std::vector<Card> kPack = {card(1, 0), card(2, 1), card(3, 2), card(4, 4)};

TEST_F(CardOpsTest, OnlyCandidatesKeepTheirIconsTheRestShowEmptyUpToTheCapacity) {
    // The candidates are given by card id: 2 and 4 mean slots 1 and 4. Card 1 is the one being fed
    // and is not a candidate.
    CSwallowUI* w = openDevour(openDetail({}, kPack, 0), 1, {2, 4});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(top(), w) << "in the detail box's place";
    EXPECT_EQ(window->getDetailBox(), nullptr);
    EXPECT_EQ(window->getPendingOp(), CDivine::kDevourOpen);
    EXPECT_TRUE(window->getCardPack()->isMarkingEmptyCells());
    EXPECT_EQ(w->getTargetId(), 1u);
    EXPECT_NE(iconIn(w, 1), nullptr);
    EXPECT_NE(iconIn(w, 4), nullptr);
    // These slots cover each reason for an empty cell: 0 holds the fed card, 2 a card that is no
    // candidate, 3, 5 and 11 no card at all. Slot 11 is the last within the capacity of 12.
    for (int slot : {0, 2, 3, 5, 11}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(iconIn(w, slot), nullptr);
        EXPECT_EQ(childCount(w, slot), 1) << "one empty-cell picture";
    }
    EXPECT_EQ(childCount(w, 12), 0) << "past the capacity nothing";
    EXPECT_TRUE(w->getSurface()->findButton("but7")->isVisible()) << "the upgrade is offered";
}

TEST_F(CardOpsTest, AnEmptyCandidateListEmptiesEveryCell) {
    // The last argument withholds the upgrade, which hides "but7". The pack still holds four
    // cards, so the empty cells come from the empty candidate list alone.
    CSwallowUI* w = openDevour(openDetail({}, kPack, 0), 1, {}, false);
    ASSERT_NE(w, nullptr);
    for (int slot = 0; slot < 12; ++slot) {
        EXPECT_EQ(iconIn(w, slot), nullptr);
        EXPECT_EQ(childCount(w, slot), 1) << slot;
    }
    EXPECT_FALSE(w->getSurface()->findButton("but7")->isVisible());
    EXPECT_EQ(w->findFirstCardIcon(), nullptr);
}

TEST_F(CardOpsTest, ATouchedCardIsDevouredAtOnceAnUnknownSlotOnlyTellsTheGuide) {
    CSwallowUI* w = openDevour(openDetail({}, kPack, 0), 1, {2, 3, 4});
    ASSERT_NE(w, nullptr);
    // The command's value is the slot, not the card's id: slot 2 holds card 3. The request names
    // the fed card first and the eaten one second.
    answer(w, CSwallowUI::kCommand, 2, iconIn(w, 2));
    EXPECT_EQ(only(sentNow(), "610e"), std::vector<std::string>{"610e " + hexId(1) + hexId(3)});
    forget();
    // Slot 9 holds no card, so there is no id to send and no request goes out.
    answer(w, CSwallowUI::kCommand, 9);
    EXPECT_TRUE(sentNow().empty());
    // The pack's own touch feeds the window's card too.
    tapPack(4);
    EXPECT_EQ(only(sentNow(), "610e"), std::vector<std::string>{"610e " + hexId(1) + hexId(4)});
}

TEST_F(CardOpsTest, DevourAllWaitsAndEatsEveryCandidateInOneRequest) {
    CSwallowUI* w = openDevour(openDetail({}, kPack, 0), 1, {2, 3});
    ASSERT_NE(w, nullptr);
    pressIn(w, w->getSurface(), "but6");
    // An id of 0 in the second place stands for all candidates, so two cards go in one request.
    EXPECT_EQ(only(sentNow(), "610e"), std::vector<std::string>{"610e " + hexId(1) + hexId(0)});
    receive(b::kDevourReply, devouredBody({{2, 30}, {3, 45}}, 1600));
    // Each gain floats over the cell its card was in, although the card has already left the list:
    // card 2 over slot 1, card 3 over slot 2.
    EXPECT_EQ(floating(w->cellOf(1)), std::vector<std::string>{"+30"});
    EXPECT_EQ(floating(w->cellOf(2)), std::vector<std::string>{"+45"});
    EXPECT_EQ(w->getCards().size(), 2u);
    // The window adds up the gains, 30 + 45 = 75, and shows the sum as one text once the fresh
    // detail has arrived.
    EXPECT_EQ(w->getGainedExp(), 75);
    EXPECT_EQ(only(sentNow(), "610a"), std::vector<std::string>{"610a " + hexId(1)});
    Detail fresh;
    fresh.expMax = 200;
    fresh.attrValue = 130;
    fresh.attrValue2 = 140;
    receive(b::kDetailReply, detailBody(fresh));
    frames(1);
    EXPECT_EQ(window->getDetailBox(), nullptr) << "in devour mode the detail feeds the window";
    EXPECT_EQ(floating(w->getSurface()->findCanvas("expimage")), std::vector<std::string>{"+75"});
    EXPECT_EQ(textIn(w->getSurface(), "xianshi2"), "40/200");
    // Attribute values come in tenths: 130 is shown as 13 and 140 as 14. A second value other than
    // 0 fills the second line with the same attribute name.
    EXPECT_EQ(textIn(w->getSurface(), "xianshi3"), "Attack +13");
    EXPECT_EQ(textIn(w->getSurface(), "xianshi4"), "Attack +14");
    // The bar is filled by 40 of 200, a fifth, so a full width of 200 shrinks to 40.
    EXPECT_EQ(int(w->getSurface()->findImageBox("jingyan")->getContentSize().width), kBarW / 5);
}

TEST_F(CardOpsTest, ThePercentLinesOfTheFedCard) {
    Card percent = card(1, 0);
    // The name id is what turns the value into a percentage: a value in tenths then keeps one
    // decimal and gains a percent sign, so 125 tenths read 12.5%.
    percent.nameId = 9;
    Detail d;
    d.attrValue = -125;
    // With no second value the second line shows the detail's free text instead of a number.
    d.attrValue2 = 0;
    d.attrText = "At its peak";
    CSwallowUI* w = openDevour(openDetail({}, {percent}, 0, d), 1, {});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textIn(w->getSurface(), "xianshi3"), "Attack +-12.5%");
    EXPECT_EQ(textIn(w->getSurface(), "xianshi4"), "At its peak");
}

TEST_F(CardOpsTest, TheUpgradeIsQuotedThenAskedTwiceThenStarted) {
    CSwallowUI* w = openDevour(openDetail({}, kPack, 0), 1, {2});
    ASSERT_NE(w, nullptr);
    pressIn(w, w->getSurface(), "but7");
    // The quote request carries the fed card's id and a 32-bit value, which is 0 here. The start
    // request further down has the same form.
    EXPECT_EQ(only(sentNow(), "6115"), std::vector<std::string>{"6115 " + hexId(1) + "00000000"});
    Body quote;
    quote.u64(1).u32(90).u32(50);
    receive(b::kQuoteReply, quote);
    frames(1);
    EXPECT_EQ(window->getUpgradeSeconds(), 90);
    EXPECT_EQ(popUpText(), "Upgrade for 50 gold in " + quorvel::formatDuration(90, 0) + "?");
    // The first yes starts nothing. It raises a second question, whose OK action has the command
    // "erci".
    answer(w, "ok");
    frames(1);
    quorvel::PopUpUI* again = nullptr;
    // The first question may still be on screen when the second is raised. Up to three times, a
    // pop-up with another command is closed and a frame is run, until the one with "erci" shows.
    for (int i = 0; i < 3 && again == nullptr; ++i) {
        quorvel::PopUpUI* p = shownPopUp();
        if (p != nullptr && p->getOkAction() != nullptr && p->getOkAction()->getCommand() == "erci") again = p;
        if (again == nullptr && p != nullptr) p->markClosed();
        frames(1);
    }
    ASSERT_NE(again, nullptr) << "the second question";
    forget();
    answer(w, "erci");
    EXPECT_EQ(only(sentNow(), "6117"), std::vector<std::string>{"6117 " + hexId(1) + "00000000"})
        << "the start carries the window's value, 0";
    receive(b::kUpgradeStartReply);
    // The operation is running as soon as the reply is read, while the devour window needs the
    // following frames to go away.
    EXPECT_EQ(window->getPendingOp(), CDivine::kUpgradeRunning);
    frames(2);
    EXPECT_EQ(window->getSwallowWindow(), nullptr);
    EXPECT_EQ(top(), window);
}

TEST_F(CardOpsTest, TheTeardownTurnsTheMarksOffAndTheWindowIdle) {
    CSwallowUI* w = openDevour(openDetail({}, kPack, 0), 1, {2});
    ASSERT_NE(w, nullptr);
    // The close button must undo what opening the window set up: the pack's empty-cell marks and
    // the kDevourOpen operation.
    pressIn(w, w->getSurface(), "close");
    frames(2);
    EXPECT_EQ(window->getSwallowWindow(), nullptr);
    EXPECT_FALSE(window->getCardPack()->isMarkingEmptyCells());
    EXPECT_EQ(window->getPendingOp(), CDivine::kIdle);
    forget();
    // Card 2 was a candidate a moment ago. With the devour window gone, the same touch must no
    // longer send a devour request.
    tapPack(1);
    EXPECT_TRUE(only(sentNow(), "610e").empty()) << "no devour window, nothing fed";
}

TEST_F(CardOpsTest, TheGuidesSwallowRowFindsTheFirstCardIcon) {
    CSwallowUI* w = openDevour(openDetail({}, kPack, 0), 1, {3, 4});
    ASSERT_NE(w, nullptr);
    // The candidates 3 and 4 are in slots 2 and 4, so the first icon is in slot 2. Slots 0 and 1
    // hold cards too, but their icons were taken away.
    EXPECT_EQ(w->findFirstCardIcon(), iconIn(w, 2));
    const quorvel::guide::SwallowCardHook hook = quorvel::guide::swallowCardHook();
    ASSERT_NE(hook, nullptr);
    // The hook takes no argument, so it has to find the open devour window by itself and return
    // the same icon.
    EXPECT_EQ(hook(), iconIn(w, 2));
}

}  // namespace

}  // namespace cardopstest

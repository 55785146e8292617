// Giving intimacy items: the window as the item popup's answer opens it,
// the keypad, the friend pick through the friend list, the give and its
// answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/labels/SGLabelTTF.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/IntimacyToolsUsed.h"
#include "game/net/QuizMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/TextTable.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"
#include "tests/game/features/social/marriage/MarriageTestSupport.h"

namespace {

using namespace marriagetest;
using quorvel::IntimacyToolsUsed;

// The tests drive the window by calling its handlers directly with component names, in place of
// touches, and read the results from its labels, the menu stack and the messages sent. The window
// gets its item at opening, so each test starts with openWith().
class IntimacyGivingTest : public MarriageTest {
protected:
    // As the item popup opens it: the decoded 0x7101 handed over whole.
    IntimacyToolsUsed* openWith(const nettest::Body& body) {
        nettest::PacketPtr p = nettest::reply(0x7101, body);
        quorvel::ReplyHolder<quorvel::IntimacyResponse> item =
            quorvel::decodeReply<quorvel::IntimacyResponse>(p.get(), quorvel::IntimacyResponse::kTypeField);
        // A body that does not decode ends here with null, which the callers' ASSERT_NE turns into
        // a stop before the window is used.
        if (!item) return nullptr;
        quorvel::MenuArgs args;
        // release() hands the decoded reply over to the arguments, so item must not be used after
        // this line.
        args.reply = quorvel::MenuArgs::holdReply(item.release());
        return dynamic_cast<IntimacyToolsUsed*>(open(quorvel::items::kIntimacyWindow, args));
    }
    static std::string gain(IntimacyToolsUsed* w) { return w->getSurface()->findLabel("syxg")->getText(); }
};

TEST_F(IntimacyGivingTest, TheItemShowsWithItsGainForOne) {
    IntimacyToolsUsed* w = openWith(intimacyItem(5, 5));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getItem().itemId, 8801u);
    EXPECT_EQ(w->getSurface()->findLabel("wpmz")->getText(), "Red rose");
    EXPECT_EQ(gain(w), quorvel::TextTable::getString(6, 556) + "+5");
    EXPECT_EQ(w->getQuantityText(), "1");
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::items::kIntimacyWindow, {}), nullptr)
        << "no window without its item";
}

TEST_F(IntimacyGivingTest, TheKeypadSetsTheQuantityAndTheGainAndACancelChangesNothing) {
    IntimacyToolsUsed* w = openWith(intimacyItem(5, 5));
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("jszjsr", nullptr);
    frame();
    ASSERT_NE(dynamic_cast<quorvel::NumInput*>(top()), nullptr) << "the keypad is over the window";
    // The handler is called on the window as the keypad would call it: 3 items at 5 each make the
    // gain +15. The cancel below must leave both figures as they are.
    w->onNumInput(3, 0);
    EXPECT_EQ(w->getQuantityText(), "3");
    EXPECT_EQ(gain(w), quorvel::TextTable::getString(6, 556) + "+15");
    w->onNumInputCancel();
    EXPECT_EQ(w->getQuantityText(), "3");
    EXPECT_EQ(gain(w), quorvel::TextTable::getString(6, 556) + "+15");
}

TEST_F(IntimacyGivingTest, APickedFriendIsGivenTheChosenQuantity) {
    IntimacyToolsUsed* w = openWith(intimacyItem(5, 5));
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("insert", nullptr);
    frame();
    auto* list = dynamic_cast<quorvel::FriendListUI*>(top());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSource(), quorvel::FriendListUI::kPickWithId);
    EXPECT_FALSE(w->isVisible()) << "hidden while the list shows";
    // The receiver is one static pointer shared by the whole client. The window has put itself
    // there, which is how the pick below reaches it without the list knowing the window.
    EXPECT_EQ(quorvel::FriendNameCallBack::getReceiver(), static_cast<quorvel::FriendNameCallBack*>(w));
    // What the list does on a tap of a friend with id.
    quorvel::FriendNameCallBack::deliverWithValue("Bryn", 2011);
    list->close();
    settle();
    EXPECT_EQ(top(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->getTargetId(), 2011u);
    w->onNumInput(2, 0);
    // Whatever opening and picking sent is dropped, so that the check below sees the give alone.
    forget();
    // The numbers go out lowest byte first: 8801 is 0x2261 and becomes 61220000, the quantity
    // takes two bytes as 0200, and 2011 is 0x07db and becomes db070000.
    w->onComponentClicked("bt4", nullptr);
    // item 8801, quantity 2, target 2011
    EXPECT_EQ(sentOfType(0x7102, 1), std::vector<std::string>{"7102:61220000" "0200" "db070000"});
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
}

TEST_F(IntimacyGivingTest, TheWindowShowsAgainWhenTheFriendListClosesWithoutAPick) {
    IntimacyToolsUsed* w = openWith(intimacyItem());
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("insert", nullptr);
    frame();
    auto* list = dynamic_cast<quorvel::FriendListUI*>(top());
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(w->isVisible());
    list->close();  // the back key: the pick list has no button of its own
    settle();
    EXPECT_EQ(top(), w);
    EXPECT_TRUE(w->isVisible());
    // Zero means that no friend has been picked.
    EXPECT_EQ(w->getTargetId(), 0u);
}

TEST_F(IntimacyGivingTest, ASuccessPlaysTheEffectAndClosesEvenWithoutTextARefusalStays) {
    IntimacyToolsUsed* w = openWith(intimacyItem());
    ASSERT_NE(w, nullptr);
    // The last argument is the reply's flag: 1 marks a refusal, whose text becomes the notice.
    // Without it the reply below counts as a success.
    deliver(0x7103, nettest::Body().str("No such friend"), 1);
    settle();
    EXPECT_EQ(noticeText(), "No such friend");
    EXPECT_EQ(top(), w);
    quorvel::TopMessage::getInstance()->addMessage("", 0xFFFFFF, 0);
    quorvel::EffectCartoon* effects = quorvel::items::hud()->getEffectCartoon();
    ASSERT_NE(effects, nullptr);
    deliver(0x7103, nettest::Body().str(""));
    // One copy of the queue serves both begin() and end() below. The effect may already have left
    // the queue to play, so a current effect is accepted too.
    const std::vector<int> queued = effects->getQueuedTypes();
    EXPECT_TRUE(effects->getCurrent() != nullptr ||
                std::find(queued.begin(), queued.end(), IntimacyToolsUsed::kGivenEffect) != queued.end());
    settle();
    EXPECT_NE(top(), w);
    // The static receiver outlives the window, so a closed window left in it would get the next
    // pick through a dangling pointer.
    EXPECT_EQ(quorvel::FriendNameCallBack::getReceiver(), nullptr);
}

TEST_F(IntimacyGivingTest, OnTheDesignScreenTheWindowCoversWhatLiesBehind) {
    // The cover is expected only where windows fill the whole screen, so this precondition is
    // checked first.
    ASSERT_TRUE(ui::coversWholeScreen());
    IntimacyToolsUsed* w = openWith(intimacyItem(5, 5));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getSurface()->hasModalBackground());
}

}  // namespace

// The soul stone detail window, its operations and the save confirmation:
// creation without a needed button, the lock boxes' rule, sealed and open
// slots, the refreshed column, the materials' count and the option, the
// flash, the diamonds; unsealing (another stone's answer, the diamond
// offer), refreshing (the reload, the cool-down, the diamond offer with the
// option at acceptance), locking (the cost notice, a failed lock), saving
// through the confirmation, closing with a result pending and the close
// notification; the value colours and slots off the table. (The layout
// decoder keeps a parsed layout while any surface is open, so a layout
// lacking a button cannot be swapped in beside the HUD's.)
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemShow.h"
#include "game/features/soul/SoulStoneDraw.h"
#include "game/features/soul/SoulStoneSaveMenu.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/soul/stones/SoulStoneTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::SoulStoneDetailMenu;
using soulstonetest::Attr;
using soulstonetest::detail;
using soulstonetest::twoOpen;
namespace stone = quorvel::soulstone;

// Counts the close notifications outside any object. The value outlives a test, so the test that
// reads it sets it to 0 first.
int g_closedPosts = 0;

// The notification centre calls a member function of an SGObject through a selector, so the
// counter has to be an object of that class.
class ClosedCounter : public sg2d::SGObject {
public:
    void onClosed(sg2d::SGObject*) { ++g_closedPosts; }
};

class SoulStoneDetailTest : public soulstonetest::SoulStoneTest {
protected:
    // A component the layout lacks counts as not shown, so only a true result proves that the name
    // exists.
    static bool shown(SoulStoneDetailMenu* w, const std::string& name) {
        qv_uiedit::UEComponent* c = w->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
    // The text of the line label a slot's label holds.
    static std::string line(SoulStoneDetailMenu* w, const std::string& label) {
        // The text is not the named component's own but that of a label child tagged kLineTag. No
        // component or no such child gives an empty string, which is also how a cleared line
        // reads.
        qv_uiedit::UEComponent* c = w->getSurface()->findComponent(label);
        auto* l = c != nullptr ? dynamic_cast<sg2d::SGLabelTTF*>(c->getChildByTag(stone::kLineTag)) : nullptr;
        return l != nullptr ? l->getString() : "";
    }
    void toggle(SoulStoneDetailMenu* w, const std::string& name, bool on) {
        ui::UEPToggleButton* t = w->getSurface()->findToggleButton(name);
        ASSERT_NE(t, nullptr);
        // The checked state is set before the click, so the window's handler finds the box already
        // in its new state.
        t->setChecked(on);
        click(w->getSurface(), w, name);
        frames(1);
    }
};

// At most one lock fewer than the open slots may be set. Once that many are set only the locked
// boxes stay: with 3 open and slots 1 and 2 locked, the third box goes, while with one locked all
// three remain. With 2 open, a single lock already hides the other box, and with 1 open no box
// shows at all.
TEST_F(SoulStoneDetailTest, TheLockBoxesRule) {
    struct Case {
        int open;
        std::array<bool, 3> selected;
        bool secondOpen;
        std::array<bool, 3> shown;
    } cases[] = {
        {3, {true, true, false}, true, {true, true, false}},    {3, {true, false, true}, true, {true, false, true}},
        {3, {false, true, true}, true, {false, true, true}},    {3, {true, false, false}, true, {true, true, true}},
        {2, {true, false, false}, true, {true, false, false}},  {2, {false, false, false}, true, {true, true, false}},
        {2, {false, true, false}, true, {false, true, false}},  {2, {false, false, false}, false, {true, false, true}},
        {1, {true, false, false}, true, {false, false, false}},
    };
    // The last argument is the boxes' visibility before the call. It has the pattern on, off, on,
    // which makes a result that merely keeps it easy to recognise.
    for (const Case& c : cases) {
        EXPECT_EQ(stone::lockBoxesShown(c.open, c.selected, c.secondOpen, {true, false, true}), c.shown)
            << c.open << " open, " << c.selected[0] << c.selected[1] << c.selected[2];
    }
    // With no open slot the rule does not apply and the earlier pattern comes back as it went in.
    EXPECT_EQ(stone::lockBoxesShown(0, {}, false, {true, false, true}), (std::array<bool, 3>{true, false, true}))
        << "no open slot: unchanged";
}

TEST_F(SoulStoneDetailTest, SealedAndOpenSlotsTheirLockBoxesAndTheirLines) {
    SoulStoneDetailMenu* w = openDetail(twoOpen());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(w, "sxszk1"));
    EXPECT_TRUE(shown(w, "sxszk2"));
    EXPECT_FALSE(shown(w, "sxszk3")) << "slot 3 sealed";
    EXPECT_FALSE(shown(w, "jf")) << "slot 2 is open";
    EXPECT_TRUE(shown(w, "jf1")) << "slot 3's unseal button";
    EXPECT_EQ(line(w, "tx1"), "Attack");
    EXPECT_EQ(line(w, "sz2"), "+80");
    EXPECT_EQ(line(w, "jh1"), "+");
    // Two open slots: one lock at most, both boxes offered while none is set.
    EXPECT_TRUE(shown(w, "checkbox0"));
    EXPECT_TRUE(shown(w, "checkbox1"));
    EXPECT_FALSE(shown(w, "checkbox2"));
    // The window has a result to save only when the refreshed list has lines. Until then "hc" is
    // hidden, "hc1" shows in its place and the three refreshed frames are hidden.
    EXPECT_FALSE(w->isRefreshPending()) << "an empty refreshed list";
    EXPECT_FALSE(shown(w, "hc"));
    EXPECT_TRUE(shown(w, "hc1"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w->getRefreshedFrame(i)->isVisible()) << i;

    // The first window is closed and given its frames to go before the second one is opened.
    w->close();
    frames(2);

    // One open slot: no box at all.
    SoulStoneDetailMenu* one = openDetail(detail(3, {{1, "Attack", 0xD2A03C, "+1", 1, 0}}, {}, {}));
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(shown(one, "checkbox0"));
    EXPECT_FALSE(shown(one, "checkbox1"));
    EXPECT_FALSE(shown(one, "checkbox2"));
}

TEST_F(SoulStoneDetailTest, SlotsOffTheTableAreSkippedAndHighQualitiesAreWhite) {
    // The table has entries for qualities 0 to 4 only. The check on q keeps the test from reading
    // past its end for 5 and 200, which must both give white.
    for (uint16_t q : {0, 1, 2, 3, 4, 5, 200}) {
        const uint32_t want[] = {0xFFFFFF, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};
        EXPECT_EQ(stone::valueColour(q), q <= 4 ? want[q] : 0xFFFFFFu) << q;
    }
    // Slots are numbered from 1 to 3. The lines for 0, 4 and the refreshed 7 have no place in the
    // layout and must be passed over, while slot 1, listed last, is still drawn.
    SoulStoneDetailMenu* w = openDetail(detail(3, {{0, "Zero", 0, "+0", 1, 0}, {4, "Four", 0, "+4", 1, 9},
                                                   {1, "One", 0, "+1", 1, 9}},
                                               {{7, "Seven", 0, "+7", 1, 0}}, {}));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(line(w, "tx1"), "One");
    auto* value = dynamic_cast<sg2d::SGLabelTTF*>(w->getSurface()->findComponent("sz1")->getChildByTag(stone::kLineTag));
    ASSERT_NE(value, nullptr);
    // Only the low 24 bits hold the colour, so whatever is above them is masked off before
    // comparing.
    EXPECT_EQ(value->getTextColor() & 0xFFFFFFu, 0xFFFFFFu) << "quality 9 is white";
    // Slot 5 is off the table in a reply too, and must be ignored rather than used as an index.
    receive(0x6705, soulstonetest::unsealed(3, {5, "Five", 0, "+5", 1, 0}));
    frames(1);
    receive(0x670b, soulstonetest::lockReply(4, 2, 9));
    frames(1);
    // The lock reply named slot 4, which does not exist, yet its cost of 9 is taken over. Only the
    // slot's part of the reply is skipped.
    EXPECT_EQ(w->getDetail()->value2, 9u) << "the cost is the stone's";
}

TEST_F(SoulStoneDetailTest, TheNameAndTheCountAreOfTheFirstMaterial) {
    // The first material needs 6 and 12 are held, the second needs 2 and 1 is held. The stone's
    // own cost is 4 and the option adds 3.
    SoulStoneDetailMenu* w = openDetail(detail(3, {{1, "Attack", 0, "+1", 1, 0}}, {},
                                               {{6, 12, 5201, "Dust", 3}, {2, 1, 5202, "Ash", 3}}, 4, "More <i>", 3));
    ASSERT_NE(w, nullptr);
    // Only the first material's need counts, so the sum is 6 and not 8.
    EXPECT_EQ(w->getMaterialNeedSum(), 6) << "the ash's need is not paid in dust";
    EXPECT_EQ(labelText(w->getSurface(), "itemnum"), "12/10") << "4 + 6 against the first's 12";
    EXPECT_EQ(labelText(w->getSurface(), "itemname"), "Dust") << "the name of the material counted";
    auto* icon = dynamic_cast<quorvel::MaterialItemShow*>(
        w->getSurface()->findCanvas("itemshow1")->getChildren()->objectAtIndex(0));
    ASSERT_NE(icon, nullptr);
    // The need is already part of the "itemnum" label, so the icon must not show a second count
    // beside it.
    EXPECT_EQ(icon->getRequiredCount(), 0) << "no count of its own";

    toggle(w, "button1", true);
    // 4 + 6 + 3 = 13, more than the 12 held. The label shows the shortage as it is, without
    // capping the number.
    EXPECT_EQ(labelText(w->getSurface(), "itemnum"), "12/13") << "the option's cost";
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "More <i>") << "the option's text, escaped";
    // A fatal failure inside a helper leaves only that helper. This macro also ends the test, so
    // no later step runs with the pop-up still open.
    ASSERT_NO_FATAL_FAILURE(answerPopUp(w, true));
    frames(2);
    toggle(w, "button1", false);
    EXPECT_EQ(labelText(w->getSurface(), "itemnum"), "12/10");
    EXPECT_EQ(shownPopUp(), nullptr) << "no text when switched off";
}

TEST_F(SoulStoneDetailTest, TheRefreshedColumnAndTheFlashSqueezedOverNk2) {
    // One refreshed line is enough to make a result pending and to swap "hc1" for "hc".
    SoulStoneDetailMenu* w = openDetail(detail(3, {{1, "Attack", 0, "+1", 1, 0}}, {{1, "Attack", 0, "+9", 1, 4}}, {}));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isRefreshPending());
    EXPECT_TRUE(shown(w, "hc"));
    EXPECT_FALSE(shown(w, "hc1"));
    EXPECT_TRUE(w->getRefreshedFrame(0)->isVisible());
    // "sz4" is the value label of slot 1 in the refreshed column, the counterpart of "sz1".
    EXPECT_EQ(line(w, "sz4"), "+9");
    // For "nk2" only 0.7 of the height is used: 200 gives 140, which over 215 is a scale of about
    // 0.65. The width is used whole, 336 over 205, about 1.64. The centre is half of each, so x is
    // 168 and y is 70.
    const stone::FlashPlacement over = stone::flashPlacement(sg2d::SGSize(336, 200), "nk2");
    EXPECT_FLOAT_EQ(over.scaleY, 0.7f * 200 / 215);
    EXPECT_FLOAT_EQ(over.scaleX, 336.0f / 205);
    EXPECT_FLOAT_EQ(over.y, 0.7f * 200 / 2);
    EXPECT_FLOAT_EQ(over.x, 168);
    const stone::FlashPlacement frame = stone::flashPlacement(sg2d::SGSize(320, 56), "sxszk1");
    // Any other frame takes its full height: 56 over 215, about 0.26.
    EXPECT_FLOAT_EQ(frame.scaleY, 56.0f / 215) << "the whole height elsewhere";
}

TEST_F(SoulStoneDetailTest, TheDiamondsAreWrittenOnChangeOnly) {
    SoulStoneDetailMenu* w = openDetail(twoOpen());
    ASSERT_NE(w, nullptr);
    // The amount is changed straight in the user data and no message is sent, so the window has to
    // notice it by itself while frames run.
    quorvel::UserDataSeed::money(quorvel::g_userData).diamond = 250;
    frames(1);
    EXPECT_EQ(labelText(w->getSurface(), "diamondshowed"), "250");
    // The label is overwritten by hand with a text the window would never write. If the window
    // wrote the amount on every frame, the "x" would be replaced by 250.
    w->getSurface()->setLabelText("diamondshowed", "x");
    frames(2);
    EXPECT_EQ(labelText(w->getSurface(), "diamondshowed"), "x") << "unchanged: not written again";
    // The user data is global, so the amount goes back to 0 before the test ends.
    quorvel::UserDataSeed::money(quorvel::g_userData).diamond = 0;
    frames(1);
}

TEST_F(SoulStoneDetailTest, UnsealingAndTheDiamondOffer) {
    SoulStoneDetailMenu* w = openDetail(twoOpen());
    ASSERT_NE(w, nullptr);
    forget();
    click(w->getSurface(), w, "jf");
    // The body is two 16-bit numbers, low byte first: stone 3 as 0300 and slot 2 as 0200. "jf"
    // stands for slot 2 and "jf1" for slot 3.
    EXPECT_EQ(sentBody(0x6704), "03000200");
    forget();
    click(w->getSurface(), w, "jf1");
    EXPECT_EQ(sentBody(0x6704), "03000300");

    // The answer names stone 4 while the window shows stone 3, so it must change nothing, although
    // the slot it opens would fit.
    receive(0x6705, soulstonetest::unsealed(4, {3, "Mana", 0, "+3", 1, 0}));
    frames(1);
    EXPECT_FALSE(shown(w, "sxszk3")) << "another stone's answer";
    // The same line for the right stone opens the slot at once: its frame shows, its unseal button
    // goes and its text is written, without the detail being asked again.
    receive(0x6705, soulstonetest::unsealed(3, {3, "Mana", 0, "+3", 1, 0}));
    frames(1);
    EXPECT_TRUE(shown(w, "sxszk3"));
    EXPECT_FALSE(shown(w, "jf1"));
    EXPECT_EQ(line(w, "tx3"), "Mana");

    // Code 13 turns the refusal into an offer to pay, whose OK action carries its own command.
    // Other codes, such as the 1 further down, only give a red notice.
    receiveError(0x6705, 13, "Pay 20?");
    frames(1);
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "useDiamondForDeblock");
    forget();
    ASSERT_NO_FATAL_FAILURE(answerPopUp(w, true));
    // Paying uses another request, 0x6712, and the error brought no slot with it. The window
    // therefore has to remember slot 3 from the last click.
    EXPECT_EQ(sentBody(0x6712), "03000300") << "the last unseal's slot";
    frames(2);
    receiveError(0x6705, 1, "No");
    frames(1);
    EXPECT_EQ(noticeRgb(), 0xff0000);
}

TEST_F(SoulStoneDetailTest, RefreshingReloadsCoolsDownAndOffersDiamondsWithTheOptionAtAcceptance) {
    SoulStoneDetailMenu* w = openDetail(twoOpen());
    ASSERT_NE(w, nullptr);
    forget();
    click(w->getSurface(), w, "sx");
    // The stone, then the option as a 16-bit number, which is 0 while "button1" is off.
    EXPECT_EQ(sentBody(0x6706), "03000000");
    forget();
    // The reply has no body. The new lines are not in it, so the window asks for the stone's
    // detail again.
    receive(0x6707);
    frames(1);
    EXPECT_EQ(sentBody(0x6702), "0300") << "the detail again";
    // The result counts as pending from the reply on, before the detail with the new lines has
    // arrived.
    EXPECT_TRUE(w->isRefreshPending());
    EXPECT_TRUE(shown(w, "hc"));
    EXPECT_FALSE(w->getSurface()->findButton("sx")->isTouchEnabled()) << "cooling down";
    // Half a second in, the button must still be off. The 0.6 s after that bring the total to 1.1
    // s, just past the cool-down of 1.0 s.
    runSeconds(0.5, 0.05);
    EXPECT_FALSE(w->getSurface()->findButton("sx")->isTouchEnabled());
    runSeconds(0.6, 0.05);
    EXPECT_TRUE(w->getSurface()->findButton("sx")->isTouchEnabled()) << "again after 1.0 s";

    receiveError(0x6707, 11, "Pay 10?");
    frames(1);
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "useDiamondForRefresh");
    // The option is switched on while the offer is already open. Only the box is set, with no
    // click, so the option's own pop-up does not get in the way.
    w->getSurface()->findToggleButton("button1")->setChecked(true);
    forget();
    ASSERT_NO_FATAL_FAILURE(answerPopUp(w, true));
    // The 0100 in second place is the option as 1. Had it been stored when the refresh was first
    // sent, it would still be 0.
    EXPECT_EQ(sentBody(0x6711), "03000100") << "the option as it is on acceptance";
}

TEST_F(SoulStoneDetailTest, LockingShowsTheCostUnlockingNotAndAFailedLockReverts) {
    SoulStoneDetailMenu* w = openDetail(twoOpen());
    ASSERT_NE(w, nullptr);
    forget();
    toggle(w, "checkbox1", true);
    // Three 16-bit numbers: stone 3, slot 2, and 2 for locking. The boxes are counted from 0 and
    // the slots from 1, so "checkbox1" is slot 2. Unlocking sends 1 in the last place.
    EXPECT_EQ(sentBody(0x670a), "030002000200");
    // The reply gives the slot, its new state and the new cost of 5. Together with the 6 of the
    // material that makes the 11 seen in the notice and the label.
    receive(0x670b, soulstonetest::lockReply(2, 2, 5));
    frames(1);
    EXPECT_TRUE(w->getLockBox(1)->isChecked());
    EXPECT_FALSE(shown(w, "checkbox0")) << "the one lock of two open slots is taken";
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "Takes 11") << "5 + the material's 6";
    EXPECT_EQ(labelText(w->getSurface(), "itemnum"), "12/11");
    ASSERT_NO_FATAL_FAILURE(answerPopUp(nullptr, true));
    frames(2);

    forget();
    toggle(w, "checkbox1", false);
    EXPECT_EQ(sentBody(0x670a), "030002000100");
    receive(0x670b, soulstonetest::lockReply(2, 1, 0));
    frames(1);
    EXPECT_EQ(shownPopUp(), nullptr) << "no cost notice on unlocking";
    // Without a lock the limit for two open slots is free again, so the other box returns.
    EXPECT_TRUE(shown(w, "checkbox0"));

    toggle(w, "checkbox0", true);
    // The error carries only a code and a text, no slot, so the window itself must know which box
    // to set back.
    receiveError(0x670b, 1, "Locked out");
    frames(1);
    EXPECT_FALSE(w->getLockBox(0)->isChecked()) << "the box goes back";
    EXPECT_EQ(noticeRgb(), 0xff0000);
}

TEST_F(SoulStoneDetailTest, SavingThroughTheConfirmation) {
    // Slot 2 comes with 0 in the place where open slots have 1, so it is sealed. Only slot 1 has a
    // refreshed line.
    SoulStoneDetailMenu* w = openDetail(detail(3, {{1, "Attack", 0, "+1", 1, 0}, {2, "Guard", 0, "+2", 0, 0}},
                                               {{1, "Attack", 0, "+9", 1, 4}}, {}));
    ASSERT_NE(w, nullptr);
    // With a result pending, the save button opens the confirmation first. The save request goes
    // out only from there.
    click(w->getSurface(), w, "hc");
    frames(1);
    auto* confirm = dynamic_cast<quorvel::SoulStoneSaveMenu*>(topWindow());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getNewCount(), 1);
    EXPECT_EQ(labelText(confirm->getSurface(), "3"), "1 change");
    EXPECT_TRUE(confirm->getSurface()->findCanvas("sxszk11")->isVisible());
    // In the frame names the first digit is the slot and the second the column, 1 for the current
    // lines and 2 for the refreshed ones.
    EXPECT_FALSE(confirm->getSurface()->findCanvas("sxszk21")->isVisible()) << "a sealed slot stays hidden";
    EXPECT_TRUE(confirm->getSurface()->findCanvas("sxszk12")->isVisible());
    EXPECT_FALSE(confirm->getSurface()->findCanvas("sxszk22")->isVisible());
    forget();
    click(confirm->getSurface(), confirm, "b1");
    EXPECT_TRUE(confirm->isClosing()) << "closed at once";
    // The request names only the stone, since the refreshed lines are already known to the server.
    EXPECT_EQ(sentBody(0x6708), "0300");
    frames(2);
    EXPECT_EQ(topWindow(), w);

    forget();
    receive(0x6709);
    frames(1);
    EXPECT_EQ(sentBody(0x6702), "0300");
    // The reply ends the pending state and clears the column by itself. No new detail is delivered
    // in this test, so these checks do not depend on one.
    EXPECT_FALSE(w->isRefreshPending());
    EXPECT_FALSE(shown(w, "hc"));
    EXPECT_EQ(line(w, "sz4"), "") << "the column cleared";
}

TEST_F(SoulStoneDetailTest, TheConfirmationWithoutRefreshedLines) {
    quorvel::SoulStoneDetailResponse none;
    // The confirmation needs only a decoded detail reply, so it is built here without the detail
    // window. The response is a local that stays alive until the last check.
    nettest::PacketPtr p = nettest::reply(0x6703, detail(3, {{1, "Attack", 0, "+1", 1, 0}}, {}, {}), 0);
    ASSERT_TRUE(none.decode(p.get()));
    quorvel::SoulStoneSaveMenu* confirm = quorvel::SoulStoneSaveMenu::create(&none);
    ASSERT_NE(confirm, nullptr);
    // With no refreshed lines the menu is still created: it counts 0, hides all three frames of
    // the second column and shows the open slot in the first.
    EXPECT_EQ(labelText(confirm->getSurface(), "3"), "0 change");
    for (const char* frame : {"sxszk12", "sxszk22", "sxszk32"}) {
        EXPECT_FALSE(confirm->getSurface()->findCanvas(frame)->isVisible()) << frame;
    }
    EXPECT_TRUE(confirm->getSurface()->findCanvas("sxszk11")->isVisible());
}

TEST_F(SoulStoneDetailTest, ClosingAsksWhileAResultIsPendingAndPostsOnce) {
    ClosedCounter counter;
    g_closedPosts = 0;
    // The centre is given the address of a local object, so the observer has to be removed again
    // before this test returns.
    sg2d::SGNotificationCenter::sharedNotificationCenter()->addObserver(
        &counter, callfuncO_selector(ClosedCounter::onClosed), SoulStoneDetailMenu::kClosedNotification, nullptr);
    SoulStoneDetailMenu* w = openDetail(detail(3, {{1, "Attack", 0, "+1", 1, 0}}, {{1, "Attack", 0, "+9", 1, 4}}, {}));
    ASSERT_NE(w, nullptr);
    click(w->getSurface(), w, "close");
    frames(1);
    // With an unsaved result the button only brings up the question, and the window stays open
    // behind it.
    EXPECT_FALSE(w->isClosing());
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "Close unsaved?");
    forget();
    ASSERT_NO_FATAL_FAILURE(answerPopUp(w, true));
    // Saying yes sends the request to give up the result but does not close the window yet. A
    // refusal leaves it open, and the reply 0x670f is what closes it.
    EXPECT_EQ(sentBody(0x670e), "0300");
    frames(2);
    EXPECT_FALSE(w->isClosing()) << "only on the server's word";
    receiveError(0x670f, 1, "Not now");
    frames(1);
    EXPECT_FALSE(w->isClosing());
    receive(0x670f);
    EXPECT_TRUE(w->isClosing());
    // The window is already closing, so this second call must not post the notification again. The
    // count stays at 1.
    w->close();
    EXPECT_EQ(g_closedPosts, 1);
    frames(2);
    sg2d::SGNotificationCenter::sharedNotificationCenter()->removeAllObservers(&counter);

    // Without a refreshed line there is nothing to lose, so the same button closes the window with
    // no question and no reply to wait for.
    SoulStoneDetailMenu* plain = openDetail(twoOpen());
    ASSERT_NE(plain, nullptr);
    click(plain->getSurface(), plain, "close");
    EXPECT_TRUE(plain->isClosing()) << "nothing pending: at once";
    frames(2);
}

}  // namespace

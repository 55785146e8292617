// The contribution dialog: the keypads by the server's limits and the
// player's gold, the amounts clamped, "qd" refused with every amount 0,
// sending at once without gold and after the pop-up's "ok" with it, a
// success (in green) emptying the labels, refreshing
// the legion window and closing, and a refusal after the pop-up showing the
// dialog again.
#include "tests/game/features/legion/manage/LegionManageTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/features/legion/LegionAddContribute.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/NumInput.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEPLabel.h"

namespace {

using quorvel::LegionAddContribute;

class LegionAddContributeTest : public legionmanagetest::LegionManageTest {
protected:
    // The dialog from the legion window's "zjgx", the limits delivered.
    LegionAddContribute* dialog(int gold, uint32_t l1 = 5, uint32_t l2 = 0, uint32_t l3 = 100) {
        // A helper that returns a value cannot use ASSERT, so each step that fails returns null
        // and the tests assert on the result.
        window = openWindow(1);
        if (window == nullptr) return nullptr;
        // The gold is set before the click, so the dialog finds it in place from the moment it
        // opens.
        quorvel::g_userData->setGold(gold);
        window->onComponentClicked("zjgx", window->getSurface()->findComponent("zjgx"));
        LegionAddContribute* d = nullptr;
        // The dialog is found by its class among the window's children, since the click hands back
        // no pointer to it.
        for (unsigned i = 0; i < window->getChildrenCount() && d == nullptr; ++i) {
            d = dynamic_cast<LegionAddContribute*>(static_cast<sg2d::SGNode*>(window->getChildren()->objectAtIndex(i)));
        }
        if (d == nullptr) return nullptr;
        // Opening the dialog must send the limits query and nothing else. It is forgotten before
        // the limits are delivered, so later checks see only what the test itself causes.
        EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{quorvel::msg::legion::kPreContribute});
        forget();
        deliver(quorvel::msg::legion::kPreContributeReply, nettest::Body().u32(l1).u32(l2).u32(l3));
        return d;
    }
    // A frame runs before the stack is read. The result is null when the menu on top is not a
    // keypad.
    quorvel::NumInput* keypad() {
        frame();
        return dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu());
    }
    void closeKeypad(quorvel::NumInput* pad) {
        pad->close();
        frame();
        frame();
    }
    static std::string shows(LegionAddContribute* d, const char* name) {
        ui::UEPLabel* l = d->getSurface()->findLabel(name);
        return l != nullptr ? l->getText() : "<none>";
    }
    // Hands the pop-up's command straight to the dialog, without a click on the pop-up.
    static void answer(LegionAddContribute* d, const char* command) {
        ui::Action action(command);
        ui::ActionEvent event(nullptr, &action);
        d->actionPerformed(nullptr, &event);
    }
    quorvel::LegionGetInfo* window = nullptr;
};

TEST_F(LegionAddContributeTest, KeypadsFollowTheLimitsAndTheGold) {
    LegionAddContribute* d = dialog(1000);
    ASSERT_NE(d, nullptr);
    for (const char* l : {"sr", "sr1", "sr2"}) EXPECT_EQ(shows(d, l), "0") << l;
    tap(d->getSurface(), d, "gx");
    quorvel::NumInput* pad = keypad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getValue(), 5) << "preset to the first limit";
    EXPECT_EQ(pad->getMaxValue(), 5);
    // 9 is typed against a limit of 5, so the amount becomes 5: the dialog clamps for itself and
    // does not rely on the keypad's maximum.
    d->onNumInput(9, 0);
    EXPECT_EQ(shows(d, "sr"), "5");
    closeKeypad(pad);
    // The second limit is 0, so there is nothing to choose: a notice comes up and the selection
    // stays at 0.
    tap(d->getSurface(), d, "gx1");
    EXPECT_EQ(noticeText(), quorvel::UITextLookup::get(6, 245));
    EXPECT_EQ(d->getSelection(), 0);
    tap(d->getSurface(), d, "gx2");
    pad = keypad();
    ASSERT_NE(pad, nullptr);
    // The gold keypad stops at the 1000 the player owns, not at the server's limit of 100. The
    // limit is applied when the number arrives, so 500 becomes 100.
    EXPECT_EQ(pad->getMaxValue(), 1000) << "the player's gold";
    EXPECT_EQ(pad->getValue(), 1);
    d->onNumInput(500, 0);
    EXPECT_EQ(d->getAmount(2), 100) << "the gold limit";
    EXPECT_EQ(shows(d, "sr2"), "100");
    closeKeypad(pad);
    // A cancelled keypad changes nothing.
    tap(d->getSurface(), d, "gx");
    pad = keypad();
    ASSERT_NE(pad, nullptr);
    d->onNumInputCancel();
    EXPECT_EQ(d->getSelection(), 0);
    // The cancel cleared the selection, so a number arriving after it has no amount to go to, and
    // the first one stays at 5.
    d->onNumInput(1, 0);
    EXPECT_EQ(d->getAmount(0), 5);
    closeKeypad(pad);
}

// The gold limit is 100 here, so the refusal comes from the empty purse. It has its own text, 246,
// where a limit of 0 shows 245.
TEST_F(LegionAddContributeTest, WithoutGoldTheGoldKeypadIsRefused) {
    LegionAddContribute* d = dialog(0);
    ASSERT_NE(d, nullptr);
    tap(d->getSurface(), d, "gx2");
    EXPECT_EQ(noticeText(), quorvel::UITextLookup::get(6, 246));
    EXPECT_EQ(d->getSelection(), 0);
}

TEST_F(LegionAddContributeTest, GiveSendsAtOnceWithoutGoldAndAfterOkWithIt) {
    LegionAddContribute* d = dialog(1000);
    ASSERT_NE(d, nullptr);
    // Every amount 0: refused with the reason, nothing sent.
    tap(d->getSurface(), d, "qd");
    EXPECT_EQ(noticeText(), quorvel::UITextLookup::get(6, 965));
    EXPECT_EQ(noticeRgb(), ui::kRed);
    EXPECT_TRUE(sentTypes().empty());
    tap(d->getSurface(), d, "gx");
    d->onNumInput(3, 0);
    frame();
    tap(d->getSurface(), d, "qd");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::msg::legion::kContribute);
    // The body is the three amounts in the order of their labels, four bytes each, with the zeros
    // sent too.
    EXPECT_EQ(out[0].body, nettest::Body().u32(3).u32(0).u32(0).hex());
    forget();
    tap(d->getSurface(), d, "gx2");
    d->onNumInput(20, 0);
    frame();
    tap(d->getSurface(), d, "qd");
    // No reply has come for the first sending, so its 3 is still there. The 20 in gold now makes
    // "qd" ask instead of sending at once.
    ASSERT_NE(shownPopUp(), nullptr) << "gold asks first";
    EXPECT_NE(popUpText().find("20"), std::string::npos) << popUpText();
    // Declining sends nothing and keeps the amounts, so the "ok" that follows sends 3, 0 and 20.
    answer(d, "calcel");
    EXPECT_TRUE(sentTypes().empty());
    answer(d, "ok");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, nettest::Body().u32(3).u32(0).u32(20).hex());
    EXPECT_FALSE(d->isVisible());
    // Refused: shown again with the amounts kept.
    deliver(quorvel::msg::legion::kContributed, nettest::Body().str("The legion's coffers are full."), 1);
    EXPECT_EQ(noticeText(), "The legion's coffers are full.");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->getAmount(2), 20);
    forget();
    // Without a flag argument the reply counts as a success, and an empty body is enough for it.
    deliver(quorvel::msg::legion::kContributed, nettest::Body());
    for (const char* l : {"sr", "sr1", "sr2"}) EXPECT_EQ(shows(d, l), "") << l;
    EXPECT_EQ(noticeText(), text(209));
    EXPECT_EQ(noticeRgb(), ui::kGreen) << "thanks are a success";
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{quorvel::msg::legion::kGetInfo});
    // Closing takes the dialog out of its parent, which may drop the last reference. The retain
    // keeps it alive for the getParent() check, and the release below balances it.
    d->retain();
    frame();
    frame();
    EXPECT_EQ(d->getParent(), nullptr) << "closed";
    d->release();
}

}  // namespace

// The shortcut assignment window: the icons of the first six quick slots,
// the drags that move and clear them, the pick that the detail window
// below sends, and the clear reply.
#include "game/ui/hud/FastShow.h"

#include <gtest/gtest.h>

#include "game/core/SkillFast.h"
#include "game/core/SkillShow.h"
#include "game/core/UserData.h"
#include "game/features/skills/SkillDetail.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UEPButton.h"
#include "tests/game/features/skills/SkillsTestSupport.h"

namespace {

using quorvel::FastShow;

// Works on a stack of two windows, the skill detail below and the slot window on top. A pick
// travels from the slot window to the detail window, which sends the message, so most tests check
// both what was sent and which window is current afterwards.
class FastShowTest : public skillstest::SkillsTest {
protected:
    void SetUp() override {
        skillstest::SkillsTest::SetUp();
        // Only slots 2 and 4 are filled, with ids 302 and 304 and icons 2 and 4. The other slots
        // stay as the base class left them, and the tests expect those to show no icon.
        for (int slot : {2, 4}) {
            auto* entry = new quorvel::SkillFast();
            entry->setId(300 + slot);
            entry->getSkillShow()->iconId = uint16_t(slot);
            quorvel::g_userData->replaceQuickSlot(slot, entry);
        }
    }
    // The skill detail window of skill 301 with its slot window over it.
    FastShow* openOverDetail(uint8_t source = FastShow::kFromSkill) {
        nettest::PacketPtr p = nettest::reply(0x3311, skillstest::detailBody(skillstest::DetailFields{}));
        auto* record = new quorvel::SkillInfoReponse();
        EXPECT_TRUE(record->decode(p.get()));
        detail = quorvel::SkillDetail::create(301, 0, record);
        // Gives up the test's own reference, and only after the window has been handed the record.
        // The record must not be used here from then on.
        record->release();
        // The detail window goes on the stack first, so that it lies directly under the slot
        // window and becomes current again when that one closes.
        hudStack()->addMenu(detail, 0);
        window = FastShow::create(source);
        EXPECT_NE(window, nullptr);
        hudStack()->addMenu(window, 0);
        frames(1);
        forget();
        return window;
    }
    // Takes the number in the component's name, not the slot: slot 2 is button 12. hasIcon counts
    // the same way.
    ui::UEPButton* button(int n) { return window->getSurface()->findButton("button" + std::to_string(n)); }
    bool hasIcon(int n) { return button(n)->getChildByTag(FastShow::kIconTag) != nullptr; }
    bool isOpen() { return hudStack()->getCurrentMenu() == window; }
    // Calls the window's handler directly with the name and its component; no touch is involved.
    void click(const std::string& name) { window->onComponentClicked(name, window->getSurface()->findComponent(name)); }

    quorvel::SkillDetail* detail = nullptr;
    FastShow* window = nullptr;
};

TEST_F(FastShowTest, SlotsWithAnEntryShowItsIconAndCanBeDragged) {
    openOverDetail();
    for (int slot = 0; slot < FastShow::kSlots; ++slot) {
        ui::UEPButton* b = window->slotButton(slot);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getTag(), slot);
        EXPECT_TRUE(b->isAcceptDrop());
        const bool filled = slot == 2 || slot == 4;
        EXPECT_EQ(hasIcon(slot + 10), filled) << slot;
        EXPECT_EQ(b->isDragEnabled(), filled) << slot;
    }
}

TEST_F(FastShowTest, DragsMoveAndClearSlotsButNotOntoThemselves) {
    openOverDetail();
    window->onDragStop(button(12), button(12));
    EXPECT_TRUE(sent().empty()) << "slot 2 dropped on slot 2";
    // The second argument is the dragged button and the first is where it was dropped. Dropped on
    // nothing, slot 2 is cleared, with body "02"; dropped on button 14 it is moved, with body
    // "0204", the dragged slot first and the target after it.
    window->onDragStop(nullptr, button(12));
    window->onDragStop(button(14), button(12));
    std::vector<worldtest::Sent> out = sent(2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, 0x340C);
    EXPECT_EQ(out[0].body, "02");
    EXPECT_EQ(out[1].type, 0x340E);
    EXPECT_EQ(out[1].body, "0204");
}

TEST_F(FastShowTest, APickedSlotIsSentByTheDetailWindowAndTheWindowClosesAStepLater) {
    openOverDetail();
    click("button12");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3312);
    // The skill id 301 is 0x12D, sent as four bytes with the lowest first, 2d 01 00 00, followed
    // by the slot, 02.
    EXPECT_EQ(out[0].body, "2d01000002");
    EXPECT_TRUE(isOpen()) << "still there during the tap";
    frames(3);
    EXPECT_EQ(hudStack()->getCurrentMenu(), detail);
}

TEST_F(FastShowTest, NamesOutsideTheSixSlotsAreIgnored) {
    openOverDetail();
    // "button21" once read as slot 0: only the digits after "button1" were read.
    for (const char* name : {"button16", "button9", "button21", "button1", "button", "button1x", "button99999999999"}) {
        window->onComponentClicked(name, nullptr);
        EXPECT_TRUE(isOpen()) << name;
        // -1 stands for no slot. The name must match to its end and its number must lie in 10 to
        // 15; the long run of digits does not fit a 32-bit int and must not wrap round into a
        // slot.
        EXPECT_EQ(FastShow::slotOfName(name), -1) << name;
    }
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(FastShow::slotOfName("button10"), 0);
    EXPECT_EQ(FastShow::slotOfName("button15"), 5);
}

TEST_F(FastShowTest, OnlyTheKindOfWindowItWasOpenedFromIsAsked) {
    openOverDetail(FastShow::kFromItem);
    // Button 13 is a valid slot, so the window still closes; only the message is held back.
    click("button13");
    frames(3);
    EXPECT_TRUE(sent().empty()) << "the skill detail window is not an item window";
    EXPECT_EQ(hudStack()->getCurrentMenu(), detail);
}

TEST_F(FastShowTest, ActionsPickOrClose) {
    openOverDetail();
    ui::Action pick("button");
    // An action carries the slot itself, 4, without the offset of 10 used in button names, so the
    // body ends in 04.
    pick.setValue(4);
    ui::ActionEvent event(nullptr, &pick);
    window->actionPerformed(nullptr, &event);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, "2d01000004");
    frames(3);
    EXPECT_EQ(hudStack()->getCurrentMenu(), detail);

    // The first window has closed, so a new one is laid over the same detail window for the "ok"
    // action.
    window = FastShow::create(FastShow::kFromSkill);
    hudStack()->addMenu(window, 0);
    frames(1);
    ui::Action ok("ok");
    ui::ActionEvent okEvent(nullptr, &ok);
    window->actionPerformed(nullptr, &okEvent);
    frames(3);
    EXPECT_EQ(hudStack()->getCurrentMenu(), detail);
}

TEST_F(FastShowTest, AClearedSlotLosesItsIconAFailureShowsTheText) {
    openOverDetail();
    nettest::Body cleared;
    cleared.u8(2);
    // The reply names slot 2, so button 12 loses both its icon and its dragging, while slot 4
    // keeps its icon.
    receive(0x340D, cleared);
    EXPECT_FALSE(hasIcon(12));
    EXPECT_FALSE(button(12)->isDragEnabled());
    EXPECT_TRUE(hasIcon(14));

    receiveError(0x340D, 1, "<f>busy</f>");
    EXPECT_EQ(noticeText(), "<f>busy</f>");
    EXPECT_TRUE(hasIcon(14));
    nettest::Body outside;
    // Slot 9 is beyond the six shown here, so the reply has no button to clear and must leave the
    // window open.
    outside.u8(9);
    receive(0x340D, outside);
    EXPECT_TRUE(isOpen());
}

}  // namespace

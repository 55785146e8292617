// The enhancement frame opened from the item popup's "enhance": its first
// page, the tabs that rebuild pages (the old one's listeners gone first),
// the awakening tab's two flag bits, the copy the pages share, a page's
// close request, and the popup below given its item again at the end.
#include <gtest/gtest.h>

#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemPunched.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/enhancement/ItemWake.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/SendHandler.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"

namespace {

using enhancetest::Body;
using quorvel::ItemMenuUI;
using quorvel::SendHandler;

// Drives the frame through its click handler rather than through touches, running frames after
// each click so that page changes and closing have taken effect before a check.
class ItemMenuUITest : public enhancetest::EnhancementTest {
protected:
    void click(ItemMenuUI* f, const char* name) {
        f->onComponentClicked(name, f->getSurface()->findComponent(name));
        frame();
    }
    bool checked(ItemMenuUI* f, const char* name) { return f->getSurface()->findToggleButton(name)->isChecked(); }
    // Two frames are run because the menu is expected to be gone only after them; the tests then
    // look at the popup below or at a null instance.
    void closeFrame(ItemMenuUI* f) {
        f->onComponentClicked("close", nullptr);
        frame();
        frame();
    }
};

// Listener counts show which page is alive: each page listens for its own reply, so a count of 1
// for the new page and 0 for the old proves that the old one was closed. A page left listening
// would act on replies meant for its successor.
TEST_F(ItemMenuUITest, OpensOnRefiningAndEachTabBuildsItsPageAfresh) {
    ASSERT_TRUE(enter());
    quorvel::PropItemDisplay* sword = wear(3);
    ItemMenuUI* f = openFrame(sword);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getLocation(), 2) << "worn";
    EXPECT_EQ(f->getEquipment()->name, "Iron Sword");
    EXPECT_NE(f->getEquipment(), sword) << "the frame works on its own copy";
    EXPECT_FALSE(popup()->isVisible()) << "the popup is hidden below the frame";
    EXPECT_EQ(f->getPageType(), 0);
    EXPECT_NE(dynamic_cast<quorvel::ItemRefining*>(f->getCurrentPage()), nullptr);
    EXPECT_TRUE(checked(f, "refiningbutton"));
    // 02 for worn, then slot 3 as two bytes, low byte first, then the unit id. The punching and
    // inlay queries leave the slot out.
    EXPECT_EQ(lastBody(0x2b40), "02" "0300" + idHex(unit(0x60)));
    EXPECT_EQ(SendHandler::listenerCount(0x2b41), 1u);

    forget();
    click(f, "punchedbutton");
    EXPECT_EQ(SendHandler::listenerCount(0x2b41), 0u) << "refining closed before punching asked";
    EXPECT_EQ(SendHandler::listenerCount(0x5801), 1u);
    EXPECT_EQ(lastBody(0x5800), "02" + idHex(unit(0x60)));
    EXPECT_TRUE(checked(f, "punchedbutton"));
    EXPECT_FALSE(checked(f, "refiningbutton"));

    forget();
    // The first click comes back from punching, the second repeats the open tab. Both build a page
    // and both send the query, yet one listener remains.
    click(f, "refiningbutton");
    click(f, "refiningbutton");
    EXPECT_EQ(countSent(0x2b40, 2), 2u) << "the same tab again is a new page with a new query";
    EXPECT_EQ(SendHandler::listenerCount(0x2b41), 1u);
    EXPECT_EQ(SendHandler::listenerCount(0x5801), 0u);

    forget();
    click(f, "setbutton");
    EXPECT_NE(f->getCurrentPage(), nullptr);
    EXPECT_EQ(SendHandler::listenerCount(0x2b41), 0u);
    EXPECT_EQ(lastBody(0x580a), "02" + idHex(unit(0x60))) << "the inlay page asks for its gems";
}

// 0x8000 is tested first: without it the notice is 19 whether or not 0x40000 is set, and 20
// appears only when 0x8000 is there alone. A refused tab leaves the same page object open, sends
// nothing and puts the check mark back on refining.
TEST_F(ItemMenuUITest, TheAwakeningTabNeedsBothFlagBits) {
    const struct {
        uint32_t flags;
        bool opens;
        const char* notice;
    } cases[] = {
        {0x8000 | 0x40000, true, ""},
        {0x8000, false, "t20/20"},
        {0, false, "t20/19"},
        {0x40000, false, "t20/19"},
    };
    ASSERT_TRUE(enter());
    uint16_t slot = 1;
    for (const auto& c : cases) {
        // Every case wears its piece in a slot of its own with a matching unit id, 0x61 in slot 1
        // and so on, because the earlier pieces are not taken off.
        ItemMenuUI* f = openFrame(wear(slot, c.flags, uint8_t(0x60 + slot)));
        ASSERT_NE(f, nullptr);
        quorvel::ItemMenu* before = f->getCurrentPage();
        forget();
        click(f, "enchantbutton");
        if (c.opens) {
            EXPECT_EQ(f->getPageType(), 4);
            EXPECT_NE(dynamic_cast<quorvel::ItemWake*>(f->getCurrentPage()), nullptr);
            EXPECT_EQ(lastBody(0x7701), "02" + idHex(unit(uint8_t(0x60 + slot))));
            EXPECT_TRUE(checked(f, "enchantbutton"));
        } else {
            EXPECT_EQ(f->getCurrentPage(), before) << "page kept, flags " << c.flags;
            EXPECT_EQ(noticeText(), c.notice) << c.flags;
            EXPECT_FALSE(checked(f, "enchantbutton"));
            EXPECT_TRUE(checked(f, "refiningbutton"));
            EXPECT_EQ(countSent(0x7701, 0), 0u);
        }
        closeFrame(f);
        ++slot;
    }
}

// The refining result is written into the frame's copy of the equipment, and a page built later
// reads its name from there. The refining info is delivered first, so the result reaches a page
// that already shows its piece.
TEST_F(ItemMenuUITest, ARefinedNameShowsOnTheOtherPages) {
    ASSERT_TRUE(enter());
    ItemMenuUI* f = openFrame(wear(3));
    deliver(0x2b41, enhancetest::RefiningBody().build());
    Body result;
    result.u16(14).u8(4).str("Iron Sword II").u32(0).u8(4).str("").u8(1).u32(2);
    deliver(0x2b43, result);
    EXPECT_EQ(f->getEquipment()->name, "Iron Sword II");
    EXPECT_EQ(f->getEquipment()->iconId, 14);
    EXPECT_EQ(f->getEquipment()->quality, 4);
    // The tab is changed only after the result, so the new name can reach the punching page
    // through the shared copy alone.
    click(f, "punchedbutton");
    deliver(0x5801, enhancetest::PunchBody().build());
    EXPECT_EQ(textOf(f->getCurrentPage() != nullptr
                         ? static_cast<quorvel::ItemPunched*>(f->getCurrentPage())->getSurface()
                         : nullptr,
                     "zbname"),
              "+4 Iron Sword II");
}

// The piece needs both flag bits, or the awakening tab would not open and nothing would hear the
// refusal. The page cannot go alone: its request takes the whole frame down, and its listener with
// it.
TEST_F(ItemMenuUITest, APageCloseRequestClosesTheFrame) {
    ASSERT_TRUE(enter());
    ItemMenuUI* f = openFrame(wear(3, 0x8000 | 0x40000));
    click(f, "enchantbutton");
    deliver(0x7702, itemstest::ItemsTest::refusal("Not now"), 1);
    EXPECT_EQ(noticeText(), "Not now");
    frame();
    frame();
    EXPECT_EQ(ItemMenuUI::getInstance(), nullptr);
    EXPECT_EQ(SendHandler::listenerCount(0x7702), 0u);
    EXPECT_TRUE(popup()->isVisible()) << "the popup below shows again";
}

// At the frame's end the popup below asks for its item again: found by the
// copy's unit id (wherever it lies now), else the item now in the copy's
// slot, else nothing.
TEST_F(ItemMenuUITest, TheFramesEndReloadsThePopupsItem) {
    ASSERT_TRUE(enter());
    enum Change { kNone, kMoved, kReplaced, kRemoved };
    // The frame is opened on slot 3 each time, and the worn pack is changed behind it, so the
    // frame's copy still has the old slot and unit id when it closes.
    for (Change change : {kNone, kMoved, kReplaced, kRemoved}) {
        ItemMenuUI* f = openFrame(wear(3));
        ASSERT_NE(f, nullptr);
        quorvel::Pack* worn = quorvel::g_userData->getEquipItems();
        if (change == kMoved) {
            quorvel::PropItemDisplay* moved = worn->getItem(3);
            // The reference keeps the piece alive between leaving slot 3 and entering slot 5. Its
            // own slot field is changed too, since the query is expected to send 5.
            moved->retain();
            worn->removeItem(3);
            moved->slot = 5;
            worn->setItem(5, moved);
        } else if (change == kReplaced) {
            worn->removeItem(3);
            // A new unit id, 0x70, in the same slot: the search for 0x60 finds nothing and the
            // slot decides.
            wear(3, 0, 0x70, "Steel Sword");
        } else if (change == kRemoved) {
            worn->removeItem(3);
        }
        // Opening the frame and its popup sends queries too; forgetting them leaves only what the
        // close asks for.
        forget();
        closeFrame(f);
        EXPECT_EQ(ItemMenuUI::getInstance(), nullptr);
        const std::string asked = lastBody(0x2808, change == kRemoved ? 0 : 1);
        switch (change) {
            case kNone: EXPECT_EQ(asked, "0300" + idHex(unit(0x60))); break;
            case kMoved: EXPECT_EQ(asked, "0500" + idHex(unit(0x60))) << "by its unit id first"; break;
            case kReplaced: EXPECT_EQ(asked, "0300" + idHex(unit(0x70))) << "the slot's new item"; break;
            case kRemoved: EXPECT_EQ(asked, "") << "nothing to reload"; break;
        }
        // The popup that was below the frame is closed and the worn pack emptied, so the next
        // change starts with slot 3 free and no piece left in slot 5.
        hudStack()->closeMenu();
        frame();
        worn->clear();
    }
}

}  // namespace

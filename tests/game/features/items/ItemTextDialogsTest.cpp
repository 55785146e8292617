// The rename dialog and the engraving window from the item popup's actions:
// the six-character limit, the refusal of an empty text before anything is
// sent, the request bytes, the server's question, refusals that keep the
// text, and the popup below reloaded by the item's id after an engraving.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemLettering.h"
#include "game/features/items/ModifyName.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemServicesTestSupport.h"

namespace {

using itemstest::Body;
using quorvel::ItemDetail;
using quorvel::ItemLettering;
using quorvel::ModifyName;
using quorvel::PropItemDisplay;

// An item with both kUsable and kRename opens the rename dialog from its use action. kEngravable
// equals the default flags of item(), so records made without flags have it too.
constexpr uint32_t kUsable = 0x4, kRename = 0x4000, kEngravable = 0x10000;

class ItemTextDialogsTest : public itemstest::ItemServicesTest {
protected:
    // The bag popup of the record, shown on the HUD's stack.
    ItemDetail* popupOf(PropItemDisplay* r) {
        ItemDetail* p = ItemDetail::createForOwnItem(r, 2, 1, 0);
        hudStack()->addMenu(p, 0);
        frame();
        return p;
    }
    template <class T>
    T* current() {
        // Yields null when the top menu is of another type, so a null check in a test proves both
        // that a window opened and that it is the right one.
        return dynamic_cast<T*>(hudStack()->getCurrentMenu());
    }
    static std::string tip(ModifyName* d) { return d->getTipLabel()->getText(); }
    bool waiting() {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        // A TopMessage that does not exist counts as not waiting.
        return top != nullptr && top->isWaiting();
    }
};

TEST_F(ItemTextDialogsTest, BothInputsTakeSixCharactersCountingAMultiByteOneAsOne) {
    PropItemDisplay* r = item(1, 4, 0x41, kUsable | kRename | kEngravable);
    ItemDetail* popup = popupOf(r);
    popup->doAction(quorvel::ItemAction::kUse);
    ModifyName* rename = current<ModifyName>();
    ASSERT_NE(rename, nullptr) << "the use action of a renamable item opens the dialog";
    EXPECT_EQ(rename->getItemId().toU64(), r->unitId->toU64());
    EXPECT_EQ(rename->getSurface()->findLabel("bt")->getText(), "t0/1103");
    ASSERT_NE(rename->getInputField(), nullptr);
    // Seven characters in eight bytes go in, and six characters in seven bytes stay, so the limit
    // counts characters. The literal is split because the f would otherwise be read as part of the
    // hex escape.
    type(rename->getInputField(), "abcd\xc3\xa9" "fg");
    EXPECT_EQ(rename->getInputField()->getText(), "abcd\xc3\xa9" "f");
    rename->close();
    frame();
    popup->doAction(quorvel::ItemAction::kEngrave);
    ItemLettering* engrave = current<ItemLettering>();
    ASSERT_NE(engrave, nullptr) << "the engrave action opens the window";
    ASSERT_NE(engrave->getInput(), nullptr);
    // The same limit with a three-byte character: six characters remain, eight bytes in all.
    type(engrave->getInput(), "\xe5\x88\xbb" "bcdefg");
    EXPECT_EQ(engrave->getInput()->getText(), "\xe5\x88\xbb" "bcdef");
}

TEST_F(ItemTextDialogsTest, AnEmptyTextIsRefusedBeforeAnythingIsSent) {
    PropItemDisplay* r = item(2, 3, 0x42);
    quorvel::MenuArgs args;
    // The numbers are the item's id and then 2, the list that item() put the record in.
    args.numbers = {int64_t(r->unitId->toU64()), 2};
    args.texts = {"<f color=\"FF3D84DC\">Iron Sword</f>"};
    auto* engrave = dynamic_cast<ItemLettering*>(quorvel::MenuOpeners::open(hudStack(), "ItemLettering", args));
    ASSERT_NE(engrave, nullptr);
    // Nothing is forgotten after this, so the check for no packets further down covers both button
    // presses.
    forget();
    engrave->onComponentClicked("button1", nullptr);
    EXPECT_EQ(noticeText(), "t0/1106");
    EXPECT_FALSE(waiting()) << "nothing asked, nothing awaited";

    auto* rename = dynamic_cast<ModifyName*>(
        quorvel::MenuOpeners::open(hudStack(), "ModifyName", numbers({int64_t(r->unitId->toU64())})));
    ASSERT_NE(rename, nullptr);
    rename->onComponentClicked("button1", nullptr);
    // The dialog shows its refusal in its own tip label, while the engraving window uses the
    // notice.
    EXPECT_EQ(tip(rename), "t0/1104");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(rename->isClosing());
    EXPECT_FALSE(engrave->isClosing());
}

TEST_F(ItemTextDialogsTest, ARefusedNameKeepsTheTextAndTheRetryCarriesTheRepliesId) {
    PropItemDisplay* r = item(1, 4, 0x41, kUsable | kRename);
    auto* rename = dynamic_cast<ModifyName*>(
        quorvel::MenuOpeners::open(hudStack(), "ModifyName", numbers({int64_t(r->unitId->toU64())})));
    ASSERT_NE(rename, nullptr);
    // Copied by value, since r must not be read once the list has dropped the record.
    const quorvel::UnitId first = *r->unitId;
    // The record goes: the dialog holds its own id.
    list(1)->removeItem(4);
    type(rename->getInputField(), "Blade");
    forget();
    rename->onComponentClicked("button1", nullptr);
    EXPECT_EQ(bodiesOf(0x2a05), std::vector<std::string>{idHex(first) + hexOf(Body().str("Blade"))});

    const quorvel::UnitId second = unit(0x77);
    // The last argument is the reply's result: 1 refuses, 0 accepts. The body brings a different
    // id, 0x77, which the dialog has to take over for its next request.
    deliver(0x2a06, Body().str("").str("That name is taken").id(second.toU64()), 1);
    EXPECT_EQ(tip(rename), "That name is taken");
    EXPECT_EQ(rename->getInputField()->getText(), "Blade");
    EXPECT_FALSE(rename->isClosing());

    forget();
    rename->onComponentClicked("button1", nullptr);
    // The retry sends the same text under the id from the refusal, not the one the dialog was
    // opened with.
    EXPECT_EQ(bodiesOf(0x2a05), std::vector<std::string>{idHex(second) + hexOf(Body().str("Blade"))});
    // Result 0 alone does not close the dialog: three filler bytes stand where the id belongs. The
    // next reply has the whole id and closes it.
    deliver(0x2a06, Body().str("").str("done").fill(3), 0);
    EXPECT_FALSE(rename->isClosing()) << "a short body is no acceptance";
    deliver(0x2a06, Body().str("").str("done").id(second.toU64()), 0);
    EXPECT_TRUE(rename->isClosing());
}

TEST_F(ItemTextDialogsTest, TheServersQuestionAcceptedResendsWithOneAndCancelledSendsNothing) {
    PropItemDisplay* r = item(2, 3, 0x42);
    // Created straight from the record with no item popup beneath it, which the last step of this
    // test relies on.
    ItemLettering* engrave = ItemLettering::create(r, "", 2);
    ASSERT_NE(engrave, nullptr);
    hudStack()->addMenu(engrave, 0);
    type(engrave->getInput(), "Hero");
    forget();
    engrave->onComponentClicked("button1", nullptr);
    const std::string asked = idHex(*r->unitId) + hexOf(Body().str("Hero"));
    // The request is id, text and a closing byte: 00 for the first attempt, 01 once the player has
    // agreed to the question.
    EXPECT_EQ(bodiesOf(0x2b60), std::vector<std::string>{asked + "00"});

    // A leading byte of 1 marks a question with its text after it; a leading 0, as at the end of
    // this test, means the engraving is done.
    deliver(0x2b61, Body().u8(1).str("Engrave <i>Hero</i>?"));
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(shownPopUp()->getPopUpId(), ItemLettering::kQuestionId);
    EXPECT_EQ(popUpText(), "Engrave <i>Hero</i>?") << "the server's question stays text";
    forget();
    press("but2");
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(engrave->isClosing());

    // Cancelling left the window usable, so the button asks again. That request is dropped by
    // forget(), leaving only the confirmed one to compare.
    engrave->onComponentClicked("button1", nullptr);
    deliver(0x2b61, Body().u8(1).str("Sure?"));
    forget();
    press("but1");
    EXPECT_EQ(bodiesOf(0x2b60), std::vector<std::string>{asked + "01"});

    // With a result other than 0 the body is just the message, without the leading byte.
    deliver(0x2b61, Body().str("Not on this item"), 4);
    EXPECT_EQ(noticeText(), "Not on this item");
    EXPECT_EQ(engrave->getInput()->getText(), "Hero");
    EXPECT_FALSE(engrave->isClosing());
    // Nothing below is an item popup: no reload, but the notice and the close.
    deliver(0x2b61, Body().u8(0));
    EXPECT_EQ(noticeText(), "t0/1107");
    EXPECT_TRUE(engrave->isClosing());
}

TEST_F(ItemTextDialogsTest, AnEngravingReloadsThePopupBelowWithTheRecordOfTheSameId) {
    PropItemDisplay* r = item(1, 6, 0x46, kEngravable);
    ItemDetail* popup = popupOf(r);
    popup->doAction(quorvel::ItemAction::kEngrave);
    ItemLettering* engrave = current<ItemLettering>();
    ASSERT_NE(engrave, nullptr);
    // The bag replaces the record while the window is open.
    PropItemDisplay* fresh = item(1, 6, 0x46, kEngravable);
    ASSERT_NE(fresh, r);
    type(engrave->getInput(), "Hero");
    engrave->onComponentClicked("button1", nullptr);
    // Drops the engraving request, so that only what the reply triggers is looked at.
    forget();
    deliver(0x2b61, Body().u8(0));
    EXPECT_EQ(popup->getItem(), fresh);
    // The popup asks for the details anew: slot 6 as a little-endian 16-bit number, 06 00,
    // followed by the id.
    EXPECT_EQ(bodiesOf(0x2509), std::vector<std::string>{"0600" + idHex(*fresh->unitId)});
    EXPECT_EQ(noticeText(), "t0/1107");
    EXPECT_TRUE(engrave->isClosing());
}

}  // namespace

// The mail window's compose page on the sample layouts: attaching and
// merging, the two-item limit, the local refusals, what a sent mail
// carries, taking an attachment back by dragging its icon, the length
// limits, and the page after the server took the mail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/core/UserData.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/MailAttachHook.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/TextInputAreaUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPTextInput.h"
#include "tests/game/features/social/mail/MailTestSupport.h"

namespace {

using namespace mailtest;
using quorvel::MailInputUI;
using quorvel::PropItemDisplay;

// Potions in cell 0 (5), a pelt in cell 1 (1), a gem in cell 2 (3).
nettest::Body bagBody() {
    // The 3 is the number of items that follow, each after its cell number. It has to agree with
    // the array and with the loop's bound, so a fourth item means changing all three.
    nettest::Body b;
    b.u16(40).u16(40).u16(3);
    // The second value is the item's own id, which a sent mail names; the third is how many lie in
    // the cell.
    const Item items[] = {{3001, 0x811, 5, "Potion"}, {4001, 0x812, 1, "Pelt"}, {5001, 0x813, 3, "Gem"}};
    for (uint16_t slot = 0; slot < 3; ++slot) {
        b.u16(slot);
        item(b, items[slot]);
    }
    return b;
}

// Each test starts with the compose tab on show and three known items in the bag. What is attached
// lives in the page, while the bag model keeps its full counts, so the tests compare the two.
class MailComposeTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        nettest::PacketPtr p = nettest::reply(0x2501, bagBody());
        auto* model = new quorvel::PacksackResponse();
        ASSERT_TRUE(model->decodePack(p.get(), 1));
        // The pack is in place before the window opens, so the page's bag panel has these items to
        // show.
        quorvel::g_userData->setPack1(model);
        ASSERT_NE(openInbox(), nullptr);
        quorvel::MailMenuUI::getInstance()->switchTab(quorvel::MailMenuUI::kComposeTab);
        page = quorvel::MailMenuUI::getInstance()->getComposePage();
        ASSERT_NE(page, nullptr);
    }
    // Gives the bag's own item, whose count does not drop when some of it is attached. What is
    // left in the cell is read from getItemShow() or getBagCellCount().
    PropItemDisplay* bagItem(int cell) { return page->getPacksack()->getItem(cell); }
    void setText(const std::string& text) { page->getTextArea()->setText(text); }
    MailInputUI* page = nullptr;
};

TEST_F(MailComposeTest, OneItemTwiceMergesAndAThirdIsRefused) {
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    ASSERT_TRUE(w->addAttachment(bagItem(0), 2));
    ASSERT_TRUE(w->addAttachment(bagItem(0), 1));
    ASSERT_EQ(page->getAttachmentCount(), 1u);
    // 2 and 1 of the same item merge into one attachment of 3, which leaves 5 - 3 = 2 in the cell
    // and uses only one of the two places.
    EXPECT_EQ(page->getAttachment(0)->count, 3);
    EXPECT_EQ(page->getBagCellCount(0), 2) << "the bag panel shows what is left";
    EXPECT_EQ(page->getPacksack()->getItemShow(0)->getItemData()->count, 2);
    EXPECT_EQ(bagItem(0)->count, 5) << "the bag itself is untouched";
    ASSERT_TRUE(w->addAttachment(bagItem(1), 1));
    EXPECT_EQ(page->getPacksack()->getItemShow(1)->getItemData(), nullptr) << "all of it attached: an empty cell";
    EXPECT_FALSE(page->addAttachment(bagItem(2), 1));
    // Text 7 of table 6, in the test bed's notation. The refused gem changes nothing: both earlier
    // attachments stay.
    EXPECT_EQ(noticeText(), "t6/7");
    EXPECT_EQ(page->getAttachmentCount(), 2u);
    // The item popup's attach action reaches the same page through its hook.
    EXPECT_EQ(quorvel::MailAttachHook::get().bagCellCount(0), 2);
}

TEST_F(MailComposeTest, TheLocalChecksAndWhatASentMailCarries) {
    // The handler goes by the component's name, so the click needs no component.
    page->onComponentClicked("sendout", nullptr);
    EXPECT_EQ(noticeText(), "t6/2") << "no recipient";
    page->setRecipient("Rowan");
    forget();
    EXPECT_FALSE(page->sendMail());
    // With a recipient set, the next check is reached. The recipient is looked at first, the
    // content second.
    EXPECT_EQ(noticeText(), "t6/3") << "neither text nor item";
    // "Rowan" 0500 526f77616e 45; "mail" 0400 6d61696c 45.
    const std::string head = "00000000" "0500526f77616e45";
    // The test sets no title, so this one comes from the page itself.
    const std::string title = "04006d61696c45";
    setText("Hi");
    ASSERT_TRUE(page->sendMail());
    ASSERT_EQ(sentOf(0x4802, 1).size(), 1u);
    // The text "Hi" is a length of 2, the bytes 48 69 and the closing 45. The 0000 after it is the
    // number of attachments, and two 32-bit zeros end the body.
    EXPECT_EQ(sentOf(0x4802)[0].body, head + "01" + title + "0200486945" + "0000" + "00000000" + "00000000")
        << "text only: kind 1";
    setText("");
    ASSERT_TRUE(quorvel::MailMenuUI::getInstance()->addAttachment(bagItem(1), 1));
    // Drops the first mail from the record, so that index 0 below is the second one. No reply to
    // the first has been delivered, and the page sends again all the same.
    forget();
    ASSERT_TRUE(page->sendMail());
    ASSERT_EQ(sentOf(0x4802, 1).size(), 1u);
    // An empty text still takes its length and closing byte, 0000 45. One attachment follows: the
    // number 0100, the pelt's id and its count 0100.
    EXPECT_EQ(sentOf(0x4802)[0].body,
              head + "02" + title + "000045" + "0100" + idHex(0x812) + "0100" + "00000000" + "00000000")
        << "an item only: kind 2";
}

TEST_F(MailComposeTest, ADraggedIconStaysOnTheLetterOrNowhereAndGoesBackElsewhere) {
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    ASSERT_TRUE(w->addAttachment(bagItem(2), 3));
    // The same icon object is used for all three drops; it is emptied at the end, not removed.
    quorvel::ItemShow* icon = page->getAttachmentIcon(0);
    ASSERT_NE(icon, nullptr);
    ui::UEPCanvas* letter = page->getSurface()->findCanvas("innerframe1");
    page->onDragStop(letter, icon);
    EXPECT_EQ(page->getAttachmentCount(), 1u) << "dropped back on the letter";
    page->onDragStop(nullptr, icon);
    EXPECT_EQ(page->getAttachmentCount(), 1u) << "dropped nowhere";
    ui::UEPCanvas* elsewhere = page->getSurface()->findCanvas("annex");
    // Makes this canvas a drop target. The first two drops show that neither the letter nor empty
    // space takes the item back.
    elsewhere->setAcceptDrop(true, 2);
    page->onDragStop(elsewhere, icon);
    EXPECT_EQ(page->getAttachmentCount(), 0u) << "dropped on another target: taken back (action 13)";
    // All three gems return in one step, and the bag panel shows them again.
    EXPECT_EQ(page->getPacksack()->getItemShow(2)->getItemData()->count, 3);
    EXPECT_EQ(icon->getItemData(), nullptr);
}

TEST_F(MailComposeTest, TheRecipientTakesTenCharactersAndTheTextAHundred) {
    ui::UEPTextInput* to = page->getSurface()->findTextInput("column1");
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->getTextInput()->getMaxLength(), MailInputUI::kRecipientLimit);
    quorvel::TextInputAreaUI* area = page->getTextArea();
    ASSERT_NE(area, nullptr);
    const std::string hundred(100, 'a');
    // Exactly 100 characters are accepted. The limit only bites on the next one, which leaves text
    // and length as they were.
    area->setText(hundred);
    area->insertText("b", 1);
    EXPECT_EQ(area->getText(), hundred) << "the 101st character is refused";
    EXPECT_EQ(area->getTextLength(), 100);
}

TEST_F(MailComposeTest, ASentMailEmptiesTheIconsAndTheBagShowsItsFullCountsAgain) {
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    page->setRecipient("Rowan");
    setText("Gifts");
    ASSERT_TRUE(w->addAttachment(bagItem(0), 4));
    ASSERT_TRUE(w->addAttachment(bagItem(1), 1));
    ASSERT_TRUE(page->sendMail());
    // A non-zero flag marks a refusal, and the body holds the server's own words, shown in red.
    deliver(0x4803, nettest::Body().str("Nobody here."), 1);
    EXPECT_EQ(noticeText(), "Nobody here.");
    EXPECT_EQ(noticeRgb(), 0xFF0000);
    EXPECT_EQ(page->getAttachmentCount(), 2u) << "a refused mail keeps everything";
    // The same reply type with flag 0 and no body is the success; its text comes from the client's
    // table instead.
    deliver(0x4803);
    EXPECT_EQ(noticeText(), "t6/223");
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "a sent mail is a success";
    EXPECT_EQ(page->getAttachmentCount(), 0u);
    EXPECT_EQ(page->getAttachmentIcon(0)->getItemData(), nullptr);
    EXPECT_EQ(page->getAttachmentIcon(1)->getItemData(), nullptr);
    // 5 again although 4 were sent: this reply clears the attachments but takes nothing out of the
    // pack, so the panel shows 5 - 0.
    EXPECT_EQ(page->getPacksack()->getItemShow(0)->getItemData()->count, 5);
    // The pelt's cell was empty while its only piece was attached.
    ASSERT_NE(page->getPacksack()->getItemShow(1)->getItemData(), nullptr);
    EXPECT_EQ(page->getTextArea()->getText(), "");
    EXPECT_EQ(page->getRecipient(), "Rowan") << "the recipient stays";
}

TEST_F(MailComposeTest, TheItemPopupsActionsAttachAndTakeBack) {
    // The last argument picks the popup's setting: 4 is used here for an item in the bag, 5 below
    // for one already attached.
    quorvel::ItemDetail* attach = quorvel::ItemDetail::createForItem(bagItem(1), 4);
    ASSERT_NE(attach, nullptr);
    quorvel::MailMenuUI::getInstance()->getMenuManage()->addMenu(attach, 0);
    attach->doAction(int(quorvel::ItemAction::kMailAttach));
    ASSERT_EQ(page->getAttachmentCount(), 1u) << "a cell of one: no count asked";
    // Built from the attachment, not from the bag's item, since that is what is to be taken back.
    quorvel::ItemDetail* back = quorvel::ItemDetail::createForItem(page->getAttachment(0), 5);
    quorvel::MailMenuUI::getInstance()->getMenuManage()->addMenu(back, 0);
    back->doAction(int(quorvel::ItemAction::kMailDetach));
    EXPECT_EQ(page->getAttachmentCount(), 0u);
    // Without a compose page on show the hook answers "no mail window".
    quorvel::MailMenuUI::getInstance()->switchTab(quorvel::MailMenuUI::kInboxTab);
    // -1 can't be a real count, so a caller can tell a missing page from a cell with nothing left.
    EXPECT_EQ(quorvel::MailAttachHook::get().bagCellCount(0), -1);
    EXPECT_FALSE(quorvel::MailAttachHook::get().attach(bagItem(0), 1));
}

}  // namespace

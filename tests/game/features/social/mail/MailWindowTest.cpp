// The mail window's inbox on the sample layouts: what opening asks and
// clears, the rows a page builds and their read look, the content and its
// attachment area, deleting and taking with their confirmations, the
// refusals, and the links of a mail's text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/linux/SGUrlOpener.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "game/features/social/MListItem.h"
#include "game/net/MailRecord.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UIScrollList.h"
#include "game/ui/hud/MailRepair.h"
#include "tests/game/features/social/mail/MailTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using namespace mailtest;
using quorvel::MListItem;

// Each inbox test plays the server. It opens the mail window, delivers hand-built reply bodies,
// then reads back the packets sent, the notices, the popups and the visibility of named
// components. A page reply (0x4805) comes before any content reply (0x4807), because it builds the
// rows and makes the window ask for its first mail. The window is a single instance reached
// through getInstance(), so the helpers here need it open. Counts of sent packets start from the
// last forget(), which openInbox() also calls. The MailContent test needs no window and checks the
// text markup alone.
MListItem* row(quorvel::MailListUI* page, int i) {
    return dynamic_cast<MListItem*>(page->getList()->getItemAt(i));
}

// The shown confirmation goes, as its "back" would take it.
void closePopUps() {
    // Popups are found by their listener, so the pointer must be the inbox page seen as an
    // ActionListener, the same object that asked the question. The mail window must exist, since
    // its instance is used without a null check.
    quorvel::PopUpNode::closePopUpsOfListener(
        static_cast<ui::ActionListener*>(quorvel::MailMenuUI::getInstance()->getInboxPage()));
}

// Runs a popup button's command straight on the listener, whether or not a popup is up. That lets
// a test confirm a question that was never asked and check that nothing comes of it. The event
// lives on the stack, and the release after the call gives up the reference that new created.
void confirm(ui::ActionListener* l, const std::string& command) {
    auto* action = new ui::Action(command);
    ui::ActionEvent event(nullptr, action);
    l->actionPerformed(nullptr, &event);
    action->release();
}

// The count and the strip's icon are set to "unread" before the window opens, so the zero and the
// hidden icon checked below are changes made by opening, not starting values. No page is delivered
// in this test, which shows that the clearing does not wait for the server.
TEST_F(MailTest, ShowingTheInboxAsksOnceAndClearsTheUnreadCountAtOnce) {
    quorvel::UserDataSeed::notices(quorvel::g_userData).unreadMailCount = 3;
    if (quorvel::MailRepair* strip = quorvel::MailRepair::getInstance()) strip->setMailVisible(true);
    quorvel::MailMenuUI* w = openInbox();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(inbox(), nullptr);
    EXPECT_EQ(quorvel::g_userData->notices().unreadMailCount, 0) << "before any page arrived";
    if (quorvel::MailRepair* strip = quorvel::MailRepair::getInstance()) {
        EXPECT_FALSE(strip->find("youjian")->isVisible());
    }
    ASSERT_EQ(sentOf(0x4804, 1).size(), 1u);
    // The body reads as 19, 01 and 0000 in hex, and 0x19 is 25, the same number openInbox() passes
    // in its menu arguments.
    EXPECT_EQ(sentOf(0x4804)[0].body, "19010000") << "25 a page, one page, from page 0";
    w->switchTab(1);
    // A packet that must not be sent can only be missed after some time, so the window runs for a
    // while before the count is read again.
    runSeconds(0.3);
    EXPECT_EQ(sentOf(0x4804).size(), 1u) << "tab 1 again sends nothing";
    // The strip's icon opens nothing more while a mail window exists.
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kMail, quorvel::MenuArgs{{4, 25}, {}}),
              nullptr);
}

// With no entries, page() writes a count of 0 followed by the note, and that note is what the
// window shows as a notice, tags included. No mail is open afterwards, so the buttons that act on
// one stay hidden.
TEST_F(MailTest, AnEmptyFirstPageShowsItsNoteAndNoRowsNorDelete) {
    openInbox();
    deliver(0x4805, page({}, "<b>No mail</b>"));
    EXPECT_EQ(noticeText(), "<b>No mail</b>");
    EXPECT_EQ(inbox()->getEntryCount(), 0u);
    EXPECT_EQ(inbox()->getList()->getItemAt(0), nullptr);
    EXPECT_FALSE(shown("delete"));
    EXPECT_FALSE(shown("reply"));
    EXPECT_FALSE(shown("nk2"));
}

// The three entries cover the three looks. The first is kind 1 and already read, the second is
// kind 1 and unread, and the third is kind 2, which gets the "other" look although its read byte
// is 0 as well.
TEST_F(MailTest, AnUnreadRowTurnsGreyOnItsFirstSelectionAndAsksOnce) {
    openInbox();
    deliver(0x4805, page(kThree));
    quorvel::MailListUI* p = inbox();
    ASSERT_EQ(p->getEntryCount(), 3u);
    ASSERT_EQ(sentOf(0x4806, 1).size(), 1u) << "the page's first mail opens";
    EXPECT_EQ(sentOf(0x4806)[0].body, idHex(0x101));
    EXPECT_EQ(row(p, 0)->getShownIcon(), MListItem::kReadIcon);
    EXPECT_EQ(row(p, 1)->getShownIcon(), MListItem::kUnreadIcon);
    EXPECT_EQ(row(p, 1)->getShownColour(), MListItem::kUnreadRgb);
    EXPECT_EQ(row(p, 2)->getShownIcon(), MListItem::kOtherIcon);
    EXPECT_EQ(row(p, 2)->getShownColour(), MListItem::kOtherRgb);

    // The row turns to its read look on selection alone: no 0x4807 has been delivered by this
    // point. The selection also sends the second 0x4806, the first having gone out when the page
    // arrived.
    p->getList()->selectIndex(1, false);
    EXPECT_EQ(row(p, 1)->getShownIcon(), MListItem::kReadIcon);
    EXPECT_EQ(row(p, 1)->getShownColour(), MListItem::kReadRgb);
    ASSERT_EQ(sentOf(0x4806, 2).size(), 2u);
    EXPECT_EQ(sentOf(0x4806)[1].body, idHex(0x102));
    // Selecting the row directly, past the list, must not ask for the mail again, because the
    // first selection has already marked it as read.
    row(p, 1)->setSelected(true);
    runSeconds(0.3);
    EXPECT_EQ(sentOf(0x4806).size(), 2u) << "selected again: no further 0x4806";
}

// The area needs at least one item or one amount above 0. The amounts travel as unsigned 32-bit
// values, so -5 goes out as 0xfffffffb and has to be read back as signed. Taken as unsigned it
// would be a huge amount and the area would wrongly show.
TEST_F(MailTest, TheAttachmentAreaShowsOnlyForItemsOrAmounts) {
    openInbox();
    deliver(0x4805, page(kThree));
    struct Case {
        const char* what;
        std::vector<Item> items;
        int32_t amounts[3];
        bool area;
    } cases[] = {
        {"nothing", {}, {0, 0, 0}, false},
        {"amounts below 1", {}, {0, -5, -1}, false},
        {"one amount", {}, {0, 0, 7}, true},
        {"one item", {{3001, 0x901, 2, "Potion"}}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Mail m{0x101, "Mira", "Hello", c.items};
        // An array member cannot be assigned as a whole, so the three amounts are copied one at a
        // time over the zeros a new Mail starts with.
        for (int i = 0; i < 3; ++i) m.amounts[i] = c.amounts[i];
        deliver(0x4807, content(m));
        EXPECT_EQ(shown("nk2"), c.area) << c.what;
        EXPECT_TRUE(shown("delete")) << c.what;
    }
    // The mail left open by the loop is the last case, one item with all amounts 0, so the label
    // reads "0" and the clicks below work on a single attachment.
    EXPECT_EQ(inbox()->getSurface()->findLabel("shuliang")->getText(), "0");
    // One attachment: "fj2" opens nothing, "fj1" its popup.
    quorvel::MenuManage* stack = quorvel::MailMenuUI::getInstance()->getMenuManage();
    ASSERT_NE(stack, nullptr);
    quorvel::MenuController* before = stack->getCurrentMenu();
    inbox()->onComponentClicked("fj2", nullptr);
    EXPECT_EQ(stack->getCurrentMenu(), before);
    // Forgetting here leaves the click on "fj1" as the source of the 0x2b18 counted below.
    forget();
    inbox()->onComponentClicked("fj1", nullptr);
    EXPECT_NE(stack->getCurrentMenu(), before);
    ASSERT_EQ(sentOf(0x2b18, 1).size(), 1u);
    // The request names the mail first and then the item by its unit id, 0x901, not by its
    // template 3001.
    EXPECT_EQ(sentOf(0x2b18)[0].body, idHex(0x101) + idHex(0x901));
}

// The question is "t6/5", and the warning "t6/4" is put in front of it when the mail holds an item
// or an amount other than 0. An amount of -3 therefore still brings the warning, although an
// amount below 1 does not open the attachment area.
TEST_F(MailTest, DeleteAsksWithTheItemsWarningAndSendsTheOpenMail) {
    openInbox();
    deliver(0x4805, page(kThree));
    struct Case {
        std::vector<Item> items;
        int32_t amount;
        const char* text;
    } cases[] = {{{}, 0, "t6/5"}, {{}, -3, "t6/4t6/5"}, {{{3001, 0x901, 1, "Potion"}}, 0, "t6/4t6/5"}};
    for (const Case& c : cases) {
        Mail m{0x101, "Mira", "Hello", c.items};
        m.amounts[1] = c.amount;
        deliver(0x4807, content(m));
        inbox()->onComponentClicked("delete", nullptr);
        EXPECT_EQ(popUpText(), c.text);
        // Each question is closed before the next mail is delivered, so popUpText() reads the
        // popup of its own case.
        closePopUps();
        settle();
    }
    // The loop dismissed its questions without confirming them. The last mail is still open, so a
    // new click asks again and the confirmation then sends that mail's id.
    forget();
    inbox()->onComponentClicked("delete", nullptr);
    confirm(inbox(), quorvel::MailListUI::kDeleteCommand);
    ASSERT_EQ(sentOf(0x480a, 1).size(), 1u);
    EXPECT_EQ(sentOf(0x480a)[0].body, idHex(0x101));
}

// A take reply carries the mail's id and a note. The note goes in front of the delete question
// "t6/23", and the three deliveries cover an empty note, one that ends in a space and one that
// ends in a full stop.
TEST_F(MailTest, TakingWithAnEmptyNoteOffersTheDeleteAndMarksTheMail) {
    openInbox();
    deliver(0x4805, page(kThree));
    Mail m{0x101, "Mira", "Hello", {{3001, 0x901, 2, "Potion"}}};
    m.amounts[0] = 50;
    deliver(0x4807, content(m));
    forget();
    inbox()->onComponentClicked("extraction", nullptr);
    ASSERT_EQ(sentOf(0x4808, 1).size(), 1u);
    EXPECT_EQ(sentOf(0x4808)[0].body, idHex(0x101));
    deliver(0x4809, nettest::Body().id(0x101).str(""));
    EXPECT_EQ(popUpText(), "t6/23");
    quorvel::MailRecord* open = inbox()->getOpenMail();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->getAttachments().empty());
    // The 50 put in amounts[0] is what the record holds as secondNumber. Taking sets it to 0 along
    // with the attachments, and that closes the attachment area.
    EXPECT_EQ(open->secondNumber, 0u);
    EXPECT_TRUE(shown("biaoshi"));
    EXPECT_FALSE(shown("nk2"));
    closePopUps();
    settle();
    // The same mail accepts a further take reply after its attachments are gone, so one open mail
    // serves for all three notes. This note already ends in a space, and no second one is added.
    deliver(0x4809, nettest::Body().id(0x101).str("In your bag. "));
    EXPECT_EQ(popUpText(), "In your bag. t6/23");
    closePopUps();
    settle();
    // The sample world's note ends at its full stop: a space before the question.
    deliver(0x4809, nettest::Body().id(0x101).str("The items are in your bag."));
    EXPECT_EQ(popUpText(), "The items are in your bag. t6/23");
}

// The open mail is the one whose content came last, here 0x102, although the page asked for 0x101
// first. A take reply is matched against the open mail by id, so the reply for 0x101 must leave
// the gift's two items and its 50 as they are.
TEST_F(MailTest, ATakeReplyForAnotherMailClearsNothingAndAsksNoDelete) {
    openInbox();
    deliver(0x4805, page(kThree));
    Mail gift{0x102, "Rowan", "A gift", {{3001, 0x901, 2, "Potion"}, {3002, 0x902, 1, "Pelt"}}};
    gift.amounts[0] = 50;
    deliver(0x4807, content(gift));
    closePopUps();
    settle();
    forget();
    deliver(0x4809, nettest::Body().id(0x101).str(""));
    quorvel::MailRecord* open = inbox()->getOpenMail();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getAttachments().size(), 2u);
    EXPECT_EQ(open->secondNumber, 50u);
    EXPECT_TRUE(shown("nk2"));
    EXPECT_EQ(shownPopUp(), nullptr) << "no delete is offered";
    // No delete has been offered, so this confirmation must send nothing. It is checked further
    // down: had it sent a packet, the list of 0x480a would hold two entries instead of one.
    confirm(inbox(), quorvel::MailListUI::kDeleteCommand);
    // The open mail's own reply still does: its delete is the first sent.
    deliver(0x4809, nettest::Body().id(0x102).str(""));
    // The pointer taken before the reply is still good here, because taking empties the open
    // record in place and does not replace it.
    EXPECT_TRUE(open->getAttachments().empty());
    confirm(inbox(), quorvel::MailListUI::kDeleteCommand);
    const std::vector<worldtest::Sent> deleted = sentOf(0x480a, 1);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].body, idHex(0x102));
}

// A reply that ends too early is reported as "t6/901", but the two kinds leave different states. A
// cut take reply keeps the open mail and its items, while a cut content reply leaves no mail open.
TEST_F(MailTest, CutMailRepliesSaySoAndOfferNothingOfAnotherMail) {
    openInbox();
    deliver(0x4805, page(kThree));
    Mail gift{0x102, "Rowan", "A gift", {{3001, 0x901, 2, "Potion"}}};
    const nettest::Body whole = content(gift);
    deliver(0x4807, whole);
    ASSERT_TRUE(shown("extraction"));
    // A cut take reply: whether anything was taken is unknown, all stays.
    deliver(0x4809, nettest::Body().id(0x102));
    EXPECT_EQ(noticeText(), "t6/901");
    ASSERT_NE(inbox()->getOpenMail(), nullptr);
    EXPECT_EQ(inbox()->getOpenMail()->getAttachments().size(), 1u);
    EXPECT_EQ(shownPopUp(), nullptr);
    // A cut content reply: the pane empties, with no Take or Delete left.
    nettest::Body cut;
    // Copies all but the last six bytes, which are the reply flag, a zero byte and the third
    // amount. The cut body therefore still holds the sender, the text and the item, and the inbox
    // must show none of them. Adding 6 to i, not taking it from the size, avoids an unsigned wrap
    // on a short body.
    for (size_t i = 0; i + 6 < whole.size(); ++i) cut.u8(whole.bytes()[i]);
    // The cut take reply put up the same text, so that notice is removed first. Otherwise the next
    // check could pass on the old one.
    if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->removeMessage("");
    deliver(0x4807, cut);
    EXPECT_EQ(noticeText(), "t6/901");
    EXPECT_EQ(inbox()->getOpenMail(), nullptr);
    EXPECT_FALSE(shown("extraction"));
    EXPECT_FALSE(shown("delete"));
    EXPECT_FALSE(shown("nk2"));
}

// A 0x480b reply names the deleted mail, and its row goes by id. The count falls from 3 to 2,
// stays at 2 for the unknown 0x999, then falls to 1 and 0.
TEST_F(MailTest, DeletingTheOpenMailClearsTheContentAndTheLastOneTheList) {
    openInbox();
    deliver(0x4805, page(kThree));
    deliver(0x4807, content(Mail{0x101, "Mira", "Hello", {}}));
    ASSERT_TRUE(shown("delete"));
    deliver(0x480b, nettest::Body().id(0x101));
    EXPECT_EQ(noticeText(), "t6/22");
    EXPECT_EQ(noticeRgb(), 0x00FF00);
    EXPECT_EQ(inbox()->getEntryCount(), 2u);
    // Others remain, but the deleted mail offers no take or delete.
    EXPECT_FALSE(inbox()->getOpenMail() != nullptr && inbox()->getOpenMail()->mailId->toU64() == 0x101);
    deliver(0x480b, nettest::Body().id(0x999));
    EXPECT_EQ(inbox()->getEntryCount(), 2u) << "an unknown mail removes nothing";
    deliver(0x480b, nettest::Body().id(0x102));
    // The last mail's content is delivered so that it is the open one when its row goes. The
    // content pane and the list must then empty together.
    deliver(0x4807, content(Mail{0x103, "Guild", "Notice", {}}));
    deliver(0x480b, nettest::Body().id(0x103));
    EXPECT_EQ(inbox()->getEntryCount(), 0u);
    EXPECT_EQ(inbox()->getOpenMail(), nullptr);
    EXPECT_FALSE(shown("delete"));
}

// The last argument of 1 marks a reply as refused, and its body is then just the text to show. The
// page delivered first must outlive every refusal, so the count of 3 is read again at the end.
TEST_F(MailTest, RefusalsShowTheServersTextAndKeepThePage) {
    openInbox();
    deliver(0x4805, page(kThree));
    deliver(0x4805, nettest::Body().str("<i>Busy</i>"), 1);
    EXPECT_EQ(noticeText(), "<i>Busy</i>");
    EXPECT_EQ(inbox()->getEntryCount(), 3u) << "a refused page is no page";
    // The body announces three entries but holds four more bytes, less than one mail id of eight.
    // The reply is dropped as a whole and the old rows stay.
    nettest::Body damaged;
    damaged.u16(1).u16(0).u16(3).u32(1);
    deliver(0x4805, damaged);
    EXPECT_EQ(inbox()->getEntryCount(), 3u);
    for (uint16_t type : {0x4807, 0x480b, 0x4803}) {
        deliver(type, nettest::Body().str("No."), 1);
        EXPECT_EQ(noticeText(), "No.") << type;
    }
    EXPECT_EQ(inbox()->getEntryCount(), 3u);
}

TEST_F(MailTest, AMailsTextIsEscapedAndOnlyWebLinksOpen) {
    const std::string markup = quorvel::MailListUI::contentMarkup("<b>Rowan</b>", "see https://example.org & file:///etc");
    EXPECT_EQ(markup.find("<b>"), std::string::npos);
    EXPECT_NE(markup.find("&lt;b&gt;Rowan"), std::string::npos);
    EXPECT_NE(markup.find("link=\"https://example.org\""), std::string::npos);
    EXPECT_NE(markup.find("link=\"file:///etc\""), std::string::npos);
    std::vector<std::string> opened;
    sg2d::SGUrlOpener::setLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    openInbox();
    inbox()->onTextLinkClicked("https://example.org", sg2d::SGPoint());
    inbox()->onTextLinkClicked("file:///etc", sg2d::SGPoint());
    sg2d::SGUrlOpener::setLauncher(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
}

// The markup keeps only an element's first text and trims a text's ends:
// the words after a link and the spaces beside it must still show.
TEST(MailContent, TheWholeTextShowsWithTheSpacesBesideItsLinks) {
    struct Case {
        const char* text;
        const char* shown;
        std::vector<std::string> links;
    };
    // Runs of spaces, tabs and line breaks become one space, and the ends are trimmed. A "://"
    // with no scheme before it makes no link, and "<i>" and "&" come back as plain characters.
    const std::vector<Case> cases = {
        {"Read more at https://example.org/fair before you come.",
         "Read more at https://example.org/fair before you come.", {"https://example.org/fair"}},
        {"https://a.org https://b.org", "https://a.org https://b.org", {"https://a.org", "https://b.org"}},
        {"  see\thttps://a.org\n", "see https://a.org", {"https://a.org"}},
        {"a ://b c", "a ://b c", {}},
        {"one  two\nthree <i> & x", "one two three <i> & x", {}},
    };
    for (const Case& c : cases) {
        // richTextFromXml() hands back an object the caller owns, and the unique_ptr frees it at
        // the end of each case.
        std::unique_ptr<qv::AttributedString> rich(
            quorvel::TextShow::richTextFromXml(quorvel::MailListUI::contentMarkup("Rowan", c.text).c_str()));
        ASSERT_NE(rich, nullptr) << c.text;
        const std::string shown = rich->toUtf8();
        EXPECT_EQ(shown, "Rowan:\n  " + std::string(c.shown)) << c.text;
        // Each link covers exactly its address's characters.
        std::vector<std::string> links;
        for (int k = 0; k < rich->length(); ++k) {
            const std::string& link = rich->attributeAt(k).link;
            if (link.empty() || (k > 0 && rich->attributeAt(k - 1).link == link)) continue;
            int n = 0;
            while (k + n < rich->length() && rich->attributeAt(k + n).link == link) ++n;
            // The character index also serves as a byte offset into the UTF-8 text. That holds
            // because the names and texts in the cases are plain ASCII.
            EXPECT_EQ(shown.substr(static_cast<size_t>(k), static_cast<size_t>(n)), link) << c.text;
            links.push_back(link);
        }
        EXPECT_EQ(links, c.links) << c.text;
    }
}

// Before a page has come the answer is 0, which is kept apart from -1 for "no such mail". Kind and
// name must match on the same entry: kind 2 exists and so does "Rowan", but not together. A match
// selects the row, which opens the mail with 0x4806 as a tap would.
TEST_F(MailTest, TheGuidesSelectionFindsAMailByKindAndName) {
    openInbox();
    quorvel::MailListUI* p = inbox();
    EXPECT_EQ(p->selectMail(1, "Rowan"), 0) << "no page yet";
    deliver(0x4805, page(kThree));
    EXPECT_EQ(p->selectMail(2, "Rowan"), -1);
    forget();
    EXPECT_EQ(p->selectMail(1, "Rowan"), 1);
    EXPECT_EQ(p->getList()->getSelectedIndex(), 1);
    ASSERT_EQ(sentOf(0x4806, 1).size(), 1u);
    EXPECT_EQ(sentOf(0x4806)[0].body, idHex(0x102));
}

// The recipient comes from the sender in the delivered content. The inbox page is hidden by the
// switch, not destroyed, so it can still be asked whether it is visible.
TEST_F(MailTest, ReplyAndWriteSwitchToTheComposePageWithTheSender) {
    openInbox();
    deliver(0x4805, page(kThree));
    deliver(0x4807, content(Mail{0x101, "Mira", "Hello", {}}));
    inbox()->onComponentClicked("reply", nullptr);
    quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
    EXPECT_EQ(w->getCurrentTab(), quorvel::MailMenuUI::kComposeTab);
    ASSERT_NE(w->getComposePage(), nullptr);
    EXPECT_EQ(w->getComposePage()->getRecipient(), "Mira");
    EXPECT_FALSE(inbox()->isVisible());
}

}  // namespace

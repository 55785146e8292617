// The chat window (tabs, channels, line layout, closing), its composition
// line (faces, links, sending, the hint, link touches) and the HUD chat
// strip, on the test layout texts "t<table>/<id>".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemDetail.h"
#include "game/ui/ImageButton.h"
#include "game/ui/Notices.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/world/WorldNotices.h"
#include "tests/game/features/chat/ChatTestSupport.h"

namespace {

using chattest::ChatTest;
namespace chat = quorvel::chat;

// The list is static and outlives a test, so a test that reads it clears it first.
std::vector<std::string>& menus() {
    static std::vector<std::string> opened;
    return opened;
}

std::vector<std::string>& menuTexts() {
    static std::vector<std::string> texts;
    return texts;
}

// Stands in for the function menu: it keeps the texts of the latest call and adds one line made of
// the first text and all numbers. Returning null means that no menu is opened.
quorvel::MenuController* recordMenu(const quorvel::MenuArgs& args) {
    menuTexts() = args.texts;
    std::string line = args.text(0);
    for (int64_t n : args.numbers) line += " " + std::to_string(n);
    menus().push_back(line);
    return nullptr;
}

class ChatRoomUITest : public ChatTest {
protected:
    // The opener is taken out before the base class ends the game, so recordMenu cannot be called
    // by a later test. This also runs for tests that never added it.
    void TearDown() override {
        quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kFunctionMenu);
        ChatTest::TearDown();
    }
    // Reads the rows that are laid out, which can be fewer than the lines in the store when the
    // list is full.
    static std::vector<std::string> rows(quorvel::ChatRoomUI* w) {
        std::vector<std::string> out;
        for (quorvel::TextShow* r : w->getRows()) out.push_back(r->getPlainText());
        return out;
    }
    // Needs an open HUD, as the strip is used without a null check.
    static std::string stripText() {
        quorvel::TextShow* t = quorvel::TouchChat::current()->getChatText();
        return t->getPlainText();
    }
    void setLevel(int level) {
        if (quorvel::Player* own = quorvel::Player::getLocalPlayer()) own->setLevel(uint16_t(level));
    }
};

TEST_F(ChatRoomUITest, TheWindowOpensOnTheTabItsArgumentNamesAndFiltersByTheExactWord) {
    ASSERT_TRUE(openHud());
    // Carries the bits of two kinds at once. The tabs compare the whole word, so neither kind's
    // own tab lists it.
    add(0x0C000000, 5, "Bryn", "both bits");
    add(chat::kChannel1, 5, "Bryn", "world");
    add(chat::kPrivate, 5, "Bryn", "private");
    // Both arguments lead to the private tab. The window is closed between them so that the second
    // opening starts from its own argument.
    for (int argument : {2, 5}) {
        quorvel::ChatRoomUI* w = openWindow(argument);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getTab(), 2) << argument;
        EXPECT_EQ(w->getShown().size(), 1u);
        closeWindow();
    }
    quorvel::ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getTab(), 0);
    EXPECT_EQ(rows(w).size(), 3u);
    // The row pointers are kept, not their texts: equal pointers show that the rows were left in
    // place and not built again with the same words.
    const std::vector<quorvel::TextShow*> before = w->getRows();
    w->onComponentClicked("z1", nullptr);
    EXPECT_EQ(w->getRows(), before) << "the shown tab again changes nothing";
    w->onComponentClicked("z2", nullptr);
    ASSERT_EQ(rows(w).size(), 1u) << "0x0C000000 is listed on the all tab only";
    EXPECT_NE(rows(w)[0].find("world"), std::string::npos);
    w->onComponentClicked("z4", nullptr);
    EXPECT_TRUE(rows(w).empty());
    // Added while the window is open on the legion tab, so the filter must also hold for lines
    // that arrive live, as the legion line after it shows.
    add(chat::kPrivate, 6, "Mira", "another");
    EXPECT_TRUE(rows(w).empty()) << "the legion tab takes no private line";
    add(chat::kLegion, 6, "Mira", "legion");
    EXPECT_EQ(rows(w).size(), 1u);
}

TEST_F(ChatRoomUITest, LinesReadAsTheirKindAndThePrivateChannelNeedsAPartner) {
    quorvel::ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    add(chat::kSystem, 0, "Herald", "notice");
    // The placeholder texts make the word order visible: for an own line the partner's name
    // follows t0/43, for a received one it comes before it.
    store()->addOwnPrivateMessage(2201, "Bryn", "hi", 0);
    add(chat::kPrivate, 2201, "Bryn", "yo");
    add(chat::kChannel1, 7, "Cole", "plain");
    const std::vector<std::string> lines = rows(w);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "<t0/39>notice\n") << "a system line: its tag, no name";
    EXPECT_EQ(lines[1], "<t0/38>t0/42t0/43Brynt0/44:hi\n") << "an own private line";
    EXPECT_EQ(lines[2], "<t0/38>Brynt0/43t0/42t0/44:yo\n") << "a received private line";
    EXPECT_EQ(lines[3], "<t0/35>Cole:plain\n");
    // Character 0 is the opening bracket, so character 1 lies inside the tag's own text.
    const qv::TextAttribute& tag = w->getRows()[0]->getTextLayer()->getTextRef().attributeAt(1);
    EXPECT_FLOAT_EQ(tag.colour[0], 1.0f);
    EXPECT_FLOAT_EQ(tag.colour[1], 0.0f) << "the system tag is red";
    EXPECT_EQ(w->getRows()[3]->getTextLayer()->getTextRef().attributeAt(0).link, "name=Cole|r=7|f=0|server=0|");
    // A link in a line keeps its own payload and names the line's sender
    // after it: a touch on it knows whose item it is.
    add(chat::kChannel1, 7, "Cole", "see <l color=\"FFFF0000\" link=\"ird=77|\">Axe</l>");
    // A reference into the row's own layer, to be used while that row exists and before more lines
    // are added.
    const qv::AttributedString& linked = w->getRows().back()->getTextLayer()->getTextRef();
    const std::string plain = w->getRows().back()->getPlainText();
    const int axe = int(plain.find("Axe"));  // the line is ASCII: a byte a character
    EXPECT_EQ(linked.attributeAt(axe).link, "ird=77|name=Cole|r=7|f=0|server=0|") << plain;
    // One character back is the space and two back is the last letter of "see", which carries the
    // sender's link alone.
    EXPECT_EQ(linked.attributeAt(axe - 2).link, "name=Cole|r=7|f=0|server=0|") << "the words before it";

    // The store already holds lines from and to Bryn, but that does not make Bryn the partner.
    // Without a chosen partner the private channel 2 is refused and the choice falls back to 0.
    w->setChannel(2, 0);
    EXPECT_EQ(w->getSendChannel(), 0) << "no partner: channel 0";
    for (int i = 0; i < 6; ++i) {
        qv_uiedit::UEComponent* b = w->getSurface()->findComponent("channel" + std::to_string(i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isVisible(), i == 0) << i;
    }
    // Naming the partner first is what lets channel 2 be taken. The window and the store must
    // agree on it, since the store keeps the choice.
    w->startPrivateChat("Bryn");
    EXPECT_EQ(w->getSendChannel(), 2);
    EXPECT_EQ(store()->getSendChannel(), 2);
}

TEST_F(ChatRoomUITest, ClosingTheWindowTurnsTheStripsPrivateEffectOff) {
    ASSERT_TRUE(openHud());
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    strip->setPrivateEffect(false);
    EXPECT_EQ(strip->getOpenTab(), 0) << "off without an animation changes nothing";
    // Counted before any private line, so that a second animation stacked on the first would show
    // up as one child too many.
    const unsigned children = strip->getChatButton()->getChildrenCount();
    add(chat::kPrivate, 5);
    add(chat::kPrivate, 6, "Mira");
    EXPECT_TRUE(strip->hasPrivateEffect());
    EXPECT_EQ(strip->getChatButton()->getChildrenCount(), children + 1) << "one animation for two lines";
    EXPECT_EQ(strip->getOpenTab(), 2);
    // The button opens the window on the tab the effect has set, here 2 for private lines; without
    // the effect that tab is 0.
    strip->getChatButton()->fireAction();
    frame();
    quorvel::ChatRoomUI* w = quorvel::ChatRoomUI::getInstance();
    ASSERT_NE(w, nullptr) << "the strip's button opens the window";
    EXPECT_EQ(w->getTab(), 2);
    // Closing is what resets the strip: the effect goes and its next opening tab returns to 0.
    closeWindow();
    EXPECT_EQ(quorvel::ChatRoomUI::getInstance(), nullptr);
    EXPECT_FALSE(strip->hasPrivateEffect());
    EXPECT_EQ(strip->getOpenTab(), 0);
}

TEST_F(ChatRoomUITest, TheStripKeepsTheLinesThatFitAndShowsVoiceAsAPicture) {
    ASSERT_TRUE(openHud());
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    for (int i = 0; i < 20; ++i) add(chat::kChannel1, 5, "Bryn", "line" + std::to_string(i));
    qv::TextLayer* layer = strip->getChatText()->getTextLayer();
    EXPECT_LE(layer->getHeight(), strip->getContentSize().height);
    // Together with the height limit this shows that the strip drops just as many old lines as it
    // must, and does not keep the newest alone.
    EXPECT_GE(layer->getLineCount(), 2);
    EXPECT_EQ(stripText().find("line0\n"), std::string::npos) << "the oldest went";
    EXPECT_NE(stripText().find("line19"), std::string::npos);

    add(chat::kTeam, 5, "Bryn", chat::buildVoiceContent("v.amr", "3"));
    const qv::AttributedString& text = layer->getTextRef();
    // The check below looks two characters from the end, so a shorter text must stop the test
    // here.
    ASSERT_GT(text.length(), 1);
    // The last character is the line's closing newline, which puts the picture one before it.
    EXPECT_EQ(text.attributeAt(text.length() - 2).img, "face/mu330.png") << "the voice picture";
    EXPECT_TRUE(store()->getMessages().back()->isVoice()) << "the stored line keeps its voice";

    strip->addSystemLine("<f color=\"ffffff00\">Gold +5</f>", 0xFFFFFF);
    // The newline directly before "Gold" is the proof that there is no tag, as a tag would stand
    // between the two.
    EXPECT_NE(stripText().find("\nGold +5\n"), std::string::npos) << "no tag";
    quorvel::worldmessages::addChatLine("<f>Gold +6</f>");
    EXPECT_NE(stripText().find("\nGold +6\n"), std::string::npos) << "the world's lines reach the strip";
}

TEST_F(ChatRoomUITest, TheCompositionTakesFacesAndOneLinkOfEachKind) {
    quorvel::ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    // A face code takes three characters: 36 and 3 make 39, which fits, while 37 and 3 would make
    // 40 and is refused. A refused link also leaves nothing pending.
    w->setComposed(std::string(36, 'a'));
    w->insertFace(4);
    EXPECT_EQ(w->getComposed(), std::string(36, 'a') + "/04") << "room at 36";
    w->setComposed(std::string(37, 'a'));
    w->insertFace(4);
    w->insertItemLink(77, "Axe", 0xFF0000, 1);
    EXPECT_EQ(w->getComposed(), std::string(37, 'a')) << "full at 37";
    EXPECT_EQ(w->getPendingItem(), nullptr);

    w->setComposed("ab");
    w->insertItemLink(77, "Axe", 0xFF0000, 3);
    ASSERT_NE(w->getPendingItem(), nullptr);
    // A second link of the same kind brings a notice and changes nothing, so the pending item
    // stays the first one instead of being replaced.
    w->insertItemLink(78, "Bow", 0x00FF00, 4);
    EXPECT_EQ(noticeText(), "t6/78");
    EXPECT_EQ(w->getPendingItem()->id, "77") << "the first link stays";
    // The composed text shows the link by its name between t0/99 and t0/100, after the prefix
    // t0/192 of the channel.
    EXPECT_EQ(w->getDisplay()->getPlainText(), "t0/192abt0/99Axet0/100");

    forget();
    w->send();
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x8002);
    // The text carries the mark <hl> where the link stands. Flag 1 announces the link, which
    // follows as its own string, and the closing 3 is the last argument given to insertItemLink().
    nettest::Body expected;
    expected.u32(chat::kChannel1).str("ab<hl>").u8(1)
        .str("<l color=\"FFFF0000\" link=\"ird=77|\">t0/99Axe<f>t0/100</f></l>").u8(3);
    EXPECT_EQ(out[0].body, expected.hex());
    EXPECT_EQ(w->getComposed(), "");
    EXPECT_EQ(w->getPendingItem(), nullptr);

    // Deleting the link's code in the input drops the link.
    w->setComposed("ab");
    w->insertItemLink(77, "Axe", 0xFF0000, 3);
    // The edit is framed by attaching and detaching the input, as when a player types. On
    // detaching, the text no longer has the link's code, so the pending item must go with it.
    w->onIMEAttached(w->getInput());
    w->getInput()->setText("ab");
    w->onIMEDetached(w->getInput());
    EXPECT_EQ(w->getPendingItem(), nullptr);
    forget();
    w->send();
    // Without a link the string for it is left out altogether: the flag 0 is followed directly by
    // the last byte.
    nettest::Body plain;
    plain.u32(chat::kChannel1).str("ab").u8(0).u8(0);
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, plain.hex()) << "no link, flag 0";
}

TEST_F(ChatRoomUITest, SendingNeedsTextAndAPartnerAndPrivateLinesGoTo8000) {
    quorvel::ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    forget();
    w->onComponentClicked("speak", nullptr);
    EXPECT_EQ(noticeText(), "t6/19");
    w->startPrivateChat("Bryn");
    // Clears the partner behind the window's back, leaving it on the private channel with nobody
    // to write to. The text is set, so the missing partner is the one reason for the refusal.
    store()->setPrivateTarget("");
    w->setComposed("hi");
    w->send();
    EXPECT_EQ(noticeText(), "t6/20");
    EXPECT_TRUE(sent().empty());
    w->startPrivateChat("Bryn");
    w->setComposed("hi /05");
    w->send();
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x8000);
    nettest::Body expected;
    // The role id is 0 because the chat was started by name alone; the name is what identifies the
    // partner.
    expected.u32(0).str("Bryn").str("hi /05").u8(0).u8(0);
    EXPECT_EQ(out[0].body, expected.hex()) << "faces travel as their codes";
}

TEST_F(ChatRoomUITest, TheHintShowsBelowLevelFifteenAndOwnLinesOpenNoMenu) {
    quorvel::ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    w->setChannel(1, 1);
    // 14 is the last level that still shows the hint and 15 the first that does not, so both sides
    // of the limit are tried.
    setLevel(14);
    w->updateHint();
    EXPECT_TRUE(w->isHintShown());
    // Whatever goes into the empty line hides the hint that would lie over it.
    const std::pair<const char*, std::function<void()>> inserts[] = {
        {"a face", [w] { w->insertFace(4); }},
        {"an item link", [w] { w->insertItemLink(77, "Axe", 0xFF0000, 0); }},
        {"a pet link", [w] { w->insertPetLink(9, 0, "Cub", 0x00FF00); }},
    };
    for (const auto& [what, insert] : inserts) {
        // The line is emptied and the hint brought back before each insert. Otherwise the check
        // after it would pass on a hint that the previous insert had already hidden.
        w->setComposed("");
        w->updateHint();
        ASSERT_TRUE(w->isHintShown()) << what;
        insert();
        EXPECT_FALSE(w->isHintShown()) << what;
    }
    w->setComposed("");
    setLevel(15);
    w->updateHint();
    EXPECT_FALSE(w->isHintShown());

    menus().clear();
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kFunctionMenu, &recordMenu);
    quorvel::Player* own = quorvel::Player::getLocalPlayer();
    ASSERT_NE(own, nullptr);
    // Gives the local player the role id used in the first link, which is how that link is known
    // as the player's own.
    own->setRoleId(1001);
    w->onTextLinkClicked("name=Aster|r=1001|f=0|server=0|", sg2d::SGPoint(0, 0));
    w->onTextLinkClicked("name=Bryn|r=0|f=0|server=0|", sg2d::SGPoint(0, 0));
    EXPECT_TRUE(menus().empty()) << "the own line and a line without a role do nothing";
    // The link takes the player's own nation, whatever it is, so the menu recorded here is the one
    // for a player of the same nation.
    w->onTextLinkClicked("name=Bryn|r=2201|f=" + std::to_string(int(own->getNation())) + "|server=1|",
                         sg2d::SGPoint(120, 90));
    EXPECT_EQ(menus(), std::vector<std::string>{"Bryn 3 0 1 25 5 3 14 2 4"});
    EXPECT_EQ(menuTexts(), (std::vector<std::string>{"Bryn", "2201", "120", "90", "1"}))
        << "the popup gets the role id, the link's point and the limited mark";
}

TEST_F(ChatRoomUITest, AnItemLinkOpensItsDetailOnTheWindowsStackAndAsksTheServer) {
    struct Case {
        const char* why;
        // The key picks the request: ird for a player's item, trd for an item template, prd for a
        // pet card. The id after r= is the owner, who must not be 0.
        const char* payload;
        uint16_t request;      // 0: nothing sent
        const char* body;      // hex
        bool detail;           // an item detail on top of the chat window
        bool waiting;          // (a detail waits for its reply)
    } cases[] = {
        // The owner's role id, then the item's unit id low word first.
        {"a player's item", "ird=4294967301|r=2201|", 0x4409, "990800000500000001000000", true, true},
        {"an item template", "trd=501|r=2201|", 0x2b50, "f5010000", true, true},
        {"a pet card", "prd=9|r=2201|", 0x2214, "990800000900000000000000", false, true},
        {"no owner", "ird=5|r=0|", 0, "", false, false},
    };
    // In the first case 4294967301 is 2^32 + 5, so the low word 5 comes before the high word 1.
    // The owner 2201 is 0x0899 and is sent low byte first as 99080000.
    for (const Case& c : cases) {
        quorvel::ChatRoomUI* w = openWindow(0);
        ASSERT_NE(w, nullptr) << c.why;
        forget();
        w->onTextLinkClicked(c.payload, sg2d::SGPoint(0, 0));
        frame();
        quorvel::MenuController* top = hudStack()->getCurrentMenu();
        EXPECT_EQ(dynamic_cast<quorvel::ItemDetail*>(top) != nullptr, c.detail) << c.why;
        if (c.detail) {
            // The detail lies on top of the chat window instead of replacing it, so the way back
            // leads to the chat.
            EXPECT_EQ(top->getPreviousMenu(), w) << c.why;
        }
        EXPECT_EQ(quorvel::TopMessage::getInstance()->isWaiting(), c.waiting) << c.why;
        if (c.request != 0) {
            const std::vector<worldtest::Sent> out = sentOf(c.request, 1);
            ASSERT_EQ(out.size(), 1u) << c.why;
            EXPECT_EQ(out[0].body, c.body) << c.why;
        }
        // No reply arrives in this test, so the wait is ended by hand. Left on, it would spoil the
        // last case, which expects no waiting.
        quorvel::notice::stopWaiting();
        hudStack()->closeMenu();
        frame();
        frame();
    }
}

TEST_F(ChatRoomUITest, OnlyTheLinesThatFillTheListAreLaidOutTheOlderOnesAsItsTopComesNear) {
    ASSERT_TRUE(openHud());
    // Forty lines stay below the store's limit of 50, so none is trimmed and the shown and unshown
    // lines must add up to 40.
    for (int i = 0; i < 40; ++i) add(chat::kChannel1, 5, "Bryn", "line " + std::to_string(i));
    quorvel::ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    // How many rows fit depends on the layout, so the count is read here and the later checks are
    // made relative to it.
    const size_t laidOut = w->getRows().size();
    EXPECT_LT(laidOut, 40u);
    EXPECT_EQ(w->getUnshown(), int(40 - laidOut));
    EXPECT_NE(rows(w).back().find("line 39"), std::string::npos) << "the newest at the bottom";
    qv::UIScrollView* list = w->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->getScrolledTop(), 0.0f) << "scrolled to the newest line";
    // Jumps to the top without animation, so that the very next frame already finds the list's top
    // near.
    list->scrollTo(0, 0, false);
    frame();
    EXPECT_EQ(w->getRows().size(), laidOut + 1) << "one older line a frame near the top";
    // At one row a frame, 60 rounds are more than enough for the lines still missing. The list is
    // sent back to the top each time, so the condition for adding a row holds wherever the last
    // row left the view.
    for (int i = 0; i < 60; ++i) {
        list->scrollTo(0, 0, false);
        frame();
    }
    EXPECT_EQ(w->getRows().size(), 40u);
    EXPECT_EQ(w->getUnshown(), 0);
    EXPECT_NE(rows(w).front().find("line 0"), std::string::npos) << "the oldest at the top";
}

}  // namespace

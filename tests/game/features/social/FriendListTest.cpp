// The friend window, its name dialog and the foe page on the sample
// layouts: the rows a reply builds (offline texts, intimacy bar, marks),
// refusals that keep the rows, the buttons per list and source, picking,
// deleting, adding by name, the foe page's rows, options and reloads, and
// an offline row drawn headless in grey. With FRIENDS_SHOT set to a folder
// the screen is also written there, to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGEGLView.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/core/GameUtils.h"
#include "game/core/UserData.h"
#include "game/features/social/FoeListUI.h"
#include "game/features/social/FoeNameInput.h"
#include "game/features/social/FriendListUI.h"
#include "game/features/social/FriendNameInput.h"
#include "game/features/social/FunctionMenu.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/Player.h"
#include "tests/game/features/social/SocialTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::FoeListUI;
using quorvel::FriendListUI;

// The part of a friend entry that the tests vary; friendList fills in the rest with constants. The
// hours count since the friend was last online, and value out of next is the intimacy bar.
struct Friend {
    uint32_t roleId;
    uint8_t nation;
    std::string name;
    uint8_t online;
    uint32_t hours;
    uint8_t intimacy;
    uint32_t value;
    uint32_t next;
};

// Builds the body of a 0xd005 reply: the kind, a 16-bit count, then the entries. Fields have no
// names on the wire, so the order here must match what the window reads, or everything after the
// first mismatch is misread.
nettest::Body friendList(uint8_t kind, const std::vector<Friend>& entries) {
    nettest::Body b;
    b.u8(kind).u16(uint16_t(entries.size()));
    for (const Friend& f : entries) {
        b.u32(f.roleId).u8(f.nation).str(f.name).u8(f.online).u8(1).u16(12).str("").u8(0).str("Meadow").u32(f.hours);
        // Only friends carry the intimacy fields; a black list entry ends with the hours. The
        // constant 3 is the level that the rows show as LV.3.
        if (kind == 0) b.u8(f.intimacy).u16(3).u32(f.value).u32(f.next).u8(0);
    }
    return b;
}

struct Foe {
    uint32_t roleId;
    std::string name;
    uint8_t online;
    int32_t seconds;
};

// The foe reply counts in 32 bits, where the friend reply uses 16 and puts the kind first. The
// seconds are signed but travel as unsigned, so -1 goes out as 0xffffffff and is read back as -1.
nettest::Body foeList(const std::vector<Foe>& foes) {
    nettest::Body b;
    b.u32(uint32_t(foes.size()));
    for (const Foe& f : foes) b.u32(f.roleId).u8(1).u16(20).u8(f.online).str(f.name).str("Ridge").u32(uint32_t(f.seconds));
    return b;
}

// Each entry stands for a different row: Rowan online with a partly filled bar, Mira offline for
// exactly a day without a bond, Tobin from another nation, offline an hour past 30 days, with a
// full bar.
const std::vector<Friend> kFriends = {{2001, 1, "Rowan", 1, 0, 1, 300, 1000},
                                      {2002, 1, "Mira", 0, 24, 0, 0, 0},
                                      {2003, 2, "Tobin", 0, 721, 1, 1000, 1000}};

// Records a pick.
struct Picker : quorvel::FriendNameCallBack {
    std::string picked;
    void onFriendName(const std::string& name) override { picked = name; }
    // Joins both parts into one string, so a test can tell from picked alone which of the two
    // callbacks was used.
    void onFriendNameWithValue(const std::string& name, int value) override {
        picked = name + " " + std::to_string(value);
    }
    // The receiver is kept as a static pointer and pickers live on a test's stack. Forgetting it
    // here also covers a test that leaves early through a failed ASSERT and would otherwise leave
    // the pointer dangling.
    ~Picker() { forget(this); }
};

class FriendListTest : public socialtest::SocialTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        SocialTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // stack that open uses.
        ASSERT_TRUE(openHud());
        quorvel::Player::getLocalPlayer()->setNation(1);
    }
    // Forgets earlier traffic first, so what a test sees afterwards was sent by the opening
    // itself. The result is null if something other than a friend list ends up on top.
    FriendListUI* open(uint8_t kind, uint8_t source = 0, bool foePage = false) {
        forget();
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kFriendList,
                                   quorvel::MenuArgs{{kind, source, foePage ? 1 : 0}, {}});
        frame();
        return dynamic_cast<FriendListUI*>(top());
    }
    template <class T>
    static T* in(sg2d::SGNode* row, const char* name) {
        // Gives null when the child is not of type T. text and several checks use the result at
        // once, so name and type must fit the row's layout.
        return dynamic_cast<T*>(dynamic_cast<qv_uiedit::UEComponent*>(row)->findChildByName(name, true));
    }
    static std::string text(sg2d::SGNode* row, const char* name) { return in<ui::UEPLabel>(row, name)->getText(); }
    static bool shown(FriendListUI* w, const char* name) { return w->getSurface()->findComponent(name)->isVisible(); }
    // Hands the click straight to the listener with the row's own button as sender, which is how
    // the window can tell the rows apart. No touch position is involved.
    static void tap(ui::UECompTouchListener* l, sg2d::SGNode* row) {
        l->onComponentClicked("xuanzhong", in<qv_uiedit::UEComponent>(row, "xuanzhong"));
    }
    // Delivers a menu command or a popup's answer without drawing or pressing anything. The
    // release gives back the reference that new created.
    static void act(ui::ActionListener* l, const std::string& command) {
        auto* action = new ui::Action(command);
        ui::ActionEvent event(nullptr, action);
        l->actionPerformed(nullptr, &event);
        action->release();
    }
    static void type(quorvel::CommonInputComponent* d, const std::string& t) { d->getInputField()->getTextField()->setString(t.c_str()); }
};

TEST_F(FriendListTest, OfflineTextsAndTheIntimacyBar) {
    // The values sit on both sides of each change: up to 24 the text counts hours, from 25 to 720
    // whole days (25 / 24 gives 1, 720 / 24 gives 30), and beyond that it is one fixed text. Zero
    // and negative hours share a text too.
    struct {
        int32_t hours;
        const char* text;
    } cases[] = {{-3, "t0/211"}, {0, "t0/211"}, {1, "1t0/212"}, {24, "24t0/212"}, {25, "1t0/213"},
                 {720, "30t0/213"}, {721, "t0/1105"}};
    for (const auto& c : cases) EXPECT_EQ(FriendListUI::offlineText(c.hours), c.text) << c.hours;
    EXPECT_EQ(FriendListUI::barLength(104, 0, 1000), 0);
    EXPECT_EQ(FriendListUI::barLength(104, 1000, 1000), 104);
    // More than full is cut off at the full length.
    EXPECT_EQ(FriendListUI::barLength(104, 1500, 1000), 104);
    // 104 * 300 / 1000 is 31.2, and the fraction is dropped.
    EXPECT_EQ(FriendListUI::barLength(104, 300, 1000), 31);
    EXPECT_EQ(FoeListUI::timeText(-1), "t0/205");
}

TEST_F(FriendListTest, TheFriendListAsksAndBuildsItsRows) {
    FriendListUI* w = open(0);
    ASSERT_NE(w, nullptr);
    // The first byte after the type is the list asked for: 00 for friends here, 01 when the black
    // list is opened.
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"d004:0001"});
    EXPECT_TRUE(shown(w, "button3"));
    EXPECT_TRUE(shown(w, "button5"));
    EXPECT_FALSE(shown(w, "button1"));
    EXPECT_FALSE(shown(w, "button2"));
    deliver(0xd005, friendList(0, kFriends));
    // A copy of row pointers, good only until the next list rebuilds the rows. The checks after
    // later replies call getRows again.
    const std::vector<ui::UEPFileNode*> rows = w->getRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(text(rows[0], "1"), "Rowan");
    EXPECT_EQ(text(rows[0], "5"), "t0/214");
    EXPECT_EQ(text(rows[1], "5"), "24t0/212");
    EXPECT_EQ(text(rows[2], "5"), "t0/1105");
    EXPECT_EQ(text(rows[0], "7"), "LV.3");
    EXPECT_EQ(text(rows[0], "8"), "300/1000");
    EXPECT_TRUE(in<ui::UEPCanvas>(rows[0], "expimage")->isVisible());
    EXPECT_FALSE(in<ui::UEPCanvas>(rows[0], "9")->isVisible());
    EXPECT_FALSE(in<ui::UEPCanvas>(rows[1], "expimage")->isVisible()) << "no bond: no bar";
    EXPECT_TRUE(in<ui::UEPCanvas>(rows[1], "9")->isVisible());
    EXPECT_FALSE(in<ui::UEPCanvas>(rows[0], "13")->isVisible());
    // Tobin's bar stands at 1000 of 1000, so its width is the full length and Rowan's can be
    // checked against it without knowing the layout's numbers.
    const int full = in<ui::UEPCanvas>(rows[2], "jingyan")->getWidth();
    EXPECT_EQ(in<ui::UEPCanvas>(rows[0], "jingyan")->getWidth(), full * 300 / 1000);
    EXPECT_EQ(w->getSelected(), -1);

    // A refusal or a damaged list keeps the rows; the server's text is escaped.
    deliver(0xd005, nettest::Body().str("<b>busy</b>"), 1);
    // The tags come back as ordinary characters, so a server's text cannot style the notice.
    EXPECT_EQ(noticeText(), "<b>busy</b>");
    nettest::Body shortBody;
    // Announces three entries but ends after the first role id. The list is taken over whole or
    // not at all, so both rows and entries must still be the old three.
    shortBody.u8(0).u16(3).u32(1);
    deliver(0xd005, shortBody);
    EXPECT_EQ(w->getRows().size(), 3u);
    EXPECT_EQ(w->getEntries().size(), 3u);

    deliver(0xd005, friendList(0, {}));
    EXPECT_TRUE(w->getRows().empty()) << "an empty list shows no row";
    forget();
    // The popup's yes arrives with no row chosen; without a check for that, it would ask to delete
    // an entry that does not exist.
    act(w, "delete_ok");
    EXPECT_TRUE(sentLines().empty()) << "nothing selected, nothing deleted";
}

TEST_F(FriendListTest, TheBlackListAndTheInvitationSources) {
    FriendListUI* black = open(1);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"d004:0101"});
    EXPECT_TRUE(shown(black, "button1"));
    EXPECT_TRUE(shown(black, "button2"));
    EXPECT_FALSE(shown(black, "button3"));
    deliver(0xd005, friendList(1, {{2011, 2, "Vesk", 1, 0, 0, 0, 0}, {2012, 1, "Grell", 0, 5, 0, 0, 0}}));
    ASSERT_EQ(black->getRows().size(), 2u);
    // Vesk is online and of nation 2 while the player is of nation 1, so mark 13 shows and 9 does
    // not. In the friend list it is the reverse for Mira, who is offline: there 9 shows.
    EXPECT_TRUE(in<ui::UEPCanvas>(black->getRows()[0], "13")->isVisible());
    EXPECT_FALSE(in<ui::UEPCanvas>(black->getRows()[0], "9")->isVisible());
    // Removing from the black list asks nothing.
    tap(black, black->getRows()[1]);
    auto* menu = dynamic_cast<quorvel::FunctionMenu*>(top());
    ASSERT_NE(menu, nullptr);
    std::vector<int> ids;
    for (const auto& o : menu->getOptions()) ids.push_back(o.id);
    // The comparison covers the order of the options as well as which ones are offered.
    EXPECT_EQ(ids, (std::vector<int>{3, 10})) << "offline and of the own nation";
    forget();
    act(menu, "black_del");
    // The role id is little-endian: dc070000 is 0x07dc, or 2012, which is Grell. The last byte is
    // the list it is removed from, 01 for the black list.
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"2202:dc07000001"});
    EXPECT_EQ(shownPopUp(), nullptr);
    // Closes the popup and the list and lets the closing finish, so that the next open finds
    // neither of them on the stack.
    hudStack()->requestCloseAll();
    settle();

    for (uint8_t source : {4, 5}) {
        FriendListUI* w = open(0, source);
        ASSERT_NE(w, nullptr);
        for (const char* b : {"button1", "button2", "button3", "button4", "button5"}) EXPECT_FALSE(shown(w, b)) << b;
        // With these two sources a close has no effect on the list by itself.
        w->close();
        EXPECT_FALSE(w->isClosing()) << "the inviting window closes it";
        hudStack()->requestCloseAll();
        settle();
    }
}

TEST_F(FriendListTest, DeletingAFriendAsksFirst) {
    FriendListUI* w = open(0);
    deliver(0xd005, friendList(0, kFriends));
    tap(w, w->getRows()[1]);
    auto* menu = dynamic_cast<quorvel::FunctionMenu*>(top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getSource(), quorvel::FunctionMenu::kFromFriends);
    EXPECT_EQ(menu->getTargetName(), "Mira");
    forget();
    // The popup only raises the question. The answer goes to the list window, which still knows
    // the row tapped above, and nothing may be sent before it.
    act(menu, "friend_del");
    EXPECT_EQ(popUpText(), "t6/338");
    EXPECT_TRUE(sentLines().empty());
    act(w, "delete_ok");
    // d2070000 is 0x07d2, or 2002, Mira's role id; the 00 after it names the friend list.
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"2202:d207000000"});
    forget();
    deliver(0x2203, nettest::Body().u8(0));
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"d004:0001"}) << "a change asks for the list again";
    // A refused deletion shows the server's text.
    deliver(0x2203, nettest::Body().str("no"), 1);
    EXPECT_EQ(noticeText(), "no");
}

TEST_F(FriendListTest, PicksHandTheFriendBackAndClose) {
    for (uint8_t source : {1, 2, 3, 6}) {
        // Created inside the loop, so each source starts with an empty pick and registers a
        // receiver of its own.
        Picker picker;
        quorvel::FriendNameCallBack::setReceiver(&picker);
        FriendListUI* w = open(0, source);
        ASSERT_NE(w, nullptr);
        deliver(0xd005, friendList(0, kFriends));
        tap(w, w->getRows()[0]);
        // Source 6 uses the callback with a value and passes the role id along; the others hand
        // back the name alone.
        EXPECT_EQ(picker.picked, source == 6 ? "Rowan 2001" : "Rowan") << int(source);
        EXPECT_TRUE(w->isClosing());
        // The pick uses the receiver up, so a later pick cannot reach a window that has stopped
        // waiting.
        EXPECT_EQ(quorvel::FriendNameCallBack::getReceiver(), nullptr);
        hudStack()->requestCloseAll();
        settle();
    }
}

// Opened alone to pick, the list has its own close: with nobody to pick the
// player still gets back to the window that asked, shown again.
TEST_F(FriendListTest, APickCanBeGivenUpWithTheListsClose) {
    for (uint8_t source : {1, 2, 3, 6}) {
        Picker picker;
        quorvel::FriendNameCallBack::setReceiver(&picker);
        FriendListUI* below = open(0);
        ASSERT_NE(below, nullptr);
        // Plays the asking window, hidden while the list is open. The close has to make it visible
        // again, not just uncover it.
        below->setVisible(false);
        FriendListUI* w = open(0, source);
        ASSERT_NE(w, nullptr);
        // An empty list leaves no row to tap, so the close is the only way back.
        deliver(0xd005, friendList(0, {}));
        EXPECT_TRUE(shown(w, "close")) << int(source);
        w->onComponentClicked("close", w->getSurface()->findComponent("close"));
        settle();
        EXPECT_EQ(top(), below) << int(source);
        EXPECT_TRUE(below->isVisible()) << "the asking window shown again";
        EXPECT_EQ(picker.picked, "") << "nothing handed back";
        quorvel::FriendNameCallBack::forget(&picker);
        hudStack()->requestCloseAll();
        settle();
    }
    FriendListUI* page = open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(shown(page, "close")) << "in the frame the frame closes it";
    // Even if the click arrives, the list must not close itself when it was opened as a page.
    page->onComponentClicked("close", nullptr);
    EXPECT_FALSE(page->isClosing());
}

TEST_F(FriendListTest, TheRecruitingButtonOpensTheRecruitingRewards) {
    // Puts a recorder in place of the real opener, so the test can count the request without
    // building the rewards window.
    quorvel::MenuOpeners::add(quorvel::MenuOpeners::kRecruit, &socialtest::recordOpen);
    FriendListUI* w = open(0);
    ASSERT_NE(w, nullptr);
    deliver(0xd005, friendList(0, kFriends));
    w->onComponentClicked("button4", nullptr);
    EXPECT_EQ(socialtest::opened().size(), 1u);
    // The openers are registered statically and outlive this test, so the recorder is taken out
    // again.
    quorvel::MenuOpeners::remove(quorvel::MenuOpeners::kRecruit);
}

TEST_F(FriendListTest, AddingByName) {
    FriendListUI* w = open(0);
    w->onComponentClicked("button3", nullptr);
    frame();
    auto* dialog = dynamic_cast<quorvel::FriendNameInput*>(top());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitleText(), "t0/91");
    forget();
    // The name is still empty: the dialog says so itself and asks the server nothing.
    dialog->onComponentClicked("button1", nullptr);
    EXPECT_EQ(noticeText(), "t0/198");
    EXPECT_TRUE(sentLines().empty());
    type(dialog, "Nobody");
    dialog->onComponentClicked("button1", nullptr);
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"2200:0100000000" + nettest::Body().str("Nobody").hex() + "00"});
    deliver(0x2201, nettest::Body().str("No player is called <i>Nobody</i>."), 1);
    // The dialog stays open after a refusal and shows the reason in its tip line, so the player
    // can correct the name.
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_EQ(dialog->getTipLabel()->getText(), "No player is called <i>Nobody</i>.");
    forget();
    // One reply reaches two windows: the dialog closes and the list underneath asks for its rows
    // again. No frame runs in between, so both must happen within this call.
    deliver(0x2201, nettest::Body().u8(0));
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"d004:0001"}) << "the list reloads in the same dispatch";
}

TEST_F(FriendListTest, TheFoePage) {
    FriendListUI* w = open(1);
    forget();
    // On the black list this button opens the foe page inside the same window. The list's own
    // surface is only hidden, so it can come back later.
    w->onComponentClicked("button2", nullptr);
    FoeListUI* page = w->getFoePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"d061:"});
    EXPECT_FALSE(w->getSurface()->isVisible());
    deliver(0xd062, foeList({{2021, "Korr", 1, 3900}, {2022, "Sable", 0, -1}}));
    ASSERT_EQ(page->getRows().size(), 2u);
    EXPECT_EQ(text(page->getRows()[1], "5"), "t0/205");
    // Korr is online with a time of 3900, and the expected text comes from the same formatter, so
    // the check is on the value passed, not on the wording.
    EXPECT_EQ(text(page->getRows()[0], "5"), quorvel::formatDuration(3900, 1));
    deliver(0xd062, nettest::Body().str("later"), 1);
    EXPECT_EQ(noticeText(), "later");
    EXPECT_EQ(page->getRows().size(), 2u) << "a refusal keeps the rows";

    // The popup's black-listing reloads the page.
    tap(page, page->getRows()[0]);
    auto* menu = dynamic_cast<quorvel::FunctionMenu*>(top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getSource(), quorvel::FunctionMenu::kFromFoes);
    forget();
    menu->executeOption(quorvel::FunctionMenu::kBlackList);
    settle();
    // The order counts: the black-listing goes out first and the reload follows it, so the reload
    // can already reflect the change.
    EXPECT_EQ(sentTypes(2), (std::vector<uint16_t>{0x2200, 0xd061}));

    // A deleted foe: reload and the server's text in yellow.
    forget();
    // No result is passed, so this is a success, and its body is a text to show rather than data.
    deliver(0x2213, nettest::Body().str("gone"));
    EXPECT_EQ(noticeText(), "gone");
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"d061:"});

    // Adding by name: a refusal stays in the dialog's tip line, a success closes it.
    page->onComponentClicked("button1", nullptr);
    frame();
    auto* dialog = dynamic_cast<quorvel::FoeNameInput*>(top());
    ASSERT_NE(dialog, nullptr);
    type(dialog, "Korr");
    forget();
    dialog->onComponentClicked("button1", nullptr);
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"2210:01" + nettest::Body().str("Korr").hex()});
    deliver(0x2211, nettest::Body().str("not found"), 1);
    // Unlike the page's own refusals, this text goes to the dialog, which is still open for
    // another try.
    EXPECT_EQ(dialog->getTipLabel()->getText(), "not found");
    EXPECT_FALSE(dialog->isClosing());
    deliver(0x2211, nettest::Body().str("added"));
    EXPECT_TRUE(dialog->isClosing());
    settle();
    // Not on top: the dialog stays, the list is asked for again.
    page->onComponentClicked("button1", nullptr);
    frame();
    auto* under = dynamic_cast<quorvel::FoeNameInput*>(top());
    ASSERT_NE(under, nullptr);
    // Puts another menu over the dialog. The dialog closes itself only while it is on top, but the
    // page reloads either way.
    hudStack()->addMenu(quorvel::FunctionMenu::create(), 0);
    forget();
    deliver(0x2211, nettest::Body().str("added"));
    EXPECT_FALSE(under->isClosing());
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"d061:"});

    // Back and again: a new page that asks again.
    page->onComponentClicked("button2", nullptr);
    // The page is gone from here on and the old pointer must not be used again; the next click
    // makes a new page, which is why it asks for the list anew.
    EXPECT_EQ(w->getFoePage(), nullptr);
    EXPECT_TRUE(w->getSurface()->isVisible());
    settle();
    forget();
    w->onComponentClicked("button2", nullptr);
    ASSERT_NE(w->getFoePage(), nullptr);
    EXPECT_EQ(sentLines(1), std::vector<std::string>{"d061:"});
}

// Middle brightness with the three channels less than 12 apart: 128, 128, 128 counts, pure white
// is too bright and a tinted colour has channels too far apart.
bool grey(const sg2dtest::RGBA& p) {
    return p.r > 90 && p.r < 160 && std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12;
}
using socialtest::white;

TEST_F(FriendListTest, AnOfflineRowIsDrawnGrey) {
    quorvel::UITextLookup::set(nullptr);
    FriendListUI* w = open(0);
    ASSERT_NE(w, nullptr);
    deliver(0xd005, friendList(0, kFriends));
    // The rows must have been drawn before pixels are read back.
    for (int i = 0; i < 3; ++i) frame();
    const std::vector<ui::UEPFileNode*> rows = w->getRows();
    ASSERT_EQ(rows.size(), 3u);
    auto nameBox = [&](ui::UEPFileNode* row) {
        ui::UEPLabel* l = in<ui::UEPLabel>(row, "1");
        // The box covers just the name label of one row, so text from the other columns or rows
        // cannot add to the count.
        return sg2dtest::boxOf(l, float(l->getWidth()), float(l->getHeight()));
    };
    // More than a few pixels are asked for, so a stray edge pixel is not taken for text. The next
    // check rules out a white name under or beside the grey one.
    EXPECT_GT(sg2dtest::countPixels(nameBox(rows[1]), &grey), 15) << "Mira is offline";
    EXPECT_EQ(sg2dtest::countPixels(nameBox(rows[1]), &white), 0);
    EXPECT_GT(sg2dtest::countPixels(nameBox(rows[0]), &white), 15) << "Rowan is online";
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("FRIENDS_SHOT", "friends", targetWidth(), targetHeight()));
}

}  // namespace

// A real finger on a row of the friend list and of the foe page: the
// player's popup stands with its top-left corner where the finger was, for a
// row at the top of the list and one below it.
TEST_F(FriendListTest, APlayersPopupOpensWhereTheRowWasTouched) {
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    // The design positions of view points 0 and 1 give the offset and the scale on each axis.
    // Touches are given in view units, so the lambda inverts that: with offset 0 and half a design
    // unit per view unit, design 100 becomes view 200. A flipped y axis works too, as the
    // difference is then negative.
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    auto touch = [&](const sg2d::SGPoint& at) {
        int ids[] = {1};
        float xs[] = {(at.x - o.x) / (e.x - o.x)}, ys[] = {(at.y - o.y) / (e.y - o.y)};
        sg2d::SGEGLView* view = d->getOpenGLView();
        ASSERT_NE(view, nullptr);
        view->handleTouchesBegin(1, ids, xs, ys);
        // A frame between down and up lets the press register before the finger lifts.
        frame();
        view->handleTouchesEnd(1, ids, xs, ys);
        frame();
    };
    for (const bool foes : {false, true}) {
        SCOPED_TRACE(foes ? "the foe page" : "the friend list");
        // The foe page is asked for with the opening itself, so getFoePage is used below without a
        // click on the button.
        FriendListUI* w = open(foes ? 1 : 0, 0, foes);
        ASSERT_NE(w, nullptr);
        if (foes) {
            deliver(0xd062, foeList({{2021, "Korr", 1, 3900}, {2022, "Sable", 0, -1}, {2023, "Vex", 1, 60}}));
        } else {
            deliver(0xd005, friendList(0, kFriends));
        }
        for (int i = 0; i < 3; ++i) frame();
        // Two rows at different heights: a popup placed at a fixed spot could match at most one of
        // them.
        for (size_t row : {size_t(0), size_t(2)}) {
            SCOPED_TRACE(row);
            const std::vector<ui::UEPFileNode*> rows = foes ? w->getFoePage()->getRows() : w->getRows();
            ASSERT_EQ(rows.size(), 3u);
            auto* button = in<qv_uiedit::UEComponent>(rows[row], "xuanzhong");
            ASSERT_NE(button, nullptr);
            // The middle of the row's button in world coordinates. It is both the point touched
            // and the corner expected of the popup.
            const sg2d::SGPoint at =
                button->convertToWorldSpace(sg2d::SGPoint(button->getWidth() / 2.0f, button->getHeight() / 2.0f));
            // A failed ASSERT inside the lambda only leaves the lambda; this wrapper makes it end
            // the test as well.
            ASSERT_NO_FATAL_FAILURE(touch(at));
            auto* menu = dynamic_cast<quorvel::FunctionMenu*>(top());
            ASSERT_NE(menu, nullptr) << "the popup";
            const sg2dtest::Box box = sg2dtest::boxOf(menu->getFrame(), float(menu->getFrame()->getWidth()),
                                                      float(menu->getFrame()->getHeight()));
            EXPECT_NEAR(box.x, at.x, 2) << "its left edge at the finger";
            // Here y grows upwards and box.y is the lower edge, so the top is the lower edge plus
            // the height.
            EXPECT_NEAR(box.y + box.h, at.y, 2) << "its top at the finger";
            // The popup has to be gone before the next row is touched, or the finger would land on
            // it; the frames let the closing finish.
            menu->close();
            frame();
            frame();
            ASSERT_EQ(top(), w) << "back on the list";
        }
        // Closes the friend list before the second pass opens the foe page.
        w->requestClose();
        frame();
    }
}

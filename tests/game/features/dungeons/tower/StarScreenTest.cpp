// The constellation screen and its star panel: the two opening requests,
// the count as 0x7a01 and 0x7a02 draw it, the selection checked and
// scrolled to once, a constellation not opened, the refusals (a pop-up or
// a notice, the screen asked to close), a toggle's request, the attribute
// lines; the stars by their state and level, a node the layout lacks, the
// locked stars' notice and pop-up, the pop-up's way to the tower page, the
// description with the bonus state, and a constellation with no layout.
#include "tests/game/features/dungeons/tower/TowerTestSupport.h"

#include <cmath>

#include "engine/base/SGArray.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/TOFMenuUI.h"
#include "game/features/soul/StarDescInfo.h"
#include "game/features/soul/StarDetail.h"
#include "game/features/soul/StarMainUI.h"
#include "game/net/StarMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"

namespace {

using quorvel::StarDescInfo;
using quorvel::StarMainUI;
using towertest::Body;
using towertest::Info;
using towertest::Star;

// Follows the constellation screen from its two opening requests to the star panel it builds from
// each 0x7a04. The count arrives separately, as the answer 0x7a01 or the push 0x7a02, and the two
// differ in when they are drawn. The panel belongs to the reply it was built from, so tests fetch
// it again after a new delivery. Taps on stars go straight to the panel's handler with the button
// as sender, since the button's tag tells the panel which star is meant.
class StarScreenTest : public towertest::TowerTest {
protected:
    StarMainUI* openScreen() {
        forget();
        return onStack(StarMainUI::create());
    }
    // The frame after the reply lets the screen finish what it leaves to a frame, such as
    // scrolling to the selection. Tests that need the state before any reply use openScreen()
    // instead.
    StarMainUI* shownScreen(const Info& info) {
        StarMainUI* s = openScreen();
        if (s == nullptr) return nullptr;
        deliver(0x7a04, towertest::infoBody(info));
        frame();
        return s;
    }
    // Returns the numbers of all checked toggles from i1 to i12, so comparing with a single number
    // also proves that the others are unchecked.
    static std::vector<int> checkedToggles(StarMainUI* s) {
        std::vector<int> out;
        for (int n = 1; n <= 12; ++n) {
            ui::UEPToggleButton* t = s->getSurface()->findToggleButton("i" + std::to_string(n));
            if (t != nullptr && t->isChecked()) out.push_back(n);
        }
        return out;
    }
    // Collects the text children in the order they were added. A missing label or one without a
    // child array gives an empty list, so a test can expect no lines without a check of its own.
    static std::vector<quorvel::TextShow*> texts(ui::UEPLabel* l) {
        std::vector<quorvel::TextShow*> out;
        sg2d::SGArray* children = l != nullptr ? l->getChildren() : nullptr;
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* t = dynamic_cast<quorvel::TextShow*>(children->objectAtIndex(i))) out.push_back(t);
        }
        return out;
    }
    // Node names join the constellation and the star's place in the list, counted from 1: xz1xx2
    // is the second star of constellation 1. The result is null when the layout has no such node.
    static ui::UEPFileNode* star(StarDescInfo* p, int c, int i) {
        return p->getSurface()->findFileNode("xz" + std::to_string(c) + "xx" + std::to_string(i));
    }
    static ui::UEPButton* button(ui::UEPFileNode* node, const std::string& name) {
        return dynamic_cast<ui::UEPButton*>(quorvel::dungeons::findInRow(node, name));
    }
    static ui::UEPLabel* level(ui::UEPFileNode* node) {
        return dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(node, "lv"));
    }
    // Joins the names of the visible buttons, so the result 3 means button 3 alone is shown, and
    // two shown at once would give a longer string.
    static std::string starButtons(ui::UEPFileNode* node) {
        std::string out;
        for (const char* b : {"1", "2", "3"}) {
            // The class name is needed because the new variable already hides the helper of the
            // same name in its own initializer.
            ui::UEPButton* button = StarScreenTest::button(node, b);
            if (button != nullptr && button->isVisible()) out += b;
        }
        return out;
    }
};

TEST_F(StarScreenTest, ItAsksForTheCountThenTheServersChoiceAndDrawsNothingYet) {
    StarMainUI* s = openScreen();
    ASSERT_NE(s, nullptr);
    // The local variable takes the name of the fixture's method, hence the call through this.
    const std::vector<worldtest::Sent> sent = this->sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, 0x7a00);
    EXPECT_EQ(sent[0].body, "");
    EXPECT_EQ(sent[1].type, 0x7a03);
    // Constellation 0 leaves the choice to the server; a toggle later asks with its own number.
    EXPECT_EQ(sent[1].body, u32Hex(0));
    EXPECT_EQ(s->getSurface(), nullptr);
}

TEST_F(StarScreenTest, TheCountOfTheQueryShowsWithTheNextDrawingAPushAtOnce) {
    StarMainUI* s = openScreen();
    ASSERT_NE(s, nullptr);
    deliver(0x7a01, Body().u32(5));
    deliver(0x7a04, towertest::infoBody(Info()));
    frame();
    EXPECT_EQ(label(s->getSurface(), "myzsnum"), "5") << "the answer before the first drawing";
    deliver(0x7a02, Body().u32(7));
    EXPECT_EQ(label(s->getSurface(), "myzsnum"), "7") << "a push redraws at once";
    // The answer to the query is stored without redrawing, so the label keeps 7 until the next
    // 0x7a04 draws 9.
    deliver(0x7a01, Body().u32(9));
    EXPECT_EQ(label(s->getSurface(), "myzsnum"), "7");
    deliver(0x7a04, towertest::infoBody(Info()));
    EXPECT_EQ(label(s->getSurface(), "myzsnum"), "9");
    deliver(0x7a02, Body().str("Count <b>lost</b>"), 1);
    EXPECT_EQ(noticeText(), "Count <b>lost</b>");
    // A refused push shows its text and leaves the stored count alone.
    EXPECT_EQ(s->getCount(), 9);
}

TEST_F(StarScreenTest, TheSelectionIsCheckedAloneAndScrolledToOnce) {
    Info info;
    info.constellation = 3;
    StarMainUI* s = shownScreen(info);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getSurface(), nullptr);
    EXPECT_EQ(s->getSelected(), 3);
    EXPECT_EQ(checkedToggles(s), (std::vector<int>{3}));
    // The scroll waits for the frame in shownScreen(); after that the flag is down and later
    // replies do not move the list again.
    EXPECT_FALSE(s->isScrollPending());
    for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(s->getSurface()->findToggleButton("i" + std::to_string(n))->isKeepChecked());
    }
    info.constellation = 1;
    deliver(0x7a04, towertest::infoBody(info));
    // The new reply has to clear toggle 3 itself. No frame runs in between, so the check also
    // shows that the selection and the panel change as the reply is handled.
    EXPECT_EQ(checkedToggles(s), (std::vector<int>{1}));
    ASSERT_NE(s->getPanel(), nullptr);
    EXPECT_NE(star(s->getPanel(), 1, 1), nullptr) << "the panel follows the reply";
}

TEST_F(StarScreenTest, AConstellationOutsideTheTwelveChecksNoneNeverScrollsAndHasAnEmptyPanel) {
    Info info;
    info.constellation = 13;
    StarMainUI* s = shownScreen(info);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(checkedToggles(s).empty());
    // There is no toggle 13 to scroll to, so the pending flag stays up even after a frame. The
    // panel is still made, but without a surface, and has to be checked before its nodes are used.
    EXPECT_TRUE(s->isScrollPending());
    ASSERT_NE(s->getPanel(), nullptr);
    EXPECT_EQ(s->getPanel()->getSurface(), nullptr) << "no layout of its own";
}

TEST_F(StarScreenTest, AConstellationNotOpenedNoticesTheServersTextAndStillShowsItsPanel) {
    Info info;
    info.opened = 0;
    info.message = "Light <i>Aries</i> first";
    StarMainUI* s = shownScreen(info);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(noticeText(), "Light <i>Aries</i> first");
    // Not being opened is a state inside an accepted reply, unlike a refusal: the panel and the
    // attribute lines are drawn as usual.
    EXPECT_NE(s->getPanel(), nullptr);
    EXPECT_EQ(texts(s->getSurface()->findLabel("xzsxjc")).size(), 2u);
}

TEST_F(StarScreenTest, ARefusalShowsAPopUpInMode1ElseANoticeAndAsksTheScreenToClose) {
    StarMainUI* s = shownScreen(Info());
    ASSERT_NE(s, nullptr);
    const quorvel::StarInfoResponse* kept = s->getInfo();
    deliver(0x7a04, towertest::refusalWithMode("Sealed <b>now</b>", 1), 1);
    // Read before the frames below, which may remove the closing screen. The pop-up appears some
    // frames later, so its text is checked after them.
    EXPECT_TRUE(s->isClosing());
    EXPECT_EQ(s->getInfo(), kept) << "the kept reply stays";
    frames(5);
    EXPECT_EQ(popUpText(), "Sealed <b>now</b>");

    // This screen is refused before it has had any accepted reply, so the refusal must work with
    // nothing drawn.
    StarMainUI* t = openScreen();
    ASSERT_NE(t, nullptr);
    deliver(0x7a04, towertest::refusalWithMode("Try later", 0), 1);
    EXPECT_EQ(noticeText(), "Try later");
    EXPECT_TRUE(t->isClosing());
}

TEST_F(StarScreenTest, AToggleAsksForItsConstellationByItsTag) {
    StarMainUI* s = shownScreen(Info());
    ASSERT_NE(s, nullptr);
    forget();
    click(s->getSurface(), s, "i4");
    // The selection changes with the tap, before any reply has been delivered.
    EXPECT_EQ(s->getSelected(), 4);
    const std::vector<worldtest::Sent> asked = sentOf(0x7a03, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, u32Hex(4));
    forget();
    // The number asked for comes from the component's tag and not from its name, so i5 with tag 0
    // has no constellation to ask for. Sending 0 would instead ask for the server's choice.
    s->getSurface()->findComponent("i5")->setUserTag(0);
    click(s->getSurface(), s, "i5");
    frame();
    EXPECT_TRUE(sentOf(0x7a03).empty()) << "a toggle without a tag asks nothing";
}

TEST_F(StarScreenTest, TheAttributeLinesStackAsTextOneBelowTheOther) {
    Info info;
    info.lines = {"Attack <b>+3</b>", "Defence +2", "Life +9"};
    StarMainUI* s = shownScreen(info);
    ASSERT_NE(s, nullptr);
    const std::vector<quorvel::TextShow*> lines = texts(s->getSurface()->findLabel("xzsxjc"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->getPlainText(), "Attack <b>+3</b>");
    float y = 0;
    for (quorvel::TextShow* line : lines) {
        EXPECT_FLOAT_EQ(line->getPositionY(), y);
        y = std::floor(y + line->getContentSize().height);
    }
    info.lines.clear();
    deliver(0x7a04, towertest::infoBody(info));
    // An empty list must take away the lines of the earlier reply, not just add none.
    EXPECT_TRUE(texts(s->getSurface()->findLabel("xzsxjc")).empty());
}

TEST_F(StarScreenTest, EachStarShowsItsStateAndLevelAndANodeTheLayoutLacksIsPassedOver) {
    Info info;
    // Each entry is id, state, level and, for a locked star, its text. The fourth star falls on
    // the node the layout lacks; the stars after it must keep their places, nodes 5 and 6, and not
    // move up.
    info.stars = {{11, 1, 0}, {12, 1, 2}, {13, 1, 5}, {99, 1, 1}, {14, 0, 0, "Jump there"}, {15, 2, 0, "Not yet"}};
    StarMainUI* s = shownScreen(info);
    ASSERT_NE(s, nullptr);
    StarDescInfo* p = s->getPanel();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getSurface(), nullptr);
    struct Case {
        int node;
        const char* buttons;
        const char* level;
        uint32_t rgb;
        int tag;
    } cases[] = {
        {1, "2", "0/5", 0x00FF00, 11}, {2, "3", "2/5", 0x00FF00, 12}, {3, "3", "5/5", 0xFFFF00, 13},
        {5, "1", "", 0, 4},            {6, "1", "", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        ui::UEPFileNode* node = star(p, 1, c.node);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(starButtons(node), c.buttons);
        const char* tagged = std::string(c.buttons) == "1" ? "1" : c.buttons;
        ASSERT_NE(button(node, tagged), nullptr);
        EXPECT_EQ(button(node, tagged)->getUserTag(), c.tag);
        // The locked stars have an empty level in the table, and their label is left out of the
        // check.
        if (c.level[0] != 0) {
            ASSERT_NE(level(node), nullptr);
            EXPECT_EQ(level(node)->getText(), c.level);
            EXPECT_EQ(rgbOf(level(node)), c.rgb);
        }
    }
    EXPECT_EQ(star(p, 1, 4), nullptr) << "the layout has no fourth node";
}

TEST_F(StarScreenTest, ALockedStarNoticesOrAsksAndTheAskLeadsToTheTowerPage) {
    Info info;
    // The fourth has no node in the layout.
    info.stars = {{14, 0, 0, "Clear <b>floor 5</b>"}, {15, 2, 0, "Light the first"}, {16, 2, 0, ""}, {18, 1, 1},
                  {17, 0, 0, ""}};
    // The screen is opened inside the tower menu here, because the pop-up's answer changes the
    // page of that frame.
    quorvel::TOFMenuUI* f = onStack(quorvel::TOFMenuUI::create(quorvel::TOFMenuUI::kStarPage));
    ASSERT_NE(f, nullptr);
    auto* s = dynamic_cast<StarMainUI*>(f->getShownPage());
    ASSERT_NE(s, nullptr);
    deliver(0x7a04, towertest::infoBody(info));
    frame();
    StarDescInfo* p = s->getPanel();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getSurface(), nullptr);

    // The second star is in state 2, which gives a notice with its text. State 0 asks with a
    // pop-up instead, as the first star shows below.
    p->onComponentClicked("1", button(star(p, 1, 2), "1"));
    EXPECT_EQ(noticeText(), "Light the first");
    // The third and fifth stars are in states 2 and 0 with empty texts. Trying them before the
    // first star makes sure that the pop-up found later comes from that one.
    p->onComponentClicked("1", button(star(p, 1, 3), "1"));
    p->onComponentClicked("1", button(star(p, 1, 5), "1"));
    frames(5);
    EXPECT_EQ(shownPopUp(), nullptr) << "an empty notice or text gives nothing";

    p->onComponentClicked("1", button(star(p, 1, 1), "1"));
    frames(5);
    quorvel::PopUpUI* ask = shownPopUp();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(popUpText(), "Clear <b>floor 5</b>");
    // The pop-up is keyed by the panel's address, which lets it be found and closed when the panel
    // goes.
    EXPECT_EQ(ask->getOwnerKey(), intptr_t(p));
    // Waits until the pop-up has grown to full size before its button is tapped, and gives up
    // after 40 frames so that the test cannot hang.
    for (int i = 0; i < 40 && ask->getScale() < 1; ++i) frames(1);
    forget();
    ask->onComponentClicked("but1", nullptr);
    frames(2);
    EXPECT_NE(dynamic_cast<quorvel::TOFMainGui*>(f->getShownPage()), nullptr) << "the tower page replaced the stars";
    // The star page's requests were forgotten before the tap, so this 0x4330 comes from opening
    // the tower page.
    EXPECT_EQ(sentOf(0x4330, 1).size(), 1u);
}

TEST_F(StarScreenTest, WithoutAFrameTheAskDoesNothingAndThePanelsPopUpsGoWithIt) {
    Info info;
    info.stars = {{14, 0, 0, "Clear floor 5"}};
    StarMainUI* s = shownScreen(info);
    ASSERT_NE(s, nullptr);
    StarDescInfo* p = s->getPanel();
    p->onComponentClicked("1", button(star(p, 1, 1), "1"));
    frames(5);
    ASSERT_NE(shownPopUp(), nullptr);
    // Sends the pop-up's OK command to the panel by hand. The screen stands on the stack by
    // itself, so there is no tower menu whose page could be changed.
    ui::Action ok(StarDescInfo::kOpenCommand);
    ui::ActionEvent event(nullptr, &ok);
    p->actionPerformed(nullptr, &event);
    EXPECT_EQ(s->getPanel(), p) << "no frame, nothing changes";
    quorvel::PopUpUI* ask = shownPopUp();
    // The reply builds a new panel in place of p, so p is not used after this line; the pop-up of
    // the old panel would otherwise answer to an owner that is gone.
    deliver(0x7a04, towertest::infoBody(info));
    EXPECT_TRUE(ask->isClosed()) << "closed with its panel";
}

TEST_F(StarScreenTest, TheDescriptionIsTextFollowedByTheBonusState) {
    Info info;
    info.description = "The <b>ram</b>";
    info.bonus = 1;
    StarMainUI* s = shownScreen(info);
    ASSERT_NE(s, nullptr);
    // Description and bonus state share one text, so the label holds a single child, and a second
    // reply must replace it and not add another.
    std::vector<quorvel::TextShow*> shown = texts(s->getPanel()->getSurface()->findLabel("dljc1"));
    ASSERT_EQ(shown.size(), 1u);
    // The table's own run follows the description's text.
    EXPECT_EQ(dungeontest::plain(shown[0]->getPlainText()), "The <b>ram</b>Bonus on");
    info.bonus = 0;
    deliver(0x7a04, towertest::infoBody(info));
    // Fetched through getPanel() again, since the reply has put a new panel in place of the
    // earlier one.
    shown = texts(s->getPanel()->getSurface()->findLabel("dljc1"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(dungeontest::plain(shown[0]->getPlainText()), "The <b>ram</b>Bonus off");
}

TEST_F(StarScreenTest, AnOpenedStarOpensItsUpgradeDetailByItsId) {
    StarMainUI* s = shownScreen(Info());
    ASSERT_NE(s, nullptr);
    forget();
    StarDescInfo* p = s->getPanel();
    // The second star of the default reply is open above level 0, so button 3 is its visible
    // button and carries the id 12. The request below names constellation 1 and that id, not the
    // star's place 2.
    p->onComponentClicked("3", button(star(p, 1, 2), "3"));
    frame();
    auto* detail = dynamic_cast<quorvel::StarDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(detail, nullptr);
    const std::vector<worldtest::Sent> asked = sentOf(0x7a05, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, u32Hex(1) + u32Hex(12));
}

}  // namespace

// The activity list: joining by kind (body, follow-up, notice or pop-up),
// the windows a join opens, the target looked for in the all view, empty
// lists, the HUD badge, the join button by view, the join reply read by
// what was joined, wide row indexes, the waits only the list's own asks
// end, and the entry list's countdowns, reward lines and escaped server text.
#include "tests/game/features/activities/ActivitiesTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/ui/hud/HudMarks.h"
#include <functional>

#include "game/features/pvp/BattlefieldList.h"
#include "game/features/pvp/PvpMenuList.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/features/pvp/battlefield/BattlefieldFrame.h"

namespace {

using activitiestest::Activity;
using activitiestest::Body;
using quorvel::CHuoDong;
using quorvel::CHuoDongLIST;

// Adds list helpers to the shared fixture. They find widgets by their layout names: "keyong" and
// "quanbu" are the toggles of the available and all views, "but1" joins, "xiangmu" is the rows'
// pan and "nrk" the detail pan.
class ActivityListTest : public activitiestest::ActivitiesTest {
protected:
    // Opens the window and answers its first ask with these rows. Null comes back when the window
    // could not be opened, and nothing is delivered then, so callers check the result before using
    // it.
    CHuoDong* listOf(const std::vector<Activity>& all) {
        CHuoDong* w = openList();
        if (w != nullptr) deliverList(all);
        return w;
    }
    // A toggle missing from the layout reads as not checked, so a true result also proves that the
    // toggle exists.
    static bool checked(CHuoDong* w, const char* name) {
        ui::UEPToggleButton* t = w->getSurface()->findToggleButton(name);
        return t != nullptr && t->isChecked();
    }
    // False means either hidden or not in the layout; true needs both the button and its
    // visibility.
    static bool joinShown(CHuoDong* w) {
        ui::UEPButton* b = w->getSurface()->findButton("but1");
        return b != nullptr && b->isVisible();
    }
    // Counts the pan's children that carry the empty notice's tag, each comparison adding 0 or 1.
    // The child array may be null for a pan without children, which counts as none.
    static int emptyNotices(CHuoDong* w) {
        ui::UEPScrollPan* pan = w->getSurface()->findScrollPan("xiangmu");
        int n = 0;
        sg2d::SGArray* children = pan->getChildren();
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            n += static_cast<sg2d::SGNode*>(children->objectAtIndex(i))->getTag() == CHuoDong::kEmptyNoticeTag;
        }
        return n;
    }
};

TEST_F(ActivityListTest, OpeningAsksTheAvailableViewAndShowsRows) {
    CHuoDong* w = openList();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x3c00);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    deliverList(activitiestest::activities(3));
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    ASSERT_NE(w->getEntryList(), nullptr);
    EXPECT_EQ(w->getEntryList()->getRowCount(), 3u);
    EXPECT_TRUE(checked(w, "keyong"));
    EXPECT_TRUE(joinShown(w)) << "the first row's join picture 1";
    // A refused list leaves the rows as they were.
    deliver(0x3c01, Body().str("busy"), 1);
    EXPECT_EQ(w->getEntryList()->getRowCount(), 3u);
    // The next list's rows replace the last one's in the pan.
    qv::UIScrollView* pan = w->getSurface()->findScrollPan("xiangmu")->getScrollView();
    // The count is compared with the one before because the pan may hold more than rows. Going
    // from three rows to two must lower it by one; rows added without removing the old ones would
    // raise it by two.
    const unsigned shown = pan->getContentCount();
    deliverList(activitiestest::activities(2));
    EXPECT_EQ(pan->getContentCount(), shown - 1);
}

TEST_F(ActivityListTest, JoinActsByTheKindOfTheJoinedActivity) {
    // One join reply and what must come of it. The body's layout depends on the kind and on the
    // flag, where 0 is success and 1 a refusal whose text goes to a notice.
    struct Case {
        uint8_t kind;
        uint8_t flag;
        Body body;
        int followUp;         // the type sent after the reply, 0 none
        const char* notice;   // a red notice's text, "" none
        const char* popUp;    // a pop-up's text, "" none
        bool closes;
    };
    // For kinds 3 and 4 the byte after the text picks where it is shown: 1 gives a pop-up, 0 a
    // notice. Both then ask for the list again with 0x3c00. A successful kind 1 is the one case
    // here that closes the window.
    const std::vector<Case> cases = {
        {1, 0, Body().u8(1).u16(10).u16(8), 0x9300, "", "", true},
        {1, 1, Body().str("Too far"), 0, "Too far", "", false},
        {2, 1, Body().str("Shut"), 0, "Shut", "", false},
        {3, 0, Body().str("Hello <b>").u8(1), 0x3c00, "", "Hello <b>", false},
        {4, 0, Body().str("Noted").u8(0), 0x3c00, "Noted", "", false},
        {3, 1, Body().str("No").u8(0), 0, "No", "", false},
        {5, 0, Body(), 0x6500, "", "", false},
        {8, 0, Body(), 0x6900, "", "", false},
        {9, 0, Body(), 0x6c50, "", "", false},
        {10, 0, Body(), 0x7000, "", "", false},
        {10, 1, Body().str("Later"), 0, "Later", "", false},
        {7, 0, Body(), 0, "", "", false},
        {7, 1, Body().str("Other"), 0, "Other", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " flag " << int(c.flag));
        std::vector<Activity> all = activitiestest::activities(2);
        // Changing row 0 is enough, since a newly opened list has its first row selected and the
        // join button acts on the selected row.
        all[0].kind = c.kind;
        CHuoDong* w = listOf(all);
        ASSERT_NE(w, nullptr);
        press(w, "but1");
        std::vector<worldtest::Sent> join = sentOf(0x3c06, 1);
        ASSERT_EQ(join.size(), 1u);
        // The join carries the activity's id, not its row: the support code numbers its activities
        // from 100, so row 0 sends 100.
        EXPECT_EQ(join[0].body, hex32(100));
        forget();
        // Kept because a notice from an earlier case can still be the latest one. A case that
        // expects no notice must leave this text unchanged, not empty.
        const std::string before = noticeText();
        deliver(0x3c07, c.body, c.flag);
        std::vector<worldtest::Sent> after = sent(c.followUp != 0 ? 1 : 0);
        if (c.followUp != 0) {
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after[0].type, c.followUp);
        } else {
            EXPECT_TRUE(after.empty());
        }
        EXPECT_EQ(noticeText(), *c.notice != 0 ? std::string(c.notice) : before);
        EXPECT_EQ(popUpText(), c.popUp);
        frame();
        // After the frame a closed window may already be gone or may still be on its way out, so
        // both states count as closed.
        EXPECT_EQ(CHuoDong::getCurrent() == nullptr || CHuoDong::getCurrent()->isClosing(), c.closes);
        // The pop-up has to go before the next case, because its text is compared outright and not
        // with an earlier value. The menu is closed as well so that the next case opens its own
        // list.
        quorvel::PopUpNode::closePopUpById(0);
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(ActivityListTest, WindowCodesOpenTheirWindowsOrLog) {
    // Window code against the name recorded when it opens, with the argument where one is passed:
    // code 2 hands on the reply's page 7, while code 6 passes 0 whatever the page. An empty name
    // means that no window opens at once; code 3 is left for the end.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "LeaderBoardContainer"}, {2, "Shopping 7"}, {4, "ManorUI"}, {5, "CMountsUI"},
        {6, "UndercityUI 0"}, {7, "VipUI"}, {8, "CDivine"}, {9, "CardRecharge"}, {10, ""}, {11, ""},
        {12, "SignIn"}, {13, ""}, {14, "TreviFountain"}, {15, ""}};
    for (const auto& [code, opened] : cases) {
        SCOPED_TRACE(code);
        activitiestest::openedNames().clear();
        std::vector<Activity> all = activitiestest::activities(1);
        all[0].kind = 2;
        CHuoDong* w = listOf(all);
        ASSERT_NE(w, nullptr);
        press(w, "but1");
        sent(1);
        forget();
        // A kind 2 reply is the window code and then a page byte. The page is stored for every
        // code in the table, including those that open nothing.
        deliver(0x3c07, Body().u8(uint32_t(code)).u8(7));
        EXPECT_EQ(w->getOpenPage(), 7);
        const std::vector<std::string>& names = activitiestest::openedNames();
        if (opened.empty()) {
            EXPECT_TRUE(names.empty());
        } else {
            ASSERT_EQ(names.size(), 1u);
            EXPECT_EQ(names[0], opened);
        }
        // Code 13 opens no window but still sends a request of its own, so an empty name in the
        // table does not mean that nothing happened.
        if (code == 13) {
            std::vector<worldtest::Sent> asked = sent(1);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].type, 0xd090);
        }
        // A code may have put a window over the list, so the stack is emptied one menu at a time,
        // with a frame between for the removal.
        while (hudStack()->getCurrentMenu() != nullptr) {
            hudStack()->closeMenu();
            frame();
        }
    }
    // Code 3 is the quiz, opened for real.
    std::vector<Activity> all = activitiestest::activities(1);
    all[0].kind = 2;
    CHuoDong* w = listOf(all);
    press(w, "but1");
    sent(1);
    deliver(0x3c07, Body().u8(3).u8(0));
    EXPECT_NE(quorvel::ActivityAnswer::getInstance(0), nullptr);
}

TEST_F(ActivityListTest, ATargetOnlyInTheAllViewSwitchesThere) {
    // The search starts in the available view. None of the three rows delivered there has the
    // name, so the window moves to the all view and asks again with 0x3c02 without any press.
    CHuoDong* w = openList(CHuoDong::kModeFind, "Stable");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x3c00);
    deliverList(activitiestest::activities(3));
    std::vector<worldtest::Sent> again = sent(1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].type, 0x3c02);
    EXPECT_EQ(w->getView(), CHuoDong::kAllView);
    EXPECT_TRUE(checked(w, "quanbu"));
    EXPECT_FALSE(checked(w, "keyong"));
    std::vector<Activity> all = activitiestest::activities(6);
    all[4].name = "Stable";
    deliverList(all, true);
    // The fifth row has the name, so index 4 is selected, and the find mode falls back to 0 once
    // the search is done.
    EXPECT_EQ(w->getSelectedIndex(), 4);
    EXPECT_EQ(w->getOpenMode(), 0);
    // Row toggles are tagged from 100 up, so row 4 has tag 104. The toggle may be a direct child
    // of the row or lie deeper in its layout, hence the second lookup by name.
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(w->getEntryList()->getRow(4)->getChildByTag(104));
    if (toggle == nullptr) {
        qv_uiedit::UEComponent* row = dynamic_cast<qv_uiedit::UEComponent*>(w->getEntryList()->getRow(4));
        toggle = dynamic_cast<ui::UEPToggleButton*>(row->findChildByName("huodongban", true));
    }
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(joinShown(w)) << "no join in the all view";

    // A name in neither view: row 0, the mode done.
    hudStack()->closeMenu();
    frame();
    w = openList(CHuoDong::kModeFind, "Nowhere");
    deliverList(activitiestest::activities(2));
    // Takes the all view's ask, sent because the first list had no match. The search ends only
    // after the second list has failed too.
    sent(1);
    deliverList(activitiestest::activities(2), true);
    EXPECT_EQ(w->getSelectedIndex(), 0);
    EXPECT_EQ(w->getOpenMode(), 0);
    // A mode past 2 asks nothing.
    hudStack()->closeMenu();
    frame();
    forget();
    // Built directly and put on the stack by hand, after the record of sent messages was cleared,
    // so a request caused by adding the window would show up in the check.
    w = CHuoDong::createWithTarget(3, "x");
    ASSERT_NE(w, nullptr);
    hudStack()->addMenu(w, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ActivityListTest, TwoEmptyListsLeaveOneNoticeAndNoJoin) {
    CHuoDong* w = listOf({});
    ASSERT_NE(w, nullptr);
    press(w, "quanbu");
    sent(1);
    deliverList({}, true);
    // Two empty lists came in, one for each view. A count of 2 would mean that the first notice
    // was left behind when the second was added.
    EXPECT_EQ(emptyNotices(w), 1);
    EXPECT_FALSE(joinShown(w));
    deliverList(activitiestest::activities(1));
    EXPECT_EQ(emptyNotices(w), 0);
}

TEST_F(ActivityListTest, BadgeRulesClearTheHudNotice) {
    // The mark is switched on by hand so that clearing it can be seen. An arriving list and a
    // closing window apply different rules: badge 1 keeps the mark on arrival, and badge 2 keeps
    // it on closing.
    quorvel::HudMarks::set(quorvel::HudMarks::kActivities, true);
    std::vector<Activity> all = activitiestest::activities(2);
    all[1].badge = 1;
    CHuoDong* w = listOf(all);
    EXPECT_TRUE(quorvel::HudMarks::isOn(quorvel::HudMarks::kActivities)) << "an effect badge keeps it";
    all[1].badge = 2;
    deliverList(all);
    EXPECT_FALSE(quorvel::HudMarks::isOn(quorvel::HudMarks::kActivities)) << "no effect badge clears it";
    // The list just delivered cleared the mark, so it is set again before the close is tried.
    quorvel::HudMarks::set(quorvel::HudMarks::kActivities, true);
    w->close();
    frame();
    frame();
    EXPECT_EQ(CHuoDong::getCurrent(), nullptr);
    EXPECT_TRUE(quorvel::HudMarks::isOn(quorvel::HudMarks::kActivities)) << "a claim badge keeps it when the list goes";
    w = listOf(activitiestest::activities(1));
    // Set after the list has arrived, not before: the arrival would clear the mark itself, and the
    // check below would then pass even if closing did nothing.
    quorvel::HudMarks::set(quorvel::HudMarks::kActivities, true);
    w->close();
    frame();
    frame();
    EXPECT_FALSE(quorvel::HudMarks::isOn(quorvel::HudMarks::kActivities));
}

TEST_F(ActivityListTest, JoinButtonFollowsTheViewAndTheRow) {
    std::vector<Activity> all = activitiestest::activities(3);
    // A record whose button is 0 has no join picture, so selecting row 1 must hide the button
    // although the view allows joining.
    all[1].button = 0;
    CHuoDong* w = listOf(all);
    EXPECT_TRUE(joinShown(w));
    press(w, "huodongban", 101);
    EXPECT_EQ(w->getSelectedIndex(), 1);
    EXPECT_FALSE(joinShown(w));
    // A second press on a toggle could uncheck it and leave no row selected; here the selection
    // has to survive.
    press(w, "huodongban", 101);
    EXPECT_EQ(w->getSelectedIndex(), 1) << "the selected row stays selected";
    press(w, "quanbu");
    sent(1);
    deliverList(all, true);
    EXPECT_FALSE(joinShown(w));
    press(w, "keyong");
    sent(1);
    // The view has changed back but its list has not come yet, so there is no row to join. The
    // button returns with the delivery below.
    EXPECT_FALSE(joinShown(w));
    deliverList(all);
    EXPECT_TRUE(joinShown(w)) << "row 0 again, with its picture";
}

TEST_F(ActivityListTest, TheJoinReplyIsReadByWhatWasJoined) {
    std::vector<Activity> all = activitiestest::activities(2);
    all[0].kind = 1;
    CHuoDong* w = listOf(all);
    // A reply with no join sent is not read.
    deliver(0x3c07, Body().u8(1).u16(10).u16(8));
    // The body is that of a walk, which would close the window if it were read, so a window still
    // open shows that the reply was dropped.
    EXPECT_FALSE(w->isClosing());
    press(w, "but1");
    sent(1);
    forget();
    // The list changes under the join: the reply is still the walk's.
    all[0].kind = 3;
    // Row 0 now has kind 3, whose reply starts with a string. The kind must be remembered when the
    // join is sent, or the byte and two shorts that follow would be read as text.
    deliverList(all);
    deliver(0x3c07, Body().u8(1).u16(10).u16(8));
    EXPECT_FALSE(w->hasPendingJoin());
    EXPECT_TRUE(w->isClosing()) << "a walk closes the list";
    EXPECT_EQ(w->getRecords()[0].mapId, 1);
    EXPECT_EQ(w->getRecords()[0].targetX, 10);
}

TEST_F(ActivityListTest, RowsPastOneHundredTwentySevenAreSelectable) {
    CHuoDong* w = listOf(activitiestest::activities(130));
    ASSERT_EQ(w->getEntryList()->getRowCount(), 130u);
    // Row 128 is the first index that a signed byte cannot hold; it would wrap to -128. Its id is
    // 100 + 128 = 228, which shows that the record matches the row.
    press(w, "huodongban", CHuoDongLIST::kToggleTag + 128);
    EXPECT_EQ(w->getSelectedIndex(), 128);
    EXPECT_EQ(w->getEntryList()->getSelectedRow(), 128);
    EXPECT_EQ(w->getSelectedRecord().id, 228u);
}

TEST_F(ActivityListTest, AFinishedCountdownAsksAtMostOnceASecond) {
    std::vector<Activity> all = activitiestest::activities(2);
    all[1].seconds = 0;
    all[1].mode = 0;
    CHuoDong* w = listOf(all);
    EXPECT_TRUE(sent().empty()) << "the build asks nothing";
    // Two ticks at the same clock time yield one ask. The limit goes by the clock and not by the
    // number of ticks, so a second ask needs the clock to move by a second.
    w->getEntryList()->tick();
    w->getEntryList()->tick();
    EXPECT_EQ(sentOf(0x3c00, 1).size(), 1u);
    clock.t += 1;
    w->getEntryList()->tick();
    // Two in total, since the sent messages were not cleared after the first ask.
    EXPECT_EQ(sentOf(0x3c00, 2).size(), 2u);
    // The answer with the same zero builds without asking, and keeps the
    // player's row.
    press(w, "huodongban", CHuoDongLIST::kToggleTag + 1);
    forget();
    deliverList(all);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(w->getSelectedIndex(), 1);
    // The all view has no countdowns and no tick.
    press(w, "quanbu");
    sent(1);
    forget();
    deliverList(all, true);
    EXPECT_FALSE(w->getEntryList()->isTicking());
    EXPECT_EQ(w->getEntryList()->getTimeText(0), nullptr);
}

// The list's own asks wait for their answer; a countdown's ask waits for
// nothing, and its answer leaves the wait of a window over the list (a
// wish at the well, opened from it) running until that window's answer.
TEST_F(ActivityListTest, OnlyTheListsOwnAskEndsAWait) {
    std::vector<Activity> all = activitiestest::activities(2);
    all[1].seconds = 0;
    all[1].mode = 0;
    CHuoDong* w = listOf(all);
    ASSERT_NE(w, nullptr);
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    EXPECT_FALSE(top->isWaiting());
    forget();
    // Stands in for the wait of a window lying over the list. The list's own opening wait has
    // already ended, as checked above, so this is the one wait running.
    quorvel::notice::startWaiting();
    clock.t += 2;
    w->getEntryList()->tick();
    ASSERT_EQ(sentOf(0x3c00, 1).size(), 1u) << "the finished countdown's ask";
    deliverList(all);
    EXPECT_TRUE(top->isWaiting()) << "the countdown's answer ended the wait of the window over the list";
    // Ended by hand, so that the wait seen after the view switch can only come from the list's own
    // ask.
    quorvel::notice::stopWaiting();
    // A view switched waits for its list again, and its list ends the wait.
    press(w, "quanbu");
    EXPECT_TRUE(top->isWaiting());
    deliverList(all, true);
    EXPECT_FALSE(top->isWaiting());
}

TEST_F(ActivityListTest, CountdownsShowTheirUnitsAndTickInPlace) {
    // The largest whole unit is shown and the rest is cut off, not rounded: 3599 s is 59 min and
    // 59 s, shown as 59 min, and 7199 s is one second short of two hours, shown as 1 h.
    EXPECT_EQ(CHuoDongLIST::formatTimeLeft(59), "59 s");
    EXPECT_EQ(CHuoDongLIST::formatTimeLeft(3599), "59 min");
    EXPECT_EQ(CHuoDongLIST::formatTimeLeft(7199), "1 h");
    std::vector<Activity> all = activitiestest::activities(3);
    // Mode 0 counts to the start and shows its text without regard to a threshold in this data.
    // Mode 1 counts to the end and shows text once the time left is within the threshold: 90
    // against 100 does, 500 does not.
    all[0].mode = 0;
    all[0].seconds = 61;
    all[1].mode = 1;
    all[1].seconds = 500;
    all[1].threshold = 100;   // above its threshold: no text
    all[2].mode = 1;
    all[2].seconds = 90;
    all[2].threshold = 100;
    CHuoDong* w = listOf(all);
    CHuoDongLIST* list = w->getEntryList();
    quorvel::TextShow* first = list->getTimeText(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPlainText(), "Starts in 1 min");
    EXPECT_EQ(list->getTimeText(1), nullptr);
    ASSERT_NE(list->getTimeText(2), nullptr);
    EXPECT_EQ(list->getTimeText(2)->getPlainText(), "Ends in 1 min");
    // Each tick takes one second off without the clock moving, and writes the text before it
    // subtracts. The three ticks write 61, 60 and 59 and leave 58, so the text reads 59 s while
    // the record holds 58.
    for (int i = 0; i < 3; ++i) list->tick();
    EXPECT_EQ(list->getTimeText(0), first) << "the same text, rewritten";
    EXPECT_EQ(first->getPlainText(), "Starts in 59 s");
    EXPECT_EQ(w->getRecords()[0].secondsLeft, 58u);
    // The red countdown stays red once rewritten in seconds.
    for (int i = 0; i < 30; ++i) list->tick();
    EXPECT_EQ(list->getTimeText(2)->getPlainText(), "Ends in 58 s");
    EXPECT_EQ(list->getTimeColour(2), 0xFF0000);
    EXPECT_EQ(list->getTimeColour(0), 0x00FF00);
}

TEST_F(ActivityListTest, RewardsBreakAfterEveryFourthUpToTheFifthLine) {
    std::vector<Activity> all = activitiestest::activities(1);
    // Nineteen rewards fill four lines of four and leave three, indexes 16 to 18, for the fifth.
    all[0].rewards.assign(19, activitiestest::Reward());
    all[0].rewardText = "Gifts";
    CHuoDong* w = listOf(all);
    std::vector<sg2d::SGNode*> items = w->getEntryList()->getRewardNodes();
    ASSERT_EQ(items.size(), 19u);
    std::vector<float> lines;
    for (sg2d::SGNode* n : items) {
        // A height is added when it differs from the one before, so five entries also prove that
        // no later item goes back to an earlier line.
        if (lines.empty() || n->getPositionY() != lines.back()) lines.push_back(n->getPositionY());
    }
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 19; ++i) {
        const int line = i < 16 ? i / 4 : 4;
        EXPECT_EQ(items[size_t(i)]->getPositionY(), lines[size_t(line)]) << i;
    }
    // Item 16 opens the fifth line, so it starts again at the left edge, and the items after it
    // run to the right.
    EXPECT_EQ(items[16]->getPositionX(), 0);
    EXPECT_GT(items[18]->getPositionX(), items[17]->getPositionX());
}

TEST_F(ActivityListTest, ServerTextInTheDetailIsShownAsText) {
    std::vector<Activity> all = activitiestest::activities(1);
    all[0].description = "<f color=\"ffff0000\">red</f> & more";
    CHuoDong* w = listOf(all);
    ui::UEPScrollPan* pan = w->getSurface()->findScrollPan("nrk");
    std::string shown;
    // Gathers the plain text of every text node under the pan, at any depth. It is a std::function
    // because the lambda has to call itself by name.
    std::function<void(sg2d::SGNode*)> walk = [&](sg2d::SGNode* n) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(n)) shown += t->getPlainText();
        sg2d::SGArray* children = n->getChildren();
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            walk(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        }
    };
    walk(pan);
    // Markup that had been interpreted would leave just "red & more" in the plain text. The string
    // is searched for, not compared whole, because the pan can show other texts as well.
    EXPECT_NE(shown.find("<f color=\"ffff0000\">red</f> & more"), std::string::npos) << shown;
}

TEST_F(ActivityListTest, TheButtonsAnswerOpensOneListAndTellsARefusal) {
    // Flag 1 marks a refusal: its text becomes a notice and no list is created. The same message
    // without the flag opens the list.
    dispatch(0x3c05, Body().str("Not now"), 1);
    EXPECT_EQ(noticeText(), "Not now");
    EXPECT_EQ(CHuoDong::getCurrent(), nullptr);
    dispatch(0x3c05);
    CHuoDong* first = CHuoDong::getCurrent();
    ASSERT_NE(first, nullptr);
    dispatch(0x3c05);
    EXPECT_EQ(CHuoDong::getCurrent(), first) << "one list at a time";
    EXPECT_EQ(hudStack()->getCurrentMenu(), first);
}

// Codes 10 and 11 ask for the battlefield list and the arena menu; the
// answer to the list's own question opens the window over it with the
// record whole, a refusal is the server's text, and an answer to another
// window's question (the VIP panel's) opens nothing here.
TEST_F(ActivityListTest, TheBattlefieldAndArenaCodesOpenTheirWindowsOnTheAnswer) {
    ASSERT_TRUE(bftest::mountListFrame(layouts.roots->tmp().file("battlefield-frame.pak")));
    std::vector<Activity> all = activitiestest::activities(1);
    all[0].kind = 2;
    CHuoDong* w = listOf(all);
    ASSERT_NE(w, nullptr);
    // Joins with the given window code and returns the type of the request that follows. It gives
    // -1 unless there is exactly one, so comparing the result also rules out extra requests. The
    // join's own message is cleared first to keep it out of that count.
    const auto join = [&](int code) -> int {
        press(w, "but1");
        sent(1);
        forget();
        deliver(0x3c07, Body().u8(uint32_t(code)).u8(0));
        std::vector<worldtest::Sent> asked = sent(1);
        forget();
        return asked.size() == 1 ? asked[0].type : -1;
    };
    // Builds the answer shared by the battlefield list and the arena menu: a title, a counted run
    // of entries, then the figures. The last two arguments end up in the labels of the same names;
    // p4 is written as one byte and p2 as four, so 1500 fits.
    const auto record = [](int entries, uint8_t p4, uint32_t p2) {
        Body b;
        b.str("Fields").u8(uint32_t(entries));
        for (int i = 0; i < entries; ++i) {
            b.u8(uint32_t(7 + i)).str("Field " + std::to_string(i)).u8(3).u16(10).u16(60).u8(0);
        }
        b.u8(p4).u8(0).u32(p2);
        return b;
    };
    auto* waiting = quorvel::TopMessage::getInstance();

    EXPECT_EQ(join(10), 0x5c0b);
    EXPECT_TRUE(waiting->isWaiting());
    deliver(0x5c0c, Body().str("No battlefield today"), 1);
    EXPECT_FALSE(waiting->isWaiting());
    EXPECT_EQ(noticeText(), "No battlefield today");
    EXPECT_EQ(hudStack()->getCurrentMenu(), w);

    // The refusal ended the earlier question, so the same join can ask again from the list that is
    // still open.
    EXPECT_EQ(join(10), 0x5c0b);
    deliver(0x5c0c, record(3, 2, 1500), 2);  // flag 2 also carries the list
    EXPECT_FALSE(waiting->isWaiting());
    auto* list = dynamic_cast<quorvel::BattlefieldList*>(hudStack()->getCurrentMenu());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->hasNpc());
    EXPECT_EQ(list->getEntries().size(), 3u);
    EXPECT_EQ(list->getSurface()->findLabel("p2")->getText(), "1500") << "the activity list's figures";
    EXPECT_EQ(list->getSurface()->findLabel("p4")->getText(), "2");
    // The question was already answered by the record of three entries. This second answer must
    // neither open another window nor replace the one on top.
    deliver(0x5c0c, record(1, 0, 0));
    EXPECT_EQ(hudStack()->getCurrentMenu(), list) << "an answer nobody here asked for";
    // The activity list stayed on the stack underneath, and it has to be on top again before the
    // next join presses its button.
    list->close();
    frame();
    ASSERT_EQ(hudStack()->getCurrentMenu(), w);

    EXPECT_EQ(join(11), 0x5c27);
    EXPECT_TRUE(waiting->isWaiting());
    // No flag is passed here, and the arena menu opens from a record of the same layout as the
    // battlefield's.
    deliver(0x5c28, record(2, 0, 2400));
    EXPECT_FALSE(waiting->isWaiting());
    auto* arena = dynamic_cast<quorvel::PvpMenuList*>(hudStack()->getCurrentMenu());
    ASSERT_NE(arena, nullptr);
    EXPECT_FALSE(arena->hasNpc());
    EXPECT_EQ(arena->getSurface()->findLabel("p2")->getText(), "2400");
}

}  // namespace

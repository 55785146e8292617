// The manor window against its replies: the waits, the view filters, the
// special results and pop-ups, the layout built once, the own figures kept
// while visiting, the buttons' checks, the time texts, the fields placed
// from the records, and the game's score sent after the reload.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/Manor.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorFieldFriend.h"
#include "game/features/manor/ManorFieldSelf.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/features/manor/ManorUI.h"
#include "game/net/ManorGameMessages.h"
#include "game/net/ManorMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollList.h"
#include "tests/game/features/manor/ManorTestSupport.h"
#include "tests/game/net/WorldAsk.h"

namespace {

using namespace manortest;
using quorvel::ManorUI;
namespace mm = quorvel::msg::manor;

// A null instance counts as not waiting, so the check can be made before a top message exists.
bool waiting() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return top != nullptr && top->isWaiting();
}

// Fields are counted by their tags on the canvas. The loop tries twelve tags, two more than the
// ten fields, so a field added past the tenth would raise the count instead of going unseen. The
// window must have its layout before this is called.
int fieldsOn(ManorUI* w) {
    sg2d::SGNode* canvas = w->getSurface()->findComponent(ManorUI::kFieldCanvas);
    int n = 0;
    for (int i = 0; i < 12; ++i) n += canvas->getChildByTag(ManorUI::kFirstFieldTag + i) != nullptr ? 1 : 0;
    return n;
}

// The tests act as the server: they deliver a reply to the window, then look at its base data, its
// widgets, the pop-up or the requests sent. The helpers bring the window to one of its two views
// or read what the OK button of the shown pop-up would do.
class ManorWindowTest : public ManorTest {
protected:
    // Of the fields given, 1 is ripe, 2 is growing and the rest are open and empty. Several tests
    // rely on this, for example a harvest touch on field 1.
    ManorUI* openOwn(int fields = 10) {
        Info info;
        info.fields = ownFields(fields);
        return openManor(info);
    }
    std::string okCommand() {
        quorvel::PopUpUI* p = shownPopUp();
        return p != nullptr && p->getOkAction() != nullptr ? p->getOkAction()->getCommand() : "<none>";
    }
    // The value is what the OK command carries, such as a field number. -1 stands for no pop-up or
    // no OK action.
    int okValue() {
        quorvel::PopUpUI* p = shownPopUp();
        return p != nullptr && p->getOkAction() != nullptr ? p->getOkAction()->getValue() : -1;
    }
    sg2d::SGNode* gainLabel(ManorUI* w) { return w->getSurface()->getRoot()->getChildByTag(ManorUI::kExpGainTag); }
    // The order matters: the page reply gives the list its rows, the first row is selected as a
    // player would do it, and then the visit reply for that same id arrives. The first friend has
    // flag 1 and the second flag 0. The three fields keep the defaults, state 2 and water 1, and
    // differ in their index alone.
    void visit(ManorUI* w, uint32_t id = 7001) {
        deliver(mm::kFriendPageReply, pageBody(1, 1, {{id, "Rowan", 1}, {id + 1, "Cora", 0}}));
        w->getFriendList()->getList()->selectIndex(0, false);
        std::vector<FriendField> theirs(3);
        for (size_t i = 0; i < theirs.size(); ++i) theirs[i].index = uint8_t(i + 1);
        deliver(mm::kVisitReply, friendManorBody(id, "Rowan's", 5, theirs));
        frame();
    }
};

// Opening sends the request but builds no widgets, so the surface stays null until the information
// reply comes. Code that touches the surface of a window just opened has to allow for that.
TEST_F(ManorWindowTest, OpeningAsksForTheManorAndWaitsWithoutALayout) {
    ManorUI* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ManorUI::getCurrent(), w);
    EXPECT_EQ(ManorUI::getInstance(), w);
    EXPECT_EQ(w->getSurface(), nullptr);
    EXPECT_TRUE(waiting());
    Info info;
    info.fields = ownFields(10);
    deliver(mm::kInfoReply, infoBody(info));
    frame();
    ASSERT_NE(w->getSurface(), nullptr);
    // The layout asks for the friends' first page.
    std::vector<worldtest::Sent> page = sentOf(mm::kFriendPage, 1);
    ASSERT_EQ(page.size(), 1u);
    // Bodies are compared as hex text, two digits a byte, so this request is two bytes long.
    EXPECT_EQ(page[0].body, "3201");
    EXPECT_EQ(w->getViewState(), ManorUI::kOwnView);
    EXPECT_EQ(fieldsOn(w), 10);
    EXPECT_EQ(textOf(w->getSurface(), "name"), "Wren's Meadow");
    EXPECT_EQ(w->getBaseData()->getPlaysMax(), 3);
    EXPECT_EQ(w->getBaseData()->getRestoreSeconds(), 600.0f);
}

// Each reply is tried alone in the own view. Afterwards two kinds of reply are delivered again
// during a visit, where they must leave the own manor's data and pop-ups untouched.
TEST_F(ManorWindowTest, TheRepliesStopTheWaitAndKeepToTheirViews) {
    // reply, stops the wait, applies in the own view, in a friend's
    struct Case {
        uint16_t type;
        Body body;
        bool stops;
    };
    // Three replies leave the wait running: the field update, the progress and the plays left. The
    // others end it, even the watering reply, which arrives here while no friend is being visited.
    const Case cases[] = {
        {mm::kFriendPageReply, pageBody(1, 1, friends(2)), true},
        {mm::kOpenFieldReply, Body().u8(3), true},
        {mm::kPlantReply, Body().u8(0), true},
        {mm::kFieldUpdate, Body().u8(2).u8(1).u32(21).u32(0), false},
        {mm::kHarvestReply, Body().u32(130).u8(0), true},
        {mm::kProgress, Body().u16(4).u32(10).u32(500).u16(16), false},
        {mm::kWaterReply, wateringBody(1, 5, "", {}, 1), true},
        {mm::kHarvestPriceReply, Body().u8(2).str("Now?"), true},
        {mm::kFieldPriceReply, Body().u8(7).str("Open?"), true},
        {mm::kPlaysReply, Body().u8(3).u32(0), false},
        {mm::kTimeReductionReply, Body().u8(0), true},
    };
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        // The wait is started by hand before each reply, so its state afterwards tells what this
        // one reply did. The stop at the end of the pass clears it for the replies that leave it
        // running.
        quorvel::notice::startWaiting();
        deliver(c.type, c.body);
        EXPECT_EQ(waiting(), !c.stops) << std::hex << c.type;
        quorvel::notice::stopWaiting();
    }
    // The progress is any view's; the price questions are the own manor's only.
    EXPECT_EQ(w->getBaseData()->getLevel(), 4);
    // The plays reply carried 3, while the manor was opened with 2 left, so the reply was applied
    // although it does not stop the wait.
    EXPECT_EQ(w->getBaseData()->getPlaysLeft(), 3);
    visit(w);
    ASSERT_EQ(w->getViewState(), ManorUI::kFriendView);
    // The price replies of the table were delivered in the own view and may have left a pop-up. It
    // is closed first, so the null check below speaks for the reply delivered during the visit
    // alone.
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(w));
    frame();
    deliver(mm::kFieldPriceReply, Body().u8(7).str("Open?"));
    frame();
    EXPECT_EQ(shownPopUp(), nullptr) << "a price answer outside the own manor";
    // A harvest total of 999 arriving during a visit must not become the own experience.
    deliver(mm::kHarvestReply, Body().u32(999).u8(0));
    EXPECT_NE(w->getBaseData()->getExp(), 999u);
}

// A result flag with a meaning of its own turns the refusal into a question whose OK carries a
// command. The tested pairs are harvest with 30, field price with 8 and game with 37. The harvest
// reply with flag 2 shows that other flags end as a notice.
TEST_F(ManorWindowTest, TheSpecialResultsAskAndARefusedManorCloses) {
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    struct Case {
        uint16_t type;
        uint8_t flag;
        const char* ok;
    };
    for (const Case& c : {Case{mm::kHarvestReply, 30, "harvestAll_ok"}, Case{mm::kFieldPriceReply, 8, "intoVipUI"},
                          Case{mm::kGameReply, 37, "enterGameConfirm"}}) {
        // The pop-up of the pass before is closed and given a frame to go. Otherwise the command
        // read below could still be the earlier one.
        quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(w));
        frame();
        deliver(c.type, refusal("Pay <b>5</b>?"), c.flag);
        frame();
        EXPECT_EQ(okCommand(), c.ok) << int(c.flag);
        // The server's text stays text.
        EXPECT_NE(popUpText().find("<b>"), std::string::npos);
    }
    // The price of a paid field: OK carries the field.
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(w));
    frame();
    deliver(mm::kFieldPriceReply, Body().u8(7).str("Open?"));
    frame();
    EXPECT_EQ(okCommand(), "showOpenFeeFieldRequestOK");
    // The value 7 is the field number from the reply's first byte, so the confirmed request knows
    // which field to open.
    EXPECT_EQ(okValue(), 7);
    // Another failure is a red line.
    deliver(mm::kHarvestReply, refusal("Nothing ripe"), 2);
    EXPECT_NE(noticeText().find("Nothing ripe"), std::string::npos);
    // A refused manor: its pop-up, and the window goes.
    deliver(mm::kInfoReply, refusal("Closed today"), 1);
    frame();
    frame();
    EXPECT_NE(popUpText().find("Closed today"), std::string::npos);
    EXPECT_EQ(ManorUI::getCurrent(), nullptr);
}

// A friend's manor the sample world does not hold (a stale list's friend)
// is refused with why: the window says it, stops waiting, stays at home.
TEST_F(ManorWindowTest, TheWorldRefusesAManorItDoesNotHoldAndTheWindowSaysWhy) {
    // The answer comes from the sample world itself and not from a body built here, so the test
    // also covers the flag and the text the world sends for id 9999.
    const qvtest::WorldFrame answer =
        nettest::askOwnWorld({"--manor"}, mm::kVisit, nettest::idBody(9999), mm::kVisitReply);
    ASSERT_EQ(answer.type, mm::kVisitReply) << "the world answers";
    EXPECT_NE(answer.flag, 0);
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    // The wait is started by hand, so the check below shows that the refusal ended it.
    quorvel::notice::startWaiting();
    nettest::dispatchFrame(answer);
    frame();
    EXPECT_EQ(noticeText(), "That manor is no longer there.");
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(w->getViewState(), ManorUI::kOwnView);
}

// Either reply can build the layout: here an access reply with flag 0 does it without any manor
// information. A second one keeps the same surface, and flag 1 closes the window even though its
// layout stands.
TEST_F(ManorWindowTest, AnAccessRefusalClosesAndAnotherResultBuildsTheLayout) {
    ManorUI* w = openWindow();
    ASSERT_NE(w, nullptr);
    deliver(mm::kAccessReply, Body(), 0);
    EXPECT_NE(w->getSurface(), nullptr);
    ui::UESurfaceNode* built = w->getSurface();
    deliver(mm::kAccessReply, Body(), 0);
    EXPECT_EQ(w->getSurface(), built);
    deliver(mm::kAccessReply, refusal("Level 20 first"), 1);
    frame();
    frame();
    EXPECT_NE(noticeText().find("Level 20 first"), std::string::npos);
    EXPECT_EQ(ManorUI::getCurrent(), nullptr);
}

// New manor information reuses the surface but replaces the panel, so a pointer to the panel or
// its fields must not be kept across an information reply. Going from ten fields to four also has
// to take fields 5 to 10 off the canvas.
TEST_F(ManorWindowTest, ASecondManorKeepsTheLayoutAndDropsFieldsBeyondTheNewCount) {
    ManorUI* w = openOwn(10);
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* built = w->getSurface();
    quorvel::Manor* first = w->getPanel();
    Info fewer;
    fewer.fields = ownFields(4);
    deliver(mm::kInfoReply, infoBody(fewer));
    frame();
    EXPECT_EQ(w->getSurface(), built);
    EXPECT_NE(w->getPanel(), first);
    EXPECT_EQ(fieldsOn(w), 4);
    EXPECT_EQ(w->getPanel()->getFields()->count(), 4u);
    // Indexes outside 1 to 10 are skipped; at most ten fields stand.
    Info odd;
    // Thirteen records are sent. Those with index 0 and 11 are skipped, which leaves 1 to 3, 6 to
    // 10 and a second 6, 7 and 8, eleven in all. The limit of ten then drops one. Repeated indexes
    // are not filtered out, since the valid records hold just eight different ones.
    odd.fields = ownFields(10);
    odd.fields[3].index = 0;
    odd.fields[4].index = 11;
    for (int i = 0; i < 3; ++i) odd.fields.push_back(ownFields(10)[size_t(5 + i)]);
    deliver(mm::kInfoReply, infoBody(odd));
    frame();
    EXPECT_EQ(fieldsOn(w), 10);
    EXPECT_EQ(w->findField(4), nullptr);
    EXPECT_NE(w->findField(6), nullptr);
}

// A visit fills the friend's own labels, "hyname" and "hylevel", and leaves "name" and "level"
// showing the player's manor. The watering replies that follow are matched by friend id against
// the manor being visited.
TEST_F(ManorWindowTest, AVisitKeepsTheOwnFiguresAndAWateringEndingInZeroHidesTheMarker) {
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    visit(w, 7001);
    ASSERT_EQ(w->getViewState(), ManorUI::kFriendView);
    EXPECT_EQ(textOf(w->getSurface(), "name"), "Wren's Meadow");
    EXPECT_EQ(textOf(w->getSurface(), "level"), "Lv.3");
    EXPECT_EQ(textOf(w->getSurface(), "hyname"), "Rowan's");
    EXPECT_EQ(textOf(w->getSurface(), "hylevel"), "Lv.5");
    EXPECT_NE(dynamic_cast<quorvel::ManorFieldFriend*>(w->findField(1)), nullptr);
    // A watering for another friend changes nothing, not even the experience.
    const uint32_t before = w->getBaseData()->getExp();
    deliver(mm::kWaterReply, wateringBody(7002, 5, "", {{1, 300, 21, 1}}, 0));
    EXPECT_EQ(w->getBaseData()->getExp(), before);
    quorvel::ManorFriendListItem* row = w->getFriendList()->findItem(7001);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->getWaterMark()->isVisible());
    // Two fields were watered but one earned, so the gain is 1 x 5 = 5. The last argument, 0, is
    // what hides the row's marker. The new total of 150 is not the old 120 plus the gain, so the
    // two figures are separate.
    deliver(mm::kWaterReply, wateringBody(7001, 5, "", {{1, 300, 21, 1}, {2, 300, 11, 0}}, 0));
    EXPECT_EQ(w->getBaseData()->getExp(), 150u);
    EXPECT_FALSE(row->getWaterMark()->isVisible());
    sg2d::SGNode* gain = gainLabel(w);
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(std::string(static_cast<sg2d::SGLabelTTF*>(gain)->getString()), "+5");
    // Back home: the list's selection is cleared.
    press(w, w->getSurface(), "back");
    EXPECT_EQ(sentOf(mm::kInfo, 1).size(), 1u);
    // The press on "back" only asks for the own manor. The view changes when this reply arrives,
    // and the list's rows outlive the change, so the row found earlier can still be read.
    deliver(mm::kInfoReply, infoBody(Info{}));
    EXPECT_EQ(w->getViewState(), ManorUI::kOwnView);
    EXPECT_FALSE(row->getMark() != nullptr && row->getMark()->isChecked());
}

// Fields 1 and 2 are ripe and growing, so nothing is left to sow. A manor without any field gets
// the same notice, and from four fields on there are two empty ones, 3 and 4.
TEST_F(ManorWindowTest, SowingEverywhereNeedsAnEmptyField) {
    Info all;
    all.fields = ownFields(2);  // both planted
    ManorUI* w = openManor(all);
    ASSERT_NE(w, nullptr);
    forget();
    press(w, w->getSurface(), "button1");
    EXPECT_EQ(noticeText(), "t12/3");
    press(w, w->getSurface(), "button2");
    ASSERT_EQ(sentOf(mm::kHarvest, 1).size(), 1u);
    // The harvest was pressed after the sowing and its request has been seen, so a planting
    // request from the first press would be in the list by now.
    for (const worldtest::Sent& s : sent()) EXPECT_NE(s.type, mm::kPlant);
    deliver(mm::kInfoReply, infoBody(Info{}));  // no field at all
    press(w, w->getSurface(), "button1");
    EXPECT_EQ(noticeText(), "t12/3");
    Info open;
    open.fields = ownFields(4);
    deliver(mm::kInfoReply, infoBody(open));
    forget();
    press(w, w->getSurface(), "button1");
    std::vector<worldtest::Sent> plant = sentOf(mm::kPlant, 1);
    ASSERT_EQ(plant.size(), 1u);
    // Ten digits are five zero bytes. Fields count from 1, so no single field is named here.
    EXPECT_EQ(plant[0].body, "0000000000");
}

// The panel holds the cooldown and the press checks it before sending. 3725 seconds are 3600 + 120
// + 5, shown as 1h2m5s, while half a second left no longer holds the request back.
TEST_F(ManorWindowTest, TheFriendsRenewalWaitsForItsCooldown) {
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    w->getPanel()->setCooldown(3725.0f);
    forget();
    press(w, w->getSurface(), "tjhybut");
    EXPECT_EQ(noticeText(), "Wait 1h2m5s");
    w->getPanel()->setCooldown(0.5f);
    press(w, w->getSurface(), "tjhybut");
    EXPECT_EQ(sentOf(mm::kFriendRefresh, 1).size(), 1u);
    // The renewal's cooldown goes to the panel; then page 1 is asked.
    forget();
    deliver(mm::kFriendRefreshReply, Body().u8(30));
    EXPECT_EQ(w->getPanel()->getCooldown(), 30.0f);
    EXPECT_EQ(sentOf(mm::kFriendPage, 1).size(), 1u);
    // A refused renewal also carries its cooldown, in front of the text, and it is taken over just
    // as on success.
    deliver(mm::kFriendRefreshReply, Body().u8(12).str("Too soon"), 1);
    EXPECT_EQ(w->getPanel()->getCooldown(), 12.0f);
    EXPECT_NE(noticeText().find("Too soon"), std::string::npos);
}

TEST_F(ManorWindowTest, AHarvestWorthNothingShowsNoGain) {
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    // The body holds the new total, the number of fields harvested, and for each one its number, a
    // byte left 0 here, the experience earned and the plant's name. The total rises from 120 to
    // 130 although the field earned 0, which shows that the label follows the earned value.
    deliver(mm::kHarvestReply, Body().u32(130).u8(1).u8(1).u8(0).u32(0).str("Sunwheat"));
    EXPECT_EQ(gainLabel(w), nullptr);
    EXPECT_EQ(w->getBaseData()->getExp(), 130u);
    EXPECT_FALSE(static_cast<quorvel::ManorFieldSelf*>(w->findField(1))->isPlanted());
    deliver(mm::kHarvestReply, Body().u32(131).u8(1).u8(2).u8(0).u32(1).str("Sunwheat"));
    ASSERT_NE(gainLabel(w), nullptr);
    EXPECT_EQ(std::string(static_cast<sg2d::SGLabelTTF*>(gainLabel(w))->getString()), "+1");
}

// The test screen is larger than the layout's design: the root grows to it
// and the design moves to the middle, the bar with it. The gain starts on
// the bar's middle (the layout's bar spans 237 to 437 across, 56 to 76 down).
TEST_F(ManorWindowTest, TheGainStartsOnTheBarWhereverTheDesignLies) {
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    ui::UEPRoot* root = w->getSurface()->getRoot();
    // On a screen no wider than the design nothing would be shifted, and a gain placed by the
    // layout's raw coordinates would pass as well.
    ASSERT_GT(root->getContentSize().width, 800.f) << "the test wants a screen wider than the design";
    deliver(mm::kHarvestReply, Body().u32(131).u8(1).u8(2).u8(0).u32(9).str("Sunwheat"));
    sg2d::SGNode* gain = gainLabel(w);
    ASSERT_NE(gain, nullptr);
    qv_uiedit::UEComponent* bar = w->getSurface()->findComponent("expshow");
    // The gain is found as a child of the root, so the positions below can be compared directly
    // only if the bar hangs on the root too.
    ASSERT_EQ(bar->getParent(), root);
    EXPECT_EQ(gain->getPositionX(), bar->getPositionX() + bar->getContentSize().width / 2);
    // The bar is 20 high, so 10 is its middle. In the unshifted design the point would be 237 +
    // 100 = 337 across and 56 + 10 = 66 down.
    EXPECT_EQ(gain->getPositionY(), bar->getPositionY() + 10);
}

// The clock rounds to the nearest second before splitting: 59.6 becomes 60 and carries into the
// minute, and 3725.4 becomes 3725. The duration leaves out the parts that are zero, so 0 gives an
// empty text.
TEST_F(ManorWindowTest, TheTimeTexts) {
    EXPECT_EQ(ManorUI::formatClock(59.6f), "00:01:00");
    EXPECT_EQ(ManorUI::formatClock(3725.4f), "01:02:05");
    EXPECT_EQ(ManorUI::formatDuration(0), "");
    EXPECT_EQ(ManorUI::formatDuration(3600), "1h");
    EXPECT_EQ(ManorUI::formatDuration(61), "1m1s");
}

// The score waits in the window while the manor is loaded again, and goes out when the information
// reply is accepted. The body is 42, hex 2a, as four bytes with the lowest first. -1 means that no
// score is pending.
TEST_F(ManorWindowTest, AFinishedGameSendsItsScoreAfterTheReload) {
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    forget();
    w->onGameFinished(42);
    EXPECT_EQ(sentOf(mm::kInfo, 1).size(), 1u);
    EXPECT_EQ(w->getPendingScore(), 42);
    deliver(mm::kInfoReply, infoBody(Info{}));
    std::vector<worldtest::Sent> score = sentOf(0x6313, 1);
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].body, "2a000000");
    EXPECT_EQ(w->getPendingScore(), -1);
}

TEST_F(ManorWindowTest, AFailedReloadAfterAGameClosesWithoutTheScore) {
    ManorUI* w = openOwn();
    ASSERT_NE(w, nullptr);
    w->onGameFinished(42);
    forget();
    deliver(mm::kInfoReply, refusal("Busy"), 1);
    frame();
    frame();
    EXPECT_EQ(ManorUI::getCurrent(), nullptr);
    // That nothing was sent cannot be waited for, so another request is sent as a marker. Once it
    // has been seen, a score sent before it would be in the list too.
    quorvel::SendHandler::sendManor6314();
    ASSERT_EQ(sentOf(mm::kFriendRefresh, 1).size(), 1u);
    for (const worldtest::Sent& s : sent()) EXPECT_NE(s.type, 0x6313);
}

// The touch area "t1" leads to field 1 and has the same effect as a touch on the field. No harvest
// reply is delivered, so field 1 still has its plant when the guide asks: the answer is 1 for it,
// and 0 for the empty field 4 and for a name that is no touch area.
TEST_F(ManorWindowTest, ATouchAreaReachesItsFieldAndTheSowHintGoes) {
    ManorUI* w = openOwn(5);
    ASSERT_NE(w, nullptr);
    forget();
    press(w, w->getSurface(), "t1");  // field 1 is ripe: the harvest
    std::vector<worldtest::Sent> harvest = sentOf(mm::kHarvest, 1);
    ASSERT_EQ(harvest.size(), 1u);
    EXPECT_EQ(harvest[0].body, "0101");
    EXPECT_EQ(w->queryGuideField("t1"), 1);
    EXPECT_EQ(w->queryGuideField("t4"), 0);
    EXPECT_EQ(w->queryGuideField("x0"), 0);
}

}  // namespace

// The mission page: one selected row, rows reused and removed by tag with
// the selection passing down, the scroll kept from five missions on, row
// texts by kind, state and level, the detail frame by its rewards, the
// give-up button and its confirmation, an accepted mission told and asked
// again, list refreshes on the missions' change notices, and the legion
// level reaching the open page from the world, a legion state update and a
// publish.
#include "tests/game/features/legion/pages/LegionPagesTestSupport.h"

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/legion/LegionManager.h"
#include "game/net/MessageTypes.h"
#include "game/net/MissionRequests.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using legionpagestest::Mission;
using legionpagestest::missionsBody;
using legionpagestest::someMissions;
using quorvel::LegionMission;
namespace lm = quorvel::msg::legion;

// The base class opens the page and its first list. The helpers look rows up by number again at
// each call and hold no pointers, which matters because a new list may reuse, hide or remove rows.
class LegionMissionTest : public legionpagestest::LegionPagesTest {
protected:
    static ui::UEPToggleButton* toggle(LegionMission* p, int n) {
        qv_uiedit::UEComponent* r = p->row(n);
        return r != nullptr ? dynamic_cast<ui::UEPToggleButton*>(r->findChildByName("1", true)) : nullptr;
    }
    static ui::UEPLabel* label(LegionMission* p, int n) {
        qv_uiedit::UEComponent* r = p->row(n);
        return r != nullptr ? dynamic_cast<ui::UEPLabel*>(r->findChildByName("2", true)) : nullptr;
    }
    // Finds the selection by comparing toggles, and gives -1 when no row holds it. The null test
    // matters: without it, a row with no toggle would match a page with nothing selected, as both
    // would be null.
    static int selectedRow(LegionMission* p) {
        for (int n = 0; n < p->getRowCount(); ++n) {
            if (toggle(p, n) != nullptr && toggle(p, n) == p->getSelected()) return n;
        }
        return -1;
    }
    // Gives 0, which is black, when there is no inner label. No test expects black, so a missing
    // label cannot pass for a white or red one.
    static uint32_t colourOf(ui::UEPLabel* l) {
        if (l->getLabel() == nullptr) return 0;
        const sg2d::sgColor3B c = l->getLabel()->getColor();
        return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
    static std::string t5(int id) { return quorvel::items::text(5, id); }
    // The list delivered, the detail request it causes forgotten.
    void list(const std::vector<Mission>& missions) {
        deliver(lm::kMissionListReply, missionsBody(missions));
        // A new list makes the page ask for the selected mission's detail. Dropping that request
        // here lets a test see just what its next step sends.
        forget();
    }
};

TEST_F(LegionMissionTest, RowsAreReusedRemovedAndTheSelectionPassesDown) {
    LegionMission* p = missions(missionsBody(someMissions(1)));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(selectedRow(p), 0) << "a list of one selects it";
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_FALSE(out.empty());
    // The last message is the one looked at, so others may come before it. The detail has to
    // follow by itself, without a press on the row.
    EXPECT_EQ(out.back().type, quorvel::kMissionOfferedDetail) << "its detail asked for";
    EXPECT_EQ(out.back().body, nettest::Body().u32(601).hex());
    forget();

    list(someMissions(6));
    EXPECT_EQ(p->getRowCount(), 6);
    EXPECT_EQ(selectedRow(p), 0) << "the selection stays on its row";
    // Row 0 was there from the first list, so the five rows from 1 on are the ones that had to be
    // added.
    for (int n = 1; n < 6; ++n) ASSERT_NE(p->row(n), nullptr) << n;
    p->onComponentClicked("1", toggle(p, 4));
    EXPECT_EQ(selectedRow(p), 4);
    // Choosing row 4 must also uncheck the old toggle, otherwise two rows would look selected.
    EXPECT_FALSE(toggle(p, 0)->isChecked());

    // From six rows to three: rows 3 to 5 go, and the selected row 4 with them. The selection
    // passes to the last row left, row 2, instead of pointing at a removed toggle.
    list(someMissions(3));
    EXPECT_EQ(p->getRowCount(), 3);
    for (int n = 3; n < 6; ++n) EXPECT_EQ(p->row(n), nullptr) << "row " << n << " removed";
    EXPECT_EQ(selectedRow(p), 2) << "the selected row 4 went: row 2 takes it";
    EXPECT_TRUE(toggle(p, 2)->isChecked());

    list({});
    EXPECT_EQ(p->getRowCount(), 0);
    EXPECT_EQ(p->getSelected(), nullptr);
    // Row 0 stays in place even with no missions, because the page keeps it as the pattern for
    // other rows. It is hidden, not removed, so a row that can be found is not always one in use.
    EXPECT_FALSE(p->row(0)->isVisible()) << "the template row hidden";
    for (int n = 1; n < 6; ++n) EXPECT_EQ(p->row(n), nullptr);
    // With no mission chosen, the detail side and its two buttons have nothing to act on and must
    // be hidden as well.
    EXPECT_FALSE(visible(p->getSurface(), "liebiao1"));
    EXPECT_FALSE(visible(p->getSurface(), "js"));
    EXPECT_FALSE(visible(p->getSurface(), "fq"));
}

TEST_F(LegionMissionTest, FewerThanFiveMissionsScrollToTheTopFiveKeepThePlace) {
    LegionMission* p = missions(missionsBody(someMissions(9)));
    ASSERT_NE(p, nullptr);
    forget();
    qv::UIScrollView* view = p->listView();
    ASSERT_NE(view, nullptr);
    // The two sides of the limit: five missions keep the place, four go back to the top.
    struct Case {
        int n;
        bool top;
    } cases[] = {{5, false}, {4, true}};
    for (const Case& c : cases) {
        // Each case starts from nine missions again, as the case before left a shorter list with
        // less room to scroll.
        list(someMissions(9));
        view->scrollTo(0, 120, false);
        const float before = view->getScrolledTop();
        // If the list had not scrolled at all, the case that expects the top would pass without
        // showing anything.
        ASSERT_GT(before, 0) << c.n;
        list(someMissions(c.n));
        if (c.top) {
            EXPECT_FLOAT_EQ(view->getScrolledTop(), 0) << c.n;
        } else {
            // It checks only that the list is not at the top. Five rows are shorter than nine, so
            // the exact old place may no longer be within reach.
            EXPECT_GT(view->getScrolledTop(), 0) << c.n;
        }
    }
}

TEST_F(LegionMissionTest, RowTextsByKindStateAndLevel) {
    // The player's level is set before the page opens, since the row colours depend on it.
    quorvel::UserDataSeed::role(quorvel::g_userData).level = 20;
    // The third number picks the form: 4 shows the level in brackets, 5 leaves it out, and 1 gives
    // an empty text. The second is the state and picks the ending. Red needs form 4, state 0 and a
    // level above the player's 20: 21 is red and 20 is not, 30 in state 1 stays white, and 90 in
    // form 5 does not count.
    struct Case {
        Mission m;
        std::string text;
        uint32_t rgb;
    } cases[] = {
        {{601, 0, 4, 21, 0, "Storm"}, t5(83) + "[21]Storm" + t5(87), 0xFF0000},
        {{602, 0, 4, 20, 0, "Hold"}, t5(83) + "[20]Hold" + t5(51), 0xFFFFFF},
        {{603, 1, 4, 30, 1, "Mine"}, t5(83) + "[30]Mine" + t5(52), 0xFFFFFF},
        {{604, 2, 5, 90, 0, "Banner"}, t5(84) + "Banner" + t5(85), 0xFFFFFF},
        {{605, 0, 5, 90, 0, "Wall"}, t5(84) + "Wall" + t5(51), 0xFFFFFF},
        {{606, 0, 1, 1, 0, "Plain"}, "", 0xFFFFFF},
    };
    std::vector<Mission> all;
    // All cases go into one list, so case i is row i, and a text or colour carried over from the
    // row before would show.
    for (const Case& c : cases) all.push_back(c.m);
    LegionMission* p = missions(missionsBody(all));
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i) {
        ui::UEPLabel* l = label(p, int(i));
        ASSERT_NE(l, nullptr) << i;
        EXPECT_EQ(l->getText(), cases[i].text) << i;
        EXPECT_EQ(colourOf(l), cases[i].rgb) << i;
    }
    // A row with an empty text can still be chosen; its detail is asked for.
    forget();
    // Row 5 is the one with the empty text.
    p->onComponentClicked("1", toggle(p, 5));
    EXPECT_EQ(selectedRow(p), 5);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().body, nettest::Body().u32(606).hex());
    // The red row turns white when a later reply finds the player at its level.
    forget();
    // The mission is now at level 20, equal to the player's. Row 0 is reused, so the page has to
    // set white again and cannot count on a new label's colour.
    list({{601, 0, 4, 20, 0, "Storm"}});
    EXPECT_EQ(colourOf(label(p, 0)), 0xFFFFFFu);
}

TEST_F(LegionMissionTest, TheDetailFrameTheGiveUpButtonAndItsConfirmation) {
    LegionMission* p = missions(missionsBody({{601, 1, 4, 1, 1, "Mine"}}));
    ASSERT_NE(p, nullptr);
    forget();
    auto* inner = p->getSurface()->findCanvas("neikuang");
    ASSERT_NE(inner, nullptr);
    // The resting place of the inner frame. Both checks below measure from it, so a shift that was
    // added again with each report would be noticed.
    const float x = p->getInnerFrameX();

    // The second argument is the number of reward items and the third says whether the mission may
    // be given up. With no reward the frame moves left by kNoRewardShift.
    deliver(quorvel::kMissionTakenDetailReply, legionpagestest::takenDetail(601, 0, 1));
    EXPECT_FLOAT_EQ(inner->getPositionX(), x - LegionMission::kNoRewardShift) << "no reward item";
    EXPECT_TRUE(visible(p->getSurface(), "fq")) << "it may be given up";
    EXPECT_EQ(p->getSurface()->findLabel("miaoshu")->getText(), "Clear the mine") << "the first condition";

    // Every later report hides it again; rewards bring the frame back. Each
    // report answers a request: the row chosen again asks anew.
    auto report = [&](uint16_t type, const nettest::Body& body, uint8_t flag = 0) {
        p->onComponentClicked("1", toggle(p, 0));
        deliver(type, body, flag);
    };
    report(quorvel::kMissionTakenDetailReply, legionpagestest::takenDetail(601, 1, 0));
    // The frame returns exactly to its resting place, so the shift is worked out from there and
    // not from where the frame stood.
    EXPECT_FLOAT_EQ(inner->getPositionX(), x);
    EXPECT_FALSE(visible(p->getSurface(), "fq"));
    // Makes the button visible again first, so that the offered report after it has something to
    // hide.
    report(quorvel::kMissionTakenDetailReply, legionpagestest::takenDetail(601, 1, 1));
    ASSERT_TRUE(visible(p->getSurface(), "fq"));
    report(quorvel::kMissionOfferedDetailReply, legionpagestest::offeredDetail(601, 1));
    EXPECT_FALSE(visible(p->getSurface(), "fq")) << "an offered mission cannot be given up";
    report(quorvel::kMissionTakenDetailReply, legionpagestest::takenDetail(601, 1, 1));
    // The refusal comes after the row was chosen again. Neither that press nor the refusal may
    // hide the button.
    report(quorvel::kMissionTakenDetailReply, nettest::Body().str("Busy."), 1);
    EXPECT_TRUE(visible(p->getSurface(), "fq")) << "a refused report changes nothing";

    // "fq" asks first; "ok" gives the mission up.
    forget();
    tap(p->getSurface(), p, "fq");
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), t5(61));
    // The press alone must not give the mission up; the request waits for the answer to the
    // question.
    EXPECT_TRUE(sentTypes().empty());
    ui::Action ok("ok");
    ui::ActionEvent event(nullptr, &ok);
    // The answer is handed straight to the page, as a press on the pop-up's "ok" would reach it.
    p->actionPerformed(nullptr, &event);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::kMissionGiveUp);
    // The id is four bytes and so eight hex digits. Just those are compared, which leaves room for
    // whatever follows in the request.
    EXPECT_EQ(out[0].body.substr(0, 8), nettest::Body().u32(601).hex());
}

// ACCEPT says so and the page asks again: the row is under way and its
// detail is the taken one; a refusal says why and changes nothing.
TEST_F(LegionMissionTest, AnAcceptedMissionIsToldAndShownUnderWay) {
    LegionMission* p = missions(missionsBody({{601, 0, 4, 1, 0, "Hold the Gate"}}));
    ASSERT_NE(p, nullptr);
    // Accepting needs a detail on the page, so the offered one is delivered before "js" is
    // pressed.
    deliver(quorvel::kMissionOfferedDetailReply, legionpagestest::offeredDetail(601, 1));
    forget();
    tap(p->getSurface(), p, "js");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, quorvel::kMissionAccept);
    forget();

    // The flag is 2 here and not 1, so the page must take any non-zero value tried in these tests
    // as a refusal.
    deliver(quorvel::kMissionAcceptReply, nettest::Body().str("Too many tasks."), 2);
    EXPECT_NE(noticeRgb(), 0x00FF00) << "a refusal is not good news";
    EXPECT_TRUE(sentTypes().empty()) << "nothing asked again";

    deliver(quorvel::kMissionAcceptReply, nettest::Body().u32(0));
    EXPECT_EQ(noticeText(), t5(LegionMission::kAcceptedText));
    EXPECT_EQ(noticeRgb(), 0x00FF00);
    // The accepted state is not set by the page itself. It asks for the list again, and the row
    // changes when that answer comes.
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{lm::kMissionList});
    forget();
    // The same mission comes back with state 1 in place of 0, which is what puts the under-way
    // text into its row.
    list({{601, 1, 4, 1, 0, "Hold the Gate"}});
    EXPECT_NE(label(p, 0)->getText().find(t5(LegionMission::kUnderWayText)), std::string::npos)
        << label(p, 0)->getText();
}

TEST_F(LegionMissionTest, TheMissionsChangeNoticesAskForTheListAgain) {
    LegionMission* p = missions(missionsBody(someMissions(2)));
    ASSERT_NE(p, nullptr);
    for (uint16_t notice : {uint16_t(0x271b), uint16_t(0x271c)}) {
        // Cleared on each pass, so the second notice cannot succeed on the request of the first.
        forget();
        p->onMissionData(notice, 0, nullptr);
        EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{lm::kMissionList}) << notice;
    }
}

TEST_F(LegionMissionTest, NothingActsBeforeADetailAndThePopUpGoesWithThePage) {
    // The tab is opened but its list is not answered, so the page stands there without a mission
    // or a detail.
    LegionMission* p = openTab<LegionMission>("rw", lm::kMissionList);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->getDetail(), nullptr);
    tap(p->getSurface(), p, "js");
    tap(p->getSurface(), p, "fq");
    EXPECT_EQ(shownPopUp(), nullptr) << "no confirmation without a mission";
    ui::Action ok("ok");
    ui::ActionEvent event(nullptr, &ok);
    // Even an "ok" that comes with no question asked must send nothing, so the page has to check
    // for a detail here too and not just when "fq" is pressed.
    p->actionPerformed(nullptr, &event);
    EXPECT_TRUE(sentTypes().empty());

    // Now a list and a detail arrive, and the same press on "fq" does bring up the question.
    list({{601, 1, 4, 1, 1, "Mine"}});
    deliver(quorvel::kMissionTakenDetailReply, legionpagestest::takenDetail(601, 1, 1));
    tap(p->getSurface(), p, "fq");
    ASSERT_NE(shownPopUp(), nullptr);
    // Another tab: the page goes, and its confirmation with it.
    window->onComponentClicked("xx", window->getSurface()->findComponent("xx"));
    frame();
    frame();
    EXPECT_EQ(LegionMission::getInstance(), nullptr);
    // The pop-up is looked for one frame after the page has gone, as it may close later than the
    // page that opened it.
    frame();
    EXPECT_EQ(shownPopUp(), nullptr);
}

TEST_F(LegionMissionTest, TheLevelOfALegionStateUpdateReachesTheOpenPage) {
    LegionMission* p = missions(missionsBody({{603, 2, 5, 1, 0, "Banner"}}));
    ASSERT_NE(p, nullptr);
    // The legion's controller hears the state updates.
    ASSERT_NE(quorvel::LegionManager::getInstance()->getController(), nullptr);
    // The start level differs from the 6 in the update, so the value found later must have come
    // from the message.
    quorvel::g_userData->setLegionLevel(2);
    // The level is the last byte. The numbers before it are 4 and 3, so reading the wrong field
    // would give a different level.
    deliver(0x38F6, nettest::Body().id(0x42).str("Dawnwatch").u8(0).u16(4).u8(3).u8(6));
    EXPECT_EQ(quorvel::g_userData->legion().legionLevel, 6);
    EXPECT_EQ(p->getLastLevel(), 6);
}

TEST_F(LegionMissionTest, TheLegionLevelFromTheWorldAndAPublishReachesTheOpenPage) {
    LegionMission* p = missions(missionsBody({{603, 2, 5, 1, 0, "Banner"}}));
    ASSERT_NE(p, nullptr);
    // This message goes through the world's dispatch, not to the page, and the result tells that
    // something handled it. The level must reach the stored data and the open page alike.
    ASSERT_TRUE(dispatch(quorvel::msg::kLegionLevel, nettest::Body().u8(6)));
    EXPECT_EQ(quorvel::g_userData->legion().legionLevel, 6);
    EXPECT_EQ(p->getLastLevel(), 6) << "0xd069";
    // A publish: the detail's action 5, answered by 0x3838.
    deliver(quorvel::kMissionOfferedDetailReply, legionpagestest::offeredDetail(603, 0));
    ASSERT_NE(p->getDetail(), nullptr);
    forget();
    // Publishing is an action of the detail panel, which is why an offered detail had to arrive
    // first.
    p->getDetail()->doAction(quorvel::MissionDetailPanel::kPublish);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{lm::kPublishMission});
    // The reply's one byte goes to two places, the page's last level and the player's mission
    // flag. It is 7, so it cannot be mixed up with the 6 from before.
    deliver(quorvel::kMissionPublishReply, nettest::Body().u8(7));
    EXPECT_EQ(p->getLastLevel(), 7) << "0x3838";
    EXPECT_EQ(quorvel::g_userData->getLegionMissionFlag(), 7);
    // With the window closed there is no page to tell. The message must still be handled, and the
    // stored level must still move to 8.
    closeWindow();
    ASSERT_TRUE(dispatch(quorvel::msg::kLegionLevel, nettest::Body().u8(8))) << "no page: only the store";
    EXPECT_EQ(quorvel::g_userData->legion().legionLevel, 8);
}

}  // namespace

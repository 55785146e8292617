// The recruiting rewards: the status asked once at opening, an empty list
// leaving even the status untouched, the rows side by side from the
// template, each state's buttons, claims looked up by the row's tag, a
// stray or refused claim answer, and a slot's goods detail.
#include "tests/game/features/activities/RewardsTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"

namespace {

using quorvel::RecruitUI;
using rewardstest::Body;
using rewardstest::Recruit;

// Drives the recruiting window with hand-built replies and reads the outcome back from its
// widgets. Opening sends 0x4c4a, 0x4c4b brings the status and the rows, 0x4c4c carries a claim and
// 0x4c4d answers it. The rows come from recruits, which derives a row's values from its index, so
// a wrong row shows up as a wrong number. A row's buttons are compared through the short string
// that look makes.
class RecruitTest : public rewardstest::RewardsTest {
protected:
    RecruitUI* openRecruit() { return open<RecruitUI>(quorvel::MenuOpeners::kRecruit); }
    // Joins the names of the visible widgets in the fixed order qd, qd1, ylq, each with a space
    // after it. A row showing only qd gives "qd ", trailing space included, and a row showing none
    // gives "". A widget that is missing counts as hidden.
    static std::string look(ui::UEPFileNode* row) {
        auto on = [row](const char* name, bool button) {
            // The two finders return different pointer types, so both are cast to the common base
            // to fit one conditional expression.
            sg2d::SGNode* n = button ? static_cast<sg2d::SGNode*>(row->findButton(name))
                                     : static_cast<sg2d::SGNode*>(row->findImageBox(name));
            return n != nullptr && n->isVisible() ? std::string(name) + " " : std::string();
        };
        return on("qd", true) + on("qd1", true) + on("ylq", false);
    }
    // Makes one recruit per state, numbered by its place: index 2 gets id 13, goods 8103, the name
    // "Gift2" and count 5.
    static std::vector<Recruit> recruits(std::vector<uint8_t> states) {
        std::vector<Recruit> out;
        for (size_t i = 0; i < states.size(); ++i) {
            Recruit r;
            r.id = uint16_t(11 + i);
            r.goods = uint32_t(8101 + i);
            r.icon = r.goods;
            r.name = "Gift" + std::to_string(i);
            r.count = uint16_t(3 + i);
            r.state = states[i];
            out.push_back(r);
        }
        return out;
    }
};

TEST_F(RecruitTest, AnEmptyListLeavesEvenTheStatusAndRowsRunSideBySide) {
    RecruitUI* w = openRecruit();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x4c4a);
    EXPECT_EQ(opening[0].body, "");
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    // The reply does carry a text, but with no rows the label stays empty. The wait ends all the
    // same and the template row is hidden.
    deliver(0x4c4b, rewardstest::recruitBody({}, "Nobody yet"));
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    EXPECT_EQ(w->getSurface()->findLabel("mjjj2")->getText(), "");
    EXPECT_FALSE(w->getSurface()->findFileNode("1")->isVisible());

    // Row i has state i. The two figures differ, so labels filled the wrong way round would fail.
    deliver(0x4c4b, rewardstest::recruitBody(recruits({0, 1, 2, 3}), "Code QV-1", 2, 5));
    EXPECT_EQ(w->getSurface()->findLabel("mjjj2")->getText(), "Code QV-1");
    EXPECT_EQ(w->getSurface()->findLabel("djms")->getText(), "2");
    EXPECT_EQ(w->getSurface()->findLabel("rs11")->getText(), "5");
    ui::UEPFileNode* templ = w->getSurface()->findFileNode("1");
    // The width is cut to whole units before the step is worked out: 300.5 would count as 300.
    const float width = float(int(templ->getContentSize().width));
    const char* looks[] = {"qd1 ", "qd ", "ylq ", ""};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ui::UEPFileNode* row = w->findRow(i);
        ASSERT_NE(row, nullptr);
        // Row 0 is the template node itself; the later rows are nodes of their own.
        EXPECT_EQ(row == templ, i == 0);
        EXPECT_FLOAT_EQ(row->getPositionX(), float(i) * (width + RecruitUI::kRowGap));
        EXPECT_FLOAT_EQ(row->getPositionY(), templ->getPositionY());
        EXPECT_EQ(look(row), looks[i]);
        EXPECT_EQ(row->findLabel("ts1")->getText(), std::to_string(11 + i));
        EXPECT_EQ(row->findLabel("jlms")->getText(), "Gift" + std::to_string(i) + "x" + std::to_string(3 + i));
        EXPECT_EQ(row->findCanvas("1")->getTag(), 8101 + i);
    }
}

TEST_F(RecruitTest, AClaimMarksItsRowByTagAndRefusalsChangeNothing) {
    RecruitUI* w = openRecruit();
    ASSERT_NE(w, nullptr);
    deliver(0x4c4b, rewardstest::recruitBody(recruits({1, 0, 1})));
    // A success no claim asked for marks no row.
    deliver(0x4c4d, Body());
    EXPECT_EQ(look(w->findRow(0)), "qd ");
    // Row 2 is claimed before row 0, so marking simply the first claimable row would fail.
    for (int i : {2, 0}) {
        SCOPED_TRACE(i);
        ui::UEPButton* claim = w->findRow(i)->findButton("qd");
        ASSERT_NE(claim, nullptr);
        forget();
        w->onComponentClicked("qd", claim);
        const std::vector<worldtest::Sent> claims = sentOf(0x4c4c, 1);
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].body, hex32(uint32_t(11 + i)));
        // The success below arrives without a second click, so the refusal must not make the
        // window forget which row was claimed.
        deliver(0x4c4d, Body().str("Not now"), 1);
        EXPECT_EQ(noticeText(), "Not now");
        EXPECT_EQ(look(w->findRow(i)), "qd ");
        deliver(0x4c4d, Body());
        EXPECT_EQ(look(w->findRow(i)), "ylq ");
        EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
    }
    // The middle row was never clicked and keeps its look through both rounds.
    EXPECT_EQ(look(w->findRow(1)), "qd1 ");
    // A refused status keeps the rows.
    deliver(0x4c4b, Body().str("Busy"), 1);
    EXPECT_EQ(noticeText(), "Busy");
    EXPECT_EQ(look(w->findRow(2)), "ylq ");
}

TEST_F(RecruitTest, ASlotOpensItsGoodsDetailOnTheWindowsStack) {
    RecruitUI* w = openRecruit();
    ASSERT_NE(w, nullptr);
    deliver(0x4c4b, rewardstest::recruitBody(recruits({0, 1})));
    // Row 1 holds goods 8102 and row 0 holds 8101, so the request shows that the tapped slot
    // decided the item.
    ui::UEPCanvas* slot = w->findRow(1)->findCanvas("1");
    ASSERT_NE(slot, nullptr);
    forget();
    w->onComponentClicked("1", slot);
    const std::vector<worldtest::Sent> asked = sentOf(0x2b50, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, hex32(8102));
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

}  // namespace

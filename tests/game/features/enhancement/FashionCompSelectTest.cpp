// The fashion material selection: its refusals (a thirteenth tick, every
// level paid for, an empty level table), the free marks, the totals, what a
// reopen after "close" shows, the candidate popup and the guide's look-up.
#include <gtest/gtest.h>

#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/features/enhancement/FashionTestSupport.h"
#include "tests/game/world/guide/GuideInWindows.h"

namespace {

using fashiontest::Materials;
using quorvel::FashionComp;
using quorvel::FashionCompSelect;

// The fashion bag as the panel shows it: the fashion being fed first, then
// materials, one of the same template (504 in slots 0 and 2, 505, 506).
quorvel::Packsack* showFashionBag(const quorvel::UnitId& item, const quorvel::UnitId& other) {
    // The chooser's look-up goes through this model, so slot 0 and slot 2 share template 504 on
    // purpose: a search that stops at the first match would land on the fashion being fed, which
    // is no candidate.
    auto* model = new quorvel::PacksackResponse();
    model->makeEmpty(2);
    const struct {
        int16_t slot;
        uint32_t templateId;
        quorvel::UnitId uid;
    } items[] = {{0, 504, item}, {1, 505, fashiontest::candidateUid(1)}, {2, 504, fashiontest::candidateUid(3)},
                 {3, 506, other}};
    for (const auto& i : items) {
        auto* r = new quorvel::PropItemDisplay();
        r->slot = uint16_t(i.slot);
        r->templateId = i.templateId;
        // Each display item gets its own heap copy of the id, so the local table may go out of
        // scope once the panel is built.
        r->unitId = std::make_unique<quorvel::UnitId>(i.uid);
        model->getPack()->setItem(i.slot, r);
    }
    // The panel becomes what Packsack::getInstance() returns. The tests that call this delete it
    // themselves.
    return quorvel::Packsack::createWithModel(nullptr, 1, false, model, 0);
}

// Fixture for the chooser opened on top of the composition window. Its readers look at the
// controls on screen, so an expectation fails when the display lags behind the record.
class FashionCompSelectTest : public fashiontest::FashionTest {
protected:
    // The level given here picks the wording of the notices: the cases below expect one set of
    // texts at 3 and another at 20. Returns null when the window or the chooser does not open,
    // which callers assert on.
    FashionCompSelect* openWith(const Materials& m, int16_t level = 3) {
        FashionComp* w = open(level);
        return w != nullptr ? select(w, m) : nullptr;
    }
    // The chooser over three candidates, the fashion bag shown beside it.
    FashionCompSelect* openOverTheBag(quorvel::Packsack*& panel) {
        Materials m;
        // Rows follow this order, so row 0 is candidate 1 and row 2 is candidate 3. The bag shown
        // beside them holds those two but not candidate 2, and its item 506 is no candidate at
        // all.
        m.candidates = {{1, 10}, {2, 20}, {3, 30}};
        FashionCompSelect* s = openWith(m);
        panel = s != nullptr ? showFashionBag(item, unit(0x33)) : nullptr;
        return s;
    }
    // Reads only whether the mark is visible, not whether it is ticked. The row must exist, since
    // nothing here checks for null.
    bool markShown(FashionCompSelect* s, int row) {
        return s->rowOf(row)->findChildByName("button1", true)->isVisible();
    }
    std::string total(FashionCompSelect* s, const char* name) {
        // The surface-level totals sit outside the list.
        for (uint32_t i = 0; i < s->getSurface()->getRoot()->getContentChildren()->count(); ++i) {
            auto* l = dynamic_cast<qv_uiedit::UELabel*>(s->getSurface()->getRoot()->getContentChildren()->objectAtIndex(i));
            if (l != nullptr && l->getName() == name) return l->getText();
        }
        // An empty string means that no label of that name was found, which keeps a missing label
        // apart from a total of "0".
        return "";
    }
};

// A tick is refused for one of two reasons, and each has its own notice. With 1 experience a
// piece, twelve ticks come nowhere near 100000, so the count stops the thirteenth. With 150 a
// piece against 100 + 100, one tick leaves 50 to pay, the second brings 300, and the third is
// refused because nothing is left to pay. An empty table has nothing to pay from the start, so
// even the first tick is refused.
TEST_F(FashionCompSelectTest, RefusedTicksByCountAndByPaidLevels) {
    const struct {
        int16_t openLevel;
        std::vector<uint32_t> levels;
        uint32_t exp;
        int accepted;
        const char* notice;
    } cases[] = {
        {3, {100000}, 1, 12, "t6/266"},
        {20, {100000}, 1, 12, "t6/507"},
        {3, {100, 100}, 150, 2, "t6/267"},
        {20, {100, 100}, 150, 2, "t6/508"},
        {3, {}, 1, 0, "t6/267"},
        {20, {}, 1, 0, "t6/508"},
    };
    for (const auto& c : cases) {
        Materials m;
        // Materials starts out with a level table of its own, which has to go before the case's
        // levels are added, above all for the empty one.
        m.levels.clear();
        for (uint32_t e : c.levels) m.levels.push_back({e, 3});
        // Thirteen candidates, one more than can be chosen, so there is a row left to refuse in
        // every case.
        for (int i = 0; i < 13; ++i) m.candidates.push_back({uint8_t(i + 1), c.exp});
        FashionCompSelect* s = openWith(m, c.openLevel);
        ASSERT_NE(s, nullptr);
        for (int i = 0; i < c.accepted; ++i) tick(s, i, true);
        // Rows count from 0, so the row numbered like the accepted count is the first one not yet
        // ticked.
        tick(s, c.accepted, true);
        EXPECT_EQ(noticeText(), c.notice);
        EXPECT_FALSE(ticked(s, c.accepted)) << "the refused tick turns off again";
        EXPECT_EQ(FashionComp::getInstance()->getRecord()->selectedCount, c.accepted);
        if (c.levels.empty()) {
            EXPECT_EQ(total(s, "tx5"), "0");
        }
        // Only one composition window exists at a time, so this case's menu is closed before the
        // next case opens with its own level.
        hudStack()->closeMenu();
        frame();
    }
}

// The first two candidates add up to exactly 500, the sum of the three levels, so this also checks
// that an exact payment counts as paid in full.
TEST_F(FashionCompSelectTest, ThePayingTickHidesFreeMarksAndTotalsFollow) {
    Materials m;  // levels 100, 100, 300
    m.candidates = {{1, 150}, {2, 350}, {3, 20}};
    FashionCompSelect* s = openWith(m);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(total(s, "tx5"), "100") << "no tick: the first level";
    EXPECT_EQ(total(s, "txxs6"), "0");
    tick(s, 0, true);
    // 150 pays the first 100 and puts 50 into the second level, which leaves 50 to go.
    EXPECT_EQ(total(s, "tx5"), "50");
    EXPECT_TRUE(markShown(s, 2));
    tick(s, 1, true);
    EXPECT_EQ(total(s, "txxs6"), "500");
    EXPECT_EQ(total(s, "tx5"), "0");
    EXPECT_FALSE(markShown(s, 2)) << "every level paid: free marks hidden";
    EXPECT_TRUE(markShown(s, 0)) << "ticked rows keep theirs";
    EXPECT_TRUE(ticked(s, 1, "button1"));
    // Taking the tick back drops the sum to 150, so levels are open again and the free row's mark
    // must return.
    tick(s, 1, false);
    EXPECT_TRUE(markShown(s, 2));
    EXPECT_FALSE(ticked(s, 1, "button1"));
    EXPECT_EQ(total(s, "txxs6"), "150");
    // 150 covers the first level but not the 200 that two would take.
    EXPECT_EQ(FashionComp::getInstance()->getRecord()->levelsGained, 1);
}

// "b1" writes the ticks to the record and "close" drops those made since. Each reopened chooser
// must therefore start from what was last applied, not from what the previous chooser showed.
TEST_F(FashionCompSelectTest, AReopenAfterCloseShowsTheAppliedTicks) {
    FashionComp* w = open();
    ASSERT_NE(w, nullptr);
    Materials m;
    m.candidates = {{1, 10}, {2, 20}};
    FashionCompSelect* s = select(w, m);
    ASSERT_NE(s, nullptr);
    tick(s, 0, true);
    click(s, "b1");
    s = select(w, m);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(ticked(s, 0));
    tick(s, 1, true);
    click(s, "close");
    s = select(w, m);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(ticked(s, 0));
    EXPECT_FALSE(ticked(s, 1)) << "the abandoned tick is gone";
    // The total is rebuilt from the applied tick alone: 10 from candidate 1, without the 20 of the
    // abandoned one.
    EXPECT_EQ(total(s, "txxs6"), "10");
}

TEST_F(FashionCompSelectTest, CandidatePopupAndTheGuidesLookUp) {
    Materials m;
    m.candidates = {{1, 10}, {2, 20}};
    FashionCompSelect* s = openWith(m);
    ASSERT_NE(s, nullptr);
    // Clears the messages recorded while opening, so the body read below can only come from the
    // click on the icon.
    forget();
    qv_uiedit::UEComponent* icon = s->rowOf(1)->findChildByName("1", true);
    s->onComponentClicked("1", icon);
    // The request carries the fashion's id, 03 for the bag it lies in, the id of the candidate in
    // row 1, and mode 02, which asks for a candidate's details.
    EXPECT_EQ(lastBody(0x5f16), idHex(item) + "03" + idHex(fashiontest::candidateUid(2)) + "02");
    EXPECT_EQ(s->findToggleByTemplateId(501), nullptr) << "no bag panel";
}

// The look-up takes a template number, finds the bag items that have it and then the row with the
// same unit id. 504 must skip the fashion in slot 0 and reach candidate 3 in row 2; 506 is in the
// bag but has no row, and 999 is not in the bag.
TEST_F(FashionCompSelectTest, TheGuidesLookUpFindsTheRowOfAShownBagItem) {
    quorvel::Packsack* panel = nullptr;
    FashionCompSelect* s = openOverTheBag(panel);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(quorvel::Packsack::getInstance(), panel);
    const struct {
        uint32_t templateId;
        int row;  // -1: none
    } cases[] = {{505, 0}, {504, 2}, {506, -1}, {999, -1}};
    for (const auto& c : cases) {
        ui::UEPToggleButton* found = s->findToggleByTemplateId(c.templateId);
        if (c.row < 0) {
            EXPECT_EQ(found, nullptr) << c.templateId;
            continue;
        }
        EXPECT_EQ(found, s->rowOf(c.row)->findChildByName("an", true)) << c.templateId;
    }
    // The guide taps what it found: that row's candidate is ticked.
    ui::UEPToggleButton* an = s->findToggleByTemplateId(504);
    ASSERT_NE(an, nullptr);
    // The click handler is called directly here, so the toggle has to be switched on by hand
    // first, as a real touch would have done.
    an->setChecked(true);
    s->onComponentClicked("an", an);
    EXPECT_TRUE(ticked(s, 2, "button1"));
    EXPECT_EQ(total(s, "txxs6"), "30");
    // With the panel deleted the look-up must find nothing, although the chooser and its rows are
    // still open.
    delete panel;
    EXPECT_EQ(s->findToggleByTemplateId(505), nullptr) << "the panel gone";
}

// A guide step naming a bag item's template lights that item's tick in the
// chooser: the darkened screen keeps a hole over it.
TEST_F(FashionCompSelectTest, AGuideStepOnABagItemLightsItsTickInTheChooser) {
    quorvel::Packsack* panel = nullptr;
    FashionCompSelect* s = openOverTheBag(panel);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(quorvel::Packsack::getInstance(), panel);
    // Draws the chooser once so that the brightness read below is that of the undarkened screen.
    frame();
    sg2d::SGNode* target = s->rowOf(2)->findChildByName("an", true);
    sg2d::SGNode* other = s->rowOf(0)->findChildByName("an", true);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(other, nullptr);
    // Both ticks are measured before the guide starts. Later checks compare each with its own
    // plain value, since the two rows need not be equally bright.
    const int targetPlain = guidetest::brightnessAt(target), otherPlain = guidetest::brightnessAt(other);
    quorvel::NewPlayerHelper* g = guidetest::startGuideIn(
        *layouts.roots, "[1]\nInitAction=darken create:fashion_select,504,null\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front(), target) << "the material of template 504, not the fashion fed";
    sg2dtest::writeScreenIfAsked("QV_GUIDE_PNG", "guide-fashion-select", targetWidth(), targetHeight());
    EXPECT_NEAR(guidetest::brightnessAt(target), targetPlain, 24) << "the lit box over the tick";
    EXPECT_LT(guidetest::brightnessAt(other), otherPlain - 30) << "another row's tick is darkened";
    // The player's tap on the lit control: the step hears of it.
    const sg2d::SGPoint finger = guidetest::viewPointOf(target, targetHeight());
    uitest::UIFixture::tap(finger.x, finger.y);
    frame();
    frame();
    EXPECT_TRUE(g->getTargets().empty()) << "the touch took the step's target";
    // Ends this guide before the loop below starts others on the same layout.
    g->finish(0);
    frame();
    frame();
    // A template the bag does not show, or no number: the step waits.
    for (const char* element : {"999", "x"}) {
        // The bag panel is still shown here, so the missing target comes from the element itself
        // and not from a missing bag.
        g = guidetest::startGuideIn(*layouts.roots,
                                    std::string("[1]\nInitAction=create:fashion_select,") + element + ",null\nNormalAction=return\n");
        ASSERT_NE(g, nullptr) << element;
        frame();
        frame();
        EXPECT_TRUE(g->getTargets().empty()) << element;
        g->finish(0);
        frame();
        frame();
    }
    delete panel;
}

}  // namespace

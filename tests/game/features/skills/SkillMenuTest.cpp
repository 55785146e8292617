// The skill tree page: where each skill of a list lands on the grid, the
// prerequisite lines, levels and markers, the covers of the rows not open
// yet, the reset and the emblem query, and the detail window it opens.
#include "game/features/skills/SkillMenu.h"

#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/core/UserData.h"
#include "game/features/skills/SkillDetail.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UIComponent.h"
#include "tests/game/features/skills/SkillsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::SkillMenu;
using skillstest::TreeSkill;
using skillstest::countNodes;
using skillstest::lineFrame;

// Fixture for the page's tests. A test opens the page, feeds it a made-up list reply and then
// reads the nodes the page built, so no test calls into the drawing code itself. Slots are named
// by number, as in skillicon24 for row 1, column 3.
class SkillMenuTest : public skillstest::SkillsTest {
protected:
    // Puts a new page on top of the HUD stack and runs a frame. The page has no surface until a
    // list arrives, so the helpers that look up icons, labels or notices may be used only after
    // list().
    SkillMenu* openPage() {
        page = SkillMenu::create();
        hudStack()->addMenu(page, 0);
        frames(1);
        return page;
    }
    // Delivers a list reply and runs a frame. Mind the order of the last two numbers: the second
    // closing number comes before the first, so a call ending in 22, 11 makes ms read 11 and ms1
    // read 22.
    void list(uint16_t points, const std::vector<std::vector<TreeSkill>>& groups, uint16_t second = 2,
              uint16_t first = 1) {
        receive(0x3301, skillstest::listBody(points, groups, second, first));
        frames(1);
    }
    ui::UEPCanvas* icon(int n) { return page->getSurface()->findCanvas("skillicon" + std::to_string(n)); }
    ui::UEPLabel* levelLabel(int n) { return page->getSurface()->findLabel("skilllevel" + std::to_string(n)); }
    // Null when the slot has no marker node at all, which is how a list without groups leaves it.
    // A marker that exists but is hidden is a different state.
    sg2d::SGNode* marker(int n) { return icon(n)->getChildByTag(SkillMenu::kMarkerTag); }
    // Needs both a visible icon and a picture child, because a slot can be visible and still empty
    // when the skill's prerequisite is not in the list.
    bool drawn(int n) { return icon(n)->isVisible() && icon(n)->getChildByTag(SkillMenu::kPictureTag) != nullptr; }
    std::vector<ui::UIComponent*> lines() { return skillstest::treeLines(page->getSurface()); }
    std::string labelText(const char* name) { return page->getSurface()->findLabel(name)->getText(); }
    // Plain text of the k-th child of a notice. A missing child, or one that is not a text, gives
    // "(none)", so a wrong index fails a comparison instead of crashing.
    std::string noticeLine(const char* canvas, int k) {
        sg2d::SGArray* kids = page->getSurface()->findComponent(canvas)->getChildren();
        auto* t = kids != nullptr && uint32_t(k) < kids->count()
                      ? dynamic_cast<quorvel::TextShow*>(kids->objectAtIndex(uint32_t(k)))
                      : nullptr;
        return t != nullptr ? t->getPlainText() : std::string("(none)");
    }
    // Hands the page an action directly and so passes by onComponentClicked, along with the checks
    // made there.
    void act(const std::string& command, int value = 0) {
        ui::Action action(command);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        page->actionPerformed(nullptr, &event);
    }

    // Null until openPage() runs; the test of the row covers relies on that to skip closing a page
    // on its first pass.
    SkillMenu* page = nullptr;
};

TEST_F(SkillMenuTest, OpeningQueriesTheListAndHidesTheSkillArrow) {
    // Raised first, so that the 0 read below can only come from the page's opening.
    quorvel::UserDataSeed::notices(quorvel::g_userData).skillArrowVisible = 1;
    openPage();
    EXPECT_EQ(quorvel::g_userData->notices().skillArrowVisible, 0);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3300});
    EXPECT_EQ(page->getSurface(), nullptr) << "nothing is shown before the list";
}

TEST_F(SkillMenuTest, AListWithoutGroupsLoadsTheLayoutOnly) {
    openPage();
    list(9, {});
    ASSERT_NE(page->getSurface(), nullptr);
    EXPECT_EQ(labelText("tx1"), "");
    EXPECT_EQ(labelText("tx2"), "");
    EXPECT_EQ(marker(11), nullptr);
    EXPECT_TRUE(lines().empty());
}

TEST_F(SkillMenuTest, EachSkillLandsOnItsSlotAndOutsideTheGridNowhere) {
    openPage();
    struct Case {
        uint8_t row, column;
        int slot;
    };
    // A slot is (row + 1) * 10 + column + 1: row 2, column 5 gives 36. Places outside the 3 by 6
    // grid give 0; without that check, column 6 of row 0 would come out as 17.
    const Case cases[] = {{0, 0, 11}, {2, 5, 36}, {1, 3, 24}, {0, 6, 0}, {3, 0, 0}};
    std::vector<TreeSkill> skills;
    uint32_t id = 1;
    for (const Case& c : cases) {
        TreeSkill s;
        s.row = c.row;
        s.column = c.column;
        s.id = id++;
        skills.push_back(s);
    }
    list(3, {skills});
    // Counted over all 18 slots and not just the expected ones, so a skill from outside the grid
    // that landed on some other slot would raise the total above 3.
    int shown = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c) shown += icon(SkillMenu::slotNumber(r, c))->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3) << "column 6 and row 3 are not drawn";
    for (const Case& c : cases) {
        if (c.slot != 0) { EXPECT_TRUE(drawn(c.slot)) << c.slot; }
        EXPECT_EQ(SkillMenu::slotNumber(c.row, c.column), c.slot);
    }
    EXPECT_EQ(labelText("tx2"), " 3");
    EXPECT_EQ(labelText("tx1"), " 7");
}

TEST_F(SkillMenuTest, PrerequisiteLinesByPlaceAndLearning) {
    openPage();
    // Group: two starters (whose prerequisites draw nothing), then the
    // dependants.
    TreeSkill a{0, 0, 1, 1, 1}, b{1, 2, 2, 2, 0};
    a.prerequisite = 2;  // a starter: never a line
    b.prerequisite = 1;
    TreeSkill c{0, 1, 3, 3, 0};
    c.prerequisite = 1;  // same row, from learned column 0: 48 long, frame 19
    TreeSkill d{1, 3, 4, 4, 0};
    d.prerequisite = 2;  // same row, from unlearned column 2: frame 23
    TreeSkill e{1, 0, 5, 5, 0};
    e.prerequisite = 1;  // same column, one row down from a learned one
    TreeSkill f{2, 5, 6, 6, 0};
    f.prerequisite = 99;  // missing: the icon shows empty
    TreeSkill g{2, 4, 7, 7, 0};
    g.prerequisite = 3;  // neither row nor column: nothing
    list(1, {{a, b, c, d, e, f, g}});
    std::vector<ui::UIComponent*> drawnLines = lines();
    // Only c, d and e get a line, found in the order the list names them: c from column 0 to 1, d
    // from column 2 to 3, and e from row 0 down to row 1.
    ASSERT_EQ(drawnLines.size(), 3u);
    EXPECT_EQ(drawnLines[0]->getContentSize().width, 48);
    EXPECT_EQ(lineFrame(drawnLines[0]), "19");
    EXPECT_EQ(drawnLines[1]->getContentSize().width, 48);
    EXPECT_EQ(lineFrame(drawnLines[1]), "23");
    // One row apart, so 34 * 1 + 10 = 44. The length of a vertical line is its width too, as it is
    // for the horizontal ones.
    EXPECT_EQ(drawnLines[2]->getContentSize().width, 44) << "34 per row and 10";
    EXPECT_EQ(lineFrame(drawnLines[2]), "17");
    for (ui::UIComponent* l : drawnLines) EXPECT_EQ(l->getUserFlag(), 1);
    EXPECT_TRUE(icon(36)->isVisible());
    EXPECT_EQ(icon(36)->getChildByTag(SkillMenu::kPictureTag), nullptr);
    // The skill here has a prerequisite that is in the list but in another row and column, so it
    // loses only its line and keeps its picture.
    EXPECT_TRUE(drawn(35));
}

TEST_F(SkillMenuTest, LevelsMarkersAndTheFullyRaisedTag) {
    openPage();
    // The values are row, column, id, icon, level, highest level and whether the skill can be
    // raised; this one stands at 5 of 5.
    TreeSkill full{0, 0, 1, 1, 5, 5};
    TreeSkill raisable{0, 1, 2, 2, 2, 5, 1};
    TreeSkill zeroMax{0, 2, 3, 3, 0, 0, 1};
    TreeSkill closed{0, 3, 4, 4, 0, 5, 0};
    list(4, {{full, raisable, zeroMax, closed}});
    // Slot 15 has no skill and still has its marker. Markers are hidden, not removed, so the
    // visibility checks below have a node to ask.
    for (int n : {11, 12, 13, 14, 15}) ASSERT_NE(marker(n), nullptr) << n;
    EXPECT_EQ(icon(11)->getTag(), 1);
    EXPECT_FALSE(marker(11)->isVisible());
    const sg2d::sgColor3B yellow{255, 255, 0}, green{0, 255, 0}, white{255, 255, 255};
    // Single channels are enough to tell the colours apart: blue is 0 in yellow but 255 in white,
    // and red is 0 only in green.
    auto colour = [&](int n) { return levelLabel(n)->getLabel()->getColor(); };
    EXPECT_EQ(colour(11).r, yellow.r);
    EXPECT_EQ(colour(11).b, yellow.b);
    EXPECT_EQ(levelLabel(11)->getText(), "5/5");
    EXPECT_EQ(icon(12)->getTag(), 0);
    EXPECT_TRUE(marker(12)->isVisible());
    EXPECT_EQ(colour(12).r, green.r);
    // Level and highest level are both 0 here, so comparing the two alone would tag the skill as
    // fully raised.
    EXPECT_EQ(icon(13)->getTag(), 0) << "a highest level of 0 is not fully raised";
    EXPECT_TRUE(marker(13)->isVisible());
    EXPECT_FALSE(marker(14)->isVisible());
    EXPECT_EQ(colour(14).g, white.g);
    EXPECT_EQ(colour(14).r, white.r);
    EXPECT_FALSE(marker(15)->isVisible()) << "an empty slot";

    // A later list keeps each slot's marker, so its pulse runs on from the
    // page's opening and does not start again with every list that arrives.
    sg2d::SGNode* pulsing = marker(12);
    list(0, {{full, raisable, zeroMax, closed}});
    for (int n : {11, 12, 13, 14}) EXPECT_FALSE(marker(n)->isVisible()) << "no points, no marker: " << n;
    list(4, {{full, raisable, zeroMax, closed}});
    EXPECT_EQ(marker(12), pulsing) << "the same marker, its animation running on";
    EXPECT_TRUE(marker(12)->isVisible());
}

TEST_F(SkillMenuTest, TheLastGroupsSizeCoversRowsAndShowsNotices) {
    openPage();
    struct Case {
        size_t size;
        bool panel2, panel3, ms, ms1;
    };
    // The sizes sit on both sides of each limit: up to 4 skills cover both panels, 5 to 10 cover
    // panel3 alone, and 11 cover neither.
    const Case cases[] = {{4, true, true, true, true},
                          {5, false, true, true, false},
                          {10, false, true, true, false},
                          {11, false, false, false, false}};
    for (const Case& c : cases) {
        // A fresh page for each: the covers of an earlier list stay.
        if (page != nullptr) {
            hudStack()->closeMenu();
            frames(1);
        }
        openPage();
        std::vector<TreeSkill> last(c.size);
        for (size_t k = 0; k < c.size; ++k) last[k].id = uint32_t(100 + k);
        // The one skill in the first group must not count. With a last group of 4 the whole list
        // holds 5, and a page that added up the groups would already uncover panel2.
        list(1, {{TreeSkill{}}, last}, 22, 11);
        auto covered = [&](const char* p) { return page->getSurface()->findCanvas(p)->getChildByTag(100) != nullptr; };
        EXPECT_EQ(covered("panel2"), c.panel2) << c.size;
        EXPECT_EQ(covered("panel3"), c.panel3) << c.size;
        EXPECT_EQ(page->getSurface()->findComponent("ms")->isVisible(), c.ms) << c.size;
        EXPECT_EQ(page->getSurface()->findComponent("ms1")->isVisible(), c.ms1) << c.size;
        if (c.ms) {
            EXPECT_EQ(noticeLine("ms", 0), "Opens at 11") << "the second closing number";
            EXPECT_EQ(noticeLine("ms", 1), "t6/227");
        }
        if (c.ms1) { EXPECT_EQ(noticeLine("ms1", 0), "Opens at 22"); }
    }
}

TEST_F(SkillMenuTest, RefreshesKeepOneMarkerAndOnePicturePerSlot) {
    openPage();
    TreeSkill a{0, 0, 1, 1, 1}, b{0, 2, 2, 2, 1}, c{0, 1, 3, 3, 0, 5, 1};
    c.prerequisite = 1;
    list(2, {{a, b, c}});
    const int first = countNodes(page);
    // Sent without a frame between them, so a hundred refreshes pile up before the page is next
    // drawn. Any node added per list and not taken away would show in the count.
    for (int k = 0; k < 100; ++k) receive(0x3301, skillstest::listBody(2, {{a, b, c}}));
    frames(1);
    EXPECT_EQ(countNodes(page), first);
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(SkillMenuTest, ResetAsksFirstAndTheRepliesDecideTheNotice) {
    openPage();
    list(1, {{TreeSkill{}}});
    // Drops the queries sent so far, so the exact comparison below sees only what the confirmation
    // sends.
    forget();
    page->onComponentClicked("resetbutton", nullptr);
    EXPECT_EQ(popUpText(), "t6/144");
    act("confirm");
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x330e});

    forget();
    receive(0x330f);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x3300}) << "success re-queries";
    EXPECT_EQ(noticeText(), "");
    // The result number picks the notice: 17 gives one text and 4 the other, while the "x" sent
    // along is not shown.
    receiveError(0x330f, 17, "x");
    EXPECT_EQ(noticeText(), "t6/55");
    receiveError(0x330f, 4, "x");
    EXPECT_EQ(noticeText(), "t6/56");
}

TEST_F(SkillMenuTest, ResetIsRefusedOnTheSnowAndQuizMaps) {
    openPage();
    list(1, {{TreeSkill{}}});
    for (uint8_t kind : {16, 18}) {
        // Changed after the list has arrived, so the refusal must come from the scene kind as it
        // is when the button is clicked.
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = kind;
        page->onComponentClicked("resetbutton", nullptr);
        EXPECT_EQ(noticeText(), "t6/320");
        EXPECT_EQ(shownPopUp(), nullptr);
    }
    // The scene kind is still 18 from the loop's last pass. The pop-up opens all the same, since
    // the refusal belongs to the click and not to the action.
    act("resetbutton");
    EXPECT_EQ(popUpText(), "t6/144") << "the action opens the confirmation directly";
}

TEST_F(SkillMenuTest, TheEmblemQueryAndItsRefusalInPlainText) {
    openPage();
    list(1, {{TreeSkill{}}});
    forget();
    page->onComponentClicked("wenzhang", nullptr);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3320);
    EXPECT_EQ(out[0].body, "00000000");
    // The query starts a wait, and the refusal has to end it as a success would; the last check of
    // this test holds that.
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    receiveError(0x3321, 1, "<f color=\"ff00ff00\">no</f>");
    EXPECT_EQ(noticeText(), "<f color=\"ff00ff00\">no</f>") << "the server's text is not markup";
    EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
}

TEST_F(SkillMenuTest, AnIconOpensItsDetailOverThePage) {
    openPage();
    TreeSkill s;
    // Four different bytes, so the body sent shows their order: the lowest goes first, giving
    // 04030201.
    s.id = 0x01020304;
    list(1, {{s}});
    forget();
    act("skillSelected", int(s.id));
    frames(1);
    auto* detail = dynamic_cast<quorvel::SkillDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(detail, nullptr);
    // The page stays beneath the detail as the menu to go back to.
    EXPECT_EQ(detail->getPreviousMenu(), page);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3310);
    EXPECT_EQ(out[0].body, "04030201");
}

}  // namespace

// The soul stone page and the effect list: the stone buttons by the
// index-to-canvas table (indices off the table skipped), the obtained
// stone's picture and the placeholder, pressing a stone (by its index
// field), the hint pop-up and its "findNPC", the list's notice and
// refusals, the power value, a second list,
// the effect list on the soul menu's stack (the HUD's without one), the
// guide's stone button, and the effect list's rows.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"
#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulStoneEffectMenu.h"
#include "game/ui/ImageButton.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/soul/stones/SoulStoneTestSupport.h"

namespace {

using quorvel::SoulStoneMenu;
using soulstonetest::Stone;
using soulstonetest::stoneList;

// Page number the hook was last given. Page 0 is a real answer here, so -1 stands for "not
// called".
int g_shownPage = -1;
// Stands in for the tower frame: FindNpcSwitchesAnOpenTowerFrameToItsFirstPage puts its address in
// towerFrameHooks().showPage, and the fixture's TearDown clears that pointer again.
bool showPage(int page) {
    g_shownPage = page;
    return true;
}

class SoulStoneMenuTest : public soulstonetest::SoulStoneTest {
protected:
    // Counts the ImageButtons that are direct children of canvas "hj" + number. A canvas that
    // isn't found and one without children both give 0, so a 0 alone does not prove the canvas
    // exists.
    static uint32_t buttonsIn(SoulStoneMenu* page, int canvas) {
        ui::UEPCanvas* c = page->getSurface()->findCanvas("hj" + std::to_string(canvas));
        uint32_t n = 0;
        sg2d::SGArray* kids = c != nullptr ? c->getChildren() : nullptr;
        for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
            if (dynamic_cast<ui::ImageButton*>(kids->objectAtIndex(i)) != nullptr) ++n;
        }
        return n;
    }
    // Goes through canvasName, so the caller gives the stone's index and not the canvas number:
    // index 6 looks in hj2. Null when the canvas's first child is no ImageButton.
    static ui::ImageButton* buttonOf(SoulStoneMenu* page, uint16_t index) {
        return dynamic_cast<ui::ImageButton*>(page->getCanvasFirstChild(SoulStoneMenu::canvasName(index)));
    }
    // Hands the page the button's own action directly, without a touch. The ASSERT in here leaves
    // just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well. The frame
    // at the end lets the window or pop-up come up before the caller looks.
    void pressStone(SoulStoneMenu* page, uint16_t index) {
        ui::ImageButton* b = buttonOf(page, index);
        ASSERT_NE(b, nullptr) << "stone " << index;
        ui::ActionEvent event(b, b->getAction());
        page->actionPerformed(b, &event);
        frames(1);
    }
    // Index, icon, state and hint, in the order stoneList writes them. State 1 is obtained, so
    // stones 1 and 2 open a detail while 6 and 10 have a hint to show. SetUp writes pictures for
    // icons 5101 and 5102 but none for 5106 and 5110.
    const std::vector<Stone> kFour = {{1, 5101, 1, ""}, {2, 5102, 1, ""}, {6, 5106, 0, "Floor 30"}, {10, 5110, 0, "Far"}};
};

TEST_F(SoulStoneMenuTest, StonesGoIntoTheirCanvasesByTheTableAndIndicesOffItAreSkipped) {
    // Position i holds the canvas number of stone i, and the 0 in front is filler because stones
    // count from 1. Stone 6 gives table[6] = 2, so hj2; stone 10 gives table[10] = 3, so hj3.
    const int table[11] = {0, 1, 5, 6, 8, 9, 2, 4, 7, 10, 3};
    // Runs one past the table to try index 11; the range test in the expectation keeps table[11]
    // from being read.
    for (uint16_t i = 0; i <= 11; ++i) {
        EXPECT_EQ(SoulStoneMenu::canvasOf(i), i >= 1 && i <= 10 ? table[i] : 0) << i;
    }
    // The bad indices 0 and 11 stand before good ones, so this also shows that skipping an entry
    // does not end the loop: stone 10 comes after 11 and still gets its button.
    SoulStoneMenu* page = openStonePage(stoneList({{0, 5101, 1, ""}, {1, 5101, 1, ""}, {6, 5106, 0, "x"},
                                                   {11, 5101, 1, ""}, {10, 5110, 0, "y"}}));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getLayoutNode()->isVisible()) << "shown with its first list";
    uint32_t all = 0;
    for (int c = 1; c <= 10; ++c) all += buttonsIn(page, c);
    EXPECT_EQ(all, 3u) << "0 and 11 get no button";
    EXPECT_EQ(buttonsIn(page, 1), 1u);
    EXPECT_EQ(buttonsIn(page, 2), 1u) << "stone 6 in hj2";
    EXPECT_EQ(buttonsIn(page, 3), 1u) << "stone 10 in hj3";
}

TEST_F(SoulStoneMenuTest, AnObtainedStoneShowsItsPictureAnotherTheFlippedPlaceholder) {
    SoulStoneMenu* page = openStonePage(stoneList(kFour));
    ASSERT_NE(page, nullptr);
    ui::ImageButton* owned = buttonOf(page, 1);
    ui::ImageButton* missing = buttonOf(page, 6);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_NE(owned->getNormalSprite(), nullptr) << "item/5101.png";
    EXPECT_FLOAT_EQ(owned->getScaleY(), 1);
    // A flip turns the picture about its anchor. With anchor y at 1, a flipped button 80 high
    // covers its position up to position + 80, the same span as an unflipped one with anchor y 0.
    // With anchor y 0 the flip would put it outside the canvas.
    EXPECT_FLOAT_EQ(missing->getScaleY(), -1);
    EXPECT_FLOAT_EQ(missing->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(missing->getAnchorPoint().y, 1);
    // The picture file is 64 x 64 and the layout's hj canvases are 80 x 80, so 80 can't come from
    // the picture.
    EXPECT_EQ(owned->getContentSize().width, 80) << "the canvas's size";
}

TEST_F(SoulStoneMenuTest, PressingAStoneOpensItsDetailOrItsHintByTheIndexField) {
    // Stone 2 is missing from the list: stone 6 sits at position 2.
    SoulStoneMenu* page = openStonePage(stoneList({{1, 5101, 1, ""}, {6, 5106, 0, "Floor 30 <b>"}, {3, 5101, 1, ""}}));
    ASSERT_NE(page, nullptr);
    forget();
    ASSERT_NO_FATAL_FAILURE(pressStone(page, 3));
    EXPECT_EQ(SoulStoneMenu::s_selectedStone, 3);
    ASSERT_NE(topDetail(), nullptr) << "stone 3 is obtained";
    // The body in hex: stone 3 as a 16-bit number, low byte first.
    EXPECT_EQ(sentBody(0x6702), "0300");
    // The detail has to be gone before the next press, or the null check on topDetail() below
    // would find this one.
    topDetail()->close();
    frames(2);

    // The list has three entries, so 6 can't be a position in it; the stone is found by its index
    // field. The selected stone changes even though this one is not obtained.
    ASSERT_NO_FATAL_FAILURE(pressStone(page, 6));
    EXPECT_EQ(SoulStoneMenu::s_selectedStone, 6);
    EXPECT_EQ(topDetail(), nullptr) << "never the detail of a stone not obtained";
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_EQ(popUpText(), "Floor 30 <b>") << "the hint, escaped";
    EXPECT_EQ(shownPopUp()->getOkAction()->getCommand(), "findNPC");
    EXPECT_EQ(shownPopUp()->getCancelAction()->getCommand(), "cancel");
}

TEST_F(SoulStoneMenuTest, FindNpcSwitchesAnOpenTowerFrameToItsFirstPage) {
    SoulStoneMenu* page = openStonePage(stoneList(kFour));
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(pressStone(page, 6));
    g_shownPage = -1;
    ASSERT_NO_FATAL_FAILURE(answerPopUp(page, true)) << "no tower frame: nothing";
    EXPECT_EQ(g_shownPage, -1);
    // Setting the hook is what counts as an open tower frame. The first answer used up the pop-up,
    // so the stone is pressed again to get a new one.
    quorvel::towerFrameHooks().showPage = &showPage;
    ASSERT_NO_FATAL_FAILURE(pressStone(page, 6));
    ASSERT_NO_FATAL_FAILURE(answerPopUp(page, true));
    EXPECT_EQ(g_shownPage, 0);
}

TEST_F(SoulStoneMenuTest, TheNoticeAndTheRefusals) {
    // What the server sends and what must follow. Both refusals close the page; the mode decides
    // how the text is shown, 1 in a pop-up and 0 as a red notice.
    struct Case {
        const char* what;
        bool refused;
        nettest::Body body;
        bool popUp, red, closing;
    } cases[] = {
        {"empty notice", false, stoneList(kFour), false, false, false},
        {"a notice", false, stoneList(kFour, "Welcome"), true, false, false},
        {"refused, mode 1", true, soulstonetest::refusal("No stones", 1), true, false, true},
        {"refused, mode 0", true, soulstonetest::refusal("No stones", 0), false, true, true},
    };
    // A refusal closes the page, so each case opens a soul menu of its own and closes it at the
    // end.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        quorvel::SoulMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        press(menu->getSurface(), "num3", menu);
        frames(1);
        auto* page = dynamic_cast<SoulStoneMenu*>(menu->getStonePage());
        ASSERT_NE(page, nullptr);
        // The last argument is the reply's flag: 0 for a list, 1 for a refusal, whose body is then
        // a text and a mode.
        receive(0x6701, c.body, c.refused ? 1 : 0);
        frames(1);
        EXPECT_EQ(shownPopUp() != nullptr, c.popUp);
        EXPECT_EQ(noticeRgb() == 0xff0000, c.red);
        EXPECT_EQ(page->isClosing(), c.closing);
        if (c.popUp) {
            EXPECT_EQ(popUpText(), c.refused ? "No stones" : "Welcome");
        }
        // A pop-up left standing would be taken for the next case's in its shownPopUp() check.
        if (shownPopUp() != nullptr) {
            ASSERT_NO_FATAL_FAILURE(answerPopUp(page, true));
        }
        menu->close();
        frames(3);
    }
}

TEST_F(SoulStoneMenuTest, ThePowerValueAndItsRefusal) {
    SoulStoneMenu* page = openStonePage(stoneList(kFour));
    ASSERT_NE(page, nullptr);
    nettest::Body power;
    power.u32(1260);
    receive(0x6710, power);
    EXPECT_EQ(labelText(page->getSurface(), "shili1"), "1260");
    receiveError(0x6710, 1, "Later");
    frames(1);
    EXPECT_EQ(labelText(page->getSurface(), "shili1"), "1260") << "the label keeps its text";
    EXPECT_EQ(noticeRgb(), 0xff0000);
}

TEST_F(SoulStoneMenuTest, ASecondListStacksItsButtonsOverTheFirst) {
    SoulStoneMenu* page = openStonePage(stoneList(kFour));
    ASSERT_NE(page, nullptr);
    receive(0x6701, stoneList(kFour));
    EXPECT_EQ(buttonsIn(page, 1), 2u);
}

TEST_F(SoulStoneMenuTest, TheEffectListGoesOnTheSoulMenusStackElseTheHuds) {
    SoulStoneMenu* page = openStonePage(stoneList(kFour));
    ASSERT_NE(page, nullptr);
    quorvel::SoulMenu* menu = quorvel::SoulMenu::getCurrent();
    click(page->getSurface(), page, "b1");
    frames(1);
    auto* list = dynamic_cast<quorvel::SoulStoneEffectMenu*>(topWindow());
    ASSERT_NE(list, nullptr);
    // topWindow() looks on the HUD's stack, so together the two checks say that the soul menu's
    // manager holds the list.
    EXPECT_EQ(list->getMenuManage(), menu->getMenuManage());
    click(list->getSurface(), list, "close");
    frames(2);
    EXPECT_EQ(dynamic_cast<quorvel::SoulStoneEffectMenu*>(topWindow()), nullptr);

    // The page inside the tower frame: no soul menu.
    SoulStoneMenu* alone = SoulStoneMenu::create();
    ASSERT_NE(alone, nullptr);
    // Nothing has added this page to a parent, so without a reference of its own it could be freed
    // in the frames below. The release at the end pairs with this.
    alone->retain();
    // The effect list prefers the current soul menu's stack, so that menu must be closed and
    // getCurrent() null before the click can show the fallback.
    menu->close();
    frames(2);
    ASSERT_EQ(quorvel::SoulMenu::getCurrent(), nullptr);
    click(alone->getSurface(), alone, "b1");
    frames(1);
    EXPECT_NE(dynamic_cast<quorvel::SoulStoneEffectMenu*>(topWindow()), nullptr) << "on the HUD's stack";
    alone->release();
}

TEST_F(SoulStoneMenuTest, TheGuideFindsAStoneButtonOnlyOnThePagesSurface) {
    SoulStoneMenu* page = openStonePage(stoneList(kFour));
    ASSERT_NE(page, nullptr);
    const auto find = quorvel::soulMenuHooks().stoneButton;
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find(page->getSurface(), "hj1"), page->getCanvasFirstChild("hj1"));
    // The comparison above would also hold if both sides were null; this rules that out.
    EXPECT_NE(find(page->getSurface(), "hj1"), nullptr);
    // Canvas hj4 belongs to stone 7, which kFour does not list.
    EXPECT_EQ(find(page->getSurface(), "hj4"), nullptr) << "no stone there";
    EXPECT_EQ(find(page->getSurface(), "nothing"), nullptr);
    EXPECT_EQ(find(quorvel::SoulMenu::getCurrent()->getSurface(), "hj1"), nullptr) << "another window's surface";
}

TEST_F(SoulStoneMenuTest, TheEffectListFillsTwoColumnsOrNothing) {
    for (const char* text : {"0", "word", "-2", ""}) EXPECT_EQ(quorvel::SoulStoneEffectMenu::rowCount(text), 0) << text;
    EXPECT_EQ(quorvel::SoulStoneEffectMenu::rowCount(" 5 "), 5);
    quorvel::SoulStoneEffectMenu* list = quorvel::SoulStoneEffectMenu::create();
    ASSERT_NE(list, nullptr);
    qv_uiedit::UEComponent* nr = list->getSurface()->findComponent("nr");
    std::vector<quorvel::TextShow*> rows;
    sg2d::SGArray* kids = nr->getChildren();
    for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(kids->objectAtIndex(i))) rows.push_back(t);
    }
    // Matches the "5" that soulstonetest::texts returns for id 1000.
    ASSERT_EQ(rows.size(), 5u);
    const float w = nr->getContentSize().width;
    // Line heights are cut to whole units, so the expected positions are multiples of the
    // truncated height.
    const float h = float(int(rows[0]->getContentSize().height));
    const int lines[5] = {1, 1, 2, 2, 3};
    for (int r = 0; r < 5; ++r) {
        // Even rows go left and odd rows right. With nr 560 wide, row 0 starts at 15 and row 1 at
        // 15 + 280 = 295.
        EXPECT_FLOAT_EQ(rows[r]->getPositionX(), 15 + (r % 2) * w / 2) << r;
        EXPECT_FLOAT_EQ(rows[r]->getPositionY(), lines[r] * h) << r;
    }
}

}  // namespace

// The awakening page, its attribute panes and material cells, and the set
// tip: the level-0 awakening without a box, the checks in their order, the
// two confirmations, the level-4 marks, the panes' titles and columns, the
// counts' colours, and the tip's size.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemWake.h"
#include "game/features/enhancement/ItemWakeDetail.h"
#include "game/net/WakeMaterialsResponse.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/game/features/enhancement/EnhancementTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using enhancetest::Body;
using enhancetest::WakeBody;
using quorvel::ItemWake;

// One text of a pane with its place, cut to whole units, so that a whole pane can be compared as a
// single string.
struct Line {
    std::string text;
    int x, y;
};

// Drives the awakening page through its states. Each 0x7702 reply brings the level, the current
// direction and the materials and attributes of the four directions; toggles "nk22" to "nk25"
// choose directions 1 to 4, and "jxbut" asks for the awakening. Unlike its neighbours this page
// has no surface until the first reply.
class ItemWakeTest : public enhancetest::EnhancementTest {
protected:
    // Returns the page without delivering a state, so its surface is still null. It is null itself
    // if entering, the frame or the page fails.
    ItemWake* open() {
        if (!enter()) return nullptr;
        quorvel::ItemMenuUI* f = openFrame(wear(3, 0x8000 | 0x40000));
        if (f == nullptr) return nullptr;
        f->onComponentClicked("enchantbutton", f->getSurface()->findComponent("enchantbutton"));
        return dynamic_cast<ItemWake*>(f->getCurrentPage());
    }
    void touch(ItemWake* p, const std::string& name) {
        // Before the first reply there is no surface to search, so the handler gets a null
        // component and has to go by the name alone.
        p->onComponentClicked(name, p->getSurface() != nullptr ? p->getSurface()->findComponent(name) : nullptr);
        frame();
    }
    bool shown(ItemWake* p, const std::string& name) { return p->getSurface()->findComponent(name)->isVisible(); }
    std::vector<Line> pane(ItemWake* p, const char* name) {
        std::vector<Line> out;
        qv::UIScrollView* view = p->getSurface()->findScrollPan(name)->getScrollView();
        sg2d::SGArray* all = view->getContentChildren();
        // Content that does not exist gives an empty list. Children other than texts, such as
        // separators, are passed over, so only the written lines are compared, in the order they
        // were added.
        for (uint32_t i = 0; all != nullptr && i < all->count(); ++i) {
            if (auto* t = dynamic_cast<quorvel::TextShow*>(all->objectAtIndex(i))) {
                out.push_back({t->getPlainText(), int(t->getPosition().x), int(t->getPosition().y)});
            }
        }
        return out;
    }
    static std::string joined(const std::vector<Line>& lines) {
        std::string s;
        for (const Line& l : lines) s += l.text + "@" + std::to_string(l.x) + "," + std::to_string(l.y) + ";";
        return s;
    }
};

TEST_F(ItemWakeTest, LevelZeroAwakensWithoutABox) {
    ItemWake* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getSurface(), nullptr) << "no layout before the first state";
    touch(p, "jxbut");
    WakeBody body;
    // Direction 1 has one material and direction 2 has two, so the first cell's name and the
    // second cell's visibility both tell whose materials are shown.
    body.materials[0] = {{9100, "First", 12, 3, 5, 3}};
    body.materials[1] = {{9101, "Second", 12, 3, 5, 3}, {9102, "Third", 12, 3, 5, 3}};
    deliver(0x7702, body.build());
    ASSERT_NE(p->getSurface(), nullptr);
    for (const char* toggle : {"nk22", "nk23", "nk24", "nk25"}) EXPECT_FALSE(shown(p, toggle)) << toggle;
    EXPECT_TRUE(shown(p, "cwts0"));
    EXPECT_EQ(textOf(p->getSurface(), "cailiao0"), "First") << "direction 1's materials";
    EXPECT_FALSE(shown(p, "dj1")) << "one material hides the second cell";
    // At level 0 the cells stay with direction 1 even when another toggle is touched.
    touch(p, "nk23");
    EXPECT_EQ(textOf(p->getSurface(), "cailiao0"), "First") << "level 0 keeps direction 1";
    p->onComponentClicked("nk21", nullptr);  // not a direction
    forget();
    p->onComponentClicked("jxbut", nullptr);
    EXPECT_EQ(shownPopUp(), nullptr);
    // The last byte is the direction. It is 2, from the touch on "nk23", although the cells still
    // show direction 1. At this level the request leaves at once, without a box.
    EXPECT_EQ(lastBody(0x7703), "02" + idHex(unit(0x60)) + "02");
    deliver(0x7704, itemstest::ItemsTest::refusal("Not yet"), 1);
    EXPECT_EQ(noticeText(), "Not yet");
    // A refusal leaves the frame's copy of the item as it was.
    EXPECT_EQ(quorvel::ItemMenuUI::getInstance()->getEquipment()->name, "Iron Sword");
}

TEST_F(ItemWakeTest, TheChecksComeInOrderThenTheConfirmations) {
    ItemWake* p = open();
    ASSERT_NE(p, nullptr);
    WakeBody body;
    body.level = 2;
    body.currentDirection = 3;
    // The lists count from 0 and directions from 1, so this refusal belongs to direction 2. That
    // direction also lacks material, which lets the test see which check comes first.
    body.refusals = {"", "<b>Refused</b>", "", ""};
    body.materials[1] = {{9101, "Dust", 12, 3, 0, 3}};      // lacking and refused
    // A material lists the owned count before the needed one. 65536 does not fit in 16 bits and
    // would become 0 there, which would wrongly read as too few.
    body.materials[2] = {{9102, "Dust", 12, 3, 65536, 3}};  // 65,536 is plenty
    body.materials[3] = {{9103, "Dust", 12, 3, 1, 3}};      // lacking
    deliver(0x7702, body.build());
    forget();
    touch(p, "jxbut");
    EXPECT_EQ(popUpText(), "t20/8") << "no direction chosen";
    const struct {
        const char* toggle;
        const char* notice;
        const char* box;
    } cases[] = {
        {"nk23", "<b>Refused</b>", ""},
        {"nk25", "", "t20/12"},
        {"nk24", "", "Along t20/17 from t20/3 to t20/4?"},
        {"nk22", "", "Change to t20/15 at t20/3?"},
    };
    // The rows go through the checks in order. The server's refusal wins over missing material and
    // opens no box; missing material comes next. Direction 3 is the current one, so it rises from
    // level 2 to 3, named t20/3 and t20/4. Direction 1 is another, so the question is a change
    // that stays at level 2.
    for (const auto& c : cases) {
        // A box left from the round before would be read as this round's, so it is closed first
        // and a frame is run.
        quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(p));
        frame();
        touch(p, c.toggle);
        touch(p, "jxbut");
        if (*c.notice != 0) { EXPECT_EQ(noticeText(), c.notice) << c.toggle; }
        EXPECT_EQ(popUpText(), c.box) << c.toggle;
    }
    EXPECT_TRUE(sent().empty()) << "nothing leaves without the confirmation";
    command(p, "back");
    EXPECT_TRUE(sent().empty());
    // The last toggle touched was "nk22", so the confirmed request ends in direction 1. "back"
    // sent nothing and did not lose that choice.
    command(p, "wake_ok");
    EXPECT_EQ(lastBody(0x7703), "02" + idHex(unit(0x60)) + "01");

    // With 5 as the current direction, direction 1 now counts as the current one too, and the
    // question turns from a change into an advance. No toggle is touched in between, so the choice
    // must come from before the reply.
    body.currentDirection = 5;  // matches every direction
    deliver(0x7702, body.build());
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(p));
    frame();
    touch(p, "jxbut");
    EXPECT_EQ(popUpText(), "Along t20/15 from t20/3 to t20/4?") << "the choice survives a reply";
}

TEST_F(ItemWakeTest, LevelFourMarksTheCurrentDirectionAndClearsTheChoice) {
    ItemWake* p = open();
    ASSERT_NE(p, nullptr);
    WakeBody body;
    body.level = 3;
    body.currentDirection = 2;
    deliver(0x7702, body.build());
    // A choice is made at level 3 so that the reply for level 4 has something to clear.
    touch(p, "nk24");
    EXPECT_EQ(p->getSelectedDirection(), 3);
    body.level = 4;
    deliver(0x7702, body.build());
    EXPECT_EQ(p->getSelectedDirection(), 0);
    for (int d = 1; d <= 4; ++d) {
        // Toggle and mark are numbered differently: direction 2 has the toggle "nk23" but the mark
        // "nk221". Only the current direction's toggle stops taking touches, and its mark is the
        // only one shown.
        ui::UEPToggleButton* t = p->getSurface()->findToggleButton("nk2" + std::to_string(d + 1));
        EXPECT_EQ(t->isTouchEnabled(), d != 2) << d;
        EXPECT_FALSE(t->isChecked()) << d;
        EXPECT_EQ(shown(p, "nk2" + std::to_string(d) + "1"), d == 2) << d;
    }
    EXPECT_TRUE(shown(p, "cwts1"));
    EXPECT_FALSE(shown(p, "dj0")) << "no direction: no materials";
    EXPECT_FALSE(shown(p, "nk53"));
    // A level's name is text 1 plus the level, so level 4 gives t20/5.
    EXPECT_EQ(p->getSurface()->findLabel("jxzt")->getText(), "t20/5");
}

TEST_F(ItemWakeTest, PanelsTitlesColumnsAndCounts) {
    ItemWake* p = open();
    ASSERT_NE(p, nullptr);
    WakeBody body;
    body.level = 1;
    deliver(0x7702, body.build());
    EXPECT_TRUE(shown(p, "cwts2")) << "no current direction";
    // Without a current direction there is nothing to list, so the pane is empty and a hint stands
    // in its place.
    EXPECT_TRUE(pane(p, "nk42").empty());

    body.level = 2;
    body.currentDirection = 1;
    // The lists have odd lengths on purpose: three values of the first kind leave half a row, and
    // the single percentage must fill it instead of starting a new one.
    body.current.kind0 = {{"Attack", 0, 40}, {"<i>Hp</i>", 0, 9}, {"Def", 0, 3}};
    body.current.kind1 = {{"Crit", 1, 5}};
    body.current.ranges = {{"Dmg", 10, 20}, {"Fire", 4, 4}, {"Ice", 2, 2}, {"Wind", 7, 7}};
    body.current.extra = {"Glows"};
    body.current.hasSet = true;
    body.directions[0].kind0 = {{"Attack", 0, 50}};
    body.directions[1].kind0 = {{"Attack", 0, 45}};
    body.materials[0] = {{9100, "Dust", 12, 3, 3, 5}, {9101, "Air", 12, 0, 0, 0}};
    body.materials[1] = {{9102, "Only", 12, 3, 1, 1}};
    deliver(0x7702, body.build());
    EXPECT_FALSE(shown(p, "cwts2"));
    EXPECT_TRUE(shown(p, "nk43")) << "the current record has a set";
    const std::string current = joined(pane(p, "nk42"));
    const std::string lines = "t20/3(t20/15)@110,0;"
                              "Dmg + 10-20@30,20;Fire + 4@200,20;Ice + 2@30,40;Wind + 7@200,40;"
                              "Attack + 40@30,60;<i>Hp</i> + 9@200,60;Def + 3@30,80;Crit + 5%@200,80;"
                              "* Glows@30,100;Wolf Set 1/4@30,";
    // Ranges come first, then the values, two to a row at x 30 and 200 with rows 20 apart. A range
    // with equal ends is written as one number. The extra text takes a row to itself at 100. Only
    // the start is compared, because the height of the set's line is left open.
    EXPECT_EQ(current.substr(0, lines.size()), lines) << current;
    // For the current direction the preview is the next level, so the title goes from t20/3 to
    // t20/4.
    touch(p, "nk22");  // the current direction: the next level's name
    EXPECT_EQ(joined(pane(p, "nk52")), "t20/4(t20/15)@110,0;Attack + 50@30,20;");
    EXPECT_FALSE(shown(p, "nk53")) << "the preview has no set";
    EXPECT_EQ(p->getSurface()->findLabel("shuliang0")->getText(), "3/5");
    EXPECT_EQ(p->getSurface()->findLabel("shuliang1")->getText(), "0/0");
    EXPECT_TRUE(shown(p, "dj1"));
    frame();
    auto red = [](const sg2dtest::RGBA& c) { return c.r > 180 && c.g < 80 && c.b < 80; };
    auto white = [](const sg2dtest::RGBA& c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    ui::UEPLabel* first = p->getSurface()->findLabel("shuliang0");
    ui::UEPLabel* second = p->getSurface()->findLabel("shuliang1");
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(first, 80, 20), red), 10) << "3 of 5 is short";
    // Red means owned is less than needed. 0 of 0 is not less, so that count has to stay white;
    // the white count also proves that the label was drawn at all.
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(second, 80, 20), red), 0) << "0 of 0 is enough";
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(second, 80, 20), white), 10);
    // A change of direction keeps the level, so the title is t20/3 again with the other
    // direction's name. This direction has one material, and the cell that direction 1 filled must
    // go.
    touch(p, "nk23");  // another direction: the present level's name, one material
    EXPECT_EQ(joined(pane(p, "nk52")), "t20/3(t20/16)@110,0;Attack + 45@30,20;");
    EXPECT_FALSE(shown(p, "dj1")) << "the second cell the other direction filled is hidden";
}

TEST_F(ItemWakeTest, TheSetTip) {
    ItemWake* p = open();
    ASSERT_NE(p, nullptr);
    WakeBody body;
    body.level = 1;
    body.currentDirection = 1;
    body.current.hasSet = true;
    body.current.setName = "Wolf <Set>";
    body.directions[1].hasSet = true;
    for (int i = 0; i < 30; ++i) body.directions[1].bonuses.push_back({"Bonus " + std::to_string(i), uint8_t(i % 2), 2});
    deliver(0x7702, body.build());
    // The tips below read the page's own materials, so no other reply is delivered while this
    // pointer is in use.
    const auto* reply = p->getMaterials();
    const struct {
        int kind;
        bool empty, cut;
    } cases[] = {{0, false, false}, {2, false, true}, {5, true, false}};
    // Kind 0 takes the current record's set, 2 takes direction 2's, and 5 matches nothing. The
    // height follows the content only up to a limit: 30 bonuses are cut at 300 - 32 = 268, while a
    // tip holding nothing but a title shrinks to that title plus 16 and 7.
    for (const auto& c : cases) {
        quorvel::ItemWakeDetail* tip = quorvel::ItemWakeDetail::create(reply, c.kind);
        ASSERT_NE(tip, nullptr);
        ui::UIScrollViewExt* view = tip->getView();
        ASSERT_NE(view, nullptr);
        sg2d::SGArray* content = view->getContentChildren();
        const uint32_t n = content != nullptr ? content->count() : 0;
        const float height = view->getContentSize().height;
        if (c.empty) {
            EXPECT_EQ(n, 0u) << "kind 5";
            EXPECT_EQ(height, 300 - 32) << "an empty view keeps its size";
        } else if (c.cut) {
            EXPECT_EQ(height, 300 - 32) << "cut at the canvas less 32";
            // All 33 children are present although the view is cut, so the rest is reached by
            // scrolling.
            EXPECT_EQ(n, 1u + 1u + 1u + 30u) << "title, separator, header, bonuses";
        } else {
            auto* title = dynamic_cast<quorvel::TextShow*>(content->objectAtIndex(0));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getPlainText(), "Wolf <Set>(1/4)");
            EXPECT_EQ(height, 16 + int(title->getContentSize().height) + 7) << "only the title";
        }
    }
    // The preview's tip needs a chosen direction, and without one the page answers with the same
    // box as "jxbut". The current record's tip on "nk43" needs no choice.
    touch(p, "nk53");
    EXPECT_EQ(popUpText(), "t20/8") << "no direction chosen";
    touch(p, "nk43");
    EXPECT_NE(dynamic_cast<quorvel::ItemWakeDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

}  // namespace

// The fashion composition window: what it asks for and where, the item's
// state on screen (name, bar, the alternative labels, the highest level),
// the material slots and preview after a selection, composing with and
// without warned materials, the results, and the popup below refreshed by
// the item's new id when the window closes.
#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/features/enhancement/FashionTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using fashiontest::Candidate;
using nettest::Body;
using fashiontest::Info;
using fashiontest::Materials;
using quorvel::FashionComp;

// Fixture for the composition window. Its helpers look controls up by layout name and do not check
// for null, so a name missing from the layout crashes the test rather than failing it.
class FashionCompTest : public fashiontest::FashionTest {
protected:
    std::string nameText(FashionComp* w) { return textOf(w->getSurface(), "zbname1"); }
    bool shown(FashionComp* w, const char* name) { return w->getSurface()->findComponent(name)->isVisible(); }
};

// Checks the pure calculations without a window. The selected experience is spent level by level:
// 250 pays 100 and 100, which gains two levels, and the remaining 50 leaves 250 of the third
// level's 300. At 500 all three are paid, and anything above that, such as 9000, gains no more.
TEST(FashionRules, LevelsGainedBarAndMarkup) {
    const std::vector<uint32_t> table = {100, 100, 300};
    const struct {
        int64_t selected;
        int gained;
        int64_t toNext;
    } walks[] = {{0, 0, 100}, {99, 0, 1}, {100, 1, 100}, {250, 2, 250}, {500, 3, 0}, {9000, 3, 0}};
    for (const auto& c : walks) {
        EXPECT_EQ(quorvel::fashion::levelsGained(table, c.selected), c.gained) << c.selected;
        EXPECT_EQ(quorvel::fashion::expToNext(table, c.selected), c.toNext) << c.selected;
    }
    // An empty table must give zero for both, without reading a first entry.
    EXPECT_EQ(quorvel::fashion::levelsGained({}, 0), 0);
    EXPECT_EQ(quorvel::fashion::expToNext({}, 0), 0);
    // Two full u32 levels: a 32-bit sum would wrap and pay for both.
    EXPECT_EQ(quorvel::fashion::levelsGained({0xFFFFFFFFu, 0xFFFFFFFFu}, 0x100000000LL), 1);

    // The share is exp divided by needed, held between 0 and 1: 50 of 200 gives 0.25 and 300 of
    // 200 stays at 1. A need of 0 gives 0 whatever the experience, so there is no division by
    // zero.
    const struct {
        uint32_t exp, needed;
        float share;
    } bars[] = {{50, 200, 0.25f}, {0, 0, 0.0f}, {10, 0, 0.0f}, {300, 200, 1.0f}, {0xFFFFFFFFu, 0xFFFFFFFFu, 1.0f}};
    for (const auto& b : bars) EXPECT_FLOAT_EQ(quorvel::fashion::barFraction(b.exp, b.needed), b.share) << b.exp;

    // Level 0 leaves out the plus part altogether. Quality 9 gets plain white, and angle brackets
    // in a name are escaped so that the name cannot be read as markup.
    const struct {
        std::string name;
        int level, quality;
        std::string markup;
    } names[] = {
        {"Cape", 3, 2, "<f color=\"FF3D84DC\"><f color=\"ff63ff02\">+3<p/></f><f>Cape</f></f>"},
        {"Cape", 0, 5, "<f color=\"FFEB6100\"><f>Cape</f></f>"},
        {"<b>x", 0, 9, "<f color=\"FFFFFFFF\"><f>&lt;b&gt;x</f></f>"},
    };
    for (const auto& n : names) EXPECT_EQ(quorvel::fashion::nameMarkup(n.name, n.level, n.quality), n.markup) << n.name;
}

TEST_F(FashionCompTest, OneWindowAskingWhereTheItemLies) {
    ASSERT_TRUE(enter());
    for (bool inBag : {true, false}) {
        forget();
        quorvel::MenuArgs args;
        // The numbers stand in the order of create()'s parameters: the item's id, whether it lies
        // in the bag, and the level.
        args.numbers = {int64_t(fashiontest::idValue(item)), inBag ? 1 : 0, 3};
        quorvel::MenuController* w = quorvel::MenuOpeners::open(hudStack(), quorvel::items::kFashionComposition, args);
        ASSERT_NE(w, nullptr);
        // The second create names the other place and another level, yet gets the window that is
        // already open. The request checked below still carries the first place, so the later
        // arguments have no effect.
        EXPECT_EQ(FashionComp::create(item, !inBag, 9), w) << "a second create returns the first";
        // Opening through the menu openers gives null instead while a window exists, and the
        // single request counted below shows that nothing was asked twice.
        EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), quorvel::items::kFashionComposition, args), nullptr);
        EXPECT_EQ(lastBody(0x5f10), idHex(item) + (inBag ? "03" : "02"));
        EXPECT_EQ(countSent(0x5f10), 1u);
        hudStack()->closeMenu();
        // The instance is checked only after a frame has run, which lets the closing finish.
        frame();
        EXPECT_EQ(FashionComp::getInstance(), nullptr);
    }
}

// A full bar is 400 wide: 50 of 200 draws 100, a need of 0 draws nothing, and 300 of 200 stops at
// 400. The label beside it still shows the uncapped numbers.
TEST_F(FashionCompTest, TheItemStateOnScreen) {
    const struct {
        int16_t openLevel;
        uint16_t level, maxLevel;
        uint32_t exp, needed;
        float barWidth;
        const char* name;
    } cases[] = {
        {3, 3, 10, 50, 200, 100, "+3 Silk Cape"},
        {20, 0, 10, 0, 0, 0, "Silk Cape"},
        {3, 10, 10, 300, 200, 400, "+10 Silk Cape"},
    };
    for (const auto& c : cases) {
        Info info;
        info.uid = item;
        info.level = c.level;
        info.maxLevel = c.maxLevel;
        info.exp = c.exp;
        info.expNeeded = c.needed;
        FashionComp* w = open(c.openLevel, true, &info);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->getSurface(), nullptr);
        EXPECT_EQ(nameText(w), c.name);
        EXPECT_FLOAT_EQ(w->getSurface()->findCanvas("jingyan")->getContentSize().width, c.barWidth) << c.exp;
        EXPECT_EQ(labelText(w->getSurface(), "exp"), std::to_string(c.exp) + "/" + std::to_string(c.needed));
        // The two label pairs exclude each other, so each case checks that one pair is shown and
        // the other hidden.
        const bool alternative = c.openLevel == 20;
        EXPECT_EQ(shown(w, "hectsy"), !alternative);
        EXPECT_EQ(shown(w, "biaoti"), !alternative);
        EXPECT_EQ(shown(w, "ywhcts"), alternative);
        EXPECT_EQ(shown(w, "biaoti2"), alternative);
        // The top state depends on the level having reached the maximum, not on the bar being
        // full.
        const bool top = c.level == c.maxLevel;
        EXPECT_EQ(shown(w, "zddjtx"), top);
        EXPECT_EQ(shown(w, "xnk"), !top);
        EXPECT_FALSE(shown(w, "xnk1"));
        if (top) {
            // Cleared here so that the empty list of messages below speaks for the two clicks
            // alone.
            forget();
            click(w, "dkuang");
            EXPECT_EQ(noticeText(), "t6/278");
            click(w, "jl");
            EXPECT_EQ(noticeText(), "t6/278");
            EXPECT_TRUE(sent().empty()) << "nothing asked or composed at the highest level";
        }
        // With nothing selected no level is gained, so both sides of the arrow show the current
        // level.
        EXPECT_EQ(textOf(w->getSurface(), "tjy2"), std::to_string(c.level) + "->" + std::to_string(c.level));
        hudStack()->closeMenu();
        frame();
    }
}

// A state is stored in the record whatever item it names, but the screen follows the window's own
// item. A flagged answer carries a reason instead of a state; the reason is shown as it came,
// angle brackets included, and the window closes.
TEST_F(FashionCompTest, AnotherItemsStateIsKeptButNotDrawnAndARefusalCloses) {
    FashionComp* w = open();
    ASSERT_NE(w, nullptr);
    Info other;
    other.uid = unit(0x71);
    other.name = "Other";
    deliver(0x5f11, other.build());
    EXPECT_EQ(w->getRecord()->uid(), other.uid);
    EXPECT_EQ(nameText(w), "+5 Silk Cape");
    deliver(0x5f11, refusal("gone <i>"), 1);
    EXPECT_EQ(noticeText(), "gone <i>");
    frame();
    EXPECT_EQ(FashionComp::getInstance(), nullptr);
}

TEST_F(FashionCompTest, NextAndOtherItemsOpenTheirPopups) {
    Info info;
    info.uid = item;
    info.next = true;
    info.extraIcons = {12, 13, 12};
    FashionComp* w = open(3, true, &info);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(w, "xnk1"));
    EXPECT_NE(w->getSurface()->findCanvas("zb5")->getChildrenCount(), 0u);
    ui::UEPScrollPan* pane = w->getSurface()->findScrollPan("ewhdgdk");
    // Icon 12 appears twice in the list and still gets two entries, so the pane has one entry for
    // each item and not for each icon.
    EXPECT_EQ(pane->getScrollView()->getContentCount(), 3u);
    forget();
    command(w, "nextitem");
    ui::Action other("otheritem");
    // The action's value is an index into the other items. With three of them 2 is the last valid
    // one, and 3 must be ignored.
    other.setValue(2);
    ui::ActionEvent event(nullptr, &other);
    w->actionPerformed(nullptr, &event);
    other.setValue(3);
    w->actionPerformed(nullptr, &event);
    const std::vector<worldtest::Sent> asked = sent(2);
    ASSERT_EQ(asked.size(), 2u) << "an index past the list opens nothing";
    // Skips the fashion's own id, 16 hex digits, and the 2 digits of its place. What is left is
    // the id of the item described and the mode, 03 for the next item and 04 for another one.
    EXPECT_EQ(asked[0].body.substr(16 + 2), "591b000000000000" "03");
    EXPECT_EQ(asked[1].body.substr(16 + 2), "4c1f000000000000" "04");
}

TEST_F(FashionCompTest, CandidatesAreAskedOncePerRecordAndDroppedWhileSelecting) {
    const struct {
        int16_t openLevel;
        const char* notice;
    } empties[] = {{3, "t6/279"}, {20, "t6/506"}};
    for (const auto& e : empties) {
        FashionComp* w = open(e.openLevel);
        ASSERT_NE(w, nullptr);
        // Materials without candidates opens no chooser. The player gets a notice instead, worded
        // by the level the window was opened with.
        EXPECT_EQ(select(w, Materials()), nullptr);
        EXPECT_EQ(noticeText(), e.notice);
        hudStack()->closeMenu();
        frame();
    }
    FashionComp* w = open();
    Materials m;
    m.candidates = {{1, 40}, {2, 60}};
    forget();
    quorvel::FashionCompSelect* s = select(w, m);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(countSent(0x5f12), 1u);
    EXPECT_EQ(lastBody(0x5f12), idHex(item) + "03");
    Materials more = m;
    more.candidates.push_back({3, 80});
    // An answer that comes while the chooser is open must not replace the list, or the record
    // would no longer match the rows and ticks on screen.
    deliver(0x5f13, more.build());
    EXPECT_EQ(w->getRecord()->candidates().size(), 2u) << "a list while selecting is dropped";
    click(s, "close");
    EXPECT_EQ(w->getSelectWindow(), nullptr);
    // Cleared so that a repeated request for the candidates would show up below.
    forget();
    EXPECT_NE(select(w, m), nullptr);
    EXPECT_TRUE(sent().empty()) << "the loaded list is reused";
}

// Ticks rows 0 and 2 and leaves out row 1, so the slots, the sums and the message must all follow
// the selection and not the candidate list.
TEST_F(FashionCompTest, AppliedSelectionFillsSlotsPreviewAndBonus) {
    FashionComp* w = open();
    ASSERT_NE(w, nullptr);
    Materials m;
    m.candidates = {{1, 40}, {2, 60}, {3, 150}};
    quorvel::FashionCompSelect* s = select(w, m);
    ASSERT_NE(s, nullptr);
    tick(s, 0, true);
    tick(s, 2, true);
    click(s, "b1");
    EXPECT_EQ(w->getSelectWindow(), nullptr);
    int icons = 0, plus = 0;
    for (int n = 1; n <= 12; ++n) {
        ui::UEPCanvas* slot = w->getSurface()->findCanvas(std::to_string(n));
        const bool icon = slot->getChildByTag(FashionComp::kMaterialTag) != nullptr;
        const bool mark = slot->getChildByTag(FashionComp::kPlusTag) != nullptr;
        // Each of the twelve slots holds either a material's icon or a plus mark, never both and
        // never neither. Two ticks therefore give two icons and ten marks.
        EXPECT_NE(icon, mark) << n;
        icons += icon;
        plus += mark;
    }
    EXPECT_EQ(icons, 2);
    EXPECT_EQ(plus, 10);
    EXPECT_EQ(labelText(w->getSurface(), "tjy1"), "190");
    // The selection is worth 40 + 150 = 190. That pays the first level's 100 but not the second's,
    // so level 5 rises to 6.
    EXPECT_EQ(textOf(w->getSurface(), "tjy2"), "5->6 Levels +1");
    EXPECT_NE(textOf(w->getSurface(), "nk3").find("Attack+10(+5)"), std::string::npos) << "levelBonus[0]";
    forget();
    click(w, "jl");
    // After the id and the place comes the count as two bytes, low byte first, and then the chosen
    // ids in row order. Candidate 2 was not ticked and must not appear.
    EXPECT_EQ(lastBody(0x5f14), idHex(item) + "03" + "0200" + idHex(fashiontest::candidateUid(1)) +
                                     idHex(fashiontest::candidateUid(3)));
}

TEST_F(FashionCompTest, ComposingWarnedEmptyAndTheResults) {
    coretest::RecordedSound sound;
    // Counts the level-up sound among the recorded calls, leaving out looped ones. The count runs
    // over the whole test, so the later checks expect running totals.
    auto levelUpSounds = [&sound] {
        int n = 0;
        for (const std::string& c : sound.output.calls) {
            n += c.find("playEffect ") == 0 && c.find("/bsxq.mp3") != std::string::npos &&
                 c.find(" loop") == std::string::npos;
        }
        return n;
    };
    // Opened with the item outside the bag, which is why the messages below carry place 02.
    FashionComp* w = open(3, false);
    ASSERT_NE(w, nullptr);
    forget();
    click(w, "jl");
    EXPECT_EQ(lastBody(0x5f14), idHex(item) + "02" + "0000") << "no selection still composes";
    Materials m;
    // The third value marks the candidate as one to warn about. Composing with it first asks the
    // player: "back" sends nothing, and only "comp" sends the request.
    m.candidates = {{1, 40, 1}};
    quorvel::FashionCompSelect* s = select(w, m);
    ASSERT_NE(s, nullptr);
    tick(s, 0, true);
    click(s, "b1");
    forget();
    click(w, "jl");
    EXPECT_EQ(popUpText(), "t6/277");
    EXPECT_EQ(countSent(0x5f14, 0), 0u);
    command(w, "back");
    EXPECT_EQ(countSent(0x5f14, 0), 0u);
    command(w, "comp");
    EXPECT_EQ(countSent(0x5f14), 1u);

    deliver(0x5f15, refusal("busy"), 1);
    EXPECT_EQ(noticeText(), "busy");
    deliver(0x5f15, Body().id(1));  // cut short: changes nothing
    EXPECT_EQ(levelUpSounds(), 0) << "a refused or cut answer plays nothing";
    forget();
    const quorvel::UnitId second = unit(0x72);
    // The answer names a new id for the item. The window takes it over and asks for the state
    // again under it, with the place unchanged.
    deliver(0x5f15, Body().id(fashiontest::idValue(second)).u8(2));
    EXPECT_EQ(w->getItemUid(), second);
    EXPECT_EQ(lastBody(0x5f10), idHex(second) + "02");
    bool levelUp = false;
    // The animation is added straight to the surface's root, so its direct children are enough to
    // search. The array is checked for null before it is used.
    sg2d::SGArray* shown = w->getSurface()->getRoot()->getChildren();
    for (uint32_t i = 0; shown != nullptr && i < shown->count(); ++i) {
        levelUp = levelUp || dynamic_cast<ui::SimpleAnimat*>(shown->objectAtIndex(i)) != nullptr;
    }
    EXPECT_TRUE(levelUp) << "result 2 plays the level-up animation";
    EXPECT_EQ(levelUpSounds(), 1) << "and its sound, once, not looped";
    EXPECT_EQ(w->getTip(), nullptr);
    // Result 1 is shown as a tip, but only once the state after the composition has arrived. Until
    // then there is nothing current to show in it.
    deliver(0x5f15, Body().id(fashiontest::idValue(second)).u8(1));
    EXPECT_EQ(w->getTip(), nullptr) << "the tip waits for the new state";
    Info info;
    info.uid = second;
    info.level = 6;
    deliver(0x5f11, info.build());
    frame();
    ASSERT_NE(w->getTip(), nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), w->getTip());
    EXPECT_EQ(levelUpSounds(), 2) << "the tip plays it too";
    EXPECT_FALSE(w->getRecord()->candidatesLoaded()) << "a new state asks for the list again";
    forget();
    click(w->getTip(), "2");
    // The tip's icon asks about the fashion itself, so the new id stands in both places and the
    // mode is 01.
    EXPECT_EQ(lastBody(0x5f16), idHex(second) + "02" + idHex(second) + "01");
    hudStack()->closeMenu();
    frame();
}

TEST_F(FashionCompTest, ANewStateClosesTheSelectionAndTheTip) {
    FashionComp* w = open();
    ASSERT_NE(w, nullptr);
    Materials m;
    m.candidates = {{1, 40}};
    quorvel::FashionCompSelect* s = select(w, m);
    ASSERT_NE(s, nullptr);
    // The new state closes the chooser, and the test still touches it afterwards. This extra
    // reference keeps it alive until the release at the end.
    s->retain();
    Info info;
    info.uid = item;
    deliver(0x5f11, info.build());
    EXPECT_EQ(w->getSelectWindow(), nullptr);
    EXPECT_TRUE(s->isClosing());
    tick(s, 0, true);  // a late touch finds no record
    click(s, "b1");
    frame();
    EXPECT_NE(hudStack()->getCurrentMenu(), s);
    s->release();
}

// The popup underneath was opened for an item whose id the composition replaces. The answer with
// the new id must come before the close, because closing uses it to find the item the popup shows
// next.
TEST_F(FashionCompTest, ClosingRefreshesThePopupBelowByTheNewId) {
    ASSERT_TRUE(enter());
    quorvel::PropItemDisplay* before = wear(0, 0, 0x70, "Before");
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createForOwnItem(before, 1, 0, 1);
    popup->retain();
    popups.push_back(popup);
    hudStack()->addMenu(popup, 0);
    frame();
    FashionComp* w = FashionComp::create(item, false, 3);
    hudStack()->addMenu(w, 0);
    Info info;
    info.uid = item;
    deliver(0x5f11, info.build());
    quorvel::PropItemDisplay* after = wear(1, 0, 0x73, "After");
    // Result 0 changes only the id, so no tip stands between the window and the close below.
    deliver(0x5f15, Body().id(fashiontest::idValue(unit(0x73))).u8(0));
    click(w, "close");
    frame();
    EXPECT_EQ(FashionComp::getInstance(), nullptr);
    EXPECT_EQ(popup->getItem(), after);
}

// Drawn headless: the chosen material's icon sits in the first slot.
TEST_F(FashionCompTest, TheWindowDrawsTheChosenMaterialInItsSlot) {
    FashionComp* w = open();
    ASSERT_NE(w, nullptr);
    Materials m;
    m.candidates = {{1, 40}};
    quorvel::FashionCompSelect* s = select(w, m);
    ASSERT_NE(s, nullptr);
    tick(s, 0, true);
    click(s, "b1");
    for (int i = 0; i < 3; ++i) frame();
    ui::UEPCanvas* slot = w->getSurface()->findCanvas("1");
    const sg2dtest::Box b = sg2dtest::boxOf(slot, slot->getContentSize().width, slot->getContentSize().height);
    // Counts a pixel as blue only when it is bright and clearly above its red part, so white and
    // grey do not pass.
    auto blue = [](const sg2dtest::RGBA& p) { return p.b > 150 && p.b > p.r + 40; };
    EXPECT_GT(sg2dtest::countPixels(b, blue), 400) << "icon 12 in slot 1";
    ui::UEPCanvas* empty = w->getSurface()->findCanvas("2");
    const sg2dtest::Box e = sg2dtest::boxOf(empty, empty->getContentSize().width, empty->getContentSize().height);
    // Slot 2 holds only its plus mark. Zero here shows that the blue counted in slot 1 comes from
    // the icon and not from the slot's own artwork.
    EXPECT_EQ(sg2dtest::countPixels(e, blue), 0);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("FASHION_SHOT", "fashion-comp", targetWidth(), targetHeight()));
}

}  // namespace

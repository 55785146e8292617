// The training page: opened by the stable's training reply (and not by a
// refused or damaged one), the kind buttons by the unlock table and again
// on the VIP notice, the bars and numbers of a roll, kept or applied at
// once and stepped one unit a frame, 16-bit totals, the maximum check, the
// refusals by kind and flag, a refused keep, and replies of fewer than four
// bars.
#include "tests/game/features/mounts/training/MountActionsTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/features/mounts/CMountsMore.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"

namespace {

using mountstest::BarValue;
using mountstest::Body;
using mountstest::RollEntry;
using quorvel::CMountsMore;
using quorvel::CMountsUI;

// The fixture opens a training page from a stable and reads it back by component name. Taps go
// straight to the page's click handler and replies are delivered by hand, so each test sets the
// order of presses, replies and frames.
class CMountsMoreTest : public mountstest::MountActionsTest {
protected:
    // The stable with two mounts, its training page opened on these bars.
    CMountsMore* pageWith(const std::vector<BarValue>& bars, uint32_t maximum = 100, uint8_t unlock2 = 1,
                          uint8_t unlock3 = 0) {
        // Some tests call this several times, so the windows of the last call are closed before a
        // new stable is made.
        closeAll();
        stable = stableWith(mounttest::mounts(2));
        if (stable == nullptr) return nullptr;
        press(stable, "b3");
        // The page comes from this reply, not from the press: b3 asks, and 0x6008 with the bars,
        // prices and unlock bytes makes the stable build it.
        deliver(0x6008, mountstest::opening(bars, maximum, unlock2, unlock3));
        frame();
        // Drops what the opening itself sent, so a test that expects nothing sent counts from its
        // own first tap.
        forget();
        return stable->getTrainingPage();
    }
    static std::vector<BarValue> four(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
        return {{"Speed", a}, {"Power", b}, {"Stamina", c}, {"Spirit", d}};
    }
    static void tap(CMountsMore* page, const std::string& name) {
        // The handler is called directly, so a tap also reaches a button that is hidden or
        // covered. The maximum and grey-kind tests rely on this to press buttons in either state.
        page->onComponentClicked(name, page->getSurface()->findComponent(name));
    }
    static float width(CMountsMore* page, int bar, const char* part) {
        qv_uiedit::UEComponent* c = page->barPart(bar, part);
        // A missing part gives -1, which cannot be mistaken for a bar of width 0.
        return c != nullptr ? c->getContentSize().width : -1.0f;
    }
    static bool partShown(CMountsMore* page, int bar, const char* part) {
        qv_uiedit::UEComponent* c = page->barPart(bar, part);
        // A missing part counts as not shown.
        return c != nullptr && c->isVisible();
    }
    static std::string numbers(CMountsMore* page, const std::string& box) {
        qv_uiedit::UEComponent* c = page->getSurface()->findComponent(box);
        sg2d::SGArray* kids = c != nullptr ? c->getChildren() : nullptr;
        if (kids == nullptr || kids->count() == 0) return "<none>";
        return plain(static_cast<sg2d::SGNode*>(kids->objectAtIndex(kids->count() - 1)));
    }
    static std::string barNumbers(CMountsMore* page, int bar) {
        qv_uiedit::UEComponent* c = page->barPart(bar, "max");
        sg2d::SGArray* kids = c != nullptr ? c->getChildren() : nullptr;
        if (kids == nullptr || kids->count() == 0) return "<none>";
        return plain(static_cast<sg2d::SGNode*>(kids->objectAtIndex(kids->count() - 1)));
    }
    // The kind pressed and its roll delivered.
    void rolled(CMountsMore* page, const char* button, const std::vector<RollEntry>& entries) {
        // The roll's body carries no kind, and kinds 1 and 3 treat the same body differently, so
        // the press must come before the reply.
        tap(page, button);
        deliver(0x600a, mountstest::roll(entries));
    }
    // Replaced by each pageWith call. Tests use it after the page opens to read the selected
    // mount, or to check that the stable let go of a closed page.
    CMountsUI* stable = nullptr;
};

TEST_F(CMountsMoreTest, TheTrainingReplyOpensThePageOnTheStablesStackWithItsBarsAndPrices) {
    // The amounts are set before the page opens, and it is expected to show them in shuliang and
    // shuangliang1 without any further notice.
    quorvel::g_userData->setGold(1234);
    quorvel::g_userData->setDiamond(56);
    CMountsMore* page = pageWith(four(40, 0, 100, 150));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(stable->getMenuManage(), page->getMenuManage()) << "the stable's own stack";
    EXPECT_EQ(page->getFullWidth(), 360);
    for (const char* layer : {"huang", "lv", "hong"}) {
        // 360 * 40 / 100 = 144. A value of 150 would give 540, so the width is held at the full
        // 360 while the text still says 150/100. Before a roll the three layers have the same
        // width.
        EXPECT_FLOAT_EQ(width(page, 0, layer), 144.0f) << layer;
        EXPECT_FLOAT_EQ(width(page, 1, layer), 0.0f) << layer;
        EXPECT_FLOAT_EQ(width(page, 3, layer), 360.0f) << layer << ": past the maximum is full";
    }
    EXPECT_EQ(barNumbers(page, 0), "40/100");
    EXPECT_EQ(barNumbers(page, 3), "150/100");
    // pageWith passes no prices, so these three are the default prices of opening(), one for each
    // kind.
    EXPECT_EQ(numbers(page, "p1"), "500");
    EXPECT_EQ(numbers(page, "p2"), "20");
    EXPECT_EQ(numbers(page, "p3"), "50");
    EXPECT_EQ(numbers(page, "shuliang"), "1234");
    EXPECT_EQ(numbers(page, "shuangliang1"), "56");
    EXPECT_FALSE(shown(page->getSurface(), "b4"));
    EXPECT_FALSE(waiting());
}

TEST_F(CMountsMoreTest, ARefusedOrDamagedOpeningMakesNoPage) {
    stable = stableWith(mounttest::mounts(2));
    ASSERT_NE(stable, nullptr);
    press(stable, "b3");
    EXPECT_TRUE(waiting());
    // A non-zero flag makes the body a refusal text instead of a page. The wait begun by the press
    // has to end all the same, or the stable would stay blocked.
    deliver(0x6008, Body().str("no"), 1);
    EXPECT_FALSE(waiting());
    EXPECT_EQ(stable->getTrainingPage(), nullptr);
    // Five bars promised, two sent.
    press(stable, "b3");
    deliver(0x6008, Body().u8(5).str("a").u16(1).str("b").u16(2));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(stable->getTrainingPage(), nullptr);
}

TEST_F(CMountsMoreTest, TheKindButtonsFollowTheUnlockTableAndTheVipNoticeRedrawsThem) {
    // unlock3 of 1 opens both kinds whatever unlock2 says. With unlock3 at 0, unlock2 decides kind
    // 2 alone and kind 3 stays grey. A grey kind swaps its button for the hui one and shows its
    // condition text.
    struct Case {
        uint8_t unlock3, unlock2;
        bool b2, hui2, tiaojian, b3, hui3, tiaojian1;
    };
    const Case cases[] = {
        {1, 0, true, false, false, true, false, false},
        {1, 1, true, false, false, true, false, false},
        {0, 1, true, false, false, false, true, true},
        {0, 0, false, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unlock3 " << int(c.unlock3) << " unlock2 " << int(c.unlock2));
        // The table lists unlock3 first, while pageWith takes unlock2 first.
        CMountsMore* page = pageWith(four(1, 1, 1, 1), 100, c.unlock2, c.unlock3);
        ASSERT_NE(page, nullptr);
        ui::UESurfaceNode* s = page->getSurface();
        EXPECT_EQ(shown(s, "b2"), c.b2);
        EXPECT_EQ(shown(s, "hui2"), c.hui2);
        EXPECT_EQ(shown(s, "tiaojian"), c.tiaojian);
        EXPECT_EQ(shown(s, "b3"), c.b3);
        EXPECT_EQ(shown(s, "hui3"), c.hui3);
        EXPECT_EQ(shown(s, "tiaojian1"), c.tiaojian1);
        // Anything else shown by hand goes back on the VIP notice.
        for (const char* name : {"b2", "hui2", "tiaojian", "b3", "hui3", "tiaojian1"}) {
            s->findComponent(name)->setVisible(true);
        }
        // The states come from the unlock bytes of the opening, not from the byte in the notice:
        // in the last row both kinds stay grey although 3 arrives.
        deliver(0x5608, Body().u8(3));
        EXPECT_EQ(shown(s, "b2"), c.b2);
        EXPECT_EQ(shown(s, "hui2"), c.hui2);
        EXPECT_EQ(shown(s, "hui3"), c.hui3);
        page->close();
        stable->close();
        frame();
        frame();
    }
    // Another pair changes nothing.
    CMountsMore* odd = pageWith(four(1, 1, 1, 1), 100, 0, 2);
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(shown(odd->getSurface(), "b2"));
    EXPECT_TRUE(shown(odd->getSurface(), "hui2")) << "as the layout has it";
}

TEST_F(CMountsMoreTest, AKeptRollPreviewsThenStepsTheBarsOneUnitAFrame) {
    CMountsMore* page = pageWith(four(40, 30, 60, 20));
    ASSERT_NE(page, nullptr);
    tap(page, "b1");
    EXPECT_TRUE(waiting());
    const auto trained = sentOf(0x6009, 1);
    ASSERT_EQ(trained.size(), 1u);
    // The request is the kind in one byte followed by the mount's id.
    EXPECT_EQ(trained[0].body, "01" + idHex(stable->getSelectedMount().id));
    // The new totals are 43, 30, 58 and 21: one gain of 3, one unchanged, one loss of 2 and one
    // gain of 1.
    deliver(0x600a, mountstest::roll({{40, 3}, {30, 0}, {60, -2}, {20, 1}}));
    EXPECT_FALSE(waiting());
    ui::UESurfaceNode* s = page->getSurface();
    // A gain: the green mark and layer; nothing for 0; a loss: the red ones.
    EXPECT_TRUE(shown(s, "jia0"));
    EXPECT_FALSE(shown(s, "jiang0"));
    EXPECT_FALSE(shown(s, "jia1"));
    EXPECT_FALSE(shown(s, "jiang1"));
    EXPECT_FALSE(shown(s, "jia2"));
    EXPECT_TRUE(shown(s, "jiang2"));
    EXPECT_EQ(numbers(page, "shuzi0"), "3");
    EXPECT_EQ(numbers(page, "shuzi1"), "0");
    EXPECT_EQ(numbers(page, "shuzi2"), "2");
    // For a gain the yellow stays at the old value and the green reaches the new one: 144 against
    // 360 * 43 / 100 = 154.8, cut to 154. The ten columns between them are what the player sees as
    // the gain.
    EXPECT_FLOAT_EQ(width(page, 0, "huang"), 144.0f);
    EXPECT_FLOAT_EQ(width(page, 0, "lv"), int(360 * 43 / 100));
    EXPECT_TRUE(partShown(page, 0, "lv"));
    EXPECT_FALSE(partShown(page, 0, "hong"));
    EXPECT_FALSE(partShown(page, 1, "lv"));
    EXPECT_FALSE(partShown(page, 1, "hong"));
    // For a loss the yellow drops at once to the new value, 208.8 cut to 208, and the red shows
    // between 208 and the old 216.
    EXPECT_FLOAT_EQ(width(page, 2, "huang"), int(360 * 58 / 100));
    EXPECT_FLOAT_EQ(width(page, 2, "hong"), 216.0f) << "the red layer keeps the old extent";
    EXPECT_TRUE(partShown(page, 2, "hong"));
    EXPECT_EQ(barNumbers(page, 0), "43/100");
    EXPECT_EQ(barNumbers(page, 2), "58/100");
    // The keep button appears because a roll of kind 1 waits for the player's decision.
    EXPECT_TRUE(shown(s, "b4"));
    ASSERT_NE(s->findComponent("tsbc"), nullptr);
    EXPECT_EQ(s->findComponent("tsbc")->getChildrenCount(), 1u) << "the flash";
    // Not kept: nothing moves.
    for (int i = 0; i < 5; ++i) frame();
    // The preview changes widths and texts, but the displayed values stay at the old ones until
    // the keep is answered.
    EXPECT_EQ(page->getResult().displayed, (std::vector<int>{40, 30, 60, 20}));
    // Kept: the bars step to the new totals, the marks go.
    forget();
    tap(page, "b4");
    const auto kept = sentOf(0x600b, 1);
    ASSERT_EQ(kept.size(), 1u);
    // The keep names the mount alone. Neither the kind nor the totals are sent back.
    EXPECT_EQ(kept[0].body, idHex(stable->getSelectedMount().id));
    EXPECT_FALSE(waiting()) << "the keep waits for nothing";
    deliver(0x600c, Body());
    EXPECT_TRUE(told("Training applied"));
    EXPECT_FALSE(shown(s, "b4"));
    EXPECT_FALSE(shown(s, "jia0"));
    EXPECT_FALSE(shown(s, "shuzi0"));
    // The scheduler starts the steps on the next frame; one unit a frame from then on.
    frame();
    frame();
    EXPECT_EQ(page->getResult().displayed, (std::vector<int>{41, 30, 59, 21}));
    for (int i = 0; i < 4; ++i) frame();
    // Bar 0 needs two more steps to reach 43 and bar 2 one more to reach 58. The frames left over
    // must not carry them past their targets.
    EXPECT_EQ(page->getResult().displayed, (std::vector<int>{43, 30, 58, 21}));
    EXPECT_FLOAT_EQ(width(page, 0, "huang"), int(360 * 43 / 100));
    EXPECT_FLOAT_EQ(width(page, 2, "hong"), int(360 * 58 / 100)) << "the red layer shrank to the yellow";
}

// SPEED kept at 43, then a master's roll of +2 on the old base 40: the bar
// falls to 42, and the marks say so (a red down arrow and 1), not a gain.
TEST_F(CMountsMoreTest, ARollOnAStaleBaseShowsTheMoveTheBarMakes) {
    CMountsMore* page = pageWith(four(40, 30, 60, 20), 100, 1, 1);
    ASSERT_NE(page, nullptr);
    rolled(page, "b1", {{40, 3}, {30, 0}, {60, -2}, {20, 1}});
    tap(page, "b4");
    deliver(0x600c, Body());
    // One frame starts the steps and three more bring bar 0 from 40 to 43, so six leave the bars
    // at rest.
    for (int i = 0; i < 6; ++i) frame();
    ASSERT_EQ(page->getResult().displayed[0], 43);
    // The bases are those of the first roll although bars 0, 2 and 3 have moved since. The marks
    // compare base plus change with the displayed value: 40 + 2 = 42 against 43 is a loss of 1,
    // and 60 + 1 = 61 against 58 a gain of 3.
    rolled(page, "b3", {{40, 2}, {30, 1}, {60, 1}, {20, 2}});
    ui::UESurfaceNode* s = page->getSurface();
    EXPECT_FALSE(shown(s, "jia0"));
    EXPECT_TRUE(shown(s, "jiang0"));
    EXPECT_EQ(numbers(page, "shuzi0"), "1");
    EXPECT_EQ(barNumbers(page, 0), "42/100");
    EXPECT_TRUE(partShown(page, 0, "hong")) << "the loss between the red and the yellow";
    EXPECT_FALSE(partShown(page, 0, "lv"));
    // STAMINA kept at 58, rolled to 61: a gain of 3.
    EXPECT_TRUE(shown(s, "jia2"));
    EXPECT_EQ(numbers(page, "shuzi2"), "3");
    // POWER 30 to 31 as the server says.
    EXPECT_TRUE(shown(s, "jia1"));
    EXPECT_EQ(numbers(page, "shuzi1"), "1");
}

TEST_F(CMountsMoreTest, KindThreeIsAppliedAtOnceAndAWrappedTotalStepsDown) {
    CMountsMore* page = pageWith(four(30, 65530, 5, 5), 100, 1, 1);
    ASSERT_NE(page, nullptr);
    // A negative change travels as its 16-bit pattern: -5 is sent as 65531, and 30 + 65531 wraps
    // to 25.
    rolled(page, "b3", {{30, -5}, {65530, 10}, {5, 0}, {5, 1}});
    ui::UESurfaceNode* s = page->getSurface();
    EXPECT_EQ(page->getResult().totals[1], 4) << "65530 + 10 in 16 bits";
    EXPECT_FALSE(shown(s, "b4")) << "nothing to keep";
    EXPECT_TRUE(told("Training applied"));
    EXPECT_EQ(s->findComponent("tsbc")->getChildrenCount(), 0u) << "no flash for kind 3";
    frame();  // the steps start
    // The first frame only starts the steps, so the value has not moved yet. Four more give 26 and
    // a fifth gives 25.
    EXPECT_EQ(page->getResult().displayed[0], 30);
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(page->getResult().displayed[0], 26);
    frame();
    EXPECT_EQ(page->getResult().displayed[0], 25) << "30 to 25 in five frames";
    EXPECT_EQ(page->getResult().displayed[2], 5);
    EXPECT_EQ(page->getResult().displayed[3], 6);
    EXPECT_TRUE(shown(s, "jiang0")) << "the marks stay";
    EXPECT_EQ(numbers(page, "shuzi0"), "5");
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(page->getResult().displayed[0], 25) << "stopped at its target";
    // The next roll starts from what the bars show.
    rolled(page, "hui3", {{25, 2}, {4, 0}, {5, 0}, {6, 0}});
    // No frame has run since the second roll, so bar 0 still shows 25. Bar 1 is still on its long
    // way down from 65530 to 4 when this roll arrives.
    EXPECT_EQ(page->getResult().displayed[0], 25);
    const auto both = sentOf(0x6009, 2);
    ASSERT_EQ(both.size(), 2u);
    // With kind 3 open, hui3 sends the same kind byte as b3.
    EXPECT_EQ(both.back().body.substr(0, 2), "03");
}

TEST_F(CMountsMoreTest, AllAtTheMaximumSendsNothingAndTheCheckReadsTheOpeningOnly) {
    // 120 is above the maximum of 100 and still counts as being at it.
    CMountsMore* page = pageWith(four(100, 120, 100, 100));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isAllMax());
    for (const char* button : {"b1", "b2", "hui2", "b3", "hui3"}) tap(page, button);
    frame();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(told("All at the maximum"));
    // One short: training goes out, and a roll up to the maximum does not stop it.
    CMountsMore* other = pageWith(four(100, 99, 100, 100));
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->isAllMax());
    rolled(other, "b1", {{100, 0}, {99, 1}, {100, 0}, {100, 0}});
    tap(other, "b4");
    deliver(0x600c, Body());
    forget();
    // The first roll and its keep brought the second bar to 100, yet the request goes out, because
    // the check still reads the 99 of the opening.
    tap(other, "b1");
    EXPECT_EQ(sentOf(0x6009, 1).size(), 1u);
}

TEST_F(CMountsMoreTest, RefusalsAreToldByKindAndFlagAndChangeNothing) {
    CMountsMore* page = pageWith(four(40, 30, 60, 20));
    ASSERT_NE(page, nullptr);
    rolled(page, "b1", {{40, 3}, {30, 0}, {60, -2}, {20, 1}});
    // A copy taken while a roll is waiting to be kept. The three refusals below must leave that
    // roll and its keep button as they are.
    const std::vector<int> totals = page->getResult().totals;
    // Kind 1: a red notice.
    tap(page, "b1");
    deliver(0x600a, Body().str("Not enough gold"), 2);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(told("Not enough gold"));
    EXPECT_EQ(shownPopUp(), nullptr);
    // Kind 2: flag 13 asks nothing further; other flags offer VIP.
    struct Case {
        uint8_t flag;
        const char* command;
    };
    // The refusal does not say which kind it answers: the same sort of reply gave a notice after
    // b1 and gives a pop-up after b2. The flag then picks the command behind its OK button.
    for (const Case& c : {Case{13, "max"}, Case{4, "no_vip"}}) {
        tap(page, "b2");
        deliver(0x600a, Body().str("<b>Refused</b>"), c.flag);
        quorvel::PopUpUI* p = shownPopUp();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(commandShown(p), c.command);
        EXPECT_EQ(p->getMessageText()->getPlainText(), "<b>Refused</b>") << "the server's text stays text";
        EXPECT_TRUE(p->isListenedBy(stable));
        // The pop-up is closed before the next round, so shownPopUp() cannot return the old one.
        p->markClosed();
        frame();
    }
    EXPECT_EQ(page->getResult().totals, totals);
    EXPECT_TRUE(shown(page->getSurface(), "b4"));
    // A refused keep changes nothing and tells nothing.
    tap(page, "b4");
    // After a refused keep the preview stays up, marks included, and the displayed values do not
    // start to step.
    deliver(0x600c, Body(), 1);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(shown(page->getSurface(), "jia0"));
    EXPECT_EQ(page->getResult().displayed, (std::vector<int>{40, 30, 60, 20}));
    EXPECT_FALSE(told("Training applied"));
}

TEST_F(CMountsMoreTest, FewerThanFourBarsUseOnlyTheirEntries) {
    CMountsMore* none = pageWith({});
    ASSERT_NE(none, nullptr);
    // With no bars there is nothing below the maximum, yet the answer must be false, or an empty
    // page would claim that everything is at the maximum.
    EXPECT_FALSE(none->isAllMax());
    EXPECT_FALSE(none->hasAnyValue());
    EXPECT_FLOAT_EQ(width(none, 0, "huang"), 360.0f) << "the layout's look";
    CMountsMore* two = pageWith({{"Speed", 100}, {"Power", 100}});
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isAllMax()) << "the two present are at the maximum";
    CMountsMore* page = pageWith({{"Speed", 10}, {"Power", 0}}, 100, 1, 1);
    ASSERT_NE(page, nullptr);
    // One non-zero bar is enough, here the 10 beside a 0.
    EXPECT_TRUE(page->hasAnyValue());
    rolled(page, "b3", {{10, 2}, {0, 1}});
    // One frame to start and two steps: 10 goes to 12, while 0 reaches 1 after the first step and
    // stops.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(page->getResult().displayed, (std::vector<int>{12, 1}));
    // Bars 2 and 3 have no entry, so their layers keep the layout's full width and their marks
    // stay hidden.
    EXPECT_FLOAT_EQ(width(page, 2, "huang"), 360.0f);
    EXPECT_FALSE(shown(page->getSurface(), "jia2"));
}

TEST_F(CMountsMoreTest, WithoutASelectedMountNothingIsSentAndNothingWaits) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    CMountsMore* page = CMountsMore::create();
    ASSERT_NE(page, nullptr);
    // The page is put on the stack by hand, with no stable opened, so there is no selected mount
    // whose id a request could carry.
    hudStack()->addMenu(page, 0);
    page->setOpening(quorvel::MountTrainOpening());
    page->showBars();
    for (const char* button : {"b1", "b2", "b3", "b4"}) tap(page, button);
    frame();
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(waiting());
    page->close();
}

TEST_F(CMountsMoreTest, TheStableForgetsAClosedPageAndItsRepliesGoNowhere) {
    CMountsMore* page = pageWith(four(40, 30, 60, 20));
    ASSERT_NE(page, nullptr);
    tap(page, "close");
    frame();
    frame();
    EXPECT_EQ(stable->getTrainingPage(), nullptr);
    // These replies arrive after the page has closed. The stable must take them without a page and
    // without beginning a wait.
    deliver(0x600a, mountstest::roll({{40, 3}}));
    deliver(0x600c, Body());
    deliver(0x5608, Body().u8(1));
    EXPECT_FALSE(waiting());
}

}  // namespace

namespace {

// A grey kind under its condition trains nothing: it says what opens it.
TEST_F(CMountsMoreTest, AGreyKindSaysWhatOpensItAndSendsNothing) {
    // Here unlock2 comes first, as in pageWith, unlike the table of the unlock test.
    struct Case {
        uint8_t unlock2, unlock3;
        const char* button;
        const char* condition;
    } cases[] = {{1, 0, "hui3", "tiaojian1"}, {0, 0, "hui3", "tiaojian1"}, {0, 0, "hui2", "tiaojian"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CMountsMore* page = pageWith(four(1, 1, 1, 1), 100, c.unlock2, c.unlock3);
        ASSERT_NE(page, nullptr);
        auto* label = dynamic_cast<ui::UEPLabel*>(page->getSurface()->findComponent(c.condition));
        ASSERT_NE(label, nullptr);
        // The test layout leaves this label empty. Text set here and then found in the notice
        // shows that the page reads the label itself.
        label->setText("Unlocked at VIP 3");
        forget();
        tap(page, c.button);
        frame();
        EXPECT_TRUE(sentOf(0x6009, 1).empty());
        EXPECT_FALSE(waiting());
        EXPECT_TRUE(told("Unlocked at VIP 3"));
        page->close();
        stable->close();
        frame();
        frame();
    }
    // Open, the same button trains.
    CMountsMore* open = pageWith(four(1, 1, 1, 1), 100, 1, 1);
    ASSERT_NE(open, nullptr);
    forget();
    // The same button now sends a request, so the unlock byte decides between training and the
    // notice, not the button's name.
    tap(open, "hui3");
    EXPECT_EQ(sentOf(0x6009, 1).size(), 1u);
}

}  // namespace

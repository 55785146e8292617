// The guide engine on the missions' HUD: where a guide starts, how its
// steps wait for windows, replies and frames, its control flow, forcing,
// the overlay, the prompts by its targets and the back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sprites/SGSprite.h"
#include "game/core/GameSetData.h"
#include "game/core/UserData.h"
#include "game/core/VipLevelCache.h"
#include "game/net/NetPackage.h"
#include "game/ui/UiStartupConfig.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UEPButton.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/UITextLookup.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIComponent.h"
#include "game/ui/GameMenu.h"
#include "game/world/GameScene.h"
#include "tests/game/world/guide/GuideTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::GuideAction;
using quorvel::NewPlayerHelper;

class NewPlayerHelperTest : public guidetest::GuideTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests can take the HUD and its
    // menu as present.
    void SetUp() override {
        guidetest::GuideTest::SetUp();
        ASSERT_NE(openHud(), nullptr);
    }
    // The task list window's layout, opened on the screen.
    ui::UESurfaceNode* openWindow(const char* name = "renwu/ui_renwu.gui.xml") {
        // The window goes into the game menu and is owned there, not by the guide. Null means the
        // layout did not load, which callers assert on before they use it.
        ui::UESurfaceNode* s = ui::UEEditDecode::shared()->loadSurface(name);
        if (s != nullptr) game->getGameMenu()->addChild(s, 50);
        return s;
    }
    // Looks only at the newest prompt. The arrow is told by its animation type, and that check
    // comes before the sprite check so that an arrow can never pass for the text box.
    static sg2d::SGNode* promptChild(NewPlayerHelper* g, bool wantBox) {
        if (g->getPrompts().empty()) return nullptr;
        for (sg2d::SGNode* c : childrenOf(g->getPrompts().back())) {
            const bool isArrow = dynamic_cast<ui::SimpleAnimat*>(c) != nullptr;
            if (wantBox ? (!isArrow && dynamic_cast<sg2d::SGSprite*>(c) != nullptr) : isArrow) return c;
        }
        return nullptr;
    }
};

TEST_F(NewPlayerHelperTest, AMainGuideBeginsAtItsRestartStep) {
    // Steps 0, 1 and 3 all exist and stop at once with return, so the step number read afterwards
    // shows where the guide began and not where it ran to.
    const std::string steps = "[0]\nInitAction=return\n[1]\nInitAction=return\n[3]\nInitAction=return\n";
    struct Case {
        const char* condition;
        int16_t step;
    } cases[] = {{"RestartFinish=3\n", 3}, {"RestartFinish=0\n", 0}, {"", 0}};
    // The last argument of 1 asks for a restart: RestartFinish=3 begins at step 3, while 0 and a
    // missing entry both begin at step 0.
    for (const Case& c : cases) {
        guideFile("8001.ini", std::string("[Condition]\n") + c.condition + steps);
        NewPlayerHelper* g = NewPlayerHelper::startMainGuide(8001, 2, 1);
        ASSERT_NE(g, nullptr) << c.condition;
        EXPECT_EQ(g->getStep(), c.step) << c.condition;
        // The refused start must leave the running guide alone, which the next line checks by its
        // pointer.
        EXPECT_EQ(NewPlayerHelper::startMainGuide(8001, 0, 0), nullptr) << "one guide at a time";
        EXPECT_EQ(NewPlayerHelper::getInstance(), g);
        // finish clears the instance within the call. The frames after it let the old guide go
        // before the next case starts one.
        g->finish(0);
        EXPECT_EQ(NewPlayerHelper::getInstance(), nullptr);
        frames(2);
    }
    // Without restart a main guide begins at step 1.
    NewPlayerHelper* g = NewPlayerHelper::startMainGuide(8001, 2, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getStep(), 1);
    EXPECT_EQ(g->getParent(), game->getRootLayer());
    EXPECT_EQ(g->getZOrder(), NewPlayerHelper::kZOrder);
}

TEST_F(NewPlayerHelperTest, NoGuideInSceneKind16OrWithoutTheSwitchOrItsFile) {
    // The file is there before the first try, so the null below comes from the scene kind and not
    // from a missing script.
    guideFile("second_5.ini", "[1]\nInitAction=return\n");
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 16;
    EXPECT_EQ(NewPlayerHelper::startSecondGuide(5), nullptr);
    // Back to an ordinary scene, or the checks that follow would pass because of the scene kind
    // alone.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    EXPECT_EQ(NewPlayerHelper::startNamedGuide("missing.ini", 1), nullptr);
    // This name leads out of new_player/ to the system.ini that SetUp wrote, so a file does stand
    // at that path and still no guide starts.
    EXPECT_EQ(NewPlayerHelper::startNamedGuide("../system.ini", 1), nullptr);
    // The switch is rewritten in mid-test and counts for the very next trigger, so it is not fixed
    // at the first start.
    writeRes("system.ini", "[Switch]\nNewPlayerHelper=false\n");
    NewPlayerHelper::triggerSecondGuide(5);
    EXPECT_EQ(guide(), nullptr);
    writeRes("system.ini", "[Switch]\nNewPlayerHelper=true\n");
    NewPlayerHelper::triggerSecondGuide(5);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getSecondGuideId(), 5);
}

TEST_F(NewPlayerHelperTest, TheBackKeyEndsOnlyAGuideThatDoesNotForce) {
    // Both words run while the guide starts: force takes hold and return then leaves the guide
    // standing in its step, so no frame is needed before the key.
    ASSERT_NE(run("[1]\nInitAction=force return\n"), nullptr);
    game->doBackKey();
    EXPECT_NE(guide(), nullptr) << "a forcing guide keeps the back key";
    ASSERT_TRUE(guide()->isForcing());
    // The forcing guide has to be ended by hand, since a second one cannot start while it runs.
    guide()->finish(0);
    frames(2);
    ASSERT_NE(run("[1]\nInitAction=return\n"), nullptr);
    game->doBackKey();
    EXPECT_EQ(guide(), nullptr);
    // With no guide in the way the back key could open the exit layer; a null layer shows that the
    // key was used up.
    EXPECT_EQ(game->getExitLayer(), nullptr) << "the back key went to the guide alone";
}

TEST_F(NewPlayerHelperTest, PendingGuidesStartOnlyWhenTheRunningOneChains) {
    guideFile("8001.ini", "[1]\nInitAction=return\n");
    guideFile("second_5.ini", "[1]\nInitAction=return\n");
    // The same course runs twice and differs only in the value given to finish: 1 chains to the
    // pending guide, 0 does not.
    for (uint8_t chain : {uint8_t(1), uint8_t(0)}) {
        ASSERT_NE(NewPlayerHelper::startMainGuide(8001, 0, 0), nullptr);
        // The trigger comes while the main guide runs, so guide 5 is only noted as pending and
        // getMainGuideId still answers 8001.
        NewPlayerHelper::triggerSecondGuide(5);
        ASSERT_NE(guide(), nullptr);
        EXPECT_EQ(guide()->getMainGuideId(), 8001) << "a main guide is not interrupted";
        EXPECT_EQ(guide()->getPendingGuideId(), 5);
        guide()->finish(chain);
        frames(2);
        if (chain == 1) {
            ASSERT_NE(guide(), nullptr);
            EXPECT_EQ(guide()->getSecondGuideId(), 5) << "it starts when the main guide chains";
            // The chained guide is ended too, so that the second round can start its main guide.
            guide()->finish(0);
            frames(2);
        } else {
            EXPECT_EQ(guide(), nullptr) << "and is dropped without chaining";
        }
    }
}

TEST_F(NewPlayerHelperTest, AWindowWaitCompletesOnItsWindowOnly) {
    // Opened after the step began: the window's own event completes it.
    NewPlayerHelper* g = run("[1]\nInitAction=waitCreateGui:renwu/ui_renwu.gui.xml\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    // The init list is held up by its wait, so the phase stays kInit; it turns kNormal only once
    // that list has been worked through.
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kInit);
    ASSERT_NE(openWindow(), nullptr);
    frames(1);
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kNormal);
    g->finish(0);
    frames(2);

    // Two names joined by a bar never complete on one window.
    g = run("[1]\nInitAction=waitCreateGui:renwu/ui_renwu.gui.xml|x/other.gui.xml\nNormalAction=return\n");
    ASSERT_NE(openWindow(), nullptr);
    frames(2);
    // The whole text with its bar is compared as one name, so opening the first of the two windows
    // does not match it.
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kInit);
    g->finish(0);
    frames(2);

    // Opened between loading a step and beginning it: the name is struck
    // and the step's own begin counts it.
    g = run("[1]\nInitAction=goto:2\n[2]\nInitAction=waitCreateGui:renwu/ui_renwu.gui.xml\nNormalAction=return\n");
    // The goto has already loaded step 2 when run returns, but the step begins only on a later
    // frame. Until then the phase is kIdle, and this is the gap in which the window opens.
    ASSERT_EQ(g->getStep(), 2);
    ASSERT_EQ(g->getPhase(), NewPlayerHelper::kIdle);
    ASSERT_NE(openWindow(), nullptr);
    // The wait itself stays in the list with its first argument replaced by "null"; the next frame
    // begins the step, finds nothing left to wait for and moves on.
    ASSERT_FALSE(g->getLists().init.empty());
    EXPECT_EQ(g->getLists().init.front().args[0], "null");
    frames(1);
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kNormal);
}

TEST_F(NewPlayerHelperTest, AReplyWaitTakesItsTypeAndEndsTheGuideOnAFailureOrTimeout) {
    NewPlayerHelper* g = run("[1]\nInitAction=waitDataSuccess:0X2810\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    // The type is read as hexadecimal, with a capital X as well: 0x2810 is 2 * 4096 + 8 * 256 + 16
    // = 10256.
    EXPECT_EQ(g->getAwaitedPackages(), (std::vector<int32_t>{10256}));
    // The replies are handed to the guide directly, so no connection takes part. This first one
    // has a type nobody waits for and must leave the wait registered.
    nettest::PacketPtr other = nettest::reply(0x2703, nettest::Body());
    g->notifyEvent(other.get(), NewPlayerHelper::kEventPackage, 0);
    frames(1);
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kInit) << "another type changes nothing";
    nettest::PacketPtr ok = nettest::reply(0x2810, nettest::Body());
    g->notifyEvent(ok.get(), NewPlayerHelper::kEventPackage, 0);
    frames(1);
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kNormal);
    // The type leaves the awaited list once its reply came, so a later reply of the same type is
    // not counted for this step.
    EXPECT_TRUE(g->getAwaitedPackages().empty());
    g->finish(0);
    frames(2);

    g = run("[1]\nInitAction=waitDataSuccess:0x2810\nNormalAction=return\n");
    // The 3 makes this reply a refusal. It arrives through notifyErrorReply, and the guide is gone
    // when that call returns, without a frame in between.
    nettest::PacketPtr refused = nettest::reply(0x2810, nettest::Body(), 3);
    g->notifyErrorReply(refused.get(), NewPlayerHelper::kEventPackage, 0);
    EXPECT_EQ(guide(), nullptr) << "a refused reply ends the guide";
    frames(2);

    g = run("[1]\nInitAction=waitDataSuccess:0x2810\nNormalAction=return\n");
    // The limit is tested from both sides: after 90 frames the guide still waits, and one more
    // ends it.
    frames(90);
    EXPECT_NE(guide(), nullptr) << "ninety runs after it registered";
    frames(1);
    EXPECT_EQ(guide(), nullptr) << "the 91st ends the guide";
    frames(2);

    // No frame runs before the check: a type that is no number registers no wait, so the step goes
    // straight through to its normal list.
    g = run("[1]\nInitAction=waitDataSuccess:abc\nNormalAction=return\n");
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kNormal) << "an unreadable type completes at once";
}

TEST_F(NewPlayerHelperTest, SleepCountsItsRuns) {
    struct Case {
        const char* count;
        // The start already makes the first run, so a sleep of n needs n - 1 frames: 3 takes two,
        // 1 takes none, and 0 takes none either.
        int framesToNormal;
    } cases[] = {{"3", 2}, {"1", 0}, {"0", 0}};
    for (const Case& c : cases) {
        NewPlayerHelper* g = run(std::string("[1]\nInitAction=sleep:") + c.count + "\nNormalAction=return\n");
        ASSERT_NE(g, nullptr);
        // The phase is checked before each frame, so a sleep that ends too early fails at the run
        // where it happened.
        for (int i = 0; i < c.framesToNormal; ++i) {
            EXPECT_EQ(g->getPhase(), NewPlayerHelper::kInit) << c.count << " run " << i + 1;
            frames(1);
        }
        EXPECT_EQ(g->getPhase(), NewPlayerHelper::kNormal) << c.count;
        g->finish(0);
        frames(2);
    }
}

TEST_F(NewPlayerHelperTest, ConditionsBranchJumpReturnAndExit) {
    // The guide reads the VIP values every screen reads, not the store's byte.
    quorvel::VipLevelCache::setVipLevel(3);
    // The store says 0 and the cache says 3, so the vip cases below jump only if the guide asks
    // the cache.
    quorvel::UserDataSeed::money(quorvel::g_userData).vipLevel = 0;
    quorvel::g_userData->setBloodSoulHeld(true);
    struct Case {
        // The word behind each condition shows a wrong turn: where a jump is expected, exit would
        // end the guide, and where none is expected, return keeps it at step 1.
        const char* init;
        int16_t step;     // where the guide stands after two frames, -1 ended
        // A return stays in the list when it stops it. Step 5 therefore has 1 word left, and
        // "return sleep:0" keeps both of its words.
        size_t initLeft;  // words left in the init list
    } cases[] = {
        {"nif:inFB,goto:5 exit", 5, 1},
        {"if:inFB,goto:5 return", 1, 1},
        {"if:vip|>|2,goto:5 exit", 5, 1},
        {"if:vip|>=|2,goto:5 return", 1, 1},
        {"if:vip|=|3,goto:5 exit", 5, 1},
        {"if:preStep{0},goto:5 exit", 5, 1},
        {"if:hasXuehun,goto:5 exit", 5, 1},
        {"if:nonsense,goto:5 return", 1, 1},
        {"return sleep:0", 1, 2},
        {"exit return", -1, 0},
    };
    // With level 3 the questions >2 and =3 are yes. The form >= is no comparison the guide knows,
    // so it counts as no although 3 is at least 2, and an unknown word such as nonsense counts as
    // no as well.
    for (const Case& c : cases) {
        NewPlayerHelper* g = run(std::string("[1]\nInitAction=") + c.init + "\n[5]\nInitAction=return\n");
        // For exit the start itself returns null, so there is no guide to step or finish and the
        // case ends here.
        if (c.step < 0) {
            EXPECT_EQ(g, nullptr) << c.init << ": a guide ended while starting is no guide";
            EXPECT_EQ(guide(), nullptr) << c.init;
            continue;
        }
        ASSERT_NE(g, nullptr) << c.init;
        // The goto only loads step 5; frames are needed for it to begin and run into its own
        // return.
        frames(2);
        ASSERT_EQ(guide(), g) << c.init;
        EXPECT_EQ(g->getStep(), c.step) << c.init;
        EXPECT_EQ(g->getLists().init.size(), c.initLeft) << c.init;
        g->finish(0);
        frames(2);
    }
    // The VIP values are shared by the process and would otherwise reach later tests. The last
    // guide here asks only about the blood-soul card.
    quorvel::VipLevelCache::reset();
    // Without a blood-soul card the blood-soul question is no.
    quorvel::g_userData->setBloodSoulHeld(false);
    NewPlayerHelper* g = run("[1]\nInitAction=if:hasXuehun,goto:5 return\n[5]\nInitAction=return\n");
    ASSERT_NE(g, nullptr);
    frames(2);
    EXPECT_EQ(g->getStep(), 1);
    g->finish(0);
    frames(2);
}

TEST_F(NewPlayerHelperTest, DarkeningMasksAtAlpha150UnlessTheDisplayLevelIsLow) {
    NewPlayerHelper* g = run("[1]\nInitAction=darken return\n");
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isDarkened());
    ASSERT_EQ(g->maskWidth(), 800);
    EXPECT_EQ(maskAlpha(g, 10, 10), 150);
    // The last pixel of the 800 x 480 mask, so the darkening covers the screen up to its far
    // corner.
    EXPECT_EQ(maskAlpha(g, 799, 479), 150);
    g->finish(0);
    frames(2);
    // The forced flag makes the level on the next line count in place of the usual one. With level
    // 2 the darken word runs but has no effect.
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).displayLevelForced = 1;
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).forcedDisplayLevel = 2;
    g = run("[1]\nInitAction=darken return\n");
    EXPECT_FALSE(g->isDarkened());
}

TEST_F(NewPlayerHelperTest, AForcingGuideWithoutAPromptEndsAfterTheExitTime) {
    // Nothing is created for the player to touch, so the exit time is what ends this guide.
    // Without it a forcing guide would hold the screen for good.
    NewPlayerHelper* g = run("[1]\nInitAction=force return\n");
    ASSERT_NE(g, nullptr);
    frames(300);
    EXPECT_EQ(guide(), g);
    frames(1);
    EXPECT_EQ(guide(), nullptr) << "the 301st frame";
    frames(2);
    // The guide outlasts as many frames as the exit time and ends on the next one: with 5 it ends
    // on the 6th, as the default does on its 301st.
    g = run("[1]\nInitAction=exitTime:5 force return\n");
    frames(6);
    EXPECT_EQ(guide(), nullptr);
    // exitTime changed the static value, which does not go back when the guide ends.
    NewPlayerHelper::setExitTime(NewPlayerHelper::kDefaultExitTime);
}

TEST_F(NewPlayerHelperTest, TheTextBoxStandsBesideTheArrowAndFlipsToTheLeft) {
    ASSERT_NE(openWindow(), nullptr);
    struct Case {
        const char* spec;
        bool box;
        bool arrow;
        // Unflipped, the box stands 50 to the right of the arrow. Flipped, it moves left by its
        // own width of 120, the width of rw3.png, and by 100 more: 50 - 120 - 100 = -170.
        float dx;  // box x minus arrow x
    } cases[] = {
        {"text=Go|arrow", true, true, 50},
        {"text=Go|arrow|flip", true, true, 50 - 120 - 100},
        {"text=a=b|arrow", false, true, 0},
        {"noTouch|null|arrow", false, false, 0},
    };
    // A text holding a second equals sign gives no box but leaves the arrow. A null in the list
    // suppresses the whole prompt, so the arrow named after it does not appear.
    for (const Case& c : cases) {
        NewPlayerHelper* g =
            run(std::string("[1]\nInitAction=disable:autoParent create:renwu/ui_renwu.gui.xml,js,") + c.spec +
                " return\n");
        ASSERT_NE(g, nullptr) << c.spec;
        // Either may be null by design. The distances are compared only when both are there, and
        // the two checks below hold the cases to what they announce.
        sg2d::SGNode* box = promptChild(g, true);
        sg2d::SGNode* arrow = promptChild(g, false);
        EXPECT_EQ(box != nullptr, c.box) << c.spec;
        EXPECT_EQ(arrow != nullptr, c.arrow) << c.spec;
        if (box != nullptr && arrow != nullptr) {
            EXPECT_FLOAT_EQ(box->getPositionX() - arrow->getPositionX(), c.dx) << c.spec;
            EXPECT_FLOAT_EQ(box->getPositionY() - arrow->getPositionY(), -40) << c.spec;
            // A flipped arrow is mirrored by a negative x scale, so it points the other way
            // without a second picture.
            EXPECT_FLOAT_EQ(arrow->getScaleX(), std::string(c.spec).find("flip") != std::string::npos ? -1 : 1);
        }
        // "noTouch" read before "null" still keeps the target unregistered.
        EXPECT_EQ(g->getTargets().size(), std::string(c.spec).find("noTouch") != std::string::npos ? 0u : 1u)
            << c.spec;
        g->finish(0);
        frames(2);
    }
}

TEST_F(NewPlayerHelperTest, ATouchNoteAppendsItsHintAndLeavesTheTargetUnregistered) {
    ASSERT_NE(openWindow(), nullptr);
    // The percent signs part the note's fields: its text comes first, and the closing touch makes
    // the whole note the thing to touch.
    NewPlayerHelper* g =
        run("[1]\nInitAction=create:renwu/ui_renwu.gui.xml,js,note(%Read%10%10%300%80%touch)\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    // The note is a child of the guide itself, found by its tag, and not part of the window it
    // speaks about.
    auto* note = dynamic_cast<ui::UIComponent*>(g->getChildByTag(NewPlayerHelper::kNoteTag));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getActionValue(), NewPlayerHelper::kTouchValue);
    EXPECT_TRUE(g->getTargets().empty()) << "a note taking any touch registers no target";
    quorvel::TextShow* text = nullptr;
    // The text sits one level deeper, in one of the note's panels, so each panel is asked for it.
    for (sg2d::SGNode* panel : childrenOf(note)) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(panel->getChildByTag(15))) text = t;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->getPlainText().find("Read"), std::string::npos) << text->getPlainText();
    // The script has no step after this one, and the hint added is the touch_to_end text of the
    // global script.
    EXPECT_NE(text->getPlainText().find("Touch to end"), std::string::npos) << text->getPlainText();
    // The note's touch moves the step on.
    note->fireAction();
    frames(2);
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kNormal);
}

TEST_F(NewPlayerHelperTest, PromptsHangOnTheirWindowAndHideWithIt) {
    ui::UESurfaceNode* s = openWindow();
    ASSERT_NE(s, nullptr);
    NewPlayerHelper* g = run("[1]\nInitAction=create:renwu/ui_renwu.gui.xml,js,arrow return\n");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getPrompts().size(), 1u);
    sg2d::SGNode* prompt = g->getPrompts().front();
    // Being a child of the window, the prompt moves and closes with it.
    EXPECT_EQ(prompt->getParent(), s) << "a layout part's prompt goes on its window";
    // The guide takes over the window's visibility on its next frame, so a frame runs after each
    // change before the prompt is asked.
    s->setVisible(false);
    frames(1);
    EXPECT_FALSE(prompt->isVisible());
    s->setVisible(true);
    frames(1);
    EXPECT_TRUE(prompt->isVisible());

    // A row in the content of a list that clips its children: the prompt
    // hangs on the guide itself.
    auto* list = ui::UIComponent::create(100, 60);
    list->setClipChildren(true);
    auto* content = ui::UIComponent::create(100, 200);
    auto* row = ui::UIComponent::create(100, 20);
    content->addChild(row);
    list->addChild(content);
    layer->addChild(list);
    // showPrompt is called directly because these nodes belong to no layout that a script could
    // name. The newest prompt is the last in the list.
    g->showPrompt(row, {"arrow"});
    EXPECT_EQ(g->getPrompts().back()->getParent(), g);
    // Without the clipping the row's own parent takes it.
    list->setClipChildren(false);
    g->showPrompt(row, {"arrow"});
    EXPECT_EQ(g->getPrompts().back()->getParent(), content);
}

TEST_F(NewPlayerHelperTest, AWholeWindowTargetCutsNoHoleAndTheClosedWindowFailsNothingUnforced) {
    ASSERT_NE(openWindow(), nullptr);
    NewPlayerHelper* g = run("[1]\nInitAction=darken create:renwu/ui_renwu.gui.xml,null,arrow return\n");
    ASSERT_NE(g, nullptr);
    // With null in place of a part's name the arrow points at the window as a whole, and no target
    // is registered that would need a hole.
    EXPECT_TRUE(g->getTargets().empty());
    // Samples every 40 pixels both ways, 20 by 12 points; a hole anywhere at this spacing would
    // show as an alpha other than 150.
    for (int y = 0; y < 480; y += 40) {
        for (int x = 0; x < 800; x += 40) ASSERT_EQ(maskAlpha(g, x, y), 150) << x << "," << y;
    }
    // A named part cuts its hole over its rectangle and closes it when touched.
    g->finish(0);
    frames(2);
    g = run("[1]\nInitAction=darken create:renwu/ui_renwu.gui.xml,js,arrow\nNormalAction=return\n");
    // A fatal check, since front() on an empty list below would be undefined.
    ASSERT_EQ(g->getTargets().size(), 1u);
    sg2d::SGNode* js = g->getTargets().front();
    const sg2d::SGPoint corner = js->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGSize size = js->getContentSize();
    // The corner is the part's top left, and mask coordinates run upward, so half the height is
    // taken off to reach the middle. A part 40 high with its corner at 300 is probed at 280.
    EXPECT_EQ(maskAlpha(g, int(corner.x + size.width / 2), int(corner.y - size.height / 2)), 0) << "the hole";
    EXPECT_EQ(maskAlpha(g, int(corner.x) - 5, int(corner.y - size.height / 2)), 150) << "beside it";
    EXPECT_TRUE(g->touchTarget(js, nullptr));
    // The closed hole is filled with 200, darker than the 150 around it, so it does not simply go
    // back to the old mask.
    EXPECT_EQ(maskAlpha(g, int(corner.x + size.width / 2), int(corner.y - size.height / 2)), 200) << "closed";
    // The first touch used the target up, so a second tap cannot move the guide on twice.
    EXPECT_FALSE(g->touchTarget(js, nullptr)) << "a target counts once";
}

// Tells whether a node went while the running guide still held it.
class TargetWatch : public sg2d::SGObject {
public:
    // Called while the node is being destroyed, so it is only compared by address and never used.
    // Once no guide is running, only the plain count goes up.
    void gone(sg2d::SGNode* node) {
        ++freed;
        NewPlayerHelper* g = NewPlayerHelper::getInstance();
        if (g == nullptr) return;
        const auto& t = g->getTargets();
        if (std::find(t.begin(), t.end(), node) != t.end()) ++freedWhileTarget;
    }
    // Counts each watched node that went, whoever let it go last.
    int freed = 0;
    // Counts only those still in the running guide's target list at that moment. Any value above 0
    // means the guide was left holding a dead pointer.
    int freedWhileTarget = 0;
};

// A window closed under the guide frees its buttons; the guide still looks
// at its targets' parents each frame (whether a window stands over it), so
// a target lives as long as the guide holds it.
TEST_F(NewPlayerHelperTest, ATargetOfAClosedWindowLivesUntilTheGuideLetsItGo) {
    // Static, so that it outlives the test body if the callback comes only in the teardown. Its
    // counts survive a repeated run of the test for the same reason and are set to 0 here.
    static TargetWatch watch;
    watch.freed = watch.freedWhileTarget = 0;
    ui::UESurfaceNode* s = openWindow();
    ASSERT_NE(s, nullptr);
    NewPlayerHelper* g = run("[1]\nInitAction=create:renwu/ui_renwu.gui.xml,js,arrow\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getTargets().size(), 1u);
    sg2d::SGNode* js = g->getTargets().front();
    js->setDestroyCallback(&watch, node_callback_selector(TargetWatch::gone));
    // Takes the window off its parent while the guide still runs. The button leaves the window,
    // and from here the guide's own hold is what keeps it alive.
    s->removeFromParentAndCleanup(true);
    frames(3);
    EXPECT_EQ(watch.freedWhileTarget, 0) << "the closed window's button was freed under the guide";
    ASSERT_EQ(NewPlayerHelper::getInstance(), g);
    // Reading js is valid only because the guide still holds it, which the check on the watch
    // above has just shown.
    EXPECT_EQ(js->getParent(), nullptr) << "out of every window";
    g->finish(0);
    frames(3);
    // Exactly 1: the guide gave up its hold, and nothing else kept the button.
    EXPECT_EQ(watch.freed, 1) << "let go with the guide";
    EXPECT_EQ(watch.freedWhileTarget, 0);
}

TEST_F(NewPlayerHelperTest, EffectsScaleToTheirHostUnlessTheReferenceIsNoNumber) {
    ASSERT_NE(openWindow(), nullptr);
    struct Case {
        // The two numbers behind the path are the reference size. Both have to be usable: a
        // missing one, a zero, which could not be divided by, and text that is no number each
        // leave the effect at scale 1.
        const char* spec;
        bool scaled;
    } cases[] = {{"uieffect/uieffect_000009/output/e.xml|45|17", true},
                 {"uieffect/uieffect_000009/output/e.xml", false},
                 {"uieffect/uieffect_000009/output/e.xml|0|17", false},
                 {"uieffect/uieffect_000009/output/e.xml|x|y", false}};
    for (const Case& c : cases) {
        NewPlayerHelper* g =
            run(std::string("[1]\nInitAction=create:renwu/ui_renwu.gui.xml,js,null,") + c.spec + " return\n");
        ASSERT_NE(g, nullptr) << c.spec;
        ASSERT_EQ(g->getEffects().size(), 1u) << c.spec;
        sg2d::SGNode* e = g->getEffects().front();
        const sg2d::SGSize hostSize = e->getParent()->getContentSize();
        if (c.scaled) {
            // The host's size over the reference: a host of 90 x 34 would give 2 and -2. The y
            // scale is negative, so the effect is turned over as it is fitted.
            EXPECT_FLOAT_EQ(e->getScaleX(), hostSize.width / 45) << c.spec;
            EXPECT_FLOAT_EQ(e->getScaleY(), -hostSize.height / 17) << c.spec;
        } else {
            EXPECT_FLOAT_EQ(e->getScaleX(), 1) << c.spec;
            EXPECT_FLOAT_EQ(e->getScaleY(), 1) << c.spec;
        }
        // Taken before finish, because the effect itself may be gone afterwards, while the host
        // belongs to the window and stays.
        sg2d::SGNode* host = e->getParent();
        g->finish(0);
        frames(2);
        EXPECT_EQ(host->getChildByTag(NewPlayerHelper::kEffectTag), nullptr) << "the guide's end takes its effect";
    }
}

TEST_F(NewPlayerHelperTest, ASecondGuideAnimationRemovesTheFirstOwner) {
    auto* first = sg2d::SGNode::create();
    auto* second = sg2d::SGNode::create();
    auto* spot = ui::UIComponent::create(40, 40);
    layer->addChild(first);
    layer->addChild(second);
    layer->addChild(spot);
    // The static animation has one owner at a time and works without a running guide. Showing it
    // for a second owner takes the first one off its parent.
    NewPlayerHelper::showGuideAnimation(first, spot, false, "uieffect/uieffect_000009/output/e.xml", 40, 40);
    EXPECT_EQ(first->getParent(), layer);
    NewPlayerHelper::showGuideAnimation(second, spot, false, "uieffect/uieffect_000009/output/e.xml", 40, 40);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), layer);
    // Forgetting cuts the tie before the removal, so an owner that wants to stay, or is about to
    // go by itself, is not touched by it.
    NewPlayerHelper::forgetGuideAnimationOwner(second);
    NewPlayerHelper::removeGuideAnimation();
    EXPECT_EQ(second->getParent(), layer) << "a forgotten owner is not closed";
}

TEST_F(NewPlayerHelperTest, TheSkipButtonAsksTheGlobalQuestionAndOkEndsTheGuide) {
    // The box's real layout is copied from the fixtures into the test's resources, and the default
    // configuration then gives the names of its parts.
    std::string bytes;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/ui_edit/ui_messageBox.gui.xml", bytes));
    writeRes("ui_edit/ui_messageBox.gui.xml", bytes);
    quorvel::UiStartupConfig::get() = quorvel::UiStartupConfig::gameDefaults();
    NewPlayerHelper* g = run("[1]\nInitAction=return\n");
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->getSkipButton(), nullptr);
    ui::SimpleMessageBox* box = ui::SimpleMessageBox::shared();
    // The one box of the process keeps the texts the skip box gives it: the
    // next test that shows it finds its first ones again.
    struct FirstTextsBack {
        ui::SimpleMessageBox* box;
        // A destructor does this so that the texts come back even when an ASSERT leaves the test
        // early.
        ~FirstTextsBack() { box->setButtonTexts("Ok", "Cancel"); }
    } textsBack{box};
    // The box is looked for among the guide's children, so null means that it did not open or that
    // it opened somewhere else.
    auto openBox = [&]() -> ui::UESurfaceNode* {
        g->getSkipButton()->fireAction();
        for (sg2d::SGNode* c : childrenOf(g)) {
            if (auto* s = dynamic_cast<ui::UESurfaceNode*>(c)) return s;
        }
        return nullptr;
    };
    ui::UESurfaceNode* s = openBox();
    ASSERT_NE(s, nullptr) << "the box stands on the guide";
    EXPECT_EQ(s->getZOrder(), NewPlayerHelper::kSkipBoxZ);
    // The guide's y axis runs upward and the layout's downward, so the box is turned over to stand
    // upright.
    EXPECT_FLOAT_EQ(s->getScaleY(), -1);
    auto* ok = dynamic_cast<ui::UEPButton*>(s->findComponent(box->getOkButtonName()));
    auto* cancel = dynamic_cast<ui::UEPButton*>(s->findComponent(box->getCancelButtonName()));
    ASSERT_TRUE(ok != nullptr && cancel != nullptr);
    EXPECT_EQ(ok->getText(), quorvel::UITextLookup::get(5, 59));
    EXPECT_EQ(cancel->getText(), quorvel::UITextLookup::get(5, 60));
    ui::UEPCanvas* text = s->findCanvas(quorvel::UiStartupConfig::get().messageBoxTextPanel);
    ASSERT_TRUE(text != nullptr && text->getLeftLabel() != nullptr);
    // Only the beginning is compared, so text that follows the question does not matter.
    const bool asked = std::string(text->getLeftLabel()->getString()).find("Skip the guide?") == 0;
    EXPECT_TRUE(asked) << "the question of the global script";
    // The click is handed to the guide directly, as the listener of the box, and the component
    // passed along decides between keeping and ending.
    g->onSurfaceComponentClicked(s, cancel);
    frames(2);
    EXPECT_EQ(guide(), g) << "Cancel keeps the guide";
    // The box is opened anew and the pointer fetched again, since the surface from before Cancel
    // may be gone.
    s = openBox();
    ASSERT_NE(s, nullptr);
    g->onSurfaceComponentClicked(s, dynamic_cast<ui::UEPButton*>(s->findComponent(box->getOkButtonName())));
    EXPECT_EQ(guide(), nullptr);
}

}  // namespace

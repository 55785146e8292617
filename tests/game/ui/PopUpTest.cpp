// Pop-ups and their container over counted frames: which one shows, the
// duplicate and close-by-kind rules, the countdown, the pop-in that holds
// presses back, the buttons' labels and colours, and listeners that die.
#include "game/ui/PopUpNode.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/ui/PopUpTimeOverListener.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/GameLayoutsSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"

namespace {

using widgettest::Log;
using widgettest::Recorder;

// Listens for both the time-over and the button presses of a pop-up and writes them to one log, so
// a test can check their order as well as their number.
class TimeOver : public quorvel::PopUpTimeOverListener, public ui::ActionListener {
public:
    explicit TimeOver(Log* l) : log(l) {}
    void onPopUpTimeOver(int id) override { log->push_back("timeover:" + std::to_string(id)); }
    void actionPerformed(ui::UIComponent*, ui::ActionEvent* e) override {
        log->push_back("pressed:" + e->getAction()->getCommand());
    }
    Log* log;
};

// Puts one PopUpNode on a 480 x 320 layer and keeps its own reference to it, because several tests
// make the container leave the scene and then look at it.
class PopUpTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }
    void SetUp() override {
        uitest::UIFixture::SetUp();
        ASSERT_TRUE(layouts.mounted);
        // A static setting that outlives the container, so it is set to the default both here and
        // in TearDown.
        quorvel::PopUpNode::setShowNewestFirst(false);
        node = quorvel::PopUpNode::createInstance();
        node->retain();  // the tests look at it after it left
        layer->addChild(node, 21);
    }
    void TearDown() override {
        quorvel::PopUpNode::setShowNewestFirst(false);
        layer->removeAllChildrenWithCleanup(true);
        // A test may already have emptied or replaced the container, so the instance is removed
        // only if it is still this one. The comparison comes before release(), while the pointer
        // is certain to be valid. The check at the end catches a container left behind for the
        // next test.
        if (quorvel::PopUpNode::getInstance() == node) quorvel::PopUpNode::removeInstance();
        node->release();
        uitest::UIFixture::TearDown();
        EXPECT_EQ(quorvel::PopUpNode::getInstance(), nullptr);
    }
    // Queues a pop-up with the arguments the tests vary. Without a listener the shared recorder
    // gets the presses and logs them as name, command and OK value, as in "window:yes:12". An
    // empty cancel text makes a pop-up with one button.
    quorvel::PopUpUI* add(int priority, int id = 0, int okValue = 0, ui::ActionListener* l = nullptr,
                          const std::string& cancel = "no") {
        return quorvel::PopUpNode::addPopUp(node, "yes", cancel, "hello", l ? l : &recorder, priority, id, okValue,
                                            0, false, 0xffffff);
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

    widgettest::GameLayouts layouts;
    Log log;
    // Holds the address of log, so it must stay declared after it: members are built in order of
    // declaration and destroyed in reverse.
    Recorder recorder{"window", &log};
    quorvel::PopUpNode* node = nullptr;
};

// Equal priorities show in the order they were added, and a higher one takes over at once. The
// pop-up it covers is hidden, not closed, and starts its pop-in from the beginning when it
// returns.
TEST_F(PopUpTest, TheHighestPriorityShowsThenTheFirstPopsInAgain) {
    quorvel::PopUpUI* a = add(0);
    quorvel::PopUpUI* b = add(0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(node->getShownPopUp(), a) << "the earliest of equal priority";
    // The pop-in is over after four frames, when the scale reaches 1. Tests that press a button
    // run these frames first, or the press would be ignored.
    frames(4);
    EXPECT_FLOAT_EQ(a->getScale(), 1);
    quorvel::PopUpUI* c = add(1);
    EXPECT_EQ(node->getShownPopUp(), c);
    EXPECT_FALSE(a->isVisible());
    frames(4);
    // The call only marks the pop-up. The frame that follows takes it out and brings the next one
    // up.
    quorvel::PopUpNode::closePopUpsByPriority(1);
    frame();
    EXPECT_EQ(node->getShownPopUp(), a);
    EXPECT_LT(a->getScale(), 1) << "shown again, it pops in anew";
    frames(4);
    EXPECT_FLOAT_EQ(a->getScale(), 1);
    EXPECT_EQ(node->getPopUpCount(), 2);
}

TEST_F(PopUpTest, TheContainerLeavesARunningTreeOnTheNextFrameAndAnIdleOneAtOnce) {
    ASSERT_TRUE(node->isRunning());
    quorvel::PopUpNode::removeInstance();
    EXPECT_EQ(node->getParent(), layer);  // the frame in progress may still walk it
    frames(3);
    EXPECT_EQ(node->getParent(), nullptr);

    // A tree that no longer runs (a scene being torn down) gets no frame:
    // the container goes at once instead of waiting for good.
    sg2d::SGNode* idle = sg2d::SGNode::create();
    idle->retain();
    // The first container is no longer the instance, so this makes a new one. The extra reference
    // keeps it alive to be checked after it has left its parent.
    quorvel::PopUpNode* second = quorvel::PopUpNode::createInstance();
    second->retain();
    idle->addChild(second);
    quorvel::PopUpNode::removeInstance();
    EXPECT_EQ(idle->getChildrenCount(), 0u);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(quorvel::PopUpNode::getInstance(), nullptr);
    second->release();
    idle->release();
}

// Five of the eight calls queue a pop-up: id 9 once, id 2 once with OK value 0 and once with 5,
// and id 8 twice. The repeated 9, the repeated 2 with value 0 and the empty text return null and
// are not counted.
TEST_F(PopUpTest, DuplicatesOfSomeKindsAreRefused) {
    ASSERT_NE(add(0, 9), nullptr);
    EXPECT_EQ(add(0, 9), nullptr);
    ASSERT_NE(add(0, 2, 0), nullptr);
    EXPECT_EQ(add(0, 2, 0), nullptr);
    EXPECT_NE(add(0, 2, 5), nullptr) << "with an OK value a second one is queued";
    EXPECT_NE(add(0, 8), nullptr);
    EXPECT_NE(add(0, 8), nullptr);
    EXPECT_EQ(quorvel::PopUpNode::addPopUp(node, "a", "", "", &recorder, 0, 0, 0, 0, false, 0), nullptr)
        << "an empty text";
    EXPECT_EQ(node->getPopUpCount(), 5);
}

// Closing id 4 takes both of its pop-ups, but over two frames: the count goes from 4 to 3 to 2.
// Closing id 8 takes only the earlier one, so the lookup afterwards finds the later.
TEST_F(PopUpTest, ClosingOneOfAKindClosesItsKind) {
    add(0, 4);
    add(0, 4);
    add(0, 8);
    quorvel::PopUpUI* eight = add(0, 8);
    quorvel::PopUpNode::closePopUpById(4);
    frame();
    EXPECT_EQ(node->getPopUpCount(), 3) << "the other id-4 pop-up is marked, it goes next frame";
    frame();
    EXPECT_EQ(node->getPopUpCount(), 2) << "both id-4 pop-ups closed";
    quorvel::PopUpNode::closePopUpById(8);
    frame();
    EXPECT_EQ(node->getPopUpCount(), 1) << "only one id-8 pop-up closes";
    EXPECT_EQ(quorvel::PopUpNode::findPopUpById(8), eight);
}

// Shows whole seconds rounded down, so 3.5 starts at 3. Steps of 0.25 are exact in binary and use
// up the time in 14 frames; the limit of 20 only keeps a countdown that never ends from hanging
// the test.
TEST_F(PopUpTest, ACountdownShowsTheWholeSecondsAndReportsTheId) {
    TimeOver listener(&log);
    quorvel::PopUpUI* p = add(0, 33, 0, &listener);
    p->retain();  // looked at after the container let it go
    p->startCountdown(3.5f, &listener, true);
    EXPECT_EQ(p->getCountdownShown(), 3);
    EXPECT_TRUE(p->getCountdownText()->isVisible());
    EXPECT_EQ(p->getCountdownText()->getPlainText(), "t6/1133");
    std::vector<int> shown{p->getCountdownShown()};
    for (int i = 0; i < 20 && !p->isClosed(); ++i) {
        frame(0.25);
        // Keeps a value only when it differs from the last one, so the list holds each number
        // shown once, in order.
        if (shown.back() != p->getCountdownShown()) shown.push_back(p->getCountdownShown());
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(log, (Log{"timeover:33"}));
    p->release();
    frame();
    EXPECT_EQ(node->getPopUpCount(), 0);
}

// Six steps of 0.25 run 1.5 seconds, well past the 0.5 given, yet the time-over is reported once.
// The pop-up stays open, and its second button then sends the cancel command and closes it.
TEST_F(PopUpTest, WithoutCloseOnTimeoutTheButtonsStillWork) {
    TimeOver listener(&log);
    quorvel::PopUpUI* p = add(0, 5, 0, &listener);
    p->startCountdown(0.5f, &listener, false);
    frames(6, 0.25);
    EXPECT_EQ(log, (Log{"timeover:5"}));
    EXPECT_FALSE(p->isClosed());
    p->onComponentClicked("but2", nullptr);
    EXPECT_EQ(log, (Log{"timeover:5", "pressed:no"}));
    EXPECT_TRUE(p->isClosed());
}

TEST_F(PopUpTest, AClosedPopUpRunsNoCountdownAndCallsNoListener) {
    TimeOver listener(&log);
    quorvel::PopUpUI* p = add(0, 6, 0, &listener);
    // A second pop-up keeps the container from becoming empty when the first one closes, so it is
    // still there for the rest of the test.
    add(0, 0);
    p->startCountdown(0.2f, &listener, true);
    p->markClosed();
    p->onComponentClicked("but1", nullptr);
    frames(3, 0.25);
    EXPECT_TRUE(log.empty());

    // Closing a listener's pop-ups covers its time-over listener too.
    TimeOver other(&log);
    quorvel::PopUpUI* q = add(0, 7, 0, &recorder);
    q->startCountdown(0.2f, &other, true);
    // The buttons of q report to recorder, and other is only its time-over listener, so q can be
    // matched through that role alone. TimeOver has two bases; the cast names the one the call
    // takes.
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(&other));
    frames(3, 0.25);
    EXPECT_TRUE(log.empty());
}

TEST_F(PopUpTest, APopUpWhoseListenerDiedClosesUntold) {
    quorvel::PopUpUI* p = nullptr;
    {
        auto window = std::make_unique<Recorder>("dead", &log);
        p = add(0, 0, 0, window.get());
        // Finishes the pop-in while the listener is alive. Otherwise the press after its death
        // would be ignored for being early, and the test would prove nothing about the listener.
        frames(4);
    }
    p->onComponentClicked("but1", nullptr);
    EXPECT_TRUE(log.empty());
    frame();
    EXPECT_EQ(node->getPopUpCount(), 0);
}

// With the setting on, the last one added shows although 5 is higher than the 1 it was given, and
// its priority then reads 2.
TEST_F(PopUpTest, NewestFirstShowsTheLastAtPriorityTwo) {
    quorvel::PopUpNode::setShowNewestFirst(true);
    add(0);
    add(5);
    quorvel::PopUpUI* last = add(1);
    EXPECT_EQ(node->getShownPopUp(), last);
    EXPECT_EQ(last->getPriority(), 2);
}

// Leaving takes two frames. The first clears the static instance, so new callers no longer find
// this container, and the second removes it from its parent. The fixture's reference keeps node
// valid for the last check.
TEST_F(PopUpTest, TheEmptyContainerLeavesAFrameLater) {
    quorvel::PopUpUI* p = add(0);
    frames(4);
    p->onComponentClicked("but1", nullptr);
    EXPECT_EQ(log, (Log{"window:yes:0"}));
    frame();
    EXPECT_EQ(quorvel::PopUpNode::getInstance(), nullptr);
    EXPECT_EQ(node->getParent(), layer) << "still in the scene this frame";
    frame();
    EXPECT_EQ(node->getParent(), nullptr);
}

// Presses after each of the first three frames are dropped, not saved for later: after the fourth,
// one new press gives exactly one log entry.
TEST_F(PopUpTest, PressesWhilePoppingInAreIgnored) {
    quorvel::PopUpUI* p = add(0, 0, 12);
    for (int i = 0; i < 3; ++i) {
        frame();
        p->onComponentClicked("but1", nullptr);
    }
    EXPECT_TRUE(log.empty());
    frame();
    p->onComponentClicked("but1", nullptr);
    EXPECT_EQ(log, (Log{"window:yes:12"}));
}

// The centred layout starts at (40, 10), so the button's corner is at (100, 230) on screen and the
// tap at (150, 250) lands 50 right of it and 20 below.
TEST_F(PopUpTest, ATapOnTheFirstButtonReachesTheListener) {
    quorvel::PopUpUI* p = add(0, 0, 3);
    frames(4);
    // The 400 x 300 layout is centred on the 480 x 320 screen; "but1" lies
    // at (60, 220) inside it.
    tap(150, 250);
    EXPECT_EQ(log, (Log{"window:yes:3"}));
    EXPECT_TRUE(p->isClosed());
    tap(150, 250);
    EXPECT_EQ(log.size(), 1u) << "a closed pop-up takes no more presses";
}

// The command and the label are separate: "yes" and "no" are what the listener receives, while the
// labels come from the table. With a single button the hidden cancel button keeps its position,
// and the OK button sits halfway between its usual x of 60 and that one.
TEST_F(PopUpTest, OneButtonSitsMidwayLabelledOk) {
    quorvel::PopUpUI* one = add(0, 0, 0, nullptr, "");
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(one->getOkButton() && one->getCancelButton());
    EXPECT_FALSE(one->getCancelButton()->isVisible());
    EXPECT_FLOAT_EQ(one->getOkButton()->getPositionX(),
                    (60.0f + one->getCancelButton()->getPositionX()) / 2);
    EXPECT_EQ(one->getOkButton()->getText(), "t0/143");

    quorvel::PopUpUI* two = add(0);
    EXPECT_EQ(two->getOkButton()->getText(), "t0/143");
    EXPECT_EQ(two->getCancelButton()->getText(), "t0/201");
    // An empty text leaves the button with its table label; only the other one changes.
    two->setButtonTexts("", "later");
    EXPECT_EQ(two->getOkButton()->getText(), "t0/143");
    EXPECT_EQ(two->getCancelButton()->getText(), "later");
}

// Pop-up text is parsed as markup, so text from outside has to go through escapeMarkup first to
// show its tags as written. The colour 0x00FF00 arrives as 0, 1, 0 with full alpha.
TEST_F(PopUpTest, TheTextKeepsItsColourAndOutsideTextStaysLiteral) {
    quorvel::PopUpUI* p = quorvel::PopUpNode::addPopUp(node, "yes", "", qv::escapeMarkup("<b>Bob</b> & co"),
                                                       &recorder, 0, 0, 0, 0, false, 0x00FF00);
    ASSERT_NE(p, nullptr);
    quorvel::TextShow* text = p->getMessageText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getPlainText(), "<b>Bob</b> & co");
    const qv::TextAttribute& a = text->getTextLayer()->getTextRef().attributeAt(0);
    EXPECT_FLOAT_EQ(a.colour[0], 0);
    EXPECT_FLOAT_EQ(a.colour[1], 1);
    EXPECT_FLOAT_EQ(a.colour[2], 0);
    EXPECT_FLOAT_EQ(a.colour[3], 1);
}

// Two of the three pop-ups share key 77 and are marked closed at once, then leave on the next
// frame. The third was given no key and stays. Hiding works on the container itself, so it covers
// whatever is queued.
TEST_F(PopUpTest, ClosingByUserDataAndHidingThemAll) {
    quorvel::PopUpUI* a = add(0);
    quorvel::PopUpUI* b = add(0);
    add(0);
    a->setOwnerKey(77);
    b->setOwnerKey(77);
    quorvel::PopUpNode::closePopUpsByUserData(77);
    EXPECT_TRUE(a->isClosed());
    EXPECT_TRUE(b->isClosed());
    frame();
    EXPECT_EQ(node->getPopUpCount(), 1);
    quorvel::PopUpNode::closePopUpsByUserData(12345);  // matches nothing
    EXPECT_EQ(node->getPopUpCount(), 1);

    quorvel::PopUpNode::setAllVisible(false);
    EXPECT_FALSE(node->isVisible());
    quorvel::PopUpNode::setAllVisible(true);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(PopUpTest, AModalPopUpKeepsABackdropWhileShown) {
    quorvel::PopUpUI* p = quorvel::PopUpNode::addPopUp(node, "yes", "", "modal", &recorder, 0, 0, 0, 0, true, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(node->getChildByTag(quorvel::PopUpNode::kBackdropTag), nullptr);
    // The new pop-up has a higher priority and is shown straight away, so the backdrop is gone
    // without a frame in between, though the modal one is still queued.
    add(1);
    EXPECT_EQ(node->getChildByTag(quorvel::PopUpNode::kBackdropTag), nullptr) << "the shown one is not modal";
}

}  // namespace

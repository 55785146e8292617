// Top notices and the server wait on a controlled clock: wait times, the
// time-out notice before the listener, repeated and replaced notices,
// their colour markup, the growth over four ticks, and the instance.
#include "game/ui/TopMessage.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/ui/TextShow.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitingListener.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/GameLayoutsSupport.h"

namespace {

using Log = std::vector<std::string>;

// Drives a TopMessage frame by frame and reads back its lines, colours, scale and remaining times.
// The fixture installs a fixed text lookup, creates the panel and puts it under the test layer,
// then undoes this after the test. run() turns seconds into frames of 0.1 s, so waits and notices
// end at a known frame. The listener defined here logs the notice that is on show at the moment it
// is called, so one log entry proves the order of notice and call as well as the call itself.
class Waiter : public quorvel::WaitingListener {
public:
    Waiter(quorvel::TopMessage* t, Log* l) : top(t), log(l) {}
    void onWaitTimeout() override {
        const quorvel::TextShow* line = top->getMessageLine();
        log->push_back("timeout, notice: " + (line ? line->getPlainText() : std::string("none")));
    }
    quorvel::TopMessage* top;
    Log* log;
};

class TopMessageTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 480; }
    int targetHeight() const override { return 320; }
    void SetUp() override {
        uitest::UIFixture::SetUp();
        // Set before create(), so that texts the panel looks up from then on come from the fixed
        // test lookup.
        quorvel::UITextLookup::set(&widgettest::fixedText);
        top = quorvel::TopMessage::create();
        top->setMessageTop(123);
        layer->addChild(top, 99);
    }
    void TearDown() override {
        // The lookup is global state, so it is put back to null here and the next test does not
        // inherit it.
        quorvel::UITextLookup::set(nullptr);
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
    }
    // Seconds of frames of 0.1 s each.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 19.5 s gives 195 frames and 0.6 s gives 6,
        // whatever the last bits of the product are.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) frame(0.1);
    }
    quorvel::TopMessage* top = nullptr;
};

TEST_F(TopMessageTest, WaitTimes) {
    struct Case {
        int seconds, type;
        float waits;
    } cases[] = {{0, -1, 20}, {-5, -1, 20}, {30, 0x1042, 30}, {1, 7, 1}};
    // Zero or negative seconds fall back to 20, while positive ones are taken as given, even 1.
    // The wait is not stopped between rows, so a new start must replace the time still running:
    // the last row goes from 30 down to 1.
    for (const Case& c : cases) {
        top->startWaiting(nullptr, c.seconds, c.type);
        EXPECT_TRUE(top->isWaiting());
        EXPECT_FLOAT_EQ(top->getWaitTimeLeft(), c.waits) << c.seconds;
        EXPECT_EQ(quorvel::TopMessage::waitingMessageType, c.type);
    }
    // The second call meets a panel that no longer waits and must change nothing.
    top->stopWaiting();
    top->stopWaiting();
    EXPECT_FALSE(top->isWaiting());
    EXPECT_FLOAT_EQ(top->getWaitTimeLeft(), 0);

    top->startWaiting(nullptr, 0, 0x1042);
    run(19.5);
    EXPECT_TRUE(top->isWaiting());
    // 195 frames and 6 more come to 20.1 s, just past the default wait.
    run(0.6);
    EXPECT_FALSE(top->isWaiting()) << "twenty seconds";
}

TEST_F(TopMessageTest, TheTimeOutShowsTheRedNoticeThenTellsTheListener) {
    Log log;
    Waiter waiter(top, &log);
    top->startWaiting(&waiter, 2, -1);
    // Runs 21 frames, one more than the 2 s wait needs.
    run(2.05);
    EXPECT_EQ(log, (Log{"timeout, notice: t15/16"}));
    const qv::TextAttribute& a = top->getMessageLine()->getTextLayer()->getTextRef().attributeAt(0);
    EXPECT_FLOAT_EQ(a.colour[0], 1);
    EXPECT_FLOAT_EQ(a.colour[1], 0);
    // Waiting again tells the same listener again; a cleared one is not told.
    top->startWaiting(&waiter, 1, -1);
    run(1.05);
    EXPECT_EQ(log.size(), 2u);
    top->startWaiting(&waiter, 1, -1);
    // The wait has already begun with this listener, so clearing has to work in the middle of a
    // wait.
    top->clearWaitingListener(&waiter);
    run(1.05);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TopMessageTest, AListenerThatDiedIsNotCalled) {
    Log log;
    {
        auto waiter = std::make_unique<Waiter>(top, &log);
        // The waiter dies at the closing brace while its wait still runs. The panel must not call
        // the dead object, yet the wait itself has to end. The log is declared outside the block
        // so that it can still be read.
        top->startWaiting(waiter.get(), 1, -1);
    }
    run(1.05);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(top->isWaiting());
}

TEST_F(TopMessageTest, TheWaitPanelTakesEveryTouch) {
    uitest::Listener touches;
    qv::UICompoment* below = uitest::Probe::make("below", nullptr, 100, 100);
    layer->addChild(below, 1);
    below->addTouchListener(&touches);
    frame();  // children take their z order
    tap(50, 50);
    EXPECT_EQ(touches.ended, 1);
    // Zero seconds means the 20 s default, so the wait is still on when the next tap lands on the
    // probe.
    top->startWaiting(nullptr, 0, -1);
    tap(50, 50);
    EXPECT_EQ(touches.ended, 1);
    top->stopWaiting();
    tap(50, 50);
    EXPECT_EQ(touches.ended, 2);
    // The listener is a local object and the probe lives until TearDown, so it is taken off before
    // it goes out of scope.
    below->removeTouchListener(&touches);
}

TEST_F(TopMessageTest, OneTextTwiceChangesNothingAndGoesThreeSecondsAfterTheFirst) {
    top->addMessage("Refused", 0xFF0000, 0);
    quorvel::TextShow* line = top->getMessageLine();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->getPosition().y, 123);
    run(1.0);
    top->addMessage("Refused", 0x00FF00, 0);
    EXPECT_EQ(top->getMessageLine(), line);
    // A duration of 0 means three seconds. One second has passed, so 2 are left; a restarted
    // notice would show 3.
    EXPECT_NEAR(top->getMessageTimeLeft("Refused"), 2.0f, 1e-3);
    const qv::TextAttribute& a = line->getTextLayer()->getTextRef().attributeAt(0);
    EXPECT_FLOAT_EQ(a.colour[0], 1) << "still red";
    run(1.95);
    EXPECT_NE(top->getMessageLine(), nullptr);
    run(0.1);
    EXPECT_EQ(top->getMessageLine(), nullptr);
    EXPECT_FLOAT_EQ(top->getMessageTimeLeft("Refused"), 0);
}

TEST_F(TopMessageTest, ColourAndDuration) {
    top->addMessage("Green", 0x00FF00, 2);
    quorvel::TextShow* line = top->getMessageLine();
    ASSERT_NE(line, nullptr);
    const qv::TextAttribute& a = line->getTextLayer()->getTextRef().attributeAt(0);
    EXPECT_FLOAT_EQ(a.colour[0], 0);
    EXPECT_FLOAT_EQ(a.colour[1], 1);
    EXPECT_FLOAT_EQ(a.colour[2], 0);
    // The colour is passed without an alpha part, and the line must still come out fully opaque.
    EXPECT_FLOAT_EQ(a.colour[3], 1) << "colour text FF00FF00";
    EXPECT_FLOAT_EQ(top->getMessageTimeLeft("Green"), 2);
    EXPECT_FLOAT_EQ(top->getMessageTimeLeft("Other"), 0);
    EXPECT_FLOAT_EQ(top->getMessageTimeLeft(""), 0);
    run(2.05);
    EXPECT_EQ(top->getMessageLine(), nullptr);

    // Outside text stays literal.
    top->addMessage(qv::escapeMarkup("<a color=\"ff0000ff\">x</a>"), 0xFFFFFF, 0);
    // The plain text equals the raw input with its tag and quotes, so the escaped text was not
    // taken as colour markup.
    EXPECT_EQ(top->getMessageLine()->getPlainText(), "<a color=\"ff0000ff\">x</a>");
}

TEST_F(TopMessageTest, ALineGrowsOverFourTicksAndAnotherTextReplacesIt) {
    top->addMessage("One", 0xFF0000, 0);
    quorvel::TextShow* line = top->getMessageLine();
    EXPECT_FLOAT_EQ(line->getScaleX(), 0);
    // A quarter is added on each tick, and the fifth value shows that the scale stops at 1.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float e : expected) {
        frame(0.1);
        EXPECT_FLOAT_EQ(line->getScaleX(), e);
    }
    top->setMessageTop(10);
    top->addMessage("Two", 0xFF0000, 0);
    // The same TextShow object is reused for the new text, so a pointer to the line stays good
    // across a replacement.
    EXPECT_EQ(top->getMessageLine(), line);
    EXPECT_FLOAT_EQ(line->getScaleX(), 0) << "growth restarts";
    EXPECT_FLOAT_EQ(line->getPosition().y, 123) << "the line keeps its place";
    EXPECT_FLOAT_EQ(top->getMessageTimeLeft("Two"), 3);

    // A time that ends during the growth: it still grows fully, then goes.
    top->addMessage("Three", 0xFF0000, 1);
    // One frame of 5 s is far longer than the notice's 1 s but counts as a single growth tick. The
    // scale is then 0.25, and 0.75 after two more frames, so the line stays; the fourth tick
    // completes it and it goes.
    frame(5.0);
    EXPECT_NE(top->getMessageLine(), nullptr);
    frame(0.1);
    frame(0.1);
    EXPECT_NE(top->getMessageLine(), nullptr);
    frame(0.1);
    EXPECT_EQ(top->getMessageLine(), nullptr);
}

TEST_F(TopMessageTest, TheCentreMessageAndTheInstance) {
    top->showCenterMessage("");
    EXPECT_EQ(top->getCentreLine(), nullptr);
    top->showCenterMessage("Level up");
    ASSERT_NE(top->getCentreLine(), nullptr);
    const qv::TextAttribute& a = top->getCentreLine()->getTextLayer()->getTextRef().attributeAt(0);
    EXPECT_FLOAT_EQ(a.colour[2], 0) << "yellow";
    EXPECT_FLOAT_EQ(a.size, 24);
    run(3.05);
    EXPECT_EQ(top->getCentreLine(), nullptr);

    EXPECT_EQ(quorvel::TopMessage::getInstance(), top);
    // create() takes the old panel out of the scene, which may drop its last reference. The extra
    // retain keeps it alive for the parent check, and release() below gives it back.
    top->retain();
    quorvel::TopMessage* fresh = quorvel::TopMessage::create();
    EXPECT_EQ(quorvel::TopMessage::getInstance(), fresh);
    EXPECT_EQ(top->getParent(), nullptr) << "the old one left the scene";
    top->release();
    // The old pointer must not be used after the release. The new panel goes under the layer so
    // that TearDown cleans it up like the first one.
    top = fresh;
    layer->addChild(fresh);
}

}  // namespace

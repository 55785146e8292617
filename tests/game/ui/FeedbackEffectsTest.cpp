// Feedback over the game screen: the celebration queue and its sounds, the
// value-change labels, the countdown ring's steps and blink, and the
// attack warning's red frame (drawn and read back) and notice pacing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/core/SoundController.h"
#include "game/ui/AttactWarning.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/game/ui/GameLayoutsSupport.h"

namespace {

using widgettest::fixedText;

class FeedbackTest : public uitest::UIFixture {
protected:
    qvtest::QVTestRoots roots;  // the sound settings are read from the save area
    void SetUp() override {
        uitest::UIFixture::SetUp();
        quorvel::UITextLookup::set(&fixedText);
    }
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        if (quorvel::AttactWarning* w = quorvel::AttactWarning::getInstance(false)) w->removeFromParentAndCleanup(true);
        quorvel::UITextLookup::set(nullptr);
        uitest::UIFixture::TearDown();
    }
    void run(double seconds, double step = 0.05) {
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) frame(step);
    }
    // Sounds played by kind name, in order.
    static std::vector<std::string> sounds(const coretest::RecordedSound& s) {
        std::vector<std::string> out;
        for (const std::string& c : s.output.calls) {
            if (c.rfind("playEffect ", 0) == 0) out.push_back(c);
        }
        return out;
    }
    static bool isSound(const std::string& call, int kind) {
        return call.find(std::string("/") + quorvel::SoundController::effectNameOfKind(kind) + ".") != std::string::npos ||
               call.find(quorvel::SoundController::effectNameOfKind(kind)) != std::string::npos;
    }
    quorvel::EffectCartoon* cartoon() {
        quorvel::EffectCartoon* e = quorvel::EffectCartoon::create();
        layer->addChild(e, 6);
        return e;
    }
};

TEST_F(FeedbackTest, LevelUpIsQueuedBehindAPauseAndNotTwice) {
    coretest::RecordedSound sound;
    quorvel::EffectCartoon* e = cartoon();
    e->play(4);
    e->play(4);
    EXPECT_EQ((std::vector<int>{14, 4}), e->getQueuedTypes());
    EXPECT_TRUE(sounds(sound).empty()) << "the pause comes first";
    run(0.3);
    // The animation files are absent here: the sound still plays, once, and
    // the entry leaves the queue rather than blocking it.
    const std::vector<std::string> played = sounds(sound);
    ASSERT_EQ(1u, played.size());
    EXPECT_TRUE(isSound(played[0], 0)) << played[0];
    EXPECT_TRUE(e->getQueuedTypes().empty());
}

TEST_F(FeedbackTest, AnotherEffectReplacesTheQueue) {
    coretest::RecordedSound sound;
    quorvel::EffectCartoon* e = cartoon();
    e->play(4);
    const unsigned withPause = e->getChildrenCount();
    e->play(1);
    EXPECT_LT(e->getChildrenCount(), withPause) << "the pause went with the queue";
    run(0.3);
    EXPECT_TRUE(sounds(sound).empty()) << "no level-up after it was replaced";
    EXPECT_TRUE(e->getQueuedTypes().empty());

    e->play(2);
    e->play(3);
    const std::vector<std::string> played = sounds(sound);
    ASSERT_EQ(2u, played.size());
    EXPECT_TRUE(isSound(played[0], 16)) << played[0];
    EXPECT_TRUE(isSound(played[1], 17)) << played[1];
}

TEST_F(FeedbackTest, UnknownAndInternalTypesDoNothing) {
    coretest::RecordedSound sound;
    quorvel::EffectCartoon* e = cartoon();
    const unsigned before = e->getChildrenCount();
    for (int type : {14, 19, 0, -1, 1000}) {
        e->play(type);
        EXPECT_TRUE(e->getQueuedTypes().empty()) << type;
        EXPECT_EQ(before, e->getChildrenCount()) << type;
    }
    run(0.3);
    EXPECT_TRUE(sounds(sound).empty());
    quorvel::EffectCartoon::Entry entry;
    EXPECT_FALSE(quorvel::EffectCartoon::entryOf(14, entry));
    ASSERT_TRUE(quorvel::EffectCartoon::entryOf(15, entry));
    EXPECT_EQ("uieffect/juexing/effect_004072/effect.xml", entry.file);
    EXPECT_EQ("004072", entry.sprite);
}

TEST_F(FeedbackTest, ValueChangesRiseInGreenAndSinkInRed) {
    quorvel::EffectCartoon* e = cartoon();
    const float y0 = kH * 0.5f - 80;
    struct Case {
        int delta, kind;
        const char* text;
        uint32_t colour;
        float startY, endY;
    } cases[] = {
        {-5, 2, "t0/127-5", 0xFF0000, y0 + 5, y0 + 85},
        {12, 5, "t6/528+12", 0x00FF00, y0 - 5, y0 - 85},
        {3, 4, "t0/113+3", 0x00FF00, y0 - 5, y0 - 85},
        {-1, 9, "t3/89-1", 0xFF0000, y0 + 5, y0 + 85},
    };
    for (const Case& c : cases) {
        e->showValueChange(c.delta, c.kind);
        ASSERT_EQ(1u, e->getChildrenCount()) << c.text;
        auto* label = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(e->getChildren()->objectAtIndex(0)));
        ASSERT_NE(nullptr, label);
        EXPECT_STREQ(c.text, label->getString());
        EXPECT_EQ(c.colour, label->getTextColor()) << c.text;
        EXPECT_EQ(1, label->getZOrder());
        EXPECT_FLOAT_EQ(-1, label->getScaleY());
        EXPECT_FLOAT_EQ(kW * 0.5f, label->getPositionX());
        EXPECT_FLOAT_EQ(c.startY, label->getPositionY()) << c.text;
        label->retain();
        run(0.5);
        EXPECT_FLOAT_EQ(c.startY, label->getPositionY()) << "held first";
        run(0.6);
        const float halfway = (c.startY + c.endY) / 2;
        EXPECT_TRUE(c.endY > c.startY ? label->getPositionY() > halfway - 10 : label->getPositionY() < halfway + 10)
            << c.text << " at " << label->getPositionY();
        run(0.7);
        EXPECT_EQ(0u, e->getChildrenCount()) << "removed at the end";
        EXPECT_NEAR(c.endY, label->getPositionY(), 0.5) << c.text;
        label->release();
    }
    e->showValueChange(0, 2);
    EXPECT_EQ(0u, e->getChildrenCount());
}

TEST_F(FeedbackTest, RingStepsAndBlink) {
    struct Case {
        float left, total;
        int step;
    } cases[] = {{5, 10, 50}, {10, 10, 100}, {9.9f, 10, 92}, {0.5f, 10, 1}, {4.9f, 10, 42}, {1, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.step, quorvel::CDCartoon::ringStep(c.left, c.total)) << c.left;

    quorvel::CDCartoon* cd = quorvel::CDCartoon::create(10);
    ASSERT_NE(nullptr, cd);
    EXPECT_EQ("10", cd->getDigits());
    cd->start();
    layer->addChild(cd);
    frame(0);
    frame(4.5);  // 5.5 s left; the blink flips off
    EXPECT_FALSE(cd->isBlinkOn());
    EXPECT_FLOAT_EQ(50, cd->getPercentage());
    frame(0.45);  // 5.05 s left; the blink flips back on
    EXPECT_TRUE(cd->isBlinkOn());
    EXPECT_FLOAT_EQ(58, cd->getPercentage());
    EXPECT_EQ("5", cd->getDigits());
}

class Finish : public sg2d::SGObject {
public:
    void done(quorvel::CDCartoon*) { ++calls; }
    int calls = 0;
};

TEST_F(FeedbackTest, RingEndsOnceAndLeaves) {
    Finish finish;
    quorvel::CDCartoon* cd = quorvel::CDCartoon::create(2);
    cd->setFinishCallback(&finish, cdcartoon_selector(Finish::done));
    cd->start();
    layer->addChild(cd);
    run(1.5, 0.1);
    EXPECT_EQ(0, finish.calls);
    EXPECT_EQ(layer, cd->getParent());
    run(1.0, 0.1);
    EXPECT_EQ(1, finish.calls);
    EXPECT_EQ(0u, layer->getChildrenCount());
}

TEST_F(FeedbackTest, CountdownMessageRunsAndClearsItsLabels) {
    quorvel::GameMessCountdown* c = quorvel::GameMessCountdown::create();
    ASSERT_NE(nullptr, c);
    layer->addChild(c);
    c->setMessage("opens in {0%s} %n%s", 3, "Siege");
    sg2d::SGLabelTTF* title = c->getTitleLabel();
    sg2d::SGLabelTTF* message = c->getMessageLabel();
    ASSERT_NE(nullptr, title);
    ASSERT_NE(nullptr, message);
    EXPECT_STREQ("Siege", title->getString());
    EXPECT_EQ(0xFF1A1Au, message->getTextColor());
    EXPECT_FLOAT_EQ(title->getContentSize().height, message->getPositionY());
    EXPECT_STREQ("opens in 3t1/63 %n%s", message->getString()) << "the template is no printf format";
    frame(0);
    run(0.6, 0.05);
    EXPECT_STREQ("opens in 2t1/63 %n%s", message->getString());
    run(3.0, 0.05);
    EXPECT_EQ(nullptr, c->getTitleLabel());
    EXPECT_EQ(nullptr, c->getMessageLabel());
    EXPECT_EQ(0u, c->getChildrenCount());
    EXPECT_EQ(layer, c->getParent()) << "the component stays for the next message";

    c->setMessage("again {0%s}", 70, "");
    EXPECT_EQ(nullptr, c->getTitleLabel());
    ASSERT_NE(nullptr, c->getMessageLabel());
    EXPECT_STREQ("again 1t1/16110t1/63", c->getMessageLabel()->getString());
}

class WarningTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        top = quorvel::TopMessage::create();
        layer->addChild(top, 99);
    }
    quorvel::AttactWarning* show() {
        quorvel::AttactWarning* w = quorvel::AttactWarning::getInstance(true);
        if (w && !w->getParent()) scene->addChild(w, 3);
        return w;
    }
    static bool red(int x, int y) { return sg2dtest::readPixel(x, y) == (sg2dtest::RGBA{255, 0, 0, 255}); }
    quorvel::TopMessage* top = nullptr;
};

TEST_F(WarningTest, RedFrameIsDrawnWhileBlinkingOn) {
    frame();
    EXPECT_FALSE(red(0, 0));
    quorvel::AttactWarning* w = show();
    ASSERT_NE(nullptr, w);
    w->trigger();
    frame(0.05);
    ASSERT_TRUE(w->isFrameDrawn());
    // Four bars two pixels thick along the edges; nothing inside.
    for (int x : {0, 40, kW - 1}) {
        EXPECT_TRUE(red(x, 0)) << x;
        EXPECT_TRUE(red(x, 1)) << x;
        EXPECT_TRUE(red(x, kH - 1)) << x;
        EXPECT_TRUE(red(x, kH - 2)) << x;
    }
    for (int x : {3, 40, kW - 4}) {
        EXPECT_FALSE(red(x, 2)) << x;
        EXPECT_FALSE(red(x, kH - 3)) << x;
    }
    for (int y : {0, 60, kH - 1}) {
        EXPECT_TRUE(red(0, y)) << y;
        EXPECT_TRUE(red(1, y)) << y;
        EXPECT_TRUE(red(kW - 1, y)) << y;
        EXPECT_TRUE(red(kW - 2, y)) << y;
    }
    EXPECT_FALSE(red(2, 60));
    EXPECT_FALSE(red(kW - 3, 60));
    EXPECT_FALSE(red(kW / 2, kH / 2));
    frame(0.3);  // the dark half of the blink
    EXPECT_FALSE(w->isFrameDrawn());
    EXPECT_FALSE(red(0, 60));
    frame(0.3);
    EXPECT_TRUE(red(0, 60));
}

TEST_F(WarningTest, TriggersEverySecondKeepTheFrameAndPaceTheNotice) {
    const std::string text = "t6/75";
    quorvel::AttactWarning* w = show();
    std::vector<int> noticeAt;
    float before = 0;
    for (int second = 0; second < 20; ++second) {
        w->trigger();
        const float left = top->getMessageTimeLeft(text);
        if (left > before) noticeAt.push_back(second);
        run(1.0, 0.125);
        before = top->getMessageTimeLeft(text);
        ASSERT_EQ(w, quorvel::AttactWarning::getInstance(false)) << second;
        EXPECT_EQ(scene, w->getParent()) << second;
        EXPECT_GT(w->getShowTime(), 0) << second;
    }
    EXPECT_EQ((std::vector<int>{0, 8, 16}), noticeAt);
    // Left alone it blinks out, removes itself and forgets the instance.
    run(2.5, 0.1);
    EXPECT_EQ(nullptr, quorvel::AttactWarning::getInstance(false));
}

TEST_F(WarningTest, TheSameNoticeStillShowingDelaysTheNext) {
    const std::string text = "t6/75";
    top->addMessage(text, 0xFF0000, 5);
    run(1.0, 0.1);
    quorvel::AttactWarning* w = show();
    w->trigger();
    EXPECT_GT(w->getTextCooldown(), 8.0f) << "the notice's remaining time is added";
    EXPECT_LT(top->getMessageTimeLeft(text), 4.5f) << "not queued again";
}

}  // namespace

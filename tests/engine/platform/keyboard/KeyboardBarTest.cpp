// The keyboard overlay as a drawn bar: its geometry in the view's points,
// its engine nodes drawn over the frame while the session is open and gone
// at Close, and touches on its buttons.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/text_input/SGIMEDelegate.h"
#include "engine/text_input/SGIMEDispatcher.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "tests/engine/nodes/SceneRunner.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;
using sg2dtest::RGBA;

namespace {

// The render target and the view share this size, so one view point is one pixel and the bar's
// rectangles can be used directly as pixel positions.
constexpr int kW = 320;
constexpr int kH = 240;

// Leaves the keyboard settings at the base class's answers and logs just the three reports, as
// entries like "close:abc".
class Recorder : public SGIMEDelegate {
public:
    void textinputControlWillOk(const char* t, int len) override { log("ok", t, len); }
    void textinputControlWillCancel(const char* t, int len) override { log("cancel", t, len); }
    void textinputControlWillClose(const char* t, int len) override { log("close", t, len); }
    void log(const char* what, const char* t, int len) {
        calls.push_back(std::string(what) + ":" + std::string(t, static_cast<size_t>(len)));
    }
    std::vector<std::string> calls;
};

// A view of a fixed frame without a platform window; presenting goes
// through the engine view's own swapBuffers (which draws the overlay).
class BarView : public SGEGLView {
public:
    BarView() { setFrameSize(kW, kH); }
    void end() override {}
    // Reports ready although the view owns no window, since drawing happens in the context the GL
    // fixture sets up.
    bool isOpenGLReady() override { return true; }
};

SGGLViewTextInput* input() { return SGGLViewTextInput::sharedTextInput(); }
float midX(const SGRect& r) { return r.origin.x + r.size.width / 2; }
float midY(const SGRect& r) { return r.origin.y + r.size.height / 2; }

TEST(KeyboardBarGeometry, BarSitsOnTheKeyboardsTopEdgeWithDoneBeforeCancel) {
    QVKeyboard bar(nullptr, false);
    // The line height is measured from the font at run time, so the expected rectangles are built
    // from b; the two range checks only catch an absurd measurement.
    const float b = QVKeyboard::lineHeight(18);
    ASSERT_GT(b, 15.0f);
    ASSERT_LT(b, 30.0f);
    EXPECT_EQ(bar.getFontSize(), 18.0f);
    bar.keyboardWillShow(SGRect(0, 400, 320, 216));
    // The bar is b + 4 high and ends at 400 + 2, so it overlaps the keyboard's top edge by 2
    // points. From the right, Cancel ends at 317, 3 points before the edge; Done ends at 237, 10
    // before Cancel; the input ends at 164, 3 before Done.
    EXPECT_TRUE(bar.frame().equals(SGRect(0, 400 - b - 2, 320, b + 4)));
    EXPECT_TRUE(bar.cancelFrame().equals(SGRect(247, 1, 70, b)));
    EXPECT_TRUE(bar.okFrame().equals(SGRect(167, 1, 70, b)));
    EXPECT_TRUE(bar.inputFrame().equals(SGRect(3, 2, 161, b)));
    // A bigger font makes a taller line, and so a taller bar.
    EXPECT_GT(QVKeyboard::lineHeight(35), b + 10);

    // The buttons start 1 point below the bar's top and are b high, so this is their middle row.
    // On it x = 200 lies in Done (167 to 237), 280 in Cancel (247 to 317) and 50 in the input.
    const float rowY = bar.frame().origin.y + 1 + b / 2;
    EXPECT_EQ(bar.buttonAt(SGPoint(200, rowY)), QVKeyboard::kButtonOk);
    EXPECT_EQ(bar.buttonAt(SGPoint(280, rowY)), QVKeyboard::kButtonCancel);
    EXPECT_EQ(bar.buttonAt(SGPoint(50, rowY)), QVKeyboard::kButtonNone);
    EXPECT_TRUE(bar.containsPoint(SGPoint(50, rowY)));
    EXPECT_FALSE(bar.containsPoint(SGPoint(50, bar.frame().origin.y - 1)));
    // A closed bar claims no point, even one it covered a moment ago.
    bar.closeIME();
    EXPECT_FALSE(bar.containsPoint(SGPoint(50, rowY)));
}

TEST(KeyboardBarGeometry, MultiLineBarGrowsUpwardsUntilTheTopOfTheView) {
    QVKeyboard bar(nullptr, true);
    bar.keyboardWillShow(SGRect(0, 300, 320, 200));
    // An empty text view is 35 points high; the bottom edge never moves.
    EXPECT_EQ(bar.inputFrame().size.height, 35.0f);
    const float bottom = bar.frame().getMaxY();
    EXPECT_FLOAT_EQ(bottom, 300 + 2);
    float lastTop = bar.frame().origin.y;
    bool reachedTop = false;
    // The bar's bottom stays at 302, so forty added lines reach the top of the view if each adds
    // about 8 points or more.
    for (int i = 0; i < 40; ++i) {
        bar.insertText("line\n", 5);
        // Taken anew after each insertion, because inserting text lays the bar out again.
        const SGRect& f = bar.frame();
        EXPECT_FLOAT_EQ(f.getMaxY(), bottom);
        EXPECT_FLOAT_EQ(f.size.height, bar.inputFrame().size.height + 4);
        // The buttons keep 3 points of room below them, as in the single-line bar where b + 4 - (1
        // + b) = 3, so they stay at the bottom while the input grows upwards.
        EXPECT_FLOAT_EQ(f.size.height - bar.cancelFrame().getMaxY(), 3);
        EXPECT_EQ(bar.okFrame().origin.y, bar.cancelFrame().origin.y);
        EXPECT_LE(f.origin.y, lastTop);
        EXPECT_GE(f.origin.y, 0.0f);
        // Once the top is reached the bar must stay at 0 for all later lines; with the bottom
        // fixed, its height then stays at 302.
        if (reachedTop) {
            EXPECT_EQ(f.origin.y, 0.0f);
        }
        reachedTop = f.origin.y == 0.0f;
        lastTop = f.origin.y;
    }
    EXPECT_TRUE(reachedTop);
    EXPECT_TRUE(bar.isMultiLine());
    EXPECT_FALSE(bar.isClosed());  // Return is a newline here, not Done
}

TEST(KeyboardBarGeometry, SecureEntryShowsOneBulletPerCharacter) {
    QVKeyboard bar(nullptr, false);
    // Three characters of 1, 2 and 3 bytes, six bytes in all: three bullets show that characters
    // are counted, not bytes. Masking touches only the displayed text, and getContent() still
    // returns the original.
    bar.setContent("a\xC3\xA9\xE4\xB8\xAD");
    EXPECT_EQ(bar.displayText(), "a\xC3\xA9\xE4\xB8\xAD");
    bar.setSecureTextEntry(true);
    EXPECT_EQ(bar.displayText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    EXPECT_EQ(bar.getContent(), "a\xC3\xA9\xE4\xB8\xAD");
}

// Sets up a director with an empty scene on a windowless view, so each test sees black pixels
// except where the bar is drawn.
class KeyboardBarTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return kW; }
    int targetHeight() const override { return kH; }
    void SetUp() override {
        GLTest::SetUp();
        if (SGDirector* old = SGDirector::peekSharedDirector()) old->purgeDirector();
        // The touch table is static, so ids left from an earlier test would spoil the live touch
        // counts checked here.
        SGEGLViewProtocol::resetTouchTable();
        director = SGDirector::sharedDirector();
        view = new BarView();
        director->setOpenGLView(view);
        director->setProjection(kSGDirectorProjection2D);
        sg2dtest::runScene(SGScene::create());
    }
    // The overlay goes first, while the director and the GL context still exist, because closing
    // it drops its nodes. The pool is popped before the director is purged, the cached GL state is
    // forgotten, and the context is torn down last.
    void TearDown() override {
        input()->setIMEKeyboardOverlayState(false, nullptr, nullptr, false);
        if (SGIMEDelegate* d = SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate()) {
            d->detachWithIME();
        }
        SGEGLViewProtocol::resetTouchTable();
        SGPoolManager::sharedPoolManager()->pop();
        if (SGDirector* d = SGDirector::peekSharedDirector()) d->purgeDirector();
        sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
    void frame() {
        glClearColor(0, 0, 0, 1);
        director->drawScene();
    }
    // A point of the view (points, y down) as a GL pixel (y up).
    static int glY(float viewY) { return kH - 1 - static_cast<int>(viewY); }
    // Touch one point of the view, through the engine view as the platform does.
    void touch(int phase, int id, float x, float y) {
        int ids[] = {id};
        float xs[] = {x};
        float ys[] = {y};
        // Phases are 0 for begin, 1 for move and 2 for end; anything else cancels. Tests pass 3
        // for that.
        switch (phase) {
            case 0: view->handleTouchesBegin(1, ids, xs, ys); break;
            case 1: view->handleTouchesMove(1, ids, xs, ys); break;
            case 2: view->handleTouchesEnd(1, ids, xs, ys); break;
            default: view->handleTouchesCancel(1, ids, xs, ys); break;
        }
    }
    // Button and input rectangles are relative to the bar, so the bar's origin is added to get
    // view points: Done's centre is at x = 0 + 167 + 35 = 202. An overlay must be open, as the
    // pointer is used unchecked.
    SGPoint centreOf(const SGRect& local) const {
        const QVKeyboard* k = input()->getOverlay();
        return SGPoint(k->frame().origin.x + midX(local), k->frame().origin.y + midY(local));
    }

    SGDirector* director = nullptr;
    BarView* view = nullptr;
};

TEST_F(KeyboardBarTest, BarAndItsTextAreDrawnWhileOpenAndGoneAfterClose) {
    Recorder d;
    view->setIMEKeyboardOverlayState(true, &d, "HHHH", false);
    QVKeyboard* k = input()->getOverlay();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->getBarNode(), nullptr);  // made at the first draw
    const float b = QVKeyboard::lineHeight(18);
    // With no keyboard reported, the bar sits on the bottom edge of the view as if a keyboard
    // began there, so its last 2 points fall below the frame.
    EXPECT_TRUE(k->frame().equals(SGRect(0, kH - b - 2, kW, b + 4)));

    frame();
    ASSERT_NE(k->getBarNode(), nullptr);
    // The rectangle and the top are copied because they are needed again after the bar has closed.
    const SGRect in = k->inputFrame();
    const float top = k->frame().origin.y;
    const RGBA grey{85, 85, 85, 255};
    const RGBA white{255, 255, 255, 255};
    const RGBA black{0, 0, 0, 255};
    // The bar's own grey left of the input, the scene's black above it.
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(1, glY(top + b / 2)), grey))
        << sg2dtest::readPixel(1, glY(top + b / 2));
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(1, glY(top - 4)), black));
    // The white input, its right part empty, its left part holding dark text.
    const int inY = glY(top + in.origin.y + in.size.height - 2);
    // The counted area is inset by 2 pixels at top and bottom so that the input's edges stay out
    // of it. GL counts y upwards, so the area starts from the input's lower edge.
    const int inH = static_cast<int>(in.size.height) - 4;
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(static_cast<int>(in.getMaxX()) - 10,
                                                        glY(top + midY(in))),
                                    white));
    // The wide tolerance of 90 lets the softened edges of the glyphs count as dark too.
    const int dark = sg2dtest::countPixels(static_cast<int>(in.origin.x) + 2, inY, 60, inH, black, 90);
    EXPECT_GT(dark, 40);
    // Each button is white with a blue title.
    for (const SGRect& r : {k->okFrame(), k->cancelFrame()}) {
        const int x = static_cast<int>(r.origin.x) + 2;
        const int y = glY(top + r.getMaxY() - 2);
        const int w = static_cast<int>(r.size.width) - 4;
        const int h = static_cast<int>(r.size.height) - 4;
        // The title covers part of the button, so a third of the pixels being white is enough; the
        // blue count then proves that a title is there.
        EXPECT_GT(sg2dtest::countPixels(x, y, w, h, white, 4), w * h / 3);
        EXPECT_GT(sg2dtest::countPixels(x, y, w, h, RGBA{0, 122, 255, 255}, 60), 10);
    }

    // Typing shows: more text, more dark pixels in the input.
    view->insertText("HHHH", 4);
    frame();
    // Twice the letters should give about twice the dark pixels; asking for one and a half times
    // leaves room for glyph edges. The area is 120 wide instead of 60 to take in the longer text.
    EXPECT_GT(sg2dtest::countPixels(static_cast<int>(in.origin.x) + 2, inY, 120, inH, black, 90),
              dark * 3 / 2);

    // Closing from the game's side reports only close, with the typed text included.
    view->setIMEKeyboardOverlayState(false, &d, nullptr, false);
    ASSERT_EQ(d.calls.size(), 1u);
    EXPECT_EQ(d.calls[0], "close:HHHHHHHH");
    EXPECT_EQ(input()->getOverlay(), nullptr);
    EXPECT_EQ(k->getBarNode(), nullptr);
    frame();
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(1, glY(top + b / 2)), black));
    // The bar showed b + 2 points above the bottom of the frame. Every pixel of that strip must be
    // black again, so no part of it is still drawn.
    EXPECT_EQ(sg2dtest::countPixels(0, 0, kW, static_cast<int>(b) + 2, black, 2),
              kW * (static_cast<int>(b) + 2));
}

TEST_F(KeyboardBarTest, LongTextKeepsItsEndInsideTheInput) {
    Recorder d;
    // Eighty wide letters are far longer than the 161-point input, so any text that is not clipped
    // would spill into the gap beside Done.
    view->setIMEKeyboardOverlayState(true, &d, std::string(80, 'W').c_str(), false);
    frame();
    QVKeyboard* k = input()->getOverlay();
    ASSERT_NE(k, nullptr);
    const float top = k->frame().origin.y;
    const SGRect& ok = k->okFrame();
    // Between the input's right edge and Done only the bar's grey shows.
    const int gapX = static_cast<int>(k->inputFrame().getMaxX()) + 1;
    const int gapW = static_cast<int>(ok.origin.x) - gapX;
    ASSERT_GT(gapW, 0);
    EXPECT_EQ(sg2dtest::countPixels(gapX, glY(top + ok.getMaxY()), gapW,
                                    static_cast<int>(ok.size.height), RGBA{85, 85, 85, 255}, 3),
              gapW * static_cast<int>(ok.size.height));
}

TEST_F(KeyboardBarTest, TouchOnDoneReportsOkAndCloseAndNeverReachesTheGame) {
    Recorder d;
    view->setIMEKeyboardOverlayState(true, &d, "abc", false);
    frame();
    const SGPoint done = centreOf(input()->getOverlay()->okFrame());
    touch(0, 7, done.x, done.y);
    // A touch that begins on the bar is kept by the overlay and gets no entry in the game's touch
    // table.
    EXPECT_EQ(SGEGLViewProtocol::getLiveTouchCount(), 0);
    EXPECT_TRUE(d.calls.empty());  // pressed on release
    // Two points to the right of the centre is still well inside the 70-point button, so the
    // release counts as a press.
    touch(1, 7, done.x + 2, done.y);
    touch(2, 7, done.x + 2, done.y);
    ASSERT_EQ(d.calls.size(), 2u);
    EXPECT_EQ(d.calls[0], "ok:abc");
    EXPECT_EQ(d.calls[1], "close:abc");
    EXPECT_EQ(input()->getOverlay(), nullptr);
    // The release itself closes the overlay, and the touch must still be removed from the
    // overlay's own count.
    EXPECT_EQ(input()->overlayTouchCount(), 0);
    EXPECT_EQ(SGEGLViewProtocol::getLiveTouchCount(), 0);
}

TEST_F(KeyboardBarTest, TouchesPressAButtonOnlyWhenTheyBeginAndEndOnIt) {
    Recorder d;
    view->setIMEKeyboardOverlayState(true, &d, "x", false);
    frame();
    const QVKeyboard* k = input()->getOverlay();
    const SGPoint done = centreOf(k->okFrame());
    const SGPoint cancel = centreOf(k->cancelFrame());
    const SGPoint text = centreOf(k->inputFrame());

    // Down on Done, up on Cancel: nothing.
    touch(0, 1, done.x, done.y);
    touch(2, 1, cancel.x, cancel.y);
    // Down on the input, up on Done: nothing; a cancelled touch: nothing.
    touch(0, 2, text.x, text.y);
    touch(2, 2, done.x, done.y);
    touch(0, 3, cancel.x, cancel.y);
    touch(3, 3, cancel.x, cancel.y);
    EXPECT_TRUE(d.calls.empty());
    EXPECT_EQ(SGEGLViewProtocol::getLiveTouchCount(), 0);

    // Above the bar the game gets the touch, even when it ends on Done.
    touch(0, 4, 100, 20);
    EXPECT_EQ(SGEGLViewProtocol::getLiveTouchCount(), 1);
    touch(2, 4, done.x, done.y);
    EXPECT_EQ(SGEGLViewProtocol::getLiveTouchCount(), 0);
    EXPECT_TRUE(d.calls.empty());

    // A complete press after all the ignored touches shows that none of them left a button stuck
    // or the bar closed.
    touch(0, 5, cancel.x, cancel.y);
    touch(2, 5, cancel.x, cancel.y);
    ASSERT_EQ(d.calls.size(), 2u);
    EXPECT_EQ(d.calls[0], "cancel:x");
    EXPECT_EQ(d.calls[1], "close:x");
}

TEST_F(KeyboardBarTest, ATextFieldOpensTheBarThroughTheDirectorsView) {
    SGTextFieldTTF* field = SGTextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 18);
    ASSERT_NE(field, nullptr);
    field->setString("Ann");
    // Attaching the field is what opens the overlay, and it starts with the field's string "Ann",
    // not its placeholder. Detaching closes it again and clears the view's delegate.
    ASSERT_TRUE(field->attachWithIME());
    QVKeyboard* k = input()->getOverlay();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->getContent(), "Ann");
    EXPECT_EQ(view->getIMEDelegate(), field);
    frame();
    EXPECT_NE(k->getBarNode(), nullptr);
    ASSERT_TRUE(field->detachWithIME());
    EXPECT_EQ(input()->getOverlay(), nullptr);
    EXPECT_EQ(view->getIMEDelegate(), nullptr);
}

TEST_F(KeyboardBarTest, AKeyboardNoticeMovesTheBarOntoTheKeyboard) {
    Recorder d;
    view->setIMEKeyboardOverlayState(true, &d, nullptr, false);
    const float b = QVKeyboard::lineHeight(18);
    // Notice 0 announces that the keyboard will show. The bar takes its place from the end
    // rectangle, whose top is 140, not from the begin rectangle at 240.
    view->onKeyboardNotification(0, SGRect(0, 240, 320, 100), SGRect(0, 140, 320, 100), 0.25f);
    QVKeyboard* k = input()->getOverlay();
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->frame().origin.y, 140 - b - 2);
    frame();
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(1, glY(140 - b / 2 - 1)),
                                    RGBA{85, 85, 85, 255}));
    // GL row 5 is view row 234, where the bar stood before the notice, so black here shows that it
    // moved and was not drawn twice.
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(1, 5), RGBA{0, 0, 0, 255}));
}

}  // namespace

namespace {

TEST_F(KeyboardBarTest, ANegativeViewportOriginShiftsOnlyTheBeginFrame) {
    // The notice arrives by reference, so it is copied for the checks below. The delegate is never
    // attached; being constructed is enough to receive keyboard notices.
    struct Notices : SGIMEDelegate {
        void keyboardWillShow(SGIMEKeyboardNotificationInfo& i) override { will = i; }
        SGIMEKeyboardNotificationInfo will;
    } n;
    // A 320 x 320 design on a 320 x 240 frame without borders: scale 1, the
    // viewport starts 40 pixels below the frame.
    view->setDesignResolutionSize(320, 320, kResolutionNoBorder);
    // The viewport is centred: (240 - 320) / 2 = -40.
    ASSERT_EQ(view->getViewPortRect().origin.y, -40.0f);
    view->onKeyboardNotification(0, SGRect(0, 240, 320, 100), SGRect(0, 140, 320, 100), 0.3f);
    // The begin frame moves up by the 40 points, from 240 to 200, while the end frame keeps its y
    // of 140. Both heights grow from 100 to 140.
    EXPECT_TRUE(n.will.begin.equals(SGRect(0, 200, 320, 140)));
    EXPECT_TRUE(n.will.end.equals(SGRect(0, 140, 320, 140)));
    EXPECT_FLOAT_EQ(n.will.duration, 0.3f);
}

}  // namespace

/*
 * Feeds made-up SDL events and direct calls to the shared text input and checks what a recording
 * delegate gets back. Typing has two routes: an open overlay keeps the edit itself and reports the
 * finished text, while without one the first responder passes each piece to the attached delegate.
 * The shared objects outlive each test, so the fixture closes the overlay, resigns and detaches
 * afterwards. Limits, keyboard settings and keyboard notices are checked the same way.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/text_input/SGIMEDelegate.h"
#include "engine/text_input/SGIMEDispatcher.h"

using namespace sg2d;

namespace {

// The settings are plain fields that a test can change before opening the overlay. A limit of -1
// means no limit. Each log entry ends with the length received, so "close:abc:3" checks text and
// length together.
class RecordingDelegate : public SGIMEDelegate {
public:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, int len) override { inserted += std::string(text, len); }
    void deleteBackward() override { ++deletes; }
    int keyboardType() override { return kbType; }
    int inputLimit() override { return limit; }
    int returnKeyType() override { return retType; }
    void textinputControlWillOk(const char* t, int len) override { log("ok", t, len); }
    void textinputControlWillCancel(const char* t, int len) override { log("cancel", t, len); }
    void textinputControlWillClose(const char* t, int len) override { log("close", t, len); }
    void log(const char* what, const char* t, int len) {
        calls.push_back(std::string(what) + ":" + std::string(t, len) + ":" + std::to_string(len));
    }
    std::vector<std::string> calls;
    std::string inserted;
    int deletes = 0;
    int kbType = 0;
    int retType = 9;
    int limit = -1;
};

class KeyboardOverlayTest : public ::testing::Test {
protected:
    SGGLViewTextInput* view() { return SGGLViewTextInput::sharedTextInput(); }
    // Closing comes first so that no overlay is left to take the next test's events; delegates
    // declared in the test body are already gone.
    void TearDown() override {
        view()->setIMEKeyboardOverlayState(false, nullptr, nullptr, false);
        view()->resignFirstResponder();
        if (SGIMEDelegate* d = SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate()) d->detachWithIME();
    }
    void sdlText(const char* text) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        view()->handleSDLEvent(&e);
    }
    void sdlKey(SDL_Keycode key) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        view()->handleSDLEvent(&e);
    }
};

// The text is "a", a character of 3 bytes, then "bc" less the "c" taken by Backspace. The reported
// length is 1 + 3 + 1 = 5 bytes, not 3 characters.
TEST_F(KeyboardOverlayTest, EnterReportsOkThenCloseExactlyOnceWithTheByteLength) {
    RecordingDelegate d;
    view()->setIMEKeyboardOverlayState(true, &d, "a", false);
    ASSERT_NE(view()->getOverlay(), nullptr);
    sdlText("\xE4\xB8\xAD");
    sdlText("bc");
    sdlKey(SDLK_BACKSPACE);
    sdlKey(SDLK_RETURN);
    ASSERT_EQ(d.calls.size(), 2u);
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(d.calls[0], "ok:a\xE4\xB8\xAD" "b:5");
    EXPECT_EQ(d.calls[1], "close:a\xE4\xB8\xAD" "b:5");
    EXPECT_EQ(view()->getOverlay(), nullptr);
    // After the session has ended, keys and a further close must leave the two reports as they
    // are.
    sdlKey(SDLK_RETURN);
    sdlKey(SDLK_ESCAPE);
    view()->setIMEKeyboardOverlayState(false, &d, nullptr, false);
    EXPECT_EQ(d.calls.size(), 2u);
    EXPECT_EQ(view()->getIMEDelegate(), nullptr);
}

TEST_F(KeyboardOverlayTest, EscapeReportsCancelThenClose) {
    RecordingDelegate d;
    // A null start text opens an empty edit, so "x" is all that gets reported.
    view()->setIMEKeyboardOverlayState(true, &d, nullptr, false);
    sdlText("x");
    sdlKey(SDLK_ESCAPE);
    ASSERT_EQ(d.calls.size(), 2u);
    EXPECT_EQ(d.calls[0], "cancel:x:1");
    EXPECT_EQ(d.calls[1], "close:x:1");
}

TEST_F(KeyboardOverlayTest, GameClosingTheKeyboardReportsCloseOnly) {
    RecordingDelegate d;
    view()->setIMEKeyboardOverlayState(true, &d, "abc", false);
    view()->setIMEKeyboardOverlayState(false, &d, nullptr, false);
    ASSERT_EQ(d.calls.size(), 1u);
    EXPECT_EQ(d.calls[0], "close:abc:3");
    EXPECT_EQ(view()->getIMEDelegate(), nullptr);
}

// Builds the overlay directly, so with a null delegate cancelling has nobody to report to and just
// closes. Closing once more leaves it closed.
TEST_F(KeyboardOverlayTest, WithoutADelegateCancelOnlyCloses) {
    QVKeyboard overlay(nullptr, false);
    overlay.setContent("abc");
    overlay.cancelAction();
    EXPECT_TRUE(overlay.isClosed());
    overlay.closeIME();
    EXPECT_TRUE(overlay.isClosed());
    EXPECT_EQ(QVKeyboard::fontSize(true), 35.0f);
    EXPECT_EQ(QVKeyboard::fontSize(false), 18.0f);
}

TEST_F(KeyboardOverlayTest, KeyboardSettingsOutsideTheirRangeFallBack) {
    struct Case {
        int kb, ret, wantKb, wantRet;
    };
    // A keyboard type of 12 or -1 becomes 0 and a return key of 11 or -2 becomes 9, while 3 and 10
    // pass through unchanged.
    for (const Case& c : {Case{12, 11, 0, 9}, Case{3, 10, 3, 10}, Case{-1, -2, 0, 9}}) {
        RecordingDelegate d;
        d.kbType = c.kb;
        d.retType = c.ret;
        view()->setIMEKeyboardOverlayState(true, &d, nullptr, false);
        ASSERT_NE(view()->getOverlay(), nullptr);
        EXPECT_EQ(view()->getOverlay()->keyboardType(), c.wantKb);
        EXPECT_EQ(view()->getOverlay()->returnKeyType(), c.wantRet);
        view()->setIMEKeyboardOverlayState(false, &d, nullptr, false);
    }
}

// The edit holds no more characters than its delegate keeps, counted as
// characters (a multi-byte one is never split), and Done reports that text.
TEST_F(KeyboardOverlayTest, TheEditStopsAtTheDelegatesLimitInCharacters) {
    struct Case {
        int limit;
        const char* start;
        std::vector<const char*> typed;
        std::string want;
    };
    // In the second case "cd" is cut to "c" once three characters are reached, and "e" is dropped.
    // The third case keeps two letters, a 2-byte and a 4-byte character: 4 characters in 8 bytes.
    // A limit of 0 accepts nothing, and -1 accepts everything.
    const Case cases[] = {
        {3, "", {"abcdef"}, "abc"},
        {3, "", {"ab", "cd", "e"}, "abc"},
        {4, "", {"Zo\xC3\xAB\xF0\x9F\x98\x80user"}, "Zo\xC3\xAB\xF0\x9F\x98\x80"},
        {2, "xy", {"z"}, "xy"},
        {1, "xyz", {"z"}, "xyz"},  // a longer field's text stays as it was
        {0, "", {"a"}, ""},
        {-1, "", {"abcdef"}, "abcdef"},
    };
    for (const Case& c : cases) {
        RecordingDelegate d;
        d.limit = c.limit;
        view()->setIMEKeyboardOverlayState(true, &d, c.start, false);
        ASSERT_NE(view()->getOverlay(), nullptr);
        for (const char* piece : c.typed) sdlText(piece);
        EXPECT_EQ(view()->getOverlay()->getContent(), c.want) << c.limit << " " << c.typed[0];
        sdlKey(SDLK_RETURN);
        ASSERT_FALSE(d.calls.empty());
        // The limit counts characters but the reported length counts bytes, so the third case ends
        // in ":8".
        EXPECT_EQ(d.calls[0], "ok:" + c.want + ":" + std::to_string(c.want.size()));
        view()->setIMEKeyboardOverlayState(false, &d, nullptr, false);
    }
}

TEST_F(KeyboardOverlayTest, FirstResponderTypesIntoTheAttachedDelegate) {
    RecordingDelegate d;
    // Turns true only once the view has been given a delegate together with the keyboard state
    // further down.
    EXPECT_FALSE(view()->canBecomeFirstResponder());
    ASSERT_TRUE(d.attachWithIME());
    sdlText("q");  // not first responder yet: ignored
    EXPECT_EQ(d.inserted, "");
    view()->setIMEKeyboardStateWithDelegate(true, &d);
    EXPECT_TRUE(view()->canBecomeFirstResponder());
    sdlText("hi");
    sdlKey(SDLK_BACKSPACE);
    EXPECT_EQ(d.inserted, "hi");
    EXPECT_EQ(d.deletes, 1);
    // Marked text is committed by unmarkText and dropped by a nil insertion.
    view()->setMarkedText("ni");
    ASSERT_NE(view()->markedText(), nullptr);
    view()->unmarkText();
    EXPECT_EQ(d.inserted, "hini");
    view()->setMarkedText("zz");
    // A null insertion ends the composition without committing it, so "zz" never reaches the
    // delegate.
    view()->insertText(nullptr, 0);
    EXPECT_EQ(view()->markedText(), nullptr);
    EXPECT_EQ(d.inserted, "hini");
    view()->setIMEKeyboardStateWithDelegate(false, nullptr);
    EXPECT_FALSE(view()->isFirstResponder());
}

TEST_F(KeyboardOverlayTest, KeyboardNoticesReachEveryDelegateAndTrackTheShownState) {
    // Neither delegate is attached. Keyboard notices go to delegates that merely exist, unlike
    // typed text, which goes to the attached one.
    struct Notices : RecordingDelegate {
        void keyboardWillShow(SGIMEKeyboardNotificationInfo&) override { ++shows; }
        void keyboardDidHide(SGIMEKeyboardNotificationInfo& i) override { hidden = i.duration; }
        int shows = 0;
        float hidden = 0;
    } a, b;
    // Notice 0 calls keyboardWillShow once on each delegate, and 1 says that the keyboard is up.
    // Notice 3 is the end of hiding: it clears the shown state and hands its duration of 0.5 to
    // keyboardDidHide.
    view()->onKeyboardNotification(0, SGRect(0, 500, 100, 268), SGRect(0, 500, 100, 268), 0.25f);
    view()->onKeyboardNotification(1, SGRect(), SGRect(0, 500, 100, 268), 0.25f);
    EXPECT_TRUE(view()->isKeyboardShown());
    view()->onKeyboardNotification(3, SGRect(), SGRect(), 0.5f);
    EXPECT_FALSE(view()->isKeyboardShown());
    EXPECT_EQ(a.shows, 1);
    EXPECT_EQ(b.shows, 1);
    EXPECT_EQ(b.hidden, 0.5f);
}

}  // namespace

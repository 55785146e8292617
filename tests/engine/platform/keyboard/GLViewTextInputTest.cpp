// The engine view's keyboard side: its IME operations and window text
// events reach the IME dispatcher (or the open overlay) through the view.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/text_input/SGIMEDelegate.h"
#include "engine/text_input/SGIMEDispatcher.h"

using namespace sg2d;

namespace {

// Collects whatever the view or the overlay sends it. Its settings 4, 10 and password are fixed,
// distinctive answers, so a test can tell that the view asked this delegate for them.
class Typist : public SGIMEDelegate {
public:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, int len) override {
        inserted += std::string(text, static_cast<size_t>(len));
    }
    void deleteBackward() override { ++deletes; }
    int keyboardType() override { return 4; }
    int returnKeyType() override { return 10; }
    bool isPassword() override { return true; }
    void textinputControlWillOk(const char* t, int len) override { log("ok", t, len); }
    void textinputControlWillCancel(const char* t, int len) override { log("cancel", t, len); }
    void textinputControlWillClose(const char* t, int len) override { log("close", t, len); }
    // Builds entries such as "ok:abc" from exactly len bytes, so a wrong length shows up as a
    // wrong string.
    void log(const char* what, const char* t, int len) {
        calls.push_back(std::string(what) + ":" + std::string(t, static_cast<size_t>(len)));
    }
    std::string inserted;
    int deletes = 0;
    std::vector<std::string> calls;
};

class GLViewTextInputTest : public ::testing::Test {
protected:
    SGEGLView& view() { return SGEGLView::sharedOpenGLView(); }
    // The view and the dispatcher outlive each test, so an open overlay, a responder state or an
    // attached delegate would leak into the next one. The tests' own delegates are locals and
    // already destroyed by now, hence the null arguments.
    void TearDown() override {
        view().setIMEKeyboardOverlayState(false, nullptr, nullptr, false);
        view().setIMEKeyboardStateWithDelegate(false, nullptr);
        if (SGIMEDelegate* d = SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate()) {
            d->detachWithIME();
        }
    }
    // SDL_Event is a union, so the text must go into the member that matches the type. Zeroing the
    // event and copying one byte less than the buffer keeps the string terminated; longer text
    // would be cut.
    void sdlText(Uint32 type, const char* text) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = type;
        if (type == SDL_TEXTINPUT) {
            std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        } else {
            std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
        }
        view().handleTextInputEvent(&e);
    }
    void sdlKey(SDL_Keycode key) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        view().handleTextInputEvent(&e);
    }
};

TEST_F(GLViewTextInputTest, ViewOperationsReachTheAttachedDelegate) {
    Typist t;
    ASSERT_TRUE(t.attachWithIME());
    // Attaching to the dispatcher is not enough here; the view has to be given its delegate by the
    // next call first.
    EXPECT_FALSE(view().canBecomeFirstResponder());
    view().setIMEKeyboardStateWithDelegate(true, &t);
    EXPECT_TRUE(view().isFirstResponder());
    EXPECT_EQ(view().getIMEDelegate(), &t);
    EXPECT_EQ(view().keyboardType(), 4);
    EXPECT_EQ(view().returnKeyType(), 10);
    EXPECT_TRUE(view().isSecureTextEntry());
    EXPECT_FALSE(view().hasText());
    EXPECT_EQ(view().autocapitalizationType(), 0);

    view().insertText("ab", 2);
    view().deleteBackward();
    // Marked text is a pending composition that the view holds itself. Only unmarkText() sends it
    // on, turning "ab" into "abni".
    view().setMarkedText("ni");
    ASSERT_NE(view().markedText(), nullptr);
    EXPECT_EQ(*view().markedText(), "ni");
    EXPECT_EQ(t.inserted, "ab");  // marked text is not dispatched
    view().unmarkText();
    EXPECT_EQ(t.inserted, "abni");
    EXPECT_EQ(view().markedText(), nullptr);
    view().setMarkedText("zz");
    // With a composition pending, this discards "zz" and still passes the delete on, which makes
    // the second of the two deletes counted below.
    view().deleteBackward();  // drops the marked text
    EXPECT_EQ(view().markedText(), nullptr);
    view().unmarkText();
    EXPECT_EQ(t.inserted, "abni");
    EXPECT_EQ(t.deletes, 2);

    // Switching the keyboard off and on again needs no new delegate; the call with false and null
    // is what clears it.
    view().setIMEKeyboardState(false);
    EXPECT_FALSE(view().isFirstResponder());
    view().setIMEKeyboardState(true);
    EXPECT_TRUE(view().isFirstResponder());
    view().setIMEKeyboardStateWithDelegate(false, nullptr);
    EXPECT_FALSE(view().isFirstResponder());
    EXPECT_EQ(view().getIMEDelegate(), nullptr);
}

TEST_F(GLViewTextInputTest, WindowTextEventsReachTheDispatcherThroughTheView) {
    Typist t;
    ASSERT_TRUE(t.attachWithIME());
    sdlText(SDL_TEXTINPUT, "no");  // the view is not first responder: ignored
    EXPECT_EQ(t.inserted, "");
    // Called directly, without handing the view a delegate: the typed text finds t through the
    // dispatcher it is attached to.
    view().becomeFirstResponder();
    sdlText(SDL_TEXTINPUT, "\xE4\xB8\xAD" "x");
    sdlText(SDL_TEXTEDITING, "pin");
    ASSERT_NE(view().markedText(), nullptr);
    EXPECT_EQ(*view().markedText(), "pin");
    sdlText(SDL_TEXTINPUT, "y");  // a commit drops the composition
    EXPECT_EQ(view().markedText(), nullptr);
    sdlKey(SDLK_BACKSPACE);
    // Without an overlay, Return is typed as a newline instead of finishing an edit, so the
    // delegate ends up with the "\n" checked below.
    sdlKey(SDLK_RETURN);
    EXPECT_EQ(t.inserted, "\xE4\xB8\xAD" "xy\n");
    EXPECT_EQ(t.deletes, 1);
    view().resignFirstResponder();
    sdlText(SDL_TEXTINPUT, "z");
    EXPECT_EQ(t.inserted, "\xE4\xB8\xAD" "xy\n");
}

// The delegate is never attached to the dispatcher; it is known only as the overlay's receiver.
// The start text "ab" gains "c" from the view call and "d" from the window event, and Backspace
// removes the "d", so Done reports "abc".
TEST_F(GLViewTextInputTest, OverlayOpenedThroughTheViewTakesTheTypingAndReportsOnce) {
    Typist t;
    view().setIMEKeyboardOverlayState(true, &t, "ab", false);
    QVKeyboard* k = SGGLViewTextInput::sharedTextInput()->getOverlay();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->keyboardType(), 4);
    EXPECT_EQ(k->returnKeyType(), 10);
    EXPECT_TRUE(k->isSecureTextEntry());
    view().insertText("c", 1);
    sdlText(SDL_TEXTINPUT, "d");
    sdlKey(SDLK_BACKSPACE);
    EXPECT_EQ(t.inserted, "");  // the overlay edits, the delegate gets the result
    sdlKey(SDLK_RETURN);
    ASSERT_EQ(t.calls.size(), 2u);
    EXPECT_EQ(t.calls[0], "ok:abc");
    EXPECT_EQ(t.calls[1], "close:abc");
    // The session ended with Return, so neither Escape nor an explicit close may report a second
    // time.
    sdlKey(SDLK_ESCAPE);
    view().setIMEKeyboardOverlayState(false, &t, nullptr, false);
    EXPECT_EQ(t.calls.size(), 2u);
}

TEST_F(GLViewTextInputTest, ADelegateDestroyedWhileTheOverlayIsOpenGetsNoReport) {
    auto t = std::make_unique<Typist>();
    view().setIMEKeyboardOverlayState(true, t.get(), "abc", false);
    ASSERT_NE(SGGLViewTextInput::sharedTextInput()->getOverlay(), nullptr);
    EXPECT_EQ(view().getIMEDelegate(), t.get());
    // Destroying the delegate clears the view's pointer to it, which leaves Escape nobody to
    // report to.
    t.reset();
    EXPECT_EQ(view().getIMEDelegate(), nullptr);
    sdlKey(SDLK_ESCAPE);  // closes without calling the dead delegate
    EXPECT_EQ(SGGLViewTextInput::sharedTextInput()->getOverlay(), nullptr);
}

}  // namespace

namespace {

// A delegate that answers Done by opening the next overlay at once (a form
// moving on to its next field).
class NextFieldOnOk : public Typist {
public:
    void textinputControlWillOk(const char* t, int len) override {
        Typist::textinputControlWillOk(t, len);
        // Only the first Done opens another overlay. The call is made from inside the old
        // overlay's report, so the closing code must cope with being replaced before it has
        // finished.
        if (opened++ == 0) {
            SGEGLView::sharedOpenGLView().setIMEKeyboardOverlayState(true, this, "next", false);
        }
    }
    int opened = 0;
};

TEST_F(GLViewTextInputTest, ADelegateMayOpenTheNextOverlayFromItsReport) {
    NextFieldOnOk t;
    view().setIMEKeyboardOverlayState(true, &t, "first", false);
    sdlKey(SDLK_RETURN);
    ASSERT_EQ(t.calls.size(), 1u);  // the new overlay took over; the old one closed quietly
    EXPECT_EQ(t.calls[0], "ok:first");
    QVKeyboard* next = SGGLViewTextInput::sharedTextInput()->getOverlay();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getContent(), "next");
    sdlKey(SDLK_ESCAPE);
    // The full list is ok:first, cancel:next, close:next. There is no close:first, because the
    // second session replaced the first in the middle of its report.
    ASSERT_EQ(t.calls.size(), 3u);
    EXPECT_EQ(t.calls[1], "cancel:next");
    EXPECT_EQ(t.calls[2], "close:next");
}

}  // namespace

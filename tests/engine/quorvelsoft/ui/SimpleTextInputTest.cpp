// The one-line and the multi-line text inputs, driven through the IME
// dispatcher as the platform drives them: attach and detach through focus,
// limits, the blink, secure entry, keyboard notices on phones and tablets,
// the caret, the shared content buffer and the listeners that leave.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/actions/SGActionManager.h"
#include "engine/platform/SGApplication.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/quorvelsoft/script/CMethodDelegate1.h"
#include "engine/quorvelsoft/ui/IMEListener.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "engine/quorvelsoft/ui/SimpleTextInputArea.h"
#include "engine/text_input/SGIMEDispatcher.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using qv::SimpleTextInput;
using qv::SimpleTextInputArea;
using sg2dtest::RGBA;
using uitest::Log;

namespace {

// Records what the inputs tell the stage.
class RecordingStage : public qv::UIStage {
public:
    // The inputs' calls land in one list in the order they arrive, so comparing it with an
    // expected list checks order and count together.
    void onInputKeyboard(qv::UICompoment*, sg2d::SGIMEKeyboardNotificationInfo&) override {
        log.push_back("keyboard");
    }
    void onInputDetached(qv::UICompoment*) override { log.push_back("detached"); }
    Log log;
};

// Writes into a log it does not own. The list can therefore still be read after the listener is
// deleted, which AreaAttachOpensTheOverlayAndRaisesItsEvents relies on; the log must outlive the
// listener.
class Ime : public qv::IMEListener {
public:
    explicit Ime(Log* l) : log(l) {}
    void onIMEAttached(qv::UICompoment*) override { log->push_back("ime+"); }
    void onIMEDetached(qv::UICompoment*) override { log->push_back("ime-"); }
    Log* log;
};

// An application object answering a platform code (5: a tablet).
class PlatformApp : public sg2d::SGApplication {
public:
    explicit PlatformApp(int p) : platform(p) {}
    bool applicationDidFinishLaunching() override { return false; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    int getTargetPlatform() override { return platform; }
    int platform;
};

// Both handlers push the same word, so the log tells how many events came, not which one. The list
// lives inside the object and goes away with it.
struct EventLog : quorvel::delegates::IDelegateUnlink {
    Log log;
    void onInput(SimpleTextInput*) { log.push_back("event"); }
    void onArea(SimpleTextInputArea*) { log.push_back("event"); }
};

class TextInputTest : public uitest::UIFixtureT<RecordingStage> {
protected:
    // The dispatcher is one object shared by the tests, so a field still attached is let go here,
    // before the base fixture takes the stage down. Left attached, it would still be the current
    // delegate when the next test starts.
    void TearDown() override {
        if (sg2d::SGIMEDelegate* d = ime()->getCurrentDelegate()) d->detachWithIME();
        uitest::UIFixtureT<RecordingStage>::TearDown();
    }
    sg2d::SGIMEDispatcher* ime() { return sg2d::SGIMEDispatcher::sharedDispatcher(); }
    // Passes the length in bytes, not characters, so multi-byte text goes through in one piece.
    void type(const std::string& s) { ime()->dispatchInsertText(s.data(), static_cast<int>(s.size())); }
    // Kind 0 announces that the keyboard will show and 3 that it has hidden; another number sends
    // nothing.
    void keyboard(int kind) {
        sg2d::SGIMEKeyboardNotificationInfo info;
        if (kind == 0) ime()->dispatchKeyboardWillShow(info);
        if (kind == 3) ime()->dispatchKeyboardDidHide(info);
    }
    // Spans 120 by 30 from (10,10), so the tests' tap at (20,20) falls on it and the one at
    // (150,100) misses it.
    SimpleTextInput* input() {
        SimpleTextInput* in = place(SimpleTextInput::create("name", "Arial", 16), 10, 10);
        in->setSize(120, 30);
        in->setTouchEnabled(true);
        return in;
    }
    SimpleTextInputArea* area(int w = 100, int h = 50) {
        SimpleTextInputArea* a = place(SimpleTextInputArea::create(w, h), 10, 10);
        a->setTouchEnabled(true);
        return a;
    }
    // Reads the layer's whole text. getContentText would not do for long texts, as it stops at
    // 4095 bytes.
    std::string textOf(SimpleTextInputArea* a) { return a->getTextLayer()->getTextRef().toUtf8(); }
    // Typing and keys as the window gives them, into the edit a field opened.
    static void sdlText(const char* text) {
        // The event is zeroed first so that the fields not set here have a known value. snprintf
        // cuts text longer than the event's own buffer and still ends it with a zero byte.
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        sg2d::SGGLViewTextInput::sharedTextInput()->handleSDLEvent(&e);
    }
    // Sends the key press alone; no release follows.
    static void sdlKey(SDL_Keycode key) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        sg2d::SGGLViewTextInput::sharedTextInput()->handleSDLEvent(&e);
    }
    // Takes y downwards from the top, while readPixel counts rows from the bottom: y 0 reads row
    // kH - 1.
    RGBA at(int x, int y) { return sg2dtest::readPixel(x, kH - 1 - y); }
};

}  // namespace

TEST_F(TextInputTest, FocusAttachesTheLineInputAndTellsEveryone) {
    SimpleTextInput* in = input();
    Log imeLog;
    Ime listener(&imeLog);
    EventLog events;
    in->addIMEListener(&listener);
    in->attachEvent += quorvel::delegates::newDelegate(&events, &EventLog::onInput);
    in->detachEvent += quorvel::delegates::newDelegate(&events, &EventLog::onInput);
    tap(20, 20);
    EXPECT_TRUE(in->isAttached());
    EXPECT_EQ(ime()->getCurrentDelegate(), in->getTextField());
    EXPECT_EQ(imeLog, Log{"ime+"});
    keyboard(0);
    EXPECT_TRUE(in->isKeyboardShown());
    // (150,100) lies outside the input, which ends at x 130 and y 40.
    tap(150, 100);  // elsewhere: the focus goes, the input detaches
    EXPECT_FALSE(in->isAttached());
    EXPECT_FALSE(in->isKeyboardShown());
    EXPECT_EQ(imeLog, (Log{"ime+", "ime-"}));
    EXPECT_EQ(events.log, (Log{"event", "event"}));
    // The stage hears the keyboard notice and the detach; attaching by itself adds no entry.
    EXPECT_EQ(stage->log, (Log{"keyboard", "detached"}));
}

// At the limit a further character is refused, yet a line feed must still reach the field, because
// it ends the input instead of adding to the text. A limit check that came first would leave a
// full field unable to close by Return.
TEST_F(TextInputTest, LineInputRefusesPastItsLimitButLetsTheReturnKeyThrough) {
    SimpleTextInput* in = input();
    in->setMaxLength(3);
    EXPECT_EQ(in->getMaxLength(), 3);
    tap(20, 20);
    type("abc");
    type("d");
    EXPECT_EQ(in->getText(), "abc");
    ASSERT_TRUE(in->isAttached());
    type("\n");  // the end of input: the field lets go
    EXPECT_FALSE(in->isAttached());
    EXPECT_EQ(in->getText(), "abc");
    // The text confirmed in the native overlay replaces the field's.
    in->getTextField()->textinputControlWillOk("xy", 2);
    // The field has already detached, and the confirmed text is still taken. It replaces "abc" and
    // is not added to it, which would give "abcxy".
    EXPECT_EQ(in->getText(), "xy");
}

TEST_F(TextInputTest, LineInputBlinksUntilEmptiedAndThenShowsOpaque) {
    SimpleTextInput* in = input();
    sg2d::SGActionManager* actions = in->getTextField()->getActionManager();
    tap(20, 20);
    // Attached but empty: the blink waits for the first text.
    EXPECT_FALSE(in->isBlinking());
    type("ab");
    EXPECT_TRUE(in->isBlinking());
    EXPECT_EQ(actions->numberOfRunningActionsInTarget(in->getTextField()), 1u);
    frame(0.1);
    frame(0.1);  // an action's first tick only starts its clock
    // Two frames are needed, since the first leaves the opacity where it was; the second has 0.1 s
    // of the action to apply.
    EXPECT_LT(in->getTextField()->getOpacity(), 255);
    ime()->dispatchDeleteBackward();
    EXPECT_TRUE(in->isBlinking()) << "one character left";
    ime()->dispatchDeleteBackward();
    EXPECT_FALSE(in->isBlinking());
    // Stopping the blink must also put the opacity back. Otherwise the field would stay as faint
    // as it was at the moment the action ended.
    EXPECT_EQ(in->getTextField()->getOpacity(), 255);
    EXPECT_EQ(actions->numberOfRunningActionsInTarget(in->getTextField()), 0u);
}

TEST_F(TextInputTest, SecureLineInputShowsOneStarPerCharacter) {
    SimpleTextInput* in = input();
    in->setSecureEntry(true);
    tap(20, 20);
    EXPECT_TRUE(in->getTextField()->isPassword());
    EXPECT_TRUE(sg2d::SGGLViewTextInput::sharedTextInput()->isSecureTextEntry())
        << "the overlay is asked to hide the text";
    // Eleven bytes make up the four characters, so a mask that counted bytes would show eleven
    // stars.
    type("\xC3\xA9\xC3\xA0\xE4\xB8\xAD\xF0\x9F\x98\x80");  // four characters, none ASCII
    EXPECT_STREQ(in->getTextField()->getDisplayedText(), "****");
    // The stars exist only in the displayed text; getText keeps returning what was typed, and
    // turning secure entry off shows it again.
    EXPECT_EQ(in->getText(), "\xC3\xA9\xC3\xA0\xE4\xB8\xAD\xF0\x9F\x98\x80");
    in->setSecureEntry(false);
    EXPECT_STREQ(in->getTextField()->getDisplayedText(), in->getText().c_str());
}

TEST_F(TextInputTest, OnlyTheTabletDetachesWhenTheKeyboardHides) {
    for (int platform : {0, 4, 5}) {
        // Made anew in each pass and gone at its end, so both the line input and the area are
        // tried under the same platform code.
        PlatformApp app(platform);
        SimpleTextInput* line = input();
        tap(20, 20);
        keyboard(0);
        keyboard(3);
        EXPECT_EQ(line->isAttached(), platform != 5) << "line input, platform " << platform;
        // The area comes next at the same place, so the line input has to leave the stage first or
        // it could take the tap meant for the area.
        line->removeFromParentAndCleanup(true);

        SimpleTextInputArea* a = area();
        tap(20, 20);
        ASSERT_TRUE(a->isInputOpen());
        keyboard(0);
        EXPECT_TRUE(a->isKeyboardShown());
        keyboard(3);
        EXPECT_EQ(a->isInputOpen(), platform != 5) << "area, platform " << platform;
        EXPECT_EQ(a->isAttached(), platform != 5);
        a->removeFromParentAndCleanup(true);
        // On platforms 0 and 4 the hidden keyboard detaches nobody, so whoever is still the
        // current delegate is let go before the next pass.
        if (sg2d::SGIMEDelegate* d = ime()->getCurrentDelegate()) d->detachWithIME();
    }
}

// Each row starts from a reset text and inserts one piece. With limit 5, "abc" + "de" makes
// exactly 5 and is taken, while "abc" + "def" would make 6 and leaves "abc", not "abcde". A limit
// of -1 means none. Of "ab\ncd" the part behind the line feed is dropped even without a limit.
TEST_F(TextInputTest, AreaTakesWholePiecesWithinItsLimit) {
    struct Case {
        int max;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {5, "abc", "de", "abcde"},
        {5, "abc", "def", "abc"},        // the piece would pass the limit: dropped whole
        {-1, "abc", "defghij", "abcdefghij"},
        {-1, "", "ab\ncd", "ab\n"},      // the line feed ends the piece
        {3, "abc", "\n", "abc"},         // a line feed past the limit is cut again
        {-1, "", "\n", "\n"},
    };
    for (const Case& c : cases) {
        SimpleTextInputArea* a = area();
        a->setMaxLength(c.max);
        a->resetText(c.before, static_cast<int>(std::strlen(c.before)));
        // Called on the area directly, without attaching it, so the rows test the insertion rules
        // and not the dispatcher.
        a->insertText(c.typed, static_cast<int>(std::strlen(c.typed)));
        EXPECT_EQ(textOf(a), c.after) << c.max << " " << c.before << " + " << c.typed;
        // The length is counted in characters, hence the conversion to UTF-32 before comparing.
        EXPECT_EQ(a->getTextLayer()->getTextRef().length(),
                  static_cast<int>(qv::utf8ToUtf32(c.after).size()));
        a->removeFromParentAndCleanup(true);
    }
}

TEST_F(TextInputTest, AreaResetDeleteAndRestyle) {
    SimpleTextInputArea* a = area();
    a->setMaxLength(5);
    // A reset cuts to the limit where typing refuses the whole piece: ten characters under a limit
    // of 5 keep the first five.
    a->resetText("0123456789", 10);
    EXPECT_EQ(textOf(a), "01234");
    a->resetText("x", -1);
    EXPECT_EQ(textOf(a), "01234") << "a negative length changes nothing";
    a->deleteBackward();
    EXPECT_EQ(textOf(a), "0123");
    EXPECT_EQ(a->getTextLayer()->getGlyph(3) != nullptr, true);
    // Glyphs are removed together with their characters: with "0123" left, index 3 still has one
    // and index 4 gives null.
    EXPECT_EQ(a->getTextLayer()->getGlyph(4), nullptr);
    a->setMaxLength(-1);
    a->resetText("a\nb", 3);
    EXPECT_EQ(textOf(a), "a\nb") << "a reset keeps its line feeds";
    qv::TextAttribute red = a->getTextStyle();
    red.colour[1] = red.colour[2] = 0;
    a->setTextStyle(red);
    // The new style must reach the characters already there, not just those typed later, so the
    // attributes of the whole text are looked at.
    for (const qv::TextAttribute& t : a->getTextLayer()->getTextRef().getAttributes()) EXPECT_EQ(t, red);
    a->textinputControlWillOk("ok", 2);
    EXPECT_EQ(textOf(a), "ok");
    EXPECT_EQ(a->returnKeyType(), 0);
}

// The area's corner is at (10,10), so a caret 2 wide and 12 high covers x 10 to 11 and y 10 to 21.
// (11,21) is its last pixel; (12,15), (10,22) and (9,15) lie just outside on the right, below and
// on the left.
TEST_F(TextInputTest, EmptyAttachedAreaDrawsATwoWideCaretAtTheOrigin) {
    SimpleTextInputArea* a = area();
    frame();
    // Taken before the tap, so the later checks compare against what the area really draws when
    // detached and not against an assumed colour.
    const RGBA blank = at(10, 10);
    EXPECT_EQ(at(11, 21), blank) << "no caret while detached";
    tap(20, 20);
    ASSERT_TRUE(a->isAttached());
    frame();
    const RGBA caret = at(10, 10);
    EXPECT_NE(caret, blank);
    EXPECT_GT(caret.r, 60) << caret;  // white at the blink's alpha over the black frame
    EXPECT_EQ(at(11, 21), caret) << "2 wide and as high as the style's size (12)";
    EXPECT_EQ(at(12, 15), blank);
    EXPECT_EQ(at(10, 22), blank);
    EXPECT_EQ(at(9, 15), blank);
}

TEST_F(TextInputTest, ContentTextIsCutTo4095BytesAndOnlyItsLengthIsLogged) {
    SimpleTextInputArea* a = area();
    const std::string secret(5000, 'k');
    a->resetText(secret.data(), static_cast<int>(secret.size()));
    // The capture starts after resetText, so the output examined is that of getContentText alone.
    testing::internal::CaptureStdout();
    const char* content = a->getContentText();
    const std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::strlen(content), 4095u);
    EXPECT_EQ(std::string(content), secret.substr(0, 4095));
    EXPECT_NE(logged.find("4095"), std::string::npos) << logged;
    // The text is nothing but the letter k, so four in a row can stand for any piece of it leaking
    // into the log.
    EXPECT_EQ(logged.find("kkkk"), std::string::npos) << "the text stays out of the log";
}

TEST_F(TextInputTest, AreaAttachOpensTheOverlayAndRaisesItsEvents) {
    SimpleTextInputArea* a = area();
    Log imeLog;
    // Created with new so that both can be deleted while the area is still attached, which a local
    // could not do before the end of the test.
    auto* listener = new Ime(&imeLog);
    auto* events = new EventLog();
    a->addIMEListener(listener);
    a->attachEvent += quorvel::delegates::newDelegate(events, &EventLog::onArea);
    a->detachEvent += quorvel::delegates::newDelegate(events, &EventLog::onArea);
    a->resetText("hi", 2);
    tap(20, 20);
    EXPECT_TRUE(a->isInputOpen());
    EXPECT_EQ(sg2d::SGGLViewTextInput::sharedTextInput()->getIMEDelegate(), a);
    EXPECT_NE(sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay(), nullptr);
    EXPECT_EQ(events->log, Log{"event"});
    EXPECT_EQ(imeLog, Log{"ime+"});
    // Listeners that die leave: nothing calls them afterwards.
    delete listener;
    delete events;
    tap(150, 100);
    EXPECT_FALSE(a->isInputOpen());
    EXPECT_FALSE(a->isAttached());
    // Unchanged, so the deleted listener was not called on detach. The event log cannot be checked
    // the same way, since it was deleted along with its object.
    EXPECT_EQ(imeLog, Log{"ime+"});
    // The stage is still told of the detach; the loss of the listeners affects nobody else.
    EXPECT_EQ(stage->log, Log{"detached"});
}

TEST_F(TextInputTest, DestroyingAnInputDetachesIt) {
    SimpleTextInputArea* a = area();
    tap(20, 20);
    ASSERT_EQ(ime()->getCurrentDelegate(), a);
    a->removeFromParentAndCleanup(true);
    // Taking the area off its parent may not drop the last reference, as create's objects are held
    // by the pool as well; the dispatcher is looked at after the pool is popped.
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(ime()->getCurrentDelegate(), nullptr);

    Log imeLog;
    Ime listener(&imeLog);
    {
        // The pointer is confined to this block because the input is gone after the pop below. The
        // listener and its log stand outside and are read afterwards.
        SimpleTextInput* in = input();
        in->addIMEListener(&listener);
        tap(20, 20);
        EXPECT_EQ(imeLog, Log{"ime+"});
        in->removeFromParentAndCleanup(true);
    }
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(ime()->getCurrentDelegate(), nullptr);
    // An input that goes away while attached still tells its listeners, once.
    EXPECT_EQ(imeLog, (Log{"ime+", "ime-"}));
}

// What the input holds when its listeners hear it let go (the login form
// refreshes its hints and marks there).
class TextAtDetach : public qv::IMEListener {
public:
    explicit TextAtDetach(SimpleTextInput* in) : input(in) {}
    void onIMEAttached(qv::UICompoment*) override {}
    // Copies the text at the moment of the call. Reading the field after the tap could not tell
    // whether the text came in before or after the listeners were told.
    void onIMEDetached(qv::UICompoment*) override { seen.push_back(input->getText()); }
    SimpleTextInput* input;
    Log seen;
};

// As on a phone: the text typed stays in the field the player leaves, for
// another field or a tap elsewhere; only Cancel (Escape) drops it.
TEST_F(TextInputTest, AFieldThePlayerLeavesKeepsWhatWasTyped) {
    SimpleTextInput* account = input();
    // This field spans y 60 to 90 and the first y 10 to 40, so the taps at (20,70) and (20,20)
    // each hit one of them.
    SimpleTextInput* password = place(SimpleTextInput::create("password", "Arial", 16), 10, 60);
    password->setSize(120, 30);
    password->setTouchEnabled(true);
    TextAtDetach heard(account);
    account->addIMEListener(&heard);

    tap(20, 20);
    ASSERT_NE(sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay(), nullptr);
    sdlText("newcomer");
    tap(20, 70);
    EXPECT_EQ(account->getText(), "newcomer") << "another field took the keyboard";
    EXPECT_EQ(heard.seen, Log{"newcomer"}) << "the text is in before the listeners hear";
    EXPECT_TRUE(password->isAttached());
    sdlText("secret3");
    tap(20, 20);
    EXPECT_EQ(password->getText(), "secret3") << "back to the first field";
    EXPECT_FALSE(password->isAttached());
    EXPECT_EQ(account->getText(), "newcomer");

    // The first field is being edited again and already holds "newcomer"; Escape discards what
    // this edit added and does not empty the field.
    sdlText("xyz");
    sdlKey(SDLK_ESCAPE);
    EXPECT_EQ(account->getText(), "newcomer") << "Cancel keeps the text from before";
    // The listener is a local that reads from the field, so it is taken off while both are still
    // alive.
    account->removeIMEListener(&heard);
}

// In a many-line field Enter is a new line; the text stays when the player
// goes on to another field.
TEST_F(TextInputTest, EnterInAManyLineFieldStartsANewLine) {
    // Covers x 10 to 110, so the second field, at x 115 to 155, stays clear of it and of the bar;
    // the tap at x 130 hits that one.
    SimpleTextInputArea* a = area(100, 40);
    // Beside it: the edit's bar grows over the small view's lower half.
    SimpleTextInput* other = place(SimpleTextInput::create("to", "Arial", 16), 115, 10);
    other->setSize(40, 30);
    other->setTouchEnabled(true);
    tap(20, 20);
    ASSERT_NE(sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay(), nullptr);
    sdlText("hello");
    sdlKey(SDLK_RETURN);
    sdlText("world");
    EXPECT_TRUE(a->isAttached()) << "Enter did not end the edit";
    tap(130, 20);
    EXPECT_TRUE(other->isAttached());
    // The line feed in the middle and the text behind it both arrive, whereas insertText would
    // have stopped after "hello\n".
    EXPECT_EQ(textOf(a), "hello\nworld");
}

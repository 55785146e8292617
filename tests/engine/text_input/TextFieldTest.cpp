/*
 * Drives the text field as an input method would: a field attaches to the shared dispatcher, text
 * is sent to the dispatcher, and the attached field takes it in. The tests cover the length limit,
 * deletion, hidden entry, marked text, the placeholder, and a delegate that can refuse an
 * insertion or a detach. The dispatcher is shared by all tests and remembers the attached field,
 * so the fixture detaches it before the pool frees the fields.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <string>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/text_input/SGIMEDispatcher.h"
#include "engine/text_input/SGTextFieldDelegate.h"
#include "engine/text_input/SGTextFieldTTF.h"
#include "tests/engine/textures/SGTextureTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;

namespace {

// Answering true means refusal in both callbacks. Text is recorded before the answer is given, so
// refused insertions can be inspected too.
class RefusingDelegate : public SGTextFieldDelegate {
public:
    bool onTextFieldDetachWithIME(SGTextFieldTTF*) override { return refuseDetach; }
    bool onTextFieldInsertText(SGTextFieldTTF*, const char* text, int len) override {
        // Built from pointer and length, so it does not rely on a zero after the text.
        inserted.push_back(std::string(text, len));
        return refuseInsert;
    }
    bool refuseDetach = false;
    bool refuseInsert = false;
    std::vector<std::string> inserted;
};

class TextFieldTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        sg2dtest::setPixelProjection(64, 64);
    }
    void TearDown() override {
        // Must come before the pool is popped: the field is still alive here and can take itself
        // out of the dispatcher in the normal way.
        if (SGIMEDelegate* d = SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate()) {
            d->detachWithIME();
        }
        SGPoolManager::sharedPoolManager()->pop();
        sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
    // The field is autoreleased, so tests use it without releasing it and it goes with the pool in
    // TearDown.
    SGTextFieldTTF* field() {
        SGTextFieldTTF* f = SGTextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 18);
        EXPECT_NE(f, nullptr);
        return f;
    }
    // Goes through the dispatcher and not to a field directly, so the text reaches whichever field
    // is attached, or nobody.
    void type(const std::string& s) {
        SGIMEDispatcher::sharedDispatcher()->dispatchInsertText(s.data(), static_cast<int>(s.size()));
    }
};

TEST_F(TextFieldTest, NewlineInsertsTheTextBeforeItAndEndsEditing) {
    SGTextFieldTTF* f = field();
    ASSERT_TRUE(f->attachWithIME());
    EXPECT_EQ(SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate(), f);
    // Only "ab" is inserted. The newline detaches the field and what follows it is dropped, so
    // "zz" below finds no receiver.
    type("ab\ncd");
    EXPECT_STREQ(f->getString(), "ab");
    EXPECT_EQ(SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate(), nullptr);
    type("zz");
    EXPECT_STREQ(f->getString(), "ab");
}

TEST_F(TextFieldTest, MaximumLengthKeepsOnlyWhatFits) {
    struct Case {
        int max;
        const char* start;
        const char* typed;
        const char* expect;
    };
    // The limit counts characters, not bytes: "ab" and three two-byte characters make 5 characters
    // in 8 bytes. A limit of -1 means none.
    const Case cases[] = {
        {5, "abc", "defg", "abcde"},
        {5, "ab", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "ab\xC3\xA9\xC3\xA9\xC3\xA9"},
        {-1, "abc", "defghijklmnop", "abcdefghijklmnop"},
        {3, "abc", "d", "abc"},           // already full: nothing
        {2, "abcd", "e", "abcd"},         // over the limit after setString: nothing
    };
    for (const Case& c : cases) {
        SGTextFieldTTF* f = field();
        // The text is set before the limit, which lets the last case start with four characters
        // under a limit of two. Insertion then adds nothing but does not cut what is there.
        f->setString(c.start);
        f->setMaxLength(c.max);
        f->insertText(c.typed, static_cast<int>(std::strlen(c.typed)));
        EXPECT_STREQ(f->getString(), c.expect) << c.max << " " << c.start;
    }
}

TEST_F(TextFieldTest, DeleteBackwardRemovesAWholeUtf8Character) {
    SGTextFieldTTF* f = field();
    f->setString("a\xE4\xB8\xAD");
    // One byte for "a" and three for the second character count as 2, so one deletion has to
    // remove three bytes.
    EXPECT_EQ(f->getCharCount(), 2);
    f->deleteBackward();
    EXPECT_STREQ(f->getString(), "a");
    EXPECT_EQ(f->getCharCount(), 1);
    f->deleteBackward();
    EXPECT_STREQ(f->getString(), "");
    // An empty field displays its placeholder, while getString() still returns the empty text.
    EXPECT_STREQ(f->getDisplayedText(), "name");
    // Deleting from an empty field must leave the count at 0 and not take it below.
    f->deleteBackward();
    EXPECT_EQ(f->getCharCount(), 0);
}

TEST_F(TextFieldTest, SecureShowsBulletsPerBytePasswordAsterisksPerCharacter) {
    SGTextFieldTTF* secure = field();
    secure->setSecureTextEntry(true);
    secure->setString("\xC3\xA9");
    // The character has two bytes, so two bullets of three bytes each appear. The password field
    // below shows one asterisk for the same text.
    EXPECT_STREQ(secure->getDisplayedText(), "\xE2\x80\xA2\xE2\x80\xA2");
    EXPECT_TRUE(secure->isPassword());
    SGTextFieldTTF* password = field();
    password->setPassword(true);
    password->setString("\xC3\xA9");
    EXPECT_STREQ(password->getDisplayedText(), "*");
    EXPECT_STREQ(password->getString(), "\xC3\xA9");
}

TEST_F(TextFieldTest, SecondFieldCannotAttachWhileTheFirstRefusesToDetach) {
    SGTextFieldTTF* first = field();
    SGTextFieldTTF* second = field();
    RefusingDelegate d;
    d.refuseDetach = true;
    first->setDelegate(&d);
    ASSERT_TRUE(first->attachWithIME());
    // Attaching needs the current field to let go first. When it refuses, the dispatcher must keep
    // it and the second field gets nothing.
    EXPECT_FALSE(second->attachWithIME());
    EXPECT_EQ(SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate(), first);
    d.refuseDetach = false;
    EXPECT_TRUE(second->attachWithIME());
    EXPECT_EQ(SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate(), second);
    first->setDelegate(nullptr);  // d dies with this scope
}

TEST_F(TextFieldTest, DelegateMayRefuseInsertionsAndTheNewline) {
    SGTextFieldTTF* f = field();
    RefusingDelegate d;
    f->setDelegate(&d);
    ASSERT_TRUE(f->attachWithIME());
    d.refuseInsert = true;
    // The refused "x" also keeps the newline from ending the edit, so the field stays attached.
    // The delegate is asked once, with the text before the newline.
    type("x\n");
    EXPECT_STREQ(f->getString(), "");
    EXPECT_EQ(SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate(), f);
    EXPECT_EQ(d.inserted.size(), 1u);
    // A failed EXPECT does not stop the test, so the element is read only if it exists.
    if (!d.inserted.empty()) {
        EXPECT_EQ(d.inserted[0], "x");
    }
    f->setDelegate(nullptr);  // d dies with this scope
}

TEST_F(TextFieldTest, ResetAndMarkedText) {
    SGTextFieldTTF* f = field();
    f->setMaxLength(3);
    // The reset stops at the newline and then at the limit, leaving three characters.
    f->resetText("abcdef\nxyz", 10);
    EXPECT_STREQ(f->getString(), "abc");
    // Marked text is shown after the real text but is not part of it, so neither the string nor
    // the count changes, even with the field full.
    f->markText("zh", 2);
    EXPECT_STREQ(f->getDisplayedText(), "abczh");
    EXPECT_STREQ(f->getString(), "abc");
    EXPECT_EQ(f->getCharCount(), 3);
}

// Even the debug trace keeps a secret's length to itself; a plain field
// still traces its count.
TEST_F(TextFieldTest, AResetSecretLeavesNoLengthInTheLog) {
    // The trace appears only at debug level, so the level is raised before the capture and put
    // back after it.
    SGSetLogLevel(kSGLogDebug);
    SGTextFieldTTF* plain = field();
    SGTextFieldTTF* secure = field();
    secure->setSecureTextEntry(true);
    SGTextFieldTTF* password = field();
    password->setPassword(true);
    testing::internal::CaptureStdout();
    // The three lengths 7, 8 and 9 differ, so each count found in the log can be traced to one
    // field.
    plain->resetText("abcdefg", 7);
    secure->resetText("hidden55", 8);
    password->resetText("hidden999", 9);
    const std::string log = testing::internal::GetCapturedStdout();
    SGSetLogLevel(kSGLogInfo);
    EXPECT_NE(log.find("resetText: debug: 7 "), std::string::npos) << log;
    EXPECT_EQ(log.find("resetText: debug: 8 "), std::string::npos) << log;
    EXPECT_EQ(log.find("resetText: debug: 9 "), std::string::npos) << log;
}

TEST_F(TextFieldTest, DyingFieldLeavesTheDispatcher) {
    // Made with new and not through field(), so the release below destroys it at once and not when
    // the pool is popped.
    SGTextFieldTTF* f = new SGTextFieldTTF();
    ASSERT_TRUE(f->initWithPlaceHolder("p", "Arial", 12));
    ASSERT_TRUE(f->attachWithIME());
    f->release();
    EXPECT_EQ(SGIMEDispatcher::sharedDispatcher()->getCurrentDelegate(), nullptr);
    type("abc");  // nobody to receive it, and no crash
}

TEST_F(TextFieldTest, EmptyFieldDrawsThePlaceholderInGreyAndKeepsItsColour) {
    SGTextFieldTTF* f = field();
    f->setPlaceHolder("WWW");
    f->setColor(sgColor3B{255, 0, 0});
    f->setAnchorPoint(SGPoint(0, 0));
    // The background is opaque black, which neither the grey nor the red count can mistake for
    // text.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    f->visit();
    const int w = static_cast<int>(f->getContentSize().width);
    const int h = static_cast<int>(f->getContentSize().height);
    ASSERT_GT(w, 0);
    // The text may be larger than the 64 x 64 target, so the area is clamped to what can be read
    // back.
    EXPECT_GT(sg2dtest::countPixels(0, 0, std::min(w, 64), std::min(h, 64),
                                    sg2dtest::RGBA{127, 127, 127, 255}, 3),
              5);
    EXPECT_EQ(sg2dtest::countPixels(0, 0, std::min(w, 64), std::min(h, 64),
                                    sg2dtest::RGBA{255, 0, 0, 255}, 3),
              0);
    // The grey is used for drawing only; the field must still report the red it was given.
    EXPECT_EQ(f->getColor(), (sgColor3B{255, 0, 0}));
}

}  // namespace

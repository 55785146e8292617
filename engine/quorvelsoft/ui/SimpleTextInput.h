// The one-line text input (names, chat lines, amounts): a component holding
// the engine's editable label. Touching it makes it the stage's focused
// component, which attaches the label to the keyboard (and the platform's
// text-entry overlay); touching anything else detaches it. It limits the
// characters typed, blinks the text while it holds some, tells the stage
// when the keyboard comes up and when the input goes away, tells its IME
// listeners, and raises attachEvent / detachEvent.
//
// setSecureEntry(true) turns the label's password mode on: one "*" per
// character is shown, and the overlay is asked to hide the text.
//
//   qv::SimpleTextInput* name = qv::SimpleTextInput::create("Your name", "song", 16);
//   name->setMaxLength(12);
//   name->attachEvent += quorvel::delegates::newDelegate(this, &LoginUI::onNameAttached);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/script/CMultiDelegate1.h"
#include "engine/quorvelsoft/ui/IMEListenerList.h"
#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/text_input/SGTextFieldDelegate.h"

namespace sg2d {
class SGAction;
}

namespace qv {

class IMEListener;

class SimpleTextInput : public UICompoment, public sg2d::SGTextFieldDelegate {
public:
    SimpleTextInput(const std::string& placeholder, const std::string& fontName, unsigned fontSize);
    ~SimpleTextInput() override;

    // Allocated, initialised and autoreleased.
    static SimpleTextInput* create(const std::string& placeholder, const std::string& fontName,
                                   unsigned fontSize);

    void onEnter() override;
    void onExit() override;
    void onTouchBegan(const TouchEvent* event) override;
    void onTouchEnded(const TouchEvent* event) override;
    void onFocused() override;
    void onLostFocus() override;

    virtual void onFieldKeyboardEvent(SGTextFieldTTFExt* sender, SGTextFieldTTFExt::KeyboardEvent* event);
    virtual void setMaxLength(uint16_t length);
    virtual uint16_t getMaxLength();
    // Answers to the label's delegate operations; true refuses the step.
    virtual bool onFieldAttach(sg2d::SGTextFieldTTF* sender);
    virtual bool onFieldDetach(sg2d::SGTextFieldTTF* sender);
    virtual bool onFieldInsertText(sg2d::SGTextFieldTTF* sender, const char* text, int length);
    virtual bool onFieldResetText(sg2d::SGTextFieldTTF* sender, const char* text, int length);
    virtual bool onFieldDeleteBackward(sg2d::SGTextFieldTTF* sender, const char* deleted, int length);
    virtual void addIMEListener(IMEListener* listener);
    virtual void removeIMEListener(IMEListener* listener);

    bool onTextFieldAttachWithIME(sg2d::SGTextFieldTTF* sender) override { return onFieldAttach(sender); }
    bool onTextFieldDetachWithIME(sg2d::SGTextFieldTTF* sender) override { return onFieldDetach(sender); }
    bool onTextFieldInsertText(sg2d::SGTextFieldTTF* sender, const char* text, int length) override {
        return onFieldInsertText(sender, text, length);
    }
    bool onTextFieldDeleteBackward(sg2d::SGTextFieldTTF* sender, const char* deleted, int length) override {
        return onFieldDeleteBackward(sender, deleted, length);
    }
    bool onTextFieldResetText(sg2d::SGTextFieldTTF* sender, const char* text, int length) override {
        return onFieldResetText(sender, text, length);
    }

    // The current text (UTF-8), also in secure entry.
    std::string getText();
    SGTextFieldTTFExt* getTextField() { return textField; }
    void setSecureEntry(bool secure);
    bool isSecureEntry() const;

    bool isAttached() const { return attached; }
    bool isBlinking() const { return blinking; }
    bool isKeyboardShown() const { return keyboardShown; }

    quorvel::delegates::CMultiDelegate1<SimpleTextInput*> attachEvent;
    quorvel::delegates::CMultiDelegate1<SimpleTextInput*> detachEvent;

protected:
    void centreField();

    IMEListenerList imeListeners;
    sg2d::SGAction* blinkAction = nullptr;
    bool blinking = false;
    bool attached = false;
    bool keyboardShown = false;
    uint16_t maxLength = 0xFFFF;
    SGTextFieldTTFExt* textField = nullptr;
};

}  // namespace qv

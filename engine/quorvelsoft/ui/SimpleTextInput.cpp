#include "engine/quorvelsoft/ui/SimpleTextInput.h"

#include <cstring>

#include "engine/actions/SGFadeIn.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGSequence.h"
#include "engine/platform/SGApplication.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/UIStage.h"
#include "engine/textures/SGTexture2D.h"

namespace qv {

namespace {

bool onTablet() {
    sg2d::SGApplication* app = sg2d::SGApplication::peekSharedApplication();
    return app && app->getTargetPlatform() == sg2d::kTargetTablet;
}

}  // namespace

SimpleTextInput::SimpleTextInput(const std::string& placeholder, const std::string& fontName,
                                 unsigned fontSize)
    : UICompoment(100, 100) {
    textField = SGTextFieldTTFExt::create(placeholder.c_str(), fontName.c_str(),
                                          static_cast<float>(fontSize));
    if (textField) {
        textField->setOwnerCallback(
            this, static_cast<SGTextFieldTTFExt::OwnerCallback>(&SimpleTextInput::onFieldKeyboardEvent));
        // Components draw y-down: the engine label is turned upright again.
        textField->setScaleY(-1);
        centreField();
        if (sg2d::SGTexture2D* t = textField->getTexture()) t->setAntiAliasTexParameters();
        textField->setDelegate(this);
        addChild(textField);
    } else {
        sg2d::SGLog("SimpleTextInput: no text field for font %s", fontName.c_str());
    }
    blinkAction = sg2d::SGRepeatForever::create(
        sg2d::SGSequence::create(sg2d::SGFadeOut::create(0.25f), sg2d::SGFadeIn::create(0.25f), nullptr));
    if (blinkAction) blinkAction->retain();
}

SimpleTextInput::~SimpleTextInput() {
    if (textField) {
        textField->detachWithIME();
        textField->stopAction(blinkAction);
        textField->setDelegate(nullptr);
        textField->setOwnerCallback(nullptr, nullptr);
    }
    if (blinkAction) blinkAction->release();
}

SimpleTextInput* SimpleTextInput::create(const std::string& placeholder, const std::string& fontName,
                                         unsigned fontSize) {
    auto* input = new SimpleTextInput(placeholder, fontName, fontSize);
    if (input->init()) {
        input->autorelease();
        return input;
    }
    input->release();
    return nullptr;
}

void SimpleTextInput::centreField() {
    if (!textField) return;
    textField->setPosition(sg2d::SGPoint(static_cast<float>(getWidth() / 2), static_cast<float>(getHeight() / 2)));
}

void SimpleTextInput::onEnter() {
    UICompoment::onEnter();
    centreField();
}

void SimpleTextInput::onExit() { UICompoment::onExit(); }

void SimpleTextInput::onTouchBegan(const TouchEvent* /*event*/) {}

void SimpleTextInput::onTouchEnded(const TouchEvent* /*event*/) {}

void SimpleTextInput::onFocused() {
    if (textField) textField->attachWithIME();
}

void SimpleTextInput::onLostFocus() {
    if (textField) textField->detachWithIME();
}

std::string SimpleTextInput::getText() {
    return textField ? std::string(textField->getString()) : std::string();
}

void SimpleTextInput::setSecureEntry(bool secure) {
    if (!textField) return;
    textField->setPassword(secure);
    const std::string text = textField->getString();
    textField->setString(text.c_str());  // shows the stars (or the text) at once
}

bool SimpleTextInput::isSecureEntry() const { return textField && textField->isPassword(); }

void SimpleTextInput::setMaxLength(uint16_t length) {
    maxLength = length;
    if (textField) textField->setMaxLength(length);
}

uint16_t SimpleTextInput::getMaxLength() { return maxLength; }

void SimpleTextInput::addIMEListener(IMEListener* listener) { imeListeners.insert(listener); }

void SimpleTextInput::removeIMEListener(IMEListener* listener) { imeListeners.erase(listener); }

void SimpleTextInput::onFieldKeyboardEvent(SGTextFieldTTFExt* /*sender*/,
                                           SGTextFieldTTFExt::KeyboardEvent* event) {
    if (!attached || !event) return;
    if (event->kind == 3) {
        // On a tablet the user can put the keyboard away, which ends the input.
        if (onTablet() && keyboardShown && textField) textField->detachWithIME();
        return;
    }
    keyboardShown = true;
    if (UIStage* s = findEnclosingStage(this); s && event->info) s->onInputKeyboard(this, *event->info);
}

bool SimpleTextInput::onFieldAttach(sg2d::SGTextFieldTTF* /*sender*/) {
    attached = true;
    imeListeners.tellAttached(this);
    attachEvent(this);
    return false;
}

bool SimpleTextInput::onFieldDetach(sg2d::SGTextFieldTTF* /*sender*/) {
    attached = false;
    keyboardShown = false;
    if (UIStage* s = findEnclosingStage(this)) s->onInputDetached(this);
    imeListeners.tellDetached(this);
    detachEvent(this);
    return false;
}

bool SimpleTextInput::onFieldInsertText(sg2d::SGTextFieldTTF* /*sender*/, const char* text, int length) {
    if (!textField) return true;
    const int n = textField->getCharCount();
    if (!blinking && blinkAction) {
        textField->runAction(blinkAction);
        blinking = true;
    }
    // The return key always passes: the field takes it as the end of input.
    const bool lineFeed = text && length == 1 && text[0] == '\n';
    return !lineFeed && maxLength <= n;
}

bool SimpleTextInput::onFieldResetText(sg2d::SGTextFieldTTF* /*sender*/, const char* /*text*/,
                                       int /*length*/) {
    return false;
}

bool SimpleTextInput::onFieldDeleteBackward(sg2d::SGTextFieldTTF* /*sender*/, const char* /*deleted*/,
                                            int length) {
    if (!textField) return false;
    if (length == static_cast<int>(std::strlen(textField->getString()))) {
        textField->stopAction(blinkAction);
        textField->setOpacity(255);
        blinking = false;
    }
    return false;
}

}  // namespace qv

// The multi-line text input: its text is laid out by a TextLayer in one
// style (textStyle) and it draws its own blinking caret after the last
// character. Focus attaches it to the keyboard and opens the platform's
// text-entry overlay in multi-line mode; losing focus detaches it and
// closes the overlay. A line feed typed ends the piece it came in (the
// rest is dropped); a piece that would go past maxLength is dropped whole.
//
//   auto* area = qv::SimpleTextInputArea::create(300, 90);
//   area->setMaxLength(140);
//   std::string text = area->getTextLayer()->getTextRef().toUtf8();
//
// Main thread only.
#pragma once

#include "engine/quorvelsoft/script/CMultiDelegate1.h"
#include "engine/quorvelsoft/ui/IMEListenerList.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/text_input/SGIMEDelegate.h"

namespace qv {

class IMEListener;
class UILayerRect;

class SimpleTextInputArea : public UICompoment, public sg2d::SGIMEDelegate {
public:
    SimpleTextInputArea(int width, int height);
    ~SimpleTextInputArea() override;

    // Allocated, initialised and autoreleased.
    static SimpleTextInputArea* create(int width, int height);

    void onTouchBegan(const TouchEvent* event) override;
    void onTouchMoved(const TouchEvent* event) override;
    void onTouchEnded(const TouchEvent* event) override;
    void onTouchCancelled(const TouchEvent* event) override;
    void onFocused() override;
    void onLostFocus() override;
    void drawBackground(Graphics2D* g) override;
    void setSize(unsigned int width, unsigned int height) override;

    // Restyles the text present as well (its glyphs are rendered again).
    virtual void setTextStyle(const TextAttribute& style);
    virtual TextAttribute getTextStyle();
    virtual TextLayer* getTextLayer();
    // -1: no limit. Applies from the next insertion or reset.
    virtual void setMaxLength(int length);
    virtual int getMaxLength();
    virtual void addIMEListener(IMEListener* listener);
    virtual void removeIMEListener(IMEListener* listener);

    bool attachWithIME() override;
    bool detachWithIME() override;
    void keyboardWillShow(sg2d::SGIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(sg2d::SGIMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(sg2d::SGIMEKeyboardNotificationInfo& info) override;
    void textinputControlWillOk(const char* text, int length) override;
    void textinputControlWillClose(const char* text, int length) override;
    void textinputControlWillCancel(const char* text, int length) override;
    int returnKeyType() override;
    int inputLimit() override { return maxLength; }
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, int length) override;
    void resetText(const char* text, int length) override;
    void deleteBackward() override;
    // The text as UTF-8 in a buffer shared by all areas (at most 4,095
    // bytes and a zero); the next call overwrites it.
    const char* getContentText() override;

    bool isAttached() const { return attached; }
    bool isInputOpen() const { return inputOpen; }
    bool isKeyboardShown() const { return keyboardShown; }
    UILayerRect* getCaret() const { return caret; }

    quorvel::delegates::CMultiDelegate1<SimpleTextInputArea*> attachEvent;
    quorvel::delegates::CMultiDelegate1<SimpleTextInputArea*> detachEvent;

protected:
    // Cuts the text to maxLength characters (nothing without a limit).
    void cutToMaxLength();

    IMEListenerList imeListeners;
    TextLayer textLayer;
    UILayerRect* caret = nullptr;
    bool attached = false;
    bool inputOpen = false;
    TextAttribute textStyle;
    float caretPhase = 0;
    int maxLength = -1;
    bool keyboardShown = false;
};

}  // namespace qv

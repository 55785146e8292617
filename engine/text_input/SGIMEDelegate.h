// Anything that can receive typed text. A delegate registers with the IME
// dispatcher for its whole life; the one attached to the keyboard gets the
// inserted text, deletions and the keyboard overlay's results.
#pragma once

#include <cstddef>

#include "engine/text_input/SGIMEKeyboardNotificationInfo.h"

namespace sg2d {

class SGIMEDelegate {
public:
    virtual ~SGIMEDelegate();
    virtual bool attachWithIME();
    virtual bool detachWithIME();
    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char* /*text*/, int /*len*/) {}
    virtual void markText(const char* /*text*/, int /*len*/) {}
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return nullptr; }
    virtual void keyboardWillShow(SGIMEKeyboardNotificationInfo& /*info*/) {}
    virtual void keyboardDidShow(SGIMEKeyboardNotificationInfo& /*info*/) {}
    virtual void keyboardWillHide(SGIMEKeyboardNotificationInfo& /*info*/) {}
    virtual void keyboardDidHide(SGIMEKeyboardNotificationInfo& /*info*/) {}
    virtual int keyboardType() { return 0; }
    virtual int returnKeyType() { return 9; }
    virtual bool isPassword() { return false; }
    virtual void resetText(const char* /*text*/, int /*len*/) {}
    virtual void textinputControlWillOk(const char* /*text*/, int /*len*/) {}
    virtual void textinputControlWillCancel(const char* /*text*/, int /*len*/) {}
    virtual void textinputControlWillClose(const char* /*text*/, int /*len*/) {}
    // The most characters the delegate keeps (-1: no limit): the platform's
    // edit overlay takes no more than that.
    virtual int inputLimit() { return -1; }

protected:
    SGIMEDelegate();
};

}  // namespace sg2d

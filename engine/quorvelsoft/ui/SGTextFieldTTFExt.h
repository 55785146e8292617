// The engine's editable label as the one-line input uses it: it passes the
// keyboard's show and hide notices to an owner callback, takes the text
// confirmed in the native text-entry overlay as its new text, and detaches
// when the overlay closes.
//
//   SGTextFieldTTFExt* f = SGTextFieldTTFExt::create("name", "song", 16);
//   f->setOwnerCallback(owner, static_cast<SGTextFieldTTFExt::OwnerCallback>(&Owner::onKeyboard));
#pragma once

#include "engine/text_input/SGTextFieldTTF.h"

namespace qv {

class SGTextFieldTTFExt : public sg2d::SGTextFieldTTF {
public:
    // What the owner callback is told: the keyboard's information and the
    // kind (0 will show, 2 will hide, 3 did hide).
    struct KeyboardEvent {
        sg2d::SGIMEKeyboardNotificationInfo* info;
        int kind;
    };
    using OwnerCallback = void (sg2d::SGObject::*)(SGTextFieldTTFExt* sender, KeyboardEvent* event);

    // Autoreleased; null when the font cannot be set up. A null
    // placeholder leaves the field's empty one.
    static SGTextFieldTTFExt* create(const char* placeholder, const char* fontName, float fontSize);

    // Not retained; null clears it.
    void setOwnerCallback(sg2d::SGObject* owner, OwnerCallback callback);

    void keyboardWillShow(sg2d::SGIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(sg2d::SGIMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(sg2d::SGIMEKeyboardNotificationInfo& info) override;
    void textinputControlWillOk(const char* text, int len) override;
    void textinputControlWillClose(const char* text, int len) override;

private:
    void tellOwner(sg2d::SGIMEKeyboardNotificationInfo& info, int kind);

    sg2d::SGObject* owner = nullptr;
    OwnerCallback callback = nullptr;
};

}  // namespace qv

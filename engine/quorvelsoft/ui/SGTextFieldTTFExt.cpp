/*
 * Text field that passes keyboard notifications to one owner as a KeyboardEvent whose kind is 0
 * for will show, 2 for will hide and 3 for did hide. The input control's OK replaces the text, and
 * its close detaches the keyboard.
 */
#include "engine/quorvelsoft/ui/SGTextFieldTTFExt.h"

namespace qv {

SGTextFieldTTFExt* SGTextFieldTTFExt::create(const char* placeholder, const char* fontName,
                                             float fontSize) {
    auto* field = new SGTextFieldTTFExt();
    if (!field->initWithPlaceHolder("", fontName, fontSize)) {
        // Deleted directly, as the field is not in the autorelease pool yet.
        delete field;
        return nullptr;
    }
    field->autorelease();
    if (placeholder) field->setPlaceHolder(placeholder);
    return field;
}

void SGTextFieldTTFExt::setOwnerCallback(sg2d::SGObject* o, OwnerCallback cb) {
    owner = o;
    // A null owner clears the callback too, which makes tellOwner do nothing.
    callback = o ? cb : nullptr;
}

void SGTextFieldTTFExt::tellOwner(sg2d::SGIMEKeyboardNotificationInfo& info, int kind) {
    if (!owner || !callback) return;
    // The event lives on the stack and points to the caller's info, so the callback must not keep
    // either.
    KeyboardEvent event{&info, kind};
    (owner->*callback)(this, &event);
}

void SGTextFieldTTFExt::keyboardWillShow(sg2d::SGIMEKeyboardNotificationInfo& info) { tellOwner(info, 0); }

void SGTextFieldTTFExt::keyboardWillHide(sg2d::SGIMEKeyboardNotificationInfo& info) { tellOwner(info, 2); }

void SGTextFieldTTFExt::keyboardDidHide(sg2d::SGIMEKeyboardNotificationInfo& info) { tellOwner(info, 3); }

void SGTextFieldTTFExt::textinputControlWillOk(const char* text, int len) { resetText(text, len); }

void SGTextFieldTTFExt::textinputControlWillClose(const char* /*text*/, int /*len*/) { detachWithIME(); }

}  // namespace qv

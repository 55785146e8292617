// Callbacks of a text field; each returns true to refuse the action (for
// onDraw: the field does not draw itself). The base refuses nothing.
#pragma once

namespace sg2d {

class SGTextFieldTTF;

class SGTextFieldDelegate {
public:
    virtual ~SGTextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(SGTextFieldTTF* /*sender*/) { return false; }
    virtual bool onTextFieldDetachWithIME(SGTextFieldTTF* /*sender*/) { return false; }
    virtual bool onTextFieldInsertText(SGTextFieldTTF* /*sender*/, const char* /*text*/, int /*len*/) {
        return false;
    }
    virtual bool onTextFieldDeleteBackward(SGTextFieldTTF* /*sender*/, const char* /*deleted*/,
                                           int /*len*/) {
        return false;
    }
    virtual bool onDraw(SGTextFieldTTF* /*sender*/) { return false; }
    virtual bool onTextFieldResetText(SGTextFieldTTF* /*sender*/, const char* /*text*/, int /*len*/) {
        return false;
    }
};

}  // namespace sg2d

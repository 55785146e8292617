// The standard text receiver: a system-font label that edits its text,
// shows a placeholder in its own colour while empty, masks secret input
// (bullets for secure entry, asterisks for passwords) and limits the number
// of characters (UTF-8 characters; -1 = no limit). A newline typed ends the
// editing (the field detaches) unless its delegate takes the newline.
//
//   SGTextFieldTTF* f = SGTextFieldTTF::textFieldWithPlaceHolder("name", "Arial", 18);
//   f->setMaxLength(12);
//   f->attachWithIME();
#pragma once

#include <string>

#include "engine/labels/SGLabelTTF.h"
#include "engine/text_input/SGIMEDelegate.h"

namespace sg2d {

class SGTextFieldDelegate;

class SGTextFieldTTF : public SGLabelTTF, public SGIMEDelegate {
public:
    SGTextFieldTTF();
    ~SGTextFieldTTF() override;

    static SGTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                    float fontSize);
    static SGTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder,
                                                    const SGSize& dimensions, int alignment,
                                                    const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const SGSize& dimensions, int alignment,
                             const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);

    void draw() override;
    void setString(const char* text) override;
    const char* getString() override;

    bool attachWithIME() override;
    bool detachWithIME() override;
    virtual SGTextFieldDelegate* getDelegate() { return m_pDelegate; }
    virtual void setDelegate(SGTextFieldDelegate* delegate) { m_pDelegate = delegate; }
    virtual int getCharCount() { return m_nCharCount; }
    virtual const sgColor3B& getColorSpaceHolder() { return m_ColorSpaceHolder; }
    virtual void setColorSpaceHolder(const sgColor3B& color) { m_ColorSpaceHolder = color; }
    virtual void setPlaceHolder(const char* text);
    virtual const char* getPlaceHolder() { return m_pPlaceHolder.c_str(); }
    virtual void setSecureTextEntry(bool value);
    virtual bool isSecureTextEntry() { return m_bSecureTextEntry; }
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, int len) override;
    void deleteBackward() override;
    const char* getContentText() override;
    void markText(const char* text, int len) override;
    virtual void setKeyboardType(int type) { m_nKeyboardType = type; }
    virtual int getKeyboardType() { return m_nKeyboardType; }
    void resetText(const char* text, int len) override;

    int keyboardType() override { return m_nKeyboardType; }
    bool isPassword() override { return m_bSecureTextEntry || m_bPassword; }

    void setMaxLength(int n);
    int getMaxLength() const { return m_nMaxLength; }
    int inputLimit() override { return m_nMaxLength; }
    void setPassword(bool password) { m_bPassword = password; }
    // What the label shows now.
    const char* getDisplayedText() { return SGLabelTTF::getString(); }

    // Characters of UTF-8 text: bytes that are not continuation bytes.
    static int countChars(const char* text, int len);

protected:
    std::string displayFor(const std::string& input) const;

    SGTextFieldDelegate* m_pDelegate;
    int m_nCharCount;
    std::string m_pInputText;
    std::string m_pPlaceHolder;
    sgColor3B m_ColorSpaceHolder;
    bool m_bSecureTextEntry;
    int m_nKeyboardType;
    bool m_bPassword;
    int m_nMaxLength;
};

}  // namespace sg2d

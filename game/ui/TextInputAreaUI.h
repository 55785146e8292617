// The game's multi-line rich-text input: its text can be set as a whole
// (cut to the maximum length), styled, and watched by a change listener
// told after every insert, delete and replacement.
//
//   auto* mail = quorvel::TextInputAreaUI::create(300, 120);
//   mail->setInputLimit(200);
//   mail->setChangeListener(counter);
#pragma once

#include <string>

#include "engine/quorvelsoft/ui/SimpleTextInputArea.h"
#include "game/ui/WeakRef.h"

namespace quorvel {

class TextInputUIListener;

class TextInputAreaUI : public qv::SimpleTextInputArea {
public:
    TextInputAreaUI(int width, int height);
    ~TextInputAreaUI() override;

    static TextInputAreaUI* create(int width, int height);

    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    void resetText(const char* text, int length) override;

    // Replaces the text in the current style; past the maximum length only
    // that many characters are kept.
    virtual void setText(const std::string& text);
    std::string getText();
    int getTextLength();
    void setInputLimit(int limit);
    void setTextStyle(const float* colour, const std::string& fontName, float size, int alignment);
    using qv::SimpleTextInputArea::setTextStyle;
    void setChangeListener(TextInputUIListener* listener);

protected:
    void notifyChanged();

    ui::WeakRef<TextInputUIListener> changeListener;
};

}  // namespace quorvel

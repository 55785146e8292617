// The game's one-line text input: the maker's input with a placeholder,
// the game font, no background, and a restylable label.
//
//   quorvel::TextInputUI* name = quorvel::TextInputUI::create("Name", sg2d::SGSize(200, 30));
//   name->setMaxLength(12);
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/ui/SimpleTextInput.h"

namespace quorvel {

class TextInputUI : public qv::SimpleTextInput {
public:
    TextInputUI(const std::string& placeholder, const std::string& fontName, unsigned fontSize);
    ~TextInputUI() override;

    static TextInputUI* create(const std::string& placeholder, const sg2d::SGSize& size);

    void onFocused() override;

    void setText(const std::string& text);
    std::string getText();
    void setMaxLength(uint16_t length) override;
    // The label drawn in the input's size with that alignment, font and colour.
    void setLabelStyle(const sg2d::sgColor3B& colour, const std::string& fontName, float fontSize,
                       int horizontalAlignment, const std::string& text);
};

}  // namespace quorvel

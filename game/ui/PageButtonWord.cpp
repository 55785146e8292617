/*
 * Builds a label, styles it and adds it as a child of the button, which then keeps it alive. Each
 * call adds another label, so call it once per button.
 */
#include "game/ui/PageButtonWord.h"

#include "engine/labels/SGLabelTTF.h"
#include "game/ui/GameFont.h"

namespace ui {

sg2d::SGLabelTTF* putPageButtonWord(sg2d::SGNode* button, const std::string& word, float fontSize) {
    if (button == nullptr) return nullptr;
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(word.c_str(), kGameFont, fontSize);
    if (label == nullptr) return nullptr;
    const sg2d::sgColor3B green = sg2d::sgc3(0, 255, 0);
    label->setColor(green);
    label->setUnderlineColor(green);
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // Mirrored vertically because the y-down layout would otherwise draw the word upside down.
    label->setScaleY(-1);
    const sg2d::SGSize size = button->getContentSize();
    // A button of 80 by 30 puts the label's centre at (40, 15).
    label->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    button->addChild(label);
    return label;
}

}  // namespace ui

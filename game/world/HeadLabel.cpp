/*
 * Makes an Arial label and gives it colour, flip and anchor, leaving position and parent to the
 * caller.
 */
#include "game/world/HeadLabel.h"

#include "engine/labels/SGLabelTTF.h"

namespace quorvel::worldunits {

sg2d::SGLabelTTF* headLabel(const std::string& text, const sg2d::sgColor3B& colour) {
    sg2d::SGLabelTTF* l = sg2d::SGLabelTTF::create(text.c_str(), "Arial", 16.0f);
    if (!l) return nullptr;
    l->setColor(colour);
    // Without this flip the text would stand upside down there.
    l->setScaleY(-1.0f);
    l->setAnchorPoint(sg2d::SGPoint(0.5f, 0.0f));
    return l;
}

}  // namespace quorvel::worldunits

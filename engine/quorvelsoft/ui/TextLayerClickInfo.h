// What a text layer's hit test found: the character's position, its code
// point, its glyph's size and a copy of its style.
#pragma once

#include "engine/quorvelsoft/graphics/Size2D.h"
#include "engine/quorvelsoft/ui/TextAttribute.h"

namespace qv {

class TextLayerClickInfo {
public:
    int index = 0;
    unsigned int character = 0;
    Size2D glyphSize;
    TextAttribute attribute;  // sets nothing until a hit fills it
};

}  // namespace qv

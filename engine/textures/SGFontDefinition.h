// A complete font description handed from labels to the texture code: font,
// size, alignment, box, fill colour, shadow and stroke.
#pragma once

#include <string>

#include "engine/base/SGSize.h"
#include "engine/nodes/SGTypes.h"

namespace sg2d {

enum SGTextAlignment {
    kSGTextAlignmentLeft = 0,
    kSGTextAlignmentCenter = 1,
    kSGTextAlignmentRight = 2,
};

enum SGVerticalTextAlignment {
    kSGVerticalTextAlignmentTop = 0,
    kSGVerticalTextAlignmentCenter = 1,
    kSGVerticalTextAlignmentBottom = 2,
};

struct _ccFontShadow {
    bool m_shadowEnabled = false;
    SGSize m_shadowOffset;
    float m_shadowBlur = 0.f;
    float m_shadowOpacity = 0.f;
};

struct _ccFontStroke {
    bool m_strokeEnabled = false;
    sgColor3B m_strokeColor = sgBLACK;
    float m_strokeSize = 0.f;
};

struct _ccFontDefinition {
    std::string m_fontName;
    int m_fontSize = 0;
    int m_alignment = kSGTextAlignmentCenter;
    int m_vertAlignment = kSGVerticalTextAlignmentTop;
    SGSize m_dimensions;
    sgColor3B m_fontFillColor = sgWHITE;
    _ccFontShadow m_shadow;
    _ccFontStroke m_stroke;
};

using sgFontDefinition = _ccFontDefinition;

}  // namespace sg2d

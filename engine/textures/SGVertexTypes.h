// The vertex and quad records that textured geometry is kept in: the texture
// atlas, sprites, the character-map label and particles share them.
//
// A quad is four vertices in the order top-left, bottom-left, top-right,
// bottom-right; each vertex is position (3 floats), colour (4 bytes) and
// texture coordinates (2 floats): 24 bytes, 96 bytes per quad.
#pragma once

#include "engine/nodes/SGTypes.h"

namespace sg2d {

struct sgVertex2F {
    float x = 0.f;
    float y = 0.f;
};

struct sgVertex3F {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
};

struct sgTex2F {
    float u = 0.f;
    float v = 0.f;
};

struct sgV3F_C4B_T2F {
    sgVertex3F vertices;
    sgColor4B colors;
    sgTex2F texCoords;
};

struct sgV3F_C4B_T2F_Quad {
    sgV3F_C4B_T2F tl;
    sgV3F_C4B_T2F bl;
    sgV3F_C4B_T2F tr;
    sgV3F_C4B_T2F br;
};

static_assert(sizeof(sgV3F_C4B_T2F) == 24, "vertex layout is shared with GL");
static_assert(sizeof(sgV3F_C4B_T2F_Quad) == 96, "quad layout is shared with GL");

}  // namespace sg2d

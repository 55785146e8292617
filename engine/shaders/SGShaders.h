// Sources of the engine's built-in shader programs (without the precision
// line and built-in uniform header that SGGLProgram prepends).
#pragma once

namespace sg2d {

// A const pointer at namespace scope is local to its source file by default. The extern here gives
// these names external linkage, and SGShaders.cpp keeps it by including this header before
// defining them.
extern const char* const sgPositionTextureColor_vert;
extern const char* const sgPositionTextureColor_frag;
extern const char* const sgPositionTextureColorAlphaTest_frag;
extern const char* const sgPositionColor_vert;
extern const char* const sgPositionColor_frag;
extern const char* const sgPositionTexture_vert;
extern const char* const sgPositionTexture_frag;
extern const char* const sgPositionTexture_uColor_vert;
extern const char* const sgPositionTexture_uColor_frag;
extern const char* const sgPositionTextureA8Color_vert;
extern const char* const sgPositionTextureA8Color_frag;
extern const char* const sgPosition_uColor_vert;
extern const char* const sgPosition_uColor_frag;
extern const char* const sgPositionColorLengthTexture_vert;
extern const char* const sgPositionColorLengthTexture_frag;
// This and the two sources below have no vertex stage of their own; the table pairs them with
// sgPositionTextureColor_vert or sgPositionTexture_vert.
extern const char* const sgControlSwitch_frag;
extern const char* const sgPositionTextureColorAlphaMask_frag;
extern const char* const sgPositionTexture_uColor_Mask_frag;

}  // namespace sg2d

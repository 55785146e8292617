/*
 * Holds the GLSL text of the built-in stages, which kBuiltins pairs into programs. The vertex
 * stages multiply a_position by SG_MVPMatrix, which no source here declares because it comes from
 * the prepended header. A vertex stage and its fragment stage meet through varyings of the same
 * name and type, so renaming one means changing every source paired with it.
 */
#include "engine/shaders/SGShaders.h"

namespace sg2d {

// Shared by four programs: the plain, alpha test, control switch and alpha mask ones. Colours
// between 0 and 1 fit the small range of lowp, while texture coordinates need the finer steps of
// mediump.
const char* const sgPositionTextureColor_vert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
#endif
void main()
{
    gl_Position = SG_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Multiplies channel by channel: a vertex colour of (1, 0.5, 0, 1) over a white texel gives (1,
// 0.5, 0, 1).
const char* const sgPositionTextureColor_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D SG_Texture0;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(SG_Texture0, v_texCoord);
}
)";

// The test reads the texel's alpha before the vertex colour is applied, so fading a sprite does
// not change which pixels survive. The limit itself is dropped: at 0.5 a texel alpha of 0.5 is
// discarded and 0.6 is kept.
const char* const sgPositionTextureColorAlphaTest_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D SG_Texture0;
uniform float SG_alpha_value;
void main()
{
    vec4 texColor = texture2D(SG_Texture0, v_texCoord);
    if (texColor.a <= SG_alpha_value)
        discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

const char* const sgPositionColor_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
#else
varying vec4 v_fragmentColor;
#endif
void main()
{
    gl_Position = SG_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const sgPositionColor_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

// Also the vertex stage of the masked u_color program. It passes on no colour, so its fragment
// stages can tint only by a uniform.
const char* const sgPositionTexture_vert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
#ifdef GL_ES
varying mediump vec2 v_texCoord;
#else
varying vec2 v_texCoord;
#endif
void main()
{
    gl_Position = SG_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const sgPositionTexture_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec2 v_texCoord;
uniform sampler2D SG_Texture0;
void main()
{
    gl_FragColor = texture2D(SG_Texture0, v_texCoord);
}
)";

// Same body as sgPositionTexture_vert but a separate string, so an edit to one does not reach the
// other.
const char* const sgPositionTexture_uColor_vert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
#ifdef GL_ES
varying mediump vec2 v_texCoord;
#else
varying vec2 v_texCoord;
#endif
void main()
{
    gl_Position = SG_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

// One colour tints the whole draw. GL sets uniforms to zero at link, so u_color must be set or the
// output is fully transparent black.
const char* const sgPositionTexture_uColor_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
uniform vec4 u_color;
varying vec2 v_texCoord;
uniform sampler2D SG_Texture0;
void main()
{
    gl_FragColor = texture2D(SG_Texture0, v_texCoord) * u_color;
}
)";

const char* const sgPositionTextureA8Color_vert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
#endif
void main()
{
    gl_Position = SG_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// An alpha-only texture samples its rgb as 0, so a plain product would turn black. Only the
// texel's alpha is used: colour (1, 0, 0, 0.5) with texel alpha 0.5 gives (1, 0, 0, 0.25).
const char* const sgPositionTextureA8Color_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D SG_Texture0;
void main()
{
    gl_FragColor = vec4(v_fragmentColor.rgb,
                        v_fragmentColor.a * texture2D(SG_Texture0, v_texCoord).a);
}
)";

// gl_PointSize matters only when points are drawn; u_pointSize must be set for those. The colour
// is the same at every vertex, so interpolation leaves it unchanged.
const char* const sgPosition_uColor_vert = R"(
attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
#else
varying vec4 v_fragmentColor;
#endif
void main()
{
    gl_Position = SG_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
    v_fragmentColor = u_color;
}
)";

const char* const sgPosition_uColor_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

// Premultiplies the colour: (1, 1, 1, 0.5) becomes (0.5, 0.5, 0.5, 0.5), which suits a blend
// source factor of GL_ONE. The attribute is a_texcoord with a small c, which is why its table row
// spells the name out instead of using kSGAttributeNameTexCoord.
const char* const sgPositionColorLengthTexture_vert = R"(
#ifdef GL_ES
attribute mediump vec4 a_position;
attribute mediump vec2 a_texcoord;
attribute mediump vec4 a_color;
varying mediump vec4 v_color;
varying mediump vec2 v_texcoord;
#else
attribute vec4 a_position;
attribute vec2 a_texcoord;
attribute vec4 a_color;
varying vec4 v_color;
varying vec2 v_texcoord;
#endif
void main()
{
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texcoord = a_texcoord;
    gl_Position = SG_MVPMatrix * a_position;
}
)";

// Treats the texture coordinate as an offset from a circle's centre and keeps what lies within
// radius 1. At (0.6, 0) the step gets 0.4 and yields 1; at (1, 1) the length is about 1.41, so the
// result is all zero. Those pixels are still written, not discarded.
const char* const sgPositionColorLengthTexture_frag = R"(
#ifdef GL_ES
varying mediump vec4 v_color;
varying mediump vec2 v_texcoord;
#else
varying vec4 v_color;
varying vec2 v_texcoord;
#endif
void main()
{
    gl_FragColor = v_color * step(0.0, 1.0 - length(v_texcoord));
}
)";

// The two alphas multiply: 0.5 in the texture and 0.5 in the mask give 0.25 before the vertex
// colour. Samplers start at unit 0, so a mask bound on another unit needs u_mask set to it.
const char* const sgControlSwitch_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;
void main()
{
    vec4 texColor = texture2D(u_texture, v_texCoord);
    vec4 maskColor = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_fragmentColor * vec4(texColor.rgb, maskColor.a * texColor.a);
}
)";

const char* const sgPositionTextureColorAlphaMask_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture_a;
void main()
{
    vec4 color = texture2D(u_texture, v_texCoord);
    color.a = texture2D(u_texture_a, v_texCoord).r;
    gl_FragColor = color * v_fragmentColor;
}
)";

// Combines the textures as the alpha mask stage does, but tints by u_color because its vertex
// stage supplies no v_fragmentColor.
const char* const sgPositionTexture_uColor_Mask_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
uniform vec4 u_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture_a;
void main()
{
    vec4 color = texture2D(u_texture, v_texCoord);
    color.a = texture2D(u_texture_a, v_texCoord).r;
    gl_FragColor = color * u_color;
}
)";

}  // namespace sg2d

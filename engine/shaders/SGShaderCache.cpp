/*
 * Builds the engine's programs from the kBuiltins table and keeps them in a dictionary by string
 * key. The first sharedShaderCache call creates the cache and runs init, which compiles and links
 * the whole table, so a GL context must be current by then. Later lookups through programForKey
 * only read the dictionary, and addProgram puts further programs beside the built-in ones.
 */
#include "engine/shaders/SGShaderCache.h"

#include "engine/base/SGDictionary.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaders.h"

namespace sg2d {

namespace {

// Null until the first sharedShaderCache call and again after a purge; the next call then builds a
// new cache.
SGShaderCache* s_sharedShaderCache = nullptr;

struct AttributeBinding {
    const char* name;
    unsigned int index;
};

// One table row: the dictionary key, the two stage sources and the attributes to bind before
// linking.
struct BuiltinProgram {
    const char* key;
    const char* vert;
    const char* frag;
    // A row with fewer than three bindings leaves null names at the end, so loops must stop at
    // attributeCount. The position and colour program, for example, fills two slots and leaves the
    // third empty.
    AttributeBinding attributes[3];
    int attributeCount;
};

// Attribute names are the ones each source declares, bound to the fixed
// indices; a name the source lacks would leave its input unbound.
const BuiltinProgram kBuiltins[] = {
    {kSGShader_PositionTextureColor, sgPositionTextureColor_vert, sgPositionTextureColor_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameColor, kSGVertexAttrib_Color},
      {kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords}},
     3},
    {kSGShader_PositionTextureColorAlphaTest, sgPositionTextureColor_vert,
     sgPositionTextureColorAlphaTest_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameColor, kSGVertexAttrib_Color},
      {kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords}},
     3},
    {kSGShader_PositionColor, sgPositionColor_vert, sgPositionColor_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameColor, kSGVertexAttrib_Color}},
     2},
    {kSGShader_PositionTexture, sgPositionTexture_vert, sgPositionTexture_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords}},
     2},
    {kSGShader_PositionTexture_uColor, sgPositionTexture_uColor_vert,
     sgPositionTexture_uColor_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords}},
     2},
    {kSGShader_PositionTextureA8Color, sgPositionTextureA8Color_vert,
     sgPositionTextureA8Color_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameColor, kSGVertexAttrib_Color},
      {kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords}},
     3},
    {kSGShader_Position_uColor, sgPosition_uColor_vert, sgPosition_uColor_frag,
     {{"a_position", kSGVertexAttrib_Position}},
     1},
    {kSGShader_PositionLengthTexureColor, sgPositionColorLengthTexture_vert,
     sgPositionColorLengthTexture_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {"a_texcoord", kSGVertexAttrib_TexCoords},
      {kSGAttributeNameColor, kSGVertexAttrib_Color}},
     3},
    {kSGShader_ControlSwitch, sgPositionTextureColor_vert, sgControlSwitch_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameColor, kSGVertexAttrib_Color},
      {kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords}},
     3},
    {kSGShader_PositionTextureColorAlphaMask, sgPositionTextureColor_vert,
     sgPositionTextureColorAlphaMask_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameColor, kSGVertexAttrib_Color},
      {kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords}},
     3},
    {kSGShader_PositionTexture_uColor_Mask, sgPositionTexture_vert,
     sgPositionTexture_uColor_Mask_frag,
     {{kSGAttributeNamePosition, kSGVertexAttrib_Position},
      {kSGAttributeNameTexCoord, kSGVertexAttrib_TexCoords}},
     2},
};

}  // namespace

// The dictionary comes only with init(); until then programForKey returns null and addProgram does
// nothing.
SGShaderCache::SGShaderCache() : m_pPrograms(nullptr) {}

SGShaderCache::~SGShaderCache() {
    SG_SAFE_RELEASE(m_pPrograms);
}

SGShaderCache* SGShaderCache::sharedShaderCache() {
    if (s_sharedShaderCache == nullptr) {
        s_sharedShaderCache = new SGShaderCache();
        if (!s_sharedShaderCache->init()) {
            SG_SAFE_DELETE(s_sharedShaderCache);
        }
    }
    return s_sharedShaderCache;
}

// Gives up the cache's own reference and clears the pointer, so no later call sees the old object.
// Pointers from programForKey are borrowed, so a caller that needs one beyond this point must
// retain it.
void SGShaderCache::purgeSharedShaderCache() {
    SG_SAFE_RELEASE_NULL(s_sharedShaderCache);
}

bool SGShaderCache::init() {
    m_pPrograms = new SGDictionary();
    // Needs m_pPrograms to exist already, since each program is stored as soon as it is built.
    loadDefaultShaders();
    return true;
}

void SGShaderCache::loadDefaultShaders() {
    for (const BuiltinProgram& b : kBuiltins) {
        SGGLProgram* p = new SGGLProgram();
        if (p->initWithVertexShaderByteArray(b.vert, b.frag)) {
            for (int i = 0; i < b.attributeCount; ++i) {
                // Must come before link(): GL applies attribute bindings only at the next link,
                // and a linked program keeps the indices it got.
                p->addAttribute(b.attributes[i].name, b.attributes[i].index);
            }
            if (!p->link()) {
                // A failed link is only logged; the loop carries on with the remaining built-ins.
                SGLog("SGShaderCache: built-in program \"%s\" did not link", b.key);
            }
            // Uniform locations exist only once the program is linked, so the lookup follows
            // link().
            p->updateUniforms();
            // Each built-in vertex stage places a_position by SG_MVPMatrix alone.
            p->setTakesPlacedVertices(true);
        }
        // Stored whether or not the set-up succeeded, so the key is always present. The release
        // below drops the reference from new and leaves the dictionary as the owner.
        m_pPrograms->setObject(p, b.key);
        p->release();
    }
    // The font program is only a placeholder object: no sources, no GL name.
    SGGLProgram* font = new SGGLProgram();
    m_pPrograms->setObject(font, kSGShader_PositionTexture_Font);
    font->release();
}

// The cast is unchecked, so the dictionary must hold nothing but SGGLProgram objects; the typed
// parameter of addProgram keeps it so.
SGGLProgram* SGShaderCache::programForKey(const std::string& key) {
    return m_pPrograms ? static_cast<SGGLProgram*>(m_pPrograms->objectForKey(key)) : nullptr;
}

// Neither links the program nor looks up its uniforms, so the caller does both before drawing with
// it. A null program is ignored.
void SGShaderCache::addProgram(SGGLProgram* program, const std::string& key) {
    if (program != nullptr && m_pPrograms != nullptr) {
        m_pPrograms->setObject(program, key);
    }
}

}  // namespace sg2d

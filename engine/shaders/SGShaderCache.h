// The built-in shader programs, built once and handed out by key.
//
//   SGGLProgram* p = SGShaderCache::sharedShaderCache()->programForKey(
//       kSGShader_PositionTextureColor);   // not retained for the caller
//
// The cache is created on first use and purged with the director.
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGDictionary;
class SGGLProgram;

// Lookups match the string, not the constant's name, so code that spells a key out must copy the
// text exactly.
inline constexpr const char* kSGShader_PositionTextureColor = "ShaderPositionTextureColor";
inline constexpr const char* kSGShader_PositionTextureColorAlphaTest =
    "ShaderPositionTextureColorAlphaTest";
inline constexpr const char* kSGShader_PositionColor = "ShaderPositionColor";
inline constexpr const char* kSGShader_PositionTexture = "ShaderPositionTexture";
inline constexpr const char* kSGShader_PositionTexture_uColor = "ShaderPositionTexture_uColor";
inline constexpr const char* kSGShader_PositionTextureA8Color = "ShaderPositionTextureA8Color";
inline constexpr const char* kSGShader_Position_uColor = "ShaderPosition_uColor";
// The constant and its string are spelled differently: "Texure" in the name, "Texture" in the key.
inline constexpr const char* kSGShader_PositionLengthTexureColor =
    "ShaderPositionLengthTextureColor";
// Here the underscore follows "Shader" directly, unlike in the other keys.
inline constexpr const char* kSGShader_ControlSwitch = "Shader_ControlSwitch";
inline constexpr const char* kSGShader_PositionTextureColorAlphaMask =
    "ShaderPositionTextureColorAlphaMask";
inline constexpr const char* kSGShader_PositionTexture_uColor_Mask =
    "ShaderPositionTexture_uColor_Mask";
// Stored with an SGGLProgram that was never given sources, so it cannot be used for drawing as it
// stands.
inline constexpr const char* kSGShader_PositionTexture_Font = "ShaderPositionTexture_Font";

class SGShaderCache : public SGObject {
public:
    SGShaderCache();
    ~SGShaderCache() override;

    static SGShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();

    bool init();
    // Called by init() once the dictionary exists; it compiles shaders, so it needs a current GL
    // context.
    void loadDefaultShaders();
    SGGLProgram* programForKey(const std::string& key);
    void addProgram(SGGLProgram* program, const std::string& key);

private:
    // Owned: created in init(), released in the destructor, null before init().
    SGDictionary* m_pPrograms;
};

}  // namespace sg2d

// One OpenGL ES 2.0 shader program: compiles its two stages with the
// engine's built-in uniform header, binds attributes to the fixed indices,
// links, looks up the built-in uniforms and feeds them from the matrix stack.
//
// Every uniform upload goes through a per-program cache of the bytes last
// sent, so a value that did not change issues no GL call.
//
//   SGGLProgram* p = new SGGLProgram();
//   p->initWithVertexShaderByteArray(vsh, fsh);
//   p->addAttribute("a_position", kSGVertexAttrib_Position);
//   p->link();
//   p->updateUniforms();
//   ...
//   p->use();
//   p->setUniformsForBuiltins();
//
// A stage that does not compile logs its info log and source, then ends the
// process: the built-in sources are part of the engine, so this is a fault
// of the build, not of input.
#pragma once

#include <memory>

#include "engine/base/SGObject.h"

namespace sg2d {

enum {
    kSGUniformPMatrix,
    kSGUniformMVMatrix,
    kSGUniformMVPMatrix,
    kSGUniformTime,
    kSGUniformSinTime,
    kSGUniformCosTime,
    kSGUniformRandom01,
    kSGUniformSampler,
    kSGUniformSamplerA,
    kSGUniform_MAX,
};

inline constexpr const char* kSGUniformPMatrix_s = "SG_PMatrix";
inline constexpr const char* kSGUniformMVMatrix_s = "SG_MVMatrix";
inline constexpr const char* kSGUniformMVPMatrix_s = "SG_MVPMatrix";
inline constexpr const char* kSGUniformTime_s = "SG_Time";
inline constexpr const char* kSGUniformSinTime_s = "SG_SinTime";
inline constexpr const char* kSGUniformCosTime_s = "SG_CosTime";
inline constexpr const char* kSGUniformRandom01_s = "SG_Random01";
inline constexpr const char* kSGUniformSampler_s = "SG_Texture0";
inline constexpr const char* kSGUniformSamplerA_s = "u_texture_a";
inline constexpr const char* kSGUniformAlphaTestValue = "SG_alpha_value";

inline constexpr const char* kSGAttributeNameColor = "a_color";
inline constexpr const char* kSGAttributeNamePosition = "a_position";
inline constexpr const char* kSGAttributeNameTexCoord = "a_texCoord";

class SGGLProgram : public SGObject {
public:
    SGGLProgram();
    ~SGGLProgram() override;

    // Creates the program and compiles and attaches each non-null stage.
    bool initWithVertexShaderByteArray(const char* vShaderByteArray, const char* fShaderByteArray);
    void addAttribute(const char* attributeName, unsigned int index);
    // Links and drops the shader objects. Logs the info log when the link
    // fails and returns false then.
    bool link();
    void updateUniforms();
    void use();

    int getUniformLocationForName(const char* name) const;
    int getUniformLocation(int which) const { return m_uUniforms[which]; }

    void setUniformLocationWith1i(int location, int i1);
    void setUniformLocationWith1f(int location, float f1);
    void setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4);
    void setUniformLocationWith4fv(int location, const float* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix4fv(int location, const float* matrixArray,
                                         unsigned int numberOfMatrices);
    // True when the bytes differ from the last ones sent to this location
    // (and remembers them); false for a negative location.
    bool updateUniformLocation(int location, const void* data, unsigned int bytes);
    void setUniformsForBuiltins();
    // Whether the program reads its vertices' positions only through
    // SG_MVPMatrix and reads neither the projection nor the model-view on
    // its own: a caller may then hand it vertices already in clip space,
    // with setUniformsForBuiltinsPlaced, whose SG_MVPMatrix stays the same
    // from one such draw to the next (a changed uniform is a dear state
    // change for a driver). The shader cache says so for its built-ins.
    bool takesPlacedVertices() const {
        return m_bTakesPlacedVertices && m_uUniforms[kSGUniformMVMatrix] < 0 && m_uUniforms[kSGUniformPMatrix] < 0;
    }
    void setTakesPlacedVertices(bool takes) { m_bTakesPlacedVertices = takes; }
    // The built-in uniforms for vertices already in clip space: SG_MVPMatrix
    // the identity.
    void setUniformsForBuiltinsPlaced();

    unsigned int getProgram() const { return m_uProgram; }
    bool usesTime() const { return m_bUsesTime; }

    // Info logs, for diagnostics.
    const char* programLog();

private:
    bool compileShader(unsigned int* shader, unsigned int type, const char* source);
    void setTimeAndRandomUniforms();

    struct UniformCache;

    unsigned int m_uProgram;
    unsigned int m_uVertShader;
    unsigned int m_uFragShader;
    int m_uUniforms[kSGUniform_MAX];
    std::unique_ptr<UniformCache> m_pHashForUniforms;
    bool m_bUsesTime;
    bool m_bTakesPlacedVertices = false;
    std::unique_ptr<char[]> m_log;
};

}  // namespace sg2d

/*
 * Builds a GL program from two sources and sends uniforms to it, skipping values that have not
 * changed. The calls go in a fixed order: initialise, bind attribute names, link, then update the
 * uniform locations, after which the setters can be used. Each setter passes its bytes through a
 * per-location cache and calls GL only if they differ from the last ones. The cache knows nothing
 * of which program is bound, so this one must be in use whenever a uniform is set.
 */
#include "engine/shaders/SGGLProgram.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLStateCache.h"

namespace sg2d {

// Maps a uniform location to the raw bytes last sent to it. Array uniforms are stored whole under
// the location of their first element.
struct SGGLProgram::UniformCache {
    std::unordered_map<int, std::vector<unsigned char>> values;
};

namespace {

const char* kVertexPrecision = "precision highp float;\n";
const char* kFragmentPrecision = "precision mediump float;\n";
// Put in front of every source, so shaders use these names without declaring them. Those a shader
// doesn't use have no location after linking and get -1.
const char* kBuiltinUniformHeader =
    "uniform mat4 SG_PMatrix;\n"
    "uniform mat4 SG_MVMatrix;\n"
    "uniform mat4 SG_MVPMatrix;\n"
    "uniform vec4 SG_Time;\n"
    "uniform vec4 SG_SinTime;\n"
    "uniform vec4 SG_CosTime;\n"
    "uniform vec4 SG_Random01;\n"
    "//SG INCLUDES END\n\n";

std::string shaderInfoLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length, so 1 means an empty log. The resize below cuts
    // that zero off again.
    if (length <= 1) {
        return std::string();
    }
    std::string log(static_cast<size_t>(length), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    log.resize(std::strlen(log.c_str()));
    return log;
}

std::string shaderSource(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_SHADER_SOURCE_LENGTH, &length);
    if (length <= 1) {
        return std::string();
    }
    std::string src(static_cast<size_t>(length), '\0');
    glGetShaderSource(shader, length, nullptr, src.data());
    src.resize(std::strlen(src.c_str()));
    return src;
}

}  // namespace

SGGLProgram::SGGLProgram()
    : m_uProgram(0),
      m_uVertShader(0),
      m_uFragShader(0),
      m_pHashForUniforms(new UniformCache()),
      m_bUsesTime(false) {
    for (int& u : m_uUniforms) {
        u = 0;
    }
}

SGGLProgram::~SGGLProgram() {
    // Nonzero only if the program was never linked, since linking deletes both shaders and zeroes
    // the handles.
    if (m_uVertShader != 0) {
        glDeleteShader(m_uVertShader);
    }
    if (m_uFragShader != 0) {
        glDeleteShader(m_uFragShader);
    }
    if (m_uProgram != 0) {
        sgGLDeleteProgram(m_uProgram);
    }
}

bool SGGLProgram::initWithVertexShaderByteArray(const char* vShaderByteArray,
                                                const char* fShaderByteArray) {
    m_uProgram = glCreateProgram();
    if (m_uProgram == 0) {
        SGLog("SGGLProgram: glCreateProgram failed (error 0x%04X)", glGetError());
        return false;
    }
    m_uVertShader = 0;
    m_uFragShader = 0;
    if (vShaderByteArray != nullptr) {
        compileShader(&m_uVertShader, GL_VERTEX_SHADER, vShaderByteArray);
    }
    if (fShaderByteArray != nullptr) {
        compileShader(&m_uFragShader, GL_FRAGMENT_SHADER, fShaderByteArray);
    }
    if (m_uVertShader != 0) {
        glAttachShader(m_uProgram, m_uVertShader);
    }
    if (m_uFragShader != 0) {
        glAttachShader(m_uProgram, m_uFragShader);
    }
    // A new program has its own locations and initial values, so bytes remembered from an earlier
    // one could wrongly suppress an upload.
    m_pHashForUniforms->values.clear();
    return true;
}

bool SGGLProgram::compileShader(unsigned int* shader, unsigned int type, const char* source) {
    // GL joins the three strings in order: precision first, since the uniform declarations already
    // use floats, then the built-ins, then the caller's source. The null length array means that
    // each string ends at its zero.
    const char* sources[] = {type == GL_VERTEX_SHADER ? kVertexPrecision : kFragmentPrecision,
                             kBuiltinUniformHeader, source};
    *shader = glCreateShader(type);
    glShaderSource(*shader, 3, sources, nullptr);
    glCompileShader(*shader);
    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (!status) {
        // Built-in sources failing is a broken build: say exactly why, then stop.
        const std::string log = shaderInfoLog(*shader);
        const std::string src = shaderSource(*shader);
        SGLog("SGGLProgram: %s shader failed to compile:\n%s",
              type == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str());
        SGLog("SGGLProgram: source was:\n%s", src.c_str());
        std::fflush(stdout);
        std::abort();
    }
    return status == GL_TRUE;
}

void SGGLProgram::addAttribute(const char* attributeName, unsigned int index) {
    if (m_uProgram == 0 || attributeName == nullptr) {
        return;
    }
    // Takes effect only at the next link, so attributes must be bound after initialising and
    // before linking.
    glBindAttribLocation(m_uProgram, index, attributeName);
}

bool SGGLProgram::link() {
    if (m_uProgram == 0) {
        SGLog("SGGLProgram: link without a program");
        return false;
    }
    glLinkProgram(m_uProgram);
    // Deleting an attached shader only marks it; GL keeps it until the program goes. Zeroing the
    // handles stops the destructor from deleting them a second time.
    if (m_uVertShader != 0) {
        glDeleteShader(m_uVertShader);
    }
    if (m_uFragShader != 0) {
        glDeleteShader(m_uFragShader);
    }
    m_uVertShader = 0;
    m_uFragShader = 0;
    GLint status = 0;
    glGetProgramiv(m_uProgram, GL_LINK_STATUS, &status);
    if (!status) {
        SGLog("SGGLProgram: program %u failed to link: %s", m_uProgram, programLog());
        return false;
    }
    return true;
}

// The text lives in a member buffer, so the pointer holds until the next call or the program's
// destruction. The length is raised to at least 1, so that a missing program or empty log gives an
// empty string and not null.
const char* SGGLProgram::programLog() {
    GLint length = 0;
    if (m_uProgram != 0) {
        glGetProgramiv(m_uProgram, GL_INFO_LOG_LENGTH, &length);
    }
    if (length < 1) {
        length = 1;
    }
    m_log.reset(new char[static_cast<size_t>(length)]);
    m_log[0] = '\0';
    if (m_uProgram != 0 && length > 1) {
        glGetProgramInfoLog(m_uProgram, length, nullptr, m_log.get());
    }
    return m_log.get();
}

void SGGLProgram::updateUniforms() {
    // Must stay in the order of the uniform enum, because the loop stores each location under the
    // index of its name.
    const char* names[kSGUniform_MAX] = {kSGUniformPMatrix_s,   kSGUniformMVMatrix_s,
                                         kSGUniformMVPMatrix_s, kSGUniformTime_s,
                                         kSGUniformSinTime_s,   kSGUniformCosTime_s,
                                         kSGUniformRandom01_s,  kSGUniformSampler_s,
                                         kSGUniformSamplerA_s};
    for (int i = 0; i < kSGUniform_MAX; ++i) {
        m_uUniforms[i] = m_uProgram != 0 ? glGetUniformLocation(m_uProgram, names[i]) : -1;
    }
    m_bUsesTime = m_uUniforms[kSGUniformTime] != -1 || m_uUniforms[kSGUniformSinTime] != -1 ||
                  m_uUniforms[kSGUniformCosTime] != -1;
    // GL sets uniforms on the program in use, so this has to come before the two sampler calls.
    // They tie the samplers to texture units 0 and 1.
    use();
    setUniformLocationWith1i(m_uUniforms[kSGUniformSampler], 0);
    setUniformLocationWith1i(m_uUniforms[kSGUniformSamplerA], 1);
}

void SGGLProgram::use() {
    sgGLUseProgram(m_uProgram);
}

int SGGLProgram::getUniformLocationForName(const char* name) const {
    if (name == nullptr || m_uProgram == 0) {
        return -1;
    }
    return glGetUniformLocation(m_uProgram, name);
}

// Returns true when the caller must upload, and has then already stored the new bytes. For one
// location, sending 0, 0, 1 gives true, false, true. A location of -1 gives false, so setters may
// be called for uniforms the shader lacks.
bool SGGLProgram::updateUniformLocation(int location, const void* data, unsigned int bytes) {
    if (location < 0 || data == nullptr) {
        return false;
    }
    auto& values = m_pHashForUniforms->values;
    auto it = values.find(location);
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (it == values.end()) {
        values.emplace(location, std::vector<unsigned char>(p, p + bytes));
        return true;
    }
    std::vector<unsigned char>& cached = it->second;
    // Compares bits, not numbers: 0.0f and -0.0f count as different, which costs at most one extra
    // upload. The size is checked first, so a longer or shorter array counts as a change and
    // memcmp stays within the cached bytes.
    if (cached.size() == bytes && std::memcmp(cached.data(), data, bytes) == 0) {
        return false;
    }
    cached.assign(p, p + bytes);
    return true;
}

void SGGLProgram::setUniformLocationWith1i(int location, int i1) {
    if (updateUniformLocation(location, &i1, sizeof(i1))) {
        glUniform1i(location, i1);
    }
}

void SGGLProgram::setUniformLocationWith1f(int location, float f1) {
    if (updateUniformLocation(location, &f1, sizeof(f1))) {
        glUniform1f(location, f1);
    }
}

void SGGLProgram::setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4) {
    const float v[4] = {f1, f2, f3, f4};
    if (updateUniformLocation(location, v, sizeof(v))) {
        glUniform4f(location, f1, f2, f3, f4);
    }
}

void SGGLProgram::setUniformLocationWith4fv(int location, const float* floats,
                                            unsigned int numberOfArrays) {
    if (floats == nullptr) {
        return;
    }
    // Sized by the number of vectors: 2 arrays are 8 floats, or 32 bytes with 4-byte floats. The
    // caller's memory must hold that many, as nothing here can check it.
    if (updateUniformLocation(location, floats, sizeof(float) * 4 * numberOfArrays)) {
        glUniform4fv(location, static_cast<GLsizei>(numberOfArrays), floats);
    }
}

void SGGLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrixArray,
                                                  unsigned int numberOfMatrices) {
    if (matrixArray == nullptr) {
        return;
    }
    if (updateUniformLocation(location, matrixArray, sizeof(float) * 16 * numberOfMatrices)) {
        // ES 2.0 accepts only GL_FALSE for transpose, so matrices must arrive in column-major
        // order.
        glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrixArray);
    }
}

void SGGLProgram::setUniformsForBuiltins() {
    kmMat4 matrixP;
    kmMat4 matrixMV;
    kmMat4 matrixMVP;
    kmGLGetMatrix(KM_GL_PROJECTION, &matrixP);
    kmGLGetMatrix(KM_GL_MODELVIEW, &matrixMV);
    // Projection times modelview, so a vertex goes through the modelview matrix first. Swapping
    // the operands would change the result.
    kmMat4Multiply(&matrixMVP, &matrixP, &matrixMV);

    setUniformLocationWithMatrix4fv(m_uUniforms[kSGUniformPMatrix], matrixP.mat, 1);
    setUniformLocationWithMatrix4fv(m_uUniforms[kSGUniformMVMatrix], matrixMV.mat, 1);
    setUniformLocationWithMatrix4fv(m_uUniforms[kSGUniformMVPMatrix], matrixMVP.mat, 1);
    setTimeAndRandomUniforms();
}

// For vertices that need no further transform: only the combined matrix is set, to identity. The
// separate projection and modelview uniforms keep their earlier values.
void SGGLProgram::setUniformsForBuiltinsPlaced() {
    kmMat4 identity;
    kmMat4Identity(&identity);
    setUniformLocationWithMatrix4fv(m_uUniforms[kSGUniformMVPMatrix], identity.mat, 1);
    setTimeAndRandomUniforms();
}

void SGGLProgram::setTimeAndRandomUniforms() {
    if (m_bUsesTime) {
        SGDirector* director = SGDirector::peekSharedDirector();
        float time = 0.0f;
        if (director != nullptr) {
            // Time follows the frame count, not a clock: 120 frames at an interval of 1/60 give 2
            // seconds, sent as (0.2, 2, 4, 8). The product is taken in double and narrowed once.
            // Without a director the time stays 0.
            time = static_cast<float>(static_cast<double>(director->getTotalFrames()) *
                                      director->getAnimationInterval());
        }
        setUniformLocationWith4f(m_uUniforms[kSGUniformTime], time / 10.0f, time, time * 2,
                                 time * 4);
        setUniformLocationWith4f(m_uUniforms[kSGUniformSinTime], time / 8.0f, time / 4.0f,
                                 time / 2.0f, std::sin(time));
        setUniformLocationWith4f(m_uUniforms[kSGUniformCosTime], time / 8.0f, time / 4.0f,
                                 time / 2.0f, std::cos(time));
    }
    // Draws from rand only if the shader has this uniform, so other programs don't advance the
    // shared random sequence.
    if (m_uUniforms[kSGUniformRandom01] != -1) {
        const float scale = 1.0f / 2147483648.0f;
        setUniformLocationWith4f(m_uUniforms[kSGUniformRandom01], std::rand() * scale,
                                 std::rand() * scale, std::rand() * scale, std::rand() * scale);
    }
}

}  // namespace sg2d

/*
 * Checks the shared shader cache and the programs it hands out against a real GL context: linking,
 * attribute indices, uniform filtering, matrix upload, drawing and failure handling. Most tests
 * fetch a program by key, call use(), set uniforms and then compare GL's own answers or the
 * GLCallCounter tallies. The shared cache and the matrix stacks outlive a test, so tests that push
 * matrices pop them again, and the fixture unbinds the program and empties the state cache.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "tests/engine/shaders/GLCallCounter.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using sg2d::SGGLProgram;
using sg2d::SGShaderCache;
using sg2dtest::GLCallCounter;
using sg2dtest::RGBA;

class ShaderCacheTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        sg2d::sgGLInvalidateStateCache();
    }
    void TearDown() override {
        // Goes through the state cache while it is still valid, so that no program stays current
        // for the next test.
        sg2d::sgGLUseProgram(0);
        sg2d::sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
};

// One row of expectations for a built-in program. The two arrays run in parallel, and a null name
// marks an unused slot whose index is not checked.
struct BuiltinCase {
    const char* key;
    // attribute name -> expected index (-1: the source has none)
    const char* attributes[3];
    int indices[3];
};

// An index belongs to the attribute's role, not to its place in the row: texture coordinates stay
// at 2 even when there is no colour. GLSL names are case-sensitive, so the length-texture row has
// to spell a_texcoord in lower case; the other spelling would give -1.
const BuiltinCase kBuiltins[] = {
    {"ShaderPositionTextureColor", {"a_position", "a_color", "a_texCoord"}, {0, 1, 2}},
    {"ShaderPositionTextureColorAlphaTest", {"a_position", "a_color", "a_texCoord"}, {0, 1, 2}},
    {"ShaderPositionColor", {"a_position", "a_color", nullptr}, {0, 1, -1}},
    {"ShaderPositionTexture", {"a_position", "a_texCoord", nullptr}, {0, 2, -1}},
    {"ShaderPositionTexture_uColor", {"a_position", "a_texCoord", nullptr}, {0, 2, -1}},
    {"ShaderPositionTextureA8Color", {"a_position", "a_color", "a_texCoord"}, {0, 1, 2}},
    {"ShaderPosition_uColor", {"a_position", nullptr, nullptr}, {0, -1, -1}},
    {"ShaderPositionLengthTextureColor", {"a_position", "a_texcoord", "a_color"}, {0, 2, 1}},
    {"Shader_ControlSwitch", {"a_position", "a_color", "a_texCoord"}, {0, 1, 2}},
    {"ShaderPositionTextureColorAlphaMask", {"a_position", "a_color", "a_texCoord"}, {0, 1, 2}},
    {"ShaderPositionTexture_uColor_Mask", {"a_position", "a_texCoord", nullptr}, {0, 2, -1}},
};

TEST_F(ShaderCacheTest, EveryBuiltinLinksWithItsAttributesAtTheFixedIndices) {
    SGShaderCache* cache = SGShaderCache::sharedShaderCache();
    ASSERT_NE(cache, nullptr);
    for (const BuiltinCase& c : kBuiltins) {
        // Adds the key to any failure message, since all the rows share the same assertions.
        SCOPED_TRACE(c.key);
        SGGLProgram* p = cache->programForKey(c.key);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->getProgram(), 0u);
        GLint linked = 0;
        glGetProgramiv(p->getProgram(), GL_LINK_STATUS, &linked);
        EXPECT_EQ(linked, GL_TRUE);
        for (int i = 0; i < 3; ++i) {
            if (c.attributes[i] == nullptr) {
                continue;
            }
            EXPECT_EQ(glGetAttribLocation(p->getProgram(), c.attributes[i]), c.indices[i])
                << c.attributes[i];
        }
        EXPECT_NE(p->getUniformLocation(sg2d::kSGUniformMVPMatrix), -1);
    }
}

// The font key gives a real object whose GL program is 0, while an unknown key gives null. Callers
// therefore can't take a non-null result as proof that there is something to draw with.
TEST_F(ShaderCacheTest, FontProgramIsAnEmptyPlaceholderAndUnknownKeysAreNull) {
    SGShaderCache* cache = SGShaderCache::sharedShaderCache();
    SGGLProgram* font = cache->programForKey("ShaderPositionTexture_Font");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getProgram(), 0u);
    EXPECT_EQ(cache->programForKey("NoSuchShader"), nullptr);
}

TEST_F(ShaderCacheTest, PurgeBuildsAFreshCache) {
    SGShaderCache* first = SGShaderCache::sharedShaderCache();
    SGGLProgram* p = first->programForKey("ShaderPositionColor");
    const uint32_t before = p->retainCount();  // the cache's and any holder's
    // Keeps p alive through the purge. Without it, the count below could read freed memory, and a
    // new program could be placed at the same address and make p equal q. If the count was 1, it
    // rises to 2 here and the purge brings it back to 1.
    p->retain();
    SGShaderCache::purgeSharedShaderCache();
    SGShaderCache* second = SGShaderCache::sharedShaderCache();
    SGGLProgram* q = second->programForKey("ShaderPositionColor");
    EXPECT_NE(q, nullptr);
    EXPECT_NE(p, q);
    EXPECT_EQ(p->retainCount(), before);  // the purge let go of the cache's reference
    p->release();
}

TEST_F(ShaderCacheTest, UniformValuesAreSentOnlyWhenTheyChange) {
    SGGLProgram* p = SGShaderCache::sharedShaderCache()->programForKey("ShaderPosition_uColor");
    ASSERT_NE(p, nullptr);
    // glUniform calls act on the current program, so it must be in use before any value is set.
    p->use();
    const int mvp = p->getUniformLocation(sg2d::kSGUniformMVPMatrix);
    const int color = p->getUniformLocationForName("u_color");
    ASSERT_GE(mvp, 0);
    ASSERT_GE(color, 0);
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.25f, 0, 0, 1};
    const float c1[4] = {1, 0, 0, 1};
    const float c2[4] = {0, 1, 0, 1};
    sg2dtest::ScopedGLCallCount counting;
    p->setUniformLocationWithMatrix4fv(mvp, m, 1);
    p->setUniformLocationWithMatrix4fv(mvp, m, 1);
    EXPECT_EQ(GLCallCounter::count("glUniformMatrix4fv"), 1);
    // The same array with new contents: the matrix must be sent again, which shows that values are
    // compared rather than pointers. Element 12 is the x translation in GL's column-major layout.
    m[12] = 0.5f;
    p->setUniformLocationWithMatrix4fv(mvp, m, 1);
    EXPECT_EQ(GLCallCounter::count("glUniformMatrix4fv"), 2);
    p->setUniformLocationWith4fv(color, c1, 1);
    p->setUniformLocationWith4fv(color, c1, 1);
    // Three colour requests with one repeat make two sends.
    p->setUniformLocationWith4fv(color, c2, 1);
    EXPECT_EQ(GLCallCounter::count("glUniform4fv"), 2);
    // An absent uniform is never sent.
    p->setUniformLocationWith4fv(-1, c1, 1);
    EXPECT_FALSE(p->updateUniformLocation(-1, c1, sizeof(c1)));
    EXPECT_EQ(GLCallCounter::count("glUniform4fv"), 2);
}

// Projection scales by 0.5 and modelview moves by 1, so the product P x MV has 0.5 at element 12.
// Multiplied the other way round, that element would be 1, so the check fixes the order as well as
// the upload.
TEST_F(ShaderCacheTest, BuiltinsComeFromTheMatrixStack) {
    SGGLProgram* p = SGShaderCache::sharedShaderCache()->programForKey("ShaderPositionColor");
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    kmGLScalef(0.5f, 0.5f, 1);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    kmGLTranslatef(1, 0, 0);
    p->use();
    p->setUniformsForBuiltins();
    GLfloat mvp[16] = {0};
    glGetUniformfv(p->getProgram(), p->getUniformLocation(sg2d::kSGUniformMVPMatrix), mvp);
    EXPECT_FLOAT_EQ(mvp[0], 0.5f);
    EXPECT_FLOAT_EQ(mvp[12], 0.5f);  // P x MV: the translation scaled by P
    sg2dtest::ScopedGLCallCount counting;
    p->setUniformsForBuiltins();  // nothing changed: nothing sent
    EXPECT_EQ(GLCallCounter::count("glUniformMatrix4fv"), 0);
    GLCallCounter::stop();
    kmGLPopMatrix();
    // Push and pop act on the selected stack, so the mode is switched before each pop. The test
    // ends in modelview mode, with both stacks at their earlier depth.
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
}

// Draws a full-viewport quad with the length-texture program: with the
// texture-coordinate attribute bound where the source declares it, the
// centre (length < 1) is coloured and the corners (length > 1) are clear.
TEST_F(ShaderCacheTest, LengthTextureProgramDrawsThroughItsDeclaredAttribute) {
    SGGLProgram* p =
        SGShaderCache::sharedShaderCache()->programForKey("ShaderPositionLengthTextureColor");
    ASSERT_NE(p, nullptr);
    // Identity on both stacks makes the positions below clip-space coordinates, so -1 to 1 spans
    // the viewport.
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    p->use();
    p->setUniformsForBuiltins();
    const float pos[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    // Spreads the coordinates so that their length passes 1 before the corners. In a 64-pixel
    // viewport, pixel (32, 32) gets about 0.02 on each axis, a length near 0.03, while pixel (1,
    // 1) gets about -1.33, a length near 1.89.
    const float tex[] = {-1.4f, -1.4f, 1.4f, -1.4f, -1.4f, 1.4f, 1.4f, 1.4f};
    const float col[] = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    sg2d::sgGLEnableVertexAttribs(sg2d::kSGVertexAttribFlag_PosColorTex);
    // These pointers refer to client memory with tightly packed values. GL reads them at the draw
    // call, so the arrays must stay in scope until then.
    glVertexAttribPointer(sg2d::kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, pos);
    glVertexAttribPointer(sg2d::kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, tex);
    glVertexAttribPointer(sg2d::kSGVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, col);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Switches the arrays off again, so that no later draw reads pointers to these local arrays.
    sg2d::sgGLEnableVertexAttribs(0);
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(32, 32), RGBA{0, 0, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(1, 1), (RGBA{0, 0, 0, 0}));
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
}

TEST_F(ShaderCacheTest, LinkFailureIsReportedNotSwallowed) {
    // Built directly instead of through the shared cache, so the broken program can't be found by
    // other tests. The test owns this reference and releases it at the end.
    SGGLProgram* p = new SGGLProgram();
    // The varying is read by the fragment stage but never written: each
    // stage compiles, the pair does not link.
    ASSERT_TRUE(p->initWithVertexShaderByteArray(
        "attribute vec4 a_position; void main() { gl_Position = a_position; }",
        "varying vec4 v_missing; void main() { gl_FragColor = v_missing; }"));
    EXPECT_FALSE(p->link());
    p->release();
}

using ShaderCacheDeathTest = ShaderCacheTest;

TEST_F(ShaderCacheDeathTest, CompileFailureLogsTheInfoLogThenEnds) {
    // The threadsafe style starts the test binary afresh for the child instead of only forking. A
    // forked copy would lack any threads the GL driver had started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            dup2(2, 1);  // the log goes to standard output; let the matcher see it
            sg2dtest::ensureGLContext();
            SGGLProgram* p = new SGGLProgram();
            p->initWithVertexShaderByteArray("void main() { this is not glsl; }", nullptr);
        },
        "vertex shader failed to compile:(.|\n)*ERROR");
}

}  // namespace

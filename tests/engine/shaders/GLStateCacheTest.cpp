/*
 * Checks that the state cache drops redundant GL calls and still sends the ones that matter. Each
 * test drives the sgGL functions, then compares the calls tallied by GLCallCounter with the
 * expected number, and in places asks GL itself for the resulting state. The fixture empties the
 * cache around each test, because GL state and the cache outlive a single test. Calls that only
 * prepare or clean up are kept outside the counted stretch, either before the ScopedGLCallCount or
 * after an explicit stop().
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "engine/shaders/SGGLExtensions.h"
#include "engine/shaders/SGGLStateCache.h"
#include "tests/engine/shaders/GLCallCounter.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using sg2d::sgGLActiveTexture;
using sg2d::sgGLBindTexture2D;
using sg2d::sgGLBindTexture2DN;
using sg2d::sgGLBindVAO;
using sg2d::sgGLBlendFunc;
using sg2d::sgGLDeleteTexture;
using sg2d::sgGLEnable;
using sg2d::sgGLEnableVertexAttribs;
using sg2d::sgGLInvalidateStateCache;
using sg2d::sgGLUseProgram;
using sg2dtest::GLCallCounter;
using sg2dtest::ScopedGLCallCount;

class GLStateCacheTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        sgGLInvalidateStateCache();
        // Bring GL and the cache to a known state before counting.
        sgGLEnableVertexAttribs(0);
        // Sent straight to GL, so the arrays are off whatever the cached call above chose to send.
        // The attribute test counts enables from this starting point.
        glDisableVertexAttribArray(0);
        glDisableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
    }
    void TearDown() override {
        sgGLInvalidateStateCache();
        // Runs even when a fatal assertion ends a test early, so the replaced function table or
        // the forced-off switch doesn't reach the next test.
        sg2d::SGGLExtensions::reset();
        GLTest::TearDown();
    }
};

// Source times one plus destination times zero is a plain overwrite, so the cache turns blending
// off instead of setting a function. The total of 1 also shows that the second call sent nothing;
// glIsEnabled has no wrapper and is not counted.
TEST_F(GLStateCacheTest, OpaqueBlendTwiceDisablesOnce) {
    ScopedGLCallCount counting;
    sgGLBlendFunc(GL_ONE, GL_ZERO);
    sgGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_EQ(GLCallCounter::count("glDisable", GL_BLEND), 1);
    EXPECT_EQ(GLCallCounter::count("glBlendFunc"), 0);
    EXPECT_EQ(GLCallCounter::total(), 1);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

// Three requests give two glBlendFunc calls: the first pair is sent, its repeat is dropped, and
// the new source factor is sent. Reading the factor back from GL shows that the last pair really
// arrived.
TEST_F(GLStateCacheTest, BlendPairChangesEnableAndSetOnce) {
    ScopedGLCallCount counting;
    sgGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    sgGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    sgGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(GLCallCounter::count("glBlendFunc"), 2);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint src = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    EXPECT_EQ(src, GL_SRC_ALPHA);
}

TEST_F(GLStateCacheTest, ServerStateFollowsBlendFunc) {
    // Turning blending off through the blend pair must not leave the
    // server-state cache believing it is still on.
    sgGLEnable(sg2d::SG_GL_BLEND);
    sgGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // If the cache still held blending as on, this call would be dropped and the next check would
    // find it off.
    sgGLEnable(sg2d::SG_GL_BLEND);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    ScopedGLCallCount counting;
    sgGLEnable(sg2d::SG_GL_BLEND);
    EXPECT_EQ(GLCallCounter::total(), 0);
}

// The sequence a, a, b, b, a has three changes counting the first use, hence 3. Going back to a is
// sent again because only the current program is remembered, not every program seen.
TEST_F(GLStateCacheTest, ProgramSwitchesOnlyOnChange) {
    const GLuint a = glCreateProgram();
    const GLuint b = glCreateProgram();
    ScopedGLCallCount counting;
    sgGLUseProgram(a);
    sgGLUseProgram(a);
    sgGLUseProgram(b);
    sgGLUseProgram(b);
    sgGLUseProgram(a);
    EXPECT_EQ(GLCallCounter::count("glUseProgram"), 3);
    GLCallCounter::stop();
    // GL keeps a deleted program alive while it is current, so it is unbound before both are
    // deleted.
    sgGLUseProgram(0);
    sg2d::sgGLDeleteProgram(a);
    sg2d::sgGLDeleteProgram(b);
}

// GL may hand out a deleted name again. A cache that still held the old name would then skip
// binding the new program, so deletion has to clear the entry.
TEST_F(GLStateCacheTest, DeletingTheCurrentProgramForgetsIt) {
    const GLuint a = glCreateProgram();
    sgGLUseProgram(a);
    sg2d::sgGLDeleteProgram(a);
    ScopedGLCallCount counting;
    sgGLUseProgram(a);  // not skipped: the cache forgot it
    EXPECT_EQ(GLCallCounter::count("glUseProgram"), 1);
    GLCallCounter::stop();
    sgGLUseProgram(0);
    // Using a deleted name may raise a GL error; taking it here keeps it from showing up in a
    // later check.
    sg2dtest::takeGLError();
}

// Each texture unit has its own binding in GL, so the cache needs one entry per unit. Unit 0 takes
// two binds for three requests; tex[1] is then sent again on unit 1, although unit 0 already holds
// it, which makes 3.
TEST_F(GLStateCacheTest, TextureBindsAreFilteredPerUnit) {
    GLuint tex[2];
    glGenTextures(2, tex);
    ScopedGLCallCount counting;
    sgGLBindTexture2D(tex[0]);
    sgGLBindTexture2D(tex[0]);
    sgGLBindTexture2D(tex[1]);
    EXPECT_EQ(GLCallCounter::count("glBindTexture"), 2);

    sgGLActiveTexture(GL_TEXTURE1);
    sgGLActiveTexture(GL_TEXTURE1);
    EXPECT_EQ(GLCallCounter::count("glActiveTexture", GL_TEXTURE1), 1);
    sgGLBindTexture2D(tex[1]);  // unit 1 has nothing cached yet
    EXPECT_EQ(GLCallCounter::count("glBindTexture"), 3);
    GLCallCounter::stop();
    sgGLActiveTexture(GL_TEXTURE0);
    glDeleteTextures(2, tex);
}

// Deletion clears the cached binding of the active unit only. Rebinding tex[0] on unit 1 therefore
// sends nothing, while rebinding tex[1] on unit 0, where it was deleted, is sent once.
TEST_F(GLStateCacheTest, DeleteTextureOnAnotherUnitKeepsThatBinding) {
    GLuint tex[2];
    glGenTextures(2, tex);
    sgGLActiveTexture(GL_TEXTURE1);
    sgGLBindTexture2D(tex[0]);
    sgGLActiveTexture(GL_TEXTURE0);
    sgGLBindTexture2D(tex[1]);
    sgGLDeleteTexture(tex[0]);  // bound on unit 1, active unit is 0
    ScopedGLCallCount counting;
    sgGLActiveTexture(GL_TEXTURE1);
    sgGLBindTexture2D(tex[0]);  // unit 1's cached binding still says tex[0]
    EXPECT_EQ(GLCallCounter::count("glBindTexture"), 0);
    sgGLActiveTexture(GL_TEXTURE0);
    sgGLDeleteTexture(tex[1]);  // bound on the active unit: forgotten
    sgGLBindTexture2D(tex[1]);
    EXPECT_EQ(GLCallCounter::count("glBindTexture", tex[1]), 1);
    GLCallCounter::stop();
    sg2dtest::takeGLError();
}

TEST_F(GLStateCacheTest, BindOnAnotherUnitKeepsActiveUnitInStep) {
    GLuint tex;
    glGenTextures(1, &tex);
    sgGLActiveTexture(GL_TEXTURE0);
    sgGLBindTexture2DN(1, tex);  // moves GL's active unit to 1
    // This request must reach GL. If the cache had missed the move to unit 1, it would take unit 0
    // as already active and drop the call, and the query below would return GL_TEXTURE1.
    sgGLActiveTexture(GL_TEXTURE0);
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0);
    glDeleteTextures(1, &tex);
}

// The cache compares the wanted set of arrays with the current one and sends only the difference.
// Going from nothing to three arrays takes 3 enables, the repeat takes none, and going down to
// position alone disables 1 and 2, so the total is 5.
TEST_F(GLStateCacheTest, VertexAttribsOnlyChangeWhatDiffers) {
    ScopedGLCallCount counting;
    sgGLEnableVertexAttribs(sg2d::kSGVertexAttribFlag_PosColorTex);
    sgGLEnableVertexAttribs(sg2d::kSGVertexAttribFlag_PosColorTex);
    EXPECT_EQ(GLCallCounter::count("glEnableVertexAttribArray"), 3);
    sgGLEnableVertexAttribs(sg2d::kSGVertexAttribFlag_Position);
    EXPECT_EQ(GLCallCounter::count("glDisableVertexAttribArray", 1), 1);
    EXPECT_EQ(GLCallCounter::count("glDisableVertexAttribArray", 2), 1);
    EXPECT_EQ(GLCallCounter::count("glDisableVertexAttribArray", 0), 0);
    EXPECT_EQ(GLCallCounter::total(), 5);
}

// Counts VAO binds through the extension seam.
int g_vaoBinds = 0;
// Starts at a value the test doesn't bind, so a 0 read later must have come from a real call.
unsigned int g_lastVao = 99;
void countingBind(unsigned int vao) {
    ++g_vaoBinds;
    g_lastVao = vao;
}
void noGen(int, unsigned int*) {}
void noDelete(int, const unsigned int*) {}

// Attribute enables are stored in the bound vertex array object, so changing them with one bound
// would alter that object. Binding 5 twice costs one bind; the attribute call adds a bind of 0,
// making 2; its repeat finds 0 already bound and adds none.
TEST_F(GLStateCacheTest, VertexAttribsUnbindTheVAOFirst) {
    sg2d::SGGLExtensions::Functions fns;
    fns.bindVertexArray = &countingBind;
    fns.genVertexArrays = &noGen;
    fns.deleteVertexArrays = &noDelete;
    sg2d::SGGLExtensions::overrideFunctions(fns);
    g_vaoBinds = 0;
    sgGLBindVAO(5);
    sgGLBindVAO(5);
    EXPECT_EQ(g_vaoBinds, 1);
    sgGLEnableVertexAttribs(sg2d::kSGVertexAttribFlag_PosColorTex);
    EXPECT_EQ(g_vaoBinds, 2);
    EXPECT_EQ(g_lastVao, 0u);
    sgGLEnableVertexAttribs(sg2d::kSGVertexAttribFlag_PosColorTex);
    EXPECT_EQ(g_vaoBinds, 2);
}

// GL already holds both settings when they are requested again, so a cache that remembered either
// would send nothing. Invalidation is what lets the cache recover after other code has changed GL
// directly.
TEST_F(GLStateCacheTest, InvalidateForgetsEverything) {
    const GLuint p = glCreateProgram();
    sgGLUseProgram(p);
    sgGLBlendFunc(GL_ONE, GL_ZERO);
    sgGLInvalidateStateCache();
    ScopedGLCallCount counting;
    sgGLUseProgram(p);
    sgGLBlendFunc(GL_ONE, GL_ZERO);
    EXPECT_EQ(GLCallCounter::count("glUseProgram"), 1);
    EXPECT_EQ(GLCallCounter::count("glDisable", GL_BLEND), 1);
    GLCallCounter::stop();
    sgGLUseProgram(0);
    sg2d::sgGLDeleteProgram(p);
}

TEST_F(GLStateCacheTest, ExtensionsFollowTheDriverAndCanBeForcedOff) {
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool listed = ext && std::string(ext).find("GL_OES_vertex_array_object") != std::string::npos;
    EXPECT_EQ(sg2d::SGGLExtensions::hasVertexArrayObject(), listed);
    sg2d::SGGLExtensions::setForcedOff(true);
    EXPECT_FALSE(sg2d::SGGLExtensions::hasVertexArrayObject());
    EXPECT_FALSE(sg2d::SGGLExtensions::hasMapBuffer());
    // Seeded with a non-zero value, so the 0 checked below shows that the forced-off path writes
    // the output instead of leaving it untouched.
    unsigned int vao = 7;
    sg2d::SGGLExtensions::genVertexArrays(1, &vao);
    EXPECT_EQ(vao, 0u);
    sgGLBindVAO(3);  // no crash, no GL call on the forced-off path
    sg2d::SGGLExtensions::setForcedOff(false);
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

TEST_F(GLStateCacheTest, RealVertexArrayObjectsWorkWhenPresent) {
    if (!sg2d::SGGLExtensions::hasVertexArrayObject()) {
        GTEST_SKIP() << "driver without GL_OES_vertex_array_object";
    }
    unsigned int vao = 0;
    sg2d::SGGLExtensions::genVertexArrays(1, &vao);
    ASSERT_NE(vao, 0u);
    sgGLBindVAO(vao);
    // Unbinds the object before deletion, so the cache isn't left holding a deleted name.
    sgGLBindVAO(0);
    sg2d::SGGLExtensions::deleteVertexArrays(1, &vao);
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

}  // namespace

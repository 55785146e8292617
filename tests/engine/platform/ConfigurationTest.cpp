/*
 * Checks the engine's key and value store when fresh, after it has asked the GL driver, and when
 * keys are missing or of another type. The fixture destroys the shared instance around each test,
 * so none sees values gathered by another. Expected limits and names come from the same live
 * context through glGet calls, so the tests hold on any driver.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGConfiguration.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using sg2d::SGConfiguration;

class ConfigurationTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // Makes the next sharedConfiguration call build a new instance with nothing gathered.
        SGConfiguration::destroySharedConfiguration();
    }
    void TearDown() override {
        SGConfiguration::destroySharedConfiguration();
        GLTest::TearDown();
    }
};

TEST_F(ConfigurationTest, BeforeGatheringNothingIsKnownButTheEngineKeys) {
    SGConfiguration* c = SGConfiguration::sharedConfiguration();
    EXPECT_EQ(c->getMaxTextureSize(), 0);
    EXPECT_FALSE(c->supportsNPOT());
    EXPECT_FALSE(c->supportsPVRTC());
    EXPECT_FALSE(c->supportsBGRA8888());
    // The defaults here are the opposite of what is expected, so a missing key fails instead of
    // passing by its default.
    EXPECT_TRUE(c->getBool("sg2d.x.compiled_with_gl_state_cache", false));
    EXPECT_FALSE(c->getBool("sg2d.x.compiled_with_profiler", true));
    EXPECT_STREQ(c->getCString("sg2d.x.version", "none"), "2.2.3");
    EXPECT_DOUBLE_EQ(c->getNumber("sg2d.x.fps", 60.0), 60.0);
    EXPECT_STREQ(c->getCString("sg2d.x.gl.projection", "3d"), "3d");
}

TEST_F(ConfigurationTest, GatheredKeysHoldTheDriversLimitsAndExtensions) {
    SGConfiguration* c = SGConfiguration::sharedConfiguration();
    c->gatherGPUInfo();
    GLint maxTex = 0;
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTex);
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    EXPECT_EQ(c->getMaxTextureSize(), maxTex);
    // No real limit is -1, so a key that was never stored shows up.
    EXPECT_DOUBLE_EQ(c->getNumber("gl.max_texture_size", -1), maxTex);
    EXPECT_DOUBLE_EQ(c->getNumber("gl.max_texture_units", -1), units);
    EXPECT_GE(c->getNumber("gl.max_samples_allowed", -1), 0);
    EXPECT_STREQ(c->getCString("gl.vendor", ""), reinterpret_cast<const char*>(glGetString(GL_VENDOR)));
    EXPECT_STREQ(c->getCString("gl.renderer", ""),
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    EXPECT_STREQ(c->getCString("gl.version", ""), reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    const std::string ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    EXPECT_TRUE(c->getBool("gl.supports_NPOT", false));
    // Searched without a vendor prefix, so the extension counts under any of its names.
    EXPECT_EQ(c->getBool("gl.supports_vertex_array_object", false),
              ext.find("vertex_array_object") != std::string::npos);
    EXPECT_EQ(c->getBool("gl.supports_discard_framebuffer", false),
              ext.find("GL_EXT_discard_framebuffer") != std::string::npos);
    EXPECT_EQ(c->getBool("gl.supports_PVRTC", true),
              ext.find("GL_IMG_texture_compression_pvrtc") != std::string::npos);
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);  // the samples query leaves no error behind
    // A second gathering replaces the values instead of adding to them.
    c->gatherGPUInfo();
    EXPECT_DOUBLE_EQ(c->getNumber("gl.max_texture_size", -1), maxTex);
}

TEST_F(ConfigurationTest, TypedReadsFallBackToTheDefault) {
    SGConfiguration* c = SGConfiguration::sharedConfiguration();
    EXPECT_DOUBLE_EQ(c->getNumber("no.such.key", 4.5), 4.5);
    EXPECT_TRUE(c->getBool("no.such.key", true));
    // With no default given, a missing text key reads as null and not as an empty string.
    EXPECT_EQ(c->getCString("no.such.key"), nullptr);
    // A number asked as text gives the default; text asked as a number is parsed.
    EXPECT_STREQ(c->getCString("sg2d.x.compiled_with_gl_state_cache", "dflt"), "dflt");
    // Parsing stops at the second dot: "2.2.3" gives 2.2.
    EXPECT_DOUBLE_EQ(c->getNumber("sg2d.x.version", 0), 2.2);
}

}  // namespace

/*
 * Collects engine settings and OpenGL ES limits in one shared object. The first
 * sharedConfiguration call creates it and init fills in the engine entries; gatherGPUInfo later
 * queries the driver and stores each limit twice, in a typed field and in the dictionary. The
 * typed getters look a key up through getObject and fall back to the caller's default when the
 * value is absent or of a type they do not handle.
 */
#include "engine/base/SGConfiguration.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "engine/base/SGBool.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGDouble.h"
#include "engine/base/SGInteger.h"
#include "engine/base/SGString.h"
#include "engine/draw/SGDrawingPrimitives.h"

#ifndef GL_MAX_SAMPLES_APPLE
#define GL_MAX_SAMPLES_APPLE 0x8D57
#endif

namespace sg2d {

namespace {
SGConfiguration* s_sharedConfiguration = nullptr;

const char* glText(GLenum name) {
    const char* s = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on an error; an empty text lets the entry be created all the same.
    return s ? s : "";
}
}  // namespace

SGConfiguration::SGConfiguration()
    : m_nMaxTextureSize(0),
      m_bSupportsPVRTC(false),
      m_bSupportsNPOT(false),
      m_bSupportsBGRA8888(false),
      m_bSupportsDiscardFramebuffer(false),
      m_bSupportsShareableVAO(false),
      m_nMaxSamplesAllowed(0),
      m_nMaxTextureUnits(0),
      m_pGlExtensions(nullptr),
      m_pValueDict(nullptr) {}

SGConfiguration::~SGConfiguration() {
    SG_SAFE_RELEASE(m_pValueDict);
}

SGConfiguration* SGConfiguration::sharedConfiguration() {
    if (s_sharedConfiguration == nullptr) {
        s_sharedConfiguration = new SGConfiguration();
        s_sharedConfiguration->init();
    }
    return s_sharedConfiguration;
}

void SGConfiguration::destroySharedConfiguration() {
    // The pointer must end up null, as that is what makes the next sharedConfiguration call build
    // a new object. That one knows no GL limits until gatherGPUInfo runs on it.
    SG_SAFE_RELEASE_NULL(s_sharedConfiguration);
}

bool SGConfiguration::init() {
    // A repeated init drops the old dictionary with all its entries, the gl ones included, while
    // the typed fields keep their values.
    SG_SAFE_RELEASE(m_pValueDict);
    m_pValueDict = new SGDictionary();
    setObject("sg2d.x.version", SGString::create(engineVersion()));
    setObject("sg2d.x.compiled_with_profiler", SGBool::create(false));
    setObject("sg2d.x.compiled_with_gl_state_cache", SGBool::create(true));
    return true;
}

void SGConfiguration::gatherGPUInfo() {
    setObject("gl.vendor", SGString::create(glText(GL_VENDOR)));
    setObject("gl.renderer", SGString::create(glText(GL_RENDERER)));
    setObject("gl.version", SGString::create(glText(GL_VERSION)));

    // Must come before the checkForGLExtension calls below, which search this string. The memory
    // belongs to the GL implementation, so it is never freed here.
    m_pGlExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));

    // A failing glGetIntegerv leaves its output untouched, so starting from 0 makes an unanswered
    // query read as 0 and not as the previous limit.
    GLint value = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &value);
    m_nMaxTextureSize = value;
    setObject("gl.max_texture_size", SGInteger::create(m_nMaxTextureSize));

    value = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &value);
    m_nMaxTextureUnits = value;
    setObject("gl.max_texture_units", SGInteger::create(m_nMaxTextureUnits));

    // GL_MAX_SAMPLES_APPLE shares its value with ES 3's GL_MAX_SAMPLES; a
    // driver knowing neither reports an error, which is dropped here (the
    // limit stays 0) so that it is not blamed on a later call.
    while (glGetError() != GL_NO_ERROR) {
    }
    value = 0;
    glGetIntegerv(GL_MAX_SAMPLES_APPLE, &value);
    if (glGetError() != GL_NO_ERROR) {
        value = 0;
    }
    m_nMaxSamplesAllowed = value;
    setObject("gl.max_samples_allowed", SGInteger::create(m_nMaxSamplesAllowed));

    m_bSupportsPVRTC = checkForGLExtension("GL_IMG_texture_compression_pvrtc");
    setObject("gl.supports_PVRTC", SGBool::create(m_bSupportsPVRTC));

    // Set without asking the driver: ES 2 accepts textures whose sides are not powers of two,
    // though only with clamped wrapping and no mipmaps.
    m_bSupportsNPOT = true;
    setObject("gl.supports_NPOT", SGBool::create(m_bSupportsNPOT));

    m_bSupportsBGRA8888 = checkForGLExtension("GL_IMG_texture_format_BGRA888");
    setObject("gl.supports_BGRA8888", SGBool::create(m_bSupportsBGRA8888));

    m_bSupportsDiscardFramebuffer = checkForGLExtension("GL_EXT_discard_framebuffer");
    setObject("gl.supports_discard_framebuffer", SGBool::create(m_bSupportsDiscardFramebuffer));

    // The name is given without its vendor prefix, so GL_OES_vertex_array_object matches, as would
    // the same extension under another prefix.
    m_bSupportsShareableVAO = checkForGLExtension("vertex_array_object");
    setObject("gl.supports_vertex_array_object", SGBool::create(m_bSupportsShareableVAO));
}

bool SGConfiguration::checkForGLExtension(const char* searchName) const {
    // Being a substring test, it also accepts a name that is merely part of a longer one, so pass
    // a name specific enough to be unambiguous.
    return m_pGlExtensions != nullptr && searchName != nullptr &&
           std::strstr(m_pGlExtensions, searchName) != nullptr;
}

SGObject* SGConfiguration::getObject(const char* key) const {
    if (key == nullptr || m_pValueDict == nullptr) {
        return nullptr;
    }
    return m_pValueDict->objectForKey(std::string(key));
}

void SGConfiguration::setObject(const char* key, SGObject* value) {
    // A null value is ignored and does not erase the key; an existing entry stays as it was.
    if (key == nullptr || value == nullptr || m_pValueDict == nullptr) {
        return;
    }
    m_pValueDict->setObject(value, std::string(key));
}

const char* SGConfiguration::getCString(const char* key, const char* defaultValue) const {
    if (SGString* s = dynamic_cast<SGString*>(getObject(key))) {
        return s->getCString();
    }
    return defaultValue;
}

// Accepts a boxed bool or a string; an integer or double entry yields the default, with no
// conversion from numbers.
bool SGConfiguration::getBool(const char* key, bool defaultValue) const {
    SGObject* o = getObject(key);
    if (SGBool* b = dynamic_cast<SGBool*>(o)) {
        return b->getValue();
    }
    if (SGString* s = dynamic_cast<SGString*>(o)) {
        return s->boolValue();
    }
    return defaultValue;
}

// Tries double, then integer, then string. An SGInteger of 4096 under "gl.max_texture_size" comes
// back as 4096.0, while an SGBool entry gives the default.
double SGConfiguration::getNumber(const char* key, double defaultValue) const {
    SGObject* o = getObject(key);
    if (SGDouble* d = dynamic_cast<SGDouble*>(o)) {
        return d->getValue();
    }
    if (SGInteger* i = dynamic_cast<SGInteger*>(o)) {
        return static_cast<double>(i->getValue());
    }
    if (SGString* s = dynamic_cast<SGString*>(o)) {
        return s->doubleValue();
    }
    return defaultValue;
}

}  // namespace sg2d

// What the device's OpenGL ES implementation can do, plus a few engine
// settings, as a dictionary of named values ("gl.max_texture_size",
// "sg2d.x.version", ...) and typed fields for the values the texture code
// asks about often.
//
//   SGConfiguration* c = SGConfiguration::sharedConfiguration();
//   c->gatherGPUInfo();                       // the director does this
//   int maxSize = c->getMaxTextureSize();
//   double fps = c->getNumber("sg2d.x.fps", 60);
//
// Main thread only; gatherGPUInfo needs a current GL context.
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGDictionary;

class SGConfiguration : public SGObject {
public:
    static SGConfiguration* sharedConfiguration();
    static void destroySharedConfiguration();

    ~SGConfiguration() override;

    bool init();
    void gatherGPUInfo();

    int getMaxTextureSize() const { return m_nMaxTextureSize; }
    int getMaxTextureUnits() const { return m_nMaxTextureUnits; }
    int getMaxSamplesAllowed() const { return m_nMaxSamplesAllowed; }
    bool supportsNPOT() const { return m_bSupportsNPOT; }
    bool supportsPVRTC() const { return m_bSupportsPVRTC; }
    bool supportsBGRA8888() const { return m_bSupportsBGRA8888; }
    bool supportsDiscardFramebuffer() const { return m_bSupportsDiscardFramebuffer; }
    bool supportsShareableVAO() const { return m_bSupportsShareableVAO; }
    // Substring search of the driver's extension string; false before
    // gatherGPUInfo.
    bool checkForGLExtension(const char* searchName) const;

    const char* getCString(const char* key, const char* defaultValue = nullptr) const;
    bool getBool(const char* key, bool defaultValue = false) const;
    double getNumber(const char* key, double defaultValue = 0.0) const;
    // The stored value (not retained for the caller) or null.
    SGObject* getObject(const char* key) const;
    void setObject(const char* key, SGObject* value);

private:
    SGConfiguration();

    int m_nMaxTextureSize;
    bool m_bSupportsPVRTC;
    bool m_bSupportsNPOT;
    bool m_bSupportsBGRA8888;
    bool m_bSupportsDiscardFramebuffer;
    bool m_bSupportsShareableVAO;
    int m_nMaxSamplesAllowed;
    int m_nMaxTextureUnits;
    const char* m_pGlExtensions;
    SGDictionary* m_pValueDict;
};

}  // namespace sg2d

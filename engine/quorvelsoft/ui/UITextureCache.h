// The texture cache the game installs in place of the engine's own, and the
// loader of the plain RGBA hit-mask images used by pixel-exact controls.
//
//   qv::UITextureCache::sharedTextureCache();   // installs it on first use
//   sg2d::SGImage* mask = qv::UITextureCache::loadImage("res://ui/a.png");
//   ...; mask->release();                        // the caller owns the image
//
// Main thread only.
#pragma once

#include "engine/textures/SGTextureCache.h"

namespace sg2d {
class SGImage;
}

namespace qv {

class ReentrantLock;

class UITextureCache : public sg2d::SGTextureCache {
public:
    UITextureCache();
    ~UITextureCache() override;
    UITextureCache(const UITextureCache&) = delete;
    UITextureCache& operator=(const UITextureCache&) = delete;

    // Creates and installs a UITextureCache only when the engine has no
    // shared cache yet; returns the shared cache whatever its class.
    static sg2d::SGTextureCache* sharedTextureCache();

    // ".jpg"/".jpeg" (any case) decode as JPEG, everything else as PNG.
    // Null when the file is missing or undecodable; the caller owns (releases) the image.
    static sg2d::SGImage* loadImage(const char* path);
    // The decoder loadImage asks for: SGImage::kFmtJpg or SGImage::kFmtPng.
    static int imageFormatForPath(const char* path);

private:
    int m_nReserved = 0;
    ReentrantLock* m_pLock = nullptr;
};

}  // namespace qv

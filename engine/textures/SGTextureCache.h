// The process-wide store of textures by key, so that everything naming the
// same picture file shares one GL texture.
//
//   SGTexture2D* t = SGTextureCache::sharedTextureCache()->addImage("ui/a.png");
//   // not retained for the caller; the cache holds it until a purge
//   SGTextureCache::sharedTextureCache()->removeUnusedTextures();
//
// addImage keys by the path exactly as given; addUIImage and textureForKey
// key by the file utilities' full path. Main thread only.
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGDictionary;
class SGImage;
class SGTexture2D;

class SGTextureCache : public SGObject {
public:
    SGTextureCache();
    ~SGTextureCache() override;

    static SGTextureCache* sharedTextureCache();
    // Releases the current shared cache and installs this one (taking over
    // the caller's reference).
    static void setSharedTextureCache(SGTextureCache* cache);
    // The shared cache or null, without creating one.
    static SGTextureCache* existingSharedTextureCache();
    static void purgeSharedTextureCache();

    // A picture that cannot be loaded gives an empty, autoreleased texture
    // (name 0) that is not cached.
    SGTexture2D* addImage(const char* path);
    // With a key: cached under the key's full path and autoreleased; without:
    // unregistered and owned by the caller.
    SGTexture2D* addUIImage(SGImage* image, const char* key);
    SGTexture2D* textureForKey(const char* key);

    void removeAllTextures();
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeTexture(SGTexture2D* texture);

    unsigned int count() const;

private:
    SGDictionary* m_pTextures;
};

}  // namespace sg2d

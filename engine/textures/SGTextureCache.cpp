/*
 * Keeps textures in a dictionary by string key, which holds a reference to each one. A load looks
 * its key up first and builds a texture only on a miss; a texture that fails to load never enters
 * the dictionary. Cleanup gathers the matching keys first and removes them afterwards. The shared
 * instance is created on first use and can be swapped or purged.
 */
#include "engine/textures/SGTextureCache.h"

#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGString.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

namespace {
SGTextureCache* g_sharedTextureCache = nullptr;
}

SGTextureCache::SGTextureCache() : m_pTextures(new SGDictionary()) {}

SGTextureCache::~SGTextureCache() { SG_SAFE_RELEASE(m_pTextures); }

SGTextureCache* SGTextureCache::sharedTextureCache() {
    // After a purge this starts again with an empty cache.
    if (g_sharedTextureCache == nullptr) g_sharedTextureCache = new SGTextureCache();
    return g_sharedTextureCache;
}

void SGTextureCache::setSharedTextureCache(SGTextureCache* cache) {
    // Installing the current cache again must do nothing, since the release below could destroy
    // the very object being installed.
    if (cache == g_sharedTextureCache) return;
    SG_SAFE_RELEASE(g_sharedTextureCache);
    g_sharedTextureCache = cache;
}

SGTextureCache* SGTextureCache::existingSharedTextureCache() { return g_sharedTextureCache; }

void SGTextureCache::purgeSharedTextureCache() { SG_SAFE_RELEASE_NULL(g_sharedTextureCache); }

unsigned int SGTextureCache::count() const { return m_pTextures->count(); }

SGTexture2D* SGTextureCache::addImage(const char* path) {
    if (path == nullptr) return nullptr;
    SGTexture2D* texture = static_cast<SGTexture2D*>(m_pTextures->objectForKey(path));
    if (texture != nullptr) return texture;
    texture = new SGTexture2D();
    if (texture->initWithImageFile(path)) {
        m_pTextures->setObject(texture, path);
        // The dictionary took its own reference, so dropping the creation one leaves it as the
        // sole owner.
        texture->release();
        return texture;
    }
    // The empty texture still goes back (callers show nothing), but the
    // pool owns it so it does not leak.
    SGLogDebug("SGTextureCache: cannot load %s", path);
    texture->autorelease();
    return texture;
}

SGTexture2D* SGTextureCache::addUIImage(SGImage* image, const char* key) {
    std::string fullPath;
    if (key != nullptr) {
        fullPath = SGFileUtils::sharedFileUtils()->fullPathForFilename(key);
        SGTexture2D* found = static_cast<SGTexture2D*>(m_pTextures->objectForKey(fullPath));
        // A hit ignores the image passed in: showing a new picture under the same key needs the
        // old entry removed first.
        if (found != nullptr) return found;
    }
    SGTexture2D* texture = new SGTexture2D();
    bool ok = texture->initWithImage(image);
    if (key != nullptr) {
        // A texture that failed stays out of the cache so a later, good
        // image can still take the key.
        if (ok) m_pTextures->setObject(texture, fullPath);
        texture->autorelease();
    }
    return texture;
}

SGTexture2D* SGTextureCache::textureForKey(const char* key) {
    if (key == nullptr) return nullptr;
    std::string fullPath = SGFileUtils::sharedFileUtils()->fullPathForFilename(key);
    return static_cast<SGTexture2D*>(m_pTextures->objectForKey(fullPath));
}

void SGTextureCache::removeAllTextures() { m_pTextures->removeAllObjects(); }

void SGTextureCache::removeUnusedTextures() {
    std::vector<std::string> unused;
    SGDictElement* e = nullptr;
    SGDICT_FOREACH(m_pTextures, e) {
        // A count of 1 is the dictionary's own reference. A texture just cached by addUIImage
        // still has its pool reference too, so it stays until the pool drains.
        if (e->getObject()->retainCount() == 1) unused.push_back(e->getStrKey());
    }
    for (const std::string& key : unused) m_pTextures->removeObjectForKey(key);
}

void SGTextureCache::removeTexture(SGTexture2D* texture) {
    if (texture == nullptr) return;
    // One texture can sit under several keys, so every match is gathered; removing inside the walk
    // would disturb it.
    std::vector<std::string> keys;
    SGDictElement* e = nullptr;
    SGDICT_FOREACH(m_pTextures, e) {
        if (e->getObject() == texture) keys.push_back(e->getStrKey());
    }
    for (const std::string& key : keys) m_pTextures->removeObjectForKey(key);
}

}  // namespace sg2d

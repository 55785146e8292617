/*
 * Caches sit in a dictionary under a key made from the rounded size, so close sizes share one
 * atlas. Nothing here builds a cache: getCache gives null until addCache has stored one.
 */
#include "engine/platform/native_font/SGNativeFontManager.h"

#include <cstdio>

#include "engine/base/SGDictionary.h"
#include "engine/platform/native_font/SGNativeFontCache.h"

namespace sg2d {

SGNativeFontManager* SGNativeFontManager::sharedManager() {
    // Lives for the whole process, like its caches.
    static SGNativeFontManager* instance = new SGNativeFontManager();
    return instance;
}

SGNativeFontManager::SGNativeFontManager() : m_pCaches(new SGDictionary()) {}

SGNativeFontManager::~SGNativeFontManager() {
    SG_SAFE_RELEASE(m_pCaches);
}

SGNativeFontCache* SGNativeFontManager::getCache(const std::string& key) {
    return dynamic_cast<SGNativeFontCache*>(m_pCaches->objectForKey(key));
}

void SGNativeFontManager::addCache(SGNativeFontCache* cache, const std::string& key) {
    if (cache != nullptr) m_pCaches->setObject(cache, key);
}

int SGNativeFontManager::roundFontSize(int size) {
    // A remainder of 3 goes up and smaller ones go down: 7 is 4 + 3 and gives 8, 6 gives 4, and 2
    // gives 0.
    const int q = size - size % 4;
    const int r = size - q;
    return r > 2 ? q + 4 : q;
}

std::string SGNativeFontManager::cacheKeyForSize(int size) {
    char key[48];
    std::snprintf(key, sizeof key, "%s_%d", "Default", roundFontSize(size));
    return key;
}

}  // namespace sg2d

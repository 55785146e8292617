// The process-wide owner of the native-font glyph caches: one cache per
// rounded font size (multiples of 4), stored under "Default_<size>".
//
//   std::string key = SGNativeFontManager::cacheKeyForSize(15);   // "Default_16"
//   SGNativeFontCache* c = SGNativeFontManager::sharedManager()->getCache(key);
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGDictionary;
class SGNativeFontCache;

class SGNativeFontManager : public SGObject {
public:
    static SGNativeFontManager* sharedManager();

    SGNativeFontManager();
    ~SGNativeFontManager() override;

    // Null when there is none or the object stored there is not a cache.
    SGNativeFontCache* getCache(const std::string& key);
    // Stores (and retains) the cache under the key.
    void addCache(SGNativeFontCache* cache, const std::string& key);
    SGDictionary* getCaches() { return m_pCaches; }

    // 13 and 14 give 12, 15 to 18 give 16, 19 gives 20.
    static int roundFontSize(int size);
    static std::string cacheKeyForSize(int size);

private:
    SGDictionary* m_pCaches;
};

}  // namespace sg2d

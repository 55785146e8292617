/*
 * Keeps one shared table from names to SGAnimation objects: sharedAnimationCache makes it on the
 * first call, animationByName looks a name up, and purgeSharedAnimationCache drops it, so that a
 * later call starts again with an empty table.
 */
#include "engine/sprites/SGAnimationCache.h"

#include <string>

#include "engine/base/SGDictionary.h"
#include "engine/sprites/SGAnimation.h"

namespace sg2d {

namespace {
SGAnimationCache* s_sharedAnimationCache = nullptr;
}

SGAnimationCache::SGAnimationCache() : m_pAnimations(nullptr) {}

SGAnimationCache::~SGAnimationCache() { SG_SAFE_RELEASE_NULL(m_pAnimations); }

SGAnimationCache* SGAnimationCache::sharedAnimationCache() {
    if (!s_sharedAnimationCache) {
        s_sharedAnimationCache = new SGAnimationCache();
        s_sharedAnimationCache->init();
    }
    return s_sharedAnimationCache;
}

void SGAnimationCache::purgeSharedAnimationCache() { SG_SAFE_RELEASE_NULL(s_sharedAnimationCache); }

bool SGAnimationCache::init() {
    if (!m_pAnimations) m_pAnimations = new SGDictionary();
    return true;
}

SGAnimation* SGAnimationCache::animationByName(const char* name) {
    // The name is checked first because a std::string cannot be built from a null pointer.
    if (!name || !m_pAnimations) return nullptr;
    return static_cast<SGAnimation*>(m_pAnimations->objectForKey(std::string(name)));
}

}  // namespace sg2d

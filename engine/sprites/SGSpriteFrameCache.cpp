/*
 * Looks sprite frames up by name in one shared cache, first in the frame table and then through an
 * alias table whose string values name a frame. The shared object is built on first use and kept
 * until it is purged; the next request after that starts with empty tables. Adding and removing
 * change entries of the frame table alone.
 */
#include "engine/sprites/SGSpriteFrameCache.h"

#include "engine/base/SGDictionary.h"
#include "engine/base/SGString.h"
#include "engine/sprites/SGSpriteFrame.h"

namespace sg2d {

namespace {
SGSpriteFrameCache* s_sharedSpriteFrameCache = nullptr;
}

SGSpriteFrameCache::SGSpriteFrameCache() : m_pSpriteFrames(nullptr), m_pSpriteFramesAliases(nullptr) {}

SGSpriteFrameCache::~SGSpriteFrameCache() {
    SG_SAFE_RELEASE_NULL(m_pSpriteFrames);
    SG_SAFE_RELEASE_NULL(m_pSpriteFramesAliases);
}

SGSpriteFrameCache* SGSpriteFrameCache::sharedSpriteFrameCache() {
    if (!s_sharedSpriteFrameCache) {
        s_sharedSpriteFrameCache = new SGSpriteFrameCache();
        s_sharedSpriteFrameCache->init();
    }
    return s_sharedSpriteFrameCache;
}

void SGSpriteFrameCache::purgeSharedSpriteFrameCache() { SG_SAFE_RELEASE_NULL(s_sharedSpriteFrameCache); }

bool SGSpriteFrameCache::init() {
    if (!m_pSpriteFrames) m_pSpriteFrames = new SGDictionary();
    if (!m_pSpriteFramesAliases) m_pSpriteFramesAliases = new SGDictionary();
    return true;
}

SGSpriteFrame* SGSpriteFrameCache::spriteFrameByName(const char* name) {
    if (!name || !m_pSpriteFrames) return nullptr;
    if (SGObject* frame = m_pSpriteFrames->objectForKey(std::string(name))) {
        return static_cast<SGSpriteFrame*>(frame);
    }
    // Aliases resolve one step: if "a" maps to "b", the result is the frame stored under "b", or
    // null if there is none.
    SGString* alias = dynamic_cast<SGString*>(m_pSpriteFramesAliases->objectForKey(std::string(name)));
    if (alias) return static_cast<SGSpriteFrame*>(m_pSpriteFrames->objectForKey(alias->getString()));
    return nullptr;
}

void SGSpriteFrameCache::addSpriteFrame(SGSpriteFrame* frame, const char* name) {
    if (!frame || !name) return;
    // Creates missing tables and keeps existing ones, so frames already added survive.
    init();
    m_pSpriteFrames->setObject(frame, std::string(name));
}

void SGSpriteFrameCache::removeSpriteFrameByName(const char* name) {
    if (!name || !m_pSpriteFrames) return;
    m_pSpriteFrames->removeObjectForKey(std::string(name));
}

}  // namespace sg2d

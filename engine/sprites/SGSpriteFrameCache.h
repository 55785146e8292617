// The process-wide table of sprite frames by name (with aliases). Nothing in
// the engine fills it; sprites and game code look frames up in it.
//
//   SGSpriteFrame* f = SGSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("x");
//   // null when absent
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGDictionary;
class SGSpriteFrame;

class SGSpriteFrameCache : public SGObject {
public:
    SGSpriteFrameCache();
    ~SGSpriteFrameCache() override;

    static SGSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();

    bool init();
    // Not retained for the caller; null when neither a name nor an alias.
    SGSpriteFrame* spriteFrameByName(const char* name);
    // Retained under `name`, replacing a frame of the same name.
    void addSpriteFrame(SGSpriteFrame* frame, const char* name);
    void removeSpriteFrameByName(const char* name);

private:
    SGDictionary* m_pSpriteFrames;
    SGDictionary* m_pSpriteFramesAliases;
};

}  // namespace sg2d

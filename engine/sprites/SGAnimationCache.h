// The process-wide table of animations by name. Nothing in the engine fills
// it; sprites consult it for setDisplayFrameWithAnimationName.
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGAnimation;
class SGDictionary;

class SGAnimationCache : public SGObject {
public:
    SGAnimationCache();
    ~SGAnimationCache() override;

    static SGAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();

    bool init();
    // Not retained for the caller; null when absent.
    SGAnimation* animationByName(const char* name);

private:
    SGDictionary* m_pAnimations;
};

}  // namespace sg2d

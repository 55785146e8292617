/*
 * Keeps an ordered list of sprite frames in an SGArray that lives as long as the animation.
 */
#include "engine/sprites/SGAnimation.h"

#include "engine/base/SGArray.h"
#include "engine/sprites/SGSpriteFrame.h"

namespace sg2d {

SGAnimation::SGAnimation() : m_pFrames(new SGArray()) {}

SGAnimation::~SGAnimation() { SG_SAFE_RELEASE_NULL(m_pFrames); }

SGAnimation* SGAnimation::create() {
    SGAnimation* a = new SGAnimation();
    a->autorelease();
    return a;
}

// Null frames are skipped, so they take up no index.
void SGAnimation::addSpriteFrame(SGSpriteFrame* frame) {
    if (frame) m_pFrames->addObject(frame);
}

SGSpriteFrame* SGAnimation::getFrameAtIndex(unsigned int index) const {
    // Covers the empty animation too: with count 0, even index 0 returns null.
    if (index >= m_pFrames->count()) return nullptr;
    return static_cast<SGSpriteFrame*>(m_pFrames->objectAtIndex(index));
}

unsigned int SGAnimation::getFrameCount() const { return m_pFrames->count(); }

}  // namespace sg2d

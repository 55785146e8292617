// A named run of sprite frames as the animation cache holds it: sprites pick
// one of its frames by index (SGSprite::setDisplayFrameWithAnimationName).
#pragma once

#include "engine/base/SGObject.h"

namespace sg2d {

class SGArray;
class SGSpriteFrame;

class SGAnimation : public SGObject {
public:
    SGAnimation();
    ~SGAnimation() override;

    static SGAnimation* create();

    void addSpriteFrame(SGSpriteFrame* frame);
    // Null for an index past the end.
    SGSpriteFrame* getFrameAtIndex(unsigned int index) const;
    unsigned int getFrameCount() const;

private:
    SGArray* m_pFrames;
};

}  // namespace sg2d

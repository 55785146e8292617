// A particle effect attached to an avatar: either following the avatar's
// animation frame by frame, or placed by per-frame positions, each of which
// holds from its frame on until the next frame that has one of its own.
#pragma once

#include <vector>

namespace qv {
class XMLNode;
}

namespace qv_z2u {

class AvatarFramePosition;

class AvatarParticleEmitter {
public:
    AvatarParticleEmitter();
    virtual ~AvatarParticleEmitter();
    AvatarParticleEmitter(const AvatarParticleEmitter&) = delete;
    AvatarParticleEmitter& operator=(const AvatarParticleEmitter&) = delete;

    void read(const qv::XMLNode* element);
    // The position in force at that frame of that animation: the first one
    // of the nearest frame at or before it; null when there is none or the
    // frame is negative.
    AvatarFramePosition* findFramePosition(int animate, int frame) const;

    int effectId = 0;
    int priority = 0;
    std::vector<AvatarFramePosition*> positions;
    bool syncAnim = false;
};

}  // namespace qv_z2u

#include "engine/quorvelsoft/avatar/AvatarParticleEmitter.h"

#include "engine/quorvelsoft/avatar/AvatarFramePosition.h"
#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace qv_z2u {

AvatarParticleEmitter::AvatarParticleEmitter() = default;

AvatarParticleEmitter::~AvatarParticleEmitter() {
    for (AvatarFramePosition* p : positions) delete p;
}

void AvatarParticleEmitter::read(const qv::XMLNode* e) {
    effectId = editorInt(e, "effectID");
    priority = editorInt(e, "priority");
    if (const qv::XMLNode* pos = editorChild(e, "pos")) {
        for (const qv::XMLNode* c : pos->children) {
            if (c->name != AvatarFramePosition::kElement) continue;
            auto* p = new AvatarFramePosition();
            p->read(c);
            positions.push_back(p);
        }
    }
    syncAnim = editorBool(e, "sync__anim");
}

AvatarFramePosition* AvatarParticleEmitter::findFramePosition(int animate, int frame) const {
    if (frame < 0) return nullptr;
    // The same answer as trying frame, frame - 1, ... 0 in turn, in one pass:
    // a frame number from outside may be far larger than any position's.
    AvatarFramePosition* best = nullptr;
    for (AvatarFramePosition* p : positions) {
        if (p->animate != animate || p->frame < 0 || p->frame > frame) continue;
        if (!best || p->frame > best->frame) best = p;
    }
    return best;
}

}  // namespace qv_z2u

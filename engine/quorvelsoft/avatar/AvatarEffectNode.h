// Shows the particle emitters of an avatar (the game puts it on units for
// effects): one particle system per emitter, as children of this node,
// placed every frame for the avatar's current animation and frame, or told
// to show that animation and frame in their sprite particles. Nothing here
// is scheduled; the owner moves it on with setAnimateFrame.
//
//   qv::AvatarEffectNode* n = studio->createAvatarEffectNode(12);   // autoreleased
//   n->setWorldNode(mapLayer);
//   n->setAnimateFrame(unitAnimate, unitFrame);
//
// The avatar is not owned (the editor resource manager's cache keeps it).
// A system removed from this node is forgotten the next time the node
// looks at its list.
#pragma once

#include <vector>

#include "engine/quorvelsoft/base/QVNode.h"

namespace qv_z2u {
class TAvatar;
}

namespace qv {

class ParticleSystem;
class Z2UStudio;

class AvatarEffectNode : public QVNode {
public:
    AvatarEffectNode();
    ~AvatarEffectNode() override;

    // Autoreleased; null when the manager or the avatar is missing.
    static AvatarEffectNode* create(qv_z2u::TAvatar* avatar, Z2UStudio* manager);

    // Places the emitters' systems for the current frame; they draw
    // themselves as children afterwards.
    void draw() override;

    virtual bool initWithAvatar(qv_z2u::TAvatar* avatar, Z2UStudio* manager);
    // Non-local layers of every emitter leave their particles in node.
    virtual void setWorldNode(sg2d::SGNode* node);
    // Stored as given.
    virtual void setAnimateFrame(int animate, int frame);
    virtual void setAlpha(float alpha);
    virtual float getAlpha();
    virtual void reloadResources();

    qv_z2u::TAvatar* getAvatar() const { return avatar; }
    // The systems still under this node.
    const std::vector<ParticleSystem*>& getSystems();

protected:
    // Drops the systems that are no longer in this node's subtree (pointers
    // are only compared, so freed ones are safe).
    void pruneSystems();

    qv_z2u::TAvatar* avatar = nullptr;
    std::vector<ParticleSystem*> systems;
    int animate = 0;
    int frame = 0;
    float alpha = 1.0f;
};

}  // namespace qv

/*
 * Each emitter of the avatar becomes a particle system added as a child, and draw matches those
 * systems to the current animation and frame. The systems list holds bare pointers beside the node
 * tree, so each method that walks it calls pruneSystems first to drop those no longer in the tree.
 */
#include "engine/quorvelsoft/avatar/AvatarEffectNode.h"

#include "engine/quorvelsoft/avatar/AvatarFramePosition.h"
#include "engine/quorvelsoft/avatar/AvatarParticleEmitter.h"
#include "engine/quorvelsoft/avatar/TAvatar.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "engine/quorvelsoft/z2u/Z2UStudio.h"

namespace qv {

AvatarEffectNode::AvatarEffectNode() = default;

AvatarEffectNode::~AvatarEffectNode() = default;

AvatarEffectNode* AvatarEffectNode::create(qv_z2u::TAvatar* avatar, Z2UStudio* manager) {
    auto* n = new AvatarEffectNode();
    if (!n->init() || !n->initWithAvatar(avatar, manager)) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

bool AvatarEffectNode::initWithAvatar(qv_z2u::TAvatar* a, Z2UStudio* manager) {
    if (!a || !manager) return false;
    avatar = a;
    for (qv_z2u::AvatarParticleEmitter* e : a->emitters) {
        ParticleSystem* s = manager->createParticleSystem(e->effectId);
        if (!s) continue;
        s->_setZOrder(e->priority);
        // The emitter is borrowed from the avatar and read back in draw, so the avatar must
        // outlive this node. The system stays hidden until draw has placed it.
        s->setUserData(e);
        s->setVisible(false);
        addChild(s, e->priority);
        systems.push_back(s);
    }
    return true;
}

void AvatarEffectNode::pruneSystems() {
    for (size_t i = 0; i < systems.size();) {
        if (findParentOf(systems[i]))
            ++i;
        else
            systems.erase(systems.begin() + static_cast<long>(i));
    }
}

const std::vector<ParticleSystem*>& AvatarEffectNode::getSystems() {
    pruneSystems();
    return systems;
}

// Reaches the systems present now; the node is not remembered for others.
void AvatarEffectNode::setWorldNode(sg2d::SGNode* node) {
    pruneSystems();
    for (ParticleSystem* s : systems) s->setWorldNode(node);
}

void AvatarEffectNode::setAnimateFrame(int a, int f) {
    animate = a;
    frame = f;
}

void AvatarEffectNode::setAlpha(float a) { alpha = a; }

float AvatarEffectNode::getAlpha() { return alpha; }

void AvatarEffectNode::reloadResources() {
    pruneSystems();
    for (ParticleSystem* s : systems) s->reloadResources();
}

void AvatarEffectNode::draw() {
    Graphics2D* g = Graphics2D::getInstance();
    g->setAlpha(alpha);
    pruneSystems();
    for (ParticleSystem* s : systems) {
        auto* e = static_cast<qv_z2u::AvatarParticleEmitter*>(s->getUserData());
        if (!e) continue;
        // A synchronised emitter has no position of its own per frame: it sits at the origin,
        // takes this node's scale and is given the animation and frame directly.
        if (e->syncAnim) {
            s->drawOffset = sg2d::SGPoint(0, 0);
            s->worldScale = sg2d::SGPoint(getScaleX(), getScaleY());
            s->setVisible(true);
            s->setFixedFrame(true, animate, frame);
            continue;
        }
        qv_z2u::AvatarFramePosition* p = e->findFramePosition(animate, frame);
        // No position for this frame means the emitter is not shown in it; a later frame that has
        // one shows it again.
        if (!p) {
            s->setVisible(false);
            continue;
        }
        s->drawOffset = sg2d::SGPoint(p->x, p->y);
        // The frame's depth replaces the priority set at creation. The cast drops the fraction, so
        // 2.7 becomes 2.
        s->_setZOrder(static_cast<int>(p->z));
        s->setVisible(!p->hide);
    }
    // Graphics2D is shared, so full alpha is restored for whatever draws next.
    g->setAlpha(1.0f);
}

}  // namespace qv

#include "engine/quorvelsoft/particle/ParticleDisplayNode.h"

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/particle/ParticleAppearance.h"
#include "engine/quorvelsoft/particle/ParticleDisplay.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"

namespace qv {

ParticleDisplayNode::ParticleDisplayNode(qv_z2u::ParticleLayer* l, ParticleDisplay* p)
    : particle(p), layer(l), offset(0, 0) {}

ParticleDisplayNode::~ParticleDisplayNode() {
    if (owner) owner->forgetDisplayNode(this);
}

ParticleDisplayNode* ParticleDisplayNode::create(qv_z2u::ParticleLayer* l, ParticleDisplay* p) {
    auto* n = new ParticleDisplayNode(l, p);
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    n->autorelease();
    return n;
}

void ParticleDisplayNode::onExit() {}

void ParticleDisplayNode::leave() {
    if (!finished) removeFromParentLater(true);
    finished = true;
}

void ParticleDisplayNode::draw() {
    if (!owner) {
        leave();
        return;
    }
    Graphics2D* g = Graphics2D::getInstance();
    if (!finished && particle && layer && layer->appearance && layer->appearance->prepare(*g)) {
        if (particle->alive) {
            particle->update(*layer);
            g->pushMatrix();
            g->scale(getScaleX(), getScaleY());
            g->translate(offset.x, offset.y);
            particle->drawInPlace(*g, *layer);
            g->popMatrix();
            if (particle->isDead()) leave();
        } else {
            // Reclaimed before this node saw it die (a life below 0).
            leave();
        }
    }
    g->setAlpha(1.0f);
}

}  // namespace qv

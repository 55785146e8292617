/*
 * Plays an effect by turning each draw into one frame of spawning, recycling and stepping. draw()
 * calls spawnStep(), which passes the layers that are due to spawnInto(), and then render(), which
 * recycles dead particles and draws the layers that belong to this node. With a world node set,
 * births of non-local layers also get a display node there, and that node does the stepping and
 * drawing. The pools here still own those particles, and the set of display nodes lets either side
 * drop its link when it goes first.
 */
#include "engine/quorvelsoft/particle/ParticleSystem.h"

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/particle/ParticleDisplay.h"
#include "engine/quorvelsoft/particle/ParticleDisplayNode.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleSpawnLayer.h"
#include "engine/quorvelsoft/particle/TEffect.h"

namespace qv {

bool ParticleSystem::particlesEnabled = true;

ParticleSystem::ParticleSystem() : drawOffset(0, 0), worldScale(1, 1) {}

ParticleSystem::~ParticleSystem() {
    // The nodes belong to the world node's tree and can outlive this system, so their link back is
    // cut before the pools go. Otherwise a node destroyed later would call into a freed system.
    for (ParticleDisplayNode* n : displayNodes) n->owner = nullptr;
    displayNodes.clear();
    for (ParticleSpawnLayer* l : spawnLayers) delete l;
}

ParticleSystem* ParticleSystem::node(qv_z2u::TEffect* effect) {
    auto* s = new ParticleSystem();
    // The new object starts with one reference: failure gives it up at once, success hands it to
    // the autorelease pool.
    if (!s->init() || !s->initWithEffect(effect)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

void ParticleSystem::setParticlesEnabled(bool on) { particlesEnabled = on; }

bool ParticleSystem::isParticlesEnabled() { return particlesEnabled; }

bool ParticleSystem::initWithEffect(qv_z2u::TEffect* e) {
    if (!e) return false;
    effect = e;
    const size_t n = e->layers.size() > 0xFFFF ? 0xFFFF : e->layers.size();
    spawnLayers.assign(n, nullptr);
    // The slots are filled by index, so spawn layer i stands for effect layer i although the loop
    // runs backwards.
    for (size_t i = n; i-- > 0;) spawnLayers[i] = new ParticleSpawnLayer(e->layers[i]);
    const Rectangle2D& b = e->boundingBox;
    setBounds(sg2d::SGRect(b.x, b.y, b.width, b.height));
    return true;
}

void ParticleSystem::setSpawnBounds(const Rectangle2D* rect) {
    if (!rect) {
        spawnBounds = Rectangle2D(0, 0, 0, 0);
        return;
    }
    spawnBounds = Rectangle2D(rect->x, rect->y, rect->width, rect->height);
}

void ParticleSystem::setWorldNode(sg2d::SGNode* n) { worldNode = n; }

void ParticleSystem::setFixedFrame(bool fixed, int animate, int frame) {
    for (ParticleSpawnLayer* l : spawnLayers) {
        l->fixedFrame = fixed;
        l->fixedAnimate = animate;
        l->fixedFrameIndex = frame;
    }
}

void ParticleSystem::spawnAll(const Rectangle2D* area) {
    for (size_t i = spawnLayers.size(); i-- > 0;) spawnInto(area, spawnLayers[i]);
}

int ParticleSystem::getParticleCount() {
    int total = 0;
    for (ParticleSpawnLayer* l : spawnLayers) total += l->count;
    return total;
}

int ParticleSystem::countVisibleNodes() { return isVisible() && effect ? getParticleCount() : 0; }

// Erasing a node that is not in the set does nothing.
void ParticleSystem::forgetDisplayNode(ParticleDisplayNode* n) { displayNodes.erase(n); }

void ParticleSystem::reloadResources() {
    for (size_t i = spawnLayers.size(); i-- > 0;)
        if (spawnLayers[i]->layer) spawnLayers[i]->layer->reloadResources();
}

void ParticleSystem::draw() {
    if (!particlesEnabled || !effect) return;
    // Only the width decides whether there is an area; a positive width with a height of 0 still
    // counts as one. Spawning comes before rendering, so a particle drawn by this node gets its
    // first step in the frame of its birth.
    spawnStep(spawnBounds.width > 0 ? &spawnBounds : nullptr);
    Graphics2D* g = Graphics2D::getInstance();
    render(*g);
    // The graphics object is shared, so the alpha left by the last particle must not carry over to
    // what is drawn next.
    g->setAlpha(1.0f);
}

void ParticleSystem::spawnStep(const Rectangle2D* area) {
    for (size_t i = spawnLayers.size(); i-- > 0;) {
        qv_z2u::ParticleLayer* l = spawnLayers[i]->layer;
        if (!l || !l->particlesContinued) continue;
        // With a period of 3, the layer spawns when the counter is 0, 3, 6 and so on.
        const int period = l->particlesDelayFrame;
        if (period < 1 || static_cast<unsigned>(frameCounter) % static_cast<unsigned>(period) == 0)
            spawnInto(area, spawnLayers[i]);
    }
    // One counter serves all layers and advances whether or not any of them spawned, which keeps
    // their periods in step.
    ++frameCounter;
}

bool ParticleSystem::spawnInto(const Rectangle2D* area, ParticleSpawnLayer* spawnLayer) {
    qv_z2u::ParticleLayer* l = spawnLayer ? spawnLayer->layer : nullptr;
    // A layer with nothing to look like or nowhere to be born plays nothing.
    if (!l || !l->isPlayable()) return true;
    const int n = l->particlesPerFrame;
    if (n < 1) return true;
    for (int i = 0; i < n; ++i) {
        ParticleDisplay* p = spawnLayer->obtain(area);
        // A full pool ends the batch and the remaining births are dropped, not postponed: with 5
        // per spawn and room for 2, two are born.
        if (!p) break;
        p->start();
        if (worldNode && !l->isLocalCoordinate) placeInWorld(spawnLayer, p);
    }
    return true;
}

void ParticleSystem::placeInWorld(ParticleSpawnLayer* spawnLayer, ParticleDisplay* p) {
    // Converting both the node's origin and the draw offset, then subtracting, gives the offset as
    // a vector in the world node's space. If they land at (100, 50) and (100, 70), the offset is
    // (0, 20); the second point alone would also contain the emitter's position.
    const sg2d::SGPoint a = worldNode->convertToNodeSpace(convertToWorldSpace(sg2d::SGPoint(0, 0)));
    const sg2d::SGPoint b = worldNode->convertToNodeSpace(convertToWorldSpace(drawOffset));
    ParticleDisplayNode* n = ParticleDisplayNode::create(spawnLayer->layer, p);
    if (!n) return;
    n->setScaleX(worldScale.x);
    n->setScaleY(worldScale.y);
    n->offset = sg2d::SGPoint(b.x - a.x, b.y - a.y);
    n->_setZOrder(getZOrder());
    n->setPosition(a);
    // The owner link and the set entry go together: the set is how the destructor finds the nodes
    // whose owner it must clear.
    n->owner = this;
    displayNodes.insert(n);
    worldNode->addChild(n);
}

void ParticleSystem::render(Graphics2D& g) {
    // Stays in force for the rest of this node's visit.
    g.translate(drawOffset.x, drawOffset.y);
    for (size_t i = spawnLayers.size(); i-- > 0;) {
        ParticleSpawnLayer* l = spawnLayers[i];
        // Layers shown in the world node need this too. Their nodes step the particles, but only
        // this call puts the dead ones back in the pool, and without it the layer would stop
        // spawning once the pool was full. Slots freed here are used by the next draw's spawns.
        l->reclaimDead();
        if (!worldNode || (l->layer && l->layer->isLocalCoordinate)) l->updateAndDraw(g);
    }
}

}  // namespace qv

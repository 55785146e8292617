// The scene node that plays one effect: a spawn layer per effect layer,
// stepped once each time the node is drawn (frames, not seconds). Local
// layers draw their particles inside this node, so they move with it; once
// a world node is set, the other layers leave every new particle in that
// node as a ParticleDisplayNode of its own, where it stays while the
// emitter moves on.
//
//   qv::ParticleSystem* s = qv::ParticleSystem::node(effect);   // autoreleased
//   s->setWorldNode(mapLayer);                                  // optional
//   unit->addChild(s);
//
// The effect is not owned and must outlive the system (the editor resource
// manager's cache keeps it). setParticlesEnabled(false) stops every system
// from spawning, stepping and drawing; particles already placed in a world
// node go on. Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/base/SGGeometry.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"

namespace qv_z2u {
class TEffect;
}

namespace qv {

class Graphics2D;
class ParticleDisplay;
class ParticleDisplayNode;
class ParticleSpawnLayer;

class ParticleSystem : public QVNode {
public:
    ParticleSystem();
    // Orphans the world-mode nodes still placed, then frees the pools.
    ~ParticleSystem() override;

    // Autoreleased; null without an effect.
    static ParticleSystem* node(qv_z2u::TEffect* effect);
    static void setParticlesEnabled(bool on);
    static bool isParticlesEnabled();

    // Spawns by the layers' schedules, steps and draws.
    void draw() override;
    // Particles allocated when visible with an effect, else 0.
    int countVisibleNodes() override;

    virtual bool initWithEffect(qv_z2u::TEffect* effect);
    // Particles are born inside this area (in layer space) from now on; a
    // width of 0 means none.
    virtual void setSpawnBounds(const Rectangle2D* rect);
    // Not retained; must outlive this system's use of it.
    virtual void setWorldNode(sg2d::SGNode* node);
    // Sprite particles born from now on show this animation and frame
    // instead of playing their own.
    virtual void setFixedFrame(bool fixed, int animate, int frame);
    // One spawn of every layer, whatever its schedule; the only way a layer
    // that does not spawn by itself ever spawns.
    virtual void spawnAll(const Rectangle2D* area);
    // Particles allocated (living or waiting for reuse).
    virtual int getParticleCount();
    virtual void spawnStep(const Rectangle2D* area);
    virtual void render(Graphics2D& g);
    virtual bool spawnInto(const Rectangle2D* area, ParticleSpawnLayer* layer);
    virtual void forgetDisplayNode(ParticleDisplayNode* node);
    virtual void reloadResources();

    qv_z2u::TEffect* getEffect() const { return effect; }
    ParticleSpawnLayer* getSpawnLayer(int i) const {
        return i >= 0 && i < static_cast<int>(spawnLayers.size()) ? spawnLayers[i] : nullptr;
    }
    int getSpawnLayerCount() const { return static_cast<int>(spawnLayers.size()); }
    sg2d::SGNode* getWorldNode() const { return worldNode; }
    const std::set<ParticleDisplayNode*>& getDisplayNodes() const { return displayNodes; }
    int getFrameCounter() const { return frameCounter; }

    // Translation of the particles inside the node, and the scale given to
    // world-mode particle nodes; avatar nodes set both every frame.
    sg2d::SGPoint drawOffset;
    sg2d::SGPoint worldScale;

protected:
    void placeInWorld(ParticleSpawnLayer* layer, ParticleDisplay* particle);

    int frameCounter = 0;
    qv_z2u::TEffect* effect = nullptr;
    std::vector<ParticleSpawnLayer*> spawnLayers;
    Rectangle2D spawnBounds{0, 0, 0, 0};
    sg2d::SGNode* worldNode = nullptr;
    std::set<ParticleDisplayNode*> displayNodes;

    static bool particlesEnabled;
};

}  // namespace qv

/*
 * Makes the emitter first and fetches its picture through the shared texture cache, so later
 * emitters can reuse the texture already loaded.
 */
#include "game/world/FireEmitter.h"

#include "engine/particles/SGParticleGalaxy.h"
#include "engine/textures/SGTextureCache.h"

namespace quorvel {

sg2d::SGParticleSystem* makeFireEmitter() {
    sg2d::SGParticleGalaxy* e = sg2d::SGParticleGalaxy::create();
    if (!e) return nullptr;
    if (sg2d::SGTexture2D* t = sg2d::SGTextureCache::sharedTextureCache()->addImage("res://fire.png")) {
        e->setTexture(t);
    }
    return e;
}

}  // namespace quorvel

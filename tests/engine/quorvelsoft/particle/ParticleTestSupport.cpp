/*
 * Builds the effects and sprites of the particle tests by writing the layers as XML and reading
 * them back through TEffect, so the tests also pass through the real loader.
 */
#include "tests/engine/quorvelsoft/particle/ParticleTestSupport.h"

#include "engine/quorvelsoft/particle/ParticleAppearanceSprite.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "tests/engine/quorvelsoft/cellsprite/CellSpriteTestSupport.h"

namespace particletest {

std::unique_ptr<qv_z2u::TEffect> readEffect(const std::vector<effecttest::Layer>& layers) {
    std::vector<std::string> parts;
    for (const auto& l : layers) parts.push_back(effecttest::layer(l));
    std::unique_ptr<qv::XMLNode> root(qv::XMLNode::parseString(effecttest::effect(1, "test", parts)));
    auto e = std::make_unique<qv_z2u::TEffect>();
    if (!root || !e->read(root.get())) return nullptr;
    return e;
}

effecttest::Layer restingLayer() {
    effecttest::Layer l;
    l.appearance = effecttest::spriteAppearance("fx", "spark", 0, 0);
    l.originShape = effecttest::ring(0, 0);
    l.damp = 1;
    return l;
}

void bindSprites(qv_z2u::TEffect& effect, qv::CSpriteMeta* meta) {
    // The cast gives null for a missing appearance or one of another kind, and such layers are
    // left unbound.
    for (qv_z2u::ParticleLayer* l : effect.layers)
        if (auto* s = dynamic_cast<qv_z2u::ParticleAppearanceSprite*>(l->appearance)) s->setResource(meta, nullptr);
}

// tiles_ is declared before meta_, so it is already constructed when its address is passed on
// here.
SpriteSource::SpriteSource(int frames)
    : meta_(std::make_unique<qv::CSpriteMeta>(cellspritetest::makeStepsSet({frames}), &tiles_)) {}

}  // namespace particletest

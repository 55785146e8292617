// The preset particle system of the game's line and parabola effects: blue
// particles spiralling out of the window centre with the built-in fire
// texture, additive blending, 50 particles a second over 200.
#pragma once

#include "engine/particles/SGParticleSystemQuad.h"

namespace sg2d {

// Texture-cache key of the built-in fire picture.
inline constexpr const char* kSGFireTextureKey = "__firePngData";

class SGParticleGalaxy : public SGParticleSystemQuad {
public:
    static SGParticleGalaxy* create();

    bool init() override;
    bool initWithTotalParticles(unsigned int numberOfParticles) override;

    // The built-in 32 x 32 fire texture, cached; null when it cannot be made.
    static SGTexture2D* defaultTexture();
};

}  // namespace sg2d

// The particle system that draws each live particle as one textured,
// coloured, rotated square from its own vertex buffer, in one draw call.
// Without a texture it draws with the shared white texture.
#pragma once

#include <cstdint>

#include "engine/base/SGRect.h"
#include "engine/particles/SGParticleSystem.h"
#include "engine/textures/SGVertexTypes.h"

namespace sg2d {

class SGParticleSystemQuad : public SGParticleSystem {
public:
    SGParticleSystemQuad();
    ~SGParticleSystemQuad() override;

    // Null (nothing leaked) when the arrays cannot be allocated.
    static SGParticleSystemQuad* create(unsigned int numberOfParticles);

    bool initWithTotalParticles(unsigned int numberOfParticles) override;
    void updateQuadWithParticle(sgParticle* particle, const SGPoint& newPosition) override;
    void postStep() override;
    void draw() override;
    void setTotalParticles(unsigned int total) override;
    void setTexture(SGTexture2D* texture) override;
    void setBatchNode(SGParticleBatchNode* batchNode) override;

    // Replaces the texture (when none or another GL name) and maps every
    // quad onto the rectangle, in points.
    void setTextureWithRect(SGTexture2D* texture, const SGRect& rect);
    const sgV3F_C4B_T2F_Quad* getQuads() const { return m_pQuads; }

protected:
    void initTexCoordsWithRect(const SGRect& rect);
    void initIndices();
    void setupVBO();
    void releaseGL();
    bool allocateQuadArrays(unsigned int count);

    sgV3F_C4B_T2F_Quad* m_pQuads;
    uint16_t* m_pIndices;
    unsigned int m_uVAOname;
    unsigned int m_pBuffersVBO[2];
    bool m_bUsesVAO;
};

}  // namespace sg2d

// An array of textured quads that share one texture, drawn as a leading run
// with a single indexed draw call from a vertex buffer.
//
//   SGTextureAtlas* atlas = SGTextureAtlas::createWithTexture(texture, 16);
//   atlas->updateQuad(&quad, 0);
//   program->use(); program->setUniformsForBuiltins(); sgGLBlendFunc(...);
//   atlas->drawQuads();
//
// Indices are 16-bit, so an atlas holds at most kMaxQuads quads; inserts and
// updates beyond the capacity are refused. GL thread only.
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"
#include "engine/textures/SGVertexTypes.h"

namespace sg2d {

class SGTexture2D;

class SGTextureAtlas : public SGObject {
public:
    // 65536 vertices addressable by 16-bit indices, four per quad.
    static constexpr uint32_t kMaxQuads = 16384;

    SGTextureAtlas();
    ~SGTextureAtlas() override;

    static SGTextureAtlas* createWithTexture(SGTexture2D* texture, uint32_t capacity);

    virtual uint32_t getTotalQuads() { return m_uTotalQuads; }
    virtual uint32_t getCapacity() { return m_uCapacity; }
    virtual SGTexture2D* getTexture() { return m_pTexture; }
    virtual void setTexture(SGTexture2D* texture);
    // The caller may write into any of the quads: the next draw sends them
    // all again.
    virtual sgV3F_C4B_T2F_Quad* getQuads();
    virtual void setQuads(sgV3F_C4B_T2F_Quad* quads) { m_pQuads = quads; }

    bool initWithTexture(SGTexture2D* texture, uint32_t capacity);

    // Each returns false (changing nothing) for an index outside the room.
    bool updateQuad(const sgV3F_C4B_T2F_Quad* quad, uint32_t index);
    bool insertQuad(const sgV3F_C4B_T2F_Quad* quad, uint32_t index);
    bool removeQuadAtIndex(uint32_t index);
    void removeAllQuads() { m_uTotalQuads = 0; }
    // Grows the total; never beyond the capacity.
    void increaseTotalQuadsWith(uint32_t amount);
    bool resizeCapacity(uint32_t newCapacity);

    void drawQuads();
    void drawNumberOfQuads(uint32_t n, uint32_t start = 0);

    bool isDirty() const { return m_bDirty; }
    uint16_t* getIndices() { return m_pIndices; }

private:
    void setupIndices();
    void setupGLObjects();
    void fillBuffers();
    void bindVertexLayout();
    void markDirty(uint32_t begin, uint32_t end);

    uint16_t* m_pIndices;
    unsigned int m_uVAOname;
    unsigned int m_pBuffersVBO[2];
    bool m_bDirty;
    uint32_t m_uTotalQuads;
    uint32_t m_uCapacity;
    SGTexture2D* m_pTexture;
    sgV3F_C4B_T2F_Quad* m_pQuads;
    bool m_bUsesVAO;
    // Quads [begin, end) written since the buffer was last filled.
    uint32_t m_uDirtyBegin;
    uint32_t m_uDirtyEnd;
};

}  // namespace sg2d

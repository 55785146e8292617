/*
 * Keeps an array of textured quads in memory with a matching pair of GL buffers and draws a run of
 * them in one call. Edits change the memory copy and widen a single dirty range; the next draw
 * uploads that range and clears it. Capacity is the number of slots allocated on both sides, while
 * the total counts those in use and never exceeds it. The index buffer depends on the capacity
 * alone and is rebuilt on a resize.
 */
#include "engine/textures/SGTextureAtlas.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLExtensions.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

SGTextureAtlas::SGTextureAtlas()
    : m_pIndices(nullptr), m_uVAOname(0), m_pBuffersVBO{0, 0}, m_bDirty(false), m_uTotalQuads(0),
      m_uCapacity(0), m_pTexture(nullptr), m_pQuads(nullptr), m_bUsesVAO(false), m_uDirtyBegin(0),
      m_uDirtyEnd(0) {}

SGTextureAtlas::~SGTextureAtlas() {
    std::free(m_pQuads);
    std::free(m_pIndices);
    // After a failed initWithTexture the names are still 0, and no GL call is made for them.
    if (m_pBuffersVBO[0] != 0 || m_pBuffersVBO[1] != 0) glDeleteBuffers(2, m_pBuffersVBO);
    if (m_uVAOname != 0) {
        SGGLExtensions::deleteVertexArrays(1, &m_uVAOname);
        // The cache must not keep a deleted name as the bound one.
        sgGLBindVAO(0);
    }
    SG_SAFE_RELEASE(m_pTexture);
}

SGTextureAtlas* SGTextureAtlas::createWithTexture(SGTexture2D* texture, uint32_t capacity) {
    SGTextureAtlas* atlas = new SGTextureAtlas();
    if (atlas->initWithTexture(texture, capacity)) {
        atlas->autorelease();
        return atlas;
    }
    // A failed init has already released the texture and freed the arrays, so the deletion finds
    // null pointers.
    delete atlas;
    return nullptr;
}

void SGTextureAtlas::setTexture(SGTexture2D* texture) {
    // Retaining first keeps the texture alive when the same one is set again.
    SG_SAFE_RETAIN(texture);
    SG_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
}

// The caller can write through the pointer unseen, so the full capacity is marked dirty. Ask for
// it again after each draw, as the mark is then cleared, and after resizeCapacity, which may move
// the array.
sgV3F_C4B_T2F_Quad* SGTextureAtlas::getQuads() {
    markDirty(0, m_uCapacity);
    return m_pQuads;
}

// The range is half open and there is just one, so separate edits merge with the gap between them:
// [2, 3) and [10, 11) become [2, 11).
void SGTextureAtlas::markDirty(uint32_t begin, uint32_t end) {
    if (!m_bDirty) {
        m_uDirtyBegin = begin;
        m_uDirtyEnd = end;
    } else {
        m_uDirtyBegin = begin < m_uDirtyBegin ? begin : m_uDirtyBegin;
        m_uDirtyEnd = end > m_uDirtyEnd ? end : m_uDirtyEnd;
    }
    m_bDirty = true;
}

bool SGTextureAtlas::initWithTexture(SGTexture2D* texture, uint32_t capacity) {
    // Indices are 16 bits wide and each quad takes four vertices, so they can address no more than
    // 65536 / 4 = 16384 quads.
    if (capacity > kMaxQuads) {
        SGLog("SGTextureAtlas: capacity %u exceeds %u quads", capacity, kMaxQuads);
        return false;
    }
    m_uCapacity = capacity;
    m_uTotalQuads = 0;
    setTexture(texture);
    // At least one element is requested, because calloc may return null for size 0 and that would
    // look like a failure.
    m_pQuads = static_cast<sgV3F_C4B_T2F_Quad*>(std::calloc(capacity > 0 ? capacity : 1, sizeof(sgV3F_C4B_T2F_Quad)));
    m_pIndices = static_cast<uint16_t*>(std::calloc(capacity > 0 ? capacity * 6 : 1, sizeof(uint16_t)));
    if (m_pQuads == nullptr || m_pIndices == nullptr) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        // Gives back the reference taken by setTexture above; the atlas ends up empty.
        SG_SAFE_RELEASE_NULL(m_pTexture);
        m_uCapacity = 0;
        return false;
    }
    setupIndices();
    setupGLObjects();
    markDirty(0, m_uCapacity);
    return true;
}

// Two triangles share the four vertices of a quad: quad 1 has base 4 and gets 4, 5, 6 and 7, 6, 5.
void SGTextureAtlas::setupIndices() {
    for (uint32_t i = 0; i < m_uCapacity; ++i) {
        uint16_t base = static_cast<uint16_t>(i * 4);
        m_pIndices[i * 6 + 0] = base;
        m_pIndices[i * 6 + 1] = static_cast<uint16_t>(base + 1);
        m_pIndices[i * 6 + 2] = static_cast<uint16_t>(base + 2);
        m_pIndices[i * 6 + 3] = static_cast<uint16_t>(base + 3);
        m_pIndices[i * 6 + 4] = static_cast<uint16_t>(base + 2);
        m_pIndices[i * 6 + 5] = static_cast<uint16_t>(base + 1);
    }
}

// The pointers are byte offsets into the bound array buffer, so m_pBuffersVBO[0] must be bound
// first. Colour bytes are normalized, 255 reaching the shader as 1.0.
void SGTextureAtlas::bindVertexLayout() {
    const GLsizei stride = sizeof(sgV3F_C4B_T2F);
    glVertexAttribPointer(kSGVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, vertices)));
    glVertexAttribPointer(kSGVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, colors)));
    glVertexAttribPointer(kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, texCoords)));
}

// Allocates storage for the whole capacity, which the partial uploads in drawNumberOfQuads depend
// on. Both buffers stay bound, and the caller unbinds them.
void SGTextureAtlas::fillBuffers() {
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(sgV3F_C4B_T2F_Quad) * m_uCapacity),
                 m_pQuads, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(uint16_t) * m_uCapacity * 6),
                 m_pIndices, GL_STATIC_DRAW);
}

void SGTextureAtlas::setupGLObjects() {
    m_bUsesVAO = SGGLExtensions::hasVertexArrayObject();
    glGenBuffers(2, m_pBuffersVBO);
    if (m_bUsesVAO) {
        SGGLExtensions::genVertexArrays(1, &m_uVAOname);
        sgGLBindVAO(m_uVAOname);
        fillBuffers();
        glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
        glEnableVertexAttribArray(kSGVertexAttrib_Position);
        glEnableVertexAttribArray(kSGVertexAttrib_Color);
        glEnableVertexAttribArray(kSGVertexAttrib_TexCoords);
        bindVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
        // The vertex array object records the element buffer binding, so it must be unbound before
        // that binding is cleared below; otherwise it would lose its indices.
        sgGLBindVAO(0);
    } else {
        fillBuffers();
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

bool SGTextureAtlas::updateQuad(const sgV3F_C4B_T2F_Quad* quad, uint32_t index) {
    if (quad == nullptr || index >= m_uCapacity) {
        SGLog("SGTextureAtlas: updateQuad at %u refused (capacity %u)", index, m_uCapacity);
        return false;
    }
    // Writing past the total extends it: index 9 with 4 quads makes the total 10, and slots 4 to 8
    // are drawn with whatever they hold.
    m_uTotalQuads = index + 1 > m_uTotalQuads ? index + 1 : m_uTotalQuads;
    m_pQuads[index] = *quad;
    markDirty(index, index + 1);
    return true;
}

bool SGTextureAtlas::insertQuad(const sgV3F_C4B_T2F_Quad* quad, uint32_t index) {
    // An index equal to the total is allowed and appends.
    if (quad == nullptr || index > m_uTotalQuads || m_uTotalQuads >= m_uCapacity) {
        SGLog("SGTextureAtlas: insertQuad at %u refused (total %u, capacity %u)", index, m_uTotalQuads,
              m_uCapacity);
        return false;
    }
    uint32_t remaining = m_uTotalQuads - index;
    ++m_uTotalQuads;
    if (remaining > 0) {
        // The ranges overlap, hence memmove. With 5 quads and index 2, quads 2-4 move to 3-5 and
        // the dirty range becomes [2, 6).
        std::memmove(&m_pQuads[index + 1], &m_pQuads[index], sizeof(sgV3F_C4B_T2F_Quad) * remaining);
    }
    m_pQuads[index] = *quad;
    markDirty(index, m_uTotalQuads);
    return true;
}

bool SGTextureAtlas::removeQuadAtIndex(uint32_t index) {
    if (index >= m_uTotalQuads) {
        SGLog("SGTextureAtlas: removeQuadAtIndex %u refused (total %u)", index, m_uTotalQuads);
        return false;
    }
    uint32_t remaining = m_uTotalQuads - 1 - index;
    if (remaining > 0) {
        std::memmove(&m_pQuads[index], &m_pQuads[index + 1], sizeof(sgV3F_C4B_T2F_Quad) * remaining);
    }
    // Marked before the total drops, so the range still includes the vacated last slot.
    markDirty(index, m_uTotalQuads);
    --m_uTotalQuads;
    return true;
}

void SGTextureAtlas::increaseTotalQuadsWith(uint32_t amount) {
    // Summed in 64 bits, since a large amount could wrap a 32-bit total and slip under the
    // capacity.
    uint64_t total = static_cast<uint64_t>(m_uTotalQuads) + amount;
    if (total > m_uCapacity) {
        SGLog("SGTextureAtlas: total %llu quads cut to the capacity %u",
              static_cast<unsigned long long>(total), m_uCapacity);
        total = m_uCapacity;
    }
    // Only the count changes; the caller has to fill the new slots.
    m_uTotalQuads = static_cast<uint32_t>(total);
}

bool SGTextureAtlas::resizeCapacity(uint32_t newCapacity) {
    if (newCapacity == m_uCapacity) return true;
    if (newCapacity > kMaxQuads) {
        SGLog("SGTextureAtlas: capacity %u exceeds %u quads", newCapacity, kMaxQuads);
        return false;
    }
    uint32_t oldCapacity = m_uCapacity;
    m_uTotalQuads = m_uTotalQuads < newCapacity ? m_uTotalQuads : newCapacity;
    m_uCapacity = newCapacity;
    size_t quadBytes = sizeof(sgV3F_C4B_T2F_Quad) * (newCapacity > 0 ? newCapacity : 1);
    size_t indexBytes = sizeof(uint16_t) * (newCapacity > 0 ? newCapacity * 6 : 1);
    // The result goes to a local first, because a failed realloc returns null and leaves the old
    // block allocated. Either failure frees both arrays and leaves an atlas of capacity 0, which
    // draws nothing.
    void* quads = std::realloc(m_pQuads, quadBytes);
    if (quads != nullptr) m_pQuads = static_cast<sgV3F_C4B_T2F_Quad*>(quads);
    void* indices = quads != nullptr ? std::realloc(m_pIndices, indexBytes) : nullptr;
    if (indices != nullptr) m_pIndices = static_cast<uint16_t*>(indices);
    if (quads == nullptr || indices == nullptr) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        m_uCapacity = 0;
        m_uTotalQuads = 0;
        return false;
    }
    if (newCapacity > oldCapacity) {
        // realloc leaves the added part uninitialized, so the new slots are zeroed.
        for (uint32_t i = oldCapacity; i < newCapacity; ++i) m_pQuads[i] = sgV3F_C4B_T2F_Quad{};
    }
    setupIndices();
    // Binding the element buffer would otherwise change whichever vertex array object is bound.
    // The atlas's own object stays valid, as the buffer names do not change.
    sgGLBindVAO(0);
    fillBuffers();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    markDirty(0, m_uCapacity);
    return true;
}

void SGTextureAtlas::drawQuads() { drawNumberOfQuads(m_uTotalQuads, 0); }

void SGTextureAtlas::drawNumberOfQuads(uint32_t n, uint32_t start) {
    if (n == 0) return;
    // Never draw beyond the quads that exist.
    if (start >= m_uCapacity) return;
    // The limit is the capacity, not the total. With capacity 10, start 8 and n 5, two quads are
    // drawn.
    if (n > m_uCapacity - start) n = m_uCapacity - start;
    if (m_pTexture != nullptr) sgGLBindTexture2D(m_pTexture->getName());

    // The buffer keeps room for the whole capacity (fillBuffers); only the
    // quads written since the last draw go up, in place.
    if (m_bDirty) {
        // A range marked before a shrink can reach past the present capacity and must not be read
        // or uploaded there.
        const uint32_t end = m_uDirtyEnd < m_uCapacity ? m_uDirtyEnd : m_uCapacity;
        if (m_uDirtyBegin < end) {
            glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(sizeof(sgV3F_C4B_T2F_Quad) * m_uDirtyBegin),
                            static_cast<GLsizeiptr>(sizeof(sgV3F_C4B_T2F_Quad) * (end - m_uDirtyBegin)),
                            m_pQuads + m_uDirtyBegin);
            glBindBuffer(GL_ARRAY_BUFFER, 0);
        }
        m_bDirty = false;
    }

    // An offset in bytes into the index buffer: start 2 skips 12 indices, or 24 bytes.
    const void* firstIndex = reinterpret_cast<const void*>(sizeof(uint16_t) * start * 6);
    if (m_bUsesVAO) {
        sgGLBindVAO(m_uVAOname);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, firstIndex);
        sgGLBindVAO(0);
    } else {
        // Without a vertex array object the layout is set for each draw. The buffers are unbound
        // afterwards, as SGTexture2D::drawAtPoint passes client-side arrays.
        sgGLEnableVertexAttribs(kSGVertexAttribFlag_PosColorTex);
        glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
        bindVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, firstIndex);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    ++g_drawCallCounter;
}

}  // namespace sg2d

/*
 * Draws regions of one owned texture. beginDraw makes that texture the context's image, and
 * drawTileScaled relies on it, so no other image may be set between the two. drawTile hands the
 * texture over itself and uses the buffer instead. Without a texture, drawing does nothing.
 */
#include "engine/quorvelsoft/graphics/TilesGroup.h"

#include <vector>

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qv {

TilesGroup::TilesGroup(const std::string& n, unsigned int c) : ITiles(n, c) {}

TilesGroup::~TilesGroup() { delete texture; }

void TilesGroup::setTexture(QVTexture2D* t) {
    // Without this test, setting the current texture again would delete it and keep a dangling
    // pointer.
    if (t == texture) return;
    delete texture;
    texture = t;
}

void TilesGroup::beginDraw(Graphics2D& g) {
    if (!texture) return;
    texture->getName();
    g.setImage(texture);
}

void TilesGroup::drawTile(Graphics2D& g, unsigned int index, float x, float y, int transform) {
    if (!texture) return;
    drawFromBuffer(g, texture, index, x, y, transform);
}

void TilesGroup::drawTileScaled(Graphics2D& g, unsigned int index, float x, float y, float w, float h,
                                int transform) {
    if (!texture) return;
    const Tile& t = tiles[index];
    if (transform == 0) {
        g.drawRegion(t.x, t.y, t.width, t.height, x, y, w, h);
    } else {
        g.pushMatrix();
        g.translate(x, y);
        // The box is built from the target size before turning: w 40 and h 20 with TRANS_R_90
        // cover 20 by 40 on screen.
        qvTransform(&g, w, h, transform);
        g.drawRegion(t.x, t.y, t.width, t.height, 0, 0, w, h);
        g.popMatrix();
    }
}

void TilesGroup::endDraw(Graphics2D& /*g*/) {}

uint64_t TilesGroup::getMemorySize() { return texture ? static_cast<uint64_t>(texture->getMemorySize()) : 0; }

void TilesGroup::unload() {
    if (texture) texture->unload();
}

void TilesGroup::restore() {
    if (texture) texture->restore();
}

void TilesGroup::buildBuffer() {
    std::vector<float> data(static_cast<size_t>(count) * 16, 0.0f);
    // With no texture the buffer is still uploaded, full of zeros, and must be rebuilt once a
    // texture is set.
    if (texture)
        for (unsigned int i = 0; i < count; ++i)
            fillTileVertices(&data[static_cast<size_t>(i) * 16], tiles[i], tiles[i].x, tiles[i].y, texture);
    uploadBuffer(data.data());
}

}  // namespace qv

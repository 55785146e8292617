/*
 * Draws tiles that each have their own texture, kept in a list parallel to the tile rectangles.
 * Plain drawing uses the shared buffer with the tile's texture, while scaled drawing goes through
 * the context's current image. Tiles without a texture are skipped in drawing, in the memory sum
 * and in unload and restore. The textures are deleted with the set.
 */
#include "engine/quorvelsoft/graphics/TilesClips.h"

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qv {

TilesClips::TilesClips(const std::string& n, unsigned int c) : ITiles(n, c), textures(c, nullptr) {}

TilesClips::~TilesClips() {
    for (QVTexture2D* t : textures) delete t;
}

bool TilesClips::setTexture(unsigned int index, QVTexture2D* texture) {
    if (index >= count) {
        delete texture;
        return false;
    }
    // Setting the same texture again must not delete it. The vertex data is not touched, so a new
    // texture needs buildBuffer before drawTile can use it.
    if (textures[index] != texture) delete textures[index];
    textures[index] = texture;
    return true;
}

QVTexture2D* TilesClips::getTexture(unsigned int index) { return index < count ? textures[index] : nullptr; }

void TilesClips::beginDraw(Graphics2D& /*g*/) {}

void TilesClips::drawTile(Graphics2D& g, unsigned int index, float x, float y, int transform) {
    // The index is not checked here; it must be below count.
    QVTexture2D* t = textures[index];
    if (!t) return;
    t->getName();
    drawFromBuffer(g, t, index, x, y, transform);
}

void TilesClips::drawTileScaled(Graphics2D& g, unsigned int index, float x, float y, float w, float h,
                                int transform) {
    QVTexture2D* t = textures[index];
    if (!t) return;
    // This replaces the context's image and does not put the old one back.
    g.setImage(t);
    if (transform == 0) {
        g.drawImage(x, y, w, h);
    } else {
        g.pushMatrix();
        g.translate(x, y);
        qvTransform(&g, tiles[index].width, tiles[index].height, transform);
        g.drawImage(0, 0, w, h);
        g.popMatrix();
    }
}

void TilesClips::endDraw(Graphics2D& /*g*/) {}

uint64_t TilesClips::getMemorySize() {
    uint64_t sum = 0;
    for (QVTexture2D* t : textures)
        if (t) sum += static_cast<uint64_t>(t->getMemorySize());
    return sum;
}

void TilesClips::unload() {
    for (QVTexture2D* t : textures)
        if (t) t->unload();
}

void TilesClips::restore() {
    for (QVTexture2D* t : textures)
        if (t) t->restore();
}

void TilesClips::buildBuffer() {
    std::vector<float> data(static_cast<size_t>(count) * 16, 0.0f);
    // The source corner is (0, 0) because a tile's x and y play no part in its own texture. Tiles
    // without a texture keep zeros, so the later ones stay at their offsets.
    for (unsigned int i = 0; i < count; ++i)
        if (textures[i]) fillTileVertices(&data[static_cast<size_t>(i) * 16], tiles[i], 0, 0, textures[i]);
    uploadBuffer(data.data());
}

}  // namespace qv

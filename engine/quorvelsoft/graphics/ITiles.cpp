/*
 * Keeps the tile rectangles and the GL buffer that subclasses draw from. A subclass fills 16
 * floats per tile, with texture coordinates worked out here, and uploads them all at once. Drawing
 * then needs just the index, which gives the byte offset of the quad. Changing a rectangle leaves
 * the buffer as it was, so buildBuffer must run after the tiles and textures are set, and again
 * after a change.
 */
#include "engine/quorvelsoft/graphics/ITiles.h"

#include <GLES2/gl2.h>

#include <atomic>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"

namespace qv {

namespace {
std::atomic<int> g_liveTiles{0};
}

ITiles::ITiles(const std::string& n, unsigned int c) : name(n), tiles(new Tile[c]()), count(c) {
    // The GL buffer is made at the first upload: a tile set may be built
    // before any GL context is current, and a name asked for then is 0.
    int live = ++g_liveTiles;
    sg2d::SGLogDebug("+ create Tiles :%d - %s ", live, name.c_str());
}

ITiles::~ITiles() {
    delete[] tiles;
    // Deleting the buffer needs its GL context to be current; a set that was not uploaded makes no
    // GL call.
    if (buffer) {
        GLuint b = buffer;
        glDeleteBuffers(1, &b);
    }
    int live = --g_liveTiles;
    sg2d::SGLogDebug("- delete Tiles :%d - %s ", live, name.c_str());
}

int ITiles::getLiveCount() { return g_liveTiles.load(); }

void ITiles::setTile(unsigned int i, float x, float y, float w, float h) { tiles[i] = Tile{x, y, w, h}; }

float ITiles::getWidth(unsigned int i) { return tiles[i].width; }

float ITiles::getHeight(unsigned int i) { return tiles[i].height; }

unsigned int ITiles::getCount() { return count; }

// The index may come from a layout file.
bool ITiles::isValid(unsigned int i) { return i < count && tiles[i].width != 0 && tiles[i].height != 0; }

Rectangle2D ITiles::getTileRect(unsigned int i) {
    return Rectangle2D(tiles[i].x, tiles[i].y, tiles[i].width, tiles[i].height);
}

void ITiles::fillTileVertices(float* out, const Tile& t, float sx, float sy, QVTexture2D* texture) {
    float cw = static_cast<float>(static_cast<int>(texture->getContentSize().width));
    float ch = static_cast<float>(static_cast<int>(texture->getContentSize().height));
    // An empty picture would otherwise cause a division by zero below.
    if (cw <= 0) cw = 1;
    if (ch <= 0) ch = 1;
    const float maxS = texture->getMaxS();
    const float maxT = texture->getMaxT();
    // Pixels become a fraction of the picture, then of the texture's used part: with maxS 0.5, a
    // picture 100 wide and a tile 30 wide at sx 20, s runs from 0.1 to 0.25.
    const float s0 = maxS * (sx / cw);
    const float t0 = maxT * (sy / ch);
    const float s1 = maxS * ((sx + t.width) / cw);
    const float t1 = maxT * ((sy + t.height) / ch);
    // Four corners of x, y, s, t each: top left, top right, bottom left, bottom right. That is 16
    // floats, the 64 bytes of kBytesPerTile.
    const float v[16] = {0, 0, s0, t0, t.width, 0, s1, t0, 0, t.height, s0, t1, t.width, t.height, s1, t1};
    for (int i = 0; i < 16; ++i) out[i] = v[i];
}

// The data must hold 16 floats for each of the count tiles. If no buffer can be made the data is
// dropped, and a later buildBuffer tries again.
void ITiles::uploadBuffer(const float* data) {
    if (!buffer) {
        GLuint b = 0;
        glGenBuffers(1, &b);
        buffer = b;
        if (!buffer) {
            sg2d::SGLog("Tiles %s: no GL buffer (no context?)", name.c_str());
            return;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count) * kBytesPerTile, data, GL_STATIC_DRAW);
    // Unbinding lets later draws pass client memory pointers, which GL would take as offsets while
    // a buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void ITiles::drawFromBuffer(Graphics2D& g, QVTexture2D* texture, unsigned int index, float x, float y,
                            int transform) {
    // Without a buffer the offsets would be read as client memory addresses.
    if (!buffer) return;
    // Tile 3 starts at byte 192.
    const int offset = static_cast<int>(index) * kBytesPerTile;
    const QVColor4F& c = g.getImageColor();
    if (transform == 0) {
        // A plain move is undone by the opposite move, which spares a push and pop of the matrix.
        kmGLTranslatef(x, y, 0);
        texture->drawBuffer(buffer, offset, 1, &c.r);
        kmGLTranslatef(-x, -y, 0);
    } else {
        kmGLPushMatrix();
        kmGLTranslatef(x, y, 0);
        qvTransform(&g, tiles[index].width, tiles[index].height, transform);
        texture->drawBuffer(buffer, offset, 1, &c.r);
        kmGLPopMatrix();
    }
}

}  // namespace qv

// The tile set of an editor image set: numbered rectangular tiles of source
// pictures, each drawn by index (optionally with one of the eight image
// transforms) from vertex data prepared once in a GL buffer, one quad per
// draw. Subclasses differ in where the pixels live: TilesGroup (one texture),
// TilesSplitGroup (a grid of square textures), TilesClips (one per tile).
//
//   tiles->beginDraw(g);
//   tiles->drawTile(g, 3, x, y, qv::TRANS_NONE);
//   tiles->endDraw(g);
//
// Tile indices are the caller's to check (0 .. getCount() - 1).
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/graphics/Rectangle2D.h"

namespace qv {

class Graphics2D;
class QVTexture2D;

class ITiles {
public:
    static constexpr int kBytesPerTile = 64;

    struct Tile {
        float x = 0, y = 0, width = 0, height = 0;
    };

    ITiles(const std::string& name, unsigned int count);
    virtual ~ITiles();
    ITiles(const ITiles&) = delete;
    ITiles& operator=(const ITiles&) = delete;

    virtual void setTile(unsigned int index, float x, float y, float width, float height);
    virtual float getWidth(unsigned int index);
    virtual float getHeight(unsigned int index);
    virtual unsigned int getCount();
    virtual bool isValid(unsigned int index);
    virtual Rectangle2D getTileRect(unsigned int index);
    virtual void beginDraw(Graphics2D& g) = 0;
    virtual void drawTile(Graphics2D& g, unsigned int index, float x, float y, int transform) = 0;
    virtual void drawTileScaled(Graphics2D& g, unsigned int index, float x, float y, float w, float h,
                                int transform) = 0;
    virtual void endDraw(Graphics2D& g) = 0;
    virtual uint64_t getMemorySize() = 0;
    virtual void unload() = 0;
    virtual void restore() = 0;
    // Whether the tiles' pictures come from files that a later restore can
    // read again; the resource manager's loaders answer true.
    virtual bool isFileBacked() { return false; }
    virtual void buildBuffer() = 0;

    const std::string& getName() const { return name; }
    unsigned int getBufferName() const { return buffer; }
    unsigned int getPictureWidth() const { return pictureWidth; }
    unsigned int getPictureHeight() const { return pictureHeight; }
    void setPictureSize(unsigned int w, unsigned int h) {
        pictureWidth = w;
        pictureHeight = h;
    }

    static int getLiveCount();

protected:
    // Writes the 64 bytes of one tile: its size, with texture coordinates
    // from (sx, sy) in the texture's picture.
    static void fillTileVertices(float* out, const Tile& t, float sx, float sy, QVTexture2D* texture);
    void uploadBuffer(const float* data);
    // One quad from the buffer at the tile's offset, at (x, y), transformed.
    void drawFromBuffer(Graphics2D& g, QVTexture2D* texture, unsigned int index, float x, float y,
                        int transform);

    std::string name;
    Tile* tiles;
    unsigned int buffer = 0;
    unsigned int count;
    unsigned int pictureWidth = 1;
    unsigned int pictureHeight = 1;
};

}  // namespace qv

// A tile set with one texture per tile (owned, null until loaded); each tile
// is the whole of its texture from (0, 0).
#pragma once

#include <vector>

#include "engine/quorvelsoft/graphics/ITiles.h"

namespace qv {

class TilesClips : public ITiles {
public:
    TilesClips(const std::string& name, unsigned int count);
    ~TilesClips() override;

    void beginDraw(Graphics2D& g) override;
    void drawTile(Graphics2D& g, unsigned int index, float x, float y, int transform) override;
    void drawTileScaled(Graphics2D& g, unsigned int index, float x, float y, float w, float h,
                        int transform) override;
    void endDraw(Graphics2D& g) override;
    uint64_t getMemorySize() override;
    void unload() override;
    void restore() override;
    void buildBuffer() override;
    virtual QVTexture2D* getTexture(unsigned int index);

    // Takes ownership; false (and the texture deleted) for an index out of range.
    bool setTexture(unsigned int index, QVTexture2D* texture);

private:
    std::vector<QVTexture2D*> textures;
};

}  // namespace qv

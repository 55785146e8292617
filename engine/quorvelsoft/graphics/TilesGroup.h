// A tile set whose tiles are all regions of one texture (owned).
#pragma once

#include "engine/quorvelsoft/graphics/ITiles.h"

namespace qv {

class TilesGroup : public ITiles {
public:
    TilesGroup(const std::string& name, unsigned int count);
    ~TilesGroup() override;

    void beginDraw(Graphics2D& g) override;
    void drawTile(Graphics2D& g, unsigned int index, float x, float y, int transform) override;
    void drawTileScaled(Graphics2D& g, unsigned int index, float x, float y, float w, float h,
                        int transform) override;
    void endDraw(Graphics2D& g) override;
    uint64_t getMemorySize() override;
    void unload() override;
    void restore() override;
    void buildBuffer() override;

    // Takes ownership (deletes any previous texture).
    void setTexture(QVTexture2D* texture);
    QVTexture2D* getTexture() const { return texture; }

protected:
    QVTexture2D* texture = nullptr;
};

}  // namespace qv

// One laid-out line of a TextLayer: the characters start..end (both
// inclusive), its size, its top-left corner in the layer, and one texture
// composed from the layer's glyphs, bottom-aligned left to right. The
// texture asks the line to compose it again whenever the texture manager
// rebuilds textures, so the layer's glyphs must outlive the line.
#pragma once

#include "engine/quorvelsoft/texture/QVTexture2DListener.h"

namespace qv {

class Graphics2D;
class QVTexture2D;
class TextLayer;

class TextLayerLine : public QVTexture2DListener {
public:
    TextLayerLine(int start, int end, float width, float height, TextLayer* layer);
    bool onTextureLoad(QVTexture2D* texture) override;
    ~TextLayerLine() override;
    TextLayerLine(const TextLayerLine&) = delete;
    TextLayerLine& operator=(const TextLayerLine&) = delete;

    // Horizontal offset of the line for a layer width and alignment (0 left,
    // 1 centre, 2 right).
    float alignOffset(float layerWidth, int alignment) const;
    void draw(Graphics2D* g, float layerWidth, int alignment);

    QVTexture2D* getTexture() const { return texture; }

    TextLayer* layer;
    QVTexture2D* texture;
    float width;
    float height;
    float x;
    float y;
    int start;
    int end;
};

}  // namespace qv

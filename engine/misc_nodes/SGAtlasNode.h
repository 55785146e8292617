// An RGBA node that draws a run of equally sized cells cut from one texture
// through a texture atlas, tinted by one uniform colour. The character-map
// label is built on it: it fills the atlas quads, this node draws them.
//
//   SGAtlasNode* n = SGAtlasNode::create(texture, 16, 16, 10);
//   // fill n->getTextureAtlas() with quads, then n->setQuadsToDraw(k)
#pragma once

#include <cstdint>

#include "engine/misc_nodes/SGNodeRGBA.h"
#include "engine/misc_nodes/SGTextureProtocol.h"

namespace sg2d {

class SGTextureAtlas;

class SGAtlasNode : public SGNodeRGBA, public SGTextureProtocol {
public:
    SGAtlasNode();
    ~SGAtlasNode() override;

    // Null (nothing leaked) when the texture or the atlas cannot be set up.
    static SGAtlasNode* create(SGTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                               unsigned int itemsToRender);

    virtual SGTextureAtlas* getTextureAtlas();
    virtual void setTextureAtlas(SGTextureAtlas* atlas);
    sgBlendFunc getBlendFunc() override;
    void setBlendFunc(const sgBlendFunc& blendFunc) override;
    virtual unsigned int getQuadsToDraw();
    virtual void setQuadsToDraw(unsigned int quads);
    virtual void updateAtlasValues();
    SGTexture2D* getTexture() override;
    void setTexture(SGTexture2D* texture) override;

    void draw() override;
    void setOpacity(uint8_t opacity) override;
    const sgColor3B& getColor() override;
    void setColor(const sgColor3B& color) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

    bool initWithTexture(SGTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                         unsigned int itemsToRender);
    void setIgnoreContentScaleFactor(bool ignore) { m_bIgnoreContentScaleFactor = ignore; }

    unsigned int getItemsPerRow() const { return m_uItemsPerRow; }
    unsigned int getItemsPerColumn() const { return m_uItemsPerColumn; }
    unsigned int getItemWidth() const { return m_uItemWidth; }
    unsigned int getItemHeight() const { return m_uItemHeight; }
    unsigned int getCharacterAdvance() const { return m_uCharacterAdvance; }

protected:
    void calculateMaxItems();
    void updateBlendFunc();
    void updateOpacityModifyRGB();

    unsigned int m_uItemsPerRow;
    unsigned int m_uItemsPerColumn;
    unsigned int m_uItemWidth;
    unsigned int m_uItemHeight;
    sgColor3B m_tColorUnmodified;
    SGTextureAtlas* m_pTextureAtlas;
    bool m_bIsOpacityModifyRGB;
    sgBlendFunc m_tBlendFunc;
    unsigned int m_uQuadsToDraw;
    int m_nUniformColor;
    bool m_bIgnoreContentScaleFactor;
    unsigned int m_uCharacterAdvance;
};

}  // namespace sg2d

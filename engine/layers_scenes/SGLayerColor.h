// A layer that draws a solid-colour rectangle of its content size.
//
//   SGLayerColor* shade = SGLayerColor::create(sgc4(0, 0, 0, 128));  // window-sized
//   SGLayerColor* box = SGLayerColor::create(sgc4(255, 0, 0, 255), 100, 50);
#pragma once

#include "engine/layers_scenes/SGLayerRGBA.h"
#include "engine/nodes/SGBlendProtocol.h"

namespace sg2d {

// Keeps ready-to-draw vertex data beside the colour state it inherits, so a change of size, colour
// or opacity has to go through the overrides here to reach the screen.
class SGLayerColor : public SGLayerRGBA, public SGBlendProtocol {
public:
    SGLayerColor();
    ~SGLayerColor() override;

    static SGLayerColor* create();
    static SGLayerColor* create(const sgColor4B& color);
    static SGLayerColor* create(const sgColor4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const sgColor4B& color, float width, float height);
    virtual bool initWithColor(const sgColor4B& color);
    sgBlendFunc getBlendFunc() override;
    void setBlendFunc(const sgBlendFunc& blendFunc) override;
    // Rebuilds m_pSquareColors from the displayed colour and opacity. Code that changes those
    // fields directly must call it afterwards.
    virtual void updateColor();

    void setContentSize(const SGSize& size) override;
    void draw() override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const sgColor3B& color) override;

    const float* getSquareVertices() const { return m_pSquareVertices; }
    const float* getSquareColors() const { return m_pSquareColors; }

protected:
    // Four x, y pairs in the layer's own space, with corner 0 fixed at the origin.
    float m_pSquareVertices[4 * 2];
    // Four r, g, b, a groups in 0..1, one for each corner and all equal.
    float m_pSquareColors[4 * 4];
    sgBlendFunc m_tBlendFunc;
};

}  // namespace sg2d

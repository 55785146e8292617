// A plain node that takes a colour and an opacity only to hand them to its
// children: asked for its own, it answers their mean. The dynamic labels
// hold their glyphs in one, so a tint or fade reaches every character.
//
//   SGNodeRGB* n = SGNodeRGB::create();
//   n->addChild(glyphA); n->addChild(glyphB);
//   n->setColor(sg2d::sgColor3B{0, 255, 0});   // both glyphs turn green
#pragma once

#include "engine/nodes/SGNode.h"
#include "game/ui/UncascadedRGBA.h"

namespace quorvel {

class SGNodeRGB : public sg2d::SGNode, public ui::UncascadedRGBA {
public:
    static SGNodeRGB* create();

    void setColor(const sg2d::sgColor3B& color) override;
    // The mean of the colour-taking children's colours, each channel summed
    // over them and divided by the number of all children; white without any.
    const sg2d::sgColor3B& getColor() override;
    uint8_t getOpacity() override;
    void setOpacity(uint8_t opacity) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;
    const sg2d::sgColor3B& getDisplayedColor() override;

private:
    sg2d::sgColor3B m_meanColor{255, 255, 255};
};

}  // namespace quorvel

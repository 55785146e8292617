// What the card detail box, the sale confirmation and the devour window
// draw alike: an attribute line from a value in tenths, a one-line text in
// a layout box, and the experience bar clipped to the gained part.
//
//   quorvel::cardviews::showText(input, quorvel::cardviews::attrText(name, nameId, 125), 4, 0x00FF00, y);
//   quorvel::cardviews::showBar(bar, fullWidth, card.exp, card.expMax);
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel::cardviews {

constexpr int kTextEffectEdge = 4, kTextEffectShadow = 8;

// The name, then the value: whole units below name picture 8, else a
// percentage with one decimal unless the value is a multiple of ten.
std::string attrText(const std::string& name, uint32_t nameId, int32_t tenths);
// "exp/expMax".
std::string expText(uint32_t exp, uint32_t expMax);
// The box's children go; a text as wide as the box stands at (0, y),
// anchored at its left middle.
void showText(sg2d::SGNode* box, const std::string& text, int effect, int rgb, float y);
// A screen-sized window anchored at its middle, standing where it stood.
void centre(sg2d::SGNode* window);
// The bar's width becomes its share of fullWidth; its children are clipped.
void showBar(qv::UICompoment* bar, int fullWidth, uint32_t exp, uint32_t expMax);

}  // namespace quorvel::cardviews

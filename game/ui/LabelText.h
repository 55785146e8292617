// A label's text and colour set in one call, for the windows that fill rows
// and panels from data: each window used to carry its own copy of the
// 0xRRGGBB conversion and of the null check around a label its layout may
// lack.
//
//   ui::setLabel(row->findLabel("2"), name, online ? 0xFFFFFF : 0x808080);
//   ui::setTextColour(surface->findComponent("cost"), short ? 0xFF0000 : 0xFFFFFF);
//   ui::setLabel(cell, "tx1", card.name, 0x00FF00);   // a label by name in a row or surface
//   ui::setText(surface, "hc", caption);              // a label or a button
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"

namespace qv_uiedit {
class UEComponent;
class UELabel;
}  // namespace qv_uiedit

namespace sg2d {
class SGNode;
}  // namespace sg2d

namespace ui {

class UESurfaceNode;

// 0xRRGGBB as an opaque colour.
qv::QVColor4F rgbColour(uint32_t rgb);
// 0xAARRGGBB, its alpha kept.
qv::QVColor4F argbColour(uint32_t argb);

// A null label (one the layout lacks) is left alone.
void setLabel(qv_uiedit::UELabel* label, const std::string& text);
void setLabel(qv_uiedit::UELabel* label, const std::string& text, uint32_t rgb);
// The label named `name` below a surface or a row (ui::partNamed), plain
// text in that colour; nothing when there is no such label.
void setLabel(sg2d::SGNode* under, const std::string& name, const std::string& text, uint32_t rgb = 0xFFFFFF);
// The text of the label, or the caption of the button, named `name` on the
// surface; anything else, or nothing of that name, is left alone.
void setText(UESurfaceNode* surface, const std::string& name, const std::string& text);
// Colours `c` when it is a label; anything else is left alone.
void setTextColour(qv_uiedit::UEComponent* c, uint32_t rgb);

}  // namespace ui

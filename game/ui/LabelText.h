// A label's text and colour set in one call, for the windows that fill rows
// and panels from data: each window used to carry its own copy of the
// 0xRRGGBB conversion and of the null check around a label its layout may
// lack.
//
//   ui::setLabel(row->findLabel("2"), name, online ? 0xFFFFFF : 0x808080);
//   ui::setTextColour(surface->findComponent("cost"), short ? 0xFF0000 : 0xFFFFFF);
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

namespace ui {

// 0xRRGGBB as an opaque colour.
qv::QVColor4F rgbColour(uint32_t rgb);
// 0xAARRGGBB, its alpha kept.
qv::QVColor4F argbColour(uint32_t argb);

// A null label (one the layout lacks) is left alone.
void setLabel(qv_uiedit::UELabel* label, const std::string& text);
void setLabel(qv_uiedit::UELabel* label, const std::string& text, uint32_t rgb);
// Colours `c` when it is a label; anything else is left alone.
void setTextColour(qv_uiedit::UEComponent* c, uint32_t rgb);

}  // namespace ui

// The line over a unit's head (a name, a title, an owner): Arial 16 in the
// colour given, upright on the map (whose y axis points down), its bottom
// centre on the point where the unit places it.
//
//   if (sg2d::SGLabelTTF* l = quorvel::worldunits::headLabel(name, sg2d::sgc3(0, 255, 255))) addChild(l);
//
// Main thread only.
#pragma once

#include <string>

#include "engine/nodes/SGTypes.h"
#include "game/ui/UiForward.h"

namespace quorvel::worldunits {

// Null when the label cannot be made.
sg2d::SGLabelTTF* headLabel(const std::string& text, const sg2d::sgColor3B& colour);

}  // namespace quorvel::worldunits

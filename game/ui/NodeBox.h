// A node's content box in another node's space: its two corners carried
// through the world space, so a flip or a scale between them still gives a
// plain rectangle (origin at the smaller corner, sizes not negative).
//
//   const sg2d::SGRect box = ui::boxIn(list, row);  // the row within the list
#pragma once

#include "engine/base/SGRect.h"

namespace sg2d {
class SGNode;
}

namespace ui {

sg2d::SGRect boxIn(sg2d::SGNode* space, sg2d::SGNode* node);

}  // namespace ui

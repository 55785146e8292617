// The visible screen in design units, from the director's design size,
// viewport and frame. Every screen places itself with these.
// The overloads taking sizes compute the same from given values.
#pragma once

#include "engine/base/SGGeometry.h"

namespace ui {

// Bottom-left corner of the visible screen; negative when letterboxed.
sg2d::SGPoint getVisibleOrigin();
// The letterbox margin (the origin with both signs flipped).
sg2d::SGPoint getVisibleOffset();
// The whole screen in design units.
sg2d::SGSize getVisibleSize();
// True when exactly one of the viewport's origin coordinates is non-zero.
bool isLetterboxed();

sg2d::SGPoint getVisibleOrigin(const sg2d::SGSize& design, const sg2d::SGRect& viewport);
sg2d::SGSize getVisibleSize(const sg2d::SGSize& design, const sg2d::SGRect& viewport, const sg2d::SGSize& frame);
bool isLetterboxed(const sg2d::SGRect& viewport);

}  // namespace ui

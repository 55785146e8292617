// Immediate-mode lines and filled polygons in the current model-view space
// (outlines, underlines, debug frames, solid rectangles). Each call is one GL
// draw call with the single-colour program and adds one to
// g_drawCallCounter. Blending is whatever is current; no texture is bound.
//
//   sgDrawColor4F(1, 0, 0, 1);
//   sgDrawLine(SGPoint(0, 0), SGPoint(100, 0));
//   sgDrawSolidRect(SGPoint(10, 10), SGPoint(50, 30), sgColor4F{0, 0, 1, 1});
#pragma once

#include "engine/base/SGPoint.h"
#include "engine/nodes/SGTypes.h"

namespace sg2d {

void sgDrawEnsureReady();
void sgDrawReleaseShader();
// Colour of lines.
void sgDrawColor4F(float r, float g, float b, float a);
void sgDrawColor4B(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
void sgDrawLine(const SGPoint& origin, const SGPoint& destination);
// A filled convex polygon; fewer than 3 vertices draw nothing.
void sgDrawSolidPoly(const SGPoint* poli, unsigned int numberOfPoints, sgColor4F color);
void sgDrawSolidRect(SGPoint origin, SGPoint destination, sgColor4F color);

// "2.2.3"
const char* engineVersion();

}  // namespace sg2d

// Free helpers on points used by actions, touch handling and the game.
#pragma once

#include "engine/base/SGPoint.h"

namespace sg2d {

// Unit vector of v; a zero vector gives (1, 0).
SGPoint sgpNormalize(const SGPoint& v);
// Angle of v in radians (atan2).
float sgpToAngle(const SGPoint& v);
SGPoint sgpLerp(const SGPoint& a, const SGPoint& b, float alpha);
// Swapped bounds are put in order first.
float clampf(float value, float minInclusive, float maxInclusive);
SGPoint sgpClamp(const SGPoint& p, const SGPoint& minInclusive, const SGPoint& maxInclusive);
SGPoint sgpRotateByAngle(const SGPoint& v, const SGPoint& pivot, float angle);
// Lines AB and CD: on true the intersection is A + S*(B - A); S and T in
// [0, 1] mean the segments themselves cross. A == B or C == D gives false.
bool sgpLineIntersect(const SGPoint& A, const SGPoint& B, const SGPoint& C, const SGPoint& D, float* S,
                      float* T);
// Smallest power of two >= x (0 gives 0).
unsigned int sgNextPOT(unsigned int x);

}  // namespace sg2d

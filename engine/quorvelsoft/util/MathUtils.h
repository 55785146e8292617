// Maths helpers for angles, 2D points and rectangles, shared by particles,
// avatars, UI hit tests and the game's movement code. Points are float[2]
// (x, y); rectangles are x, y, width, height; angles are radians unless the
// name says degrees.
#pragma once

namespace qv {

float radiansToDegrees(float r);
float degreesToRadians(float d);
int wrapIndex(int value, int step, int count);
int rectOutcode(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
bool rectsIntersect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
bool pointInBox(float left, float top, float right, float bottom, float px, float py);
bool pointInRect(float x, float y, float w, float h, float px, float py);
float* vecAdd(float point[2], float dx, float dy);
float* vecScale(float point[2], float sx, float sy);
void vecMovePolar(float point[2], float angle, float length);
void vecRotate(float point[2], float angle);
bool moveTowards(float point[2], float tx, float ty, float step);
float vecAngle(const float point[2]);
float angleOf(float dx, float dy);
float distance(float x1, float y1, float x2, float y2);
float inverseLerp(float value, float from, float to);
// ceil of a float as an int, saturating at the int range; NaN gives 0.
int ceilToInt(float v);

}  // namespace qv

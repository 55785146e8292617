// Reading a drawn screen back by the rectangles of its nodes: a node's box
// in read-back pixels, how many pixels in it pass a test, and the whole
// screen written as a PNG when the named environment variable gives a
// folder (to look at a test's screen by hand).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/nodes/SGNode.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace sg2dtest {

struct Box {
    int x, y, w, h;
};

// The rectangle (0, 0)-(w, h) of a node in read-back pixels (origin bottom-left).
inline Box boxOf(sg2d::SGNode* node, float w, float h) {
    const sg2d::SGPoint a = node->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint b = node->convertToWorldSpace(sg2d::SGPoint(w, h));
    return {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::abs(b.x - a.x)), int(std::abs(b.y - a.y))};
}

// A node's own rectangle, (0, 0) to its content size.
inline Box boxOf(sg2d::SGNode* node) {
    return boxOf(node, node->getContentSize().width, node->getContentSize().height);
}

inline int countPixels(const Box& b, bool (*test)(const RGBA&)) {
    int n = 0;
    for (const RGBA& px : readPixels(b.x, b.y, b.w, b.h)) n += test(px) ? 1 : 0;
    return n;
}

// Writes <folder>/<name>.png of the width x height screen when the variable
// `env` names a folder; true when nothing was asked or the file was written.
inline bool writeScreenIfAsked(const char* env, const char* name, int width, int height) {
    const char* dir = std::getenv(env);
    if (dir == nullptr) return true;
    const std::vector<RGBA> px = readPixels(0, 0, width, height);
    std::vector<uint8_t> rgba;
    rgba.reserve(px.size() * 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const RGBA& c = px[size_t(y * width + x)];
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return sg2d::SGPngWriter::writeRGBA(std::string(dir) + "/" + name + ".png", width, height, rgba.data());
}

}  // namespace sg2dtest

/*
 * Keeps the parts of a sprite as parallel arrays sharing one index, and draws a frame by walking
 * that frame's list of part indices. setPart fills a slot, derives its size from the tile group
 * and widens the overall bounds; render then relies on those stored sizes. Frames come from the
 * base class and must be set before render or the getPart methods are used.
 */
#include "engine/quorvelsoft/graphics/CAnimates.h"

#include <algorithm>

#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/ITiles.h"

namespace qv {

CAnimates::CAnimates(int c, ITiles* t) : count(c > 0 ? c : 0), tiles(t) {
    const size_t n = static_cast<size_t>(count);
    xs.assign(n, 0);
    ys.assign(n, 0);
    widths.assign(n, 0);
    heights.assign(n, 0);
    tileIndex.assign(n, 0);
    transforms.assign(n, 0);
    // Alpha and scale start at 1, so a part that was never set is neither invisible nor shrunk to
    // nothing.
    alphas.assign(n, 1);
    rotations.assign(n, 0);
    scaleXs.assign(n, 1);
    scaleYs.assign(n, 1);
}

CAnimates::~CAnimates() = default;

void CAnimates::setPart(int index, float x, float y, int tile, int transform, float alpha, float rotation,
                        float scaleX, float scaleY) {
    if (index < 0 || index >= count) return;
    const size_t i = static_cast<size_t>(index);
    xs[i] = x;
    ys[i] = y;
    tileIndex[i] = tile;
    transforms[i] = static_cast<uint8_t>(transform);
    alphas[i] = alpha;
    rotations[i] = rotation;
    scaleXs[i] = scaleX;
    scaleYs[i] = scaleY;
    float w = 0, h = 0;
    // A tile the group lacks leaves the part with size 0, so only its position counts in the
    // bounds.
    if (tiles && tile >= 0 && static_cast<unsigned int>(tile) < tiles->getCount()) {
        w = tiles->getWidth(static_cast<unsigned int>(tile));
        h = tiles->getHeight(static_cast<unsigned int>(tile));
    }
    const uint8_t code = transforms[i];
    // Odd codes up to 7 exchange the sides: a 30 by 20 tile with code 5 takes up 20 by 30.
    if (code <= 7 && (code & 1)) std::swap(w, h);
    widths[i] = w;
    heights[i] = h;
    // Edges are cut to whole numbers: x 10.5 with width 20 gives 10 and 30. The bounds only grow,
    // so setting a part again does not take back its earlier extent.
    const int a = static_cast<int>(x), b = static_cast<int>(y);
    const int c = static_cast<int>(x + w), d = static_cast<int>(y + h);
    left = std::min(left, a);
    top = std::min(top, b);
    right = std::max(right, c);
    bottom = std::max(bottom, d);
    width = right - left;
    height = bottom - top;
}

float CAnimates::getPartX(int frame, int i) const { return xs[static_cast<size_t>(part(frame, i))]; }
float CAnimates::getPartY(int frame, int i) const { return ys[static_cast<size_t>(part(frame, i))]; }
float CAnimates::getPartWidth(int frame, int i) const { return widths[static_cast<size_t>(part(frame, i))]; }
float CAnimates::getPartHeight(int frame, int i) const { return heights[static_cast<size_t>(part(frame, i))]; }

void CAnimates::getBounds(CCD& out) const {
    out.x1 = static_cast<float>(left);
    out.y1 = static_cast<float>(top);
    out.x2 = static_cast<float>(right);
    out.y2 = static_cast<float>(bottom);
}

// The frame must exist and its part indices must lie below count; neither is tested here.
void CAnimates::render(Graphics2D& g, int frame) {
    if (!tiles) return;
    tiles->beginDraw(g);
    const std::vector<int>& parts = frames[static_cast<size_t>(frame)];
    for (size_t k = parts.size(); k-- > 0;) {
        const size_t p = static_cast<size_t>(parts[k]);
        // The returned alpha is put back after the part, so parts do not fade one another: 0.5
        // with a part alpha of 0.5 draws at 0.25, and the next part starts from 0.5 again.
        const float previous = g.multiplyAlpha(alphas[p]);
        const unsigned int tile = static_cast<unsigned int>(tileIndex[p]);
        if (complex) {
            g.pushMatrix();
            // Moving the origin to the part's centre makes rotation and scale pivot there, which
            // is why the tile is then drawn from minus half its size.
            g.translate(xs[p] + widths[p] / 2, ys[p] + heights[p] / 2);
            g.rotate(rotations[p]);
            g.scale(scaleXs[p], scaleYs[p]);
            tiles->drawTile(g, tile, -widths[p] / 2, -heights[p] / 2, transforms[p]);
            g.popMatrix();
        } else {
            tiles->drawTile(g, tile, xs[p], ys[p], transforms[p]);
        }
        g.setAlpha(previous);
    }
    tiles->endDraw(g);
}

}  // namespace qv

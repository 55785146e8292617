// The part table of a sprite: tiles of an image set placed with a transform,
// alpha, rotation and scale, grouped into frames; `render` draws one frame,
// the first part of the frame ending on top.
#pragma once

#include <cstdint>
#include <cstddef>
#include <vector>

#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/quorvelsoft/graphics/CGroup.h"

namespace qv {

class Graphics2D;
class ITiles;

class CAnimates : public CGroup {
public:
    // The tile set is not owned.
    CAnimates(int count, ITiles* tiles);
    ~CAnimates() override;

    // Ignored for an index out of range.
    void setPart(int index, float x, float y, int tile, int transform, float alpha, float rotation,
                 float scaleX, float scaleY);
    void setComplex(bool c) { complex = c; }
    bool isComplex() const { return complex; }

    float getPartX(int frame, int i) const;
    float getPartY(int frame, int i) const;
    float getPartWidth(int frame, int i) const;
    float getPartHeight(int frame, int i) const;
    int getCount() const { return count; }
    void getBounds(CCD& out) const;

    void render(Graphics2D& g, int frame);

    int left = 0, top = 0, bottom = 1, right = 1, width = 0, height = 0;

private:
    int part(int frame, int i) const { return frames[static_cast<size_t>(frame)][static_cast<size_t>(i)]; }

    int count;
    ITiles* tiles;
    std::vector<float> xs, ys, widths, heights;
    std::vector<int> tileIndex;
    std::vector<uint8_t> transforms;
    std::vector<float> alphas, rotations, scaleXs, scaleYs;
    bool complex = false;
};

}  // namespace qv

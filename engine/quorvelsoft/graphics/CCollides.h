// The collision table of a sprite: boxes and lines grouped into frames, with
// the bounds of everything stored (always containing (0, 0)-(1, 1)).
#pragma once

#include <cstddef>
#include <vector>

#include "engine/quorvelsoft/graphics/CCD.h"
#include "engine/quorvelsoft/graphics/CGroup.h"

namespace qv {

class CCollides : public CGroup {
public:
    explicit CCollides(int count);
    ~CCollides() override;

    // Inclusive pixel box (x, y)-(x + w - 1, y + h - 1).
    void setRect(int index, int mask, int x, int y, int w, int h);
    // Ignored for an index out of range.
    void setCD(int index, const CCD& cd);
    const CCD& getCD(int index) const { return entries[static_cast<size_t>(index)]; }
    int getCount() const { return count; }
    // Writes left, top, right, bottom into x1, y1, x2, y2.
    void getBounds(CCD& out) const;

    int left = 0, top = 0, bottom = 1, right = 1, width = 0, height = 0;

private:
    void extend(int a, int b, int c, int d);

    int count;
    std::vector<CCD> entries;
};

}  // namespace qv

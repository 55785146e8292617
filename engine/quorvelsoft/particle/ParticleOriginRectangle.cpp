/*
 * Reads a rectangle from the effect file and picks random birth points in it or around its edges.
 */
#include "engine/quorvelsoft/particle/ParticleOriginRectangle.h"

#include "engine/quorvelsoft/particle/EditorXml.h"
#include "engine/quorvelsoft/text/StringUtils.h"

namespace qv_z2u {

bool ParticleOriginRectangle::read(const qv::XMLNode* element) {
    rect.x = editorFloat(element, "x");
    rect.y = editorFloat(element, "y");
    rect.width = editorFloat(element, "w");
    rect.height = editorFloat(element, "h");
    isBorder = editorBool(element, "isBorder");
    // The editor writes the field under this spelling.
    borderRange = editorFloat(element, "broderRange");
    return true;
}

void ParticleOriginRectangle::placeSpawnPoint(float point[2], const qv::Rectangle2D* area) {
    // A given area replaces the rectangle entirely, for the border case as well.
    const qv::Rectangle2D& r = area ? *area : rect;
    const float x = r.x, y = r.y, w = r.width, h = r.height;
    // Both coordinates are drawn up front because each edge below needs one of them as the
    // position along it.
    const float px = qv::randomFloat(x, x + w);
    const float py = qv::randomFloat(y, y + h);
    if (!isBorder) {
        point[0] = px;
        point[1] = py;
        return;
    }
    const int k = qv::randomInt(0, 100) % 4;
    // One offset serves both axes, so a border point shifts diagonally. With a 100 by 50 rectangle
    // at (0, 0), px 30 and an offset of 2, the edge at y + h gives (32, 52).
    const float o = qv::randomFloat(-borderRange, borderRange);
    switch (k) {
        case 0:
            point[0] = px + o;
            point[1] = y + o;
            break;
        case 1:
            point[0] = px + o;
            point[1] = y + h + o;
            break;
        case 2:
            point[0] = x + o;
            point[1] = py + o;
            break;
        default:
            point[0] = x + w + o;
            point[1] = py + o;
            break;
    }
}

}  // namespace qv_z2u

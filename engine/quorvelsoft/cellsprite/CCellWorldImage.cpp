/*
 * Draws one clip of a tile group at a fixed place, with the turn and anchor of its unit record.
 * The constructor works out the box once, from the clip's size, the turn and then the anchor, and
 * draw passes the box's corner to the tile group.
 */
#include "engine/quorvelsoft/cellsprite/CCellWorldImage.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/graphics/ITiles.h"

namespace qv {

CCellWorldImage::CCellWorldImage(ITiles* t, const WorldObjectImage& u) : unit(u), tiles(t), bounds(0, 0, 0, 0) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    clipOk = tiles && unit.tileId >= 0 && static_cast<unsigned int>(unit.tileId) < tiles->getCount();
    float w = 0, h = 0;
    if (clipOk) {
        w = tiles->getWidth(static_cast<unsigned int>(unit.tileId));
        h = tiles->getHeight(static_cast<unsigned int>(unit.tileId));
    } else {
        sg2d::SGLog("CCellWorldImage %s: no clip %d in the image set %s", unit.imgName.c_str(), unit.tileId,
                    unit.id.c_str());
    }
    // Quarter turns swap the clip's sides.
    if (unit.trans == TRANS_R_90 || unit.trans == TRANS_R_270 || unit.trans == TRANS_MR_90 ||
        unit.trans == TRANS_MR_270) {
        bounds.width = h;
        bounds.height = w;
    } else {
        bounds.width = w;
        bounds.height = h;
    }
    // Taken after the swap, so the anchor works on the turned size. A 40 by 20 clip under
    // TRANS_R_90 has a 20 by 40 box, and BOTTOM_HCENTER puts its corner at x = -10, y = -40. An
    // anchor not listed leaves the corner at 0, 0.
    const float bw = bounds.width, bh = bounds.height;
    switch (unit.anchor) {
        case TOP_HCENTER: bounds.x = -bw / 2; break;
        case TOP_RIGHT: bounds.x = -bw; break;
        case VCENTER_LEFT: bounds.y = -bh / 2; break;
        case CENTER: bounds.x = -bw / 2; bounds.y = -bh / 2; break;
        case VCENTER_RIGHT: bounds.x = -bw; bounds.y = -bh / 2; break;
        case BOTTOM_LEFT: bounds.y = -bh; break;
        case BOTTOM_HCENTER: bounds.x = -bw / 2; bounds.y = -bh; break;
        case BOTTOM_RIGHT: bounds.x = -bw; bounds.y = -bh; break;
        default: break;
    }
    setPosition(static_cast<float>(unit.x), static_cast<float>(unit.y));
}

CCellWorldImage::~CCellWorldImage() = default;

void CCellWorldImage::draw() {
    // The group may have been swapped since construction.
    if (!tiles || unit.tileId < 0 || static_cast<unsigned int>(unit.tileId) >= tiles->getCount()) return;
    Graphics2D g;
    g.setBlendFunc(kBlendNormal.src, kBlendNormal.dst);
    tiles->beginDraw(g);
    tiles->drawTile(g, static_cast<unsigned int>(unit.tileId), bounds.x, bounds.y, unit.trans);
    tiles->endDraw(g);
}

}  // namespace qv

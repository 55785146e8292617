/*
 * Draws the part of a tile map that lies under a movable view and keeps tile textures loaded only
 * around it. Each draw() first restores layer 0 textures near the view and unloads distant ones,
 * then renders through the map's CMapMeta. Position and size changes are clamped to the map, so
 * the later steps can take the view as it stands. Both texture passes widen the view by a number
 * of cells and look clips up through the same cached cast of the tile set.
 */
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/quorvelsoft/cellmap/CMapLayer.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/TilesClips.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/util/MathUtils.h"
#include "engine/shaders/SGGLStateCache.h"

namespace qv {

namespace {

// NaN needs its own test: std::min(mapSide, NaN) returns mapSide, so it would otherwise become the
// full side of the map.
float sideWithin(float mapSide, float wanted) {
    if (std::isnan(wanted)) return 0.0f;
    return std::max(0.0f, std::min(mapSide, wanted));
}

float clampedCoordinate(float v, float mapSide, float viewSide) {
    // On a map side of 1000 with a view of 300 the furthest position is 700, so 900 becomes 700
    // and -5 becomes 0. A view larger than the map is pinned to 0, which also keeps std::clamp
    // from getting an upper bound below its lower one.
    const float most = mapSide - viewSide;
    if (most < 0 || std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, most);
}

}  // namespace

CCellMapDynamic::CCellMapDynamic(CMapMeta* m, float viewWidth, float viewHeight) : meta(m) {
    const float mw = meta ? static_cast<float>(meta->getWidth()) : 0.0f;
    const float mh = meta ? static_cast<float>(meta->getHeight()) : 0.0f;
    view = Rectangle2D(0, 0, sideWithin(mw, viewWidth), sideWithin(mh, viewHeight));
}

CCellMapDynamic::~CCellMapDynamic() = default;

// The node is returned autoreleased, so a caller that wants to keep it must retain it or add it to
// a parent.
CCellMapDynamic* CCellMapDynamic::create(CMapMeta* m, float viewWidth, float viewHeight) {
    auto* node = new CCellMapDynamic(m, viewWidth, viewHeight);
    if (node->init()) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

void CCellMapDynamic::draw() {
    if (frameCounter >= kFirstManagedDraw && autoLoad) {
        // Loading comes before rendering, so restored tiles can show in the same frame. The unload
        // range should not be smaller than the load range, or tiles between the two would be
        // restored and unloaded again in one draw.
        loadTilesInRange(loadRange);
        unloadTilesOutOfRange(unloadRange);
    }
    Graphics2D g;
    render(&g);
    // The counter stops at its maximum instead of wrapping to 0, which would suspend the texture
    // management again.
    if (frameCounter < UINT_MAX) ++frameCounter;
}

int CCellMapDynamic::countVisibleNodes() { return drawnCount; }

void CCellMapDynamic::setViewPosition(float x, float y) {
    const float mw = meta ? static_cast<float>(meta->getWidth()) : 0.0f;
    const float mh = meta ? static_cast<float>(meta->getHeight()) : 0.0f;
    view.x = clampedCoordinate(x, mw, view.width);
    view.y = clampedCoordinate(y, mh, view.height);
}

void CCellMapDynamic::moveView(float dx, float dy) { setViewPosition(view.x + dx, view.y + dy); }

void CCellMapDynamic::setViewSize(float w, float h) {
    const float mw = meta ? static_cast<float>(meta->getWidth()) : 0.0f;
    const float mh = meta ? static_cast<float>(meta->getHeight()) : 0.0f;
    view.width = sideWithin(mw, w);
    view.height = sideWithin(mh, h);
}

TilesClips* CCellMapDynamic::clipGroup() {
    ITiles* tiles = meta ? meta->tiles : nullptr;
    // The cast is repeated only when the map's tile set pointer changes, since the texture passes
    // come through here for each cell.
    if (tiles != castFrom) {
        castFrom = tiles;
        castTo = dynamic_cast<TilesClips*>(tiles);
    }
    return castTo;
}

QVTexture2D* CCellMapDynamic::getTileTexture(int layer, int column, int row) {
    TilesClips* clips = clipGroup();
    if (!clips) return nullptr;
    CMapLayer* l = meta->getLayer(layer);
    // Null also stands for a cell outside the layer and, below, for a negative clip number. Tiles
    // are indexed row first, although the parameters give the column first.
    if (!l || !l->contains(column, row)) return nullptr;
    const int clip = l->tiles[row][column];
    if (clip < 0) return nullptr;
    return clips->getTexture(static_cast<unsigned int>(clip));
}

void CCellMapDynamic::render(Graphics2D* g) {
    if (!g) return;
    // The calls up to popMatrix come in pairs, and the last line sets SG_GL_BLEND for whatever is
    // drawn next, so a return in between would leave state behind.
    sg2d::sgGLEnable(sg2d::SG_GL_NONE);
    g->pushMatrix();
    g->setAlpha(1.0f);
    g->setColor(1, 1, 1, 1);
    ITiles* tiles = meta ? meta->tiles : nullptr;
    if (tiles) tiles->beginDraw(*g);
    g->translate(-view.x, -view.y);
    drawnCount = meta ? meta->render(g, ceilToInt(view.x), ceilToInt(view.y), ceilToInt(view.width),
                                     ceilToInt(view.height))
                      : 0;
    if (tiles) tiles->endDraw(*g);
    g->popMatrix();
    sg2d::sgGLEnable(sg2d::SG_GL_BLEND);
}

void CCellMapDynamic::rangeCells(int range, int& column1, int& row1, int& column2, int& row2) const {
    // Needs meta; both callers return earlier when there is no clip group. With range 2, cells 32
    // wide and a view at x = 100 of width 320, the margin is 64 and the span runs from 36 to 484.
    // The product is taken in double so that a large range cannot overflow an int.
    const double mx = static_cast<double>(range) * meta->cellW;
    const double my = static_cast<double>(range) * meta->cellH;
    meta->getCellRange(static_cast<float>(view.x - mx), static_cast<float>(view.y - my),
                       static_cast<float>(view.width + 2 * mx), static_cast<float>(view.height + 2 * my),
                       column1, row1, column2, row2);
}

void CCellMapDynamic::loadTilesInRange(int range) {
    if (!clipGroup()) return;
    int c1 = 0, r1 = 0, c2 = -1, r2 = -1;
    rangeCells(range, c1, r1, c2, r2);
    for (int c = 0; c < meta->xCount; ++c) {
        for (int r = 0; r < meta->yCount; ++r) {
            QVTexture2D* t = getTileTexture(0, c, r);
            if (!t) continue;
            // A picture decoded on the loading thread reaches GL here.
            const bool hasGL = t->getName() != 0;
            const bool inside = c >= c1 && c <= c2 && r >= r1 && r <= r2;
            if (inside && !hasGL) t->restore();
        }
    }
}

void CCellMapDynamic::unloadTilesOutOfRange(int range) {
    TilesClips* clips = clipGroup();
    CMapLayer* layer0 = meta ? meta->getLayer(0) : nullptr;
    if (!clips || !layer0) return;
    int c1 = 0, r1 = 0, c2 = -1, r2 = -1;
    rangeCells(range, c1, r1, c2, r2);
    // A clip shown by any cell within the range stays, even where other cells
    // showing it lie far away: unloading it would blank the near ones.
    const unsigned int count = clips->getCount();
    // New entries get 0, which is never a current pass number, so they count as not stamped.
    keepStamp.resize(count, 0);
    // Raising the pass number makes all older stamps stale without clearing the list. When it
    // wraps to 0 the stamps are wiped, as old ones could match again, and counting restarts at 1.
    if (++passNumber == 0) {
        std::fill(keepStamp.begin(), keepStamp.end(), 0u);
        passNumber = 1;
    }
    for (int c = std::max(c1, 0); c <= c2; ++c)
        for (int r = std::max(r1, 0); r <= r2; ++r) {
            if (!layer0->contains(c, r)) continue;
            const int clip = layer0->tiles[r][c];
            if (clip >= 0 && static_cast<unsigned int>(clip) < count) keepStamp[clip] = passNumber;
        }
    for (int c = 0; c < meta->xCount; ++c) {
        for (int r = 0; r < meta->yCount; ++r) {
            QVTexture2D* t = getTileTexture(0, c, r);
            if (!t) continue;
            const bool hasGL = t->getName() != 0;
            const bool inside = c >= c1 && c <= c2 && r >= r1 && r <= r2;
            if (inside || !hasGL) continue;
            const int clip = layer0->tiles[r][c];
            // If clip 5 is shown at a near and a far cell, the near one has stamped it, so the far
            // one does not unload it.
            if (clip >= 0 && static_cast<unsigned int>(clip) < count && keepStamp[clip] == passNumber) continue;
            t->unload();
        }
    }
}

}  // namespace qv

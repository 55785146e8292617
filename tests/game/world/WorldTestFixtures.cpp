/*
 * Builds a small cell project in memory and writes it out as files that the world tests can load.
 * The resource tests' project is the base: its maps are enlarged and its worlds are replaced by a
 * single one, which worldBinary then turns into bytes. Map entry, sprite entry and the written
 * picture are tied together by the name "tiles".
 */
#include "tests/game/world/WorldTestFixtures.h"

#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"

namespace worldtest {

qvtest::CellFixture worldProject(int wallColumn, int spritePriority) {
    qvtest::CellFixture f = cellrestest::smallProject();
    // The map "ground" becomes 25 x 25 cells of 80 x 40 pixels: 2000 x 1000.
    for (auto& m : f.maps) {
        m->xCount = 25;
        m->yCount = 25;
        m->cellW = 80;
        m->cellH = 40;
        // One layer of 25 x 25 zeros; the flip and flag matrices are copied from it so that the
        // three keep the same shape.
        m->tileMatrix.assign(1, std::vector<std::vector<int32_t>>(25, std::vector<int32_t>(25, 0)));
        m->flipMatrix = m->tileMatrix;
        m->flagMatrix = m->tileMatrix;
    }
    f.worlds.clear();
    auto w = std::make_unique<qv::WorldSet>(4, "000007");
    w->gridXCount = 10;
    w->gridYCount = 10;
    w->gridW = 32;
    w->gridH = 32;
    w->width = 2000;
    w->height = 1000;
    // Indexed column first, terrain[x][y], so a wall fills one inner vector. wallColumn has to
    // stay below 10. The grid covers only the first 320 x 320 pixels of the map.
    w->terrain.assign(10, std::vector<int32_t>(10, 0));
    if (wallColumn >= 0)
        for (int y = 0; y < 10; ++y) w->terrain[size_t(wallColumn)][size_t(y)] = kWall;
    qv::WorldObjectMap map;
    map.index = 0;
    map.mapName = "ground";
    map.id = "ground";
    map.images = "tiles";
    w->unitMaps[0] = map;
    qv::WorldObjectSprite spr;
    spr.index = 0;
    spr.sprName = "walker";
    spr.id = "walker";
    spr.images = "tiles";
    spr.x = 100;
    spr.y = 150;
    spr.priority = spritePriority;
    w->unitSprites[0] = spr;
    f.worlds.push_back(std::move(w));
    return f;
}

std::string worldBinary(const qvtest::CellFixture& f) { return cellrestest::binaryOf(f); }

// The picture is written only if the binary was, and true means both are there.
bool writeWorldProject(const std::string& dir, const std::string& stem, const qvtest::CellFixture& f) {
    return qvtest::QVTestTempDir::writeFile(dir + stem + ".bin", worldBinary(f)) &&
           qvtest::QVTestTempDir::writeFile(dir + "tiles.png", cellrestest::pictureBytes());
}

}  // namespace worldtest

// The sample resources the cell tests read, in a source of their own. Their
// long builders run once per test and are not worth the optimiser, which
// spent most of their build under the sanitizers.
#include "tests/support/qv/CellFixtureWriter.h"

#include <cmath>

#ifdef __clang__
#pragma clang optimize off
#endif

namespace qvtest {

// --- sample resources -------------------------------------------------------

CellFixture CellFixtureWriter::sample(uint32_t version) {
    const bool sizes = version > kImageSizesAfter;
    const bool complex = version > kComplexModeAfter;
    const bool floats = version >= kFloatCoordsFrom;
    CellFixture f;
    f.defaultOutputFile = "png";
    f.defaultTile = false;
    f.defaultGroup = true;

    auto hero = std::make_unique<qv::ImagesSet>(3, "hero");
    hero->outputFile = "png";
    hero->group = true;
    hero->imageInfo = "png24";
    hero->clipCount = 4;
    hero->clipX = {0, 32, 0, 64};
    hero->clipY = {0, 0, 0, 16};
    hero->clipWidth = {32, 32, 0, 8};
    hero->clipHeight = {32, 16, 0, 8};
    hero->clipData = {"head", "", "", "a b"};  // clip 2 is not described
    if (sizes) {
        hero->allWidth = 1000;
        hero->allHeight = 600;
        hero->totalSplit = 512;
    }
    f.images.push_back(std::move(hero));

    auto icons = std::make_unique<qv::ImagesSet>(0, "icons");
    icons->outputFile = "webp";
    icons->tile = true;
    icons->imageInfo = "png8";
    icons->clipCount = 2;
    icons->clipX = {1, 2};
    icons->clipY = {3, 4};
    icons->clipWidth = {5, 6};
    icons->clipHeight = {7, 8};
    icons->clipData = {"", "x"};
    f.images.push_back(std::move(icons));

    auto walker = std::make_unique<qv::SpriteSet>(5, "walker");
    walker->imagesName = "hero";
    walker->complexMode = complex;
    walker->partX = {0, -12, 300};
    walker->partY = {4, 5, -1};
    walker->partZ = {0, 1, 2};
    walker->partTile = {0, 1, 3};
    walker->partTrans = {0, 5, 7};
    walker->partAlpha = {1.0f, 0.5f, 0.25f};
    walker->partRotate = {0.0f, 90.0f, -45.5f};
    walker->partScaleX = {1.0f, 1.5f, -1.0f};
    walker->partScaleY = {1.0f, 2.0f, 0.75f};
    if (floats) {
        walker->partX[1] = -12.5f;
        walker->partY[2] = 0.25f;
        walker->partAnchorX = {0.5f, 0.0f, 1.0f};
        walker->partAnchorY = {0.5f, 1.0f, 0.125f};
    } else {
        walker->partAnchorX = {0, 0, 0};
        walker->partAnchorY = {0, 0, 0};
    }
    walker->frames = {{0, 1}, {2}, {}};
    walker->cdMask = {1, 6};
    walker->cdX1 = {-8, 0};
    walker->cdY1 = {-16, 2};
    walker->cdWidth = {16, 4};
    walker->cdHeight = {32, floats ? 4.5f : 4.0f};
    walker->cdFrames = {{0}, {0, 1}};
    walker->animateCount = 3;
    walker->animateNames = {"walk", "", "r,n"};
    walker->animateFrames = {{0, 1, 2}, {1}, {}};
    walker->animateCdMap = {{0, 1, -1}, {-1}, {}};
    walker->animateCdAtk = {{-1, -1, 1}, {0}, {}};
    walker->animateCdDef = {{1, 1, 1}, {1}, {}};
    walker->animateCdExt = {{-1, 0, -1}, {-1}, {}};
    walker->animateAlpha = {{1.0f, 0.5f, 0.0f}, {0.75f}, {}};
    walker->animateStepData = {{"s0", "", "s2"}, {"only"}, {}};
    walker->appendData = {"alpha", "", "b,c"};
    f.sprites.push_back(std::move(walker));

    auto still = std::make_unique<qv::SpriteSet>(6, "still");
    still->imagesName = "icons";
    f.sprites.push_back(std::move(still));

    auto town = std::make_unique<qv::MapSet>(1, "town");
    town->imagesName = "hero";
    town->xCount = 3;
    town->yCount = 2;
    town->cellW = 32;
    town->cellH = 16;
    town->layerCount = 2;
    town->cdType = {1, 1};
    town->cdMask = {1, 2};
    town->cdX1 = {0, 5};
    town->cdY1 = {0, 6};
    town->cdX2 = {31, 7};
    town->cdY2 = {15, 8};
    town->cdWidth = {32, 3};
    town->cdHeight = {16, 3};
    town->tileMatrix = {{{0, 1, -1}, {3, 0, 1}}, {{-1, -1, 2}, {0, 0, 0}}};
    town->flipMatrix = {{{0, 1, 2}, {3, 4, 5}}, {{6, 7, 0}, {0, 0, 1}}};
    town->flagMatrix = {{{0, 0, 9}, {-3, 0, 1}}, {{2, 2, 2}, {0, 100000, 0}}};
    f.maps.push_back(std::move(town));

    auto empty = std::make_unique<qv::MapSet>(2, "empty");
    empty->imagesName = "icons";
    empty->xCount = 4;
    empty->yCount = 4;
    f.maps.push_back(std::move(empty));

    auto world = std::make_unique<qv::WorldSet>(9, "level1");
    world->gridXCount = 2;
    world->gridYCount = 3;
    world->gridW = 64;
    world->gridH = 32;
    world->width = 128;
    world->height = 96;
    world->terrain = {{1, 2, 3}, {4, 5, -6}};
    world->data = "world text";
    world->unitSprites[0] = {0, "guard", "walker", "hero", 1, 0, 10, 20, 3, "hp=5"};
    world->unitSprites[7] = {7, "cat", "still", "icons", 0, 0, -5, 6, 0, ""};
    world->unitMaps[2] = {2, "ground", "town", "hero", 0, 0, -1, "d"};
    world->unitImages[1] = {1, "tree", "icons", 1, 7, 5, 3, 4, 2, "leafy"};
    world->unitImages[4] = {4, "rock", "hero", 0, 0, 0, 0, 0, 0, ""};
    world->waypoints[1] = {1, 10, 10, "p1", {}};
    world->waypoints[2] = {2, 20, 20, "", {}};
    world->regions[3] = {3, 0, 0, 64, 32, "safe"};
    world->events[0] = {0, 77, "open", "door.lua", 1, 2, "e"};
    world->events[5] = {5, -2, "", "", 0, 0, ""};
    f.worlds.push_back(std::move(world));
    return f;
}

CellFixture CellFixtureWriter::large(size_t binaryBytes) {
    CellFixture f;
    f.defaultOutputFile = "png";
    auto images = std::make_unique<qv::ImagesSet>(0, "big");
    images->outputFile = "png";
    images->group = true;
    images->imageInfo = "png24";
    images->clipCount = 256;
    for (int i = 0; i < 256; ++i) {
        images->clipX.push_back((i % 16) * 32);
        images->clipY.push_back((i / 16) * 32);
        images->clipWidth.push_back(32);
        images->clipHeight.push_back(32);
        images->clipData.push_back("");
    }
    f.images.push_back(std::move(images));

    // About 80 % of the bytes in map cells (12 bytes each), the rest in
    // sprite parts (41 bytes each).
    const size_t cells = binaryBytes * 8 / 10 / 12;
    const int layers = 4;
    const int side = static_cast<int>(std::sqrt(static_cast<double>(cells) / layers));
    auto map = std::make_unique<qv::MapSet>(0, "bigmap");
    map->imagesName = "big";
    map->xCount = side;
    map->yCount = side;
    map->cellW = 32;
    map->cellH = 32;
    map->layerCount = layers;
    for (int l = 0; l < layers; ++l) {
        std::vector<std::vector<int32_t>> tiles, flips, flags;
        for (int y = 0; y < side; ++y) {
            std::vector<int32_t> t, fl, fg;
            for (int x = 0; x < side; ++x) {
                t.push_back((x * 7 + y * 3 + l) % 257 - 1);
                fl.push_back((x + y) % 8);
                fg.push_back(x % 3);
            }
            tiles.push_back(t);
            flips.push_back(fl);
            flags.push_back(fg);
        }
        map->tileMatrix.push_back(tiles);
        map->flipMatrix.push_back(flips);
        map->flagMatrix.push_back(flags);
    }
    f.maps.push_back(std::move(map));

    const size_t parts = binaryBytes * 2 / 10 / 41;
    const int sprites = 20;
    const int perSprite = static_cast<int>(parts / sprites) + 1;
    for (int k = 0; k < sprites; ++k) {
        auto s = std::make_unique<qv::SpriteSet>(k, "sprite" + std::to_string(k));
        s->imagesName = "big";
        for (int i = 0; i < perSprite; ++i) {
            s->partX.push_back(static_cast<float>(i % 50) + 0.5f);
            s->partY.push_back(static_cast<float>(i % 30) - 0.25f);
            s->partZ.push_back(static_cast<float>(i));
            s->partTile.push_back(i % 256);
            s->partTrans.push_back(static_cast<int8_t>(i % 8));
            s->partAlpha.push_back(1.0f);
            s->partRotate.push_back(0.0f);
            s->partScaleX.push_back(1.0f);
            s->partScaleY.push_back(1.0f);
            s->partAnchorX.push_back(0.5f);
            s->partAnchorY.push_back(0.5f);
        }
        for (int fr = 0; fr < 10; ++fr) {
            std::vector<int32_t> frame;
            for (int i = fr; i < perSprite; i += 10) frame.push_back(i);
            s->frames.push_back(frame);
        }
        s->animateCount = 2;
        s->animateNames = {"walk", "run"};
        for (int a = 0; a < 2; ++a) {
            std::vector<int32_t> steps, none;
            std::vector<float> alpha;
            for (int j = 0; j < 10; ++j) {
                steps.push_back(j);
                none.push_back(-1);
                alpha.push_back(1.0f);
            }
            s->animateFrames.push_back(steps);
            s->animateCdMap.push_back(none);
            s->animateCdAtk.push_back(none);
            s->animateCdDef.push_back(none);
            s->animateCdExt.push_back(none);
            s->animateAlpha.push_back(alpha);
            s->animateStepData.push_back(std::vector<std::string>(10));
        }
        f.sprites.push_back(std::move(s));
    }
    return f;
}

}  // namespace qvtest

#ifdef __clang__
#pragma clang optimize on
#endif

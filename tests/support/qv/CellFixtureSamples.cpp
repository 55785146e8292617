// The sample resources the cell tests read, in a source of their own. Their
// long builders run once per test and are not worth the optimiser, which
// spent most of their build under the sanitizers. The large sample is in
// CellFixtureLarge.cpp.
#include "tests/support/qv/CellFixtureWriter.h"


#ifdef __clang__
#pragma clang optimize off
#endif

namespace qvtest {

// --- sample resources -------------------------------------------------------

CellFixture CellFixtureWriter::sample(uint32_t version) {
    // These three tests must stay the same as those in writeImages and writeSprite. A field that
    // the layout of this version does not carry is left alone or set to zero here, so that a load
    // of the bytes can still equal the fixture. Pass the same version to binary().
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
    // Clip 2 has zeros and an empty text in all five lists, which is what both writers test for.
    // It still counts towards clipCount, so the clips after it keep their indices.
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

    // The counterpart of hero: tile instead of group, and a first clip with an empty text that is
    // still described because its numbers are not zero.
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
    // Whole numbers within 16 bits, since older layouts store coordinates as i16.
    walker->partX = {0, -12, 300};
    walker->partY = {4, 5, -1};
    walker->partZ = {0, 1, 2};
    walker->partTile = {0, 1, 3};
    walker->partTrans = {0, 5, 7};
    walker->partAlpha = {1.0f, 0.5f, 0.25f};
    walker->partRotate = {0.0f, 90.0f, -45.5f};
    walker->partScaleX = {1.0f, 1.5f, -1.0f};
    walker->partScaleY = {1.0f, 2.0f, 0.75f};
    // Fractions appear just where the layout can hold them; as an i16, -12.5 would come back as
    // -12.
    if (floats) {
        walker->partX[1] = -12.5f;
        walker->partY[2] = 0.25f;
        walker->partAnchorX = {0.5f, 0.0f, 1.0f};
        walker->partAnchorY = {0.5f, 1.0f, 0.125f};
    } else {
        // Older layouts have no anchors: writeSprite puts filler values in their place, and zeros
        // here show up a reader that takes the filler for anchors.
        walker->partAnchorX = {0, 0, 0};
        walker->partAnchorY = {0, 0, 0};
    }
    // The last frame is empty, which must be written as a count of 0 and not skipped.
    walker->frames = {{0, 1}, {2}, {}};
    walker->cdMask = {1, 6};
    walker->cdX1 = {-8, 0};
    walker->cdY1 = {-16, 2};
    walker->cdWidth = {16, 4};
    walker->cdHeight = {32, floats ? 4.5f : 4.0f};
    walker->cdFrames = {{0}, {0, 1}};
    walker->animateCount = 3;
    // An empty name and one with a comma: the XML form separates names with commas, so just the
    // length in front of each tells where "r,n" ends. The third animation has no steps at all.
    walker->animateNames = {"walk", "", "r,n"};
    walker->animateFrames = {{0, 1, 2}, {1}, {}};
    walker->animateCdMap = {{0, 1, -1}, {-1}, {}};
    walker->animateCdAtk = {{-1, -1, 1}, {0}, {}};
    walker->animateCdDef = {{1, 1, 1}, {1}, {}};
    walker->animateCdExt = {{-1, 0, -1}, {-1}, {}};
    walker->animateAlpha = {{1.0f, 0.5f, 0.0f}, {0.75f}, {}};
    walker->animateStepData = {{"s0", "", "s2"}, {"only"}, {}};
    // The empty middle entry must survive both forms: a blank line in the binary text, a zero
    // length in the XML.
    walker->appendData = {"alpha", "", "b,c"};
    f.sprites.push_back(std::move(walker));

    // A sprite without parts, frames or animations, so the zero counts are covered too.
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
    // Kept in step with the other lists: x2 is x1 + width - 1, so 5 and 3 give 7.
    town->cdX2 = {31, 7};
    town->cdY2 = {15, 8};
    town->cdWidth = {32, 3};
    town->cdHeight = {16, 3};
    // Indexed by layer, row, then column: 2 layers of 2 rows of 3 cells, as layerCount, yCount and
    // xCount say.
    town->tileMatrix = {{{0, 1, -1}, {3, 0, 1}}, {{-1, -1, 2}, {0, 0, 0}}};
    town->flipMatrix = {{{0, 1, 2}, {3, 4, 5}}, {{6, 7, 0}, {0, 0, 1}}};
    // Negative and beyond 16 bits on purpose of range: -3 and 100000 need the full signed 32 bits
    // of a cell value.
    town->flagMatrix = {{{0, 0, 9}, {-3, 0, 1}}, {{2, 2, 2}, {0, 100000, 0}}};
    f.maps.push_back(std::move(town));

    // Has a grid size but no layers, so neither writer puts out a cell for it.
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
    // Outer index is the grid column, inner the row: gridXCount lists of gridYCount values.
    world->terrain = {{1, 2, 3}, {4, 5, -6}};
    world->data = "world text";
    // Keys have gaps, and each repeats the record's index. The writers store the index and not the
    // key, so the two must agree.
    world->unitSprites[0] = {0, "guard", "walker", "hero", 1, 0, 10, 20, 3, "hp=5"};
    world->unitSprites[7] = {7, "cat", "still", "icons", 0, 0, -5, 6, 0, ""};
    world->unitMaps[2] = {2, "ground", "town", "hero", 0, 0, -1, "d"};
    world->unitImages[1] = {1, "tree", "icons", 1, 7, 5, 3, 4, 2, "leafy"};
    world->unitImages[4] = {4, "rock", "hero", 0, 0, 0, 0, 0, 0, ""};
    world->waypoints[1] = {1, 10, 10, "p1", {}};
    world->waypoints[2] = {2, 20, 20, "", {}};
    world->regions[3] = {3, 0, 0, 64, 32, "safe"};
    world->events[0] = {0, 77, "open", "door.lua", 1, 2, "e"};
    // The negative id checks that the sign survives the 64-bit field writeWorld uses for event
    // ids.
    world->events[5] = {5, -2, "", "", 0, 0, ""};
    f.worlds.push_back(std::move(world));
    return f;
}

}  // namespace qvtest

#ifdef __clang__
#pragma clang optimize on
#endif

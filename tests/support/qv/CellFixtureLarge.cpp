// The large sample resource the cell tests read (hundreds of clips and
// sprites), in a source of its own beside the small samples: built, as
// they are, without the optimiser, which spent most of their build under
// the sanitizers.
#include "tests/support/qv/CellFixtureWriter.h"

#include <cmath>

#ifdef __clang__
#pragma clang optimize off
#endif

namespace qvtest {

// Sizes the resource backwards from the wanted length of its binary form, so the result comes near
// binaryBytes without matching it: headers, names and animations are extra. For 1,000,000 bytes,
// cells is 66,666, side is 129 (129 * 129 * 4 = 66,564 cells), parts is 4,878 and perSprite is
// 244, which makes 4,880 parts in all.
CellFixture CellFixtureWriter::large(size_t binaryBytes) {
    CellFixture f;
    f.defaultOutputFile = "png";
    auto images = std::make_unique<qv::ImagesSet>(0, "big");
    images->outputFile = "png";
    images->group = true;
    images->imageInfo = "png24";
    images->clipCount = 256;
    // Lays the clips out on a 16 by 16 grid without gaps; clip 17 sits at x 32, y 32.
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
    // Rounded down, so the square layers never hold more than cells; a very small binaryBytes
    // gives side 0 and layers without rows.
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
                // Runs from -1 to 255: the 256 clip indices and one value below them. Adding l
                // shifts the pattern from layer to layer.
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
    // The added 1 gives each sprite at least one part, even when parts is below 20.
    const int perSprite = static_cast<int>(parts / sprites) + 1;
    for (int k = 0; k < sprites; ++k) {
        auto s = std::make_unique<qv::SpriteSet>(k, "sprite" + std::to_string(k));
        s->imagesName = "big";
        for (int i = 0; i < perSprite; ++i) {
            // Halves and quarters are exact in a float, so writing these coordinates as 32-bit
            // floats loses nothing.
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
            // Deals the parts out by their last digit: frame 3 gets parts 3, 13, 23 and so on, and
            // each part lands in exactly one frame. writeSprite stores these indices in 16 bits,
            // so perSprite must not pass 32,768.
            for (int i = fr; i < perSprite; i += 10) frame.push_back(i);
            s->frames.push_back(frame);
        }
        s->animateCount = 2;
        s->animateNames = {"walk", "run"};
        for (int a = 0; a < 2; ++a) {
            std::vector<int32_t> steps, none;
            std::vector<float> alpha;
            // Step j shows frame j. The lists are filled to the same length because writeSprite
            // pairs them by position.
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

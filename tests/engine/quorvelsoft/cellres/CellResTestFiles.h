// Test-only cell resource files for the resource manager tests: one small
// project (an image set "tiles" backed by a 16x16 picture, a sprite "walker"
// and a map "ground" on it, a sprite "ghost" on an image set that does not
// exist, a world "town") written in the binary and the XML encoding into a
// directory, beside its picture.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"
#include "engine/platform/SGMessageBoxQueue.h"
#include "support/qv/CellFixtureWriter.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace cellrestest {

inline qvtest::CellFixture smallProject() {
    qvtest::CellFixture f;
    f.defaultOutputFile = "png";
    auto tiles = std::make_unique<qv::ImagesSet>(0, "tiles");
    tiles->outputFile = "png";
    tiles->group = true;
    tiles->imageInfo = "png24";
    tiles->clipCount = 2;
    tiles->clipX = {0, 8};
    tiles->clipY = {0, 0};
    tiles->clipWidth = {8, 8};
    tiles->clipHeight = {8, 8};
    tiles->clipData = {"", ""};
    f.images.push_back(std::move(tiles));

    auto walker = std::make_unique<qv::SpriteSet>(1, "walker");
    walker->imagesName = "tiles";
    walker->partX = {0, 8};
    walker->partY = {0, 0};
    walker->partZ = {0, 0};
    walker->partTile = {0, 1};
    walker->partTrans = {0, 0};
    walker->partAlpha = {1, 1};
    walker->partRotate = {0, 0};
    walker->partScaleX = {1, 1};
    walker->partScaleY = {1, 1};
    walker->partAnchorX = {0, 0};
    walker->partAnchorY = {0, 0};
    walker->frames = {{0, 1}};
    walker->animateCount = 1;
    walker->animateNames = {"walk"};
    walker->animateFrames = {{0}};
    walker->animateCdMap = {{-1}};
    walker->animateCdAtk = {{-1}};
    walker->animateCdDef = {{-1}};
    walker->animateCdExt = {{-1}};
    walker->animateAlpha = {{1}};
    walker->animateStepData = {{""}};
    f.sprites.push_back(std::move(walker));

    auto ghost = std::make_unique<qv::SpriteSet>(2, "ghost");
    ghost->imagesName = "missing";
    f.sprites.push_back(std::move(ghost));

    auto ground = std::make_unique<qv::MapSet>(3, "ground");
    ground->imagesName = "tiles";
    ground->xCount = 2;
    ground->yCount = 2;
    ground->cellW = 8;
    ground->cellH = 8;
    ground->layerCount = 1;
    ground->tileMatrix = {{{0, 1}, {1, 0}}};
    ground->flipMatrix = {{{0, 0}, {0, 0}}};
    ground->flagMatrix = {{{0, 0}, {0, 0}}};
    f.maps.push_back(std::move(ground));

    f.worlds.push_back(std::make_unique<qv::WorldSet>(4, "town"));
    return f;
}

inline std::string pictureBytes() {
    std::string png;
    qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/celltiles/grp.png", png);
    return png;
}

inline std::string binaryOf(const qvtest::CellFixture& f) {
    return qvtest::CellFixtureWriter::binary(f, qvtest::CellFixtureWriter::layoutVersions().back());
}

// Writes dir/<stem>.bin, dir/<stem>.xml and the picture dir/tiles.png
// (dir must exist and end with "/").
inline bool writeSmallProject(const std::string& dir, const std::string& stem = "project") {
    qvtest::CellFixture f = smallProject();
    return qvtest::QVTestTempDir::writeFile(dir + stem + ".bin", binaryOf(f)) &&
           qvtest::QVTestTempDir::writeFile(dir + stem + ".xml", qvtest::CellFixtureWriter::xml(f)) &&
           qvtest::QVTestTempDir::writeFile(dir + "tiles.png", pictureBytes());
}

inline std::vector<sg2d::SGMessageBoxRecord> takeBoxes() {
    return sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
}

// A GL test with the small project written into save://cells/ and no
// message box left over from before or after it.
class SmallProjectTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        mkdir(roots.save("cells").c_str(), 0700);
        ASSERT_TRUE(writeSmallProject(roots.save("cells/")));
        takeBoxes();
    }
    void TearDown() override {
        takeBoxes();
        GLTest::TearDown();
    }
    qvtest::QVTestRoots roots;
};

}  // namespace cellrestest

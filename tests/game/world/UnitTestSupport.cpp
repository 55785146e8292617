/*
 * Builds what the unit tests run against: effect packs and PNG files made in memory, a world that
 * records the calls units make, and the fixture's set-up, ticking and tear-down. An effect goes
 * from effectProject(), which describes the sprite, to writeEffect(), which serialises it into a
 * pack and mounts that pack. The recording world hangs added nodes on the fixture's root and keeps
 * raw pointers to units, so a test that reads those lists later must hold the units itself. Time
 * passes only through frame(), which runs the scheduler and then drains the autorelease pool.
 */
#include "tests/game/world/UnitTestSupport.h"

#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/shaders/SGGLStateCache.h"
#include "game/core/MyResourceManager.h"
#include "game/net/UnitId.h"
#include "game/world/DamagedData.h"
#include "game/world/FlySkill.h"
#include "game/world/MoveRecord.h"
#include "support/qv/QVTestTempDir.h"
#include "support/qv/TestPackWriter.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"

namespace unittest {

namespace {
// Creates each directory that is followed by a slash: "/a/b/" makes "/a" and then "/a/b", while a
// last part without a slash is left out. The search starts at 1 to skip the leading slash. mkdir()
// fails for a directory that exists, and that result is ignored.
void makeDirs(const std::string& path) {
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        mkdir(path.substr(0, at).c_str(), 0700);
    }
}

}  // namespace

std::string pngOf(int w, int h, const std::vector<uint8_t>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size it needs. The second call fills the buffer.
    // A row stride of 0 means tightly packed rows, so rgba must hold w * h * 4 bytes.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    // The second call stores the number of bytes it wrote in size, so the string is cut to the
    // real length of the PNG.
    out.resize(size);
    return out;
}

qvtest::CellFixture effectProject(const std::string& name, int animations, int frames, int tile, int secondTile,
                                  int x, int y) {
    qvtest::CellFixture f = cellrestest::smallProject();
    qv::ImagesSet& tiles = *f.images[0];
    // Cuts the sheet into four 8 x 8 clips in the order of the Tile values: 0 at (0, 0), 1 at (8,
    // 0), 2 at (0, 8) and 3 at (8, 8). A part's tile number indexes these arrays.
    tiles.clipCount = 4;
    tiles.clipX = {0, 8, 0, 8};
    tiles.clipY = {0, 0, 8, 8};
    tiles.clipWidth = {8, 8, 8, 8};
    tiles.clipHeight = {8, 8, 8, 8};
    tiles.clipData = {"", "", "", ""};
    // The base project's own sprites are dropped, so the effect holds exactly the one sprite built
    // here.
    f.sprites.clear();
    auto s = std::make_unique<qv::SpriteSet>(1, name);
    s->imagesName = "tiles";
    const bool two = secondTile >= 0;
    const float fx = float(x), fy = float(y);
    s->partX = two ? std::vector<float>{fx, fx + 8} : std::vector<float>{fx};
    s->partY = two ? std::vector<float>{fy, fy} : std::vector<float>{fy};
    s->partZ = two ? std::vector<float>{0, 0} : std::vector<float>{0};
    s->partTile = two ? std::vector<int32_t>{tile, secondTile} : std::vector<int32_t>{tile};
    // The part arrays run in parallel, so each one needs an entry for each part. A negative
    // secondTile leaves one part.
    const size_t parts = two ? 2 : 1;
    s->partTrans.assign(parts, 0);
    s->partAlpha.assign(parts, 1);
    s->partRotate.assign(parts, 0);
    s->partScaleX.assign(parts, 1);
    s->partScaleY.assign(parts, 1);
    s->partAnchorX.assign(parts, 0);
    s->partAnchorY.assign(parts, 0);
    s->frames = {two ? std::vector<int32_t>{0, 1} : std::vector<int32_t>{0}};
    s->animateCount = animations;
    s->animateNames.clear();
    for (int i = 0; i < animations; ++i) s->animateNames.push_back("a" + std::to_string(i));
    // There is a single stored frame, and each step of each animation refers to it as index 0. The
    // picture therefore stays the same while the animation still has the requested length.
    s->animateFrames.assign(size_t(animations), std::vector<int32_t>(size_t(frames), 0));
    for (auto* table : {&s->animateCdMap, &s->animateCdAtk, &s->animateCdDef, &s->animateCdExt})
        table->assign(size_t(animations), std::vector<int32_t>(size_t(frames), -1));
    s->animateAlpha.assign(size_t(animations), std::vector<float>(size_t(frames), 1.0f));
    s->animateStepData.assign(size_t(animations), std::vector<std::string>(size_t(frames), ""));
    f.sprites.push_back(std::move(s));
    return f;
}

bool writeEffect(const qvtest::QVTestRoots& roots, const std::string& dir, const qvtest::CellFixture& f) {
    // Effects are read from the packs. Packs stay mounted for the process,
    // so each one carries a newer version than all before it.
    static int64_t version = 1000;
    static int serial = 0;
    // The counters are static because they must keep rising across tests. If the same path is
    // written twice, the later pack has the higher version, and the serial gives each pack its own
    // file name.
    ++version;
    qvtest::TestPackWriter w;
    w.add("/" + dir + "effect.bin", cellrestest::binaryOf(f), version);
    w.add("/" + dir + "tiles.png", cellrestest::pictureBytes(), version);
    const std::string file = roots.tmp().file("fx" + std::to_string(++serial) + ".pak");
    return w.writeTo(file) && qv::FileSystemReader::getInstance()->mount(file.c_str()) == 1;
}

bool writeNumberedEffect(const qvtest::QVTestRoots& roots, int effectId, int animations, int frames) {
    char id[16];
    // Pads to six digits, so 12 becomes "000012". The same text names both the directory and the
    // sprite. Sixteen bytes are enough for any 32-bit int.
    std::snprintf(id, sizeof id, "%06d", effectId);
    return writeEffect(roots, std::string("z2u/effect/effect_") + id + "/output/",
                       effectProject(id, animations, frames));
}

bool writeNamedEffect(const qvtest::QVTestRoots& roots, const std::string& name, int animations, int frames, int tile,
                      int secondTile, int x, int y) {
    return writeEffect(roots, "z2u/effect/" + name + "/output/",
                       effectProject(name, animations, frames, tile, secondTile, x, y));
}

std::string solidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    return pngOf(width, height, rgba);
}

bool writeNumberPictures(const qvtest::QVTestRoots& roots) {
    // The directory has to exist before the files below can be written into it.
    makeDirs(roots.res("num/"));
    bool ok = true;
    for (int i = 1; i <= 4; ++i) {
        // Each sheet is 160 wide, which is ten glyphs of 16. The red value 60 * i tells the four
        // sheets apart. After a failed write, ok stops the remaining ones.
        ok = ok && qvtest::QVTestTempDir::writeFile(roots.res("num/" + std::to_string(i) + ".png"),
                                                    solidPng(160, 19, uint8_t(60 * i), 255, 0));
    }
    for (int i = 1; i <= 5; ++i) {
        // The widths differ by number, 31 to 35 here and 41 to 45 for the m pictures, so a test
        // can tell from its size which word was loaded.
        ok = ok && qvtest::QVTestTempDir::writeFile(roots.res("num/t" + std::to_string(i) + ".png"),
                                                    solidPng(30 + i, 20, 255, 0, 0));
        ok = ok && qvtest::QVTestTempDir::writeFile(roots.res("num/m" + std::to_string(i) + ".png"),
                                                    solidPng(40 + i, 20, 0, 0, 255));
    }
    return ok;
}

void setPixelProjection(int w, int h) {
    // GL state may have been changed outside the engine's cache, so the cache is dropped before
    // anything is drawn with the new matrices.
    sg2d::sgGLInvalidateStateCache();
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, float(w), 0, float(h), -1024, 1024);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmGLLoadMatrix(&ortho);
    // Leaves the model-view stack current, so the transforms of later visits do not land in the
    // projection.
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
}

void RecordingWorld::addUnit(sg2d::SGNode* node, int, int enterList, int) {
    // Any node goes onto the map, but only a Unit added with enterList 1 joins the list that
    // findUnit() searches.
    if (map && node) map->addChild(node);
    if (enterList == 1)
        if (auto* u = dynamic_cast<quorvel::Unit*>(node)) units.push_back(u);
}

void RecordingWorld::showDamage(quorvel::DamagedData* record, const sg2d::SGPoint& point) {
    damages.push_back(DamageShown{record->kind, record->value1, record->stackIndex, point, record->halfSize.width, record->halfSize.height});
}

void RecordingWorld::removeUnit(quorvel::Unit* unit) {
    if (!unit) return;
    // Recorded even when the unit is not in the list. The removal from the parent comes last
    // because it may drop the final reference, and the steps before it still use the unit.
    removed.push_back(unit);
    unit->releaseTargeters();
    units.erase(std::remove(units.begin(), units.end(), unit), units.end());
    if (unit->getParent()) unit->removeFromParentAndCleanup(true);
}

void RecordingWorld::placeUnit(quorvel::Unit* unit, const sg2d::SGPoint& point) {
    placed.emplace_back(unit, point);
    unit->setPosition(point);
}

quorvel::Unit* RecordingWorld::findUnit(const quorvel::UnitId* id) {
    // Counts misses as well as hits, so a test can check how often units look each other up.
    ++finds;
    for (quorvel::Unit* u : units)
        if (u->getUnitId() && u->getUnitId()->equals(id)) return u;
    return nullptr;
}

void RecordingWorld::launchProjectile(quorvel::Unit*, quorvel::Unit*, int32_t, int, int) {}

void RecordingWorld::actOnReachedTarget(quorvel::Unit*, quorvel::Unit*) {}

TestUnit* TestUnit::create() {
    auto* u = new TestUnit();
    // The new unit belongs to the autorelease pool: without keep() or a parent it is gone after
    // the next frame().
    u->autorelease();
    u->init();
    return u;
}

void TestUnit::update(float dt) {
    castTick(dt);
    UnitSprite::update(dt);
}

void TestUnit::setNodeBounds(float x, float y, float w, float h) { setBounds(sg2d::SGRect(x, y, w, h)); }

void moveProjectile(quorvel::FlySkill* f, float dt) {
    // At a speed of 100, a dt of 0.5 is cut to 0.2 and the step is 20 instead of 50.
    dt = std::min(dt, 0.2f);
    quorvel::MoveRecord& m = f->getMotion();
    if (!m.active) return;
    const sg2d::SGPoint next(f->getPositionX() + m.xSpeed * dt, f->getPositionY() + m.ySpeed * dt);
    // The test uses the point the step would reach while the projectile is still at its old
    // position, so that a fast one cannot jump over its target unnoticed.
    if (f->crossesTarget(next)) {
        f->onArrive();
    } else {
        f->setPosition(next);
    }
}

void UnitFixture::SetUp() {
    GLTest::SetUp();
    std::srand(1);
    // Clears a manager left from before so that this test starts with its own. Deleting null is
    // allowed.
    delete MyResourceManager::getInstance(0);
    manager = new MyResourceManager();
    cellrestest::takeBoxes();
    root = sg2d::SGNode::create();
    // The pool is drained on each frame(), so the root needs a reference of its own. onEnter()
    // makes it run, which gives units added to it an enter as well.
    root->retain();
    root->onEnter();
    world.map = root;
}

void UnitFixture::TearDown() {
    // The root leaves first, while the kept units are still alive, so exits can unlink targets.
    // The kept references go next, and then the pool lets go of what is left. The manager is
    // deleted after the objects that may use its resources.
    root->onExit();
    root->cleanup();
    root->release();
    for (sg2d::SGObject* o : kept) o->release();
    kept.clear();
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    delete manager;
    cellrestest::takeBoxes();
    GLTest::TearDown();
}

void UnitFixture::frame(float dt) {
    // Units tick first and the pool drains afterwards, so an object autoreleased during the tick
    // stays valid until the tick has ended.
    sg2d::SGDirector::sharedDirector()->getScheduler()->update(dt);
    sg2d::SGPoolManager::sharedPoolManager()->pop();
}

}  // namespace unittest

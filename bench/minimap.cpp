// One frame of the minimap on a headless 480 x 320 screen over the sample
// map with 100 monsters and 50 other players near the own player, walking:
// the arrow, the unit list walked for new and known markers, the range and
// map tests and the dots moved. The bare peer moves the same 150 dot
// sprites to the same map positions without any test or lookup; the ratio
// is the cost of the minimap's bookkeeping.
//
//   bench_minimap
#include <benchmark/benchmark.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchPackets.h"
#include "bench/BenchRatioReporter.h"
#include "engine/base/SGDirector.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/MyResourceManager.h"
#include "game/core/UserData.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/MoveRecord.h"
#include "game/world/Player.h"
#include "game/world/User.h"

#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

#include "bench/BenchWorld.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

// Both benchmarks share one scene, built once by main: a world filled through network packets, the
// minimap, and a plain node holding 150 dot sprites. In each pass the units are steered and the
// world is updated with the timer paused; then either the minimap's follow() or a bare loop of
// setPosition calls is timed. Neither the minimap nor the plain node is drawn. The GL host, the
// view, the sample map and the resource manager must be in place before build() runs, and main
// takes them down after the scene's nodes.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kPlayers = 50;
constexpr int kMonsters = 100;

using benchnet::Bytes;
using benchnet::unitId;

using benchworld::dispatch;


// Writes a flat picture with 200 in all four channels. An error in making the folders is not
// reported by itself; it shows as a failed write. libpng needs the struct zeroed and its version
// set before use, and a row stride of 0 lets it work the stride out from the width.
bool writePng(const std::string& path, int w, int h) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 200);
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

// The game's global login and user data pointers point into this struct, so it must outlive the
// world. The three node pointers are retained by build() and released by main, as there is no
// destructor.
struct Scene {
    quorvel::SocketController socket;
    quorvel::LoginInfo login;
    quorvel::UserData store;
    quorvel::GameWorld* world = nullptr;
    quorvel::TouchSmallMap* map = nullptr;
    sg2d::SGNode* bare = nullptr;
};

Scene* g_scene = nullptr;

// The units walk to and fro about the own player, all near it.
void keepWalking(quorvel::GameWorld* w) {
    // Steers by distance from the own player, so the crowd stays near wherever that player stands.
    // With the player at x = 300, a unit at 510 is 210 away and gets xSpeed -60; at 480 it is
    // within 200 and keeps its speed. The vertical limit is 140.
    const sg2d::SGPoint q = w->getUser()->getPosition();
    for (quorvel::Unit* u : w->getUnits()->data()) {
        quorvel::MoveRecord* m = nullptr;
        // The own player yields no movement record here and is skipped below, as is a unit that is
        // neither player nor monster.
        if (auto* p = dynamic_cast<quorvel::Player*>(u)) m = p != w->getUser() ? p->getMovement() : nullptr;
        if (auto* mo = dynamic_cast<quorvel::Monster*>(u)) m = mo->getMotion();
        if (m == nullptr) continue;
        m->active = 1;
        const sg2d::SGPoint pos = u->getPosition();
        if (std::fabs(pos.x - q.x) > 200) m->xSpeed = pos.x < q.x ? 60.0f : -60.0f;
        if (std::fabs(pos.y - q.y) > 140) m->ySpeed = pos.y < q.y ? 45.0f : -45.0f;
    }
}

Scene* build(const std::string& root) {
    const char* pictures[] = {"zjm55", "zjm36", "zjm68", "zjm69", "zjm70", "zjm71", "zjm72", "zjm67"};
    for (const char* name : pictures) {
        // zjm36 and zjm55 are made 80 pixels square, the other six 4. The pictures must be on disk
        // before the minimap and the dots are created from them.
        const int size = std::string(name) == "zjm36" || std::string(name) == "zjm55" ? 80 : 4;
        if (!writePng(root + "ui_edit/res/big_picture/bui/" + name + ".png", size, size)) return nullptr;
    }
    auto* s = new Scene();
    // The globals are set and the store is seeded with map and position before the world is
    // created.
    quorvel::g_loginInfo = &s->login;
    quorvel::g_userData = &s->store;
    quorvel::UserDataSeed::scene(s->store).mapId = 1;
    quorvel::UserDataSeed::scene(s->store).mapResourceId = 1;
    quorvel::UserDataSeed::scene(s->store).position.x = 8;
    quorvel::UserDataSeed::scene(s->store).position.y = 7;
    s->world = quorvel::GameWorld::create();
    // Without a cell world the sample map did not load, and there is nothing to walk on.
    if (s->world == nullptr || s->world->getGameMap()->getCellWorld() == nullptr) return nullptr;
    s->world->retain();
    s->world->clearJustEntered();
    // Carries the id 40 and the name "wolf"; the monster packets below refer to the same 40, so
    // this one goes first.
    dispatch(s->world, 0x9003, Bytes().u32(40).u16(1).u8(2).str("wolf").u16(1203).u16(0).u16(10).str("grey").u8(0).u32(
                                   0).u8(0).u16(0));
    for (uint32_t i = 1; i <= kPlayers; ++i) {
        // Player i is described here before the packet that places it, which carries the same i.
        dispatch(s->world, 0x900e, Bytes().u32(i).str("p").u8(2).u8(1).u8(0).u8(0).u8(0).str(""));
        Bytes e;
        // The two u16 values spread the players over 100 to 479 and 120 to 349: i = 1 gives 137
        // and 173, i = 50 gives 430 and 240. The 3 in the unit id keeps players apart from
        // monsters with the same i, which use 1.
        e.id(unitId(3, i)).u16(100 + (i * 37) % 380).u16(120 + (i * 53) % 230).u8(i % 4);
        e.u32(i).u8(5).u16(0).u32(50).u32(50).u32(5).u32(5).u16(80).u8(0).u16(uint32_t(i * 29 % 360)).u8(0);
        dispatch(s->world, 0x9006, e);
    }
    for (uint32_t i = 1; i <= kMonsters; ++i) {
        Bytes e;
        // These values run from 4 to 12 and from 4 to 10, centred on the 8 and 7 seeded as the own
        // position. The pairs repeat after 63 monsters, so some of the 100 start on the same spot.
        e.id(unitId(1, i)).u16(4 + (i * 7) % 9).u16(4 + (i * 11) % 7).u8(i % 4);
        e.u32(40).u8(5).u16(0).u32(50).u32(50).u32(5).u32(5).u16(60).u8(0).u8(0);
        dispatch(s->world, 0x9006, e);
    }
    // Monsters set off sideways and players vertically; keepWalking() later turns those that stray
    // too far.
    for (quorvel::Unit* u : s->world->getUnits()->data()) {
        if (auto* m = dynamic_cast<quorvel::Monster*>(u)) {
            m->getMotion()->xSpeed = 60.0f;
            m->clearActions();
        } else if (auto* p = dynamic_cast<quorvel::Player*>(u); p != nullptr && p != s->world->getUser()) {
            p->getMovement()->ySpeed = 45.0f;
            p->clearActions();
        }
    }
    quorvel::GameWorld::setHeadroomSource([] { return 60; });
    s->map = quorvel::TouchSmallMap::create();
    if (s->map == nullptr) return nullptr;
    s->map->retain();
    // The peer: a node with one dot sprite per unit.
    s->bare = sg2d::SGNode::create();
    s->bare->retain();
    // Tags 0 to 149 are how the bare benchmark finds its dots again.
    for (int i = 0; i < kPlayers + kMonsters; ++i) {
        sg2d::SGSprite* dot = ui::UIResourcesManage::createSprite("ui_edit/res/big_picture/bui/zjm69.png");
        if (dot == nullptr) return nullptr;
        s->bare->addChild(dot, 2, i);
    }
    return s;
}

void BM_MinimapFrame(benchmark::State& state) {
    Scene* s = g_scene;
    for (auto _ : state) {
        // Steering and the world's update cost the same in both benchmarks and would hide the
        // difference, so they stay outside the timer.
        state.PauseTiming();
        keepWalking(s->world);
        s->world->update(kFrame);
        state.ResumeTiming();
        s->map->follow(s->world);
    }
    // Shows how many markers the minimap really held at the end, to compare with the 150 dots of
    // the peer.
    state.counters["dots"] = double(s->map->getMonsterMarkers().size() + s->map->getPlayerMarkers().size());
}

// The same sprites moved to the same map positions, nothing tested.
void BM_BareDots(benchmark::State& state) {
    Scene* s = g_scene;
    // Read once, since follow() is not called in this loop and the arrow stays where it is.
    const sg2d::SGPoint a = s->map->getArrow()->getPosition();
    for (auto _ : state) {
        state.PauseTiming();
        keepWalking(s->world);
        s->world->update(kFrame);
        state.ResumeTiming();
        const sg2d::SGPoint q = s->world->getUser()->getPosition();
        int tag = 0;
        for (quorvel::Unit* u : s->world->getUnits()->data()) {
            // The own player takes no tag, so the other units use up the dots from 0 without a
            // gap. More units than dots end the walk.
            if (u == s->world->getUser()) continue;
            sg2d::SGNode* dot = s->bare->getChildByTag(tag++);
            if (dot == nullptr) break;
            const sg2d::SGPoint p = u->getPosition();
            // The map shows an eighth of the world's distance: a unit 80 to the right of the own
            // player puts its dot 10 to the right of the arrow.
            dot->setPosition(sg2d::SGPoint(a.x - (q.x - p.x) * 0.125f, a.y - (q.y - p.y) * 0.125f));
        }
    }
}

}  // namespace

BENCHMARK(BM_MinimapFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDots)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // A headless view of 480 x 320 under the director: the minimap takes
    // the visible screen for its range.
    sg2d::SGHeadlessGLHost* host = sg2d::SGHeadlessGLHost::create(480, 320);
    if (host == nullptr) {
        std::fprintf(stderr, "bench_minimap: no headless GL\n");
        return 1;
    }
    sg2d::SGGLHost::setCurrent(host);
    sg2d::EAGLView* view = sg2d::EAGLView::viewWithFrame(sg2d::SGRect(0, 0, 480, 320), sg2d::kEAGLColorFormatRGBA8, 0x88F0, false, host,
                                             false, 0);
    if (view == nullptr) return 1;
    view->retain();
    view->layoutSubviews();
    sg2d::SGDirector::sharedDirector()->setOpenGLView(&sg2d::SGEGLView::sharedOpenGLView());
    std::string root;
    // Fills root with the folder that build() writes its pictures into and that is removed at the
    // end.
    if (!benchmap::mountSampleMap("bench_minimap", root)) return 1;
    auto* manager = new MyResourceManager();
    g_scene = build(root);
    if (g_scene == nullptr) {
        std::fprintf(stderr, "bench_minimap: the sample map or the minimap did not load\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("minimap frame against the bare dots", "BM_MinimapFrame", "BM_BareDots");
    benchmark::Shutdown();
    quorvel::GameWorld::setHeadroomSource(nullptr);
    // The nodes go while the globals still point at live data; only then are the pointers cleared
    // and the manager and the scene deleted.
    g_scene->bare->release();
    g_scene->map->release();
    g_scene->world->release();
    quorvel::g_userData = nullptr;
    quorvel::g_loginInfo = nullptr;
    delete manager;
    delete g_scene;
    view->release();
    if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) d->purgeDirector();
    // The host is unset as current before it is deleted, so no pointer to a dead host remains.
    sg2d::SGGLHost::setCurrent(nullptr);
    delete host;
    benchmap::removeRoot(root);
    return 0;
}

// Ticks of mixed unit kinds on a running map: players (each syncing its nine
// avatar layers every tick), monsters, pets, non-player characters and map
// objects, 50 and 200 of them in equal shares.
//
// BM_MixedUnitTicks/N times 100 scheduler ticks of 0.05 s (one iteration)
// of N units whose pictures are loaded and playing, and reports the allocations per tick in
// the steady state ("allocs_per_tick", which must be 0). Its bare peer
// BM_BareNodeTicks/N ticks N plain nodes running an empty selector at the
// same interval; the ratios are printed at the end.
//
// BENCH_UNIT_KIND=0..4 keeps only one kind (player, monster, pet, NPC,
// object), to see which one costs what.
//
// Allocations are counted at malloc (operator new under the sanitizers).
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/BenchPng.h"
#include "bench/BenchOffscreenTarget.h"
#include "bench/BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/MyResourceManager.h"
#include "game/net/UnitId.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/InteractMetiral.h"
#include "game/world/Monster.h"
#include "game/world/Npc.h"
#include "game/world/Pet.h"
#include "game/world/Player.h"
#include "game/world/SpriteExt1.h"

// The cell fixture and pack writers of the tests, compiled in.
#include "tests/support/qv/CellFixtureBytes.cpp"
#include "tests/support/qv/CellFixtureWriter.cpp"
#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

#include "bench/BenchAllocationCounter.h"

namespace {

// Measures the time and the allocations of scheduler ticks over a map of units, and of bare nodes
// as the yardstick. main opens the GL target, mounts a generated picture pack and then runs the
// benchmarks; each run builds its own Map, warms it up and steps the shared scheduler. Units reach
// the map through the World listener. The picture numbers in mountPictures and makeUnit belong
// together and must be changed together.
constexpr float kTick = quorvel::Unit::kTickInterval;
constexpr int kTicksPerRound = 100;

// Pads to at least six digits, as the resource paths and sprite names need: 1004 becomes 001004,
// while 108003 stays as it is.
std::string six(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%06d", v);
    return b;
}

std::string tilesPng() { return benchbase::flatPng(16, 16, 255); }

// Builds the smallest sprite that still animates: one part, one frame made of that part, and every
// animation step showing frame 0. The part vectors are parallel, so each must hold exactly one
// entry.
std::unique_ptr<qv::SpriteSet> sprite(int index, const std::string& name, int animations, int frames) {
    auto s = std::make_unique<qv::SpriteSet>(index, name);
    // This must match the name of the image set that cellOf adds, since the sprite finds its tiles
    // by it.
    s->imagesName = "tiles";
    // With a 16 x 16 tile, these offsets make the part span -8 to 8 across and -16 to 0 in height,
    // so the origin is at the middle of one edge.
    s->partX = {-8};
    s->partY = {-16};
    s->partZ = {0};
    s->partTile = {0};
    s->partTrans = {0};
    s->partAlpha = {1};
    s->partRotate = {0};
    s->partScaleX = {1};
    s->partScaleY = {1};
    s->partAnchorX = {0};
    s->partAnchorY = {0};
    s->frames = {{0}};
    s->animateCount = animations;
    for (int i = 0; i < animations; ++i) s->animateNames.push_back("a" + std::to_string(i));
    // Every per-step table has the same shape, animations by frames. With 51 and 6 that is 51 rows
    // of six entries, and a table of another size would no longer line up with the steps.
    s->animateFrames.assign(size_t(animations), std::vector<int32_t>(size_t(frames), 0));
    for (auto* t : {&s->animateCdMap, &s->animateCdAtk, &s->animateCdDef, &s->animateCdExt})
        t->assign(size_t(animations), std::vector<int32_t>(size_t(frames), -1));
    s->animateAlpha.assign(size_t(animations), std::vector<float>(size_t(frames), 1.0f));
    s->animateStepData.assign(size_t(animations), std::vector<std::string>(size_t(frames), ""));
    return s;
}

// One cell resource with the named sprites, binary or XML.
std::string cellOf(const std::vector<std::string>& names, int animations, int frames, bool asXml = false) {
    qvtest::CellFixture f;
    f.defaultOutputFile = "png";
    f.images.push_back(qvtest::CellFixtureWriter::singleTileImages("tiles", 16, 16));
    // Sprite numbers start at 1 and follow the order of names; a name is what tells two sprites of
    // one resource apart.
    for (size_t i = 0; i < names.size(); ++i) f.sprites.push_back(sprite(int(i + 1), names[i], animations, frames));
    if (asXml) return qvtest::CellFixtureWriter::xml(f);
    return qvtest::CellFixtureWriter::binary(f, qvtest::CellFixtureWriter::layoutVersions().back());
}

// The pictures every kind loads, in one pack: the player's body, legs, head
// and weapon of profession 2, a horse, and the actors of the others.
bool mountPictures(const std::string& dir) {
    qvtest::TestPackWriter w;
    const std::string png = tilesPng();
    // Adds a cell resource and, in the same folder, its tile picture. The substr keeps everything
    // up to the last slash, so .../output/item.bin gets .../output/tiles.png beside it.
    auto add = [&](const std::string& path, const std::vector<std::string>& names, int animations) {
        w.add("/" + path, cellOf(names, animations, 6));
        w.add("/" + path.substr(0, path.rfind('/') + 1) + "tiles.png", png);
    };
    for (int item : {1004, 2004, 3001, 4011}) add("z2u/avatar/item_" + six(item) + "/output/item.bin", {six(item)}, 51);
    // One resource with two sprites, 008003 and 108003, unlike the other actors, which have one
    // each.
    add("z2u/actor/actor_008003/output/actor.bin", {six(8003), six(108003)}, 51);
    // The weapon swing and the objects' light.
    for (const auto& [path, name] : {std::pair<std::string, std::string>{"atteff/0/output/effect.xml", "unamed_Sprite"},
                                     {"txtimg/light/output/effect.xml", "light"}}) {
        // These two resources have .xml paths, so their cells are written as XML, not binary.
        w.add("/" + path, cellOf({name}, 51, 6, true));
        w.add("/" + path.substr(0, path.rfind('/') + 1) + "tiles.png", png);
    }
    // The same numbers appear in makeUnit: 1203 for monsters, 2301 for pets, 3002 for NPCs and
    // 2101 for objects. A number missing here would leave that kind without its picture.
    for (int actor : {1203, 2301, 3002, 2101})
        add("z2u/actor/actor_" + six(actor) + "/output/actor.bin", {six(actor)}, 18);
    mkdir((dir + "shadow").c_str(), 0700);
    // The shadow is a loose file under the resource root, not a pack entry, so its folder has to
    // exist before the file is opened.
    if (FILE* f = std::fopen((dir + "shadow/shadow-1.png").c_str(), "wb")) {
        std::fwrite(png.data(), 1, png.size(), f);
        std::fclose(f);
    }
    const std::string file = dir + "units.pak";
    // The pack must be completely written before it is mounted; the && also skips the mount when
    // writing fails.
    return w.writeTo(file) && qv::FileSystemReader::getInstance()->mount(file.c_str()) == 1;
}

// The least a unit needs from its map: removal and placement work, while damage, projectiles and
// arrivals are ignored. findUnit returns null for every id, so no unit finds another as a target
// through it.
class World : public quorvel::AddSpriteListener {
public:
    void addUnit(sg2d::SGNode*, int, int, int) override {}
    void showDamage(quorvel::DamagedData*, const sg2d::SGPoint&) override {}
    void removeUnit(quorvel::Unit* u) override { u->removeFromParentAndCleanup(true); }
    void placeUnit(quorvel::Unit* u, const sg2d::SGPoint& p) override { u->setPosition(p); }
    quorvel::Unit* findUnit(const quorvel::UnitId*) override { return nullptr; }
    void launchProjectile(quorvel::Unit*, quorvel::Unit*, int32_t, int, int) override {}
    void actOnReachedTarget(quorvel::Unit*, quorvel::Unit*) override {}
};

// The selector does one addition, so the time of a bare tick is almost entirely the scheduler's
// own.
class Bare : public sg2d::SGNode {
public:
    void onTick(float dt) { elapsed += dt; }
    float elapsed = 0;
};

// A running map with `count` units (or bare nodes) in equal shares of the kinds.
class Map {
public:
    Map(int count, bool units) {
        root = sg2d::SGNode::create();
        // The pop at the end of the constructor releases what create() left in the pool, so the
        // map needs its own reference to the root. The destructor gives it back.
        root->retain();
        // The root enters before it has children, so the units are added to a node that is already
        // running.
        root->onEnter();
        const char* only = std::getenv("BENCH_UNIT_KIND");
        for (int i = 0; i < count; ++i) {
            // The filter applies to units only; the bare map keeps its full count. With 50 units
            // and kind 1, the 10 monsters remain. Text that isn't a number reads as 0 and keeps
            // the players.
            if (units && only && i % 5 != std::atoi(only)) continue;
            sg2d::SGNode* n = units ? makeUnit(i) : makeBare();
            // Lays the nodes out 20 to a row, 40 apart: node 47 stands at (300, 140).
            n->setPosition(float(20 + (i % 20) * 40), float(60 + (i / 20) * 40));
            root->addChild(n);
        }
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    // The units hold a pointer to world, a member of this class. Members are destroyed after the
    // destructor body, so the nodes are let go here, while world still exists.
    ~Map() {
        root->onExit();
        root->cleanup();
        root->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    // The order of the cases is the numbering that BENCH_UNIT_KIND uses.
    sg2d::SGNode* makeUnit(int i) {
        switch (i % 5) {
        case 0: {
            quorvel::Player* p = quorvel::Player::create();
            p->setAddSpriteListener(&world);
            p->setProfession(2);
            p->resetAppearance();
            p->setAppearancePart(1, 11, 0, 0);
            // Players are units 0, 5, 10 and so on, so every second one rides: 5 of the 10 players
            // in a map of 50.
            if (i % 10 == 0) p->setHorse(3, 10);
            p->setAction(1);
            return p;
        }
        case 1: {
            quorvel::Monster* m = quorvel::Monster::create();
            m->setAddSpriteListener(&world);
            m->setActor(1203, 0, 0, 85.0f);
            // Monsters are units 1, 6, 11, 16, for which i % 4 gives 1, 2, 3, 0, so all four
            // values occur equally often over 20 units.
            m->setMoving(i % 4, 1);
            return m;
        }
        case 2: {
            quorvel::Pet* p = quorvel::Pet::create();
            p->setAddSpriteListener(&world);
            p->setActor(2301, 0, 1, 85.0f);
            return p;
        }
        case 3: {
            quorvel::Npc* n = quorvel::Npc::create();
            n->setActor(3002, 0);
            n->setAnim(0);
            return n;
        }
        default: {
            quorvel::InteractMetiral* o = quorvel::InteractMetiral::create();
            o->loadPicture(0, 2101);
            o->setState(quorvel::InteractMetiral::kIdle);
            return o;
        }
        }
    }
    static sg2d::SGNode* makeBare() {
        auto* n = new Bare();
        n->init();
        // Hands the first reference to the pool, as the units' create() does; after the
        // constructor's pop, only the root keeps the node alive.
        n->autorelease();
        n->schedule(schedule_selector(Bare::onTick), kTick);
        return n;
    }
    sg2d::SGNode* root = nullptr;
    World world;
};

void tick() {
    sg2d::SGDirector::sharedDirector()->getScheduler()->update(kTick);
    sg2d::SGPoolManager::sharedPoolManager()->pop();
}

void ticks(benchmark::State& state, bool units) {
    const int count = int(state.range(0));
    Map map(count, units);
    // Warm-up: loads settle and every animation has wrapped once.
    for (int i = 0; i < 40; ++i) tick();
    sg2d::SGScheduler* scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
    unsigned long allocations = 0;
    long done = 0;
    for (auto _ : state) {
        // The counter is read right around the updates, so allocations by the benchmark library or
        // by building the map stay out of the result.
        const unsigned long a0 = g_allocations.load();
        for (int i = 0; i < kTicksPerRound; ++i) scheduler->update(kTick);
        allocations += g_allocations.load() - a0;
        done += kTicksPerRound;
    }
    // done stays 0 if the loop never ran. For example, 12 allocations over 300 ticks report 0.04.
    const double perTick = done ? double(allocations) / double(done) : 0.0;
    state.counters["allocs_per_tick"] = perTick;
    state.SetItemsProcessed(done * count);
    // A single allocation is enough to mark a unit run as failed; the bare run only reports its
    // figure.
    if (units && perTick != 0.0) state.SkipWithError("steady-state ticks allocated");
}

void BM_MixedUnitTicks(benchmark::State& state) { ticks(state, true); }
void BM_BareNodeTicks(benchmark::State& state) { ticks(state, false); }

}  // namespace

// Each Arg becomes part of the benchmark's name, such as BM_BareNodeTicks/50, and main asks for
// the ratios by exactly these names.
BENCHMARK(BM_BareNodeTicks)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixedUnitTicks)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchgl::OffscreenTarget target;
    // Loading pictures creates textures, so a GL context has to be there before the first Map is
    // built.
    if (!target.open(64, 64)) {
        std::fprintf(stderr, "bench_unitkinds: no headless GL\n");
        return 1;
    }
    char dir[] = "/tmp/bench_unitkinds_XXXXXX";
    if (!mkdtemp(dir)) return 1;
    const std::string root = std::string(dir) + "/";
    sg2d::SGFileUtilsIOS::setResourceRoot(root);
    if (!mountPictures(root)) {
        std::fprintf(stderr, "bench_unitkinds: cannot mount the pictures\n");
        return 1;
    }
    auto* manager = new MyResourceManager();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("50 mixed unit ticks vs 50 bare node ticks", "BM_MixedUnitTicks/50", "BM_BareNodeTicks/50");
    reporter.printRatio("200 mixed unit ticks vs 200 bare node ticks", "BM_MixedUnitTicks/200",
                        "BM_BareNodeTicks/200");
    benchmark::Shutdown();
    // The manager lives through all runs and goes before the target closes, while the GL context
    // is still there.
    delete manager;
    target.close();
    std::system(("rm -rf '" + root + "'").c_str());
    return 0;
}

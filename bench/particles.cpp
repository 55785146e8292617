// CPU per frame of 100 full particle systems at 512 x 512 headless: each
// plays a two-layer effect (an image layer born on a ring, with gravity, a
// vortex and a three-node time line, and a second layer born in a
// rectangle), run until the layers are full before measuring. Measured two
// ways: stepping only (spawn, reclaim, update, no drawing) and whole frames
// with GL (the systems' own draw, one pixel read back per frame so the GL
// work is counted). Heap allocations per frame are counted after warm-up;
// local mode must make none.
//
// Each figure is set against a bare peer measured in the same run: the same
// particle arithmetic on a plain array (and, with GL, the same quads drawn
// straight through the tile set), so the ratio is the runtime's overhead.
//
//   bench_particles
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// The GL driver mallocs every frame: the figure is the runtime's own.
#define BENCH_COUNT_OPERATOR_NEW
#include "bench/BenchAllocationCounter.h"
#include "bench/BenchOffscreenTarget.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/particle/ParticleAffectGravity.h"
#include "engine/quorvelsoft/particle/ParticleAffectVortex.h"
#include "engine/quorvelsoft/particle/ParticleAppearanceImage.h"
#include "engine/quorvelsoft/particle/ParticleDisplay.h"
#include "engine/quorvelsoft/particle/ParticleLayer.h"
#include "engine/quorvelsoft/particle/ParticleOriginRectangle.h"
#include "engine/quorvelsoft/particle/ParticleOriginRing.h"
#include "engine/quorvelsoft/particle/ParticleSpawnLayer.h"
#include "engine/quorvelsoft/particle/ParticleSystem.h"
#include "engine/quorvelsoft/particle/ParticleTimeNode.h"
#include "engine/quorvelsoft/particle/TEffect.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"


namespace {

constexpr int kSize = 512;
constexpr int kSystems = 100;
// A layer of 96 with 4 births a frame, or of 48 with 2, needs 24 frames to fill. Ninety frames
// also outlast the longest life of 32, so by then deaths and rebirths are under way.
constexpr int kWarmup = 90;
constexpr float kPi = 3.14159265f;

using Clock = std::chrono::steady_clock;

// Returns null if the texture cannot be made; otherwise the caller owns it. The image is released
// on both paths.
qv::QVTexture2D* makeTexture(int w, int h) {
    auto* data = new unsigned char[static_cast<size_t>(w) * h * 4];
    for (int i = 0; i < w * h; ++i) {
        data[i * 4] = 255;
        data[i * 4 + 1] = static_cast<unsigned char>(i * 13);
        data[i * 4 + 2] = 64;
        data[i * 4 + 3] = 255;
    }
    auto* image = new sg2d::SGImage();
    image->setPixels(data, static_cast<uint16_t>(w), static_cast<uint16_t>(h), 8, true, false);
    auto* t = new qv::QVTexture2D(0, true, GL_CLAMP_TO_EDGE);
    if (!t->initWithImage(image)) {
        delete t;
        t = nullptr;
    }
    image->release();
    return t;
}

qv_z2u::ParticleTimeNode* node(float position, float alpha, float scale, float spin) {
    auto* n = new qv_z2u::ParticleTimeNode();
    n->position = position;
    n->alpha = alpha;
    n->scaleX = n->scaleY = scale;
    n->spin = spin;
    n->enableAlpha = n->enableSize = n->enableSpin = true;
    return n;
}

// Both layers draw from the same tiles, which they do not own alone, so the tiles have to outlive
// them.
qv_z2u::ParticleLayer* layer(qv_z2u::ParticleOriginShape* shape, int perFrame, int capacity, qv::ITiles* tiles) {
    auto* l = new qv_z2u::ParticleLayer();
    auto* a = new qv_z2u::ParticleAppearanceImage();
    a->setResource(tiles, nullptr);
    l->appearance = a;
    l->originShape = shape;
    // From here on the settings are repeated as plain numbers in bareBirth and bareStep: life 24
    // to 32, speed 1.5 give or take 0.5, damping 0.98 give or take 0.01, gravity 0.05, vortex 0.1
    // and 0.02. Change both sides together, or the ratio compares different work.
    l->particleMinAge = 24;
    l->particleMaxAge = 32;
    l->particlesPerFrame = perFrame;
    l->particlesCapacity = capacity;
    l->particlesContinued = true;
    l->isLocalCoordinate = true;
    l->originScaleX = l->originScaleY = 1;
    l->spawnAngleRange = kPi;
    l->spawnVelocity = 1.5f;
    l->spawnVelocityRange = 0.5f;
    l->spawnAcc = 0.01f;
    l->spawnDamp = 0.98f;
    l->spawnDampRange = 0.01f;
    auto* g = new qv_z2u::ParticleAffectGravity();
    g->y = 0.05f;
    auto* v = new qv_z2u::ParticleAffectVortex();
    v->angle = 0.1f;
    v->force = 0.02f;
    l->affects = {g, v};
    // Start, middle and end of the time line. bareStep has the same values written out, with its
    // break at 0.5.
    l->timeNodes = {node(0, 1, 0.5f, 0), node(0.5f, 0.8f, 1, 90), node(1, 0, 1.5f, 180)};
    l->alphaTrack = l->sizeTrack = l->spinTrack = l->timeNodes;
    return l;
}

// Owns everything the runs share. The order is open, then start and stop once per measurement,
// then close. All systems play the one effect, so it must stay unchanged in place while any of
// them lives.
struct Stage {
    benchgl::OffscreenTarget target;
    qv::TilesGroup* tiles = nullptr;
    qv_z2u::TEffect effect;
    std::vector<qv::ParticleSystem*> systems;

    bool open() {
        if (!target.open(kSize, kSize)) return false;
        // Needs the GL context that target.open has just set up, so the two cannot be swapped.
        qv::QVTexture2D* picture = makeTexture(8, 8);
        if (!picture) return false;
        tiles = new qv::TilesGroup("bench-particles", 1);
        tiles->setTexture(picture);
        tiles->setTile(0, 0, 0, 8, 8);
        tiles->buildBuffer();
        auto* ring = new qv_z2u::ParticleOriginRing();
        ring->outerRadius = 20;
        auto* rect = new qv_z2u::ParticleOriginRectangle();
        rect->rect = qv::Rectangle2D(-10, -10, 20, 20);
        // Fewer slots than the births would fill: every pool runs full.
        effect.layers = {layer(ring, 4, 96, tiles), layer(rect, 2, 48, tiles)};
        return true;
    }
    // The library may call a benchmark function several times while it settles on an iteration
    // count. Stopping first means that each call begins with exactly kSystems new systems.
    void start() {
        stop();
        // The bare peer uses the same seed, and a fixed one makes runs repeatable.
        std::srand(7);
        for (int i = 0; i < kSystems; ++i) {
            qv::ParticleSystem* s = qv::ParticleSystem::node(&effect);
            // The stage's own reference, given back in stop(). It keeps the system alive when the
            // pool is popped below.
            s->retain();
            // A 10 by 10 grid with 51 pixels between systems: i = 37 is column 7, row 3, at (383,
            // 179). The last is at (485, 485), inside the 512-pixel target. bareFrame repeats this
            // formula.
            s->setPosition(static_cast<float>(26 + (i % 10) * 51), static_cast<float>(26 + (i / 10) * 51));
            systems.push_back(s);
        }
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    void stop() {
        for (qv::ParticleSystem* s : systems) s->release();
        // Clearing the list makes a second stop() harmless, which start() and close() both count
        // on.
        systems.clear();
    }
    int particles() {
        int n = 0;
        for (qv::ParticleSystem* s : systems) n += s->getParticleCount();
        return n;
    }
    // Goes from user to used: systems before the layers they play, layers before the tiles they
    // draw, and the GL target last. After a failed open() the lists are empty and tiles is null,
    // so those steps do nothing.
    void close() {
        stop();
        for (qv_z2u::ParticleLayer* l : effect.layers) delete l;
        effect.layers.clear();
        delete tiles;
        target.close();
    }
};

// Points at the Stage that lives in main. It is set before the benchmarks run and reset before
// that stage is closed.
Stage* g_stage = nullptr;
// Each call of a benchmark overwrites its slot, so the last and final run is what main prints. A
// slot whose benchmark did not run stays 0.
double g_ms[4] = {0, 0, 0, 0};  // step, bare step, GL, bare GL
double g_allocs[2] = {0, 0};    // step, GL

// What the system's draw does, minus the drawing.
void stepOnly(qv::ParticleSystem* s) {
    s->spawnStep(nullptr);
    for (int i = s->getSpawnLayerCount(); i-- > 0;) {
        qv::ParticleSpawnLayer* l = s->getSpawnLayer(i);
        // Comes before the loop, which reads count afresh and so covers only what is left after
        // reclaiming.
        l->reclaimDead();
        for (int k = 0; k < l->count; ++k)
            if (l->particles[k]->alive) l->particles[k]->update(*l->layer);
    }
}

void endFrame() {
    uint8_t pixel[4];
    // Reading a pixel has to wait for the drawing before it, so that work falls inside the timed
    // frame instead of staying queued.
    glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel[0]);
}

void glFrame() {
    glClear(GL_COLOR_BUFFER_BIT);
    for (qv::ParticleSystem* s : g_stage->systems) s->visit();
    endFrame();
}

// Runs any frame function on newly started systems and stores the mean milliseconds per frame in
// *ms. Pass null for allocs to leave the allocation figure out. It keeps its own clock because
// main needs the numbers after the library has finished reporting.
template <typename Frame>
void measure(benchmark::State& state, Frame frame, double* ms, double* allocs) {
    g_stage->start();
    for (int i = 0; i < kWarmup; ++i) frame();
    // Read only after warm-up, so what the systems allocate while filling up is not charged to the
    // frames.
    const unsigned long before = g_allocations.load();
    int64_t frames = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        frame();
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++frames;
    }
    // Taken before the counters are written, because adding an entry to that map allocates and
    // would be counted too.
    const double made = static_cast<double>(g_allocations.load() - before);
    state.counters["particles"] = g_stage->particles();
    if (allocs) {
        *allocs = frames ? made / static_cast<double>(frames) : 0;
        state.counters["allocs_per_frame"] = *allocs;
    }
    *ms = frames ? total / static_cast<double>(frames) : 0;
    g_stage->stop();
}

void BM_ParticlesStep100(benchmark::State& state) {
    measure(
        state, [] { for (qv::ParticleSystem* s : g_stage->systems) stepOnly(s); }, &g_ms[0], &g_allocs[0]);
}

void BM_ParticlesDraw100(benchmark::State& state) { measure(state, glFrame, &g_ms[2], &g_allocs[1]); }

// The bare peer: the same births, motion, forces and time line on a plain
// array per system, with no nodes, pools or tracks.
struct Bare {
    // Velocities are in pixels per frame, and age and life are in frames: bareStep adds 1 to age
    // each time.
    float x, y, vx, vy, ax, ay, damp, age, life, alpha, scale, spin;
    bool alive;
};
// A fixed set of slots that dead particles leave and new ones take over, so nothing is allocated
// during a frame. The ring flag selects the birth shape.
struct BareLayer {
    std::vector<Bare> p;
    int perFrame;
    bool ring;
};
std::vector<std::vector<BareLayer>> g_bare;

// The factor is 1 / 2^31, which fits a RAND_MAX of 2^31 - 1 as in glibc. There, uniform(24, 32)
// with rand() at 2^30 gives 28. A smaller RAND_MAX would reach only the lower part of the range.
float uniform(float a, float b) { return a + (b - a) * static_cast<float>(std::rand()) * (1.0f / 2147483648.0f); }

void bareBirth(Bare& b, bool ring) {
    if (ring) {
        // Drawing the distance evenly, not the area, makes births denser towards the centre. The
        // 20 matches the ring's outerRadius.
        const float t = uniform(0, 2 * kPi), d = uniform(0, 20);
        b.x = d * std::cos(t);
        b.y = d * std::sin(t);
    } else {
        b.x = uniform(-10, 10);
        b.y = uniform(-10, 10);
    }
    const float dir = uniform(-kPi, kPi), speed = 1.5f + uniform(-0.5f, 0.5f);
    b.vx = speed * std::cos(dir);
    b.vy = speed * std::sin(dir);
    // The acceleration points along the starting direction and keeps that direction for life, even
    // after the forces have bent the path.
    b.ax = 0.01f * std::cos(dir);
    b.ay = 0.01f * std::sin(dir);
    b.damp = 0.98f + uniform(-0.01f, 0.01f);
    b.life = uniform(24, 32);
    b.age = 0;
    b.alive = true;
}

// The position moves with the velocity left by the previous frame. Gravity and vortex come last,
// so what they change shows in the next frame's movement.
void bareStep(Bare& b) {
    b.x += b.vx;
    b.y += b.vy;
    b.vx = (b.vx + b.ax) * b.damp;
    b.vy = (b.vy + b.ay) * b.damp;
    // bareFrame retires a particle once its age passes its life, so t stays between 0 and 1 here.
    // The test on life avoids a division by zero.
    const float t = b.life > 0 ? b.age / b.life : 1;
    // f is the progress within the current half. At age 18 of 24, t is 0.75 and f is 0.5, which
    // gives alpha 0.4, scale 1.25 and spin 135.
    const float f = t < 0.5f ? t / 0.5f : (t - 0.5f) / 0.5f;
    b.alpha = t < 0.5f ? 1 + f * (0.8f - 1) : 0.8f + f * (0 - 0.8f);
    b.scale = t < 0.5f ? 0.5f + f * 0.5f : 1 + f * 0.5f;
    b.spin = t < 0.5f ? f * 90 : 90 + f * 90;
    b.vy += 0.05f;
    // The vortex pushes with 0.02 in a direction 0.1 radians off the current motion. Gravity has
    // already been added, so it affects that direction.
    const float phi = std::atan2(b.vy, b.vx) + 0.1f;
    b.vx += 0.02f * std::cos(phi);
    b.vy += 0.02f * std::sin(phi);
    b.age += 1;
}

void bareFrame(bool draw) {
    qv::Graphics2D& g = *qv::Graphics2D::getInstance();
    if (draw) {
        glClear(GL_COLOR_BUFFER_BIT);
        g.setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        g_stage->tiles->beginDraw(g);
    }
    for (int s = 0; s < kSystems; ++s) {
        const float sx = static_cast<float>(26 + (s % 10) * 51), sy = static_cast<float>(26 + (s / 10) * 51);
        for (BareLayer& l : g_bare[s]) {
            int born = 0;
            for (Bare& b : l.p) {
                // Death is tested before birth, so a slot freed in this frame can be filled again
                // in the same pass. A newborn is also stepped at once and ends its first frame at
                // age 1.
                if (b.alive && b.age > b.life) b.alive = false;
                // The number of free slots limits births as well: when a layer is full, fewer than
                // perFrame are born, or none.
                if (!b.alive && born < l.perFrame) {
                    bareBirth(b, l.ring);
                    ++born;
                }
                if (!b.alive) continue;
                bareStep(b);
                if (!draw) continue;
                // Push and pop keep one particle's transform from reaching the next. The tile is
                // drawn from (-4, -4), half its 8 pixels, so it scales and turns about its centre.
                g.pushMatrix();
                g.setAlpha(b.alpha);
                g.translate(sx + b.x, sy + b.y);
                g.scale(b.scale, b.scale);
                g.rotate(b.spin);
                g_stage->tiles->drawTile(g, 0, -4, -4, 0);
                g.popMatrix();
            }
        }
    }
    if (draw) {
        // The last particle's alpha is still set here, so it is put back to opaque before the next
        // user of the graphics object.
        g.setAlpha(1);
        endFrame();
    }
}

void bare(benchmark::State& state, bool draw, double* ms) {
    std::srand(7);
    // Replaces every layer, so no particles are carried over from an earlier call.
    g_bare.assign(kSystems, {});
    for (auto& layers : g_bare) {
        // Capacities and births per frame must match the two layers made in Stage::open.
        layers = {BareLayer{std::vector<Bare>(96), 4, true}, BareLayer{std::vector<Bare>(48), 2, false}};
        for (auto& l : layers)
            for (Bare& b : l.p) b.alive = false;
    }
    for (int i = 0; i < kWarmup; ++i) bareFrame(draw);
    int64_t frames = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        bareFrame(draw);
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++frames;
    }
    *ms = frames ? total / static_cast<double>(frames) : 0;
}

void BM_BareStep100(benchmark::State& state) { bare(state, false, &g_ms[1]); }
void BM_BareDraw100(benchmark::State& state) { bare(state, true, &g_ms[3]); }

BENCHMARK(BM_ParticlesStep100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareStep100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesDraw100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDraw100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The allocation count is only worth something if the counting
    // allocator is the one in use.
    const unsigned long probe = g_allocations.load();
    // The volatile pointer keeps the compiler from dropping the new and delete pair, which would
    // leave the counter unchanged. If the probe fails, the program only warns and goes on: the
    // times still hold, but the allocation figures do not.
    int* volatile held = new int(0);
    delete held;
    if (g_allocations.load() == probe) std::fprintf(stderr, "bench_particles: allocation counter not in use\n");
    Stage stage;
    if (!stage.open()) {
        std::fprintf(stderr, "bench_particles: no headless GL context\n");
        stage.close();
        return 1;
    }
    g_stage = &stage;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Gives 0 instead of dividing by zero when the bare benchmark was filtered out of the run.
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("\n100 systems, CPU ms per frame (mean):\n");
    std::printf("  step only : %8.3f ms, bare %8.3f ms, ratio %5.2f, allocations per frame %.2f\n", g_ms[0], g_ms[1],
                ratio(g_ms[0], g_ms[1]), g_allocs[0]);
    std::printf("  with GL   : %8.3f ms, bare %8.3f ms, ratio %5.2f, allocations per frame %.2f\n", g_ms[2], g_ms[3],
                ratio(g_ms[2], g_ms[3]), g_allocs[1]);
    g_stage = nullptr;
    stage.close();
    return 0;
}

// Sprites per frame at 1024 x 768 headless: none (the target's own cost),
// then 1,000, 5,000 and 20,000 moving, tinted sprites of 4 and of 32 pixels
// from one texture, drawn through a sprite batch node, as self-drawing
// sprites, and, in the same run, through SDL2's renderer (opengles2 on the
// offscreen video driver): one SDL_RenderGeometry call per frame, and
// SDL_RenderCopy per sprite with a colour mod. Both filter the texture
// linearly (each side prints what its texture really uses), blend its
// premultiplied pixels as premultiplied (one, one minus source alpha: a
// texture made from raw data is straight alpha to the engine unless told, and
// blending it so multiplied every fragment by its alpha once more, a darker
// picture at a tenth more fill work than SDL's), draw into an
// RGBA8 target of the frame's size (the engine a renderbuffer, SDL a target
// texture: its offscreen window's framebuffer has no alpha) and run with the
// same allocator setting. Every frame ends by reading one pixel back, so the
// figure is the time the GL work took, not the time to queue it. The two
// sides take turns, for three rounds of every row: a turn is one frame, or as
// many frames back to back as last 25 ms where frames are shorter, counted as
// their mean.
//
// Prints the median milliseconds per frame over the rounds, draw calls per
// frame, and the ratio of each engine figure to SDL2's geometry and copy
// figures.
//
//   bench_sprites            (about a minute on a quiet machine)
//   bench_sprites --quick    (one round, fewer frames)
//   bench_sprites --rounds=5
//   bench_sprites --only=20000x4 --side=engine   (one row, one side: for perf)
//   bench_sprites --only=1000x32 --pair=batch     (the batch against the geometry
//                                                 call alone; --pair=plain the others)
//   bench_sprites --only=1000x4 --times           (each turn's ms, in the order run)
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/sprites/SGSprite.h"
#include "engine/sprites/SGSpriteBatchNode.h"
#include "engine/textures/SGTexture2D.h"

using namespace sg2d;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTextureSize = 32;
// Quads one batch node holds at most (16-bit indices); 20,000 sprites take two.
constexpr int kBatchChunk = 10000;

struct Case {
    int count;
    int size;
};
// The first row draws nothing: the clear and read-back of each side's
// target alone, the fixed cost every other row carries.
const Case kCases[] = {{0, 4}, {1000, 4}, {1000, 32}, {5000, 4}, {5000, 32}, {20000, 4}, {20000, 32}};

struct Result {
    std::vector<double> times;  // every measured frame of every round
    double ms = 0;              // their median
    double calls = 0;           // draw calls per frame
    bool ok = false;
};

// One picture for everyone: a white disc with a soft edge (RGBA).
std::vector<uint8_t> texturePixels() {
    std::vector<uint8_t> px(kTextureSize * kTextureSize * 4);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            const float d = std::hypot(x + 0.5f - 16.f, y + 0.5f - 16.f) / 16.f;
            const uint8_t a = d >= 1.f ? 0 : static_cast<uint8_t>(255 * (1.f - d * d));
            uint8_t* p = &px[(y * kTextureSize + x) * 4];
            p[0] = p[1] = p[2] = a;  // premultiplied white
            p[3] = a;
        }
    }
    return px;
}

// Where sprite i is in frame f: a slow drift over the whole target.
inline void placeOf(int i, int f, float* x, float* y) {
    const float phase = static_cast<float>(i) * 0.618f;
    *x = std::fmod(i * 37.0f + f * 3.0f, static_cast<float>(kWidth)) + 8.f * std::sin(phase + f * 0.1f);
    *y = std::fmod(i * 53.0f + f * 2.0f, static_cast<float>(kHeight)) + 8.f * std::cos(phase + f * 0.1f);
}

inline void tintOf(int i, uint8_t* r, uint8_t* g, uint8_t* b) {
    *r = static_cast<uint8_t>(128 + (i * 71) % 128);
    *g = static_cast<uint8_t>(128 + (i * 113) % 128);
    *b = static_cast<uint8_t>(128 + (i * 29) % 128);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

using Clock = std::chrono::steady_clock;

// --- the engine ---------------------------------------------------------------

class EngineStage {
    // The pixels are premultiplied (texturePixels), as SDL's side is told; a
    // texture made from raw data is taken as straight alpha, so say it.
    static constexpr sgBlendFunc kPremultiplied{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

public:
    bool open() {
        if (!m_target.open(kWidth, kHeight)) return false;
        std::vector<uint8_t> px = texturePixels();
        m_texture = new SGTexture2D();
        if (!m_texture->initWithData(px.data(), kSGTexture2DPixelFormat_RGBA8888, kTextureSize, kTextureSize,
                                     SGSize(kTextureSize, kTextureSize))) {
            return false;
        }
        // Said, not assumed: both sides must sample the same way.
        GLint minFilter = 0, magFilter = 0;
        sgGLBindTexture2D(m_texture->getName());
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        std::printf("engine texture filter: %s\n",
                    minFilter == GL_LINEAR && magFilter == GL_LINEAR ? "linear" : "not linear");
        return true;
    }

    void close() {
        SG_SAFE_RELEASE_NULL(m_texture);
        m_target.close();
    }

    // The host's context becomes current again (SDL's was, in between).
    void activate() {
        SGGLHost* host = SGGLHost::getCurrent();
        if (host) host->makeCurrent();
    }

    // Builds the row's sprites: in batch nodes, or each drawing itself.
    void begin(const Case& c, bool batched) {
        m_case = c;
        SGNode* root = SGNode::create();
        root->retain();
        m_root = root;
        std::vector<SGSprite*>& sprites = m_sprites;
        sprites.clear();
        sprites.reserve(c.count);
        SGSpriteBatchNode* batch = nullptr;
        for (int i = 0; i < c.count; ++i) {
            if (batched && i % kBatchChunk == 0) {
                batch = SGSpriteBatchNode::createWithTexture(m_texture, std::min(kBatchChunk, c.count - i));
                batch->setBlendFunc(kPremultiplied);
                root->addChild(batch);
            }
            SGSprite* s = SGSprite::createWithTexture(m_texture);
            s->setScale(static_cast<float>(c.size) / kTextureSize);
            uint8_t r, g, b;
            tintOf(i, &r, &g, &b);
            s->setColor(sgc3(r, g, b));
            s->setBlendFunc(kPremultiplied);
            if (batched) {
                batch->addChild(s);
            } else {
                root->addChild(s);
            }
            sprites.push_back(s);
        }
        SGPoolManager::sharedPoolManager()->pop();
    }

    // Frame f of the row: milliseconds, with its draw calls into r.
    double frame(int f, Result& r) {
        const auto t0 = Clock::now();
        for (int i = 0; i < m_case.count; ++i) {
            float x, y;
            placeOf(i, f, &x, &y);
            m_sprites[static_cast<size_t>(i)]->setPosition(SGPoint(x, y));
        }
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const uint32_t before = g_drawCallCounter;
        m_root->visit();
        r.calls = g_drawCallCounter - before;
        uint8_t pixel[4];
        glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel[0]);
        r.ok = true;
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }

    void end() {
        m_sprites.clear();
        SG_SAFE_RELEASE_NULL(m_root);
    }

private:
    benchgl::OffscreenTarget m_target;
    SGTexture2D* m_texture = nullptr;
    Case m_case{0, 0};
    SGNode* m_root = nullptr;
    std::vector<SGSprite*> m_sprites;
};

// --- SDL2's renderer --------------------------------------------------------

class SdlStage {
public:
    bool open() {
        // The allocator setting is the process's, so SDL's frames get it too,
        // even when the engine's side does not run first (--side=sdl).
        SGGLHost::keepFrameMemory();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // The engine's sprite textures filter linearly: so do SDL's here, so
        // both sample the same way.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::printf("SDL2: %s\n", SDL_GetError());
            return false;
        }
        m_window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!m_window) {
            std::printf("SDL2 window: %s\n", SDL_GetError());
            return false;
        }
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
        if (!m_renderer) {
            std::printf("SDL2 renderer: %s\n", SDL_GetError());
            return false;
        }
        m_context = SDL_GL_GetCurrentContext();
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(m_renderer, &info) == 0) std::printf("SDL2 renderer driver: %s\n", info.name);
        // The same target as the engine's: an RGBA8 colour buffer of the
        // frame's size. The offscreen window's own framebuffer here has no
        // alpha (and a depth buffer), which blending writes one channel less.
        m_target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        if (!m_target || SDL_SetRenderTarget(m_renderer, m_target) != 0) {
            std::printf("SDL2 target texture: %s\n", SDL_GetError());
            return false;
        }
        std::printf("SDL2 target: RGBA8 texture, as the engine's RGBA8 renderbuffer\n");
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kTextureSize,
                                      kTextureSize);
        if (!m_texture) return false;
        std::vector<uint8_t> px = texturePixels();
        SDL_UpdateTexture(m_texture, nullptr, px.data(), kTextureSize * 4);
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(m_texture, &scale);
        std::printf("SDL2 texture filter: %s\n", scale == SDL_ScaleModeLinear ? "linear" : "not linear");
        // The pixels are premultiplied, as the engine's are.
        SDL_BlendMode premultiplied =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (SDL_SetTextureBlendMode(m_texture, premultiplied) != 0) SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        return true;
    }

    void close() {
        if (m_texture) SDL_DestroyTexture(m_texture);
        if (m_target) {
            SDL_SetRenderTarget(m_renderer, nullptr);
            SDL_DestroyTexture(m_target);
        }
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_Quit();
    }

    // SDL remembers its context as current even after the engine made its
    // own current: release it first so that making it current again is not
    // skipped.
    void activate() {
        SDL_GL_MakeCurrent(m_window, nullptr);
        SDL_GL_MakeCurrent(m_window, m_context);
    }

    // Prepares the row: one geometry call, or a copy per sprite.
    void begin(const Case& c, bool geometry) {
        m_case = c;
        m_geometry = geometry;
        std::vector<SDL_Vertex>& vertices = m_vertices;
        std::vector<int>& indices = m_indices;
        vertices.assign(geometry ? static_cast<size_t>(c.count) * 4 : 0, SDL_Vertex{});
        indices.assign(geometry ? static_cast<size_t>(c.count) * 6 : 0, 0);
        for (int i = 0; geometry && i < c.count; ++i) {
            const int v = i * 4;
            const int k = i * 6;
            indices[k] = v;
            indices[k + 1] = v + 1;
            indices[k + 2] = v + 2;
            indices[k + 3] = v + 3;
            indices[k + 4] = v + 2;
            indices[k + 5] = v + 1;
        }
    }

    // Frame f of the row: milliseconds, with its calls into r.
    double frame(int f, Result& r) {
        const Case& c = m_case;
        const bool geometry = m_geometry;
        std::vector<SDL_Vertex>& vertices = m_vertices;
        const float half = c.size / 2.f;
        {
            const auto t0 = Clock::now();
            SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
            SDL_RenderClear(m_renderer);
            for (int i = 0; i < c.count; ++i) {
                float x, y;
                placeOf(i, f, &x, &y);
                y = kHeight - y;  // SDL's y grows downwards
                uint8_t r, g, b;
                tintOf(i, &r, &g, &b);
                if (geometry) {
                    SDL_Vertex* q = &vertices[static_cast<size_t>(i) * 4];
                    const SDL_Color col{r, g, b, 255};
                    q[0] = {{x - half, y - half}, col, {0, 0}};  // top-left
                    q[1] = {{x - half, y + half}, col, {0, 1}};  // bottom-left
                    q[2] = {{x + half, y - half}, col, {1, 0}};  // top-right
                    q[3] = {{x + half, y + half}, col, {1, 1}};  // bottom-right
                } else {
                    SDL_SetTextureColorMod(m_texture, r, g, b);
                    const SDL_FRect dst{x - half, y - half, static_cast<float>(c.size), static_cast<float>(c.size)};
                    SDL_RenderCopyF(m_renderer, m_texture, nullptr, &dst);
                }
            }
            if (geometry) {
                SDL_RenderGeometry(m_renderer, m_texture, vertices.data(), c.count * 4, m_indices.data(), c.count * 6);
            }
            SDL_Rect one{kWidth / 2, kHeight / 2, 1, 1};
            uint32_t pixel = 0;
            SDL_RenderReadPixels(m_renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
            benchmark::DoNotOptimize(pixel);
            // SDL batches what it can; these are the calls the program makes.
            r.calls = geometry ? 1 : c.count;
            r.ok = true;
            return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
    }

    void end() {
        m_vertices.clear();
        m_indices.clear();
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    SDL_Texture* m_target = nullptr;
    SDL_GLContext m_context = nullptr;
    Case m_case{0, 0};
    bool m_geometry = false;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

// How long one side's turn lasts at least: several of the scheduler's slices
// on a loaded machine.
constexpr double kTurnMs = 25.0;

// Frames a turn for frames of about frameMs each.
int turnFrames(double frameMs) {
    if (frameMs <= 0) return 16;
    return std::clamp(static_cast<int>(std::ceil(kTurnMs / frameMs)), 1, 16);
}

int framesFor(const Case& c, bool quick) {
    const int base = c.count >= 20000 ? 9 : (c.count >= 5000 ? 15 : 25);
    return quick ? std::max(3, base / 3) : base;
}

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    int rounds = 3;
    int onlyCount = -1, onlySize = -1;
    bool runEngine = true, runSdl = true;
    int firstPair = 0, lastPair = 1;
    bool printTimes = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
            rounds = 1;
        } else if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
            rounds = std::atoi(argv[i] + 9);
            if (rounds < 1) {
                std::printf("--rounds=N, N at least 1\n");
                return 2;
            }
        } else if (std::strncmp(argv[i], "--only=", 7) == 0) {
            if (std::sscanf(argv[i] + 7, "%dx%d", &onlyCount, &onlySize) != 2) {
                std::printf("--only=COUNTxPX, e.g. --only=20000x4\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--side=engine") == 0) {
            runSdl = false;
        } else if (std::strcmp(argv[i], "--side=sdl") == 0) {
            runEngine = false;
        } else if (std::strcmp(argv[i], "--times") == 0) {
            printTimes = true;
        } else if (std::strcmp(argv[i], "--pair=batch") == 0) {
            lastPair = 0;
        } else if (std::strcmp(argv[i], "--pair=plain") == 0) {
            firstPair = 1;
        } else {
            std::printf(
                "usage: bench_sprites [--quick] [--rounds=N] [--only=COUNTxPX] [--side=engine|sdl] "
                "[--pair=batch|plain] [--times]\n");
            return 2;
        }
    }
    constexpr size_t kCaseCount = sizeof(kCases) / sizeof(kCases[0]);
    auto wanted = [&](size_t i) {
        return onlyCount < 0 || (kCases[i].count == onlyCount && kCases[i].size == onlySize);
    };
    bool anyWanted = false;
    for (size_t i = 0; i < kCaseCount; ++i) anyWanted = anyWanted || wanted(i);
    if (!anyWanted) {
        std::printf("no row %dx%d; the rows are:", onlyCount, onlySize);
        for (const Case& c : kCases) std::printf(" %dx%d", c.count, c.size);
        std::printf("\n");
        return 2;
    }
    Result batched[kCaseCount], unbatched[kCaseCount], sdlGeometry[kCaseCount], sdlCopy[kCaseCount];

    // Both sides stay open and take turns frame by frame (the first side
    // alternating), so a change in the machine's load falls on both alike;
    // each owns its GL context and makes it current for its turn.
    EngineStage engine;
    SdlStage sdl;
    bool engineOpen = false, sdlOpen = false;
    if (runEngine) {
        engineOpen = engine.open();
        if (!engineOpen) {
            std::printf("engine: no headless GL, nothing measured\n");
            engine.close();
            return 1;
        }
    }
    if (runSdl) {
        sdlOpen = sdl.open();
        if (!sdlOpen) std::printf("SDL2: renderer unavailable, no baseline\n");
    }
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < kCaseCount; ++i) {
            if (!wanted(i)) continue;
            const int frames = framesFor(kCases[i], quick);
            // The batch against the geometry call, then the self-drawing
            // sprites against the copies.
            for (int pair = firstPair; pair <= lastPair; ++pair) {
                Result& mine = pair == 0 ? batched[i] : unbatched[i];
                Result& peer = pair == 0 ? sdlGeometry[i] : sdlCopy[i];
                if (engineOpen) {
                    engine.activate();
                    engine.begin(kCases[i], pair == 0);
                }
                if (sdlOpen) {
                    sdl.activate();
                    sdl.begin(kCases[i], pair == 0);
                }
                // The first frames upload and warm caches: not counted. A
                // turn runs frames back to back until it has lasted
                // kTurnMs (one frame a turn once frames are that long) and
                // counts their mean: on a loaded machine a frame of a few
                // milliseconds is either untouched or loses one whole
                // scheduler slice (2 ms or 6 ms at 1,000 sprites), and a
                // median of single frames then falls on whichever mode half
                // of one side's frames happened to land in (x0.34-x2.7 per
                // round); a turn of several slices shifts every sample alike.
                int perTurn = 1;
                double warmMs[2] = {0, 0};
                for (int f = 0; f < frames + 2; ++f) {
                    for (int turn = 0; turn < 2; ++turn) {
                        const bool engineTurn = (turn + f + round) % 2 == 0;
                        if (engineTurn ? !engineOpen : !sdlOpen) continue;
                        if (engineTurn) {
                            engine.activate();
                        } else {
                            sdl.activate();
                        }
                        double ms = 0;
                        for (int k = 0; k < perTurn; ++k) {
                            const int frame = f * perTurn + k;
                            ms += engineTurn ? engine.frame(frame, mine) : sdl.frame(frame, peer);
                        }
                        ms /= perTurn;
                        warmMs[engineTurn ? 0 : 1] = ms;
                        if (f >= 2) (engineTurn ? mine : peer).times.push_back(ms);
                    }
                    if (f == 1) perTurn = turnFrames(std::max(warmMs[0], warmMs[1]));
                }
                if (engineOpen) {
                    engine.activate();
                    engine.end();
                }
                if (sdlOpen) sdl.end();
            }
        }
    }
    if (runSdl) {
        sdl.activate();
        sdl.close();
    }
    if (engineOpen) {
        engine.activate();
        engine.close();
    }
    for (size_t i = 0; i < kCaseCount; ++i) {
        for (Result* r : {&batched[i], &unbatched[i], &sdlGeometry[i], &sdlCopy[i]}) r->ms = median(r->times);
    }

    std::printf("\n%-7s %-4s | %-21s | %-21s | %-21s | %-21s | %-13s | %-13s\n", "sprites", "px",
                "engine batch ms/calls", "engine plain ms/calls", "SDL geometry ms/calls", "SDL copy ms/calls",
                "batch/SDL geo", "plain/SDL cpy");
    for (size_t i = 0; i < kCaseCount; ++i) {
        if (!wanted(i)) continue;
        auto cell = [](const Result& r) {
            static char buf[4][32];
            static int n = 0;
            char* b = buf[n++ % 4];
            if (r.ok) {
                std::snprintf(b, 32, "%9.2f / %-9.0f", r.ms, r.calls);
            } else {
                std::snprintf(b, 32, "%21s", "n/a");
            }
            return b;
        };
        auto ratio = [](const Result& a, const Result& b) {
            static char buf[2][16];
            static int n = 0;
            char* s = buf[n++ % 2];
            if (a.ok && b.ok && b.ms > 0) {
                std::snprintf(s, 16, "%13.2f", a.ms / b.ms);
            } else {
                std::snprintf(s, 16, "%13s", "n/a");
            }
            return s;
        };
        std::printf("%-7d %-4d | %s | %s | %s | %s | %s | %s\n", kCases[i].count, kCases[i].size, cell(batched[i]),
                    cell(unbatched[i]), cell(sdlGeometry[i]), cell(sdlCopy[i]), ratio(batched[i], sdlGeometry[i]),
                    ratio(unbatched[i], sdlCopy[i]));
    }
    for (size_t i = 0; printTimes && i < kCaseCount; ++i) {
        if (!wanted(i)) continue;
        for (int pair = firstPair; pair <= lastPair; ++pair) {
            const Result& mine = pair == 0 ? batched[i] : unbatched[i];
            const Result& peer = pair == 0 ? sdlGeometry[i] : sdlCopy[i];
            std::printf("\n%d x %d %s, a turn's ms a frame in the order run (engine / SDL):\n", kCases[i].count,
                        kCases[i].size, pair == 0 ? "batch / geometry" : "plain / copy");
            const size_t n = std::max(mine.times.size(), peer.times.size());
            for (size_t k = 0; k < n; ++k) {
                std::printf("%8.3f %8.3f\n", k < mine.times.size() ? mine.times[k] : 0.0,
                            k < peer.times.size() ? peer.times[k] : 0.0);
            }
        }
    }
    std::printf("\nms: median over the turns of a turn's mean frame (a turn: frames back to back for 25 ms, one "
                "frame at least), each frame synchronised by a one-pixel read-back; calls: draw calls per frame "
                "(SDL: calls made by the program)\n");
    return 0;
}

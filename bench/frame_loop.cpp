// The frame loop's own cost per frame with an empty running scene (headless
// GL, the real view and renderer), and what the GL state cache saves: a
// frame of many draws that share program, texture, blend and attributes,
// issued through the cache against the same calls made straight to GL.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>

#include "bench/BenchHeadlessStage.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGTime.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"

using namespace sg2d;

namespace {

// Counts the GL state calls that reach the driver (this binary only).
long g_glStateCalls = 0;

// Finds the definition of name that comes after this binary in the loader's search order. An
// ordinary lookup could return the wrapper below, which would then call itself without end.
template <typename Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {
// Takes the place of the GL entry point of the same name, which is why it needs C linkage and the
// exact signature. The real function is looked up once, on the first call, and kept in the static.
// The other five wrappers work the same way; state calls without a wrapper, such as glDisable, are
// not counted.
GL_APICALL void GL_APIENTRY glUseProgram(GLuint p) {
    static auto fn = real<void (*)(GLuint)>("glUseProgram");
    ++g_glStateCalls;
    fn(p);
}
GL_APICALL void GL_APIENTRY glBindTexture(GLenum t, GLuint n) {
    static auto fn = real<void (*)(GLenum, GLuint)>("glBindTexture");
    ++g_glStateCalls;
    fn(t, n);
}
GL_APICALL void GL_APIENTRY glActiveTexture(GLenum t) {
    static auto fn = real<void (*)(GLenum)>("glActiveTexture");
    ++g_glStateCalls;
    fn(t);
}
GL_APICALL void GL_APIENTRY glBlendFunc(GLenum s, GLenum d) {
    static auto fn = real<void (*)(GLenum, GLenum)>("glBlendFunc");
    ++g_glStateCalls;
    fn(s, d);
}
// Counts every capability, not just GL_BLEND.
GL_APICALL void GL_APIENTRY glEnable(GLenum c) {
    static auto fn = real<void (*)(GLenum)>("glEnable");
    ++g_glStateCalls;
    fn(c);
}
GL_APICALL void GL_APIENTRY glEnableVertexAttribArray(GLuint i) {
    static auto fn = real<void (*)(GLuint)>("glEnableVertexAttribArray");
    ++g_glStateCalls;
    fn(i);
}
}  // extern "C"

namespace {

void BM_FrameLoopEmptyScene(benchmark::State& state) {
    benchgl::HeadlessStage stage(1024, 768);
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    // Time comes from this clock instead of the real one. It is a local, so the source is reset to
    // null before the function ends; otherwise SGTime would keep a pointer to a dead object while
    // the stage is torn down.
    benchgl::SteppedClock clock;
    SGTime::setClockSource(&clock);
    SGDirector* director = benchgl::startDirector();
    director->setDesignResolution(800, 480, kSGDesignPolicyFixedScale, 1.2f);
    director->setProjection(kSGDirectorProjection2D);
    director->runWithScene(SGScene::create());
    for (auto _ : state) {
        // Stepped before the frame, so each pass finds the clock 1/60 s further on however long
        // the last one took.
        clock.t += 1.0 / 60;
        director->mainLoop();
    }
    state.counters["frames"] = static_cast<double>(director->getTotalFrames());
    SGTime::setClockSource(nullptr);
}
BENCHMARK(BM_FrameLoopEmptyScene)->Unit(benchmark::kMicrosecond);

// One "frame" of `range(0)` draws with the same state, through the cache.
void BM_StateCacheSharedStateDraws(benchmark::State& state) {
    benchgl::HeadlessStage stage(1024, 768);
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    SGGLProgram* program = SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor);
    // Only a texture name is needed: no image is uploaded and no draw call is issued, so the loop
    // times state setting alone.
    GLuint tex = 0;
    glGenTextures(1, &tex);
    const long draws = state.range(0);
    long asked = 0;
    // Reset after the setup, so calls made while the stage and program were prepared stay out of
    // the figures.
    g_glStateCalls = 0;
    for (auto _ : state) {
        for (long i = 0; i < draws; ++i) {
            program->use();
            sgGLBindTexture2D(tex);
            sgGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            sgGLEnableVertexAttribs(kSGVertexAttribFlag_PosColorTex);
            // One for each of the four requests above: 1000 draws ask 4000 times per iteration. A
            // request is not one GL call, as the direct version spends eight on the same state.
            asked += 4;
        }
    }
    state.counters["state_calls_asked"] = benchmark::Counter(asked, benchmark::Counter::kAvgIterations);
    state.counters["gl_calls_issued"] =
        benchmark::Counter(static_cast<double>(g_glStateCalls), benchmark::Counter::kAvgIterations);
    // The share of requests that caused no GL call: 8 calls issued for 4000 requests would give 1
    // - 8 / 4000 = 0.998.
    state.counters["saved_ratio"] =
        asked > 0 ? 1.0 - static_cast<double>(g_glStateCalls) / static_cast<double>(asked) : 0.0;
    glDeleteTextures(1, &tex);
    // Deleting a bound texture resets its binding in GL without the cache being told. Forgetting
    // the cached state keeps a later bind of a reused name from being skipped.
    sgGLInvalidateStateCache();
}
BENCHMARK(BM_StateCacheSharedStateDraws)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The baseline: the same state set straight on GL for every draw.
void BM_DirectGLSharedStateDraws(benchmark::State& state) {
    benchgl::HeadlessStage stage(1024, 768);
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    SGGLProgram* program = SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    const long draws = state.range(0);
    g_glStateCalls = 0;
    for (auto _ : state) {
        for (long i = 0; i < draws; ++i) {
            // Eight calls per draw, so 1000 draws report 8000 per iteration. They pass through the
            // counting wrappers too, so both versions pay the same overhead per GL call.
            glUseProgram(program->getProgram());
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, tex);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glEnableVertexAttribArray(0);
            glEnableVertexAttribArray(1);
            glEnableVertexAttribArray(2);
        }
    }
    state.counters["gl_calls_issued"] =
        benchmark::Counter(static_cast<double>(g_glStateCalls), benchmark::Counter::kAvgIterations);
    glDeleteTextures(1, &tex);
    // The loop changed GL directly, so whatever the cache remembers may no longer hold.
    sgGLInvalidateStateCache();
}
// The same arguments as the cached version, so runs compare in pairs: /100 with /100 and /1000
// with /1000.
BENCHMARK(BM_DirectGLSharedStateDraws)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

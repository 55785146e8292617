/*
 * Drives the game loop: each mainLoop() call draws one frame, or tears the engine down once end()
 * has been called. A frame measures the time step, updates the scheduler, switches to a waiting
 * scene, visits the running scene under the design transform and swaps the view's buffers. Scene
 * requests only record the next scene; setNextScene() does the switch inside a frame. Viewport
 * origin, viewport size and design size are shared by drawing, touch conversion and scissoring, so
 * these must use the same mapping. The shared instance is built on first use and owns its
 * scheduler, dispatchers and pool set-up; touch capture calls go on to a separate shared object.
 */
#include "engine/base/SGDirector.h"
#include "engine/base/SGSceneDrawing.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/actions/SGActionManager.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGConfiguration.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGScheduler.h"
#include "engine/draw/SGDrawingPrimitives.h"
#include "engine/keypad/SGKeypadDispatcher.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/layers_scenes/SGTransitionScene.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/nodes/SGTouchCapture.h"
#include "engine/platform/SGAccelerometer.h"
#include "engine/platform/SGApplication.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGUserDefault.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"
#include "engine/touch/SGTouchDispatcher.h"

namespace sg2d {

namespace {

// Cleared by the destructor, so a sharedDirector() call after a purge builds a fresh director.
SGDisplayLinkDirector* s_sharedDirector = nullptr;
// Not owned. Like the other statics here it belongs to no director instance, and so stays
// installed when one is purged and another built.
SGDirectorApplicationHooks* s_applicationHooks = nullptr;
void (*s_frameStartHook)() = nullptr;
// When false, only the visit of the running scene is skipped; updates, statistics and the buffer
// swap go on.
bool s_drawsRunningScene = true;
void (*s_glCapabilityProbe)() = nullptr;
// Never reset, so the probe runs at most once per process, even across several directors.
bool s_glCapabilityProbed = false;

// x widened to double, plus 0.5, truncated toward zero.
int roundHalfUp(float x) {
    // The sum is made in double because a float sum can itself round up: 0.49999997f plus 0.5
    // would become 1, while here it stays below 1 and gives 0. 2.5 gives 3. Negative input also
    // moves toward zero: -1.5 gives -1.
    return static_cast<int>(static_cast<double>(x) + 0.5);
}

bool isTransition(SGScene* scene) {
    return scene != nullptr && dynamic_cast<SGTransitionScene*>(scene) != nullptr;
}

}  // namespace

SGDirector* SGDirector::sharedDirector() {
    // The pointer is stored before init() runs, so a sharedDirector() call made during init() gets
    // this same object and does not start a second one.
    if (s_sharedDirector == nullptr) {
        s_sharedDirector = new SGDisplayLinkDirector();
        s_sharedDirector->init();
    }
    return s_sharedDirector;
}

// Never creates a director: null before the first sharedDirector() call and again after the
// destructor, for callers that must not revive it.
SGDirector* SGDirector::peekSharedDirector() {
    return s_sharedDirector;
}

SGDirector::SGDirector()
    : m_pScheduler(nullptr),
      m_pActionManager(nullptr),
      m_pTouchDispatcher(nullptr),
      m_pKeypadDispatcher(nullptr),
      m_pAccelerometer(nullptr),
      m_fDeltaTime(0.0f),
      m_bPurgeDirecotorInNextLoop(false),
      m_pobOpenGLView(nullptr),
      m_dAnimationInterval(1.0 / 60),
      m_dOldAnimationInterval(1.0 / 60),
      m_bDisplayStats(true),
      m_fAccumDt(0.0f),
      m_fFrameRate(0.0f),
      m_pFPSLabel(nullptr),
      m_pSPFLabel(nullptr),
      m_pDrawsLabel(nullptr),
      m_bPaused(false),
      m_uTotalFrames(0),
      m_uFrames(0),
      m_fSecondsPerFrame(0.0f),
      m_pRunningScene(nullptr),
      m_pNextScene(nullptr),
      m_bSendCleanupToScene(false),
      m_pobScenesStack(nullptr),
      m_pLastUpdate(nullptr),
      m_bNextDeltaTimeZero(false),
      m_eProjection(kSGDirectorProjection3D),
      m_fContentScaleFactor(1.0f),
      m_pszFPS(nullptr),
      m_nLayoutTextMode(0),
      m_bExtraStatsShown(true),
      m_pExtraStatsLabel(nullptr),
      m_bViewportSet(false),
      m_nResolutionPolicy(0),
      m_pStatsDrawer(nullptr) {}

bool SGDirector::init() {
    // Sets the frame interval, projection and texture defaults. The resets below leave those
    // members alone, so the configured values survive.
    applyConfiguration();
    SGTouchCapture::sharedTouchCapture()->reset();

    m_pRunningScene = nullptr;
    m_pNextScene = nullptr;
    m_bSendCleanupToScene = false;
    m_pobScenesStack = new SGArray(1);
    m_pLastUpdate = new sg_timeval{0, 0};
    // The size matches the limit given to snprintf in showStats(): nine characters and the
    // terminator, longer text is cut.
    m_pszFPS = new char[10];
    std::memset(m_pszFPS, 0, 10);

    m_fDeltaTime = 0.0f;
    m_bPurgeDirecotorInNextLoop = false;
    m_pobOpenGLView = nullptr;
    m_fAccumDt = 0.0f;
    m_fFrameRate = 0.0f;
    m_pFPSLabel = m_pSPFLabel = m_pDrawsLabel = nullptr;
    m_pExtraStatsLabel = nullptr;
    m_bPaused = false;
    m_uTotalFrames = 0;
    m_uFrames = 0;
    m_fSecondsPerFrame = 0.0f;
    m_bNextDeltaTimeZero = false;
    m_obWinSizeInPoints = SGSize(0, 0);
    m_fContentScaleFactor = 1.0f;
    m_nLayoutTextMode = 0;
    m_bExtraStatsShown = true;
    m_obViewportSize = SGSize(0, 0);
    // While this is false, setOpenGLView() makes the viewport as large as the frame;
    // setDesignResolution() sets it once it has placed a viewport.
    m_bViewportSet = false;
    m_nResolutionPolicy = 0;
    m_obViewportOrigin = SGPoint(0, 0);
    m_obFrameSize = SGSize(0, 0);
    // A zero side means that no design size was chosen yet; setOpenGLView() then takes the frame
    // size for it.
    m_obDesignSize = SGSize(0, 0);

    m_pScheduler = new SGScheduler();
    m_pActionManager = new SGActionManager();
    // Actions therefore advance inside the scheduler update in drawScene(), and stand still with
    // it while the director is paused.
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kSGPrioritySystem, false);
    m_pTouchDispatcher = new SGTouchDispatcher();
    m_pTouchDispatcher->init();
    m_pKeypadDispatcher = new SGKeypadDispatcher();
    m_pAccelerometer = new SGAccelerometer();

    SGPoolManager::sharedPoolManager()->push();
    return true;
}

// Normally reached through the release() at the end of purgeDirector(), which has by then ended
// the running scene and nulled its pointer. The accelerometer is deleted because it is held by
// plain ownership, not by a reference count.
SGDirector::~SGDirector() {
    SG_SAFE_RELEASE(m_pFPSLabel);
    SG_SAFE_RELEASE(m_pSPFLabel);
    SG_SAFE_RELEASE(m_pDrawsLabel);
    SG_SAFE_RELEASE(m_pExtraStatsLabel);
    SG_SAFE_RELEASE(m_pRunningScene);
    SG_SAFE_RELEASE(m_pobScenesStack);
    SG_SAFE_RELEASE(m_pScheduler);
    SG_SAFE_RELEASE(m_pActionManager);
    SG_SAFE_RELEASE(m_pTouchDispatcher);
    SG_SAFE_RELEASE(m_pKeypadDispatcher);
    delete m_pAccelerometer;
    m_pAccelerometer = nullptr;

    // The pools go after the members, so whatever those put into a pool while being destroyed
    // still finds one.
    SGPoolManager::sharedPoolManager()->pop();
    SGPoolManager::destroySharedManager();

    delete m_pLastUpdate;
    m_pLastUpdate = nullptr;
    delete[] m_pszFPS;
    m_pszFPS = nullptr;
    // Another director may be the shared one; its pointer must then stay.
    if (s_sharedDirector == this) {
        s_sharedDirector = nullptr;
    }
}

uint32_t SGDirector::getClassTypeInfo() {
    static const uint32_t id = sgTypeNameHash("N4sg2d10SGDirectorE");
    return id;
}

void SGDirector::applyConfiguration() {
    SGConfiguration* conf = SGConfiguration::sharedConfiguration();
    const double fps = conf->getNumber("sg2d.x.fps", 60);
    // Zero or a negative rate would give an infinite or negative interval, so the current one is
    // kept. A rate of 30 gives about 0.0333 seconds.
    if (fps > 0) {
        m_dOldAnimationInterval = m_dAnimationInterval = 1.0 / fps;
    } else {
        SGLog("SGDirector: ignoring a frame rate of %g", fps);
    }
    m_bDisplayStats = true;
    const char* projection = conf->getCString("sg2d.x.gl.projection", "3d");
    // Only the choice is stored here; setProjection() loads the matrices later, when there is a
    // view. A name that matches none of the three keeps the present value.
    if (std::strcmp(projection, "3d") == 0) {
        m_eProjection = kSGDirectorProjection3D;
    } else if (std::strcmp(projection, "2d") == 0) {
        m_eProjection = kSGDirectorProjection2D;
    } else if (std::strcmp(projection, "custom") == 0) {
        m_eProjection = kSGDirectorProjectionCustom;
    }
    const char* pixelFormat = conf->getCString("sg2d.x.texture.pixel_format_for_png", "rgba8888");
    // An unknown format name calls no setter, so the texture class keeps its present default.
    if (std::strcmp(pixelFormat, "rgba8888") == 0) {
        SGTexture2D::setDefaultAlphaPixelFormat(kSGTexture2DPixelFormat_RGBA8888);
    } else if (std::strcmp(pixelFormat, "rgba4444") == 0) {
        SGTexture2D::setDefaultAlphaPixelFormat(kSGTexture2DPixelFormat_RGBA4444);
    } else if (std::strcmp(pixelFormat, "rgba5551") == 0) {
        SGTexture2D::setDefaultAlphaPixelFormat(kSGTexture2DPixelFormat_RGB5A1);
    }
    SGTexture2D::PVRImagesHavePremultipliedAlpha(
        conf->getBool("sg2d.x.texture.pvrv2_has_alpha_premultiplied", false));
}

// ---- scenes -------------------------------------------------------------

void SGDirector::runWithScene(SGScene* pScene) {
    if (pScene == nullptr) {
        SGLog("SGDirector: runWithScene without a scene");
        return;
    }
    m_bSendCleanupToScene = false;
    m_pobScenesStack->addObject(pScene);
    // Takes no reference: the scene's entry in the stack keeps it alive until setNextScene()
    // retains it.
    m_pNextScene = pScene;
    // Restarts the clock and lets mainLoop() draw; the scene is entered in the first frame after
    // this.
    startAnimation();
}

void SGDirector::replaceScene(SGScene* pScene) {
    if (pScene == nullptr) {
        SGLog("SGDirector: replaceScene without a scene");
        return;
    }
    const uint32_t count = m_pobScenesStack->count();
    if (count == 0) {
        // Nothing runs yet: behave as the first scene would, never lose it.
        SGLog("SGDirector: replaceScene before runWithScene; running it instead");
        runWithScene(pScene);
        return;
    }
    m_bSendCleanupToScene = true;
    // Only the top entry changes: with three scenes, index 2. The old scene survives this because
    // m_pRunningScene holds its own reference until the switch. If called twice before a frame,
    // the second scene wins and the first is never entered.
    m_pobScenesStack->replaceObjectAtIndex(count - 1, pScene);
    m_pNextScene = pScene;
}

void SGDirector::setNextScene() {
    // Transitions change which callbacks are sent here. Plain to plain: the old scene exits and
    // the new one enters. Plain to transition: the old scene gets no exit call, the transition
    // enters. Transition to plain: the transition exits, the new scene gets no enter call.
    SGScene* running = m_pRunningScene;
    const bool runningIsTransition = isTransition(running);
    const bool newIsTransition = isTransition(m_pNextScene);

    if (!newIsTransition && running != nullptr) {
        running->onExitTransitionDidStart();
        running->onExit();
        // Set by replaceScene() and cleared by runWithScene(): only a scene that is being replaced
        // for good is cleaned up, and only after its exit callbacks.
        if (m_bSendCleanupToScene) {
            running->cleanup();
        }
    }
    if (running != nullptr) {
        running->release();
    }
    m_pRunningScene = m_pNextScene;
    if (m_pRunningScene != nullptr) {
        m_pRunningScene->retain();
    }
    // Cleared before the enter callbacks: a scene that calls replaceScene() from onEnter() queues
    // its successor for the next frame, and this line must not wipe that request.
    m_pNextScene = nullptr;
    if (!runningIsTransition && m_pRunningScene != nullptr) {
        m_pRunningScene->onEnter();
        m_pRunningScene->onEnterTransitionDidFinish();
    }
}

void SGDirector::pause() {
    // A second pause would save the slow interval as the one to return to, and resume() could not
    // restore the real rate.
    if (m_bPaused) {
        return;
    }
    m_dOldAnimationInterval = m_dAnimationInterval;
    // The loop slows to four frames a second and does not stop: drawScene() still draws and swaps,
    // but skips the scheduler.
    setAnimationInterval(1 / 4.0);
    m_bPaused = true;
}

void SGDirector::resume() {
    if (!m_bPaused) {
        return;
    }
    setAnimationInterval(m_dOldAnimationInterval);
    // Restarts the clock so that the first delta after resuming does not include the time since
    // the last slow frame, which can be a quarter of a second.
    SGTime::gettimeofdaySG(m_pLastUpdate);
    m_bPaused = false;
    m_fDeltaTime = 0.0f;
}

void SGDirector::notifyApplicationWillTerminate() {
    if (SGApplication* app = SGApplication::peekSharedApplication()) app->applicationWillTerminate();
}

void SGDirector::exitApplication() {
    // The process ends here, past the shell's own clean-up: save first.
    notifyApplicationWillTerminate();
    std::fflush(stdout);
    std::exit(0);
}

void SGDirector::end() {
    // Only a request. The teardown waits for the next mainLoop() call, so code called from a frame
    // can end the director while its scene and scheduler are still in use.
    m_bPurgeDirecotorInNextLoop = true;
}

// ---- the frame ----------------------------------------------------------

void SGDirector::calculateDeltaTime() {
    sg_timeval now;
    SGTime::gettimeofdaySG(&now);
    // A one-shot request: this frame reports zero, and since the clock is still updated below, the
    // next one measures normally.
    if (m_bNextDeltaTimeZero) {
        m_fDeltaTime = 0.0f;
        m_bNextDeltaTimeZero = false;
    } else {
        // Seconds and microseconds are subtracted as integers before the conversion, since a float
        // cannot hold a full clock time to the microsecond. From 10 s 900000 us to 11 s 100000 us
        // this is 1 - 0.8 = 0.2.
        m_fDeltaTime = static_cast<float>(now.tv_sec - m_pLastUpdate->tv_sec) +
                       static_cast<float>(now.tv_usec - m_pLastUpdate->tv_usec) / 1000000.0f;
        // The clock can be set back between two frames; time then stands still for one frame and
        // does not run backwards.
        if (m_fDeltaTime < 0.0f) {
            m_fDeltaTime = 0.0f;
        }
    }
    *m_pLastUpdate = now;
}

void SGDirector::drawScene() {
    // Comes first, so the hook, the scheduler and getDeltaTime() all work with this frame's step.
    calculateDeltaTime();
    if (s_frameStartHook != nullptr) s_frameStartHook();
    if (!m_bPaused) {
        m_pScheduler->update(m_fDeltaTime);
    }
    if (s_applicationHooks != nullptr) {
        // Outside the pause check: the application is called in paused frames too.
        s_applicationHooks->onUpdate();
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (m_pNextScene != nullptr) {
        // The switch falls between update and visit. Callbacks that asked for a new scene during
        // the update have returned by now, and the new scene is drawn in this same frame.
        setNextScene();
    }
    kmGLMatrixMode(KM_GL_MODELVIEW);
    // The design transform goes onto a copy of the matrix, so it does not pile up from frame to
    // frame. Needs the matching pop below.
    kmGLPushMatrix();
    applyDesignTransform();
    if (m_pRunningScene != nullptr && s_drawsRunningScene) {
        m_pRunningScene->visit();
    }
    if (m_bDisplayStats) {
        showStats();
    }
    // Selects the stack again before the pop, since the visit may have left another matrix mode
    // current and the wrong stack would lose its top.
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPopMatrix();
    ++m_uTotalFrames;
    if (m_pobOpenGLView != nullptr) {
        m_pobOpenGLView->swapBuffers();
    }
    if (m_bDisplayStats) {
        sg_timeval now;
        SGTime::gettimeofdaySG(&now);
        // The time from calculateDeltaTime() to after the buffer swap. showStats() has already
        // run, so the value is shown in the next frame.
        m_fSecondsPerFrame = static_cast<float>(now.tv_sec - m_pLastUpdate->tv_sec) +
                             static_cast<float>(now.tv_usec - m_pLastUpdate->tv_usec) / 1000000.0f;
    }
    SGTouchCapture::sharedTouchCapture()->endFrame();
}

void setDrawsRunningScene(bool draws) { s_drawsRunningScene = draws; }

bool drawsRunningScene() { return s_drawsRunningScene; }

// ---- view and resolution ---------------------------------------------------

void SGDirector::setOpenGLView(SGEGLView* pobOpenGLView) {
    // Setting null does not detach the current view; only purgeDirector() does that.
    if (pobOpenGLView == nullptr || m_pobOpenGLView == pobOpenGLView) {
        return;
    }
    SGConfiguration::sharedConfiguration()->gatherGPUInfo();
    // The process's shared view lives until exit; only views made apart from
    // it are owned here.
    if (m_pobOpenGLView != nullptr && !m_pobOpenGLView->isSharedView()) {
        delete m_pobOpenGLView;
    }
    m_pobOpenGLView = pobOpenGLView;
    // The sizes are stored before setGLDefaultValues(), which loads a projection computed from
    // them.
    m_obWinSizeInPoints = m_pobOpenGLView->getDesignResolutionSize();
    createStatsLabel();
    m_obFrameSize = m_pobOpenGLView->getDesignResolutionSize();
    // A viewport placed earlier by setDesignResolution() is kept when the view changes.
    if (!m_bViewportSet) {
        m_obViewportSize = m_obFrameSize;
    }
    setGLDefaultValues();
    // First view without a chosen design size: design, viewport and frame are then the same, so
    // applyDesignTransform() scales by 1.
    if (m_obDesignSize.width == 0.0f || m_obDesignSize.height == 0.0f) {
        m_obDesignSize = m_obFrameSize;
        m_nResolutionPolicy = kSGDesignPolicyDesignIsFrame;
        setProjection(m_eProjection);
    }
    m_pobOpenGLView->setTouchDelegate(m_pTouchDispatcher);
    m_pTouchDispatcher->setDispatchEvents(true);
}

void SGDirector::setGLCapabilityProbe(void (*probe)()) {
    // Install it before setOpenGLView() to have it run with the first view; otherwise it waits for
    // the next setGLDefaultValues() call.
    s_glCapabilityProbe = probe;
}

void SGDirector::setGLDefaultValues() {
    if (!s_glCapabilityProbed && s_glCapabilityProbe != nullptr) {
        // Marked before the call, so a probe that leads back here is not started again.
        s_glCapabilityProbed = true;
        s_glCapabilityProbe();
    }
    // For colours already multiplied by their alpha: half-transparent white is stored as 0.5 and
    // adds to half of what lies below.
    sgGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth testing the drawing order decides: what is visited later covers what came
    // before.
    glDisable(GL_DEPTH_TEST);
    setProjection(m_eProjection);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

void SGDirector::setProjection(int kProjection) {
    // Without a view the matrices are still computed, but no viewport is set.
    if (m_pobOpenGLView != nullptr) {
        m_pobOpenGLView->setViewPortInPoints(0, 0, m_obWinSizeInPoints.width,
                                             m_obWinSizeInPoints.height);
    }
    const SGSize size = m_obFrameSize;
    switch (kProjection) {
        case kSGDirectorProjection2D: {
            kmGLMatrixMode(KM_GL_PROJECTION);
            kmGLLoadIdentity();
            kmMat4 orthoMatrix;
            // One unit is one frame pixel with the origin at the bottom left; the design scale is
            // applied later, on the modelview stack.
            kmMat4OrthographicProjection(&orthoMatrix, 0, size.width, 0, size.height, -1024, 1024);
            kmGLMultMatrix(&orthoMatrix);
            kmGLMatrixMode(KM_GL_MODELVIEW);
            kmGLLoadIdentity();
            break;
        }
        case kSGDirectorProjection3D: {
            // Places the eye so that the plane z = 0 nearly fills the 60 degree field. A height of
            // 640 gives about 553, where the field is about 639 high, so sprites keep their size
            // as in the 2D projection. The far plane lies as far behind z = 0 as the eye is in
            // front of it.
            const float zeye = m_obWinSizeInPoints.height / 1.1566f;
            // Before a view is set the frame height is 0; the fallback avoids dividing by it.
            const float aspect = size.height != 0.0f ? size.width / size.height : 1.0f;
            kmMat4 matrixPerspective;
            kmMat4 matrixLookup;
            kmGLMatrixMode(KM_GL_PROJECTION);
            kmGLLoadIdentity();
            kmMat4PerspectiveProjection(&matrixPerspective, 60, aspect, 0.1f, zeye * 2);
            kmGLMultMatrix(&matrixPerspective);
            kmGLMatrixMode(KM_GL_MODELVIEW);
            kmGLLoadIdentity();
            kmVec3 eye{size.width / 2, size.height / 2, zeye};
            kmVec3 center{size.width / 2, size.height / 2, 0.0f};
            kmVec3 up{0.0f, 1.0f, 0.0f};
            kmMat4LookAt(&matrixLookup, &eye, &center, &up);
            // The camera stays at the base of the modelview stack. drawScene() pushes a copy and
            // puts the design transform on top of it, so the base must not be changed during a
            // visit.
            kmGLMultMatrix(&matrixLookup);
            break;
        }
        case kSGDirectorProjectionCustom:
            // Leaves both matrices as they are: with this mode, whoever chose it loads them.
            break;
        default:
            SGLog("SGDirector: unknown projection %d, matrices left unchanged", kProjection);
            break;
    }
    m_eProjection = kProjection;
}

void SGDirector::setDesignResolution(float width, float height, int policy, float scale) {
    m_obDesignSize = SGSize(width, height);
    m_nResolutionPolicy = policy;
    const SGSize frame = m_obFrameSize;
    int vw = 0;
    int vh = 0;
    bool place = true;
    if (width <= 0.0f || height <= 0.0f) {
        // A design without area cannot be scaled: keep the viewport.
        SGLog("SGDirector: design resolution %gx%g ignored for the viewport", width, height);
        place = false;
    } else {
        // A fixed scale needs a frame that holds at least the unscaled design; a smaller one is
        // handled as ShowAll, and the stored policy says so too.
        if (policy == kSGDesignPolicyFixedScale &&
            (frame.width < width || frame.height < height)) {
            policy = kSGDesignPolicyShowAll;
            m_nResolutionPolicy = policy;
        }
        switch (policy) {
            case kSGDesignPolicyShowAll: {
                // The smaller ratio keeps the whole design visible. A 960x640 design in a 1280x720
                // frame has ratios 1.333 and 1.125, giving a 1080x720 viewport with bars at the
                // sides.
                const float k = std::min(frame.width / width, frame.height / height);
                vw = roundHalfUp(width * k);
                vh = roundHalfUp(height * k);
                break;
            }
            case kSGDesignPolicyFitWidth: {
                // The width decides the scale and the height is capped at the frame: the same
                // sizes give 1280 by 853, cut to 720.
                const float k = frame.width / width;
                vw = roundHalfUp(width * k);
                vh = std::min(roundHalfUp(height * k), static_cast<int>(frame.height));
                break;
            }
            case kSGDesignPolicyFitHeight: {
                // The mirror case: the height decides and the width is capped. The same sizes give
                // 1080x720, with nothing to cut.
                const float k = frame.height / height;
                vh = roundHalfUp(height * k);
                vw = std::min(roundHalfUp(width * k), static_cast<int>(frame.width));
                break;
            }
            case kSGDesignPolicyFixedScale: {
                // Uses the given scale only if both sides fit. For 960x640 in 1280x720, 1.1 gives
                // 1056x704; 1.5 would need a width of 1440, so the design is shown unscaled, which
                // the test above made sure fits.
                vw = roundHalfUp(width * scale);
                bool fits = false;
                if (vw <= static_cast<int>(frame.width)) {
                    vh = roundHalfUp(height * scale);
                    fits = vh <= static_cast<int>(frame.height);
                }
                if (!fits) {
                    vw = static_cast<int>(width);
                    vh = static_cast<int>(height);
                }
                break;
            }
            case kSGDesignPolicyNone:
            case kSGDesignPolicyDesignIsFrame:
                // These policies keep the present viewport; only the design size and the policy
                // are stored.
                place = false;
                break;
            default:
                vw = 0;
                vh = 0;
                break;
        }
    }
    if (place) {
        // Centres the viewport on whole pixels: 1280 - 1080 leaves 200, so x starts at 100. An odd
        // remainder such as 5 gives 2.
        m_obViewportOrigin = SGPoint(static_cast<float>(static_cast<int>((frame.width - vw) * 0.5f)),
                                     static_cast<float>(static_cast<int>((frame.height - vh) * 0.5f)));
        m_obViewportSize = SGSize(static_cast<float>(vw), static_cast<float>(vh));
        m_bViewportSet = true;
    }
    // Runs for every policy, even when no viewport was placed.
    setProjection(m_eProjection);
}

void SGDirector::applyDesignTransform() {
    // Translated before scaling, so the origin counts in frame pixels and is not itself scaled.
    // With origin 100,0 and scale 1.125, design point 480,320 lands on 640,360. Zero design sides
    // scale by 1.
    kmGLTranslatef(m_obViewportOrigin.x, m_obViewportOrigin.y, 0.0f);
    const float sx = m_obDesignSize.width != 0.0f ? m_obViewportSize.width / m_obDesignSize.width
                                                  : 1.0f;
    const float sy = m_obDesignSize.height != 0.0f
                         ? m_obViewportSize.height / m_obDesignSize.height
                         : 1.0f;
    kmGLScalef(sx, sy, 1.0f);
}

SGPoint SGDirector::convertViewToDesign(const SGPoint& viewPoint) {
    // The inverse of applyDesignTransform(), after turning y around, as view points count
    // downwards from the top. In a 1280x720 frame showing 960x640 at 1.125, view point 640,360
    // gives 480,320. A touch on a side bar falls outside the design: x = 0 gives about -89.
    const float yUp = m_obFrameSize.height - viewPoint.y;
    const float rx = m_obViewportSize.width != 0.0f
                         ? m_obDesignSize.width / m_obViewportSize.width
                         : 1.0f;
    const float ry = m_obViewportSize.height != 0.0f
                         ? m_obDesignSize.height / m_obViewportSize.height
                         : 1.0f;
    return SGPoint(rx * (viewPoint.x - m_obViewportOrigin.x), ry * (yUp - m_obViewportOrigin.y));
}

void SGDirector::setScissorInDesign(float x, float y, float w, float h) {
    // glScissor takes window pixels and ignores the matrices, so the design mapping is repeated by
    // hand; it must change together with applyDesignTransform(). At scale 1.125 and origin 100,0,
    // a rectangle 0,0,480,320 becomes 100,0,540,360. The box has effect only while GL_SCISSOR_TEST
    // is enabled.
    const float sx = m_obDesignSize.width != 0.0f ? m_obViewportSize.width / m_obDesignSize.width
                                                  : 1.0f;
    const float sy = m_obDesignSize.height != 0.0f
                         ? m_obViewportSize.height / m_obDesignSize.height
                         : 1.0f;
    glScissor(static_cast<GLint>(x * sx + m_obViewportOrigin.x),
              static_cast<GLint>(y * sy + m_obViewportOrigin.y), static_cast<GLsizei>(w * sx),
              static_cast<GLsizei>(h * sy));
}

SGPoint SGDirector::getVisibleOrigin() {
    return m_pobOpenGLView != nullptr ? m_pobOpenGLView->getVisibleOrigin() : SGPointZero;
}

// ---- statistics -------------------------------------------------------------

void SGDirector::createStatsLabel() {
    // The statistics glyphs are drawn by the labels layer through the stats
    // drawer; the engine core keeps no label objects of its own.
    if (m_pFPSLabel != nullptr && m_pSPFLabel != nullptr) {
        SG_SAFE_RELEASE_NULL(m_pFPSLabel);
        SG_SAFE_RELEASE_NULL(m_pSPFLabel);
        SG_SAFE_RELEASE_NULL(m_pDrawsLabel);
        SG_SAFE_RELEASE_NULL(m_pExtraStatsLabel);
        SGFileUtils::sharedFileUtils()->purgeCachedEntries();
    }
}

void SGDirector::showStats() {
    ++m_uFrames;
    m_fAccumDt += m_fDeltaTime;
    if (m_pStatsDrawer != nullptr) {
        // The rate is an average over at least half a second, which keeps the number readable: 31
        // frames in 0.52 s show as 59.6. Without a drawer both counters keep growing, so the first
        // average covers the whole span so far.
        if (m_fAccumDt > 0.5f) {
            m_fFrameRate = m_uFrames / m_fAccumDt;
            m_uFrames = 0;
            m_fAccumDt = 0.0f;
            std::snprintf(m_pszFPS, 10, "%.1f", m_fFrameRate);
        }
        m_pStatsDrawer->drawStats(m_fFrameRate, m_fSecondsPerFrame, g_drawCallCounter);
        if (m_bExtraStatsShown) {
            drawExtraStats();
        }
    }
    // Reset after drawing the statistics, so the next count starts clean and leaves out the
    // drawer's own calls.
    g_drawCallCounter = 0;
}

void SGDirector::drawExtraStats() {
    // The extra line is drawn by the stats drawer from getExtraStatsText().
}

void SGDirector::dropCachedData() {
    // Textures are dropped only while there is a view; the file cache is emptied either way.
    if (m_pobOpenGLView != nullptr) {
        SGTextureCache::sharedTextureCache()->removeUnusedTextures();
    }
    SGFileUtils::sharedFileUtils()->purgeCachedEntries();
}

void SGDirector::purgeDirector() {
    // Scheduled callbacks go first, then touches, so that neither reaches a node during the
    // teardown.
    m_pScheduler->unscheduleEverything();
    if (m_pTouchDispatcher != nullptr) {
        m_pTouchDispatcher->removeAllDelegates();
    }
    if (m_pRunningScene != nullptr) {
        // Sent whatever m_bSendCleanupToScene says, since no scene follows. A scene still waiting
        // in m_pNextScene was never entered and gets no exit calls.
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        m_pRunningScene->cleanup();
        m_pRunningScene->release();
    }
    m_pRunningScene = nullptr;
    m_pNextScene = nullptr;
    m_pobScenesStack->removeAllObjects();
    stopAnimation();
    SG_SAFE_RELEASE_NULL(m_pFPSLabel);
    SG_SAFE_RELEASE_NULL(m_pSPFLabel);
    SG_SAFE_RELEASE_NULL(m_pDrawsLabel);
    SG_SAFE_RELEASE_NULL(m_pExtraStatsLabel);

    // The shared caches go after the scenes that used their textures and shaders, and before the
    // view is ended.
    sgDrawReleaseShader();
    SGTextureCache::purgeSharedTextureCache();
    SGShaderCache::purgeSharedShaderCache();
    SGFileUtils::purgeFileUtils();
    SGConfiguration::destroySharedConfiguration();
    SGUserDefault::purgeSharedUserDefault();
    SGNotificationCenter::purgeNotificationCenter();
    // Forgets the remembered GL state, so a later director sets its program and blending anew and
    // does not skip calls as already done.
    sgGLInvalidateStateCache();

    if (m_pobOpenGLView != nullptr) {
        m_pobOpenGLView->end();
        // A view made apart from the shared one is owned: do not leak it.
        if (!m_pobOpenGLView->isSharedView()) {
            delete m_pobOpenGLView;
        }
        m_pobOpenGLView = nullptr;
    }
    // Gives up the reference sharedDirector() created. This usually destroys the director, so no
    // member may be used after it, here or in the caller.
    release();
}

// ---- seams and plain accessors ----------------------------------------------

void SGDirector::setApplicationHooks(SGDirectorApplicationHooks* hooks) {
    // Takes no ownership: the hooks must outlive their use by the loop, or be set to null first.
    s_applicationHooks = hooks;
}

void SGDirector::setFrameStartHook(void (*hook)()) { s_frameStartHook = hook; }

SGDirectorApplicationHooks* SGDirector::getApplicationHooks() {
    return s_applicationHooks;
}

SGScheduler* SGDirector::getScheduler() { return m_pScheduler; }

void SGDirector::setScheduler(SGScheduler* pScheduler) {
    if (m_pScheduler != pScheduler) {
        // Retained before the old one is released, in case the old one holds the last other
        // reference to it. Scheduled targets do not move along: the action manager was scheduled
        // on the scheduler from init(), so whoever swaps it must schedule it again.
        SG_SAFE_RETAIN(pScheduler);
        SG_SAFE_RELEASE(m_pScheduler);
        m_pScheduler = pScheduler;
    }
}

SGActionManager* SGDirector::getActionManager() { return m_pActionManager; }

void SGDirector::setActionManager(SGActionManager* pActionManager) {
    if (m_pActionManager != pActionManager) {
        SG_SAFE_RETAIN(pActionManager);
        SG_SAFE_RELEASE(m_pActionManager);
        // init() scheduled only its own action manager; a new one advances only once the caller
        // has scheduled it.
        m_pActionManager = pActionManager;
    }
}

SGTouchDispatcher* SGDirector::getTouchDispatcher() { return m_pTouchDispatcher; }

void SGDirector::setTouchDispatcher(SGTouchDispatcher* pTouchDispatcher) {
    // Best set before setOpenGLView(), which hands the current dispatcher to the view as its touch
    // delegate.
    if (m_pTouchDispatcher != pTouchDispatcher) {
        SG_SAFE_RETAIN(pTouchDispatcher);
        SG_SAFE_RELEASE(m_pTouchDispatcher);
        m_pTouchDispatcher = pTouchDispatcher;
    }
}

SGKeypadDispatcher* SGDirector::getKeypadDispatcher() { return m_pKeypadDispatcher; }

void SGDirector::setKeypadDispatcher(SGKeypadDispatcher* pKeypadDispatcher) {
    // Retain first: setting the current dispatcher again must not free it.
    SG_SAFE_RETAIN(pKeypadDispatcher);
    SG_SAFE_RELEASE(m_pKeypadDispatcher);
    m_pKeypadDispatcher = pKeypadDispatcher;
}

SGAccelerometer* SGDirector::getAccelerometer() { return m_pAccelerometer; }

void SGDirector::setAccelerometer(SGAccelerometer* pAccelerometer) {
    if (m_pAccelerometer != pAccelerometer) {
        // Ownership passes to the director by plain pointer: the old object is deleted at once,
        // and the caller must not delete the new one.
        delete m_pAccelerometer;
        m_pAccelerometer = pAccelerometer;
    }
}

float SGDirector::getDeltaTime() { return m_fDeltaTime; }
bool SGDirector::isExtraStatsShown() { return m_bExtraStatsShown; }
void SGDirector::setExtraStatsShown(bool shown) { m_bExtraStatsShown = shown; }

bool SGDirector::handleTouches(SGSet* pTouches, SGEvent* pEvent, int phase) {
    // This and the calls below keep no state here: listeners and captures live in the shared
    // capture object, which init() resets for a new director.
    return SGTouchCapture::sharedTouchCapture()->handleTouches(pTouches, pEvent, phase);
}
void SGDirector::addTouchListener(SGNode* node) {
    SGTouchCapture::sharedTouchCapture()->addTouchListener(node);
}
void SGDirector::removeTouchListener(SGNode* node) {
    SGTouchCapture::sharedTouchCapture()->removeTouchListener(node);
}
void SGDirector::removeTouchListenerAndCapture(SGNode* node) {
    SGTouchCapture::sharedTouchCapture()->removeTouchListenerAndCapture(node);
}
void SGDirector::removeAllTouchListeners() {
    SGTouchCapture::sharedTouchCapture()->removeAllTouchListeners();
}
void SGDirector::forgetLastTouchTarget(SGNode* node) {
    SGTouchCapture::sharedTouchCapture()->forgetLastTouchTarget(node);
}
bool SGDirector::cancelTouchesOf(SGNode* node, int notify) {
    return SGTouchCapture::sharedTouchCapture()->cancelTouchesOf(node, notify);
}
void SGDirector::cancelAllCapturedTouches(int notify) {
    SGTouchCapture::sharedTouchCapture()->cancelAllCapturedTouches(notify);
}
bool SGDirector::isCapturingTouch(SGNode* node) {
    return SGTouchCapture::sharedTouchCapture()->isCapturingTouch(node);
}
void SGDirector::setTouchCaptureEnabled(bool enabled) {
    SGTouchCapture::sharedTouchCapture()->setTouchCaptureEnabled(enabled);
}
void SGDirector::dispatchCapturedTouch(SGNode* node, int phase, SGTouch* touch, SGEvent* event) {
    SGTouchCapture::sharedTouchCapture()->dispatchCapturedTouch(node, phase, touch, event);
}
SGNode* SGDirector::getCapturingNode() {
    return SGTouchCapture::sharedTouchCapture()->getCapturingNode();
}
SGNode* SGDirector::getLastTouchEndedNode() {
    return SGTouchCapture::sharedTouchCapture()->getLastTouchEndedNode();
}
void SGDirector::setLastTouchEndedNode(SGNode* node) {
    SGTouchCapture::sharedTouchCapture()->setLastTouchEndedNode(node);
}
bool SGDirector::isTouchBeganLastFrame() {
    return SGTouchCapture::sharedTouchCapture()->isTouchBeganLastFrame();
}
bool SGDirector::isTouchEndedLastFrame() {
    return SGTouchCapture::sharedTouchCapture()->isTouchEndedLastFrame();
}
void SGDirector::setTouchPhaseListener(SGTouchEventListener* listener) {
    SGTouchCapture::sharedTouchCapture()->setTouchPhaseListener(listener);
}

// ---- SGDisplayLinkDirector ----------------------------------------------------

void SGDisplayLinkDirector::mainLoop() {
    if (m_bPurgeDirecotorInNextLoop) {
        // Cleared before the purge, because purgeDirector() may destroy this object and nothing
        // may be written to it afterwards. The flag is tested before m_bInvalid, so end() works on
        // a stopped loop too.
        m_bPurgeDirecotorInNextLoop = false;
        purgeDirector();
    } else if (!m_bInvalid) {
        drawScene();
        // Ends the life of what was autoreleased during the frame; anything needed in the next
        // frame must have been retained.
        SGPoolManager::sharedPoolManager()->pop();
    }
}

void SGDisplayLinkDirector::setAnimationInterval(double dValue) {
    m_dAnimationInterval = dValue;
    // A running loop is restarted to pass the new interval on, which also restarts the clock. A
    // stopped loop stays stopped and picks the value up in startAnimation().
    if (!m_bInvalid) {
        stopAnimation();
        startAnimation();
    }
}

void SGDisplayLinkDirector::startAnimation() {
    // Otherwise the first delta would include all the time the loop stood still.
    SGTime::gettimeofdaySG(m_pLastUpdate);
    m_bInvalid = false;
    // Installed hooks take the place of the platform caller, so only one of them is given the
    // interval.
    if (SGDirectorApplicationHooks* hooks = getApplicationHooks()) {
        hooks->setAnimationInterval(m_dAnimationInterval);
    } else {
        SGDirectorCaller::sharedDirectorCaller()->setAnimationInterval(m_dAnimationInterval);
    }
}

void SGDisplayLinkDirector::stopAnimation() {
    // Only a flag: mainLoop() may still be called and then draws nothing, but it still carries out
    // a requested purge.
    m_bInvalid = true;
}

}  // namespace sg2d

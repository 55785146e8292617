// The one object that runs the engine: it owns the scheduler, the action
// manager and the input dispatchers, holds the scene stack and the running
// scene, turns the clock into the per-frame time step, draws one frame per
// display refresh, maps the game's design resolution onto the frame and
// keeps the draw-call statistics.
//
//   SGDirector* d = SGDirector::sharedDirector();
//   d->setOpenGLView(&SGEGLView::sharedOpenGLView());
//   d->setDesignResolution(800, 480, 5, 1.2f);
//   d->setAnimationInterval(1.0 / 30);
//   d->setProjection(kSGDirectorProjection2D);
//   d->runWithScene(firstScene);
//   ... the frame clock calls d->mainLoop() once per frame ...
//
// The only concrete director is SGDisplayLinkDirector (created by
// sharedDirector). Time comes from SGTime, so tests can drive the loop on a
// controlled clock. Main thread only.
#pragma once

#include <string>

#include "engine/base/SGObject.h"
#include "engine/base/SGPoint.h"
#include "engine/base/SGSize.h"
#include "engine/platform/SGTime.h"
#include "engine/shaders/SGGLStateCache.h"

namespace sg2d {

class SGAccelerometer;
class SGActionManager;
class SGArray;
class SGEGLView;
class SGEvent;
class SGKeypadDispatcher;
class SGNode;
class SGScene;
class SGScheduler;
class SGSet;
class SGTouch;
class SGTouchDispatcher;
class SGTouchEventListener;

enum {
    kSGDirectorProjection2D = 0,
    kSGDirectorProjection3D = 1,
    kSGDirectorProjectionCustom = 2,
    kSGDirectorProjectionDefault = kSGDirectorProjection3D,
};

// Design-resolution policies of setDesignResolution.
enum {
    kSGDesignPolicyNone = 0,
    kSGDesignPolicyDesignIsFrame = 1,
    kSGDesignPolicyShowAll = 2,
    kSGDesignPolicyFitWidth = 3,
    kSGDesignPolicyFitHeight = 4,
    kSGDesignPolicyFixedScale = 5,
};

// The calls the director makes up into the application object. The
// application registers itself; without one, the animation interval goes
// straight to the display-link caller and there is no per-frame hook.
class SGDirectorApplicationHooks {
public:
    virtual ~SGDirectorApplicationHooks() = default;
    virtual void setAnimationInterval(double interval) = 0;
    virtual void onUpdate() = 0;
};

// Something the frame loop asks once per drawn frame to draw the statistics
// (the labels live above the engine core); optional.
class SGDirectorStatsDrawer {
public:
    virtual ~SGDirectorStatsDrawer() = default;
    virtual void drawStats(float framesPerSecond, float secondsPerFrame, uint32_t drawCalls) = 0;
};

class SGDirector : public SGObject, public TypeInfo {
public:
    SGDirector();
    ~SGDirector() override;

    static SGDirector* sharedDirector();
    // The singleton when it exists, without creating it.
    static SGDirector* peekSharedDirector();

    virtual bool init();
    uint32_t getClassTypeInfo() override;

    virtual void setAnimationInterval(double dValue) = 0;
    virtual void stopAnimation() = 0;
    virtual void startAnimation() = 0;
    virtual void mainLoop() = 0;

    virtual SGScheduler* getScheduler();
    virtual void setScheduler(SGScheduler* pScheduler);
    virtual SGActionManager* getActionManager();
    virtual void setActionManager(SGActionManager* pActionManager);
    virtual SGTouchDispatcher* getTouchDispatcher();
    virtual void setTouchDispatcher(SGTouchDispatcher* pTouchDispatcher);
    virtual SGKeypadDispatcher* getKeypadDispatcher();
    virtual void setKeypadDispatcher(SGKeypadDispatcher* pKeypadDispatcher);
    virtual SGAccelerometer* getAccelerometer();
    virtual void setAccelerometer(SGAccelerometer* pAccelerometer);
    virtual float getDeltaTime();
    virtual bool isExtraStatsShown();
    virtual void setExtraStatsShown(bool shown);

    void applyConfiguration();

    // Scenes
    void runWithScene(SGScene* pScene);
    void replaceScene(SGScene* pScene);
    SGScene* getRunningScene() { return m_pRunningScene; }
    SGScene* getNextScene() { return m_pNextScene; }
    bool isSendCleanupToScene() { return m_bSendCleanupToScene; }

    void pause();
    void resume();
    bool isPaused() { return m_bPaused; }
    [[noreturn]] void exitApplication();
    // Tells the application object the process is about to end, so that it
    // saves; the shell calls it when its frame loop stops.
    static void notifyApplicationWillTerminate();
    // Asks the next main-loop turn to tear the director down.
    void end();

    // One frame.
    void drawScene();

    // View and resolution
    SGEGLView* getOpenGLView() { return m_pobOpenGLView; }
    void setOpenGLView(SGEGLView* pobOpenGLView);
    void setGLDefaultValues();
    void setProjection(int kProjection);
    int getProjection() { return m_eProjection; }
    void setDesignResolution(float width, float height, int policy, float scale);
    void applyDesignTransform();
    SGPoint convertViewToDesign(const SGPoint& viewPoint);
    void setScissorInDesign(float x, float y, float w, float h);

    SGSize getWinSize() { return m_obDesignSize; }
    SGSize getFrameSize() { return m_obFrameSize; }
    const SGSize& getViewportSize() { return m_obViewportSize; }
    const SGPoint& getViewportOrigin() { return m_obViewportOrigin; }
    bool isViewportSet() { return m_bViewportSet; }
    int getResolutionPolicy() { return m_nResolutionPolicy; }
    SGPoint getVisibleOrigin();
    float getContentScaleFactor() { return m_fContentScaleFactor; }
    float getSecondsPerFrame() { return m_fSecondsPerFrame; }
    float getFrameRate() { return m_fFrameRate; }
    SGSize getWinSizeInPoints() { return m_obWinSizeInPoints; }
    void setWinSizeInPoints(const SGSize& size) { m_obWinSizeInPoints = size; }

    double getAnimationInterval() { return m_dAnimationInterval; }
    uint32_t getTotalFrames() { return m_uTotalFrames; }
    bool isDisplayStats() { return m_bDisplayStats; }
    void setDisplayStats(bool bDisplayStats) { m_bDisplayStats = bDisplayStats; }
    int getLayoutTextMode() { return m_nLayoutTextMode; }
    void setLayoutTextMode(int mode) { m_nLayoutTextMode = mode; }
    void setExtraStatsText(const std::string& text) { m_sExtraStatsText = text; }
    const std::string& getExtraStatsText() { return m_sExtraStatsText; }
    void setNextDeltaTimeZero(bool bNextDeltaTimeZero) { m_bNextDeltaTimeZero = bNextDeltaTimeZero; }

    void createStatsLabel();
    void showStats();
    void drawExtraStats();
    void dropCachedData();
    void purgeDirector();

    // Upward seams, installed by the layers above the engine core.
    static void setApplicationHooks(SGDirectorApplicationHooks* hooks);
    // Called at the start of every frame, before its actions and scheduled
    // updates run (null: none): what came in before it is the frame's input.
    static void setFrameStartHook(void (*hook)());
    static SGDirectorApplicationHooks* getApplicationHooks();
    void setStatsDrawer(SGDirectorStatsDrawer* drawer) { m_pStatsDrawer = drawer; }
    // Runs once, at the first view set-up (the texture layer's compressed-
    // texture probe).
    static void setGLCapabilityProbe(void (*probe)());

    // Touch capture (kept by SGTouchCapture); the dispatcher calls
    // handleTouches first for every phase.
    bool handleTouches(SGSet* pTouches, SGEvent* pEvent, int phase);
    void addTouchListener(SGNode* node);
    void removeTouchListener(SGNode* node);
    void removeTouchListenerAndCapture(SGNode* node);
    void removeAllTouchListeners();
    void forgetLastTouchTarget(SGNode* node);
    bool cancelTouchesOf(SGNode* node, int notify);
    void cancelAllCapturedTouches(int notify);
    bool isCapturingTouch(SGNode* node);
    void setTouchCaptureEnabled(bool enabled);
    void dispatchCapturedTouch(SGNode* node, int phase, SGTouch* touch, SGEvent* event);
    SGNode* getCapturingNode();
    SGNode* getLastTouchEndedNode();
    void setLastTouchEndedNode(SGNode* node);
    bool isTouchBeganLastFrame();
    bool isTouchEndedLastFrame();
    void setTouchPhaseListener(SGTouchEventListener* listener);

protected:
    void calculateDeltaTime();
    void setNextScene();

    SGScheduler* m_pScheduler;
    SGActionManager* m_pActionManager;
    SGTouchDispatcher* m_pTouchDispatcher;
    SGKeypadDispatcher* m_pKeypadDispatcher;
    SGAccelerometer* m_pAccelerometer;
    float m_fDeltaTime;
    bool m_bPurgeDirecotorInNextLoop;
    SGEGLView* m_pobOpenGLView;
    double m_dAnimationInterval;
    double m_dOldAnimationInterval;
    bool m_bDisplayStats;
    float m_fAccumDt;
    float m_fFrameRate;
    SGNode* m_pFPSLabel;
    SGNode* m_pSPFLabel;
    SGNode* m_pDrawsLabel;
    bool m_bPaused;
    uint32_t m_uTotalFrames;
    uint32_t m_uFrames;
    float m_fSecondsPerFrame;
    SGScene* m_pRunningScene;
    SGScene* m_pNextScene;
    bool m_bSendCleanupToScene;
    SGArray* m_pobScenesStack;
    sg_timeval* m_pLastUpdate;
    bool m_bNextDeltaTimeZero;
    int m_eProjection;
    SGSize m_obWinSizeInPoints;
    float m_fContentScaleFactor;
    char* m_pszFPS;
    int m_nLayoutTextMode;
    bool m_bExtraStatsShown;
    SGNode* m_pExtraStatsLabel;
    std::string m_sExtraStatsText;
    SGSize m_obViewportSize;
    bool m_bViewportSet;
    int m_nResolutionPolicy;
    SGPoint m_obViewportOrigin;
    SGSize m_obFrameSize;
    SGSize m_obDesignSize;
    SGDirectorStatsDrawer* m_pStatsDrawer;
};

// Draws from the frame clock's calls; `invalid` stops the drawing without
// stopping the clock.
class SGDisplayLinkDirector : public SGDirector {
public:
    SGDisplayLinkDirector() : m_bInvalid(false) {}

    void mainLoop() override;
    void setAnimationInterval(double dValue) override;
    void startAnimation() override;
    void stopAnimation() override;

    bool isInvalid() const { return m_bInvalid; }

protected:
    bool m_bInvalid;
};

}  // namespace sg2d

/*
 * Runs two scenes side by side and drives their enter and exit calls in place of the director.
 * Initialisation takes a reference to each scene, and onEnter starts the incoming one while
 * touches are off. A subclass animates both and calls finish, which resets them and schedules
 * setNewScene. That asks the director to replace the transition, whose onExit then completes the
 * exit of one scene and the entry of the other.
 */
#include "engine/layers_scenes/SGTransitionScene.h"

#include "engine/base/SGCamera.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/touch/SGTouchDispatcher.h"

namespace sg2d {

namespace {

void setTouchDispatch(bool on) {
    if (SGTouchDispatcher* dispatcher = SGDirector::sharedDirector()->getTouchDispatcher())
        dispatcher->setDispatchEvents(on);
}

// Undoes whatever the animation left on a scene, camera included, so that it can be shown normally
// afterwards.
void resetScene(SGScene* scene, bool visible) {
    scene->setVisible(visible);
    scene->setPosition(SGPoint(0.f, 0.f));
    scene->setScale(1.f);
    scene->setRotation(0.f);
    scene->getCamera()->restore();
}

}  // namespace

SGTransitionScene::SGTransitionScene()
    : m_pInScene(nullptr),
      m_pOutScene(nullptr),
      m_fDuration(0.f),
      m_bIsInSceneOnTop(false),
      m_bIsSendCleanupToScene(false) {}

SGTransitionScene::~SGTransitionScene() {
    SG_SAFE_RELEASE_NULL(m_pInScene);
    SG_SAFE_RELEASE_NULL(m_pOutScene);
}

SGTransitionScene* SGTransitionScene::create(float duration, SGScene* scene) {
    SGTransitionScene* transition = new SGTransitionScene();
    if (!transition->initWithDuration(duration, scene)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool SGTransitionScene::initWithDuration(float duration, SGScene* scene) {
    if (!scene) {
        SGLog("SGTransitionScene: no incoming scene");
        return false;
    }
    if (!SGScene::init()) return false;
    m_fDuration = duration;
    // Retain comes before release so that passing in the scene already held cannot destroy it in
    // between.
    SG_SAFE_RETAIN(scene);
    SG_SAFE_RELEASE(m_pInScene);
    m_pInScene = scene;

    SGScene* out = SGDirector::sharedDirector()->getRunningScene();
    if (out) {
        // Both branches leave the transition owning one reference: retain adds it for a running
        // scene, and new supplies it for the blank one. The blank scene also lets the other
        // methods use m_pOutScene without a null check.
        out->retain();
    } else {
        out = new SGScene();
        out->init();
    }
    SG_SAFE_RELEASE(m_pOutScene);
    m_pOutScene = out;

    if (m_pInScene == m_pOutScene) {
        // A scene cannot be shown going out and coming in at once.
        SGLog("SGTransitionScene: the incoming scene is already running");
        return false;
    }
    // Runs after both scenes are stored, so an override may look at them when choosing the drawing
    // order.
    sceneOrder();
    return true;
}

void SGTransitionScene::sceneOrder() { m_bIsInSceneOnTop = true; }

void SGTransitionScene::draw() {
    SGScene::draw();
    if (m_bIsInSceneOnTop) {
        // The scene visited last is painted over the other. They are held as members and not added
        // as children, so they have to be visited by hand.
        m_pOutScene->visit();
        m_pInScene->visit();
    } else {
        m_pInScene->visit();
        m_pOutScene->visit();
    }
}

void SGTransitionScene::onEnter() {
    SGScene::onEnter();
    setTouchDispatch(false);
    // The outgoing scene is only told that its exit has started; its onExit waits for the
    // transition's own. The incoming scene enters fully here, but its onEnterTransitionDidFinish
    // is held back until onExit.
    m_pOutScene->onExitTransitionDidStart();
    m_pInScene->onEnter();
}

void SGTransitionScene::onExit() {
    SGScene::onExit();
    setTouchDispatch(true);
    m_pOutScene->onExit();
    SGScene* next = SGDirector::sharedDirector()->getNextScene();
    if (next && next != m_pInScene && m_pInScene->isRunning()) {
        // Replaced by another scene before the hand-over: the incoming scene
        // is never shown, so it must not stay running (and registered for
        // input) behind the new one, nor keep the animation that would call
        // this transition back; both scenes are abandoned here.
        m_pInScene->stopAllActions();
        m_pOutScene->stopAllActions();
        m_pInScene->onExit();
        return;
    }
    m_pInScene->onEnterTransitionDidFinish();
}

void SGTransitionScene::cleanup() {
    SGScene::cleanup();
    // The flag is false until setNewScene copies it from the director.
    if (m_bIsSendCleanupToScene) m_pOutScene->cleanup();
}

void SGTransitionScene::finish() {
    resetScene(m_pInScene, true);
    resetScene(m_pOutScene, false);
    // The replacement is left to the scheduler because finish is called from inside a running
    // action, and replacing the scene there would pull the nodes out from under it.
    schedule(schedule_selector(SGTransitionScene::setNewScene), 0.f);
}

void SGTransitionScene::setNewScene(float) {
    // Unscheduling first makes this a one-time call.
    unschedule(schedule_selector(SGTransitionScene::setNewScene));
    SGDirector* director = SGDirector::sharedDirector();
    // Copied before replaceScene so that the value is in place when cleanup reads it.
    m_bIsSendCleanupToScene = director->isSendCleanupToScene();
    director->replaceScene(m_pInScene);
    // finish hid the outgoing scene. Its visibility is restored in case another owner keeps it and
    // shows it again.
    m_pOutScene->setVisible(true);
}

SGTransitionSceneOriented::SGTransitionSceneOriented() : m_eOrientation(kSGTransitionOrientationLeftOver) {}

SGTransitionSceneOriented::~SGTransitionSceneOriented() = default;

bool SGTransitionSceneOriented::initWithDuration(float duration, SGScene* scene, int orientation) {
    // A transition without its scenes would crash on entry: report failure.
    if (!SGTransitionScene::initWithDuration(duration, scene)) return false;
    m_eOrientation = orientation;
    return true;
}

}  // namespace sg2d

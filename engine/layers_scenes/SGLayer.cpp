/*
 * Connects a node to touch, accelerometer and keypad input and passes the events on to a script
 * when the layer has one. Each input has an enabled flag that can be set at any time, but
 * registration takes place only while the layer is running: the setters act at once on a running
 * layer, and otherwise onEnter does it from the flags. onExit takes the registrations back and
 * leaves the flags, so a layer that enters again gets its input back. Event methods return early,
 * or answer with a default, when the script type is 0.
 */
#include "engine/layers_scenes/SGLayer.h"

#include "engine/base/SGDirector.h"
#include "engine/keypad/SGKeypadDispatcher.h"
#include "engine/platform/SGAccelerometerDispatcher.h"
#include "engine/script/SGScriptEngineManager.h"
#include "engine/script/SGScriptEngineProtocol.h"
#include "engine/script/SGTouchScriptHandlerEntry.h"
#include "engine/touch/SGTouchDispatcher.h"

namespace sg2d {

namespace {

// The result can be null when no engine is set, so callers test it before use.
SGScriptEngineProtocol* scriptEngine() {
    return SGScriptEngineManager::sharedManager()->getScriptEngine();
}

}  // namespace

SGLayer::SGLayer()
    : m_bTouchEnabled(false),
      m_bAccelerometerEnabled(false),
      m_bKeypadEnabled(false),
      m_pScriptTouchHandlerEntry(nullptr),
      m_pScriptKeypadHandlerEntry(nullptr),
      m_pScriptAccelerateHandlerEntry(nullptr),
      m_nTouchPriority(0),
      m_eTouchMode(kSGTouchesAllAtOnce) {
    // The layer's position refers to its lower left corner, while the anchor set below stays the
    // centre for scaling and rotation.
    m_bIgnoreAnchorPointForPosition = true;
    setAnchorPoint(SGPoint(0.5f, 0.5f));
}

SGLayer::~SGLayer() {
    // A layer torn down without its onExit (its running parent destroyed
    // outright) must not stay the accelerometer's delegate.
    AccelerometerDispatcher* accelerometer = AccelerometerDispatcher::sharedAccelerometerDispather();
    // Cleared only if this layer is the current delegate, so another layer's registration
    // survives.
    if (accelerometer->delegate_() == static_cast<SGAccelerometerDelegate*>(this)) accelerometer->addDelegate(nullptr);
    SG_SAFE_RELEASE_NULL(m_pScriptTouchHandlerEntry);
    SG_SAFE_RELEASE_NULL(m_pScriptKeypadHandlerEntry);
    SG_SAFE_RELEASE_NULL(m_pScriptAccelerateHandlerEntry);
}

SGLayer* SGLayer::create() {
    SGLayer* layer = new SGLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Makes the layer as large as the window. The flags are written directly, not through the setters,
// so no dispatcher is contacted; the keypad flag is left alone.
bool SGLayer::init() {
    SGDirector* director = SGDirector::sharedDirector();
    if (!director) return false;
    setContentSize(director->getWinSize());
    m_bTouchEnabled = false;
    m_bAccelerometerEnabled = false;
    return true;
}

// --- touches ----------------------------------------------------------------

void SGLayer::registerWithTouchDispatcher() {
    SGTouchDispatcher* dispatcher = SGDirector::sharedDirector()->getTouchDispatcher();
    if (!dispatcher) return;
    // A script handler entry takes precedence over the layer's own touch mode and priority.
    if (m_pScriptTouchHandlerEntry) {
        if (m_pScriptTouchHandlerEntry->isMultiTouches()) {
            // Multi-touch handlers are registered with priority 0; the entry's priority and
            // swallow flag count only for single touches.
            dispatcher->addStandardDelegate(this, 0);
        } else {
            dispatcher->addTargetedDelegate(this, m_pScriptTouchHandlerEntry->getPriority(),
                                            m_pScriptTouchHandlerEntry->getSwallowsTouches());
        }
        return;
    }
    if (m_eTouchMode != kSGTouchesAllAtOnce) {
        // m_nTouchPriority matters only in this mode, where the layer also asks to swallow
        // touches; all-at-once layers are registered with 0.
        dispatcher->addTargetedDelegate(this, m_nTouchPriority, true);
    } else {
        dispatcher->addStandardDelegate(this, 0);
    }
}

// Replaces a previous entry and retains the new one. It does not contact the dispatcher: the entry
// is read the next time the layer registers, so set it before touch is enabled or the layer
// enters.
void SGLayer::registerScriptTouchHandler(int handler, bool isMultiTouches, int priority, bool swallowsTouches) {
    unregisterScriptTouchHandler();
    m_pScriptTouchHandlerEntry = SGTouchScriptHandlerEntry::create(handler, isMultiTouches, priority, swallowsTouches);
    SG_SAFE_RETAIN(m_pScriptTouchHandlerEntry);
}

void SGLayer::unregisterScriptTouchHandler() { SG_SAFE_RELEASE_NULL(m_pScriptTouchHandlerEntry); }

bool SGLayer::isTouchEnabled() { return m_bTouchEnabled; }

// The early return keeps a running layer from being registered twice. A layer that is not running
// just records the flag for onEnter.
void SGLayer::setTouchEnabled(bool enabled) {
    if (m_bTouchEnabled == enabled) return;
    m_bTouchEnabled = enabled;
    if (!m_bRunning) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else if (SGTouchDispatcher* dispatcher = SGDirector::sharedDirector()->getTouchDispatcher()) {
        dispatcher->removeDelegate(this);
    }
}

void SGLayer::setTouchMode(int mode) {
    if (m_eTouchMode == mode) return;
    m_eTouchMode = mode;
    // The mode is read at registration, so a running layer has to leave the dispatcher and
    // register again. On a layer that is not running, the two calls only flip the flag and restore
    // it.
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}
int SGLayer::getTouchMode() { return m_eTouchMode; }

void SGLayer::setTouchPriority(int priority) {
    if (m_nTouchPriority == priority) return;
    m_nTouchPriority = priority;
    // Registers again for the same reason as setTouchMode.
    if (m_bTouchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}
int SGLayer::getTouchPriority() { return m_nTouchPriority; }

// Without a script the answer is true. With one, it is true only if there is an engine and the
// script returns a nonzero value, so a missing engine gives false.
bool SGLayer::sgTouchBegan(SGTouch* touch, SGEvent*) {
    if (m_eScriptType == 0) return true;
    SGScriptEngineProtocol* engine = scriptEngine();
    return engine && engine->executeLayerTouchEvent(this, 0, touch) != 0;
}

// The number passed to the engine names the phase: 0 began, 1 moved, 2 ended, 3 cancelled. The
// multi-touch methods below use the same numbers with executeLayerTouchesEvent.
void SGLayer::sgTouchMoved(SGTouch* touch, SGEvent*) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerTouchEvent(this, 1, touch);
}
void SGLayer::sgTouchEnded(SGTouch* touch, SGEvent*) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerTouchEvent(this, 2, touch);
}
void SGLayer::sgTouchCancelled(SGTouch* touch, SGEvent*) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerTouchEvent(this, 3, touch);
}
void SGLayer::sgTouchesBegan(SGSet* touches, SGEvent*) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerTouchesEvent(this, 0, touches);
}
void SGLayer::sgTouchesMoved(SGSet* touches, SGEvent*) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerTouchesEvent(this, 1, touches);
}
void SGLayer::sgTouchesEnded(SGSet* touches, SGEvent*) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerTouchesEvent(this, 2, touches);
}
void SGLayer::sgTouchesCancelled(SGSet* touches, SGEvent*) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerTouchesEvent(this, 3, touches);
}

// --- accelerometer ----------------------------------------------------------

bool SGLayer::isAccelerometerEnabled() { return m_bAccelerometerEnabled; }

// Disabling a running layer sets the delegate to null without checking whose it is.
void SGLayer::setAccelerometerEnabled(bool enabled) {
    if (m_bAccelerometerEnabled == enabled) return;
    m_bAccelerometerEnabled = enabled;
    if (!m_bRunning) return;
    if (SGAccelerometer* accelerometer = SGDirector::sharedDirector()->getAccelerometer())
        accelerometer->setDelegate(enabled ? this : nullptr);
}

void SGLayer::setAccelerometerInterval(double interval) {
    // The interval is not stored. A call before the layer is enabled and running has no effect and
    // must be repeated afterwards.
    if (!m_bAccelerometerEnabled || !m_bRunning) return;
    if (SGAccelerometer* accelerometer = SGDirector::sharedDirector()->getAccelerometer())
        accelerometer->setAccelerometerInterval(static_cast<float>(interval));
}

void SGLayer::didAccelerate(AccelerationSample* sample) {
    if (m_eScriptType == 0) return;
    if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeAccelerometerEvent(this, sample);
}

// --- keypad -----------------------------------------------------------------

bool SGLayer::isKeypadEnabled() { return m_bKeypadEnabled; }

// Follows the same scheme as setTouchEnabled: act at once when running, otherwise leave the
// registration to onEnter.
void SGLayer::setKeypadEnabled(bool enabled) {
    if (m_bKeypadEnabled == enabled) return;
    m_bKeypadEnabled = enabled;
    if (!m_bRunning) return;
    if (SGKeypadDispatcher* keypad = SGDirector::sharedDirector()->getKeypadDispatcher()) {
        if (enabled) {
            keypad->addDelegate(this);
        } else {
            keypad->removeDelegate(this);
        }
    }
}

void SGLayer::keyBackClicked() {
    // The back key reaches the engine for script type 2 even without a handler entry, whereas the
    // menu key below requires the entry. The engine receives 1 for back and 2 for menu.
    if (m_pScriptKeypadHandlerEntry || m_eScriptType == 2) {
        if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerKeypadEvent(this, 1);
    }
}

void SGLayer::keyMenuClicked() {
    if (m_pScriptKeypadHandlerEntry) {
        if (SGScriptEngineProtocol* engine = scriptEngine()) engine->executeLayerKeypadEvent(this, 2);
    }
}

// --- lifecycle --------------------------------------------------------------

void SGLayer::onEnter() {
    SGDirector* director = SGDirector::sharedDirector();
    // Touches are registered before the base class enters, the accelerometer and keypad after it.
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    SGNode::onEnter();
    if (m_bAccelerometerEnabled) {
        if (SGAccelerometer* accelerometer = director->getAccelerometer()) accelerometer->setDelegate(this);
    }
    if (m_bKeypadEnabled) {
        if (SGKeypadDispatcher* keypad = director->getKeypadDispatcher()) keypad->addDelegate(this);
    }
}

void SGLayer::onExit() {
    SGDirector* director = SGDirector::sharedDirector();
    // The flags must still be set here, as they tell which registrations to undo. Clearing them
    // earlier would leave the layer registered.
    if (m_bTouchEnabled) {
        if (SGTouchDispatcher* dispatcher = director->getTouchDispatcher()) dispatcher->removeDelegate(this);
    }
    if (m_bAccelerometerEnabled) {
        if (SGAccelerometer* accelerometer = director->getAccelerometer()) accelerometer->setDelegate(nullptr);
    }
    if (m_bKeypadEnabled) {
        if (SGKeypadDispatcher* keypad = director->getKeypadDispatcher()) keypad->removeDelegate(this);
    }
    // The base class exits last, after input has been detached.
    SGNode::onExit();
}

void SGLayer::onEnterTransitionDidFinish() {
    // Sets the delegate a second time. If another layer's onExit ran after this layer's onEnter,
    // as can happen when scenes overlap in a transition, it has set the delegate to null, and this
    // layer would get no samples.
    if (m_bAccelerometerEnabled) {
        if (SGAccelerometer* accelerometer = SGDirector::sharedDirector()->getAccelerometer())
            accelerometer->setDelegate(this);
    }
    SGNode::onEnterTransitionDidFinish();
}

}  // namespace sg2d

// The interface through which the engine hands events to an embedded script
// engine. None is installed in this program: every hook asks
// SGScriptEngineManager for the engine first and does nothing without one.
#pragma once

namespace sg2d {

class SGObject;
class SGNode;
class SGNotificationCenter;
class SGAction;
class SGLayer;
class SGSet;
class SGTouch;
struct AccelerationSample;

// Node life-cycle event codes handed to executeNodeEvent.
enum SGScriptNodeEvent {
    kSGNodeOnEnter = 0,
    kSGNodeOnExit = 1,
    kSGNodeOnEnterTransitionDidFinish = 2,
    kSGNodeOnExitTransitionDidStart = 3,
    kSGNodeOnCleanup = 4,
};

// Touch event codes handed to the layer touch events.
enum SGScriptTouchEvent {
    kSGTouchBegan = 0,
    kSGTouchMoved = 1,
    kSGTouchEnded = 2,
    kSGTouchCancelled = 3,
};

// Keypad event codes handed to executeLayerKeypadEvent.
enum SGScriptKeypadEvent {
    kSGKeypadBack = 1,
    kSGKeypadMenu = 2,
};

// Script type 2 makes every destroyed object ask the engine to drop its proxy.
enum SGScriptType {
    kSGScriptTypeNone = 0,
    kSGScriptTypeJavascript = 2,
};

class SGScriptEngineProtocol {
public:
    virtual ~SGScriptEngineProtocol() = default;

    virtual int getScriptType() { return kSGScriptTypeNone; }
    virtual void removeScriptObjectByCCObject(SGObject* object) = 0;
    virtual void removeScriptHandler(int handler) = 0;
    virtual int reallocateScriptHandler(int handler) = 0;
    virtual int executeNodeEvent(SGNode* node, int action) = 0;
    virtual int executeNotificationEvent(SGNotificationCenter* center, const char* name) = 0;
    virtual int executeCallFuncActionEvent(SGAction* action, SGObject* target) = 0;
    virtual int executeSchedule(int handler, float dt, SGNode* node) = 0;
    virtual int executeLayerTouchesEvent(SGLayer* layer, int eventType, SGSet* touches) = 0;
    virtual int executeLayerTouchEvent(SGLayer* layer, int eventType, SGTouch* touch) = 0;
    virtual int executeLayerKeypadEvent(SGLayer* layer, int eventType) = 0;
    virtual int executeAccelerometerEvent(SGLayer* layer, AccelerationSample* acceleration) = 0;
};

}  // namespace sg2d

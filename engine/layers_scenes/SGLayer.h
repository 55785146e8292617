// The node that receives input: touches, accelerometer samples and the back
// and menu keys.
//
// A layer registers with each dispatcher only while it is running and only
// for the inputs whose flag is set; changing a flag (or the touch mode or
// priority) on a running layer registers or unregisters at once, and flags
// set before the layer enters are applied in onEnter. Touch mode 0 takes all
// touches at once (a standard delegate at priority 0), any other mode takes
// them one by one (a targeted delegate that swallows what it claims).
//
//   class MyLayer : public SGLayer {
//       bool sgTouchBegan(SGTouch* t, SGEvent* e) override;   // claim it?
//   };
//   layer->setTouchMode(1);
//   layer->setTouchEnabled(true);
#pragma once

#include "engine/keypad/SGKeypadDelegate.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGAccelerometer.h"
#include "engine/touch/SGTouchDelegate.h"

namespace sg2d {

class SGSet;
class SGScriptHandlerEntry;
class SGTouchScriptHandlerEntry;

enum {
    kSGTouchesAllAtOnce = 0,
    kSGTouchesOneByOne = 1,
};

class SGLayer : public SGNode, public SGTouchDelegate, public SGAccelerometerDelegate, public SGKeypadDelegate {
public:
    SGLayer();
    ~SGLayer() override;

    static SGLayer* create();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool sgTouchBegan(SGTouch* touch, SGEvent* event) override;
    void sgTouchMoved(SGTouch* touch, SGEvent* event) override;
    void sgTouchEnded(SGTouch* touch, SGEvent* event) override;
    void sgTouchCancelled(SGTouch* touch, SGEvent* event) override;
    void sgTouchesBegan(SGSet* touches, SGEvent* event) override;
    void sgTouchesMoved(SGSet* touches, SGEvent* event) override;
    void sgTouchesEnded(SGSet* touches, SGEvent* event) override;
    void sgTouchesCancelled(SGSet* touches, SGEvent* event) override;
    void didAccelerate(AccelerationSample* sample) override;

    virtual void registerWithTouchDispatcher();
    virtual void registerScriptTouchHandler(int handler, bool isMultiTouches, int priority, bool swallowsTouches);
    virtual void unregisterScriptTouchHandler();
    virtual bool isTouchEnabled();
    virtual void setTouchEnabled(bool enabled);
    virtual void setTouchMode(int mode);
    virtual int getTouchMode();
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority();
    virtual bool isAccelerometerEnabled();
    virtual void setAccelerometerEnabled(bool enabled);
    virtual void setAccelerometerInterval(double interval);
    virtual bool isKeypadEnabled();
    virtual void setKeypadEnabled(bool enabled);
    void keyBackClicked() override;
    void keyMenuClicked() override;

    SGTouchScriptHandlerEntry* getScriptTouchHandlerEntry() const { return m_pScriptTouchHandlerEntry; }

protected:
    bool m_bTouchEnabled;
    bool m_bAccelerometerEnabled;
    bool m_bKeypadEnabled;
    SGTouchScriptHandlerEntry* m_pScriptTouchHandlerEntry;
    SGScriptHandlerEntry* m_pScriptKeypadHandlerEntry;
    SGScriptHandlerEntry* m_pScriptAccelerateHandlerEntry;
    int m_nTouchPriority;
    int m_eTouchMode;
};

}  // namespace sg2d

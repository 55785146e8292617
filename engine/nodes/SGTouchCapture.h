// Touch capture: lets a node take a touch when it begins and then receive
// that touch's moves and end directly, ahead of ordinary delegate dispatch.
//
// The touch dispatcher hands every phase to `handleTouches` first (the
// director forwards it here); at began, a short list of listener nodes is
// asked, then the running scene's children from the topmost down, through
// SGNode::hitTestTouchBegan. The first capture ends the handling of the whole
// began event. Moves, ends and cancels of captured touches go to their
// holder and are always passed on to ordinary dispatch as well. Nothing here
// retains the nodes it names; a node drops its entries when it dies.
//
// One instance per process (the director's capture state):
//   SGTouchCapture* c = SGTouchCapture::sharedTouchCapture();
//   c->addTouchListener(panel);
//   bool handled = c->handleTouches(touches, event, 0);  // began
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/base/SGPoint.h"

namespace sg2d {

class SGEvent;
class SGNode;
class SGSet;
class SGTouch;
class SGTouchEventListener;

class SGTouchCapture {
public:
    enum { kPhaseBegan = 0, kPhaseMoved = 1, kPhaseEnded = 2, kPhaseCancelled = 3 };

    static SGTouchCapture* sharedTouchCapture();

    // Back to the state of a new director: no listeners, no captures.
    void reset();

    void addTouchListener(SGNode* node);
    void removeTouchListener(SGNode* node);
    void removeTouchListenerAndCapture(SGNode* node);
    void removeAllTouchListeners();
    void forgetLastTouchTarget(SGNode* node);
    // Drops the first entry held by the node; notify 1 tells the node.
    bool cancelTouchesOf(SGNode* node, int notify);
    void cancelAllCapturedTouches(int notify);
    bool isCapturingTouch(SGNode* node) const;
    void setTouchCaptureEnabled(bool enabled) { m_bCaptureEnabled = enabled; }
    bool isTouchCaptureEnabled() const { return m_bCaptureEnabled; }
    void dispatchCapturedTouch(SGNode* node, int phase, SGTouch* touch, SGEvent* event);
    // Phase 0 began, 1 moved, 2 ended, 3 cancelled. Only a began event can be
    // handled (true); the other phases always answer false.
    bool handleTouches(SGSet* touches, SGEvent* event, int phase);

    // End-of-frame bookkeeping the frame loop runs after drawing.
    void endFrame();

    SGNode* getCapturingNode() const { return m_pCapturingNode; }
    // Design location of the last touch handed out (began or captured).
    const SGPoint& getLastTouchLocation() const { return m_lastTouchLocation; }
    SGNode* getLastTouchEndedNode() const { return m_pLastTouchEndedNode; }
    void setLastTouchEndedNode(SGNode* node) { m_pLastTouchEndedNode = node; }
    bool isTouchBeganThisFrame() const { return m_bTouchBeganThisFrame; }
    bool isTouchBeganLastFrame() const { return m_bTouchBeganLastFrame; }
    bool isTouchEndedThisFrame() const { return m_bTouchEndedThisFrame; }
    bool isTouchEndedLastFrame() const { return m_bTouchEndedLastFrame; }
    SGTouchEventListener* getTouchPhaseListener() const { return m_pTouchPhaseListener; }
    void setTouchPhaseListener(SGTouchEventListener* listener) { m_pTouchPhaseListener = listener; }

    // Who holds the touch, or null.
    SGNode* getCaptureHolder(SGTouch* touch) const;
    size_t getCaptureCount() const { return m_captures.size(); }
    const std::vector<SGNode*>& getTouchListeners() const { return m_listeners; }

    // The small table index of a touch (0 for the first finger).
    static int touchIdOf(SGTouch* touch);

private:
    SGTouchCapture() = default;

    bool beginTouches(SGSet* touches, SGEvent* event);

    std::vector<SGNode*> m_listeners;       // front is asked first
    std::map<SGTouch*, SGNode*> m_captures;  // ordered by the touch's address
    SGNode* m_pCapturingNode = nullptr;
    SGNode* m_pLastTouchEndedNode = nullptr;
    SGPoint m_lastTouchLocation;
    bool m_bCaptureEnabled = true;
    bool m_bTouchBeganThisFrame = false;
    bool m_bTouchBeganLastFrame = false;
    bool m_bTouchEndedThisFrame = false;
    bool m_bTouchEndedLastFrame = false;
    SGTouchEventListener* m_pTouchPhaseListener = nullptr;
};

}  // namespace sg2d

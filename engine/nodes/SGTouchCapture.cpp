/*
 * Routes touches to scene-graph nodes and remembers in m_captures which node holds which touch, so
 * later phases go to the holder without another hit test. A beginning touch is offered first to
 * the registered listeners, then to the children of the running scene. Moved, ended and cancelled
 * phases look the holder up by the touch pointer. Nodes and touches are kept as plain pointers
 * without a retain here, so a node must be taken out of the lists, the map and the remembered
 * pointers before it dies.
 */
#include "engine/nodes/SGTouchCapture.h"

#include <algorithm>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGSet.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/nodes/SGNode.h"
#include "engine/nodes/SGTouchEventListener.h"
#include "engine/touch/SGTouch.h"
#include "engine/touch/SGTouchDelegate.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "engine/touch/SGTouchHandler.h"

namespace sg2d {

SGTouchCapture* SGTouchCapture::sharedTouchCapture() {
    // Never destroyed: nodes that die during process teardown still detach.
    static SGTouchCapture* s_instance = new SGTouchCapture();
    return s_instance;
}

// Drops the captures silently: no holder gets on_ccTouchForceCancel. The phase listener is dropped
// too and has to be set again afterwards.
void SGTouchCapture::reset() {
    m_listeners.clear();
    m_captures.clear();
    m_pCapturingNode = nullptr;
    m_pLastTouchEndedNode = nullptr;
    m_lastTouchLocation = SGPoint();
    m_bCaptureEnabled = true;
    m_bTouchBeganThisFrame = m_bTouchBeganLastFrame = false;
    m_bTouchEndedThisFrame = m_bTouchEndedLastFrame = false;
    m_pTouchPhaseListener = nullptr;
}

int SGTouchCapture::touchIdOf(SGTouch* touch) { return touch ? touch->getID() : 0; }

void SGTouchCapture::addTouchListener(SGNode* node) {
    if (!node) return;
    // Removing first keeps each node in the list once and makes a repeated add a move to the
    // front: with [A, B], adding B gives [B, A]. The front is asked first in beginTouches, so the
    // latest node added has priority.
    removeTouchListener(node);
    m_listeners.insert(m_listeners.begin(), node);
}

void SGTouchCapture::removeTouchListener(SGNode* node) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), node);
    if (it != m_listeners.end()) m_listeners.erase(it);
}

void SGTouchCapture::removeTouchListenerAndCapture(SGNode* node) {
    // Only the current-capture pointer is cleared; entries in m_captures stay until
    // cancelTouchesOf or an end phase erases them.
    if (m_pCapturingNode == node) m_pCapturingNode = nullptr;
    removeTouchListener(node);
}

void SGTouchCapture::removeAllTouchListeners() { m_listeners.clear(); }

void SGTouchCapture::forgetLastTouchTarget(SGNode* node) {
    if (m_pLastTouchEndedNode == node) m_pLastTouchEndedNode = nullptr;
}

// Releases at most one touch per call and returns whether it found one. A node holding two touches
// needs two calls, and a third returns false.
bool SGTouchCapture::cancelTouchesOf(SGNode* node, int notify) {
    for (auto it = m_captures.begin(); it != m_captures.end(); ++it) {
        if (it->second != node) continue;
        SGTouch* touch = it->first;
        if (notify == 1) node->on_ccTouchForceCancel();
        if (m_pLastTouchEndedNode == node) m_pLastTouchEndedNode = nullptr;
        // The hook may have changed the map; erase by key.
        m_captures.erase(touch);
        return true;
    }
    return false;
}

void SGTouchCapture::cancelAllCapturedTouches(int notify) {
    // Take the entries out first: a hook may cancel or capture again.
    std::map<SGTouch*, SGNode*> entries;
    entries.swap(m_captures);
    for (auto& entry : entries) {
        if (notify == 1) entry.second->on_ccTouchForceCancel();
        if (m_pLastTouchEndedNode == entry.second) m_pLastTouchEndedNode = nullptr;
    }
    // Discards whatever the hooks captured during the loop, so the map is empty on return.
    m_captures.clear();
    m_pCapturingNode = nullptr;
}

bool SGTouchCapture::isCapturingTouch(SGNode* node) const {
    for (const auto& entry : m_captures)
        if (entry.second == node) return true;
    return false;
}

SGNode* SGTouchCapture::getCaptureHolder(SGTouch* touch) const {
    auto it = m_captures.find(touch);
    return it == m_captures.end() ? nullptr : it->second;
}

void SGTouchCapture::dispatchCapturedTouch(SGNode* node, int phase, SGTouch* touch, SGEvent* event) {
    if (touch) m_lastTouchLocation = touch->getLocation();
    switch (phase) {
        case kPhaseMoved:
            node->touchMovedCaptured(touch, event);
            break;
        case kPhaseEnded:
            // Set before the callback, so a forgetLastTouchTarget call made inside
            // touchEndedCaptured still takes effect.
            m_pLastTouchEndedNode = node;
            node->touchEndedCaptured(touch, event);
            m_captures.erase(touch);
            m_pCapturingNode = nullptr;
            break;
        case kPhaseCancelled:
            node->touchEndedCaptured(touch, event);
            m_captures.erase(touch);
            break;
        default:
            break;
    }
}

// Meant to run once per frame: a second call would overwrite the last-frame flags with false. Each
// copy must come before its clear, or the flag would be lost.
void SGTouchCapture::endFrame() {
    m_bTouchBeganLastFrame = m_bTouchBeganThisFrame;
    m_bTouchBeganThisFrame = false;
    m_bTouchEndedLastFrame = m_bTouchEndedThisFrame;
    m_bTouchEndedThisFrame = false;
}

bool SGTouchCapture::beginTouches(SGSet* touches, SGEvent* event) {
    m_bTouchBeganThisFrame = true;
    if (m_pTouchPhaseListener) m_pTouchPhaseListener->onAnyTouchBegan();

    SGDirector* director = SGDirector::sharedDirector();
    // The switch gates only this listener pass; the scene pass below runs either way.
    if (m_bCaptureEnabled && touches) {
        for (SGObject* object : *touches) {
            SGTouch* touch = static_cast<SGTouch*>(object);
            m_lastTouchLocation = touch->getLocation();
            size_t i = 0;
            while (i < m_listeners.size()) {
                SGNode* node = m_listeners[i];
                SGScene* scene = director->getRunningScene();
                if (!scene || !scene->findParentOf(node)) {
                    // The next listener slides into slot i, so i stays put. With [A, B, C] and B
                    // outside the running scene, erasing at 1 brings C to 1, and it is asked next.
                    m_listeners.erase(m_listeners.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                if (SGNode* hit = node->hitTestTouchBegan(touch, event)) {
                    m_pCapturingNode = hit;
                    m_captures[touch] = hit;
                    return true;
                }
                // Reached when the hit test found no taker. A touch claimed here goes into the
                // dispatcher's targeted handler, not into m_captures, so handleTouches finds no
                // holder for its later phases.
                if (SGTouchDelegate* delegate = dynamic_cast<SGTouchDelegate*>(node)) {
                    if (delegate->sgTouchBegan(touch, event)) {
                        SGTouchDispatcher* dispatcher = director->getTouchDispatcher();
                        SGTouchHandler* handler = dispatcher ? dispatcher->findHandler(delegate) : nullptr;
                        if (SGTargetedTouchHandler* targeted = dynamic_cast<SGTargetedTouchHandler*>(handler))
                            targeted->getClaimedTouches()->addObject(touch);
                        m_pCapturingNode = nullptr;
                        return true;
                    }
                }
                ++i;
            }
        }
    }

    SGScene* scene = director->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0 || !touches || touches->count() == 0) return false;

    bool handled = false;
    for (SGObject* object : *touches) {
        SGTouch* touch = static_cast<SGTouch*>(object);
        m_lastTouchLocation = touch->getLocation();
        SGArray* children = scene->getChildren();
        // Children are sorted by z order, so counting down asks the topmost first. If a hit test
        // at i = 4 shrinks five children to two, indexes 3 and 2 are skipped and the search
        // resumes at 1.
        for (int i = static_cast<int>(children->count()) - 1; i >= 0; --i) {
            // A hit test may change the tree; never index past the end.
            if (static_cast<uint32_t>(i) >= children->count()) continue;
            SGNode* child = static_cast<SGNode*>(children->objectAtIndex(static_cast<uint32_t>(i)));
            if (!child) break;
            SGNode* hit = child->hitTestTouchBegan(touch, event);
            if (!hit) continue;
            if (isCapturingTouch(hit) && !hit->isMultiCapture()) {
                // A second finger on a single-capture holder is refused, and
                // the event still counts as handled.
                handled = true;
                // The search goes on to the children below, so one of them may still capture this
                // touch.
                continue;
            }
            m_captures[touch] = hit;
            m_pCapturingNode = hit;
            // The first capture ends the whole call; the remaining touches of the set are not
            // tested.
            return true;
        }
    }
    return handled;
}

bool SGTouchCapture::handleTouches(SGSet* touches, SGEvent* event, int phase) {
    if (phase == kPhaseBegan) return beginTouches(touches, event);

    if (phase == kPhaseEnded) {
        m_bTouchEndedThisFrame = true;
        if (m_pTouchPhaseListener) m_pTouchPhaseListener->onAnyTouchEnded();
    }
    SGScene* scene = SGDirector::sharedDirector()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0 || !touches || touches->count() == 0) return false;

    for (SGObject* object : *touches) {
        SGTouch* touch = static_cast<SGTouch*>(object);
        // Looked up afresh for each touch, because a callback for an earlier one may have changed
        // the map.
        auto it = m_captures.find(touch);
        if (it != m_captures.end()) dispatchCapturedTouch(it->second, phase, touch, event);
    }
    // False even when a holder received the touch; only the began phase reports handling.
    return false;
}

}  // namespace sg2d

/*
 * Passes the node the action runs on to its callback, then to the script event. It keeps its own
 * callback pointer beside the inherited one and relies on SGCallFunc for the retained target, the
 * handler and the update that leads to execute.
 */
#include "engine/actions/SGCallFuncN.h"

#include "engine/nodes/SGNode.h"

namespace sg2d {

SGCallFuncN::SGCallFuncN() : m_pCallFuncN(nullptr) {}

SGCallFuncN::~SGCallFuncN() = default;

SGCallFuncN* SGCallFuncN::create(SGObject* selectorTarget, SEL_CallFuncN callback) {
    SGCallFuncN* action = new SGCallFuncN();
    action->initWithTarget(selectorTarget, callback);
    action->autorelease();
    return action;
}

bool SGCallFuncN::initWithTarget(SGObject* selectorTarget, SEL_CallFuncN callback) {
    if (!SGCallFunc::initWithTarget(selectorTarget)) {
        return false;
    }
    m_pCallFuncN = callback;
    return true;
}

uint32_t SGCallFuncN::getClassTypeInfo() {
    static const uint32_t id = sgTypeNameHash("N4sg2d10SGCallFuncE");
    return id;
}

SGObject* SGCallFuncN::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGCallFuncN* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGCallFuncN*>(zone->m_pCopyObject);
    } else {
        copy = new SGCallFuncN();
        zone = newZone = new SGZone(copy);
    }
    SGCallFunc::copyWithZone(zone);
    // The base copy has already set this target, so setting it again returns early without
    // touching the retain count; the call is needed for the node callback.
    copy->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
    delete newZone;
    return copy;
}

void SGCallFuncN::execute() {
    // Locals in the call, as in SGCallFunc::execute.
    SGObject* receiver = m_pSelectorTarget;
    SEL_CallFuncN callback = m_pCallFuncN;
    // Read before the callback runs, so the event below gets the same node even if the callback
    // changes m_pTarget.
    SGNode* node = m_pTarget;
    if (callback && receiver) {
        (receiver->*callback)(node);
    }
    sendScriptEvent(node);
}

}  // namespace sg2d

#include "engine/actions/SGCallFunc.h"

namespace sg2d {

SGCallFunc::SGCallFunc() : m_pSelectorTarget(nullptr), m_nScriptHandler(0), m_pCallFunc(nullptr) {}

SGCallFunc::~SGCallFunc() {
    // No script engine is installed, so no handler is ever allocated here.
    SG_SAFE_RELEASE(m_pSelectorTarget);
}

SGCallFunc* SGCallFunc::create(SGObject* selectorTarget, SEL_CallFunc callback) {
    SGCallFunc* action = new SGCallFunc();
    action->initWithTarget(selectorTarget);
    action->m_pCallFunc = callback;
    action->autorelease();
    return action;
}

void SGCallFunc::setSelectorTarget(SGObject* selectorTarget) {
    if (selectorTarget == m_pSelectorTarget) {
        return;
    }
    SG_SAFE_RETAIN(selectorTarget);
    SG_SAFE_RELEASE(m_pSelectorTarget);
    m_pSelectorTarget = selectorTarget;
}

bool SGCallFunc::initWithTarget(SGObject* selectorTarget) {
    setSelectorTarget(selectorTarget);
    return true;
}

SGObject* SGCallFunc::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGCallFunc* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGCallFunc*>(zone->m_pCopyObject);
    } else {
        copy = new SGCallFunc();
        zone = newZone = new SGZone(copy);
    }
    SGActionInstant::copyWithZone(zone);
    copy->initWithTarget(m_pSelectorTarget);
    copy->m_pCallFunc = m_pCallFunc;
    delete newZone;
    return copy;
}

void SGCallFunc::update(float) { execute(); }

SGFiniteTimeAction* SGCallFunc::reverse() { return SGActionInstant::reverse(); }

void SGCallFunc::execute() {
    if (m_pCallFunc && m_pSelectorTarget) {
        (m_pSelectorTarget->*m_pCallFunc)();
    }
}

}  // namespace sg2d

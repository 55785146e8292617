/*
 * Fires a member-function callback, then an optional script handler, when an instant action is
 * updated. The update passes control to the virtual execute, so a variant can change what is
 * called while target ownership, handler clean-up and copying stay here. The selector target stays
 * retained from initWithTarget until another replaces it or the action is destroyed.
 */
#include "engine/actions/SGCallFunc.h"

#include "engine/script/SGScriptEngineManager.h"
#include "engine/script/SGScriptEngineProtocol.h"

namespace sg2d {

SGCallFunc::SGCallFunc() : m_pSelectorTarget(nullptr), m_nScriptHandler(0), m_pCallFunc(nullptr) {}

SGCallFunc::~SGCallFunc() {
    if (m_nScriptHandler) {
        if (SGScriptEngineProtocol* engine = SGScriptEngineManager::sharedManager()->getScriptEngine()) {
            engine->removeScriptHandler(m_nScriptHandler);
        }
    }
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
    // Retain comes before release because the old target may hold the last reference to the new
    // one; the other order could destroy the object about to be stored.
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
    // A zone that already holds an object comes from a derived copyWithZone that allocated the
    // full-size copy, so this level only fills in its own fields.
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGCallFunc*>(zone->m_pCopyObject);
    } else {
        copy = new SGCallFunc();
        zone = newZone = new SGZone(copy);
    }
    SGActionInstant::copyWithZone(zone);
    copy->initWithTarget(m_pSelectorTarget);
    copy->m_pCallFunc = m_pCallFunc;
    if (m_nScriptHandler > 0) {
        // Each action owns its handler, so the copy gets its own.
        if (SGScriptEngineProtocol* engine = SGScriptEngineManager::sharedManager()->getScriptEngine()) {
            copy->m_nScriptHandler = engine->reallocateScriptHandler(m_nScriptHandler);
        }
    }
    // Still null when the caller supplied the zone, so only a zone made here is deleted.
    delete newZone;
    return copy;
}

void SGCallFunc::update(float) { execute(); }

SGFiniteTimeAction* SGCallFunc::reverse() { return SGActionInstant::reverse(); }

void SGCallFunc::execute() {
    // Locals, not members, in the call: GCC's UB sanitizer miscompiles a
    // member-pointer call whose operands are members of this.
    SGObject* receiver = m_pSelectorTarget;
    SEL_CallFunc callback = m_pCallFunc;
    if (callback && receiver) {
        (receiver->*callback)();
    }
    // Reached even with a null callback or target, so a script handler works on its own.
    sendScriptEvent(nullptr);
}

void SGCallFunc::sendScriptEvent(SGObject* node) {
    if (!m_nScriptHandler) {
        return;
    }
    if (SGScriptEngineProtocol* engine = SGScriptEngineManager::sharedManager()->getScriptEngine()) {
        engine->executeCallFuncActionEvent(this, node);
    }
}

}  // namespace sg2d

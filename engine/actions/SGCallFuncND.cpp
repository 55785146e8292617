/*
 * Passes the node and a raw data pointer to its callback. Target handling and copying build on
 * SGCallFuncN, but execute is replaced whole, so the inherited callbacks are not called from it.
 */
#include "engine/actions/SGCallFuncND.h"

namespace sg2d {

SGCallFuncND::SGCallFuncND() : m_pCallFuncND(nullptr), m_pData(nullptr) {}

SGCallFuncND::~SGCallFuncND() = default;

SGCallFuncND* SGCallFuncND::create(SGObject* selectorTarget, SEL_CallFuncND callback, void* data) {
    SGCallFuncND* action = new SGCallFuncND();
    action->initWithTarget(selectorTarget, callback, data);
    action->autorelease();
    return action;
}

bool SGCallFuncND::initWithTarget(SGObject* selectorTarget, SEL_CallFuncND callback, void* data) {
    if (!SGCallFunc::initWithTarget(selectorTarget)) {
        return false;
    }
    m_pCallFuncND = callback;
    m_pData = data;
    return true;
}

// The qualified name matters: an unqualified call would be virtual and come straight back here
// without end.
uint32_t SGCallFuncND::getClassTypeInfo() { return SGCallFuncN::getClassTypeInfo(); }

SGObject* SGCallFuncND::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGCallFuncND* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGCallFuncND*>(zone->m_pCopyObject);
    } else {
        copy = new SGCallFuncND();
        zone = newZone = new SGZone(copy);
    }
    SGCallFuncN::copyWithZone(zone);
    // Copies the pointer, not what it points to. The original and its copies share one data block,
    // which has to stay valid for as long as a callback may use it.
    copy->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
    delete newZone;
    return copy;
}

void SGCallFuncND::execute() {
    // This variant sends no script event.
    SGObject* receiver = m_pSelectorTarget;
    SEL_CallFuncND callback = m_pCallFuncND;
    SGNode* node = m_pTarget;
    void* data = m_pData;
    if (callback && receiver) {
        (receiver->*callback)(node, data);
    }
}

}  // namespace sg2d

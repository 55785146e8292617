#include "engine/actions/SGAction.h"

namespace sg2d {

SGAction::SGAction() : m_pOriginalTarget(nullptr), m_pTarget(nullptr), m_nTag(kInvalidTag) {}

SGAction::~SGAction() = default;

SGObject* SGAction::copyWithZone(SGZone* zone) {
    SGAction* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGAction*>(zone->m_pCopyObject);
    } else {
        copy = new SGAction();
    }
    // Only the tag belongs to this level; targets are set when the copy starts.
    copy->m_nTag = m_nTag;
    return copy;
}

void SGAction::update(float) {}

bool SGAction::isDone() { return true; }

void SGAction::startWithTarget(SGNode* target) {
    m_pOriginalTarget = target;
    m_pTarget = target;
}

void SGAction::stop() { m_pTarget = nullptr; }

void SGAction::step(float) {}

}  // namespace sg2d

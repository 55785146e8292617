/*
 * Places a node on a cubic curve of offsets, added to a start position that is corrected on every
 * update. Starting records the node's position, and each update compares it with the last position
 * written here, so movement from elsewhere is kept.
 */
#include "engine/actions/SGBezierBy.h"

#include <cmath>

#include "engine/nodes/SGNode.h"

namespace sg2d {

namespace {

// One coordinate of the cubic Bezier through a, b, c, d at t.
float bezierAt(float a, float b, float c, float d, float t) {
    // The four weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 0 only
    // a counts, at t = 1 only d.
    return powf(1.0f - t, 3.0f) * a + 3.0f * t * powf(1.0f - t, 2.0f) * b +
           3.0f * powf(t, 2.0f) * (1.0f - t) * c + powf(t, 3.0f) * d;
}

}  // namespace

SGBezierBy::SGBezierBy() : m_sConfig() {}

SGBezierBy::~SGBezierBy() = default;

SGBezierBy* SGBezierBy::create(float duration, const sgBezierConfig& config) {
    SGBezierBy* action = new SGBezierBy();
    action->initWithDuration(duration, config);
    action->autorelease();
    return action;
}

bool SGBezierBy::initWithDuration(float duration, const sgBezierConfig& config) {
    SGActionInterval::initWithDuration(duration);
    m_sConfig = config;
    return true;
}

SGObject* SGBezierBy::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGBezierBy* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGBezierBy*>(zone->m_pCopyObject);
    } else {
        copy = new SGBezierBy();
        zone = newZone = new SGZone(copy);
    }
    SGActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_sConfig);
    delete newZone;
    return copy;
}

void SGBezierBy::startWithTarget(SGNode* target) {
    SGActionInterval::startWithTarget(target);
    if (target) {
        m_previousPosition = m_startPosition = target->getPosition();
    }
}

void SGBezierBy::update(float t) {
    if (!m_pTarget) {
        return;
    }
    float x = bezierAt(0.0f, m_sConfig.controlPoint_1.x, m_sConfig.controlPoint_2.x, m_sConfig.endPosition.x, t);
    float y = bezierAt(0.0f, m_sConfig.controlPoint_1.y, m_sConfig.controlPoint_2.y, m_sConfig.endPosition.y, t);
    SGPoint current = m_pTarget->getPosition();
    // Whatever moved the node since the last update shifts the start too. If another action added
    // (5, 0), the whole remaining curve moves by (5, 0) instead of overwriting it.
    m_startPosition = m_startPosition + (current - m_previousPosition);
    SGPoint next = m_startPosition + SGPoint(x, y);
    m_pTarget->setPosition(next);
    m_previousPosition = next;
}

SGFiniteTimeAction* SGBezierBy::reverse() {
    sgBezierConfig r;
    r.endPosition = -m_sConfig.endPosition;
    // The control points swap roles and are measured from the old end. End (10, 0) with points (2,
    // 5) and (8, 5) becomes end (-10, 0) with (-2, 5) and (-8, 5).
    r.controlPoint_1 = m_sConfig.controlPoint_2 - m_sConfig.endPosition;
    r.controlPoint_2 = m_sConfig.controlPoint_1 - m_sConfig.endPosition;
    return SGBezierBy::create(m_fDuration, r);
}

}  // namespace sg2d

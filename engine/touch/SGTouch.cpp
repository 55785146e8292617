/*
 * Each update shifts the current view point to the previous one and keeps the first as the start;
 * the design-space getters convert these stored points on demand.
 */
#include "engine/touch/SGTouch.h"

#include "engine/base/SGDirector.h"

namespace sg2d {

SGTouch::SGTouch() : m_nId(0), m_startPointCaptured(false) {}

SGTouch::~SGTouch() = default;

void SGTouch::setTouchInfo(int id, float x, float y) {
    m_nId = id;
    // Must come before the overwrite below, or every delta would be zero.
    m_prevPoint = m_point;
    m_point = SGPoint(x, y);
    if (!m_startPointCaptured) {
        m_startPoint = m_point;
        m_startPointCaptured = true;
    }
}

SGPoint SGTouch::getLocation() const {
    return SGDirector::sharedDirector()->convertViewToDesign(m_point);
}

SGPoint SGTouch::getPreviousLocation() const {
    return SGDirector::sharedDirector()->convertViewToDesign(m_prevPoint);
}

SGPoint SGTouch::getStartLocation() const {
    return SGDirector::sharedDirector()->convertViewToDesign(m_startPoint);
}

// Both points are converted before subtracting, so dragging down gives a negative y.
SGPoint SGTouch::getDelta() const {
    return getLocation() - getPreviousLocation();
}

}  // namespace sg2d

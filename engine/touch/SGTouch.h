// One finger on the screen: a small id (its slot in the view's touch table)
// and its start, current and previous points in view pixels (relative to
// the viewport origin, y pointing down). getLocation() gives design
// coordinates, which every hit test uses.
#pragma once

#include "engine/base/SGObject.h"
#include "engine/base/SGPoint.h"

namespace sg2d {

class SGTouch : public SGObject {
public:
    SGTouch();
    ~SGTouch() override;

    void setTouchInfo(int id, float x, float y);

    SGPoint getLocationInView() const { return m_point; }
    SGPoint getPreviousLocationInView() const { return m_prevPoint; }
    SGPoint getStartLocationInView() const { return m_startPoint; }
    // Design coordinates (y up) through the director's conversion.
    SGPoint getLocation() const;
    SGPoint getPreviousLocation() const;
    SGPoint getStartLocation() const;
    SGPoint getDelta() const;

    int getID() const { return m_nId; }

private:
    int m_nId;
    bool m_startPointCaptured;
    SGPoint m_startPoint;
    SGPoint m_point;
    SGPoint m_prevPoint;
};

}  // namespace sg2d

// A layout label over a fill layer drawn in proportion to a value between a
// minimum and a maximum (health, progress and experience bars).
#pragma once

#include "engine/quorvelsoft/uiedit/UELabel.h"

namespace qv {
class UILayerRect;
}

namespace qv_uiedit {

class UEGauge : public UELabel {
public:
    UEGauge();
    ~UEGauge() override;

    void copyPropertiesTo(sg2d::SGNode* target) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void drawBackground(qv::Graphics2D* g) override;
    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;

    // Whole percent filled, 0 when the range is empty.
    int getFillPercent() const;
    float getMaximum() const { return maximum; }
    float getMinimum() const { return minimum; }
    float getValue() const { return value; }
    int getOrientation() const { return orientation; }
    bool isShowPercent() const { return showPercent; }

protected:
    qv::UILayerRect* fillLayer = nullptr;
    int orientation = 0;
    float maximum = 100;
    float minimum = 1;
    float value = 50;
    bool showPercent = true;
};

}  // namespace qv_uiedit

// A layout button that keeps a checked state, flipped by every completed
// touch, and shows the pressed look while checked.
#pragma once

#include "engine/quorvelsoft/uiedit/UEButton.h"

namespace qv_uiedit {

class UEToggleButton : public UEButton {
public:
    UEToggleButton();
    ~UEToggleButton() override;

    void copyPropertiesTo(sg2d::SGNode* target) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void drawBackground(qv::Graphics2D* g) override;
    void readAttributes(UIEdit* reader, qv::XMLNode* element) override;

    virtual bool isChecked();
    // Only stores the flag; the look follows at the next draw.
    virtual void setChecked(bool c);

protected:
    bool checked = false;
};

}  // namespace qv_uiedit

// A layout button whose name begins with "ditu": an irregular map region
// that takes a touch only where its hit mask is not transparent.
#pragma once

#include "game/ui/UEPButton.h"
#include "game/ui/UEPHitMask.h"

namespace ui {

class UEPPixelButton : public UEPButton {
public:
    UEPPixelButton();
    ~UEPPixelButton() override;
    bool isTouchInside(const qv::TouchEvent* event) override;
    void readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) override;

    UEPHitMask& getHitMask() { return m_mask; }

private:
    UEPHitMask m_mask;
};

}  // namespace ui

// A layout image box whose name begins with "dalu": a map region that takes
// a touch only where its hit mask is not transparent.
#pragma once

#include "game/ui/UEPHitMask.h"
#include "game/ui/UEPImageBox.h"

namespace ui {

class UEMapNode : public UEPImageBox {
public:
    UEMapNode();
    ~UEMapNode() override;
    bool isTouchInside(const qv::TouchEvent* event) override;
    void readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) override;

    UEPHitMask& getHitMask() { return m_mask; }

private:
    UEPHitMask m_mask;
};

}  // namespace ui

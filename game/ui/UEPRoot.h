// The game's layout root; it reports taps on its own area only when asked to.
#pragma once

#include "engine/quorvelsoft/uiedit/UERoot.h"
#include "game/ui/UEPSurfaceMember.h"

namespace ui {

class UEPRoot : public qv_uiedit::UERoot, public UEPSurfaceMember {
public:
    UEPRoot();
    ~UEPRoot() override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) override;

    void setReportClicks(bool report) { m_bReportClicks = report; }
    bool isReportClicks() const { return m_bReportClicks; }

private:
    bool m_bReportClicks = false;
};

}  // namespace ui

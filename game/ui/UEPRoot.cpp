/*
 * The base root finishes its own tap handling first; only then, and only when click reporting is
 * on, is the click reported.
 */
#include "game/ui/UEPRoot.h"

#include "game/ui/UEPReport.h"

namespace ui {

UEPRoot::UEPRoot() = default;
UEPRoot::~UEPRoot() = default;

void UEPRoot::onTouchEnded(const qv::TouchEvent* event) {
    qv_uiedit::UERoot::onTouchEnded(event);
    if (m_bReportClicks) UEPReport::click(this);
}

void UEPRoot::readAttributes(qv_uiedit::UIEdit* reader, qv::XMLNode* element) {
    qv_uiedit::UERoot::readAttributes(reader, element);
}

}  // namespace ui

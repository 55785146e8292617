/*
 * Builds the worship tip in two steps, the base init and then the layout with its number, so a
 * window is handed out only when both succeed.
 */
#include "game/features/pvp/SpecilaTip.h"

#include <string>

#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace quorvel {

SpecilaTip* SpecilaTip::create(uint32_t number) {
    auto* w = new SpecilaTip();
    // Set before build(), which writes the number into the label once.
    w->shownNumber = number;
    if (!w->init() || !w->build()) {
        w->release();
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool SpecilaTip::build() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "SpecilaTip");
    if (surface == nullptr) return false;
    surface->setLabelText("tx1", std::to_string(shownNumber));
    return true;
}

void SpecilaTip::close() {
    requestClose();
}

void SpecilaTip::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close" || name == "b1") close();
}

}  // namespace quorvel

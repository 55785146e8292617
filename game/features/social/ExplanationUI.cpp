/*
 * Loads the surface from the layout given at construction and hides the world behind it; init
 * fails without a surface, and a click on "close" closes the page.
 */
#include "game/features/social/ExplanationUI.h"

#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WholeScreenWindow.h"

namespace quorvel {

bool ExplanationUI::init() {
    surface = ui::UEEditDecode::loadBoundSurface(this, this, layout, who);
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    return true;
}

void ExplanationUI::onComponentClicked(const std::string& name, qv_uiedit::UEComponent*) {
    if (name == "close") close();
}

}  // namespace quorvel

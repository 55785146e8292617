/*
 * Turns off touch on a surface's background parts, leaving its other components untouched.
 */
#include "game/ui/SurfaceTouches.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"

namespace ui {

void passTouchesThrough(UESurfaceNode* surface) {
    if (surface == nullptr) return;
    surface->setSwallowTouches(false);
    frameTakesNoTouch(surface);
}

void frameTakesNoTouch(UESurfaceNode* surface) {
    if (surface == nullptr) return;
    // Root and frame are looked up separately, so a layout lacking one still has the other
    // switched off.
    if (UEPRoot* root = surface->getRoot()) root->setTouchEnabled(false);
    if (qv_uiedit::UEComponent* all = surface->findComponent("totalcontainers")) all->setTouchEnabled(false);
}

}  // namespace ui

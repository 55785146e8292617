/*
 * Looks up a pane by name on a surface and returns its scroll view, passing null through each
 * step.
 */
#include "game/ui/ScrollPaneView.h"

#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"

namespace ui {

qv::UIScrollView* scrollViewOf(UESurfaceNode* surface, const std::string& pane) {
    UEPScrollPan* found = surface != nullptr ? surface->findScrollPan(pane) : nullptr;
    return found != nullptr ? found->getScrollView() : nullptr;
}

}  // namespace ui
